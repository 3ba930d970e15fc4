/*
 * Checks how the drawing session lays out, draws and measures text, and how it reports progress.
 * DrawingSession() hands the tests and MetricsOf the same session, so state set through one
 * reference shows through the other, and a test that hooks something into it has to undo that.
 * Text needs an open document first: most tests open a SessionPage, while the measuring test calls
 * PdfStartMeasuring() instead. Expected positions are built from the ascent and line advance of
 * the font itself, so no font measurements are written into the tests.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "TreeDrawingTestSupport.h"
#include "platform/windows/ProgressPanel.h"

namespace {

// Ascent and line advance of a font at a size, as the text block uses them.
struct Metrics {
    double a = 0, L = 0;
};
// Lays out a single "X" in a 1000 by 1000 box, far too wide to wrap, and reads the two values off
// the layout without drawing. Call it only once a page is open or measuring has started.
Metrics MetricsOf(const QString& font, int style, double size) {
    PdfDrawingSession& s = DrawingSession();
    const TextBlockLayout layout = s.LayOutTextBlock(0, 0, 0, 0, style, 0, size, "X", font, 1000, 1000);
    return {layout.Ascent, layout.LineAdvance};
}

TEST(PdfDrawingSessionText, BlankTextDrawsAndEmbedsNothing) {
    SessionPage page(500, 500);
    PdfDrawingSession& s = DrawingSession();
    // A value other than 0 is planted here, so the 0 expected below shows that the call reset the
    // width and did not just leave it alone.
    s.LastTextWidth = 7;
    EXPECT_EQ(s.DrawTextBlock(10, 10, 0, 0, 0, 0, 12, " \r\n\t ", "Arial", 100, 100, true), 0);
    EXPECT_EQ(s.LastTextWidth, 0);
    EXPECT_EQ(s.LastTextHeight, 0);
    EXPECT_EQ(page.Pdf().SelectedFont(), 0);
    // The pixel lies inside the text box, which starts at 10, 10.
    EXPECT_FALSE(IsInk(page.Render().pixelColor(15, 15)));
}

TEST(PdfDrawingSessionText, FontCacheIgnoresLetterCaseButNotStyle) {
    SessionPage page(500, 500);
    PdfDrawingSession& s = DrawingSession();
    s.DrawTextBlock(0, 0, 0, 0, 1, 0, 10, "Ala", "Arial", 100, 100, false);
    const int bold = page.Pdf().SelectedFont();
    // Both the text and the letter case of the font name differ from the first call, yet the same
    // font number must come back. Only the change of style below may give another.
    s.DrawTextBlock(0, 0, 0, 0, 1, 0, 10, "Ola", "arial", 100, 100, false);
    EXPECT_EQ(page.Pdf().SelectedFont(), bold);
    s.DrawTextBlock(0, 0, 0, 0, 0, 0, 10, "Ala", "Arial", 100, 100, false);
    EXPECT_NE(page.Pdf().SelectedFont(), bold);
}

TEST(PdfDrawingSessionText, PlainAndBoldWingdingsAreTwoFonts) {
    SessionPage page(500, 500);
    PdfDrawingSession& s = DrawingSession();
    s.DrawTextBlock(0, 0, 0, 0, 0, 0, 10, "J", "Wingdings", 100, 100, false);
    const int whole = page.Pdf().SelectedFont();
    s.DrawTextBlock(0, 0, 0, 0, 1, 0, 10, "J", "Wingdings", 100, 100, false);
    const int bold = page.Pdf().SelectedFont();
    EXPECT_NE(whole, bold);
}

TEST(PdfDrawingSessionText, LineBreaksOfEveryKindMakeLines) {
    SessionPage page(500, 500);
    PdfDrawingSession& s = DrawingSession();
    const Metrics m = MetricsOf("Arial", 0, 10);
    // A \r\n pair, a lone \r and a lone \n each count as one break. A blank line between others
    // stays as an empty string, while breaks and spaces at the end add no line. The thin space
    // U+2009 comes out as a plain space.
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\rc\n", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n  ", {"a"}},
        {QStringLiteral("x\u2009y"), {"x y"}},
    };
    for (const Case& c : cases) {
        const TextBlockLayout layout = s.LayOutTextBlock(0, 0, 0, 0, 0, 0, 10, c.text, "Arial", 400, 400);
        QStringList got;
        for (const TextBlockLine& line : layout.Lines)
            got << line.Text;
        EXPECT_EQ(got, c.lines) << c.text.toStdString();
        // The returned height counts blank lines in full: "a\n\nb" gives three line advances.
        EXPECT_NEAR(s.DrawTextBlock(0, 0, 0, 0, 0, 0, 10, c.text, "Arial", 400, 400, true), c.lines.size() * m.L,
                    1e-9);
    }
}

TEST(PdfDrawingSessionText, AnchorsAndBaselines) {
    SessionPage page(800, 800);
    PdfDrawingSession& s = DrawingSession();
    const Metrics m = MetricsOf("Arial", 0, 12);
    // With metrics of zero the expected positions below would collapse into each other and prove
    // little.
    ASSERT_GT(m.a, 0);
    ASSERT_GT(m.L, m.a);
    const QString three = "one\ntwo\nthree";
    // The block is drawn at 10, 20. Centring uses the integer half of the box width, so 101 gives
    // 10 + 50 = 60 and not 60.5; right alignment anchors at 10 + 101 = 111. The result is the
    // distance from the given y to the end of the block, so block centring adds its offset to the
    // three line advances. The middle alignment leaves the result at three advances, although its
    // baselines move.
    struct Case {
        int hAlign, vAlign, boxWidth, boxHeight;
        double anchor, firstBaseline, result;
    } cases[] = {
        {0, 0, 101, 41, 10, 20 + m.a, 3 * m.L},
        {1, 0, 101, 41, 10 + 50, 20 + m.a, 3 * m.L},
        {2, 0, 101, 41, 10 + 101, 20 + m.a, 3 * m.L},
        // Middle: the first baseline half an ascent below the box middle
        // (integer half of 41 is 20).
        {0, 1, 200, 41, 10, 20 + 20 + m.a * 0.5, 3 * m.L},
        // Block centred: the lines centred as a block in the box height.
        {0, 10, 200, 300, 10, 20 + (300 - 3 * m.L) * 0.5 + m.a, (300 - 3 * m.L) * 0.5 + 3 * m.L},
        // A block taller than its box starts above the box.
        {0, 10, 200, 10, 10, 20 + (10 - 3 * m.L) * 0.5 + m.a, (10 - 3 * m.L) * 0.5 + 3 * m.L},
    };
    for (const Case& c : cases) {
        const double result =
            s.DrawTextBlock(10, 20, c.hAlign, c.vAlign, 0, 0, 12, three, "Arial", c.boxWidth, c.boxHeight, true);
        // Takes the same arguments as the draw call, so these positions can be checked next to the
        // height which that call returned.
        const TextBlockLayout layout =
            s.LayOutTextBlock(10, 20, c.hAlign, c.vAlign, 0, 0, 12, three, "Arial", c.boxWidth, c.boxHeight);
        ASSERT_EQ(layout.Lines.size(), 3u);
        EXPECT_EQ(layout.Lines[0].X, c.anchor) << c.hAlign << "/" << c.vAlign;
        EXPECT_NEAR(layout.Lines[0].Baseline, c.firstBaseline, 1e-9) << c.hAlign << "/" << c.vAlign;
        EXPECT_NEAR(layout.Lines[2].Baseline - layout.Lines[0].Baseline, 2 * m.L, 1e-9);
        EXPECT_NEAR(result, c.result, 1e-9) << c.hAlign << "/" << c.vAlign;
        // Unlike the result, the recorded height leaves out the centring offset.
        EXPECT_NEAR(s.LastTextHeight, 3 * m.L, 1e-9);
    }
}

TEST(PdfDrawingSessionText, WrapsAtTheBoxWidth) {
    SessionPage page(500, 500);
    PdfDrawingSession& s = DrawingSession();
    // The text holds no line break, so a second line can come only from wrapping.
    const TextBlockLayout layout = s.LayOutTextBlock(0, 0, 0, 0, 0, 0, 10, "Grzegorz Brzęczyszczykiewicz z Łodzi",
                                                     "Arial", 90, 100);
    EXPECT_GE(layout.Lines.size(), 2u);
    EXPECT_LE(layout.WidestLine, 90.0 + 1e-9);
}

TEST(PdfDrawingSessionText, NegativeSizeAsksForALineHeight) {
    SessionPage page(500, 500, 2.0);
    PdfDrawingSession& s = DrawingSession();
    s.DrawTextBlock(0, 0, 0, 0, 0, 0, 12, "X", "Arial", 100, 100, false);
    // The second call asks for a line height of 12, which needs the size 12 * 12 / lineHeight12,
    // and the page scale then doubles it. Were the line height 15, the size would be 144 / 15 =
    // 9.6, set on the page as 19.2.
    const double lineHeight12 = page.Pdf().LineHeight();
    s.DrawTextBlock(0, 0, 0, 0, 0, 0, -12, "X", "Arial", 100, 100, false);
    EXPECT_NEAR(page.Pdf().TextSize(), 2.0 * 144 / lineHeight12, 1e-9);
}

// The library scales coordinates but not text; the session scales the text
// size once, so text keeps its proportion to the chart at every scale.
TEST(PdfDrawingSessionText, TextIsScaledExactlyOnce) {
    // Dividing the ink height by the scale brings the three pages back to one unit. At scale 2,
    // text scaled twice would come out about twice as tall as at scale 1, and text not scaled at
    // all about half as tall.
    auto inkHeight = [](double scale) {
        SessionPage page(400, 200, scale);
        DrawingSession().DrawTextBlock(20, 20, 0, 0, 0, 0, 60, "HHH", "Arial", 380, 180, true);
        const Metrics m = MetricsOf("Arial", 0, 60);
        EXPECT_NEAR(page.Pdf().TextSize(), 60 * scale, 1e-9);
        return std::pair(InkBox(page.Render()).height() / scale, m.a);
    };
    const auto [atOne, ascentAtOne] = inkHeight(1.0);
    const auto [atHalf, ascentAtHalf] = inkHeight(0.5);
    const auto [atTwo, ascentAtTwo] = inkHeight(2.0);
    // After the division by 0.5 a pixel of rounding counts as two, hence the wider tolerance.
    EXPECT_NEAR(atHalf, atOne, 3);
    EXPECT_NEAR(atTwo, atOne, 2);
    EXPECT_NEAR(ascentAtHalf, ascentAtOne, 0.5);
    EXPECT_NEAR(ascentAtTwo, ascentAtOne, 0.5);
}

TEST(PdfDrawingSessionText, MeasureTextGivesInches) {
    PdfDrawingSession& s = DrawingSession();
    s.PdfStartMeasuring();
    EXPECT_TRUE(s.IsPdfOutput());
    const Metrics m = MetricsOf("Arial", 0, 10);
    // TextWidth() takes no font, so it relies on the one MetricsOf has just used; keep the two
    // lines in this order.
    const double wide = s.Pdf->TextWidth("Bolesława Wiśniewska");
    double width = 0, height = 0;
    s.MeasureText(0, 10, "Jan\r\nBolesława Wiśniewska", "Arial", width, height);
    // The wider second line sets the width. Points become inches at 72 to the inch.
    EXPECT_NEAR(width, wide / 72, 1e-9);
    EXPECT_NEAR(height, 2 * m.L / 72, 1e-9);
    // Both variables still hold the sizes of the former text, so blank text has to overwrite them
    // with 0.
    s.MeasureText(0, 10, "  ", "Arial", width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    s.PdfStopMeasuring();
    EXPECT_FALSE(s.IsPdfOutput());
    EXPECT_EQ(s.Pdf, nullptr);
}

TEST(PdfDrawingSessionProgress, ShowsTheStepAndTheBarOnlyForAPosition) {
    QWidget host;
    auto* label = new QLabel(&host);
    auto* bar = new QProgressBar(&host);
    // A child of a hidden widget never counts as visible in Qt, so without this the check of the
    // bar would fail.
    host.show();
    PdfDrawingSession& s = DrawingSession();
    s.Progress = ProgressPanelReport(&host);
    s.ShowProgress("Wstawianie do pliku PDF [Osoby]", 3, 10);
    EXPECT_EQ(label->text(), "Wstawianie do pliku PDF [Osoby]");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 3);
    // Position 0 hides the bar and leaves its old range and value alone: the 50 passed here must
    // not replace the maximum of 10.
    s.ShowProgress("Tworzenie pliku PDF", 0, 50);
    EXPECT_EQ(label->text(), "Tworzenie pliku PDF");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 3);
    s.ReportWarning("Brak miejsca");
    EXPECT_EQ(label->text(), "Brak miejsca");
    EXPECT_EQ(s.Ostrzezenia.back(), "Brak miejsca");
    // The session outlives this test, so the warning is removed again.
    s.Ostrzezenia.clear();
    // The hook was made for the host widget, which dies at the end of this test. The call after it
    // checks that progress without a hook does no harm.
    s.Progress = nullptr;
    s.ShowProgress("nothing to show it in", 1, 1);
}

}  // namespace
