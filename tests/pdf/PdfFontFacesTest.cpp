#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PdfTestTools.h"
#include "pdf/PdfLibrary.h"

// Bold and italic text is written in the bold and italic faces of the face
// that draws the stored name, never in a regular face made bold: stored
// Windows names (the defaults of older projects) included.
TEST(PdfFontFaces, StylesUseTheirOwnFaces) {
    SKIP_WITHOUT_TOOL("pdffonts");
    QTemporaryDir dir;
    const QString path = dir.filePath("faces.pdf");
    const struct {
        const char* key;
        const char* font;  // the embedded font, without its subset tag
    } cases[] = {
        {"Tahoma [Bold]", "LiberationSans-Bold"},
        {"Segoe Print [Bold]", "OpenSans-Bold"},
        {"Segoe Print [Italic]", "OpenSans-Italic"},
        {"Liberation Sans [BoldItalic]", "LiberationSans-BoldItalic"},
    };
    PdfLibrary pdf;
    pdf.SetTextSize(12);
    double y = 40;
    for (const auto& c : cases) {
        pdf.AddFont(QString::fromUtf8(c.key));
        pdf.DrawText(40, y, QStringLiteral("Jan Kowalski"));
        y += 20;
    }
    ASSERT_TRUE(pdf.SaveToFile(path)) << pdf.LastError().toStdString();
    const QStringList embedded = EmbeddedFonts(path);
    for (const auto& c : cases)
        EXPECT_TRUE(embedded.contains(QString::fromUtf8(c.font))) << c.key << ": " << embedded.join(", ").toStdString();
}
