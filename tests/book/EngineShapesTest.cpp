/*
 * Draws pictures, frames and arrows through the engine, renders the page to an image and checks
 * single pixels or the extent of one colour. Coordinates are points from the page's top left, and
 * a plain Render gives one pixel per point, so drawing coordinates serve directly as pixel
 * positions. Engine colours hold red in the lowest byte: 0x0000FF comes out red. The arrow outline
 * and opacity tests need no page and compare plain numbers.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "BookTestSupport.h"
#include "book/ArrowOutline.h"
#include "projects/ProjectSmallRecords.h"

namespace {

// The bounding box of the pixels of one colour.
QRect Extent(const QImage& page, QRgb colour) {
    // A null QRect united with a pixel's rectangle becomes that rectangle, so a colour that never
    // occurs returns QRect(), which the empty box test compares against. Only exact matches count:
    // a blended edge pixel is left out.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

class Shapes : public ::testing::Test {
protected:
    Shapes() {
        run.project.Tlo.Type = 3;
        run.engine.StartNewPage(run.engine.PageHeight, 1, false, false);
    }
    // The file name holds only the size, so a second call with the same size and another colour
    // overwrites the first picture.
    QString Picture(int w, int h, QColor colour = Qt::red) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = run.home.Path() + QString("/p%1x%2.png").arg(w).arg(h);
        image.save(path);
        return path;
    }
    EngineRun run;
    // Bound to a member of run, so run has to stay declared before it: members are initialised in
    // the order of their declaration.
    GF_WachlarzDraw& engine = run.engine;
};

TEST_F(Shapes, PicturesAreFittedNeverEnlargedAndPlacedByTheirAlignment) {
    struct Case {
        int pw, ph;
        int boxW, boxH;
        // 0 puts the picture at the left or top, 1 in the centre, 2 at the right or bottom; -1
        // stretches that axis to the box. So 400x400 in 200x100 is scaled by the smaller ratio,
        // 100/400, to 100x100, and centring leaves (200 - 100) / 2 = 50 at the left.
        int hAlign, vAlign;
        QRect drawn;  // relative to the box
    };
    const Case cases[] = {
        {100, 50, 200, 200, 1, 1, QRect(50, 75, 100, 50)},     // own size, centred
        {400, 400, 200, 100, 1, 1, QRect(50, 0, 100, 100)},    // scaled down, centred
        {400, 400, 200, 100, 0, 0, QRect(0, 0, 100, 100)},
        {400, 400, 200, 100, 2, 2, QRect(100, 0, 100, 100)},
        {100, 50, 200, 200, 1, -1, QRect(50, 0, 100, 200)},    // stretched upright
        {100, 50, 200, 200, -1, 2, QRect(0, 150, 200, 50)},
    };
    for (const Case& c : cases) {
        // Each case gets its own document, because red left by an earlier picture would widen the
        // extent measured for the next one.
        EngineRun fresh;
        fresh.project.Tlo.Type = 3;
        fresh.engine.StartNewPage(fresh.engine.PageHeight, 1, false, false);
        QImage image(c.pw, c.ph, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = fresh.home.Path() + "/p.png";
        image.save(path);
        const double height = fresh.engine.DrawImageInFrame(path, 100, 100, 100 + c.boxW, 100 + c.boxH, 1.0,
                                                            c.hAlign, c.vAlign, 0, false, 0, 0, false);
        EXPECT_DOUBLE_EQ(height, c.drawn.height());
        EXPECT_EQ(Extent(fresh.Render(), qRgb(255, 0, 0)), c.drawn.translated(100, 100))
            << c.pw << "x" << c.ph << " in " << c.boxW << "x" << c.boxH << " " << c.hAlign << "," << c.vAlign;
    }
}

// The first call has a picture but a box of no width (x from 10 to 10); the second has a good box
// but no file, and its last argument turns the empty frame off. Frame and mat are black here, so a
// stray outline would show in the black extent.
TEST_F(Shapes, NothingIsDrawnForAnEmptyBoxOrAMissingPictureWithoutFrame) {
    const QString picture = Picture(10, 10);
    EXPECT_EQ(engine.DrawImageInFrame(picture, 10, 10, 10, 50, 1.0, 1, 1, 1, true, 0, 0, true), 0);
    EXPECT_EQ(engine.DrawImageInFrame(run.home.Path() + "/none.jpg", 10, 10, 50, 50, 1.0, 1, 1, 1, true, 0, 0,
                                      false),
              0);
    EXPECT_EQ(Extent(run.Render(), qRgb(0, 0, 0)), QRect());
}

TEST_F(Shapes, MissingPictureWithEmptyFrameAndMatIsTwoOutlines) {
    const double height = engine.DrawImageInFrame(run.home.Path() + "/none.jpg", 100, 100, 300, 200, 1.0, 1, 1, 1,
                                                  true, 0x000000, 0x00FF00, true);
    // The returned height is the box's 100 less 2 points at the top and 2 at the bottom, where the
    // frame lies inside the mat's outline.
    EXPECT_DOUBLE_EQ(height, 100 - 4);
    // At four pixels a point: the mat's outline of 0.5 pt at x = 100, the
    // frame of 1 pt at x = 102; no mat fill without a picture.
    const QImage page = run.pdf().RenderPage(run.pdf().SelectedPage(), 288);
    // Collects the widths of the dark stretches along one row at half the box's height, from 97.5
    // to 105 points, so only the left edge is crossed. A stretch is stored when a light pixel
    // follows it. Pure green has a qGray of 127 and would count as dark too.
    std::vector<int> runs;
    int length = 0;
    for (int x = 390; x < 420; ++x) {
        if (qGray(page.pixel(x, 600)) < 128) {
            ++length;
        } else if (length) {
            runs.push_back(length);
            length = 0;
        }
    }
    ASSERT_EQ(runs.size(), 2u);
    // 0.5 pt times 4 is 2 pixels, 1 pt times 4 is 4.
    EXPECT_EQ(runs[0], 2);
    EXPECT_EQ(runs[1], 4);
    EXPECT_EQ(page.pixelColor(800, 600), QColor(Qt::white));
}

TEST_F(Shapes, OctagonIsMattedWithARectangleAndClipsItsPicture) {
    const QString picture = Picture(400, 400);
    engine.DrawImageInFrame(picture, 100, 100, 300, 300, 1.0, 1, 1, 3, true, 0x000000, 0x00FF00, false);
    const QImage page = run.Render();
    EXPECT_EQ(page.pixelColor(104, 104), QColor(Qt::green));  // mat in the octagon's cut corner
    EXPECT_EQ(page.pixelColor(200, 200), QColor(Qt::red));
    // An ellipse is matted with an ellipse: its box corner stays white.
    engine.DrawImageInFrame(picture, 350, 100, 550, 300, 1.0, 1, 1, 2, true, 0x000000, 0x00FF00, false);
    // Both drawings share a page but do not overlap, the second starting 50 points to the right of
    // the first. Pixel (354, 104) lies 4 points inside its box corner, as (104, 104) does for the
    // octagon.
    const QImage again = run.Render();
    EXPECT_EQ(again.pixelColor(354, 104), QColor(Qt::white));
    EXPECT_EQ(again.pixelColor(450, 200), QColor(Qt::red));
}

TEST_F(Shapes, FramePathsCoverTheirShapes) {
    struct Case {
        int shape;
        QPoint inside, outside;
    };
    // The path is given by its centre and size, so 200, 150, 200, 100 spans x 100 to 300 and y 100
    // to 200. For shapes 2 and 3 the outside point (103, 103) is within that box but beyond the
    // cut or rounded corner.
    const Case cases[] = {
        {1, QPoint(101, 101), QPoint(99, 99)},
        {2, QPoint(200, 101), QPoint(103, 103)},
        {3, QPoint(200, 101), QPoint(103, 103)},
    };
    for (const Case& c : cases) {
        EngineRun fresh;
        fresh.project.Tlo.Type = 3;
        fresh.engine.StartNewPage(fresh.engine.PageHeight, 1, false, false);
        // FramePath only builds the path; nothing shows until DrawPath fills it with the colour
        // set in between.
        fresh.engine.FramePath(200, 150, 200, 100, c.shape);
        fresh.engine.SetFillColor(0x000000);
        fresh.pdf().DrawPath(1);
        const QImage page = fresh.Render();
        EXPECT_EQ(page.pixelColor(c.inside), QColor(Qt::black)) << c.shape;
        EXPECT_EQ(page.pixelColor(c.outside), QColor(Qt::white)) << c.shape;
    }
}

TEST(ArrowOutlineTest, PlainLineWithBothHeads) {
    const ArrowOutline o = BuildArrowOutline(2, {0, 0}, {30, 0}, true, false, true, true);
    // The points go round the outline: start tip, along the negative y side to the end tip at P5,
    // back on the other side, and P10 closes on P0. With width 2 the shaft lies 1 and the barbs 3
    // off the axis. TipStart and TipEnd are offsets from each tip to where the shaft begins, hence
    // 24 - 30 = -6.
    const std::pair<int, QPointF> expected[] = {
        {0, {0, 0}},   {1, {5, -3}}, {2, {6, -1}},  {3, {24, -1}}, {4, {25, -3}}, {5, {30, 0}},
        {6, {25, 3}},  {7, {24, 1}}, {8, {6, 1}},   {9, {5, 3}},   {10, {0, 0}},
    };
    for (const auto& [i, p] : expected) {
        EXPECT_NEAR(o.P[i].x(), p.x(), 0.01) << "P" << i;
        EXPECT_NEAR(o.P[i].y(), p.y(), 0.01) << "P" << i;
    }
    EXPECT_NEAR(o.TipStart.x(), 6, 0.01);
    EXPECT_NEAR(o.TipStart.y(), 0, 0.01);
    EXPECT_NEAR(o.TipEnd.x(), -6, 0.01);
    EXPECT_NEAR(o.TipEnd.y(), 0, 0.01);
}

TEST(ArrowOutlineTest, BarbsByKindAndEndsWithoutHeads) {
    // A filled shape reaches 1.1 head lengths back; unshortened barbs 1.0.
    EXPECT_NEAR(BuildArrowOutline(2, {0, 0}, {30, 0}, true, true, true, true).P[1].x(), 6.6, 0.01);
    EXPECT_NEAR(BuildArrowOutline(2, {0, 0}, {30, 0}, false, false, true, true).P[1].x(), 6, 0.01);
    // Without heads the barb points fall on the shaft's corners, leaving a plain 30 by 2 bar.
    const ArrowOutline bare = BuildArrowOutline(2, {0, 0}, {30, 0}, true, false, false, false);
    EXPECT_NEAR(bare.P[1].y(), -1, 0.01);
    EXPECT_NEAR(bare.P[1].x(), 0, 0.01);
    EXPECT_NEAR(bare.P[6].y(), 1, 0.01);
    EXPECT_NEAR(bare.P[6].x(), 30, 0.01);
    // A zero-length arrow still has a direction: the diagonal.
    const ArrowOutline dot = BuildArrowOutline(2, {10, 10}, {10, 10}, true, false, true, true);
    EXPECT_NEAR(dot.TipStart.x(), dot.TipStart.y(), 1e-9);
    EXPECT_GT(dot.TipStart.x(), 0);
    EXPECT_TRUE(std::isfinite(dot.P[4].x()));
}

TEST(ArrowTransparency, OpacityToTransparency) {
    // Transparency is 100 less the opacity, and an opacity above 100 counts as 100. The cases 5
    // and 0 give 80 instead, so an opacity of 0 still leaves a visible arrow, and one stronger
    // than at 10.
    const std::pair<int, int> cases[] = {{100, 0}, {120, 0}, {50, 50}, {10, 90}, {5, 80}, {15, 85}, {0, 80}};
    for (const auto& [opacity, transparency] : cases) {
        GF_DaneStyl style;
        style.Przezroczystosc = opacity;
        EXPECT_EQ(GF_WachlarzDraw::OpacityToTransparency(style), transparency) << opacity;
    }
}

TEST_F(Shapes, FilledArrowsTakeAGradientUnlessBothColoursAreOne) {
    GF_DaneItem item;
    item.ID = 7;
    item.X1 = 100;
    item.Y1 = 100;
    item.X2 = 400;
    item.Y2 = 100;
    item.Styl.KolorA = 0x000000;
    item.Styl.KolorB = item.Styl.KolorC = 0x0000FF;
    engine.DrawArrow(item);
    // SetFillGradient serves as a lookup here: it is false when no gradient of that name exists.
    // The name is built from the item's ID, so each arrow whose gradient is looked up needs an ID
    // of its own.
    EXPECT_FALSE(run.pdf().SetFillGradient("line_7"));
    EXPECT_EQ(run.Render().pixelColor(250, 100), QColor(Qt::red));
    item.ID = 8;
    item.Y1 = item.Y2 = 200;
    item.Styl.KolorC = 0xFF0000;
    engine.DrawArrow(item);
    EXPECT_TRUE(run.pdf().SetFillGradient("line_8"));
    const QImage page = run.Render();
    EXPECT_GT(page.pixelColor(110, 200).red(), page.pixelColor(390, 200).red());
    EXPECT_LT(page.pixelColor(110, 200).blue(), page.pixelColor(390, 200).blue());
    // Opacity 15: 85 % transparent over the white page.
    item.ID = 9;
    item.Y1 = item.Y2 = 300;
    item.Styl.KolorA = item.Styl.KolorB = item.Styl.KolorC = 0x000000;
    item.Styl.Przezroczystosc = 15;
    engine.DrawArrow(item);
    // Black at 85 % transparency lets 0.85 * 255, about 217, of the white page through.
    EXPECT_NEAR(run.Render().pixelColor(250, 300).red(), 0.85 * 255, 3);
}

TEST_F(Shapes, LineArrowsHaveHeadsAtTheirEndsAndLeaveNoTransparencyBehind) {
    GF_DaneItem item;
    item.X1 = 100;
    item.Y1 = 300;
    item.X2 = 400;
    item.Y2 = 300;
    item.Styl.Rodzaj = 0;
    item.Styl.KolorA = 0x0000FF;
    item.Styl.Grubosc = 1.0;  // mm
    item.Styl.GrotPoczatek = 1;
    item.Styl.GrotKoniec = true;
    item.Styl.Przezroczystosc = 100;
    engine.DrawArrow(item);
    const QImage page = run.Render();
    const double w = engine.MmToPoints(1.0);
    EXPECT_EQ(page.pixelColor(250, 300), QColor(Qt::red));                // the shaft
    // With w about 2.83 points this is pixel (107, 296). The shaft reaches only 0.5 w from the
    // axis, so red at 1.2 w must come from a head; the same distance at mid-shaft is white.
    EXPECT_EQ(page.pixelColor(int(100 + 2.5 * w), int(300 - 1.2 * w)), QColor(Qt::red));  // a barb
    EXPECT_EQ(page.pixelColor(250, int(300 - 1.2 * w)), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(int(400 - 2.5 * w), int(300 + 1.2 * w)), QColor(Qt::red));
    // Drawn afterwards at full strength.
    engine.SetFillColor(0x00FF00);
    run.pdf().DrawBox(10, 10, 20, 20, 1);
    EXPECT_EQ(run.Render().pixelColor(20, 20), QColor(Qt::green));
}

}  // namespace
