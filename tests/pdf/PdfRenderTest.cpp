#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ImageTestSupport.h"
#include "PdfTestTools.h"
#include "pdf/PdfLibrary.h"

namespace {

void DrawSample(PdfLibrary& pdf) {
    pdf.SetPageSize(400, 250);
    pdf.AddFont("Times New Roman");
    pdf.SetTextSize(18);
    pdf.DrawText(20, 40, QStringLiteral("Łódź, Żółć"));
    pdf.AddFont("Arial [Bold]");
    pdf.SetTextSize(11);
    pdf.SetTextAlign(2);
    pdf.DrawText(380, 120, QStringLiteral("Ślęża w prawo"));
    pdf.SetTextAlign(1);
    pdf.DrawTextBox(20, 160, 360, 80, QStringLiteral("Grzegorz Brzęczyszczykiewicz, Chrząszczyżewoszyce"), 0);
    pdf.SetFillColor(0, 0, 0);
    pdf.DrawBox(300, 20, 60, 30, 1);
}

TEST(PdfRender, A72DpiPictureHasThePageSize) {
    PdfLibrary pdf;
    DrawSample(pdf);
    const QImage image = pdf.RenderPage(1, 72);
    EXPECT_EQ(image.size(), QSize(400, 250));
    EXPECT_EQ(pdf.RenderPage(1, 144).size(), QSize(800, 500));
    EXPECT_TRUE(pdf.RenderPage(2, 72).isNull());
    pdf.SetPageSize(595.28, 841.89);
    EXPECT_EQ(pdf.RenderPage(1, 72).size(), QSize(596, 842));
}

TEST(PdfRender, BytesDecodeInEveryFormat) {
    PdfLibrary pdf;
    DrawSample(pdf);
    for (int format : {0, 1, 5}) {
        const QByteArray bytes = pdf.RenderPageToBytes(72, 1, format);
        ASSERT_FALSE(bytes.isEmpty()) << format;
        const QImage decoded = QImage::fromData(bytes);
        EXPECT_EQ(decoded.size(), QSize(400, 250)) << format;
    }
    EXPECT_TRUE(pdf.RenderPageToBytes(72, 3, 0).isEmpty());
}

// The screen picture and the PDF come from one drawing: text and shapes
// stand where poppler draws them from the written file.
TEST(PdfRender, PictureMatchesTheWrittenPdf) {
    SKIP_WITHOUT_TOOL("pdftoppm");
    QTemporaryDir dir;
    PdfLibrary pdf;
    DrawSample(pdf);
    ASSERT_TRUE(pdf.SaveToFile(dir.filePath("page.pdf")));
    bool ok = false;
    RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", dir.filePath("page.pdf"), dir.filePath("poppler")}, &ok);
    ASSERT_TRUE(ok);
    const QImage poppler(dir.filePath("poppler.png"));
    const QImage ours = pdf.RenderPage(1, 72);
    ASSERT_EQ(poppler.size(), ours.size());
    const QRect regions[] = {{0, 0, 290, 60}, {0, 90, 400, 45}, {0, 150, 400, 100}, {290, 0, 110, 60}};
    for (const QRect& region : regions) {
        const QRect a = InkBox(ours, region), b = InkBox(poppler, region);
        ASSERT_FALSE(a.isNull() || b.isNull());
        EXPECT_LE(std::abs(a.left() - b.left()), 2) << region.y();
        EXPECT_LE(std::abs(a.right() - b.right()), 2) << region.y();
        EXPECT_LE(std::abs(a.top() - b.top()), 2) << region.y();
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 2) << region.y();
    }
}

// The screen draws each picture from a new document and keeps its texts'
// glyphs from one picture to the next: a font id that stands for another
// font in the next document draws that font, not the glyphs kept for the
// font the id stood for before.
TEST(PdfRender, EachPictureDrawsItsOwnFontsWhereTheIdsMeanOthers) {
    const auto picture = [](const char* font) {
        PdfLibrary pdf;
        pdf.SetPageSize(200, 60);
        pdf.AddFont(font);
        pdf.SetTextSize(24);
        pdf.DrawText(10, 40, QStringLiteral("Wąchock 1410"));
        return pdf.RenderPage(1, 72);
    };
    const QImage serif = picture("Times New Roman [Bold]");
    const QImage sans = picture("Arial");
    EXPECT_NE(sans, serif);
    EXPECT_EQ(picture("Times New Roman [Bold]"), serif);
    EXPECT_EQ(picture("Arial"), sans);
}

}  // namespace
