#pragma once
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class GF_WachlarzDraw;
class QPaintDevice;
class QPainter;

// The screen view of the ancestors chart: shows the page picture that the
// PDF layer rendered from the chart's own drawing (the view never draws chart
// content itself), with zoom between fitting the page and 100 %, panning by
// drag, arrow key and wheel, a red outline on the selected person frame and a
// hit test from a mouse point to a frame. It also paints the background
// previews of the settings windows.
//
// The frames it hit-tests and outlines are the engine's frame list.
// Coordinates: page points (the frames), picture pixels (the rendered page;
// one page point is the engine's screen scale in pixels) and canvas pixels. Zoom is canvas
// pixels per picture pixel. Inside the canvas, inset by the margin, lies the
// viewport; inside it the drawing area: the zoomed picture centred when it is
// smaller, else the whole viewport. Mouse points are given in drawing-area
// coordinates.
//
// The canvas is a paint device: an image, or a widget whose paint event
// calls Paint (outside its paint event Paint asks the widget to repaint).
class GFView {
public:
    explicit GFView(GF_WachlarzDraw& engine);
    ~GFView();
    GFView(const GFView&) = delete;
    GFView& operator=(const GFView&) = delete;

    // ---- Pictures
    // Takes the chart picture and/or the page background (either may be
    // null). A new background replaces the project background's temporary
    // picture file with a JPEG copy of it; a new chart picture resets the
    // view (ResetForPicture). A null image given shows its error message and
    // leaves that picture empty.
    void LoadImages(const QImage* picture, const QImage* background);
    void ResetForPicture();
    void FreePicture();
    void FreeBackground();
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    const QImage& Background() const { return background_; }

    // ---- Canvas, zoom and pan
    void SetCanvas(bool resetZoom, QPaintDevice* canvas, double width, double height);
    // Forgets the canvas when it is this one (a canvas that goes away), and
    // its paint request.
    void DetachCanvas(const QPaintDevice* canvas);
    // How a canvas that paints in its own time (a window's paint box,
    // ancestors_chart/windows/GFViewPaintBox.h) is painted: Paint outside its
    // paint event calls `request`, which asks for the paint event (that
    // comes back to Paint) and returns true; false paints at once.
    void SetPaintRequest(const QPaintDevice* canvas, std::function<bool()> request);
    // Bound: a canvas larger than twice the margin and a picture; before
    // that painting and hit-testing do nothing.
    bool IsBound() const;
    void UpdateLayout();
    void CreateBuffers(bool recentre);
    void ClampZoom();
    bool HasAnchor() const { return anchor_.x() != -1; }
    // One step of 0.05 around the drawing-area point (x, y); (-2, -2) the
    // centre of the drawing area; (-1, -1) none (the picture is recentred).
    void ZoomStep(bool zoomIn, double x, double y);
    void ZoomToFit();
    void SetViewState(double zoom, double anchorX, double anchorY, double anchorPictureX, double anchorPictureY);
    void SetMouseDownPos(double x, double y) { mouseDown_ = {x, y}; }
    void SetMousePos(double x, double y) { mouse_ = {x, y}; }
    void SetDragging(bool on);
    bool IsDragging() const { return dragging_; }
    // Drag delta = (current point - press point) / zoom.
    void UpdateDrag();
    // One key step: a drag by (dx, dy) picture pixels, painted and ended.
    void KeyStep(double dx, double dy);
    double ScreenToPicture(double e) const { return zoom_ == 0 ? 0 : e / zoom_; }

    // Paints the view onto the bound canvas.
    void Paint();
    // Selects the first frame strictly containing the drawing-area point:
    // 0 when one was hit, 1 when none (nothing selected).
    int HitTest(double x, double y);
    void SetSelectedFrame(int index) { selected_ = index; }
    int SelectedFrame() const { return selected_; }
    // The selected frame's outline in drawing-area pixels; none without a
    // selection, or for an index no longer in the frame list.
    std::optional<QRect> SelectionRect() const;

    double Zoom() const { return zoom_; }
    double FitZoom() const { return fitZoom_; }
    double MaxZoom() const { return maxZoom_; }
    double Margin() const { return margin_; }
    QPointF CentringOffset() const { return offset_; }
    QSizeF DrawingSize() const { return drawing_; }
    QPointF Pan() const { return pan_; }
    QPointF Anchor() const { return anchor_; }
    QPointF AnchorPicturePoint() const { return anchorPicture_; }

    // ---- Background previews (colours are stored colours 0x00BBGGRR)
    // A translucent colour over a rectangle: alpha = opacity percent of 255.
    void FillMaskRect(QPainter& painter, int x, int y, int width, int height, int opacityPercent, int colour);
    // A background preview; with outlineOnly a 2-pixel outline in colour 1.
    // Textures are those of the project's background unless given.
    void PaintBackgroundPreview(QPainter& painter, int x, int y, int width, int height, int kind, int gradientType,
                                int colour1, int colour2, bool outlineOnly);
    void PaintBackgroundPreview(QPainter& painter, int x, int y, int width, int height, int kind, int gradientType,
                                int colour1, int colour2, bool outlineOnly, int textureIndex,
                                const QString& ownTextureFile);
    // Kind 0 one colour, 1 gradient (types 0-9), 2 texture, -1 a plain base
    // fill; other kinds paint nothing.
    void PaintBackground(QPainter& painter, const QRectF& rect, int kind, int gradientType, int colour1, int colour2);
    void PaintBackground(QPainter& painter, const QRectF& rect, int kind, int gradientType, int colour1, int colour2,
                         int textureIndex, const QString& ownTextureFile);
    // Gradient types: 0 horizontal, 1 vertical, 2 diagonal, 9 radial.
    void FillGradientRect(QPainter& painter, int x, int y, int width, int height, int gradientType, int colourA,
                          int colourB, bool outlineOnly);
    // The texture stretched over the rectangle; small targets use the
    // ".preview" file beside it when there is one.
    void DrawTexture(const QString& path, QPainter& painter, double width, double height, double x, double y);
    void LoadTexture(const QString& path, bool wantPreview);
    // 1 the full-size slot, 2 the preview slot, -1 both.
    void FreeTexture(int which);
    // The texture file of a background's texture index (23: the own file).
    static QString TexturePath(int textureIndex, const QString& ownFile);
    // The texture picture in use and the file it came from ("" when none).
    const QImage& ActiveTexture() const { return activePreview_ ? previewTexture_ : fullTexture_; }
    QString ActiveTexturePath() const { return activePreview_ ? previewTexturePath_ : fullTexturePath_; }

private:
    std::optional<QRectF> frame(int index) const;
    double screenScale() const;
    void derivePan();
    void drawView(QPainter& canvas);
    const QImage& zoomedPicture();

    QImage picture_;
    QImage background_;
    QImage zoomed_;  // the picture at zoomedAt_, made once per zoom
    double zoomedAt_ = 0;
    GF_WachlarzDraw& engine_;

    bool activePreview_ = false;
    QImage fullTexture_, previewTexture_;
    QString fullTexturePath_, previewTexturePath_;

    double pictureWidth_ = 0, pictureHeight_ = 0;
    double zoom_ = 0, fitZoom_ = 0, maxZoom_ = 0;
    QSizeF viewport_, drawing_;
    QPointF offset_;
    int selected_ = -1;
    double margin_ = 10.0;
    QPointF mouseDown_, mouse_;
    QPointF anchor_{0, 0};
    QPointF anchorPicture_;
    QPointF pan_, dragStartPan_, dragDelta_;
    bool dragging_ = false;
    bool panFromAnchor_ = false;  // the next paint derives the pan from the anchor

    QPaintDevice* canvas_ = nullptr;
    const QPaintDevice* paintRequestCanvas_ = nullptr;
    std::function<bool()> paintRequest_;
    QSize drawingBuffer_, viewportBuffer_;
};

// The program's one screen view.
GFView& ScreenView();
