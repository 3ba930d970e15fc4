#pragma once
#include <QString>

// The key under which a document's font cache and the library know a font:
// the stored font name, followed by " [Bold]", " [Italic]" or
// " [BoldItalic]" for the styles. The relatives tree and the book engine
// both key their fonts this way.
QString PdfFontKey(const QString& fontName, bool bold, bool italic);
// The same by style code: 0 regular, 1 bold, 2 italic, 3 bold italic.
QString PdfFontKey(const QString& fontName, int style);
