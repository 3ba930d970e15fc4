#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

#include "pdf/PdfLibrary.h"
#include "relatives_tree/PdfDrawingSession.h"

// A drawing session with one page of w × h chart units at scale k, as the
// chart document opens it; released at the end of the test. Rendered at
// 72 dpi one chart unit is k pixels.
class SessionPage {
public:
    SessionPage(double width, double height, double scale = 1.0) : scale_(scale) {
        PdfLibrary& pdf = DrawingSession().StartInstance(scale);
        pdf.SetInformation(0, "1.6");
        pdf.SetPageSize(width, height);
        pdf.SetOrigin(1);
        DrawingSession().PageWidth = width;
        DrawingSession().PageHeight = height;
        DrawingSession().BeginPdfOutput();
    }
    ~SessionPage() {
        DrawingSession().ReleaseInstance();
        DrawingSession().Skala = 1.0;
    }
    PdfLibrary& Pdf() { return *DrawingSession().Pdf; }
    QImage Render() const { return DrawingSession().Pdf->RenderPage(1, 72); }
    // The pixel at chart point (x, y).
    QColor At(const QImage& image, double x, double y) const {
        return image.pixelColor(int(x * scale_), int(y * scale_));
    }

private:
    double scale_;
};

// Pixels that are not (nearly) white.
inline bool IsInk(const QColor& c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

// The bounding box of the ink inside a region of a picture.
inline QRect InkBox(const QImage& image, const QRect& region = QRect()) {
    QRect box;
    const QRect r = region.isNull() ? image.rect() : region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IsInk(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}
