/*
 * Checks how pictures are fitted, aligned, clipped, outlined and cached when drawn into a box. The
 * fitting test compares computed rectangles directly. The drawing tests write a picture to a
 * temporary directory, create a SessionPage, call DrawImage and then sample pixels of the rendered
 * page. DrawImage takes no target argument, so the page has to exist before it is called. The
 * avatar cache and tree mode outlive a single call, so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TreeDrawingTestSupport.h"
#include "relatives_tree/TreeImages.h"

namespace {

// A solid black picture file of w × h pixels.
QString BlackPicture(const QTemporaryDir& dir, const QString& name, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = dir.filePath(name);
    // The format follows from the file suffix; with .png the black survives exactly, which the ink
    // checks rely on.
    image.save(path);
    return path;
}

TEST(TreeImagesFit, PicturesAreFittedNeverEnlargedAndAligned) {
    // Corners, not sizes: the box is 200 × 200. A 400 × 200 picture is halved to 200 × 100,
    // leaving 100 spare units of height: vAlign 1 puts its top at 200 + 50 = 250, vAlign 2 at 300.
    const TreeRect box{100, 200, 300, 400};
    struct Case {
        int pw, ph, hAlign, vAlign;
        QRectF expected;
    } cases[] = {
        {100, 50, 1, 0, {150, 200, 100, 50}},
        {400, 200, 1, 1, {100, 250, 200, 100}},
        {400, 200, 0, 2, {100, 300, 200, 100}},
        {100, 400, 2, 0, {250, 200, 50, 200}},
        {200, 200, 0, 0, {100, 200, 200, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPictureRect(box, c.pw, c.ph, c.hAlign, c.vAlign), c.expected) << c.pw << "x" << c.ph;
}

class TreeImagesDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAvatarCache();
        SetImageTreeMode(false);
    }
    // Runs after a failed expectation too, so tree mode never leaks into the next test.
    void TearDown() override { SetImageTreeMode(false); }
    QTemporaryDir dir;
};

// The 100 × 50 picture drawn at scale 4 into a box of its own size.
TEST_F(TreeImagesDrawing, ShapesClipThePicture) {
    const QString picture = BlackPicture(dir, "p.png", 100, 50);
    struct Case {
        int shape;
        bool cornerInk;      // at (2, 2) from the top-left corner
        bool cutEdgeInk;     // (2, 12): inside the octagon's 20-unit cut, outside the ellipse
    } cases[] = {{0, true, true}, {1, true, true}, {2, false, false}, {3, false, false}, {100, true, true}};
    for (const Case& c : cases) {
        SessionPage page(200, 100, 4);
        DrawImage(picture, {50, 20, 150, 70}, 1, 1, c.shape, 0x808080, false);
        const QImage image = page.Render();
        // Samples use page units: (52, 22) is the box corner (50, 20) plus (2, 2).
        EXPECT_EQ(IsInk(page.At(image, 52, 22)), c.cornerInk) << c.shape;
        EXPECT_EQ(IsInk(page.At(image, 52, 32)), c.cutEdgeInk) << c.shape;
        EXPECT_TRUE(IsInk(page.At(image, 100, 45))) << c.shape;
        // Two units left of the box, so this catches a picture spilling over its edge.
        EXPECT_FALSE(IsInk(page.At(image, 48, 45))) << c.shape;
    }
    // The octagon's cut is a fifth of the width both across and down: a
    // point 10 units in from both sides of the corner lies on its edge line,
    // one 22 down along the left edge is inside.
    SessionPage page(200, 100, 4);
    DrawImage(picture, {50, 20, 150, 70}, 1, 1, 3, 0x808080, false);
    const QImage image = page.Render();
    // Offset (5, 6) from the corner: 5 + 6 = 11 is less than 20, so the cut removes it.
    EXPECT_FALSE(IsInk(page.At(image, 55, 26)));
    EXPECT_TRUE(IsInk(page.At(image, 51, 43)));
    EXPECT_TRUE(IsInk(page.At(image, 75, 21)));
}

TEST_F(TreeImagesDrawing, ShapeOutlineIsGrey) {
    const QString white = dir.filePath("w.png");
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.save(white);
    SessionPage page(200, 100, 4);
    DrawImage(white, {50, 20, 150, 70}, 1, 1, 2, 0x808080, false);
    const QImage rendered = page.Render();
    // The top middle of the box, where the ellipse touches it. The picture is white, so any grey
    // here comes from the outline.
    const QColor top = page.At(rendered, 100, 20);
    EXPECT_NEAR(top.red(), 128, 40);
    EXPECT_EQ(top.red(), top.blue());
}

TEST_F(TreeImagesDrawing, AvatarsAreNotClippedInTreeModeButPhotosAre) {
    const QString picture = BlackPicture(dir, "k2.png", 100, 50);
    SetImageTreeMode(true);
    SessionPage page(200, 200, 4);
    // The same shape and picture size as the next call; the prefix and the last argument make this
    // one an avatar.
    DrawImage("ZT_0" + picture, {50, 20, 150, 70}, 1, 1, 2, 0x808080, true);
    DrawImage(picture, {50, 120, 150, 170}, 1, 1, 2, 0x808080, false);
    const QImage image = page.Render();
    EXPECT_TRUE(IsInk(page.At(image, 52, 22)));
    EXPECT_FALSE(IsInk(page.At(image, 52, 122)));
}

TEST_F(TreeImagesDrawing, AnAvatarIsLoadedOncePerDrawing) {
    const QString picture = BlackPicture(dir, "m2.png", 40, 40);
    SessionPage page(200, 100, 2);
    DrawImage("ZT_1" + picture, {10, 10, 50, 50}, 1, 0, 0, 0x808080, true);
    QFile::remove(picture);
    // The file is gone by now, so ink in the second box can only come from the cached avatar.
    DrawImage("ZT_1" + picture, {110, 10, 150, 50}, 1, 0, 0, 0x808080, true);
    const QImage image = page.Render();
    EXPECT_TRUE(IsInk(page.At(image, 30, 30)));
    EXPECT_TRUE(IsInk(page.At(image, 130, 30)));
    // A new drawing forgets the avatars of the last one.
    ResetAvatarCache();
    DrawImage("ZT_1" + picture, {60, 60, 90, 90}, 1, 0, 0, 0x808080, true);
    EXPECT_FALSE(IsInk(page.At(page.Render(), 75, 75)));
}

TEST_F(TreeImagesDrawing, MissingPicturesAndEmptyBoxesDrawNothing) {
    const QString picture = BlackPicture(dir, "p.png", 10, 10);
    SessionPage page(100, 100, 2);
    DrawImage(dir.filePath("missing.png"), {10, 10, 90, 90}, 1, 1, 2, 0x808080, false);
    DrawImage("", {10, 10, 90, 90}, 1, 1, 0, 0x808080, false);
    // Zero width here and zero height below, with a picture that does exist, so only the box can
    // stop the drawing.
    DrawImage(picture, {10, 10, 10, 90}, 1, 1, 0, 0x808080, false);
    DrawImage(picture, {10, 10, 90, 10}, 1, 1, 0, 0x808080, false);
    EXPECT_TRUE(InkBox(page.Render()).isNull());
}

}  // namespace
