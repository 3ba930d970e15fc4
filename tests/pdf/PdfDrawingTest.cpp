#include <gtest/gtest.h>

#include <QImage>

#include "pdf/PdfLibrary.h"

// Drawing operations checked on the rendered page, which plays the very
// operations the PDF is written from.
namespace {

class PdfDrawing : public ::testing::Test {
protected:
    PdfDrawing() { pdf.SetPageSize(200, 200); }
    QColor At(int x, int y) { return RenderedPage().pixelColor(x, y); }
    const QImage& RenderedPage() {
        if (image.isNull())
            image = pdf.RenderPage(1, 72);
        return image;
    }
    static bool Near(const QColor& a, const QColor& b, int slack = 6) {
        return std::abs(a.red() - b.red()) <= slack && std::abs(a.green() - b.green()) <= slack &&
               std::abs(a.blue() - b.blue()) <= slack;
    }
    PdfLibrary pdf;
    QImage image;
};

TEST_F(PdfDrawing, ClipHoldsUntilTheStateIsRestored) {
    pdf.SetFillColor(1, 0, 0);
    pdf.SaveGraphicsState();
    pdf.AddBoxToPath(0, 0, 100, 100);
    pdf.SetClippingPath();
    pdf.DrawBox(0, 0, 200, 100, 1);  // only its left half shows
    EXPECT_TRUE(pdf.RestoreGraphicsState());
    EXPECT_FALSE(pdf.RestoreGraphicsState());
    pdf.DrawBox(0, 120, 200, 80, 1);  // whole again
    EXPECT_EQ(At(50, 50), QColor(Qt::red));
    EXPECT_EQ(At(150, 50), QColor(Qt::white));
    EXPECT_EQ(At(150, 150), QColor(Qt::red));
}

TEST_F(PdfDrawing, TransparencyBlendsAndStateRestoresIt) {
    pdf.SetFillColor(0, 0, 1);
    pdf.SaveGraphicsState();
    pdf.SetTransparency(50);
    pdf.DrawBox(0, 0, 100, 100, 1);
    pdf.RestoreGraphicsState();
    pdf.DrawBox(100, 0, 100, 100, 1);
    EXPECT_TRUE(Near(At(50, 50), QColor(127, 127, 255)));
    EXPECT_EQ(At(150, 50), QColor(Qt::blue));
}

// Texts drawn one after another go out together: each keeps its own colour
// and opacity, and what is drawn after a text covers it.
TEST_F(PdfDrawing, TextsInARowKeepTheirColourAndStandUnderWhatFollows) {
    pdf.AddFont("DejaVu Sans [Bold]");
    pdf.SetTextSize(40);
    const QString block = QString(2, QChar(0x2588));  // a full block, to be found by its pixels
    pdf.SetTextColor(1, 0, 0);
    pdf.DrawText(10, 50, block);
    pdf.SetTextColor(0, 0, 1);
    pdf.DrawText(110, 50, block);
    pdf.SaveGraphicsState();
    pdf.SetTransparency(50);
    pdf.DrawText(10, 120, block);
    pdf.RestoreGraphicsState();
    pdf.SetTextColor(0, 0, 0);
    pdf.DrawText(110, 120, block);
    pdf.SetFillColor(1, 1, 1);
    pdf.DrawBox(100, 80, 100, 60, 1);  // over the black text
    EXPECT_EQ(At(30, 40), QColor(Qt::red));
    EXPECT_EQ(At(130, 40), QColor(Qt::blue));
    EXPECT_TRUE(Near(At(30, 110), QColor(127, 127, 255)));
    EXPECT_EQ(At(130, 110), QColor(Qt::white));
}

TEST_F(PdfDrawing, GradientFillsUntilAPlainFillReplacesIt) {
    EXPECT_EQ(pdf.DefineLinearGradient("g", 0, 0, 1, 0, 0, 0, 100, 0, 0, 1), 1);
    EXPECT_FALSE(pdf.SetFillGradient("unknown"));
    ASSERT_TRUE(pdf.SetFillGradient("g"));
    pdf.DrawBox(0, 0, 100, 100, 1);
    pdf.SetFillColor(0, 1, 0);
    pdf.DrawBox(100, 0, 100, 100, 1);
    EXPECT_TRUE(Near(At(50, 1), QColor(Qt::red), 8));
    EXPECT_TRUE(Near(At(50, 98), QColor(Qt::blue), 8));
    EXPECT_TRUE(Near(At(50, 50), QColor(127, 0, 127), 8));
    EXPECT_EQ(At(150, 50), QColor(Qt::green));
}

TEST_F(PdfDrawing, RadialGradientRunsFromTheCentreToItsCircle) {
    EXPECT_EQ(pdf.DefineRadialGradient("bad", 100, 100, 1, 0, 0, 0, 0, 0, 1), 0);
    EXPECT_FALSE(pdf.SetFillGradient("bad"));
    EXPECT_EQ(pdf.DefineRadialGradient("r", 100, 100, 1, 0, 0, 80, 0, 0, 1), 1);
    ASSERT_TRUE(pdf.SetFillGradient("r"));
    pdf.DrawBox(0, 0, 200, 200, 1);
    EXPECT_TRUE(Near(At(100, 100), QColor(Qt::red), 8));
    EXPECT_TRUE(Near(At(140, 100), QColor(127, 0, 127), 10));  // half way out
    EXPECT_TRUE(Near(At(100, 60), QColor(127, 0, 127), 10));
    EXPECT_TRUE(Near(At(2, 2), QColor(Qt::blue), 8));  // beyond the circle
}

// Angles run counterclockwise from three o'clock as seen on the page.
TEST_F(PdfDrawing, PieSectorsTurnCounterclockwise) {
    pdf.SetFillColor(0, 0, 0);
    pdf.DrawPie(100, 100, 80, 0, 90, 1, 1);
    EXPECT_EQ(At(140, 60), QColor(Qt::black));   // upper right
    EXPECT_EQ(At(60, 60), QColor(Qt::white));    // upper left
    EXPECT_EQ(At(140, 140), QColor(Qt::white));  // lower right
}

// A box turned by 90 degrees about its top-left corner runs upward from it.
TEST_F(PdfDrawing, RotatedTextBoxTurnsAboutItsCorner) {
    pdf.AddFont("Arial [Bold]");
    pdf.SetTextSize(14);
    EXPECT_EQ(pdf.DrawRotatedTextBox(100, 190, 180, 20, 90, "WWWWWWWWWW", 5), 1);
    QRect ink;
    const QImage& page = RenderedPage();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_GE(ink.left(), 99);
    EXPECT_LE(ink.right(), 121);
    EXPECT_LE(ink.bottom(), 191);
    EXPECT_GE(ink.top(), 10);
}

// A line of a text box takes one line height, and its accented capitals
// and descenders stay within it in every font the projects name, as they
// do on Windows: lines laid out one line height apart never touch.
TEST_F(PdfDrawing, AccentsAndDescendersStayWithinTheirLine) {
    for (const char* name : {"Arial", "Times New Roman", "Courier New", "Tahoma", "Tahoma [Bold]", "Verdana",
                             "Georgia", "Segoe UI"}) {
        PdfLibrary page;
        page.SetPageSize(400, 120);
        page.AddFont(QString::fromUtf8(name));
        page.SetTextSize(40);
        const double lineHeight = page.LineHeight();
        ASSERT_EQ(page.DrawTextBox(10, 20, 380, lineHeight, QStringLiteral("ŚŻĆÓgjpy"), 1), 1) << name;
        const QImage image = page.RenderPage(1, 72);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isNull()) << name;
        EXPECT_GE(ink.top(), 20) << name;
        EXPECT_LE(ink.bottom(), 20 + lineHeight) << name;
    }
}

TEST_F(PdfDrawing, ScaleAppliesToCoordinatesLineWidthsAndPageSize) {
    pdf.SetScale(0.5);
    pdf.SetPageSize(400, 400);
    EXPECT_DOUBLE_EQ(pdf.PageWidth(), 400);
    pdf.SetLineColor(0, 0, 0);
    pdf.SetLineWidth(20);  // 10 on the page
    pdf.DrawLine(0, 200, 400, 200);
    EXPECT_EQ(RenderedPage().size(), QSize(200, 200));
    EXPECT_EQ(At(100, 96), QColor(Qt::black));
    EXPECT_EQ(At(100, 103), QColor(Qt::black));
    EXPECT_EQ(At(100, 107), QColor(Qt::white));
}

}  // namespace
