/*
 * Both overloads build the key in one place, so their suffixes agree.
 */
#include "pdf/PdfFontKey.h"

QString PdfFontKey(const QString& fontName, bool bold, bool italic) {
    // Tested first, or bold italic would end as " [Bold]".
    if (bold && italic)
        return fontName + QStringLiteral(" [BoldItalic]");
    if (bold)
        return fontName + QStringLiteral(" [Bold]");
    if (italic)
        return fontName + QStringLiteral(" [Italic]");
    return fontName;
}

QString PdfFontKey(const QString& fontName, int style) {
    // Codes outside 1 to 3 yield the bare name.
    return PdfFontKey(fontName, style == 1 || style == 3, style == 2 || style == 3);
}
