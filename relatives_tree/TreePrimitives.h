#pragma once
#include <QPointF>
#include <array>

// Connector lines and box frames of the relatives tree, drawn on the
// drawing session's current page in chart points (y downward). Colours are
// 0x00BBGGRR, -1 for none.

// End-style codes: first digit the start marker, second the end marker
// (1 none, 2 dot, 3 arrowhead). The chart draws 11 and 23.
constexpr int kLineNoMarkers = 11;
constexpr int kLineDotAndArrow = 23;

// The two wing points of an arrowhead whose tip is (x2, y2) on a line
// coming from (x1, y1): 5 points back along the line and 2.5 to either
// side, each offset truncated to whole points; the wings of exactly
// horizontal and vertical lines are mirror images about the line.
std::array<QPointF, 2> ArrowHeadWings(double x1, double y1, double x2, double y2);

// How far before its end point a curved connector's Bézier part stops when
// the line ends in an arrowhead (the rest is a straight piece, so that the
// arrow sits on a straight end): -8 for a line running downward from
// startY, +8 otherwise; 0 without an arrowhead.
double CurvePullBack(int endStyle, double startY, double y2);

// The vertices of a right-angled connector: the connector start, its bend,
// (x1, y1), and the end point raised by the line width so that the line's
// end stays inside the arrowhead.
std::array<QPointF, 4> PolylineVertices(const QPointF& start, const QPointF& bend, double x1, double y1, double x2,
                                        double y2, int width);

// A line in `colour`, `width` points wide, with flat ends: straight from
// (x1, y1) to (x2, y2); with `polyline` the path of PolylineVertices from
// the session's connector start and bend; with `curve` a Bézier from the
// connector start with control points bend and (x1, y1) to (x2, y2). Markers
// by endStyle: a dot of radius 2 at the start, an arrowhead at (x2, y2).
void DrawLine(double x1, double y1, double x2, double y2, int colour, int width, int endStyle, bool curve,
              bool polyline);

// A filled triangle with its tip at (x2, y2) pointing away from (x1, y1),
// in the stroke and fill colours set by DrawLine.
void DrawArrowHead(double x1, double y1, double x2, double y2);

// A rectangle with an outline (frameColour) and a fill (fillColour); with
// `gradient` and a fill, the fill runs from secondColour at the top edge to
// fillColour at the bottom, defined as "ramka_" + gradientNumber. Neither
// colour: nothing is drawn and no setting changes.
void DrawFrame(int left, int top, int right, int bottom, double width, int frameColour, int fillColour, bool gradient,
               int gradientNumber, int secondColour);
