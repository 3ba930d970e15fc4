/*
 * Checks the parts of the drawing engine that page layout rests on: unit conversion, stored
 * colours, the font cache, text fitting, saving and the frame list. Tests that need an open
 * document take an EngineRun, which holds a project and an engine already begun on it; pure
 * calculations use a bare engine or a static function. Results are read from return values, from
 * the state left in the engine and its PDF object, or from rendered pixels.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "BookTestSupport.h"
#include "core/DateSettings.h"
#include "pdf/StoredColours.h"

namespace {

TEST(EngineUnits, CentimetresAndMillimetresToPoints) {
    GF_WachlarzDraw engine;
    // One inch is 2.54 cm or 72 pt, so 10 mm is 10 / 25.4 * 72 = 28.3465 pt. No run is begun,
    // since the conversions need no document.
    EXPECT_DOUBLE_EQ(engine.CmToPoints(2.54), 72.0);
    EXPECT_NEAR(engine.MmToPoints(10), 28.3465, 1e-4);
    EXPECT_NEAR(engine.PointsToCm(72.0), 2.54, 1e-12);
    EXPECT_EQ(engine.NameMode, 120);
}

TEST(EngineColours, StoredColoursReachThePageAsTheirChannels) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    struct Case {
        int colour;
        QRgb expected;
    };
    const Case cases[] = {
        {0x0000FF, qRgb(255, 0, 0)},       // red in the low byte
        {-1, qRgb(255, 255, 255)},         // no colour is white
        {engine.FrameColourMale, qRgb(191, 223, 255)},
        {engine.FrameColourFemale, qRgb(252, 218, 218)},
        {engine.FrameColourUnknown, qRgb(230, 230, 230)},
    };
    int i = 0;
    // Without this ground the white sample could not be told from blank paper.
    run.pdf().DrawBox(0, 0, 600, 850, 1);  // black page under the samples
    for (const Case& c : cases) {
        engine.SetLineAndFillColor(0, c.colour);
        run.pdf().DrawBox(10 + 40 * i, 10, 30, 30, 1);
        ++i;
    }
    // Box k spans 10 + 40k to 40 + 40k, so the pixel at 25 + 40k is its centre, away from blended
    // edges. The mask drops the alpha byte before comparing.
    const QImage page = run.Render();
    for (int k = 0; k < i; ++k)
        EXPECT_EQ(page.pixel(25 + 40 * k, 25) & 0xFFFFFF, cases[k].expected & 0xFFFFFF) << "case " << k;
    // 0x80FF00 splits into blue 0x80 = 128, green 0xFF and red 0x00, each divided by 255.
    const PdfColours::Parts parts = PdfColours::Of(0x80FF00);  // stored as 0x00BBGGRR
    EXPECT_DOUBLE_EQ(parts.Red, 0.0);
    EXPECT_DOUBLE_EQ(parts.Green, 1.0);
    EXPECT_DOUBLE_EQ(parts.Blue, 128 / 255.0);
}

TEST(EngineFonts, OneFontPerNameAndStyle) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    const int bold1 = engine.SelectFont("Tahoma", true, false);
    const int regular = engine.SelectFont("Tahoma", false, false);
    const int bold2 = engine.SelectFont("Tahoma", true, false);
    EXPECT_EQ(bold1, bold2);
    EXPECT_NE(bold1, regular);
    // Three calls leave two entries, because the repeated bold request is answered from the cache.
    EXPECT_EQ(engine.FontCache.size(), 2);
    EXPECT_EQ(engine.FontCache.value("Tahoma [Bold]"), bold1);
    EXPECT_EQ(engine.FontCache.value("Tahoma"), regular);
    // A cache hit must still select the font in the document; otherwise the regular face from the
    // call before would stay in use.
    EXPECT_EQ(run.pdf().SelectedFont(), bold1);
    // The cache key is exact: another letter case is another font.
    EXPECT_NE(engine.SelectFont("tahoma", true, false), bold1);
    const int boldItalic = engine.SelectFont("Tahoma", true, true);
    EXPECT_EQ(engine.FontCache.value("Tahoma [BoldItalic]"), boldItalic);
    const int italic = engine.SelectFont("Tahoma", false, true);
    EXPECT_EQ(engine.FontCache.value("Tahoma [Italic]"), italic);
    EXPECT_NE(italic, boldItalic);
}

TEST(EngineFonts, PlainAndBoldWingdingsAreTwoFonts) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    const int plain = engine.SelectFont("Wingdings", false, false);
    EXPECT_EQ(engine.SelectFont("Wingdings", false, false), plain);
    const int bold = engine.SelectFont("Wingdings", true, false);
    EXPECT_NE(bold, plain);
}

TEST(EngineFonts, FontSpecSetsSizeAndColourAndKeepsItsParts) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    // The spec is split at its commas into name, size and style. "pogrubienie" is Polish for bold,
    // so the font lands under the same key that SelectFont uses for a bold face.
    const int id = engine.SelectFontSpec("Georgia, 14pt, pogrubienie", 0x0000FF);
    EXPECT_EQ(engine.FontCache.value("Georgia [Bold]"), id);
    EXPECT_DOUBLE_EQ(run.pdf().TextSize(), 14.0);
    EXPECT_EQ(engine.SelectedSpec.Points(), 14);
    EXPECT_TRUE(engine.SelectedSpec.Pogrubienie);
    // A spec whose size part holds no digits is drawn at 10 pt.
    engine.SelectFontSpec("Georgia, pt", 0);
    EXPECT_DOUBLE_EQ(run.pdf().TextSize(), 10.0);
    EXPECT_EQ(engine.SelectedSpec.Points(), 10);
    EXPECT_TRUE(engine.FontCache.contains("Georgia"));
}

TEST(EngineText, EmptyTextDrawsNothingButFittedTextCountsALine) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    const int font = engine.SelectFont("Tahoma", false, false);
    run.pdf().SetTextSize(10);
    EXPECT_EQ(engine.DrawTextBox(10, 10, 200, 50, QString(), 1), 0);
    const double lineHeight = engine.FontLineHeight(font, 10);
    EXPECT_GT(lineHeight, 0);
    // An empty fitted text still returns the height of one line at 10 pt, while DrawTextBox above
    // returns 0 for the same text.
    EXPECT_DOUBLE_EQ(engine.DrawFittedText(font, QString(), 0, 10, 10, "Tahoma", 10, 200, 50, false, 1, true),
                     lineHeight);
}

TEST(EngineText, FittedSizesStepDownToFivePointsAndNoFurther) {
    struct Case {
        double start;
        std::vector<double> tried;
        double final;
    };
    // The size drops by one point while the callback reports "too wide", and 5 itself is never
    // tried. From 7.5 the next step after 5.5 would be 4.5, below the floor, so the result is 5.
    const Case cases[] = {
        {12, {12, 11, 10, 9, 8, 7, 6}, 5},
        {7.5, {7.5, 6.5, 5.5}, 5},
        {5, {}, 5},
        {4.5, {}, 4.5},  // a start under the floor stays
    };
    for (const Case& c : cases) {
        std::vector<double> tried;
        const double size = GF_WachlarzDraw::FitTextSize(c.start, [&](double s) {
            tried.push_back(s);
            return true;  // always too wide
        });
        EXPECT_DOUBLE_EQ(size, c.final) << c.start;
        EXPECT_EQ(tried, c.tried) << c.start;
    }
    // A text that fits keeps its size.
    EXPECT_DOUBLE_EQ(GF_WachlarzDraw::FitTextSize(12, [](double) { return false; }), 12);
}

TEST(EngineText, FittedTextTooWideAtFivePointsOverflowsAtFive) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    const QString text = "Grzegorz Brzęczyszczykiewicz z Chrząszczyżewoszyc";
    // Font -1 makes the engine select the font by name and style, which is why the cache holds one
    // bold entry afterwards. The sizes tried on the way down share that font.
    const double height = engine.DrawFittedText(-1, text, 1, 10, 10, "Tahoma", 12, 20, 100, true, 5, true);
    EXPECT_DOUBLE_EQ(run.pdf().TextSize(), 5.0);
    EXPECT_EQ(engine.FontCache.count(), 1);
    EXPECT_TRUE(engine.FontCache.contains("Tahoma [Bold]"));
    // The height of a single 5 pt line shows that the text runs past its 20 pt width instead of
    // wrapping.
    EXPECT_NEAR(height, engine.FontLineHeight(engine.FontCache.value("Tahoma [Bold]"), 5), 1e-9);
    // Without fitting the size stays.
    engine.DrawFittedText(-1, text, 1, 10, 10, "Tahoma", 12, 20, 100, true, 5, false);
    EXPECT_DOUBLE_EQ(run.pdf().TextSize(), 12.0);
}

TEST(EngineText, TextBoxHeightIsLinesTimesLineHeight) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    int lines = 0;
    const QString text = "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć dziesięć";
    // The line count comes back through the last argument, and the height must agree with it.
    const double height = engine.TextBoxHeight(-1, text, 60, "Tahoma", 10, false, lines);
    EXPECT_GT(lines, 2);
    const int font = engine.FontCache.value("Tahoma");
    EXPECT_NEAR(height, lines * engine.FontLineHeight(font, 10), 1e-9);
    EXPECT_GT(engine.TextWidth(font, text, 10), 60);
}

TEST(EngineRunTest, SaveReportsTheReasonAndReleaseEndsTheRun) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    QString reason;
    EXPECT_FALSE(engine.SaveDocument(run.home.Path() + "/no/such/folder/book.pdf", reason));
    EXPECT_FALSE(reason.isEmpty());
    const QString path = run.home.Path() + "/book.pdf";
    // The failed attempt leaves the document usable, and a successful save clears the reason left
    // by the failure.
    EXPECT_TRUE(engine.SaveDocument(path, reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    engine.EndRun();
    EXPECT_EQ(engine.Pdf, nullptr);
    // The path was writable a moment ago, so this failure comes from the ended run, and it too
    // must give a reason.
    EXPECT_FALSE(engine.SaveDocument(path, reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(EngineRunTest, ANewRunForgetsTheFontsAndPerDocumentState) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    engine.SelectFont("Tahoma", false, false);
    engine.HeaderFont = 3;
    engine.HeaderTextSize = 9;
    engine.TextureImageId = 2;
    engine.LeftMarginPt = 10;
    engine.FrontPageCount = 2;
    engine.NameMode = 4;
    engine.BeginRun(run.project);
    // Values tied to one document must go back to "not set yet". A font or image id kept from the
    // previous PDF would mean nothing in the new one.
    EXPECT_TRUE(engine.FontCache.isEmpty());
    EXPECT_EQ(engine.HeaderFont, -1);
    EXPECT_EQ(engine.FooterFont, -1);
    EXPECT_EQ(engine.FrameHeaderFont, -1);
    EXPECT_EQ(engine.HeaderTextSize, -1);
    EXPECT_EQ(engine.TextureImageId, -1);
    EXPECT_EQ(engine.LeftMarginPt, -1.0);
    EXPECT_EQ(engine.RightMarginPt, -1.0);
    EXPECT_EQ(engine.FrontPageCount, 0);
    EXPECT_EQ(engine.NameMode, 4);  // not a per-document value
    // The engine keeps the address of the project, so later edits to run.project reach it without
    // another BeginRun.
    EXPECT_EQ(engine.Project, &run.project);
}

TEST(EngineFrames, LookupsFindTheFirstFrameOrNone) {
    GF_WachlarzDraw engine;
    engine.Frames.emplace_back(2, 1, 10, 20, 30, 40);
    engine.Frames.emplace_back(3, 1, 50, 20, 30, 40);
    engine.Frames.emplace_back(2, 1, 90, 20, 30, 40);
    // The lookup takes the two numbers in the reverse of the constructor's order: (1, 2) finds the
    // frame built with 2, 1. Frames 0 and 2 both match, and the lower index wins.
    EXPECT_EQ(engine.FindFrameIndex(1, 2), 0);
    EXPECT_EQ(engine.FindFrameIndex(2, 2), -1);
    EXPECT_EQ(engine.GetFrame(-1), nullptr);
    EXPECT_EQ(engine.GetFrame(3), nullptr);
    const FrameObject* f = engine.GetFrame(1);
    ASSERT_NE(f, nullptr);
    // Frame 1 starts at x 50, y 20 and measures 30 by 40. The true side is 50 - 5 = 45 and the
    // false side 50 + 30 + 5 = 85, so the gap always points outwards.
    EXPECT_DOUBLE_EQ(f->SideX(true, 5), 45);
    EXPECT_DOUBLE_EQ(f->SideX(false, 5), 85);
    EXPECT_DOUBLE_EQ(f->MidY(), 40);
    EXPECT_DOUBLE_EQ(f->SideY(true, 1), 19);
    EXPECT_DOUBLE_EQ(f->SideY(false, 1), 61);
    engine.ClearFrames();
    EXPECT_EQ(engine.FrameCount(), 0);
}

}  // namespace
