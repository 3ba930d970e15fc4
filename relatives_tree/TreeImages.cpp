/*
 * Draws pictures into the PDF of the current drawing session, reduced to fit a box and, if asked,
 * cut to a shape with an outline. DrawImage finds or adds the image, lets FitPictureRect place it
 * and uses DrawShapePath for both clip and outline. Two variables last between calls: the tree
 * mode and the avatar ids. The ids belong to one PDF instance, so ResetAvatarCache must run before
 * drawing into another.
 */
#include "relatives_tree/TreeImages.h"

#include <algorithm>

#include "pdf/PdfLibrary.h"
#include "relatives_tree/PdfDrawingSession.h"

namespace {

// Image ids of the avatars of sex digits "0", "1" and "2" in the current
// instance; -1 until first drawn.
int gAvatarIds[3] = {-1, -1, -1};
bool gTreeMode = false;

// An avatar marker: "ZT_", the sex digit, the file path.
bool IsAvatarMarker(const QString& path) { return path.startsWith(QLatin1String("ZT_")); }

}  // namespace

void ResetAvatarCache() { std::fill(std::begin(gAvatarIds), std::end(gAvatarIds), -1); }

void SetImageTreeMode(bool on) { gTreeMode = on; }

QRectF FitPictureRect(const TreeRect& box, int pw, int ph, int hAlign, int vAlign) {
    const double W = box.Width(), H = box.Height();
    // Example: 400 × 300 pixels in a 100 × 100 box give f = 0.25, a picture of 100 × 75 and dy =
    // 12.5, so middle alignment starts 12.5 points down and bottom alignment 25. The pixel sizes
    // must not be 0.
    double f = std::min(W / pw, H / ph);
    if (f > 1)
        f = 1;
    const double dx = (W - pw * f) * 0.5;
    const double dy = (H - ph * f) * 0.5;
    const double left = box.Left + (hAlign == 1 ? dx : hAlign == 2 ? 2 * dx : 0.0);
    const double top = box.Top + (vAlign == 1 ? dy : vAlign == 2 ? 2 * dy : 0.0);
    return QRectF(left, top, W - 2 * dx, H - 2 * dy);
}

void DrawShapePath(double cx, double cy, double width, double height, int shape) {
    PdfLibrary& pdf = *DrawingSession().Pdf;
    const double L = cx - width / 2, T = cy - height / 2;
    const double R = L + width, B = T + height;
    switch (shape) {
    case 1:
        pdf.AddBoxToPath(L, T, width, height);
        break;
    case 2: {
        // Two Bézier halves whose control points stand 2/3 of the width
        // out: the usual approximation of an ellipse by two curves.
        const double reach = 2 * width / 3;
        pdf.StartPath(cx, T);
        // Halfway along, the curve has gone 3/4 of the way to its control points, and 3/4 of 2/3
        // is half the width: it just touches the side of the box.
        pdf.AddCurveToPath(cx + reach, T, cx + reach, B, cx, B);
        pdf.AddCurveToPath(cx - reach, B, cx - reach, T, cx, T);
        pdf.ClosePath();
        break;
    }
    case 3: {
        const double c = width / 5;  // the same cut across and down
        pdf.StartPath(L + c, T);
        pdf.AddLineToPath(R - c, T);
        pdf.AddLineToPath(R, T + c);
        pdf.AddLineToPath(R, B - c);
        pdf.AddLineToPath(R - c, B);
        pdf.AddLineToPath(L + c, B);
        pdf.AddLineToPath(L, B - c);
        pdf.AddLineToPath(L, T + c);
        pdf.ClosePath();
        break;
    }
    default:
        break;
    }
}

void DrawImage(const QString& path, const TreeRect& box, int hAlign, int vAlign, int shape, int outlineColour,
               bool avatar) {
    if (box.Width() == 0 || box.Height() == 0)
        return;
    PdfDrawingSession& session = DrawingSession();
    PdfLibrary& pdf = *session.Pdf;
    if ((avatar && gTreeMode) || shape == 100)
        shape = 0;
    pdf.SetImageOptions(1, 0, 0);

    int id = -1;
    bool haveId = false;
    if (avatar && IsAvatarMarker(path)) {
        const int digit = path.size() > 3 ? path[3].digitValue() : -1;
        const QString file = path.mid(4);
        if (digit >= 0 && digit <= 2) {
            // The cache goes by sex, not by file: the first avatar of a sex serves all later ones
            // until the reset.
            if (gAvatarIds[digit] == -1)
                gAvatarIds[digit] = pdf.AddImageFromFile(file, 6);
            id = gAvatarIds[digit];
            haveId = true;
        }
    }
    if (!haveId)
        id = pdf.AddImageFromFile(path, 6);
    if (id <= 0)
        return;

    // The size queries and the drawing refer to the selected image, so this comes first.
    pdf.SelectImage(id);
    const int pw = pdf.ImageWidth(), ph = pdf.ImageHeight();
    if (pw == 0 || ph == 0)
        return;
    const QRectF r = FitPictureRect(box, pw, ph, hAlign, vAlign);
    if (shape == 0) {
        pdf.DrawImage(r.left(), r.top(), r.width(), r.height());
        return;
    }
    const QPointF c = r.center();
    DrawShapePath(c.x(), c.y(), r.width(), r.height(), shape);
    pdf.SaveGraphicsState();
    pdf.SetClippingPath();
    pdf.DrawImage(r.left(), r.top(), r.width(), r.height());
    pdf.RestoreGraphicsState();
    // The path is built again because clipping used up the first one. The outline is drawn after
    // the restore, when the clip no longer applies; otherwise the outer half of the line would be
    // cut off.
    DrawShapePath(c.x(), c.y(), r.width(), r.height(), shape);
    session.SetLineColour(outlineColour);
    pdf.SetLineWidth(1.0);
    pdf.DrawPath(0);
}
