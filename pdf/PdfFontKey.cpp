#include "pdf/PdfFontKey.h"

#include "pdf/PdfLibrary.h"

QString PdfFontKey(const QString& fontName, bool bold, bool italic) {
    if (bold && italic)
        return fontName + QStringLiteral(" [BoldItalic]");
    if (bold)
        return fontName + QStringLiteral(" [Bold]");
    if (italic)
        return fontName + QStringLiteral(" [Italic]");
    return fontName;
}

QString PdfFontKey(const QString& fontName, int style) {
    return PdfFontKey(fontName, style == 1 || style == 3, style == 2 || style == 3);
}

int AddFontForKey(PdfLibrary& pdf, const QString& fontKey, const QString& characters) {
    if (fontKey == QLatin1String("Wingdings"))
        return pdf.AddWholeFont(QStringLiteral("Wingdings {0}"), 0);
    return pdf.AddSubsetFont(fontKey, characters, 2);
}
