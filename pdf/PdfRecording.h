#pragma once
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QTransform>
#include <variant>
#include <vector>

#include "pdf/PdfFontTable.h"

class QPainter;
class PdfTextShapes;

// The recorded drawing of a PDF document: one list of operations per page in
// PDF points (top-left origin), played out onto a painter when the document
// is written or a page is rendered. Recording instead of painting at once is
// what lets a page be selected and drawn on again after later pages, and
// lets the PDF and the rendered picture come from the very same operations.
namespace PdfRecording {

// Line and fill settings of one drawing operation; kept once per document
// and referred to by index, so operations stay small and the player can
// skip settings that did not change.
struct Style {
    QRgb line = qRgb(0, 0, 0);
    QRgb fill = qRgb(0, 0, 0);
    float lineWidth = 1.0f;
    float dash = 0.0f;
    float gap = 0.0f;
    quint8 cap = 0;
    quint8 join = 0;
    float opacity = 1.0f;
    int gradient = -1;  // index into Document::gradients, -1 for a plain fill
    bool operator==(const Style&) const = default;
};
size_t qHash(const Style& s, size_t seed = 0);

// A linear gradient runs from start to end; a radial one from start (the
// centre) out to the circle of `radius` around it.
struct Gradient {
    QPointF start, end;
    QColor startColour, endColour;
    double radius = 0;  // > 0: radial
};

enum PaintMode : quint8 { Stroke = 1, Fill = 2, FillAndStroke = 3 };

struct PathOp {
    QPainterPath path;
    int style;
    quint8 mode;
};
struct RectOp {
    QRectF rect;
    int style;
    quint8 mode;
};
struct LineOp {
    QLineF line;
    int style;
};
struct TextOp {
    QPointF baseline;
    QString text;  // as shown (Wingdings already mapped)
    int font;
    float size;
    QRgb colour;
    float opacity;
    bool kerning;
};
struct ImageOp {
    QRectF box;
    int image;
    float opacity;
};
struct SaveOp {};
struct RestoreOp {};
struct ClipOp {
    QPainterPath path;
};
// The matrix lives in the document's list: it is the largest operation by
// far, and every operation of every page takes the room of the largest.
struct TransformOp {
    int transform;  // index into Document::transforms
};
struct CaptureOp {
    QRectF box;
    int capture;
};
using Op = std::variant<PathOp, RectOp, LineOp, TextOp, ImageOp, SaveOp, RestoreOp, ClipOp, TransformOp, CaptureOp>;

struct Page {
    QSizeF size;            // PDF points
    double userUnit = 1.0;  // written as /UserUnit when not 1
    bool drawn = false;     // something was ever recorded on it
    std::vector<Op> ops;
};

// Everything a page refers to. Pictures are held once and shared by every
// page (and every capture) that draws them.
struct Document {
    std::vector<Page> pages;
    std::vector<Page> captures;  // capture id - 1
    std::vector<Style> styles;
    QHash<Style, int> styleIndex;
    std::vector<Gradient> gradients;
    std::vector<QTransform> transforms;
    std::vector<QImage> images;  // image id - 1
    PdfFontTable fonts;
    // One copy of each text drawn: a book draws the same words (names,
    // places, dates) thousands of times, and every copy would be a block of
    // its own for as long as the document lives.
    QSet<QString> texts;

    int StyleId(const Style& s);
    // The document's shared copy of a text.
    QString SharedText(const QString& text);
    // Gives back the room a page's list holds beyond its operations (called
    // when drawing moves on to another page).
    static void Tighten(Page& page);
};

// Plays a page onto a painter whose coordinates are PDF points. `shapes`
// keeps the glyphs of the texts drawn, for this page and the next ones on
// the same painter.
void PlayPage(const Document& doc, const Page& page, QPainter& painter, PdfTextShapes& shapes);

}  // namespace PdfRecording
