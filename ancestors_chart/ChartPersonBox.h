#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class GF_WachlarzDraw;
class YV_Osoba;

// The person boxes of the ancestors chart, drawn through the publication
// engine on its current page: the frame filled by the slot's or the
// person's sex, the photograph, silhouette or plus picture, the ancestor
// number bubble and the person's text fitted to the box. Each box records
// its frame in the engine's frame list so that the links and the screen
// view find it. The engine's person and label fonts (ChartPersonFont,
// ChartLabelFont) must be set.

// One box to draw. Lengths in points of the drawing page.
struct ChartBoxRequest {
    double X = 0, Y = 0, Width = 0, Height = 0;
    int DefaultSex = 2;  // 0 woman, 1 man, 2 unknown, -1 the union box
    int Generation = 0;  // 1 the probant or a spouse, 2 the parents ...; 0 the row; -1 the union box
    qint64 Number = 0;   // ancestor number; 1, 2 ... in the row; -1 the add frame
    int Kind = 1;        // 1 and 2 the two sides, 3 the row, 10 the union box
};

// What a box came out as.
struct ChartBoxDrawing {
    bool Drawn = false;           // false when the box was left out
    bool HasPerson = false;
    qint64 ContinuedAt = 0;       // an empty box above a pointer: the first box it names
    bool Framed = false;          // a frame record was appended
    int Sex = 2;                  // the sex its colours follow
    bool Gradient = false;        // gradient fill, else plain
    QString GradientName;
    int FillColour = 0;           // plain fill
    int Transparency = 0;         // of the fill
    int OutlineColour = 0;
    QString Picture;              // file drawn, "" none
    bool Silhouette = false;
    QRect PictureRect;            // left, top, right and bottom, whole points
    QRectF TextBox;
    QStringList Lines;            // the text lines drawn ("" for blank ones), a cut last one ending with "…"
    double TextSize = 0;          // size the lines are drawn at
    std::optional<QPointF> BubbleCentre;
    int BubbleNumber = 0;
};

// Draws the box; appends its frame record unless it is the union box or the
// box is left out. A template to fill draws the boxes without persons.
ChartBoxDrawing DrawPersonBox(GF_WachlarzDraw& engine, const ChartBoxRequest& box);

// A mark cut across the top right corner of a box (the deceased mark): the
// corner's point and the length of the two sides it cuts off.
struct ChartCornerMark {
    QPointF TopRight;
    double Size = 0;  // 0: none
};

// Lays the text out at the largest size (from `startSize`, or the engine's
// StartFontSize when set, down to 6 pt) at which it fits the box less the
// margin, caps it at the project's MaxFontSize and draws its lines centred
// vertically as a block within the margin, each line shrunk to the width
// when needed, in `textColour`. Lines the height does not hold even at
// 6 pt are left out, the last one drawn ending with "…". A line beside the
// corner mark keeps clear of it (shrunk further when needed). Lines that
// are blank are skipped and take no room. Lowers the engine's
// SmallestFontSize to the size reached. Returns the size drawn; `lines`
// gets the lines drawn.
double DrawCenteredLines(GF_WachlarzDraw& engine, int alignment, int fontId, double startSize, const QString& text,
                         double x, double y, double width, double height, double margin, int textColour,
                         QStringList* lines = nullptr, const ChartCornerMark& mark = {});

// The room the text keeps from a box's edges on every side: the width of
// the box's white rim and 1 mm, or a share of the box's smaller side when
// that is more, so that a large box frames its text as a small one does.
double ChartBoxTextPadding(const GF_WachlarzDraw& engine, double width, double height);

// True when the box of that person will show a picture (photo or, with the
// avatar option, a silhouette); the layout makes room for it.
bool HasPersonPhoto(const GF_WachlarzDraw& engine, qint64 number, int kind);

// The silhouette picture of a sex: IMG/k2.png, IMG/m2.png; "" for unknown.
QString GetSexIconPath(int sex);

// The union date as shown and the union place, after a blank.
QString ChartPersonUnionText(const YV_Osoba& person);

// The ancestor number bubble: a white circle with the number in the label
// font, radius and text size in millimetres.
void DrawNumberBubble(GF_WachlarzDraw& engine, double cx, double cy, double radiusMm, double textMm, qint64 number);
