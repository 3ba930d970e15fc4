#pragma once
#include <QRectF>
#include <QString>

// A box of the chart in whole points, y downward.
struct TreeRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Pictures of the relatives tree, drawn into the drawing session's PDF
// instance: the title panel's picture and the photos or sex avatars of the
// person boxes. An avatar is given as "ZT_" + sex digit + file path and is
// added to a document once per sex.

// Forgets the avatars added so far; called at the start of every drawing.
void ResetAvatarCache();
// While on, avatars are drawn without clipping shape and outline.
void SetImageTreeMode(bool on);

// Where a picture of pw × ph pixels stands in the box: fitted without being
// enlarged beyond one point per pixel, proportions kept, placed by hAlign
// (0 left, 1 centre, 2 right) and vAlign (0 top, 1 middle, 2 bottom).
QRectF FitPictureRect(const TreeRect& box, int pw, int ph, int hAlign, int vAlign);

// Draws the picture fitted into the box; shape 1 rectangle, 2 ellipse,
// 3 octagon clips it and outlines the shape 1 unit wide in outlineColour
// (0 and 100: neither). A box without width or height, a picture that
// cannot be loaded or one without pixels draws nothing.
void DrawImage(const QString& path, const TreeRect& box, int hAlign, int vAlign, int shape, int outlineColour,
               bool avatar);

// Builds the closed path of the shape centred at (cx, cy) in the library's
// current path; other shapes build nothing.
void DrawShapePath(double cx, double cy, double width, double height, int shape);
