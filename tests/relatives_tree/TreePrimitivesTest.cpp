#include <gtest/gtest.h>

#include "TreeDrawingTestSupport.h"
#include "relatives_tree/TreePrimitives.h"

namespace {

TEST(TreePrimitivesGeometry, ArrowWingsOfAxisLinesAreMirrorImages) {
    // Running to the right: wings 5 points back, 2 above and below.
    auto w = ArrowHeadWings(0, 100, 100, 100);
    EXPECT_EQ(w[0], QPointF(95, 98));
    EXPECT_EQ(w[1], QPointF(95, 102));
    // Running to the left.
    w = ArrowHeadWings(200, 50, 100, 50);
    EXPECT_EQ(w[0].x(), 105);
    EXPECT_EQ(w[1].x(), 105);
    EXPECT_EQ(w[0].y() - 50, -(w[1].y() - 50));
    // Running straight down: the truncated length along the line may come
    // out as 4 or 5 points; the wings mirror each other about the line.
    w = ArrowHeadWings(100, 0, 100, 200);
    EXPECT_EQ(w[0].y(), w[1].y());
    EXPECT_TRUE(w[0].y() == 195 || w[0].y() == 196) << w[0].y();
    EXPECT_EQ(w[0].x() - 100, -(w[1].x() - 100));
    EXPECT_EQ(std::abs(w[0].x() - 100), 2);
    // A slanting line: both wings stand back along the line, on either
    // side of it.
    w = ArrowHeadWings(0, 0, 30, 40);
    for (const QPointF& wing : w) {
        const QPointF back = wing - QPointF(30, 40);
        EXPECT_GT(back.x() * -30 + back.y() * -40, 0);
        EXPECT_LE(std::hypot(back.x(), back.y()), 6.5);
    }
    const double side0 = (w[0].x() - 30) * 40 - (w[0].y() - 40) * 30;
    const double side1 = (w[1].x() - 30) * 40 - (w[1].y() - 40) * 30;
    EXPECT_LT(side0 * side1, 0);
}

TEST(TreePrimitivesGeometry, PolylineEndsOneLineWidthAboveItsEnd) {
    const auto v = PolylineVertices({10, 20}, {10, 40}, 100, 40, 100, 200, 2);
    EXPECT_EQ(v[0], QPointF(10, 20));
    EXPECT_EQ(v[1], QPointF(10, 40));
    EXPECT_EQ(v[2], QPointF(100, 40));
    EXPECT_EQ(v[3], QPointF(100, 198));
}

TEST(TreePrimitivesGeometry, CurveStopsShortOfTheArrowOnly) {
    EXPECT_EQ(CurvePullBack(kLineDotAndArrow, 10, 200), -8);
    EXPECT_EQ(CurvePullBack(kLineDotAndArrow, 300, 200), 8);
    EXPECT_EQ(CurvePullBack(kLineNoMarkers, 10, 200), 0);
}

// At scale 4 every chart point is 4 pixels of the 72 dpi picture.
TEST(TreePrimitivesDrawing, StraightConnectorHasDotAndArrowInItsColour) {
    SessionPage page(100, 100, 4);
    DrawLine(20, 20, 20, 80, 0x0000FF /* red */, 1, kLineDotAndArrow, false, false);
    const QImage image = page.Render();
    const QColor dot = page.At(image, 21.2, 20);  // inside the dot, beside the 1-point line
    EXPECT_EQ(dot, QColor(255, 0, 0));
    const QColor arrow = page.At(image, 21.2, 77);  // inside the arrowhead
    EXPECT_EQ(arrow, QColor(255, 0, 0));
    EXPECT_FALSE(IsInk(page.At(image, 21.2, 50)));  // beside the line itself
    const QRect ink = InkBox(image);
    // The tip ends on the end point (its outline's mitre reaches a little past).
    EXPECT_NEAR(ink.bottom() / 4.0, 80, 1.25);
}

TEST(TreePrimitivesDrawing, RoutedConnectorsFollowTheirTrack) {
    for (const bool curve : {false, true}) {
        SessionPage page(200, 200, 2);
        DrawingSession().ConnectorStart = {20, 20};
        DrawingSession().ConnectorBend = {20, 60};
        DrawLine(150, 60, 150, 180, 0, 2, kLineDotAndArrow, curve, !curve);
        const QImage image = page.Render();
        EXPECT_TRUE(IsInk(page.At(image, 20, 20))) << curve;    // dot on the connector start
        EXPECT_TRUE(IsInk(page.At(image, 150, 179))) << curve;  // arrowhead on the end point
        EXPECT_FALSE(IsInk(page.At(image, 150, 185))) << curve;
        if (!curve) {
            EXPECT_TRUE(IsInk(page.At(image, 20, 40)));   // down the stub
            EXPECT_TRUE(IsInk(page.At(image, 80, 60)));   // along the track
            EXPECT_TRUE(IsInk(page.At(image, 150, 120))); // down to the child
        } else {
            EXPECT_FALSE(IsInk(page.At(image, 150, 61)));  // a curve cuts the corner
            EXPECT_TRUE(IsInk(page.At(image, 150, 175)));  // straight piece under the arrow
        }
    }
}

TEST(TreePrimitivesDrawing, LinesHaveFlatEnds) {
    SessionPage page(100, 100, 4);
    DrawLine(20, 50, 80, 50, 0, 10, kLineNoMarkers, false, false);
    const QRect ink = InkBox(page.Render());
    EXPECT_NEAR(ink.left() / 4.0, 20, 0.3);
    EXPECT_NEAR((ink.right() + 1) / 4.0, 80, 0.3);
}

TEST(TreePrimitivesDrawing, FrameWithoutColoursDrawsNothing) {
    SessionPage page(100, 100);
    DrawFrame(10, 10, 90, 90, 2, -1, -1, true, 1, 0xFFFFFF);
    EXPECT_TRUE(InkBox(page.Render()).isNull());
}

TEST(TreePrimitivesDrawing, FrameGradientRunsFromSecondColourAtTheTop) {
    SessionPage page(100, 200, 2);
    // Fill 0xFF0000 (blue) at the bottom, 0x00FFFF (yellow) at the top.
    DrawFrame(10, 10, 90, 190, 1, 0x000000, 0xFF0000, true, 1, 0x00FFFF);
    const QImage image = page.Render();
    const QColor top = page.At(image, 50, 12), bottom = page.At(image, 50, 188);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);
    EXPECT_EQ(page.At(image, 10, 100), QColor(0, 0, 0));  // the outline
}

TEST(TreePrimitivesDrawing, GradientWithoutFillIsAnOutline) {
    SessionPage page(100, 100, 2);
    DrawFrame(10, 10, 90, 90, 1, 0x808080, -1, true, 1, 0x00FFFF);
    const QImage image = page.Render();
    EXPECT_FALSE(IsInk(page.At(image, 50, 50)));
    EXPECT_TRUE(IsInk(page.At(image, 10, 50)));
}

}  // namespace
