/*
 * Shows the rendered chart page on a canvas with zoom, panning and frame selection. LoadImages
 * supplies the picture and SetCanvas derives the zoom limits and layout; a new picture clears
 * both, so SetCanvas has to follow it. Zoom steps, drags and restored states only record numbers,
 * an anchor or a drag delta, which derivePan turns into the pan when Paint, HitTest or the next
 * gesture needs it. Painting, outline and hit test share that pan and zoom, so a click matches
 * what is on the screen.
 */
#include "ancestors_chart/GFView.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <utility>

#include "book/GFWachlarzDraw.h"
#include "core/ImageHelpers.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// Added to the zoom, not multiplied: one step in from 0.50 gives 0.55.
constexpr double kZoomStep = 0.05;

// Pan clamp of one axis: inside the picture, 0 at the fit zoom.
double clampPan(double pan, bool atFit, double visible, double picture) {
    // In picture pixels: with 400 of 1000 visible, a pan of 700 becomes 600 and a pan of -20
    // becomes 0.
    if (atFit || pan < 0)
        pan = 0;
    if (pan + visible > picture)
        pan = picture - visible;
    // Needed after the upper limit, which goes negative when more is visible than the picture
    // holds: 1200 of 1000 gives -200, raised to 0.
    return pan < 0 ? 0 : pan;
}

}  // namespace

// Built on the first call, so the engine is fetched then and not at program start.
GFView& ScreenView() {
    static GFView view(WachlarzDraw());
    return view;
}

// The engine is held by reference and has to outlive the view.
GFView::GFView(GF_WachlarzDraw& engine) : engine_(engine) {}
GFView::~GFView() = default;

// ---- Pictures ---------------------------------------------------------------

void GFView::LoadImages(const QImage* picture, const QImage* background) {
    bool newPicture = false;
    if (picture) {
        // Also drops the zoomed copy, which would otherwise be reused for the new picture at an
        // equal zoom. The argument must not be the view's own Picture(), since that is emptied
        // here before it is read.
        FreePicture();
        if (picture->isNull())
            Msg::ShowMessage(QStringLiteral("Error: SHCreateMemStreamObraz"));
        else
            picture_ = *picture;
        newPicture = !picture->isNull();
    }
    if (background) {
        GF_Tlo& tlo = Projekt().Tlo;
        tlo.ResetTempFile(true);
        // Emptied before the new one is encoded, so a failure leaves no background instead of the
        // old one.
        FreeBackground();
        QByteArray format;
        // Holds the JPEG bytes and hides the parameter of the same name inside this block.
        QByteArray picture;
        QBuffer buffer(&picture);
        // Written through the picture's folder handle (GF_Tlo), never by path.
        const bool saved = !background->isNull() && GetEncoderClsid(QStringLiteral("image/jpeg"), format) >= 0 &&
                           buffer.open(QIODevice::WriteOnly) && background->save(&buffer, format.constData()) &&
                           tlo.WriteTempFile(picture);
        // Kept only once the temporary file is written, so the preview does not show a background
        // the project has no file for.
        if (saved)
            background_ = *background;
        else
            Msg::ShowMessage(QStringLiteral("Error: SHCreateMemStreamTlo"));
    }
    if (newPicture)
        ResetForPicture();
}

// Leaves the view unbound: a fit zoom of 0 makes IsBound false, so no picture is drawn and no
// frame is hit until SetCanvas has run.
void GFView::ResetForPicture() {
    pictureWidth_ = picture_.width();
    pictureHeight_ = picture_.height();
    if (pictureHeight_ == 0)
        Msg::ShowMessage(QStringLiteral("AspectRatio Error"));
    // An x of -1 means "no anchor" to HasAnchor, and derivePan then takes a pan of 0.
    anchor_ = {-1, -1};
    anchorPicture_ = {pictureWidth_ / 2, pictureHeight_ / 2};
    pan_ = {0, 0};
    zoom_ = fitZoom_ = maxZoom_ = 0;
    viewport_ = drawing_ = QSizeF(0, 0);
    offset_ = {0, 0};
    panFromAnchor_ = true;
    zoomed_ = QImage();
    zoomedAt_ = 0;
}

void GFView::FreePicture() {
    picture_ = QImage();
    zoomed_ = QImage();
    zoomedAt_ = 0;
}

void GFView::FreeBackground() { background_ = QImage(); }

// ---- Frames -------------------------------------------------------------------

std::optional<QRectF> GFView::frame(int index) const {
    // A null from the engine becomes "no value", which is what ends the search loop in HitTest.
    const FrameObject* f = engine_.GetFrame(index);
    if (!f)
        return std::nullopt;
    return QRectF(f->X, f->Y, f->Width, f->Height);
}

// HitTest divides by this, so an unset scale must not come through as 0.
double GFView::screenScale() const { return engine_.ScreenScale > 0 ? engine_.ScreenScale : 1.0; }

// ---- Canvas, zoom and pan -------------------------------------------------------

void GFView::SetCanvas(bool resetZoom, QPaintDevice* canvas, double width, double height) {
    if (!HasPicture()) {
        drawingBuffer_ = viewportBuffer_ = QSize();
        return;
    }
    if (pictureWidth_ == 0 || pictureHeight_ == 0) {
        Msg::ShowMessage(QStringLiteral("SetCanvas ERROR"));
        return;
    }
    canvas_ = canvas;
    viewport_ = QSizeF(width - 2 * margin_, height - 2 * margin_);
    // A tiny value that ClampZoom raises to the fit zoom. Without the reset the earlier zoom
    // stays, moved into the new limits.
    if (resetZoom)
        zoom_ = 0.0001;
    // The smaller ratio shows the whole page: 800 x 600 for a picture of 2000 x 3000 gives
    // min(0.4, 0.2) = 0.2.
    fitZoom_ = std::min(viewport_.width() / pictureWidth_, viewport_.height() / pictureHeight_);
    maxZoom_ = 1.0;
    // The order matters: the layout needs the final zoom, and the buffers need the layout's
    // drawing size.
    ClampZoom();
    UpdateLayout();
    CreateBuffers(true);
    panFromAnchor_ = true;
}

// The view keeps bare pointers, so a canvas has to call this before it is destroyed. Canvas and
// paint request are compared separately because they may belong to different devices.
void GFView::DetachCanvas(const QPaintDevice* canvas) {
    if (canvas_ == canvas)
        canvas_ = nullptr;
    if (paintRequestCanvas_ == canvas)
        SetPaintRequest(nullptr, {});
}

void GFView::SetPaintRequest(const QPaintDevice* canvas, std::function<bool()> request) {
    paintRequestCanvas_ = canvas;
    paintRequest_ = std::move(request);
}

bool GFView::IsBound() const {
    return canvas_ && HasPicture() && fitZoom_ > 0 && zoom_ > 0 && !viewportBuffer_.isEmpty();
}

void GFView::ClampZoom() {
    if (zoom_ > maxZoom_)
        zoom_ = maxZoom_;
    // Checked last, so the fit zoom wins over the maximum: a small page that fits at 1.6 is shown
    // at 1.6, not 1.0.
    if (zoom_ < fitZoom_)
        zoom_ = fitZoom_;
}

// For a viewport of 800 x 600 and a picture of 2000 x 3000 at zoom 0.25, the zoomed page is 500 x
// 750: the offset is (150, 0) and the drawing area 500 x 600.
void GFView::UpdateLayout() {
    offset_ = {0, 0};
    if (HasPicture()) {
        const double ox = (viewport_.width() - pictureWidth_ * zoom_) / 2;
        const double oy = (viewport_.height() - pictureHeight_ * zoom_) / 2;
        if (ox > 0)
            offset_.setX(ox);
        if (oy > 0)
            offset_.setY(oy);
    }
    drawing_ = QSizeF(viewport_.width() - 2 * offset_.x(), viewport_.height() - 2 * offset_.y());
}

// Records sizes only and allocates no pixels. Fractions are cut, and a side below one pixel makes
// the whole size empty, which Paint and IsBound test for.
void GFView::CreateBuffers(bool recentre) {
    const auto size = [](const QSizeF& s) {
        const QSize whole(int(s.width()), int(s.height()));
        return whole.width() > 0 && whole.height() > 0 ? whole : QSize();
    };
    drawingBuffer_ = HasPicture() ? size(drawing_) : QSize();
    viewportBuffer_ = size(viewport_);
    if (recentre) {
        anchor_ = {drawing_.width() / 2, drawing_.height() / 2};
        anchorPicture_ = {pictureWidth_ / 2, pictureHeight_ / 2};
    }
}

void GFView::ZoomStep(bool zoomIn, double x, double y) {
    const bool atPoint = x > -1 && y > -1;
    const bool atCentre = x == -2 && y == -2;
    if (atCentre) {
        x = drawing_.width() / 2;
        y = drawing_.height() / 2;
    }
    if (atPoint || atCentre) {
        derivePan();  // the pan the picture shows now
        anchor_ = {x, y};
        // Must be worked out with the old zoom: at zoom 0.5 and pan 100, x = 200 lies on picture
        // pixel 500, which is to stay under the mouse.
        anchorPicture_ = {ScreenToPicture(x) + pan_.x(), ScreenToPicture(y) + pan_.y()};
    }
    zoom_ += zoomIn ? kZoomStep : -kZoomStep;
    ClampZoom();
    UpdateLayout();
    CreateBuffers(!atPoint && !atCentre);
    panFromAnchor_ = true;
}

// The step out falls below the fit zoom and is clamped back, so ZoomStep is used here for its
// layout and recentring.
void GFView::ZoomToFit() {
    zoom_ = 0;
    ClampZoom();
    ZoomStep(false, -1, -1);
}

void GFView::SetViewState(double zoom, double anchorX, double anchorY, double anchorPictureX, double anchorPictureY) {
    zoom_ = zoom;
    anchor_ = {anchorX, anchorY};
    anchorPicture_ = {anchorPictureX, anchorPictureY};
    ClampZoom();
    UpdateLayout();
    CreateBuffers(false);
    panFromAnchor_ = true;
}

void GFView::SetDragging(bool on) {
    if (on && !dragging_)
        derivePan();  // a zoom step not painted yet still sets where the drag starts
    // Set after the pan is derived, because derivePan takes the drag formula once this is on. When
    // a drag ends, pan_ keeps the last derived position.
    dragging_ = on;
    dragDelta_ = {0, 0};
    dragStartPan_ = pan_;
}

void GFView::UpdateDrag() {
    dragDelta_ = {ScreenToPicture(mouse_.x() - mouseDown_.x()), ScreenToPicture(mouse_.y() - mouseDown_.y())};
}

// The drag can end at once even if painting is put off, because Paint stores the new pan before it
// asks for a repaint.
void GFView::KeyStep(double dx, double dy) {
    SetDragging(true);
    dragDelta_ = {dx, dy};
    Paint();
    SetDragging(false);
}

void GFView::derivePan() {
    if (!IsBound())
        return;
    if (dragging_) {
        // Counted from the start of the drag, so repeated calls with one delta do not add up.
        pan_ = dragStartPan_ - dragDelta_;
    } else if (panFromAnchor_) {
        // Solves for the pan that puts the anchored picture pixel back under its screen point: 500
        // - 200 / 0.55 is about 136.
        pan_ = HasAnchor() ? anchorPicture_ - anchor_ / zoom_ : QPointF(0, 0);
    }
    // Later calls now keep this pan instead of jumping back to the anchor.
    panFromAnchor_ = false;
    // Exact comparison works because ClampZoom assigns the fit zoom itself.
    const bool atFit = zoom_ == fitZoom_;
    pan_ = {clampPan(pan_.x(), atFit, drawing_.width() / zoom_, pictureWidth_),
            clampPan(pan_.y(), atFit, drawing_.height() / zoom_, pictureHeight_)};
}

// ---- Painting ---------------------------------------------------------------------

void GFView::Paint() {
    if (!canvas_ || viewportBuffer_.isEmpty())
        return;
    derivePan();
    // During the canvas's own paint event the request has to return false, or nothing would be
    // drawn.
    if (paintRequest_ && paintRequestCanvas_ == canvas_ && paintRequest_())
        return;  // its paint event comes back here
    QPainter painter(canvas_);
    drawView(painter);
}

const QImage& GFView::zoomedPicture() {
    if (zoom_ == 1.0)
        return picture_;
    if (zoomedAt_ != zoom_ || zoomed_.isNull()) {
        // One smooth copy per zoom step; panning copies parts of it.
        zoomed_ = picture_.scaled(qMax(1, qRound(pictureWidth_ * zoom_)), qMax(1, qRound(pictureHeight_ * zoom_)),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        zoomedAt_ = zoom_;
    }
    return zoomed_;
}

void GFView::drawView(QPainter& painter) {
    // The margin around the viewport is white as well.
    painter.fillRect(QRect(0, 0, canvas_->width(), canvas_->height()), Qt::white);
    const QRect viewport{QPoint(int(margin_), int(margin_)), viewportBuffer_};
    const QPoint origin = viewport.topLeft() + QPoint(int(offset_.x()), int(offset_.y()));
    if (IsBound() && !drawingBuffer_.isEmpty()) {
        const QImage& zoomed = zoomedPicture();
        QRect source(qRound(pan_.x() * zoom_), qRound(pan_.y() * zoom_), drawingBuffer_.width(),
                     drawingBuffer_.height());
        // Rounding can push the part a pixel past the zoomed copy's edge.
        source = source.intersected(zoomed.rect());
        painter.save();
        // Keeps the outline of a frame that is partly scrolled away out of the margin.
        painter.setClipRect(QRect(origin, drawingBuffer_));
        painter.drawImage(origin, zoomed, source);
        if (const std::optional<QRect> selection = SelectionRect()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(255, 0, 0), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(selection->translated(origin));
        }
        painter.restore();
    }
    if (!drawingBuffer_.isEmpty()) {
        painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(origin + QPoint(1, 1), drawingBuffer_ - QSize(1, 1)));
    }
    // Below the page: a white strip and a light shadow line.
    const int m = int(margin_);
    const int top = m + int(offset_.y()) + drawingBuffer_.height();
    // Has to come before the shadow line, which lies inside this strip.
    painter.fillRect(QRect(QPoint(0, top), QPoint(viewportBuffer_.width() + m,
                                                  m + int(offset_.y()) + viewportBuffer_.height() + m + 1)),
                     Qt::white);
    const int y0 = top + 2;
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
    painter.drawLine(m + int(offset_.x()) - 2, y0, m + int(offset_.x()) + drawingBuffer_.width(), y0);
}

std::optional<QRect> GFView::SelectionRect() const {
    const std::optional<QRectF> f = frame(selected_);
    if (!f)
        return std::nullopt;
    const double s = screenScale(), z = zoom_;
    // With left 100, scale 2, pan 50 and zoom 0.5 this is (200 - 50) * 0.5 = 75.
    const int left = int((f->left() * s - pan_.x()) * z);
    const int top = int((f->top() * s - pan_.y()) * z);
    const int width = int(f->width() * s * z);
    const int height = int((f->height() * s + 1) * z);
    return QRect(left, top, width, height);
}

int GFView::HitTest(double x, double y) {
    // Cleared first, so a miss also removes the selection.
    selected_ = -1;
    if (!IsBound())
        return 1;
    derivePan();
    const double s = screenScale();
    // The reverse of SelectionRect: 75 / 0.5 + 50 = 200 picture pixels, divided by scale 2 is page
    // point 100.
    const double px = std::trunc((x / zoom_ + pan_.x()) / s);
    const double py = std::trunc((y / zoom_ + pan_.y()) / s);
    for (int i = 0;; ++i) {
        const std::optional<QRectF> f = frame(i);
        if (!f)
            return 1;
        // A point on the edge is a miss, and where frames overlap the lowest index wins.
        if (f->left() < px && px < f->left() + f->width() && f->top() < py && py < f->top() + f->height()) {
            selected_ = i;
            return 0;
        }
    }
}
