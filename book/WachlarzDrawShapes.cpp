// Frame shapes, framed pictures and arrows of the publication engine.
#include "book/GFWachlarzDraw.h"

#include <cmath>

#include "book/ArrowOutline.h"
#include "pdf/PdfLibrary.h"
#include "projects/ProjectSmallRecords.h"

namespace {
// The mat around a picture: its outline width and the room it takes.
constexpr double kMatOutline = 0.5;
// The mat takes this room on each side, so the picture inside is 4 units narrower and 4 units
// lower than the mat.
constexpr double kMatRoom = 2.0;
constexpr double kFrameOutline = 1.0;
}  // namespace

// Lays a path round the centre and draws nothing: the caller strokes, fills or clips with it. A
// shape outside 1 to 3 lays no path.
void GF_WachlarzDraw::FramePath(double cx, double cy, double w, double h, int shape) {
    const double left = cx - w / 2, top = cy - h / 2, right = left + w, bottom = top + h;
    switch (shape) {
    case 1:
        Pdf->StartPath(cx, cy);
        Pdf->AddBoxToPath(left, top, w, h);
        break;
    case 2:
        Pdf->StartPath(cx, top);
        // Two Bézier curves make the oval. Such a curve reaches three quarters of the way to its
        // control points, so they lie 2w/3 from the centre to touch the frame's sides: for w = 90
        // they lie at 60 and the curve reaches 45, half the width.
        Pdf->AddCurveToPath(cx + 2 * w / 3, top, cx + 2 * w / 3, bottom, cx, bottom);
        Pdf->AddCurveToPath(cx - 2 * w / 3, bottom, cx - 2 * w / 3, top, cx, top);
        Pdf->ClosePath();
        break;
    case 3: {
        const double c = 0.2 * w;  // the cut takes the width in both directions
        Pdf->StartPath(left + c, top);
        Pdf->AddLineToPath(right - c, top);
        Pdf->AddLineToPath(right, top + c);
        Pdf->AddLineToPath(right, bottom - c);
        Pdf->AddLineToPath(right - c, bottom);
        Pdf->AddLineToPath(left + c, bottom);
        Pdf->AddLineToPath(left, bottom - c);
        Pdf->AddLineToPath(left, top + c);
        Pdf->ClosePath();
        break;
    }
    default:
        break;
    }
}

// Draws a picture, with or without a frame, in a box given in unscaled units, and returns the
// drawn height in scaled units. With a mat that is the height inside the mat. It returns 0 when
// the box has no area, or when the picture cannot be loaded and emptyFrame is false.
double GF_WachlarzDraw::DrawImageInFrame(const QString& file, int left, int top, int right, int bottom,
                                         double scale, int hAlign, int vAlign, int shape, bool mat,
                                         int outlineColour, int matColour, bool emptyFrame) {
    const double W = right - left, H = bottom - top;
    // Without a picture pw and ph are the box's own sides, so a zero side would give 0/0 in the
    // ratio below.
    if (W == 0 || H == 0)
        return 0;
    Pdf->SetImageOptions(1, 0, 0);
    const int image = Pdf->AddImageFromFile(file, 6);
    const bool added = image >= 1;
    // The box's own size stands in for a missing picture: the ratio becomes 1, the margins 0, and
    // the empty frame fills the box.
    double pw = W, ph = H;
    if (added) {
        Pdf->SelectImage(image);
        pw = Pdf->ImageWidth();
        ph = Pdf->ImageHeight();
        if (pw == 0 || ph == 0)
            return 0;
    } else if (!emptyFrame) {
        return 0;
    }
    double ax = left * scale, ay = top * scale, aw = W * scale, ah = H * scale;
    // Never enlarged; centred, or stretched in a direction aligned -1.
    const double ratio = std::min({W / pw, H / ph, 1.0});
    // Half the spare room on each axis. A 400 x 100 picture in a 200 x 100 box gets ratio 0.5 and
    // is drawn 200 x 50, so at scale 1 dx is 0 and dy is 25.
    double dx = (W - pw * ratio) / 2 * scale, dy = (H - ph * ratio) / 2 * scale;
    // With no margin left on this axis the picture takes the full side of the box, whatever its
    // proportions.
    if (hAlign == -1)
        dx = 0;
    if (vAlign == -1)
        dy = 0;
    // Alignment 1 moves by half the spare room, 2 by all of it to the far edge, and other values
    // keep the near edge.
    ax += hAlign == 1 ? dx : hAlign == 2 ? 2 * dx : 0;
    ay += vAlign == 1 ? dy : vAlign == 2 ? 2 * dy : 0;
    aw -= 2 * dx;
    ah -= 2 * dy;

    if (mat && shape != 0) {
        FramePath(ax + aw / 2, ay + ah / 2, aw, ah, shape == 3 ? 1 : shape);  // an octagon on a rectangle
        SetFillColor(matColour);
        SetLineColor(outlineColour);
        Pdf->SetLineWidth(kMatOutline);
        Pdf->DrawPath(added ? 2 : 0);
        ax += kMatRoom;
        ay += kMatRoom;
        aw -= 2 * kMatRoom;
        ah -= 2 * kMatRoom;
    }
    if (shape != 0) {
        // The path is laid twice because clipping uses up the first one; the outline needs its
        // own.
        FramePath(ax + aw / 2, ay + ah / 2, aw, ah, shape);
        Pdf->SaveGraphicsState();
        Pdf->SetClippingPath();
        if (added) {
            Pdf->SelectImage(image);
            Pdf->DrawImage(ax, ay, aw, ah);
        }
        // Lifts the clip before the outline is stroked. Otherwise the outer half of the line, and
        // whatever is drawn later, would be cut at the shape.
        Pdf->RestoreGraphicsState();
        FramePath(ax + aw / 2, ay + ah / 2, aw, ah, shape);
        SetLineColor(outlineColour);
        Pdf->SetLineWidth(kFrameOutline);
        Pdf->DrawPath(0);
    } else if (added) {
        Pdf->DrawImage(ax, ay, aw, ah);
    }
    return ah;
}

int GF_WachlarzDraw::OpacityToTransparency(const GF_DaneStyl& style) {
    // An opacity of 70 gives a transparency of 30. An opacity over 100 would turn negative and is
    // held at 0.
    const int t = 100 - style.Przezroczystosc;
    if (t < 0)
        return 0;
    return t > 90 ? 80 : t;
}

// Kind 1 draws the whole arrow as one filled outline; other kinds stroke a plain line and add a
// filled triangle for each head. The width comes in millimetres, while the end points are used as
// they are.
void GF_WachlarzDraw::DrawArrow(const GF_DaneItem& item) {
    const GF_DaneStyl& style = item.Styl;
    const double w = MmToPoints(style.Grubosc);
    const QPointF start(item.X1, item.Y1), end(item.X2, item.Y2);
    const ArrowOutline o =
        BuildArrowOutline(w, start, end, true, style.Rodzaj == 1, style.GrotPoczatek == 1, style.GrotKoniec);
    Pdf->SetLineCap(1);
    Pdf->SetLineJoin(1);
    Pdf->SetTransparency(OpacityToTransparency(style));
    if (style.Rodzaj == 1) {
        Pdf->SetLineWidth(1);
        SetLineColor(style.KolorA);
        if (style.KolorC == style.KolorB) {
            SetFillColor(style.KolorB);
        } else {
            // The gradient's box spreads 6w beyond the end points on each side. With w = 2, X1 =
            // 100 and X2 = 40 it starts at 28 and is 84 wide, so it ends at 112.
            const double boxLeft = std::trunc(std::min(item.X1, item.X2) - 6 * w);
            const double boxTop = std::trunc(std::min(item.Y1, item.Y2) - 6 * w);
            const double boxWidth = std::trunc(std::abs(item.X2 - item.X1) + 12 * w);
            const double boxHeight = std::trunc(std::abs(item.Y2 - item.Y1) + 12 * w);
            const bool upwards = item.Y2 < item.Y1;
            // The gradient runs from the corner with the smallest x and y. When the end has the
            // smaller Y the two colours change places, which keeps KolorB at the start's height.
            // The item's ID in the name keeps arrows with different IDs from sharing a gradient
            // name.
            DefineLinearGradient(QStringLiteral("line_%1").arg(item.ID), boxLeft, boxTop,
                                 upwards ? style.KolorC : style.KolorB, boxLeft + boxWidth, boxTop + boxHeight,
                                 upwards ? style.KolorB : style.KolorC);
        }
        Pdf->StartPath(o.P[0].x(), o.P[0].y());
        for (size_t i = 1; i < o.P.size(); ++i)
            Pdf->AddLineToPath(o.P[i].x(), o.P[i].y());
        Pdf->DrawPath(2);
    } else {
        Pdf->SetLineWidth(w);
        Pdf->SetLineJoin(0);
        Pdf->SetLineCap(0);
        SetLineAndFillColor(style.KolorA, style.KolorA);
        const auto triangle = [this](const QPointF& a, const QPointF& b, const QPointF& c) {
            Pdf->StartPath(a.x(), a.y());
            Pdf->AddLineToPath(b.x(), b.y());
            Pdf->AddLineToPath(c.x(), c.y());
            Pdf->ClosePath();
            Pdf->DrawPath(2);
        };
        const bool headAtStart = style.GrotPoczatek == 1;
        // The indexes rely on the point order of BuildArrowOutline: 9, 0, 1 form the head at the
        // start and 4, 5, 6 the head at the end. A change of order there must be followed here.
        if (headAtStart)
            triangle(o.P[9], o.P[0], o.P[1]);
        if (style.GrotKoniec)
            triangle(o.P[4], o.P[5], o.P[6]);
        // The stroke stops at the necks of its heads, so no square end pokes past a tip.
        const QPointF a = headAtStart ? start + o.TipStart : start;
        const QPointF b = style.GrotKoniec ? end + o.TipEnd : end;
        // Dashes are set after the heads, so they affect the line alone. They follow its width:
        // for w = 3, style 1 gives dashes and gaps of 6, style 2 of 3.
        if (style.StylLinii == 1)
            Pdf->SetLineDash(2 * w, 2 * w);
        else if (style.StylLinii == 2)
            Pdf->SetLineDash(w, w);
        Pdf->DrawLine(a.x(), a.y(), b.x(), b.y());
    }
    // Dashes and transparency are put back for whatever is drawn next. Line width, cap, join and
    // colours stay as this arrow set them.
    Pdf->SetLineDash(0, 0);
    Pdf->SetTransparency(0);
}
