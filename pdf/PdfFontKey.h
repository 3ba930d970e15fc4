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

// True for the key that is embedded whole instead of as a subset: plain
// "Wingdings" (its symbols are looked up by code, not by the characters a
// text brings). A bold or italic Wingdings is a subset like any other font.
bool IsWholeFontKey(const QString& fontKey);

// Adds the font of a key to the document and selects it: the whole font
// for IsWholeFontKey, otherwise a subset holding the characters. Returns
// the font id.
int AddFontForKey(PdfLibrary& pdf, const QString& fontKey, const QString& characters);
