#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "TestSupport.h"
#include "ancestors_chart/GFView.h"
#include "ancestors_chart/windows/GFViewPaintBox.h"
#include "book/GFWachlarzDraw.h"

namespace {

// A view showing a blank picture of that size, with an engine of its own
// for the frames.
struct BoundView {
    GF_WachlarzDraw engine;
    GFView view{engine};
    QImage canvas;
    std::vector<FrameObject>& frames = engine.Frames;

    BoundView(int pictureWidth, int pictureHeight, int canvasWidth, int canvasHeight) {
        QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        view.LoadImages(&picture, nullptr);
        canvas = QImage(canvasWidth, canvasHeight, QImage::Format_RGB32);
        view.SetCanvas(true, &canvas, canvasWidth, canvasHeight);
    }
};

constexpr double kEps = 0.005;

}  // namespace

TEST(ScreenView, FitsThePictureAndCentresIt) {
    BoundView b(2384, 1684, 1220, 820);
    EXPECT_NEAR(b.view.FitZoom(), 0.47506, 1e-5);
    EXPECT_EQ(b.view.Zoom(), b.view.FitZoom());
    EXPECT_NEAR(b.view.CentringOffset().x(), 33.73, kEps);
    EXPECT_NEAR(b.view.CentringOffset().y(), 0, kEps);
    EXPECT_NEAR(b.view.DrawingSize().width(), 1132.54, kEps);
    EXPECT_NEAR(b.view.DrawingSize().height(), 800, kEps);
    b.view.Paint();
    EXPECT_EQ(b.view.Pan(), QPointF(0, 0));
}

TEST(ScreenView, ZoomStepKeepsThePictureUnderThePoint) {
    BoundView b(2384, 1684, 1220, 820);
    b.view.Paint();
    b.view.ZoomStep(true, 300, 200);
    EXPECT_NEAR(b.view.Zoom(), 0.52506, 1e-5);
    EXPECT_NEAR(b.view.AnchorPicturePoint().x(), 631.5, 0.05);
    EXPECT_NEAR(b.view.AnchorPicturePoint().y(), 421.0, 0.05);
    b.view.Paint();
    EXPECT_NEAR(b.view.Pan().x(), 60.14, kEps);
    EXPECT_NEAR(b.view.Pan().y(), 40.09, kEps);
    // The picture point under (300, 200) is still the same.
    EXPECT_NEAR(300 / b.view.Zoom() + b.view.Pan().x(), b.view.AnchorPicturePoint().x(), 1e-9);
    EXPECT_NEAR(200 / b.view.Zoom() + b.view.Pan().y(), b.view.AnchorPicturePoint().y(), 1e-9);

    // Zooming out at the same point goes back to the fit with pan (0, 0).
    b.view.ZoomStep(false, 300, 200);
    b.view.Paint();
    EXPECT_EQ(b.view.Zoom(), b.view.FitZoom());
    EXPECT_EQ(b.view.Pan(), QPointF(0, 0));
}

TEST(ScreenView, DragPansOnlyWhenZoomedIn) {
    BoundView b(2384, 1684, 1220, 820);
    b.view.Paint();
    b.view.SetDragging(true);
    b.view.SetMouseDownPos(500, 400);
    b.view.SetMousePos(300, 250);
    b.view.UpdateDrag();
    b.view.Paint();
    b.view.SetDragging(false);
    EXPECT_EQ(b.view.Pan(), QPointF(0, 0));  // at the fit the page cannot move

    for (int i = 0; i < 10; ++i)
        b.view.ZoomStep(true, -2, -2);
    b.view.Paint();
    const QPointF before = b.view.Pan();
    b.view.SetDragging(true);
    b.view.SetMouseDownPos(500, 400);
    b.view.SetMousePos(450, 380);
    b.view.UpdateDrag();
    b.view.Paint();
    b.view.SetDragging(false);
    EXPECT_NEAR(b.view.Pan().x(), before.x() + 50 / b.view.Zoom(), 1e-9);
    EXPECT_NEAR(b.view.Pan().y(), before.y() + 20 / b.view.Zoom(), 1e-9);
    // The pan stays for later paints; a key step moves it by picture pixels
    // and stops at the picture's edge.
    b.view.Paint();
    EXPECT_NEAR(b.view.Pan().x(), before.x() + 50 / b.view.Zoom(), 1e-9);
    b.view.KeyStep(90, 0);
    EXPECT_NEAR(b.view.Pan().x(), before.x() + 50 / b.view.Zoom() - 90, 1e-9);
    for (int i = 0; i < 50; ++i)
        b.view.KeyStep(0, -90);
    EXPECT_NEAR(b.view.Pan().y() + b.view.DrawingSize().height() / b.view.Zoom(), 1684, 1e-9);
}

TEST(ScreenView, SmallPictureStaysAtItsFitZoom) {
    BoundView b(800, 600, 1020, 820);
    EXPECT_DOUBLE_EQ(b.view.Zoom(), 1.25);
    EXPECT_DOUBLE_EQ(b.view.CentringOffset().x(), 0);
    EXPECT_DOUBLE_EQ(b.view.CentringOffset().y(), 25);
    b.view.ZoomStep(true, 100, 100);
    EXPECT_DOUBLE_EQ(b.view.Zoom(), 1.25);
    b.view.ZoomStep(false, -2, -2);
    EXPECT_DOUBLE_EQ(b.view.Zoom(), 1.25);
    b.view.ZoomToFit();
    EXPECT_DOUBLE_EQ(b.view.Zoom(), 1.25);
    EXPECT_DOUBLE_EQ(b.view.CentringOffset().y(), 25);
}

TEST(ScreenView, HitTestIsStrictInsideAfterTruncation) {
    BoundView b(2384, 1684, 1220, 820);
    b.frames = {{2, 1, 85.04, 111.53, 221.51, 88.94}, {3, 1, 85.04, 111.53, 50, 50}};
    const double z = b.view.Zoom();
    b.view.Paint();
    // The point maps to page x 85.9 (tested as 85): on the border, missed.
    EXPECT_EQ(b.view.HitTest(85.9 * z, 150 * z), 1);
    EXPECT_EQ(b.view.SelectedFrame(), -1);
    EXPECT_EQ(b.view.HitTest(86 * z + 1e-9, 150 * z), 0);
    EXPECT_EQ(b.view.SelectedFrame(), 0);  // the earlier of two overlapping frames
    // Right edge: 85.04 + 221.51 = 306.55, so 306 is inside and 307 not.
    EXPECT_EQ(b.view.HitTest(306.9 * z, 150 * z), 0);
    EXPECT_EQ(b.view.HitTest(307 * z + 1e-9, 150 * z), 1);
    EXPECT_EQ(b.view.SelectedFrame(), -1);

    b.view.SetSelectedFrame(0);
    EXPECT_EQ(b.view.SelectionRect(), QRect(40, 52, 105, 42));

    // A page rendered at twice 72 dpi: one page point is two picture pixels.
    b.engine.ScreenScale = 2;
    EXPECT_EQ(b.view.HitTest(171.9 * z, 300 * z), 1);
    EXPECT_EQ(b.view.HitTest(172 * z + 1e-9, 300 * z), 0);
}

TEST(ScreenView, SelectionIsDrawnRedAndAStaleOneNotAtAll) {
    BoundView b(600, 400, 620, 420);  // zoom 1, no offsets
    b.frames = {{1, 1, 100, 100, 50, 40}};
    b.view.SetSelectedFrame(0);
    b.view.Paint();
    const QPoint m(10, 10);
    EXPECT_EQ(QColor(b.canvas.pixel(m + QPoint(100, 120))), QColor(255, 0, 0));
    EXPECT_EQ(QColor(b.canvas.pixel(m + QPoint(125, 120))), QColor(Qt::white));

    b.frames.clear();  // the chart was rebuilt without that frame
    b.canvas.fill(Qt::black);
    b.view.Paint();
    EXPECT_EQ(QColor(b.canvas.pixel(m + QPoint(100, 120))), QColor(Qt::white));
    EXPECT_FALSE(b.view.SelectionRect());
}

TEST(ScreenView, ShowsTheVisiblePartOfThePicture) {
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(600, 400, 100, 100), Qt::blue);
    GF_WachlarzDraw engine;
    GFView view(engine);
    view.LoadImages(&picture, nullptr);
    QImage canvas(420, 420, QImage::Format_RGB32);
    view.SetCanvas(true, &canvas, 420, 420);
    for (int i = 0; i < 20; ++i)
        view.ZoomStep(true, -1, -1);
    ASSERT_DOUBLE_EQ(view.Zoom(), 1.0);
    view.Paint();
    const QPointF pan = view.Pan();
    EXPECT_NEAR(pan.x(), 300, 1e-9);  // centred: (1000 - 400) / 2
    EXPECT_NEAR(pan.y(), 200, 1e-9);
    // Picture point (650, 450) shows at canvas point (10 + 650 - 300, 10 + 450 - 200).
    EXPECT_EQ(QColor(canvas.pixel(360, 260)), QColor(Qt::blue));
    EXPECT_EQ(QColor(canvas.pixel(360, 200)), QColor(Qt::white));
    EXPECT_EQ(QColor(canvas.pixel(5, 5)), QColor(Qt::white));  // the margin
}

TEST(ScreenView, NothingHappensBeforeACanvasIsBound) {
    GF_WachlarzDraw engine;
    engine.Frames = {{1, 1, 0, 0, 100, 100}};
    GFView view(engine);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    view.Paint();
    EXPECT_EQ(view.HitTest(10, 10), 1);
    view.LoadImages(&picture, nullptr);
    view.Paint();
    EXPECT_EQ(view.HitTest(10, 10), 1);  // zoom 0: no division
    EXPECT_EQ(view.ScreenToPicture(5), 0);

    // A canvas no larger than its margins is no canvas either.
    QImage tiny(20, 20, QImage::Format_RGB32);
    tiny.fill(Qt::black);
    view.SetCanvas(true, &tiny, 20, 20);
    EXPECT_FALSE(view.IsBound());
    view.Paint();
    EXPECT_EQ(view.HitTest(10, 10), 1);
    EXPECT_EQ(QColor(tiny.pixel(10, 10)), QColor(Qt::black));

    QImage canvas(220, 120, QImage::Format_RGB32);
    view.SetCanvas(true, &canvas, 220, 120);
    EXPECT_TRUE(view.IsBound());
    EXPECT_EQ(view.HitTest(10, 10), 0);
}

TEST(ScreenView, ABrokenPictureIsReported) {
    ScriptedAnswers answers;
    GF_WachlarzDraw engine;
    GFView view(engine);
    const QImage broken;
    view.LoadImages(&broken, nullptr);
    EXPECT_FALSE(view.HasPicture());
    EXPECT_EQ(answers.Texts(), QStringList({"Error: SHCreateMemStreamObraz"}));
}

TEST(ScreenView, SetViewStateRestoresAViewAfterARebuild) {
    BoundView b(2384, 1684, 1220, 820);
    b.view.ZoomStep(true, 300, 200);
    b.view.ZoomStep(true, 300, 200);
    b.view.Paint();
    const double zoom = b.view.Zoom();
    const QPointF anchor = b.view.Anchor(), picturePoint = b.view.AnchorPicturePoint(), pan = b.view.Pan();

    QImage rebuilt(2384, 1684, QImage::Format_RGB32);
    b.view.LoadImages(&rebuilt, nullptr);
    b.view.SetCanvas(false, &b.canvas, 1220, 820);
    b.view.SetViewState(zoom, anchor.x(), anchor.y(), picturePoint.x(), picturePoint.y());
    b.view.Paint();
    EXPECT_DOUBLE_EQ(b.view.Zoom(), zoom);
    EXPECT_NEAR(b.view.Pan().x(), pan.x(), 1e-9);
    EXPECT_NEAR(b.view.Pan().y(), pan.y(), 1e-9);
}

TEST(ScreenView, PaintsIntoItsPaintBox) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    GF_WachlarzDraw engine;
    GFView view(engine);
    view.LoadImages(&picture, nullptr);
    GFViewPaintBox box(view);
    box.resize(420, 320);
    view.SetCanvas(true, &box, 420, 320);
    view.Paint();  // outside a paint event: only asks for one
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(200, 150)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::white));
}

TEST(ScreenView, APaintBoxThatGoesIsNoLongerPainted) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    GF_WachlarzDraw engine;
    GFView view(engine);
    view.LoadImages(&picture, nullptr);
    {
        GFViewPaintBox box(view);
        view.SetCanvas(true, &box, 420, 320);
        EXPECT_TRUE(view.IsBound());
    }
    EXPECT_FALSE(view.IsBound());
    view.Paint();  // nothing to paint on, and no crash
    EXPECT_EQ(view.HitTest(100, 100), 1);
}
