#pragma once
#include <QString>

class PdfLibrary;

// The key under which a document's font cache and the library know a font:
// the stored font name, followed by " [Bold]", " [Italic]" or
// " [BoldItalic]" for the styles. The relatives tree and the book engine
// both key their fonts this way.
QString PdfFontKey(const QString& fontName, bool bold, bool italic);
// The same by style code: 0 regular, 1 bold, 2 italic, 3 bold italic.
QString PdfFontKey(const QString& fontName, int style);

// Adds the font of a key to the document and selects it; plain "Wingdings"
// goes by the library's name "Wingdings {0}". Returns the font id.
int AddFontForKey(PdfLibrary& pdf, const QString& fontKey, const QString& characters);
