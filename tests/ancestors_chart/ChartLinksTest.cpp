/*
 * Puts a few boxes into the engine's frame list by hand and checks the connectors, number bubbles
 * and captions that DrawAncestorLinks returns for one box. ChartDrawing supplies the project and
 * an open page: style flags are set first, then Begin is called, then the frames are assigned, and
 * the links are drawn last. The calls name the generation, the side, the box's number and whether
 * the parents lie to the left. The curved style is also checked on the rendered page.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ancestors_chart/ChartLinks.h"
#include "pdf/PdfLibrary.h"

namespace {

// Millimetres to points, the unit of the frames: mm(25.4) is 72.
double mm(double v) { return v / 25.4 * 72; }

// The tolerance is half a hundredth, as some expected points are written with two decimals.
void ExpectSegment(const ChartLinkSegment& s, int kind, QPointF from, QPointF to) {
    EXPECT_EQ(s.Kind, kind);
    EXPECT_NEAR(s.From.x(), from.x(), 0.005);
    EXPECT_NEAR(s.From.y(), from.y(), 0.005);
    EXPECT_NEAR(s.To.x(), to.x(), 0.005);
    EXPECT_NEAR(s.To.y(), to.y(), 0.005);
}

}  // namespace

TEST(ChartLinks, StraightElbowThroughTheMiddleOfTheGap) {
    ChartDrawing d;
    d.project.PageSchematGraficznyStylLinii = 0;
    d.project.ProbanKsiegaMalzenska = false;
    d.Begin();
    // A frame is given as number, side, x, y, width and height. The gap runs from the parents'
    // right edge, 150 + 100 = 250, to the box at 300, so the elbow turns at 275; the box's middle
    // is at 400 + 50 / 2 = 425.
    d.engine.Frames = {{2, 1, 300, 400, 100, 50}, {4, 1, 150, 300, 100, 50}, {5, 1, 150, 500, 100, 50}};
    const ChartLinks links = DrawAncestorLinks(d.engine, 2, 1, 2, true);
    // Three segments for each parent, the father's first: out of the box, along the gap and into
    // the parent, with kinds 0, 1 and 2.
    ASSERT_EQ(links.Segments.size(), 6u);
    ExpectSegment(links.Segments[0], 0, {300, 425}, {275, 425});
    ExpectSegment(links.Segments[1], 1, {275, 425}, {275, 325});
    ExpectSegment(links.Segments[2], 2, {275, 325}, {250, 325});
    ExpectSegment(links.Segments[5], 2, {275, 525}, {250, 525});
    ASSERT_EQ(links.Bubbles.size(), 2u);
    EXPECT_NEAR(links.Bubbles[0].Centre.x(), 250 + mm(4), 1e-9);
    EXPECT_EQ(links.Bubbles[0].Number, 4);
    EXPECT_TRUE(links.Captions.empty());  // only the couple view has them
}

TEST(ChartLinks, InterleavedParentIsJoinedAlongItsInnerSide) {
    ChartDrawing d;
    d.Begin();
    // The father's right edge, 350, lies beyond the box's left edge, 300, so there is no gap to
    // turn in. The line leaves the box's top instead, 6 mm inside the father's edge: 350 + 17.01 =
    // 367.01.
    d.engine.Frames = {{2, 1, 300, 400, 100, 50}, {4, 1, 250, 300, 100, 50}};
    const ChartLinks links = DrawAncestorLinks(d.engine, 2, 1, 2, true);
    ASSERT_EQ(links.Segments.size(), 2u);  // no mother: the father is still joined
    ExpectSegment(links.Segments[0], 10, {367.01, 400}, {367.01, 325});
    ExpectSegment(links.Segments[1], 20, {367.01, 325}, {350, 325});
    ASSERT_EQ(links.Bubbles.size(), 1u);  // and no bubble for the mother
    EXPECT_EQ(links.Bubbles[0].Number, 4);
}

TEST(ChartLinks, RightSideMirrorsAndShortHalvesRunAlongTheParent) {
    ChartDrawing d;
    d.Begin();
    // A box on the right, its father 8 points beyond it: half a gap under 5 mm.
    d.engine.Frames = {{3, 1, 1000, 400, 100, 50}, {6, 1, 1108, 200, 100, 50}};
    // The gap runs from 1100 to 1108, and its half, 4 points, is less than 5 mm (14.17 points).
    // The connector then takes the two-segment form of interleaved boxes, 6 mm before the father's
    // left edge.
    const ChartLinks links = DrawAncestorLinks(d.engine, 2, 1, 3, false);
    ASSERT_EQ(links.Segments.size(), 2u);
    const double xa = 1108 - mm(6);
    ExpectSegment(links.Segments[0], 10, {xa, 400}, {xa, 225});
    ExpectSegment(links.Segments[1], 20, {xa, 225}, {1108, 225});
    EXPECT_NEAR(links.Bubbles[0].Centre.x(), 1108 - mm(4), 1e-9);
}

// The father's box is there, but without the frame of box 2 there is no place to start from, so
// the result is empty.
TEST(ChartLinks, NothingWithoutTheBoxsOwnFrame) {
    ChartDrawing d;
    d.Begin();
    d.engine.Frames = {{4, 1, 150, 300, 100, 50}};
    const ChartLinks links = DrawAncestorLinks(d.engine, 2, 1, 2, true);
    EXPECT_TRUE(links.Segments.empty());
    EXPECT_TRUE(links.Bubbles.empty());
}

TEST(ChartLinks, BubblesGrowFromNumber96AndOnlyFromGeneration1) {
    ChartDrawing d;
    d.Begin();
    d.engine.Frames = {{47, 1, 300, 400, 100, 50}, {94, 1, 100, 300, 100, 50}, {95, 1, 100, 500, 100, 50},
                       {48, 1, 1300, 400, 100, 50}, {96, 1, 1500, 300, 100, 50}, {97, 1, 1500, 500, 100, 50}};
    const ChartLinks left = DrawAncestorLinks(d.engine, 6, 1, 47, true);
    ASSERT_EQ(left.Bubbles.size(), 2u);
    EXPECT_EQ(left.Bubbles[1].Number, 95);
    EXPECT_EQ(left.Bubbles[1].RadiusMm, 3);
    EXPECT_EQ(left.Bubbles[1].TextMm, 3);
    const ChartLinks right = DrawAncestorLinks(d.engine, 6, 1, 48, false);
    ASSERT_EQ(right.Bubbles.size(), 2u);
    EXPECT_EQ(right.Bubbles[0].Number, 96);
    // From 96 on the circle grows by half a millimetre while its text shrinks by as much. The
    // centre stays 1 mm more than the radius from the parent's edge: 4 mm before, 4.5 mm now.
    EXPECT_EQ(right.Bubbles[0].RadiusMm, 3.5);
    EXPECT_EQ(right.Bubbles[0].TextMm, 2.5);
    EXPECT_NEAR(right.Bubbles[0].Centre.x(), 1500 - mm(4.5), 1e-9);

    EXPECT_TRUE(DrawAncestorLinks(d.engine, 0, 1, 47, true).Bubbles.empty());
    d.project.PageSchematGraficznyShowIndexGenealogiczny = false;
    const ChartLinks off = DrawAncestorLinks(d.engine, 6, 1, 47, true);
    EXPECT_TRUE(off.Bubbles.empty());
    // Hiding the numbers leaves the connectors as they were, three segments for each of the two
    // parents.
    EXPECT_EQ(off.Segments.size(), 6u);
}

TEST(ChartLinks, CoupleViewCaptionsOncePerSpouse) {
    ChartDrawing d;
    d.project.ProbanKsiegaMalzenska = true;
    d.Begin();
    const double H = d.engine.PageHeight;
    d.engine.Frames = {{2, 1, 600, 300, 100, 50}, {3, 1, 600, 900, 100, 50}, {1, 1, 1000, 600, 150, 180},
                       {2, 2, 1700, 300, 100, 50}, {3, 2, 1700, 900, 100, 50}, {1, 2, 1200, 600, 150, 180}};
    const ChartLinks husband = DrawAncestorLinks(d.engine, 1, 1, 1, true);
    ASSERT_EQ(husband.Captions.size(), 1u);
    // Half the gap between the parents' right edge and the husband's box, 150 points. The caption
    // lies 30 mm further out: 1000 - 150 - 85.04 = 764.96.
    const double half = (1000 - 700) / 2.0;
    EXPECT_EQ(husband.Captions[0].Angle, 90);
    EXPECT_EQ(husband.Captions[0].Text, "Przodkowie męża");
    EXPECT_NEAR(husband.Captions[0].Origin.x(), 1000 - half - mm(30), 1e-9);
    EXPECT_NEAR(husband.Captions[0].Origin.y(), H / 2 + mm(100), 1e-9);
    ASSERT_EQ(husband.Bubbles.size(), 3u);  // father, mother and the husband's own
    EXPECT_EQ(husband.Bubbles[2].Number, 1);
    EXPECT_NEAR(husband.Bubbles[2].Centre.x(), 1000 - mm(4), 1e-9);

    const ChartLinks wife = DrawAncestorLinks(d.engine, 1, 2, 1, false);
    ASSERT_EQ(wife.Captions.size(), 1u);
    // Negative, -175, because the wife's parents lie to the right of her box. Subtracting it moves
    // the caption outwards: 1350 + 175 + 85.04 = 1610.04.
    const double wifeHalf = (1350 - 1700) / 2.0;
    EXPECT_EQ(wife.Captions[0].Angle, 270);
    EXPECT_EQ(wife.Captions[0].Text, "Przodkowie żony");
    EXPECT_NEAR(wife.Captions[0].Origin.x(), 1350 - wifeHalf + mm(30), 1e-9);
    EXPECT_NEAR(wife.Captions[0].Origin.y(), H / 2 - mm(100), 1e-9);

    // Captions belong to the spouses' own boxes, so the next generation adds none.
    EXPECT_TRUE(DrawAncestorLinks(d.engine, 2, 1, 2, true).Captions.empty());
}

TEST(ChartLinks, CurvedConnectorsAreDrawnAsPaths) {
    // The curved style gives the same segments; what it draws is checked on
    // the rendered page: a curve leaves the box's edge and reaches the parent.
    ChartDrawing d;
    d.project.PageSchematGraficznyStylLinii = 1;
    d.project.PageSchematGraficznyKolorLinii = 0x000000;
    // Without bubbles, the dark pixels looked for near the parents come from the black connectors.
    d.project.PageSchematGraficznyShowIndexGenealogiczny = false;
    d.project.Tlo.Type = 3;
    d.Begin();
    d.engine.Frames = {{2, 1, 300, 400, 100, 50}, {4, 1, 150, 300, 100, 50}, {5, 1, 250, 500, 100, 50}};
    const ChartLinks links = DrawAncestorLinks(d.engine, 2, 1, 2, true);
    // Three for the father across the gap and two for the mother, whose right edge at 350 lies
    // beyond the box's left edge at 300.
    ASSERT_EQ(links.Segments.size(), 5u);
    EXPECT_EQ(links.Segments[3].Kind, 10);  // the interleaved mother
    // The document is finished before the page is rendered. At 72 dpi a pixel is a point, so the
    // frame coordinates can be probed directly.
    d.engine.Pdf->FinishDocument();
    const QImage page = d.engine.Pdf->RenderPage(1, 72);
    EXPECT_LT(qGray(page.pixel(299, 425)), 200);  // leaves the box at its middle
    EXPECT_LT(qGray(page.pixel(251, 325)), 200);  // reaches the father's right edge
    // Halfway between the ends at (300, 425) and (250, 325), where an even S-curve has to pass.
    EXPECT_LT(qGray(page.pixel(275, 375)), 200);  // S-curve through the middle of the gap
    EXPECT_LT(qGray(page.pixel(351, 525)), 200);  // the mother's rounded corner ends at her edge
}
