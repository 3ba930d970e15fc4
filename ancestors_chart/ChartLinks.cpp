/*
 * Joins one box of the chart to the frames of its two parents and returns a record of what was
 * drawn. For each parent found, a route of two or three segments is chosen from the distance
 * between the boxes, and each segment is both drawn and recorded. In the curved style the segments
 * of a route share one open path and its remembered start, so they must come in order, 0, 1, 2 or
 * 10, 20, before another route begins.
 */
#include "ancestors_chart/ChartLinks.h"

#include <cmath>

#include "ancestors_chart/ChartPersonBox.h"
#include "book/GFWachlarzDraw.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr double kLineWidthMm = 0.3;
// A connector shorter than this runs along the parent's inner side.
constexpr double kShortHalfMm = 5;

// Falls back to 12 mm when the engine has no column gap set.
double columnGap(const GF_WachlarzDraw& engine) {
    return engine.ColumnGap > 0 ? engine.ColumnGap : engine.MmToPoints(12);
}

}  // namespace

void DrawChartConnector(GF_WachlarzDraw& engine, bool straight, int segmentKind, double x1, double y1, double x2,
                        double y2, QPointF& pathStart) {
    const GF_WachlarzProjekt& project = *engine.Project;
    if (straight) {
        engine.DrawLine(x1, y1, x2, y2, project.PageSchematGraficznyKolorLinii, kLineWidthMm, false, 0);
        return;
    }
    PdfLibrary& pdf = *engine.Pdf;
    if (segmentKind == 0 || segmentKind == 10) {
        pdf.StartPath(x1, y1);
        pathStart = {x1, y1};
        return;
    }
    // Kind 1 stops here: in the curved style the curve of kind 2 replaces the elbow's middle line.
    if (segmentKind != 2 && segmentKind != 20)
        return;
    engine.SetLineColor(project.PageSchematGraficznyKolorLinii);
    pdf.SetLineWidth(engine.MmToPoints(kLineWidthMm));
    pdf.SetLineDash(0, 0);
    const double xs = pathStart.x(), ys = pathStart.y();
    // The line stops short of the parent's height by the horizontal distance left, and the curve
    // rounds the corner at (x1, y1). From ys 50 to y2 200 with 10 to go across, it stops at 190;
    // coming from 300, the negated d makes it 210.
    if (segmentKind == 20) {
        double d = std::abs(x2 - x1);
        if (ys > y2)
            d = -d;
        pdf.AddLineToPath(xs, y2 - d);
        pdf.AddCurveToPath(x1, y1, x1, y1, x2, y2);
    } else if (!project.PageSchematGraficznyShowIndexGenealogiczny || std::abs(x2 - x1) > columnGap(engine)) {
        // The control points lie level with the two ends, so the curve leaves the box and reaches
        // the parent horizontally.
        pdf.AddCurveToPath(x2, ys, xs, y2, x2, y2);
    } else {
        pdf.AddCurveToPath(x1, ys, xs, y2, x1, y1);  // the straight end leaves room for the bubble
        pdf.AddLineToPath(x2, y2);
    }
    pdf.DrawPath(0);
}

ChartLinks DrawAncestorLinks(GF_WachlarzDraw& engine, int generation, int kind, qint64 number, bool left) {
    ChartLinks links;
    const GF_WachlarzProjekt& project = *engine.Project;
    const FrameObject* self = engine.GetFrame(engine.FindFrameIndex(kind, int(number)));
    if (!self)
        return links;
    const FrameObject box = *self;  // the list may grow while drawing
    const bool straight = project.PageSchematGraficznyStylLinii == 0;
    const double gap = columnGap(engine);
    const double selfEdge = box.SideX(left, 0);
    QPointF pathStart;
    double half = 0, radiusMm = 3;
    const auto segment = [&](int segmentKind, double x1, double y1, double x2, double y2) {
        DrawChartConnector(engine, straight, segmentKind, x1, y1, x2, y2, pathStart);
        links.Segments.push_back({segmentKind, {x1, y1}, {x2, y2}});
    };

    for (int j = 0; j < 2; ++j) {
        // Box 5 leads to parents 10 and 11.
        const qint64 parentNumber = 2 * number + j;
        const FrameObject* found = engine.GetFrame(engine.FindFrameIndex(kind, int(parentNumber)));
        radiusMm = parentNumber > 95 ? 3.5 : 3;
        const double textMm = parentNumber > 95 ? 2.5 : 3;
        if (found) {
            const FrameObject parent = *found;
            const double parentEdge = parent.SideX(!left, 0);
            // Signed, so one formula serves both directions: from edge 300 to 260 half is 20 and
            // the elbow at 280; from 300 to 340 it is -20 and the elbow at 320.
            half = (selfEdge - parentEdge) / 2;
            // Boxes that overlap sideways, or nearly touch, leave no room for an elbow. With a
            // parent 100 wide, matching edges less than 90 apart count as near.
            const bool near = std::abs(selfEdge - parent.SideX(left, 0)) < 0.9 * parent.Width;
            if (near || std::abs(half) < engine.MmToPoints(kShortHalfMm)) {
                const double xa = parent.SideX(!left, gap / 2);
                // Starts from the box's edge that faces the parent: with Y 100 and height 40, a
                // parent centred at 50 gives 100, one at 200 gives 140.
                const double ya = parent.MidY() < box.MidY() ? box.Y : box.Y + box.Height;
                segment(10, xa, ya, xa, parent.MidY());
                segment(20, xa, parent.MidY(), parentEdge, parent.MidY());
            } else {
                segment(0, selfEdge, box.MidY(), selfEdge - half, box.MidY());
                segment(1, selfEdge - half, box.MidY(), selfEdge - half, parent.MidY());
                segment(2, selfEdge - half, parent.MidY(), parentEdge, parent.MidY());
            }
        }
        engine.Pdf->SetLineWidth(engine.MmToPoints(kLineWidthMm));
        if (found && generation > 0 && project.PageSchematGraficznyShowIndexGenealogiczny) {
            const QPointF centre(found->SideX(!left, engine.MmToPoints(radiusMm + 1)), found->MidY());
            DrawNumberBubble(engine, centre.x(), centre.y(), radiusMm, textMm, parentNumber);
            links.Bubbles.push_back({centre, radiusMm, textMm, parentNumber});
        }
        // Waits for the second parent so that half is already set; it keeps the value of the last
        // parent found, or 0 if neither has a frame.
        if (j == 1 && generation == 1 && project.ProbanKsiegaMalzenska) {
            if (project.PageSchematGraficznyShowIndexGenealogiczny) {
                const QPointF centre(box.SideX(left, engine.MmToPoints(radiusMm + 1)), box.MidY());
                DrawNumberBubble(engine, centre.x(), centre.y(), radiusMm, 3, number);
                links.Bubbles.push_back({centre, radiusMm, 3, number});
            }
            engine.SetTextStyle(1, engine.ChartLabelFont, 11, project.PageSchematGraficznyKolorLabels);
            const double H = engine.PageHeight;
            // The text box is 200 mm long, so starting 100 mm from the page's middle centres it.
            // The right side mirrors the left in offset and angle.
            const QPointF origin = left ? QPointF(selfEdge - half - engine.MmToPoints(30), H / 2 + engine.MmToPoints(100))
                                        : QPointF(selfEdge - half + engine.MmToPoints(30), H / 2 - engine.MmToPoints(100));
            const double angle = left ? 90 : 270;
            const QString text = GetText(left ? QStringLiteral("LABEL_ANCESTORS_HUSBAND")
                                              : QStringLiteral("LABEL_ANCESTORS_WIFE"));
            engine.Pdf->DrawRotatedTextBox(origin.x(), origin.y(), engine.MmToPoints(200), engine.MmToPoints(30), angle,
                                           text, 5);
            links.Captions.push_back({origin, angle, text});
        }
    }
    return links;
}
