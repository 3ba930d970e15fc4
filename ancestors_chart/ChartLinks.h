#pragma once
#include <QPointF>
#include <QString>
#include <vector>

class GF_WachlarzDraw;

// The connector lines of the ancestors chart: from a box to the frames of
// its father and mother in the engine's frame list, straight or curved by
// the project's line style, with the parents' number bubbles and, in the
// couple view, the rotated captions of the two sides.

// What the links of one box drew (points of the drawing page).
struct ChartLinkSegment {
    int Kind = 0;  // 0, 1, 2: elbow through the gap; 10, 20: along the parent's inner side
    QPointF From, To;
};
struct ChartLinkBubble {
    QPointF Centre;
    double RadiusMm = 3;
    double TextMm = 3;
    qint64 Number = 0;
};
struct ChartLinkCaption {
    QPointF Origin;  // top-left corner of the turned text box
    double Angle = 0;
    QString Text;
};
struct ChartLinks {
    std::vector<ChartLinkSegment> Segments;
    std::vector<ChartLinkBubble> Bubbles;
    std::vector<ChartLinkCaption> Captions;
};

// One segment of a connector. Straight style: the line itself. Curved: kind
// 0 or 10 starts the path (remembering its start), 1 adds nothing, 2 ends it
// with an S-curve (or, leaving room for a number bubble, a curve and a
// straight end), 20 with a line and a rounded corner into the parent.
void DrawChartConnector(GF_WachlarzDraw& engine, bool straight, int segmentKind, double x1, double y1, double x2,
                        double y2, QPointF& pathStart);

// The links of the box (kind, number) of generation g to its parents'
// frames; `left` for a box in the left half. Nothing without the box's own
// frame; a parent without a frame is not joined.
ChartLinks DrawAncestorLinks(GF_WachlarzDraw& engine, int generation, int kind, qint64 number, bool left);
