/*
 * Draws single boxes of the ancestors chart and checks the ChartBoxDrawing that DrawPersonBox
 * returns, the frames the engine records and, where the look matters, pixels of the rendered page.
 * A test starts by putting settings and persons into the project of a ChartDrawing, then calls
 * Begin and draws through its engine. Pixel checks need the document finished first; they read the
 * page at one pixel a point through Render, or at four, with coordinates multiplied to match.
 * Several tests walk a table of cases with a new ChartDrawing for each.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "ChartTestSupport.h"
#include "ImageTestSupport.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "core/Miniatury.h"
#include "pdf/PdfLibrary.h"

namespace {

// Millimetres to points, 72 to the inch: mm(1) is 2.83 and mm(5) is 14.17.
double mm(double v) { return v / 25.4 * 72; }

// Project colours keep red in the lowest byte, the reverse of the usual RRGGBB: 0x0000FF is red
// here, not blue.
QColor Stored(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The tolerance holds for each channel by itself, so anti-aliased or blended pixels still match
// while a shift in one channel alone is enough to fail.
bool Near(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Boxes of text alone on a white page: no background, photos or index
// numbers, fonts up to 20 pt, the men's text pure red.
void PlainTextBoxes(ChartDrawing& d) {
    d.project.Tlo.Type = 3;
    d.project.PageSchematGraficznyZdjecia = 0;
    d.project.ZdjeciaOsobyStyle = 0;
    d.project.MaxFontSize = 20;
    d.project.PageSchematGraficznyShowIndexGenealogiczny = false;
    // Two tests below find the text by looking for red pixels, so they depend on this colour and
    // on nothing else red being drawn in the box.
    d.project.PageSchematGraficznyKolory[8] = 0x0000FF;
}

}  // namespace

TEST(ChartBoxes, ColoursFollowTheSlotUnlessThePersonDecides) {
    // Ancestors and the couple take the sex of their slot, whatever the person's record says: a
    // father recorded as a woman stays 1. The probant of the probant view and the children take
    // the person's own sex, even the unknown 2.
    struct Case {
        const char* what;
        bool marital;
        qint64 number;
        int kind, generation, defaultSex, personSex;
        int expectedSex;
    };
    // Women's boxes are filled plain, men's with a gradient.
    const Case cases[] = {
        {"husband recorded as a woman", true, 1, 1, 1, 1, 0, 1},
        {"wife recorded as a man", true, 1, 2, 1, 0, 1, 0},
        {"child of the couple", true, 1, 3, 0, 0, 1, 1},
        {"probant of the probant view", false, 1, 1, 1, 2, 0, 0},
        {"father recorded as a woman", false, 2, 1, 2, 1, 0, 1},
        {"grandmother", false, 5, 1, 3, 0, 1, 0},
        {"probant of unknown sex", false, 1, 1, 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        d.project.ProbanKsiegaMalzenska = c.marital;
        d.project.PageSchematGraficznyMFillStyle = 1;  // men: gradient
        // The levels are strengths, and the box reports the rest to 100: the women's 30 gives
        // transparency 70, and the 60 set for men gives 40 on a box of unknown sex. A gradient box
        // reports 0 whatever its level.
        d.project.PageSchematGraficznyKFillStyleTransparentLevel = 30;
        d.project.PageSchematGraficznyMFillStyleTransparentLevel = 60;
        d.AddPerson(ChartPerson(c.number, c.kind, "Nowak", c.personSex));
        d.Begin();
        const ChartBoxDrawing box =
            DrawPersonBox(d.engine, {300, 300, 200, 80, c.defaultSex, c.generation, c.number, c.kind});
        EXPECT_EQ(box.Sex, c.expectedSex) << c.what;
        const bool gradient = c.expectedSex == 1;
        EXPECT_EQ(box.Gradient, gradient) << c.what;
        if (c.expectedSex == 2) {
            EXPECT_EQ(box.FillColour, 0xFFFFFF) << c.what;
            EXPECT_EQ(box.OutlineColour, 0x808080) << c.what;
            EXPECT_EQ(box.Transparency, 40) << c.what;  // the men's strength
        } else {
            EXPECT_EQ(box.FillColour, d.project.ChartColor(0, c.expectedSex)) << c.what;
            EXPECT_EQ(box.OutlineColour, d.project.ChartColor(2, c.expectedSex)) << c.what;
            EXPECT_EQ(box.Transparency, gradient ? 0 : 70) << c.what;
        }
        // Stops here when no frame was recorded, as back() on an empty list is undefined.
        ASSERT_TRUE(box.Framed) << c.what;
        const FrameObject& f = d.engine.Frames.back();
        EXPECT_EQ(f.Number, c.number);
        EXPECT_EQ(f.Kind, c.kind);
        EXPECT_EQ(QRectF(f.X, f.Y, f.Width, f.Height), QRectF(300, 300, 200, 80));
    }
}

TEST(ChartBoxes, EmptySlotsUnderTheSkipOption) {
    // Only one combination drops the box: option on, export, generation 3. The same slot on screen
    // stays as an outline with no fill, and an empty parent's box is drawn as usual even with the
    // option on.
    struct Case {
        const char* what;
        bool skip, screen;
        int generation;
        bool drawn;
        int transparency, outline;
    };
    // A marker and not a colour: the men's outline comes from each case's project, so the table
    // cannot hold it and the loop looks it up.
    const int men = -2;  // the men's outline colour
    const Case cases[] = {
        {"export, generation 3", true, false, 3, false, 0, 0},
        {"screen, generation 3", true, true, 3, true, 100, 0x000000},
        {"export, generation 2", true, false, 2, true, 50, men},
        {"export without the option", false, false, 3, true, 50, men},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        d.project.SkipEmptyFrames = c.skip;
        d.project.ProbanKsiegaMalzenska = false;
        d.Begin(c.screen);
        // The first slot of the generation, 4 in the third and 2 in the second. No person is
        // added, so both are empty.
        const qint64 number = c.generation == 3 ? 4 : 2;
        const ChartBoxDrawing box = DrawPersonBox(d.engine, {300, 300, 200, 80, 1, c.generation, number, 1});
        EXPECT_EQ(box.Drawn, c.drawn) << c.what;
        EXPECT_EQ(box.Framed, c.drawn) << c.what;
        EXPECT_EQ(d.engine.FrameCount(), c.drawn ? 1 : 0) << c.what;
        // A box left out has no fill or outline worth comparing; that it recorded no frame is
        // checked above.
        if (!c.drawn)
            continue;
        EXPECT_EQ(box.Transparency, c.transparency) << c.what;
        EXPECT_EQ(box.OutlineColour, c.outline == men ? d.project.ChartColor(2, 1) : c.outline) << c.what;
        EXPECT_TRUE(box.Lines.isEmpty()) << c.what;
    }
}

TEST(ChartBoxes, InvisibleEmptyBoxOnScreenShowsRimAndBlackOutline) {
    ChartDrawing d;
    d.project.SkipEmptyFrames = true;
    d.project.Tlo.Type = 3;  // no background
    d.Begin(true);
    DrawPersonBox(d.engine, {100, 100, 200, 80, 1, 3, 4, 1});
    d.engine.Pdf->FinishDocument();
    // At four pixels a point the box covers 400 to 1200 across and 400 to 720 down. So (800, 560)
    // is its middle, x 400 its left edge, and x 405 is 1.25 pt inside that edge.
    const QImage page = d.engine.Pdf->RenderPage(1, 72 * 4);  // four pixels a point
    EXPECT_EQ(QColor(page.pixel(800, 560)), QColor(Qt::white));  // no fill
    EXPECT_LT(qGray(page.pixel(400, 560)), 40);                   // the black outline on the edge
    EXPECT_EQ(QColor(page.pixel(405, 560)), QColor(Qt::white));   // the white rim inside it
}

TEST(ChartBoxes, PicturesByPhotoStyleAndPlacementByGeneration) {
    // Style 0 gives no silhouette, style 1 gives one when there is no photo, and style 2 gives one
    // even with photos off. In the probant view generations 2 and 3 differ in place already: the
    // parent's picture sits inside at the top, the grandparent's above the box.
    struct Case {
        const char* what;
        bool marital, addGeneration;
        int generation;
        // The page's middle is near 1192, so 300 and 1800 fall on either side of it. The halves
        // and quarters given to a picture are mirrored between the two.
        double x;  // 300 a box in the left half, 1800 one in the right half
        int personSex, photoMode, style;
        QString picture;  // file name, "" none
        QRectF area;      // relative to the box (x, y): left, top, right, bottom as a rectangle
        QRectF text;      // the text box, relative to the box
    };
    const double w = 200, h = 80;
    // The text's room when no picture takes part of the box: the whole height, and the width less
    // 1 mm on either side.
    const QRectF fullText(mm(1), 0, w - mm(2), h);
    const Case cases[] = {
        {"silhouettes always, photos off", false, false, 3, 300, 1, 0, 2, "m2.png",
         QRectF(QPointF(w / 2, -h), QPointF(w, -mm(1))), fullText},
        {"unknown sex has no silhouette", false, false, 3, 300, 2, 0, 2, "", {}, fullText},
        {"no photo, no silhouette style", false, false, 3, 300, 0, 1, 0, "", {}, fullText},
        {"silhouette when no photo", false, false, 2, 300, 0, 1, 1, "k2.png",
         QRectF(QPointF(0, mm(2)), QPointF(w, 0.4 * h)), QRectF(mm(1), 0.4 * h, w - mm(2), 0.6 * h)},
        {"couple view generation 1", true, false, 1, 300, 0, 1, 2, "k2.png",
         QRectF(QPointF(0, mm(2)), QPointF(w, 0.4 * h)), QRectF(mm(1), 0.4 * h, w - mm(2), 0.6 * h)},
        {"above, full width", false, false, 5, 300, 0, 1, 2, "k2.png",
         QRectF(QPointF(0, -h), QPointF(w, -mm(1))), fullText},
        {"above, outer half, left", false, false, 4, 300, 0, 1, 2, "k2.png",
         QRectF(QPointF(0, -h), QPointF(w / 2, -mm(1))), fullText},
        {"above, outer half, right", false, false, 4, 1800, 0, 1, 2, "k2.png",
         QRectF(QPointF(w / 2, -h), QPointF(w, -mm(1))), fullText},
        {"above, inner half with 32 slots", false, true, 4, 1800, 0, 1, 2, "k2.png",
         QRectF(QPointF(0, -h), QPointF(w / 2, -mm(1))), fullText},
        {"inside, outer quarter, left", true, false, 5, 300, 1, 1, 2, "m2.png",
         QRectF(QPointF(mm(1), mm(1)), QPointF(0.25 * w - mm(1), h - mm(1))),
         QRectF(0.25 * w + mm(1), 0, 0.75 * w - mm(2), h)},
        {"inside, outer quarter, right", true, false, 5, 1800, 1, 1, 2, "m2.png",
         QRectF(QPointF(0.75 * w + mm(1), mm(1)), QPointF(w - mm(1), h - mm(1))),
         QRectF(mm(1), 0, 0.75 * w - mm(2), h)},
        {"child row", true, false, 0, 300, 1, 1, 2, "m2.png",
         QRectF(QPointF(mm(1), mm(2)), QPointF(0.3 * w - mm(1), h - mm(1))),
         QRectF(0.3 * w + mm(1), 0, 0.7 * w - mm(2), h)},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        d.project.ProbanKsiegaMalzenska = c.marital;
        d.project.AddOneGeneration = c.addGeneration;
        d.project.PageSchematGraficznyZdjecia = c.photoMode;
        d.project.ZdjeciaOsobyStyle = c.style;
        const int kind = c.generation == 0 ? 3 : 1;
        // The first slot of a generation is 2 to the power of generation - 1, so generation 5
        // starts at 16. The child row has generation 0 and is given number 1 apart, which also
        // avoids a shift by -1.
        const qint64 number = c.generation == 0 ? 1 : 1LL << (c.generation - 1);
        d.AddPerson(ChartPerson(number, kind, "Nowak", c.personSex));
        d.Begin(false);
        const double y = 500;
        // The slot's sex is 1 in every case, yet a person of sex 0 gets k2.png and one of unknown
        // sex no picture: the silhouette follows the person's record, unlike the box's colours.
        const ChartBoxDrawing box = DrawPersonBox(d.engine, {c.x, y, w, h, 1, c.generation, number, kind});
        EXPECT_EQ(box.Picture.isEmpty() ? QString() : box.Picture.section('/', -1), c.picture) << c.what;
        EXPECT_EQ(box.Silhouette, !c.picture.isEmpty()) << c.what;
        if (!c.picture.isEmpty()) {
            const QRectF a = c.area.translated(c.x, y);
            // The corners are cut to whole numbers, and a QRect made from two points includes
            // both. In the first case the corners are (400, 420) and (500, 497), which makes a
            // rectangle of 101 x 78.
            EXPECT_EQ(box.PictureRect, QRect(QPoint(int(a.left()), int(a.top())), QPoint(int(a.right()), int(a.bottom()))))
                << c.what;
        }
        // The text keeps inside the box's padding.
        const double pad = ChartBoxTextPadding(d.engine, w, h);
        // The table's text areas allow for the picture but reach the box's top or bottom edge.
        // Cutting them with the box shrunk by its padding gives the expected room, so a change of
        // padding needs no change in the table.
        const QRectF t = c.text.intersected(QRectF(pad, pad, w - 2 * pad, h - 2 * pad)).translated(c.x, y);
        EXPECT_NEAR(box.TextBox.left(), t.left(), 1e-9) << c.what;
        EXPECT_NEAR(box.TextBox.top(), t.top(), 1e-9) << c.what;
        EXPECT_NEAR(box.TextBox.width(), t.width(), 1e-9) << c.what;
        EXPECT_NEAR(box.TextBox.height(), t.height(), 1e-9) << c.what;
    }
}

TEST(ChartBoxes, PhotosAreUsedWhenTheirFileExists) {
    ChartDrawing d;
    const QString photo = d.scope.Path("jan.png");
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(photo));
    YV_Osoba jan = ChartPerson(2, 1, "Nowak", 1);
    jan.AddPhoto(photo);
    d.AddPerson(jan);
    YV_Osoba lost = ChartPerson(3, 1, "Nowak", 0);
    // The path is recorded but no file is written there, so this person differs from the first
    // only in what is on disk.
    lost.AddPhoto(d.scope.Path("missing.png"));
    d.AddPerson(lost);
    d.project.ProbanKsiegaMalzenska = false;
    // With this option on, HasPersonPhoto answers true even for number 6, who is not in the
    // project, as the last check shows. It has to be off for the answers to tell who has a photo
    // file.
    d.project.PageSchematGraficznyZdjeciaPokazAvatarPlci = false;
    d.Begin(false);
    EXPECT_TRUE(HasPersonPhoto(d.engine, 2, 1));
    EXPECT_FALSE(HasPersonPhoto(d.engine, 3, 1));  // a missing file is no photo
    EXPECT_FALSE(HasPersonPhoto(d.engine, 6, 1));
    const ChartBoxDrawing withPhoto = DrawPersonBox(d.engine, {300, 500, 200, 80, 1, 2, 2, 1});
    EXPECT_EQ(withPhoto.Picture, photo);
    EXPECT_FALSE(withPhoto.Silhouette);
    const ChartBoxDrawing missing = DrawPersonBox(d.engine, {300, 700, 200, 80, 0, 2, 3, 1});
    EXPECT_TRUE(missing.Silhouette);  // style 1: the silhouette instead

    // On screen the box shows the photo's cached thumbnail.
    const QString folder = Miniatury().Folder;
    // Miniatury() is shared beyond this test, so its folder is put back below. The checks in
    // between are EXPECTs, which go on after a failure, so the restoring line is still reached.
    Miniatury().Folder = d.scope.Path("Thumbnails/");
    d.engine.ScreenMode = true;
    const ChartBoxDrawing onScreen = DrawPersonBox(d.engine, {300, 900, 200, 80, 1, 2, 2, 1});
    EXPECT_TRUE(onScreen.Picture.startsWith(d.scope.Path("Thumbnails/"))) << onScreen.Picture.toStdString();
    // Drawing on screen also makes the thumbnail: the folder is a new path in the scope, and the
    // file is there once the box is drawn.
    EXPECT_TRUE(QFile::exists(onScreen.Picture));
    Miniatury().Folder.clear();  // no thumbnail folder: the photo itself
    EXPECT_EQ(DrawPersonBox(d.engine, {300, 1100, 200, 80, 1, 2, 2, 1}).Picture, photo);
    Miniatury().Folder = folder;

    // Photo mode 0 overrides the person's own photo, though the file still exists.
    d.project.PageSchematGraficznyZdjecia = 0;
    EXPECT_FALSE(HasPersonPhoto(d.engine, 2, 1));
    d.project.PageSchematGraficznyZdjecia = 1;
    d.project.PageSchematGraficznyZdjeciaPokazAvatarPlci = true;
    EXPECT_TRUE(HasPersonPhoto(d.engine, 6, 1));
}

TEST(ChartBoxes, TextSizeIsFittedAndCapped) {
    ChartDrawing d;
    d.project.MaxFontSize = 12;
    d.project.PageSchematGraficznyZdjecia = 0;
    YV_Osoba shortName = ChartPerson(2, 1, "Nowak", 1);
    shortName.Imie = "Jan";
    d.AddPerson(shortName);
    YV_Osoba longName = ChartPerson(3, 1, "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 0);
    longName.Imie = "Anna Maria Józefa Katarzyna";
    d.AddPerson(longName);
    d.Begin();
    const ChartBoxDrawing a = DrawPersonBox(d.engine, {300, 300, 200, 100, 1, 2, 2, 1});
    // The cap comes after the fitting: the box's own size is 12, while the engine's smallest size
    // records the 20 pt at which the text fitted.
    EXPECT_EQ(a.TextSize, 12);  // fits at 20 pt, capped
    EXPECT_EQ(a.Lines.first(), "Jan Nowak");
    EXPECT_EQ(d.engine.SmallestFontSize, 20);

    const ChartBoxDrawing b = DrawPersonBox(d.engine, {300, 500, 120, 40, 0, 2, 3, 1});
    EXPECT_EQ(b.TextSize, 6);  // too long even at 6 pt
    EXPECT_EQ(d.engine.SmallestFontSize, 6);
    EXPECT_EQ(d.engine.Pdf->TextSize(), 5);  // its last line shrunk to 5 pt to fit the width
    // The surname is still there in full: a line too wide at the smallest size is shrunk further
    // on its own, not broken or cut.
    EXPECT_TRUE(b.Lines.contains("Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"));

    // A start size set in the engine wins; a fractional one stops at 6 pt.
    d.engine.StartFontSize = 9.5;
    const ChartBoxDrawing c = DrawPersonBox(d.engine, {300, 700, 120, 40, 0, 2, 3, 1});
    EXPECT_EQ(c.TextSize, 6);
}

TEST(ChartBoxes, ABlankLineLeavesTheBlockCentred) {
    ChartDrawing d;
    d.project.Tlo.Type = 3;
    d.project.MaxFontSize = 20;
    d.Begin();
    // Lines are drawn straight through the engine here, without a person's box, so the text colour
    // has to be set by hand.
    d.engine.SetTextColor(0);
    const QRectF box(100, 100, 300, 200);
    const double size =
        DrawCenteredLines(d.engine, 1, d.engine.ChartPersonFont, 20, "Abc\r\n\r\nDef", box.x(), box.y(), box.width(),
                          box.height(), 0, 0x000000);
    EXPECT_EQ(size, 20);
    const QRect ink = InkBox(d.Render(), box.toRect());
    ASSERT_FALSE(ink.isNull());
    // Two lines drawn, one under the other, centred as two lines.
    EXPECT_NEAR(ink.center().y(), box.center().y(), 4);
    // The limits tell two lines from the other outcomes. One line of 20 pt has less than 30 of
    // ink, and an empty row kept between the two would add a further line step and take the ink
    // past 50.
    EXPECT_GT(ink.height(), 30);
    EXPECT_LT(ink.height(), 50);
}

// A full box: the lines keep inside the box's padding and clear of the
// deceased mark; the font shrinks before a line reaches an edge.
TEST(ChartBoxes, TextKeepsOffTheEdgesAndTheMark) {
    struct Case {
        const char* what;
        int generation, kind;
        double width, height;
    };
    const Case cases[] = {
        {"ancestor of a 16-slot chart", 3, 1, 231.63, 88.94},
        {"ancestor of a 32-slot chart", 3, 1, 231.63, 44.0},
        {"sibling", 0, 3, 280.63, 94.61},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        PlainTextBoxes(d);
        // Number 6 is a man's slot among the third generation's 4 to 7. The sibling is number 1 of
        // kind 3, so that the person added is the one the box asks for.
        YV_Osoba honey = ChartPerson(c.kind == 3 ? 1 : 6, c.kind, "FITZGERALD", 1);
        honey.Imie = "John Francis \"Honey Fitz\"";
        honey.UrData.ParseText("11.02.1863");
        honey.UrMsc = "Boston, Suffolk County, MA, USA";
        // Marks him as deceased, which brings the slashed corner that the text has to keep clear
        // of.
        honey.Zg = true;
        honey.cZgData.ParseText("3.10.1950");
        honey.ZgMsc = "Boston, Suffolk County, MA, USA";
        d.AddPerson(honey);
        d.Begin(false);
        const double x = 100, y = 100;
        const ChartBoxDrawing box =
            DrawPersonBox(d.engine, {x, y, c.width, c.height, 1, c.generation, honey.Numer, c.kind});
        ASSERT_GE(box.Lines.size(), 3) << c.what;  // a full box
        d.engine.Pdf->FinishDocument();
        const double scale = 4;
        const QImage page = d.engine.Pdf->RenderPage(1, 72 * scale);
        // Smaller than the padding the box really keeps, so this is the outer limit; the next test
        // measures the padding itself.
        const double pad = mm(1), mark = mm(5);
        int red = 0;
        for (int py = int(y * scale); py < int((y + c.height) * scale); ++py)
            for (int px = int(x * scale); px < int((x + c.width) * scale); ++px) {
                const QColor p = page.pixel(px, py);
                if (p.red() < 200 || p.green() > 120 || p.blue() > 120)
                    continue;  // not the text's red
                ++red;
                const double tx = px / scale, ty = py / scale;
                // Half a point of slack is two pixels at this scale, room for the soft edges of
                // glyphs.
                EXPECT_TRUE(tx >= x + pad - 0.5 && tx <= x + c.width - pad + 0.5 && ty >= y + pad - 0.5 &&
                            ty <= y + c.height - pad + 0.5)
                    << c.what << ": text at " << tx - x << ", " << ty - y;
                // On the slash from (right - 5 mm, top) to (right, top + 5 mm) the distances to
                // the right and top edges add up to 5 mm, or 14.17 pt. A smaller sum lies in the
                // corner: 10 from the right and 3 from the top make 13 and fail.
                EXPECT_GE((x + c.width - tx) + (ty - y), mark) << c.what << ": text under the mark at " << tx - x
                                                                << ", " << ty - y;
                // Stops at the first bad pixel, since one misplaced line would otherwise report
                // hundreds.
                if (HasFailure())
                    return;
            }
        // Without red pixels the loop above would check nothing and pass, so some text must have
        // been found.
        EXPECT_GT(red, 100) << c.what;
    }
}

// The text of a box keeps a padding that grows with the box, never less
// than the white rim and 1 mm; the spare height is shared above and below;
// lines that do not fit at the smallest size are left out, the last one
// drawn ending with "…".
TEST(ChartBoxes, TextKeepsAPaddingOfItsBoxAndCutsWhatDoesNotFit) {
    // The three boxes cover text that is too much, text that just fills the width, and text with
    // room to spare. Only the first may end with the cut mark.
    struct Case {
        const char* what;
        double width, height;
        const char *given, *surname, *place;
        int lines;      // non-blank lines drawn, 0: any
        bool cut;       // the last one ends with "…"
    };
    const Case cases[] = {
        {"five lines at 6 pt in a small box", 150, 40, "John Francis Fitzgerald", "FITZGERALD-KENNEDY",
         "Boston, Suffolk County, Massachusetts, USA", 0, true},
        {"one line filling a narrow box", 56, 40, "Bartholomew", "", "", 1, false},
        {"a large box with spare height", 400, 200, "Jan", "NOWAK", "Kraków", 0, false},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        PlainTextBoxes(d);
        YV_Osoba person = ChartPerson(6, 1, c.surname, 1);
        person.Imie = c.given;
        // An empty place stands for a person with a name only: no dates, no places and not
        // deceased, so the box has just the name to show.
        if (*c.place) {
            person.UrData.ParseText("11.02.1863");
            person.UrMsc = c.place;
            person.cZgData.ParseText("3.10.1950");
            person.ZgMsc = c.place;
            person.Zg = true;
        }
        d.AddPerson(person);
        d.Begin(false);
        const double x = 100, y = 100;
        const ChartBoxDrawing box = DrawPersonBox(d.engine, {x, y, c.width, c.height, 1, 3, 6, 1});
        QStringList drawn = box.Lines;
        // Lines also holds the blank ones, which would spoil the count and could hide the last
        // visible line.
        drawn.removeAll(QString());
        if (c.lines) {
            EXPECT_EQ(drawn.size(), c.lines) << c.what << ": " << drawn.join("|").toStdString();
        }
        ASSERT_FALSE(drawn.isEmpty()) << c.what;
        EXPECT_EQ(drawn.last().endsWith(QString::fromUtf8("…")), c.cut) << c.what << ": " << drawn.last().toStdString();

        d.engine.Pdf->FinishDocument();
        const double scale = 4;
        const QImage page = d.engine.Pdf->RenderPage(1, 72 * scale);
        QRectF ink;
        for (int py = int(y * scale); py < int((y + c.height) * scale); ++py)
            for (int px = int(x * scale); px < int((x + c.width) * scale); ++px) {
                const QColor p = page.pixel(px, py);
                // Joining a rectangle to a null one gives the rectangle itself, so the first red
                // pixel starts the area. Each pixel counts as a square of 0.25 pt, which puts the
                // right and bottom edges at the far side of the last pixel.
                if (p.red() >= 200 && p.green() <= 120 && p.blue() <= 120)  // the text's red
                    ink |= QRectF(px / scale, py / scale, 1 / scale, 1 / scale);
            }
        ASSERT_FALSE(ink.isNull()) << c.what;
        // The share of the box wins only in the large one: 5 % of 200 is 10, against 5.39 for 1.9
        // mm. For the boxes 40 high it is 2, so the fixed minimum holds.
        const double padding = std::max(mm(0.9 + 1), 0.05 * std::min(c.width, c.height));
        const double left = ink.left() - x, right = x + c.width - ink.right(), top = ink.top() - y,
                     bottom = y + c.height - ink.bottom();
        EXPECT_GE(std::min({left, right, top, bottom}), padding - 0.5)
            << c.what << ": ink " << left << " " << right << " " << top << " " << bottom << " from the edges";
        // The spare height above and below the block: the same, save the
        // glyphs' own room over and under their ink.
        EXPECT_LT(std::abs(top - bottom), 0.6 * box.TextSize + 1) << c.what << ": " << top << " over, " << bottom
                                                                 << " under";
    }
}

TEST(ChartBoxes, AddFrameShowsOnlyThePlus) {
    ChartDrawing d;
    d.project.Tlo.Type = 3;
    d.Begin();
    const double side = mm(15);
    const ChartBoxDrawing box = DrawPersonBox(d.engine, {500, 500, side, side, 0, 0, -1, 3});
    EXPECT_TRUE(box.Picture.endsWith("/IMG/plus.png"));
    EXPECT_TRUE(QFile::exists(box.Picture));
    ASSERT_EQ(d.engine.FrameCount(), 1);
    // The box for adding a person still records a frame, so it can be hit; the number -1 sets it
    // apart from a person's.
    EXPECT_EQ(d.engine.Frames[0].Number, -1);
    EXPECT_EQ(d.engine.Frames[0].Kind, 3);
    // The picture is inset by 1 mm and cut to whole numbers: 502.83 becomes 502, and 500 + 42.52 -
    // 2.83 = 539.69 becomes 539.
    EXPECT_EQ(box.PictureRect, QRect(QPoint(502, 502), QPoint(int(500 + side - mm(1)), int(500 + side - mm(1)))));
    const QImage page = d.Render();
    EXPECT_EQ(QColor(page.pixel(500, 500)), QColor(Qt::white));  // no frame
    const QColor centre = page.pixel(int(500 + side / 2), int(500 + side / 2));
    EXPECT_EQ(centre, QColor(Qt::white));  // the plus is white on its disc
    // Eight pixels right and down of the centre lies between the arms of the plus, so the darker
    // disc shows there.
    EXPECT_LT(QColor(page.pixel(int(500 + side / 2) + 8, int(500 + side / 2) + 8)).red(), 150);
}

TEST(ChartBoxes, DeceasedCornerIsSlashed) {
    ChartDrawing d;
    d.project.Tlo.Type = 3;
    d.project.ProbanKsiegaMalzenska = false;
    YV_Osoba dead = ChartPerson(2, 1, "Nowak", 1);
    dead.Zg = true;
    d.AddPerson(dead);
    // The living mother is the counterpart: the same spot of her box must not have the outline's
    // colour, or the first check could pass on something drawn in both.
    d.AddPerson(ChartPerson(3, 1, "Nowak", 0));
    d.Begin();
    DrawPersonBox(d.engine, {100, 100, 200, 80, 1, 2, 2, 1});
    DrawPersonBox(d.engine, {100, 300, 200, 80, 0, 2, 3, 1});
    d.engine.Pdf->FinishDocument();
    const QImage page = d.engine.Pdf->RenderPage(1, 72 * 4);
    // Halfway along the slash from (x + w - 5 mm, y) to (x + w, y + 5 mm).
    const int px = int(4 * (300 - mm(2.5))), py = int(4 * mm(2.5));
    const QColor outline = Stored(d.project.ChartColor(2, 1));
    // The spot is pixel (1171, 428) in the father's box and (1171, 1228) in the mother's, whose
    // top is 200 pt lower. The tolerance is wide because the slash is thin and its edge blends
    // with what lies under it.
    EXPECT_TRUE(Near(page.pixel(px, 400 + py), outline, 30)) << QColor(page.pixel(px, 400 + py)).name().toStdString();
    EXPECT_FALSE(Near(page.pixel(px, 1200 + py), Stored(d.project.ChartColor(2, 0)), 30));
}

TEST(ChartBoxes, UnionBoxShowsTheCouplesUnionWithoutAFrame) {
    ChartDrawing d;
    d.project.ProbanKsiegaMalzenska = true;
    // The union's date and place are stored with the wife, number 1 of kind 2. The union box
    // itself is asked for with kind 10 and -1 for sex, generation and number, so it has to find
    // her by itself.
    YV_Osoba wife = ChartPerson(1, 2, "Nowak", 0);
    wife.ZwData.ParseText("1925");
    wife.ZwMsc = "Kraków";
    d.AddPerson(wife);
    d.Begin();
    const ChartBoxDrawing box = DrawPersonBox(d.engine, {300, 300, 300, 37, -1, -1, -1, 10});
    EXPECT_FALSE(box.Framed);
    // With no frame recorded, a click on the union box finds nothing, unlike one on a person's
    // box.
    EXPECT_EQ(d.engine.FrameCount(), 0);
    EXPECT_EQ(box.Lines, QStringList{ChartPersonUnionText(wife)});
    EXPECT_TRUE(box.Lines.first().endsWith("Kraków"));
    EXPECT_TRUE(box.Lines.first().startsWith("1925"));
    EXPECT_EQ(box.FillColour, d.project.ChartColor(0, -1));
}

TEST(ChartBoxes, NumberBubblesAndSiblingsDrawnAsTheProbant) {
    struct Case {
        const char* what;
        bool marital, siblings;
        qint64 number;
        int kind, generation;
        double x;
        // Ancestors have the bubble 4 mm outside the edge that faces the page's middle: right of a
        // box in the left half, left of one in the right half. No value means that no bubble is
        // drawn, and shown is then not compared.
        std::optional<QPointF> centre;  // relative to the box
        // The number in the bubble, which may differ from the box's own: the second sibling drawn
        // as the probant shows 1.
        int shown;
        bool firstIsTheProbant = false;
    };
    const double w = 200, h = 80;
    const Case cases[] = {
        {"father on the left", false, false, 2, 1, 2, 300, QPointF(w + mm(4), h / 2), 2},
        {"mother on the right", false, false, 3, 1, 2, 1800, QPointF(-mm(4), h / 2), 3},
        {"probant of the children view", false, false, 1, 1, 1, 1000, QPointF(w / 2, h + mm(3.5)), 1},
        // The probant among his siblings: the marked box, else the last.
        {"last sibling", false, true, 2, 3, 0, 1000, QPointF(-mm(4), h / 2), 1},
        {"first of two siblings", false, true, 1, 3, 0, 1000, std::nullopt, 0},
        {"first sibling, the probant", false, true, 1, 3, 0, 1000, QPointF(-mm(4), h / 2), 1, true},
        {"last sibling beside the probant", false, true, 2, 3, 0, 1000, std::nullopt, 0, true},
        {"couple view father", true, false, 2, 1, 2, 300, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        ChartDrawing d;
        d.project.ProbanKsiegaMalzenska = c.marital;
        d.project.ProbantAddRodzenstwo = c.siblings;
        d.project.ZdjeciaOsobyStyle = 2;
        // Both siblings are added in every case, so number 2 is the last one. Without a marked
        // probant the bubble goes to it; with the first marked, it moves there and the last has
        // none.
        YV_Osoba first = ChartPerson(1, 3, "Nowak", 1);
        first.Probant = c.firstIsTheProbant;
        d.AddPerson(first);
        d.AddPerson(ChartPerson(2, 3, "Nowak", 0));
        if (c.kind != 3)
            d.AddPerson(ChartPerson(c.number, c.kind, "Nowak", 1));
        d.Begin();
        const double y = 500;
        const ChartBoxDrawing box = DrawPersonBox(d.engine, {c.x, y, w, h, 1, c.generation, c.number, c.kind});
        // Must stop the test on a mismatch, because the checks below read the centre without
        // asking again whether there is one.
        ASSERT_EQ(box.BubbleCentre.has_value(), c.centre.has_value()) << c.what;
        if (c.centre) {
            EXPECT_NEAR(box.BubbleCentre->x(), c.x + c.centre->x(), 1e-9) << c.what;
            EXPECT_NEAR(box.BubbleCentre->y(), y + c.centre->y(), 1e-9) << c.what;
            EXPECT_EQ(box.BubbleNumber, c.shown) << c.what;
        }
        if (c.siblings) {  // the sibling's picture sits inside at the top, as the probant's
            EXPECT_EQ(box.PictureRect.top(), int(y + mm(2))) << c.what;
        }
    }
}

// A template keeps the box's frame (its links and bubbles need it) but
// shows no person.
TEST(ChartBoxes, TemplateToFillShowsNoPersonButKeepsTheFrame) {
    ChartDrawing d;
    d.AddPerson(ChartPerson(2, 1, "Nowak", 1));
    d.Begin();
    // The person stays in the project and only the engine's flag changes, so the empty box comes
    // from the flag and not from a missing person.
    d.engine.TemplateToFill = true;
    const ChartBoxDrawing box = DrawPersonBox(d.engine, {300, 300, 200, 80, 1, 2, 2, 1});
    EXPECT_TRUE(box.Drawn);
    EXPECT_FALSE(box.HasPerson);
    ASSERT_EQ(d.engine.FrameCount(), 1);
    EXPECT_EQ(d.engine.Frames[0].Number, 2);
    EXPECT_TRUE(box.Lines.isEmpty());
    d.engine.TemplateToFill = false;
}
