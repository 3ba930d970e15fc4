/*
 * Draws connectors, their end markers and box frames on the drawing session's current page.
 * DrawLine strokes the path first and puts the markers over it. Curves and right-angled connectors
 * take their start and bend from the session, so both must be set there before the call. The
 * geometry of arrowheads, curve ends and polyline vertices is worked out by functions that do not
 * touch the page.
 */
#include "relatives_tree/TreePrimitives.h"

#include <cmath>

#include "pdf/PdfLibrary.h"
#include "pdf/StoredColours.h"
#include "relatives_tree/PdfDrawingSession.h"

namespace {

constexpr double kArrowLength = 5.0;
constexpr double kArrowHalfWidth = 2.5;
constexpr double kDotRadius = 2.0;
constexpr double kCurveArrowRoom = 8.0;

// The tens digit is the start marker and the units digit the end marker: 23 gives 2 and 3, a dot
// and an arrowhead.
int StartMarker(int endStyle) { return (endStyle / 10) % 10; }
int EndMarker(int endStyle) { return endStyle % 10; }

}  // namespace

std::array<QPointF, 2> ArrowHeadWings(double x1, double y1, double x2, double y2) {
    // theta points from the tip back along the line. For a line from (0, 0) down to (0, 20) it is
    // -90 degrees, so a is 2 and b is -5, and the wings land at (2, 15) and (-2, 15).
    const double theta = std::atan2(y1 - y2, x1 - x2);
    const double c = std::cos(theta), s = std::sin(theta);
    const double L = kArrowLength, H = kArrowHalfWidth;
    const double a = std::trunc(L * c - H * s);
    const double b = std::trunc(L * s + H * c);
    double a2 = std::trunc(L * c + H * s);
    double b2 = std::trunc(H * c - L * s);
    // Truncation is not symmetric about the axes; on exactly horizontal and
    // vertical lines the second wing mirrors the first.
    if (y1 == y2)
        a2 = a;
    // b2 is subtracted in the result, so -b puts both wings at the same height.
    if (x1 == x2)
        b2 = -b;
    return {QPointF(x2 + a, y2 + b), QPointF(x2 + a2, y2 - b2)};
}

double CurvePullBack(int endStyle, double startY, double y2) {
    if (EndMarker(endStyle) != 3)
        return 0;
    // The curve stops short against its direction of travel: from startY 100 to y2 150 it ends at
    // 142, and the last 8 points are straight.
    return y2 > startY ? -kCurveArrowRoom : kCurveArrowRoom;
}

std::array<QPointF, 4> PolylineVertices(const QPointF& start, const QPointF& bend, double x1, double y1, double x2,
                                        double y2, int width) {
    // With y2 at 150 and a width of 2 the line stops at 148, while the arrowhead's tip stays at
    // 150.
    return {start, bend, QPointF(x1, y1), QPointF(x2, y2 - width)};
}

void DrawArrowHead(double x1, double y1, double x2, double y2) {
    PdfLibrary& pdf = *DrawingSession().Pdf;
    const std::array<QPointF, 2> wings = ArrowHeadWings(x1, y1, x2, y2);
    pdf.StartPath(x2, y2);
    pdf.AddLineToPath(wings[0].x(), wings[0].y());
    pdf.AddLineToPath(wings[1].x(), wings[1].y());
    pdf.AddLineToPath(x2, y2);
    pdf.ClosePath();
    pdf.DrawPath(2);
}

void DrawLine(double x1, double y1, double x2, double y2, int colour, int width, int endStyle, bool curve,
              bool polyline) {
    PdfDrawingSession& session = DrawingSession();
    PdfLibrary& pdf = *session.Pdf;
    const PdfPoint start = session.ConnectorStart;
    const PdfPoint bend = session.ConnectorBend;
    session.SetLineColour(colour);
    pdf.SetLineWidth(width);
    pdf.SetLineCap(0);  // flat: a line ends where it ends, under the arrowhead

    const double d = curve ? CurvePullBack(endStyle, start.Y, y2) : 0.0;
    if (curve) {
        pdf.StartPath(start.X, start.Y);
        pdf.AddCurveToPath(bend.X, bend.Y, x1, y1, x2, y2 + d);
        if (d != 0)
            pdf.AddLineToPath(x2, y2);
        pdf.DrawPath(0);
    } else if (polyline) {
        const auto v = PolylineVertices(QPointF(start.X, start.Y), QPointF(bend.X, bend.Y), x1, y1, x2, y2, width);
        pdf.StartPath(v[0].x(), v[0].y());
        for (size_t i = 1; i < v.size(); ++i)
            pdf.AddLineToPath(v[i].x(), v[i].y());
        pdf.DrawPath(0);
    } else {
        pdf.DrawLine(x1, y1, x2, y2);
    }
    // A dash pattern set by the caller holds for this one line; without the reset the outlines of
    // the markers would be dashed too.
    pdf.SetLineDash(0, 0);

    if (StartMarker(endStyle) == 2) {
        session.SetFillColour(colour);
        // For curves and polylines (x1, y1) lies further along the path, so the dot goes to the
        // connector start instead.
        if (curve || polyline)
            pdf.DrawCircle(start.X, start.Y, kDotRadius, 2);
        else
            pdf.DrawCircle(x1, y1, kDotRadius, 2);
    }
    if (EndMarker(endStyle) == 3) {
        session.SetFillColour(colour);
        // The straight end piece gives the arrowhead its direction, so it stands upright however
        // slanted the curve arrives.
        if (curve)
            DrawArrowHead(x2, y2 + d, x2, y2);
        else
            DrawArrowHead(x1, y1, x2, y2);
    }
    pdf.SetLineDash(0, 0);
}

void DrawFrame(int left, int top, int right, int bottom, double width, int frameColour, int fillColour, bool gradient,
               int gradientNumber, int secondColour) {
    if (frameColour == -1 && fillColour == -1)
        return;
    PdfDrawingSession& session = DrawingSession();
    PdfLibrary& pdf = *session.Pdf;
    int option = 0;
    if (frameColour != -1)
        session.SetLineColour(frameColour);
    if (fillColour != -1) {
        session.SetFillColour(fillColour);
        option = 1;
    }
    pdf.SetLineWidth(width);
    // The plain fill is already set, so if the gradient cannot be defined the box is still filled
    // with fillColour.
    if (gradient && fillColour != -1) {
        const QString name = QStringLiteral("ramka_") + QString::number(gradientNumber);
        const int height = bottom - top;
        if (PdfColours::DefineLinearGradient(pdf, name, left, top, secondColour, left, top + height, fillColour) == 1)
            pdf.SetFillGradient(name);
    }
    // The option is 0 for an outline, 1 for a fill and 2 for both.
    if (frameColour != -1 && fillColour != -1)
        option = 2;
    pdf.DrawBox(left, top, right - left, bottom - top, option);
}
