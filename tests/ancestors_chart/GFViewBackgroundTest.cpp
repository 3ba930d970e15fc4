#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "TestSupport.h"
#include "ancestors_chart/GFView.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "platform/RunFolder.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// The edition and program folder for one test.
struct EditionScope {
    QString code = ProductCode, folder = ProgramFolder;
    EditionScope(const QString& edition) {
        ProductCode = edition;
        ProgramFolder = QFileInfo(ProgramFolderPath("IMG")).absolutePath();
    }
    ~EditionScope() {
        ProductCode = code;
        ProgramFolder = folder;
    }
};

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Stored colours are 0x00BBGGRR.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;

}  // namespace

TEST(ScreenViewBackground, SmallTexturesUseTheirPreviewFile) {
    EditionScope yv("YV");
    GFView view(WachlarzDraw());
    QImage canvas = blank(300, 1000);
    QPainter painter(&canvas);
    view.PaintBackground(painter, QRectF(0, 0, 299, 1000), 2, 0, 0, 0, 0, QString());
    EXPECT_TRUE(view.ActiveTexturePath().endsWith("/IMG/Texture1H.preview")) << view.ActiveTexturePath().toStdString();
    EXPECT_FALSE(view.ActiveTexture().isNull());
    view.PaintBackground(painter, QRectF(0, 0, 300, 300), 2, 0, 0, 0, 0, QString());
    EXPECT_TRUE(view.ActiveTexturePath().endsWith("/IMG/Texture1H.jpg"));
    EXPECT_FALSE(view.ActiveTexture().isNull());
    // The texture is stretched over the whole target: no white is left.
    EXPECT_NE(QColor(canvas.pixel(299, 299)), QColor(Qt::white));

    EditionScope uq("UQ");
    view.PaintBackground(painter, QRectF(0, 0, 400, 400), 2, 0, 0, 0, 2, QString());
    EXPECT_TRUE(view.ActiveTexturePath().endsWith("/IMG/Texture3.jpg"));
}

TEST(ScreenViewBackground, OwnTextureFileAndMissingFiles) {
    EditionScope uq("UQ");
    TempHome home;
    GFView view(WachlarzDraw());
    QImage canvas = blank(50, 50);
    QPainter painter(&canvas);
    view.PaintBackground(painter, QRectF(0, 0, 50, 50), 2, 0, 0, 0, 23, QString());
    EXPECT_TRUE(view.ActiveTexture().isNull());
    EXPECT_EQ(QColor(canvas.pixel(25, 25)), QColor(Qt::white));

    const QString own = home.Path() + "/own.png";
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(own));
    view.PaintBackground(painter, QRectF(0, 0, 50, 50), 2, 0, 0, 0, 23, own);
    EXPECT_EQ(view.ActiveTexturePath(), own);  // no preview file beside it
    EXPECT_EQ(QColor(canvas.pixel(25, 25)), QColor(Qt::green));
    view.PaintBackground(painter, QRectF(0, 0, 50, 50), 2, 0, 0, 0, 7, QString());  // Texture8.jpg: none
    EXPECT_TRUE(view.ActiveTexture().isNull());
}

TEST(ScreenViewBackground, MaskAlphaIsTheTruncatedPercentOf255) {
    GFView view(WachlarzDraw());
    QImage canvas(10, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    view.FillMaskRect(painter, 0, 0, 10, 10, 70, kRed);
    EXPECT_EQ(qAlpha(canvas.pixel(5, 5)), 178);
    view.FillMaskRect(painter, 0, 0, 10, 10, 100, kRed);
    EXPECT_EQ(canvas.pixel(5, 5), qRgba(255, 0, 0, 255));
}

TEST(ScreenViewBackground, GradientBandsByType) {
    GFView view(WachlarzDraw());
    struct Case {
        int type;
        QPoint atColour1, atColour2;
    };
    // A 200 x 100 box at (0, 50): colour 1 where each band starts, colour 2
    // where it ends (split types come back to colour 1 at the far side).
    const Case cases[] = {
        {0, {1, 100}, {198, 100}},  {1, {100, 51}, {100, 148}}, {2, {1, 51}, {198, 148}},
        {4, {1, 100}, {99, 100}},   {7, {100, 51}, {100, 99}},  {9, {100, 100}, {1, 51}},
    };
    for (const Case& c : cases) {
        QImage canvas = blank(200, 160);
        QPainter painter(&canvas);
        view.PaintBackground(painter, QRectF(0, 50, 200, 100), 1, c.type, kRed, kBlue);
        painter.end();
        const QColor one = canvas.pixel(c.atColour1), two = canvas.pixel(c.atColour2);
        EXPECT_GT(one.red(), 220) << c.type;
        EXPECT_LT(one.blue(), 35) << c.type;
        EXPECT_GT(two.blue(), 150) << c.type;
        EXPECT_LT(two.red(), 105) << c.type;
        if (c.type == 4 || c.type == 7) {  // the second band runs back to colour 1
            const QPoint far = c.type == 4 ? QPoint(198, 100) : QPoint(100, 148);
            EXPECT_GT(QColor(canvas.pixel(far)).red(), 220) << c.type;
        }
        EXPECT_EQ(QColor(canvas.pixel(100, 20)), QColor(Qt::white)) << c.type;  // above the box
    }
}

TEST(ScreenViewBackground, VerticalSplitSecondBandStartsOnePixelUp) {
    // Type 7 at y 50, height 100: the second band starts at y 99 in colour 2.
    GFView view(WachlarzDraw());
    QImage canvas = blank(40, 200);
    QPainter painter(&canvas);
    view.PaintBackground(painter, QRectF(0, 50, 40, 100), 1, 7, kRed, kBlue);
    painter.end();
    const QColor at99 = canvas.pixel(20, 99);
    EXPECT_GT(at99.blue(), 240);
    EXPECT_LT(at99.red(), 15);
    EXPECT_EQ(QColor(canvas.pixel(20, 49)), QColor(Qt::white));
}

TEST(ScreenViewBackground, OneColourKindAndOutlinePreview) {
    GFView view(WachlarzDraw());
    QImage canvas = blank(60, 60);
    QPainter painter(&canvas);
    view.PaintBackgroundPreview(painter, 0, 0, 60, 60, 0, 0, kRed, kBlue, false);  // kind 0: colour 1 only
    EXPECT_EQ(QColor(canvas.pixel(58, 30)), QColor(255, 0, 0));
    view.PaintBackgroundPreview(painter, 0, 0, 60, 60, -1, 0, 0xFFFFFF, 0xFFFFFF, false);
    view.PaintBackgroundPreview(painter, 10, 10, 40, 40, 1, 9, kRed, kBlue, true);  // outline in colour 1
    painter.end();
    EXPECT_EQ(QColor(canvas.pixel(10, 30)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(canvas.pixel(30, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(canvas.pixel(5, 5)), QColor(Qt::white));
}

TEST(ScreenViewBackground, ABackgroundPictureIsKeptAsAJpegFile) {
    TempHome home;
    const QString tempFolder = TempFolder;
    TempFolder = home.Path() + "/Temp/";
    QDir().mkpath(TempFolder);
    GFView view(WachlarzDraw());
    QImage background = blank(30, 20);
    view.LoadImages(nullptr, &background);
    const QString file = Projekt().Tlo.PlikTymczasowy;
    EXPECT_TRUE(file.startsWith(TempFolder));
    EXPECT_EQ(QImage(file).size(), QSize(30, 20));
    EXPECT_FALSE(view.HasPicture());
    EXPECT_EQ(view.Background().size(), QSize(30, 20));

    view.LoadImages(nullptr, &background);  // a new one replaces the old file
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(Projekt().Tlo.PlikTymczasowy));
    Projekt().Tlo.ResetTempFile(false);
    TempFolder = tempFolder;
}

// The background's picture is its maker's alone: in a run folder of its
// own under Temp that no one else may enter, itself closed to others; it
// goes with its folder. Where the data folder's disk gives every file the
// same rights (bindfs stands in for a disk mounted for everyone) the
// folder is in the system's temporary folder and Temp is left empty.
TEST(ScreenViewBackground, TheBackgroundPictureIsItsMakersAloneAndGoesWithItsFolder) {
    for (const bool fixedRights : {false, true}) {
        SCOPED_TRACE(fixedRights ? "a disk mounted for everyone" : "a disk that keeps rights");
        TempHome home;
        const QString tempFolder = TempFolder;
        QDir().mkpath(home.Path() + "/source/Temp");
        QDir().mkpath(home.Path() + "/disk");
        std::unique_ptr<FixedOwnerDisk> disk;
        if (fixedRights) {
            if (getuid() != 0)
                GTEST_SKIP() << "needs root to mount";
            disk = std::make_unique<FixedOwnerDisk>(home.Path() + "/source", home.Path() + "/disk",
                                                    QStringList{"-p", "0777"});
            if (!disk->Mounted())
                GTEST_SKIP() << "needs bindfs";
            TempFolder = home.Path() + "/disk/Temp/";
        } else {
            TempFolder = home.Path() + "/source/Temp/";
        }
        GFView view(WachlarzDraw());
        QImage background = blank(30, 20);
        view.LoadImages(nullptr, &background);
        const QString file = Projekt().Tlo.PlikTymczasowy;
        EXPECT_EQ(QImage(file).size(), QSize(30, 20));
        const QString folder = QFileInfo(file).absolutePath();
        EXPECT_EQ(QFileInfo(folder).absolutePath() + "/",
                  fixedRights ? Platform::SystemPrivateFolder() + "/" : TempFolder);
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(status.st_uid, geteuid());
        ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        // The screen's drawing reads it through the folder's handle.
        EXPECT_EQ(QImage(Projekt().Tlo.TempFileReadPath()).size(), QSize(30, 20));

        Projekt().Tlo.ResetTempFile(false);
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_EQ(QDir(home.Path() + "/source/Temp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        TempFolder = tempFolder;
    }
}
