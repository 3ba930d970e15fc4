/*
 * Runs MiniaturyUnit on pictures made in temporary folders. GetThumbnail() is checked for its
 * size, its file name, the reuse of an existing thumbnail and what it does with photos it cannot
 * use; MakeScaledCopy() for cropping, fitting and the removal of its files. File times are set by
 * hand, so that the results do not depend on how fast a test runs. One test starts this same
 * program again as a second process and has it killed during a write.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/MD5.h"
#include "core/Miniatury.h"

namespace {

// The suffix of the path picks the file format. The path is returned so that a call can stand
// where the photo is needed.
QString savePicture(const QString& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.save(path);
    return path;
}

QSize pictureSize(const QString& path) { return QImageReader(path).size(); }

// The time can only be set on an open file. Nothing is written through it, so closing the file
// leaves the new time in place.
void setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(when, QFileDevice::FileModificationTime);
}

}  // namespace

TEST(Miniatury, ThumbnailsFitTheBox) {
    QTemporaryDir dir;
    MiniaturyUnit unit;
    unit.Folder = dir.path() + "/Thumbnails/";
    // The box is 250 by 250 and the longer side fills it: 1000x500 shrinks by 4 to 250x125, and
    // 100x50 grows by 2.5 to the same size.
    const std::tuple<int, int, QSize> cases[] = {
        {1000, 500, {250, 125}}, {100, 50, {250, 125}}, {300, 600, {125, 250}}, {250, 250, {250, 250}}};
    for (auto [w, h, expected] : cases) {
        const QString photo = savePicture(dir.path() + QString("/p%1x%2.jpg").arg(w).arg(h), w, h);
        const QString thumb = unit.GetThumbnail(photo);
        ASSERT_FALSE(thumb.isEmpty()) << w << "x" << h;
        EXPECT_TRUE(thumb.startsWith(unit.Folder));
        // The file is named after the digest of the photo's path, not of its content, so an edited
        // photo keeps its thumbnail's name.
        EXPECT_TRUE(thumb.endsWith(GetTextMD5(photo) + ".bmp"));
        EXPECT_EQ(pictureSize(thumb), expected) << w << "x" << h;
    }
}

TEST(Miniatury, ThumbnailIsRebuiltOnlyWhenThePhotoIsNewer) {
    QTemporaryDir dir;
    MiniaturyUnit unit;
    unit.Folder = dir.path() + "/t/";
    const QString photo = savePicture(dir.path() + "/a.png", 1000, 500);
    // Two days back makes the photo clearly older than the thumbnail written now.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    setModified(photo, old);
    const QString thumb = unit.GetThumbnail(photo);
    ASSERT_FALSE(thumb.isEmpty());

    // Unchanged stamp: the cached file is used, the photo is not even read.
    QFile(photo).remove();
    {
        // The block closes the file before the time is set; a later flush would give the photo a
        // new time again.
        QFile f(photo);
        f.open(QIODevice::WriteOnly);
        f.write("garbage");
    }
    setModified(photo, old);
    EXPECT_EQ(unit.GetThumbnail(photo), thumb);
    // The garbage has no size to read, so 250x125 can only come from the first thumbnail.
    EXPECT_EQ(pictureSize(thumb), QSize(250, 125));

    // Edited later: a new thumbnail from the new picture.
    savePicture(photo, 100, 400);
    // A day ahead makes the photo newer than the thumbnail, however coarse the file times are.
    setModified(photo, QDateTime::currentDateTimeUtc().addDays(1));
    EXPECT_EQ(unit.GetThumbnail(photo), thumb);
    // 400 shrinks to 250, a factor of 0.625, and the width of 100 becomes 62.5, cut to 62.
    EXPECT_EQ(pictureSize(thumb), QSize(62, 250));
}

// The writing half of the next test, run in a process of its own.
TEST(Miniatury, ThumbnailWriterProcess) {
    const QString photo = qEnvironmentVariable("RELAVO_TEST_THUMBNAIL_PHOTO");
    // In an ordinary run the variable is not set and this test is skipped.
    if (photo.isEmpty())
        GTEST_SKIP() << "started by AKilledWriteLeavesNoCutThumbnail";
    MiniaturyUnit unit;
    unit.Folder = qEnvironmentVariable("RELAVO_TEST_THUMBNAIL_FOLDER");
    unit.GetThumbnail(photo);
}

// A run killed while it writes a thumbnail (here by the file size limit,
// whose signal ends the process mid-write) leaves no cut picture for the
// next run to take as finished.
TEST(Miniatury, AKilledWriteLeavesNoCutThumbnail) {
    QTemporaryDir dir;
    MiniaturyUnit unit;
    unit.Folder = dir.path() + "/t/";
    const QString photo = savePicture(dir.path() + "/a.png", 1000, 500);
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RELAVO_TEST_THUMBNAIL_PHOTO", photo);
    env.insert("RELAVO_TEST_THUMBNAIL_FOLDER", unit.Folder);
    writer.setProcessEnvironment(env);
    // Runs in the child before the program is started there, so the limit holds for the writer
    // alone. A write past 4096 bytes raises SIGXFSZ, which ends the process by default.
    writer.setChildProcessModifier([] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The filter names the writer test in full. After a rename nothing would match, the child
    // would end normally and the check for a crash would fail.
    writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Miniatury.ThumbnailWriterProcess"});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAll().toStdString();

    // What a whole writing gives, in a folder of its own.
    MiniaturyUnit whole;
    whole.Folder = dir.path() + "/whole/";
    QFile expected(whole.GetThumbnail(photo));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // The whole thumbnail must be larger than the limit, or the writer could have finished it.
    ASSERT_GT(expected.size(), 4096);

    // Asks in the folder the killed process was using. A cut file taken as finished would show up
    // here as a wrong size or wrong bytes.
    QFile thumb(unit.GetThumbnail(photo));
    ASSERT_TRUE(thumb.open(QIODevice::ReadOnly));
    EXPECT_EQ(thumb.size(), expected.size());
    EXPECT_TRUE(thumb.readAll() == expected.readAll());
}

TEST(Miniatury, NothingForMissingOrUnreadablePhotos) {
    QTemporaryDir dir;
    MiniaturyUnit unit;
    unit.Folder = dir.path() + "/t/";
    EXPECT_EQ(unit.GetThumbnail(""), "");
    EXPECT_EQ(unit.GetThumbnail(dir.path() + "/none.jpg"), "");
    QFile junk(dir.path() + "/junk.jpg");
    junk.open(QIODevice::WriteOnly);
    junk.write("xx");
    junk.close();
    EXPECT_EQ(unit.GetThumbnail(junk.fileName()), "");
    // The unit makes its folder only when it has a thumbnail to store, so a failed read must not
    // leave even an empty one.
    EXPECT_FALSE(QFile::exists(unit.Folder)) << "nothing is written for a picture that cannot be read";
}

// A photo a data file names that is a folder, a named pipe or a link to a
// device has no thumbnail: it is never opened, and the user is told its
// path, once however often the chart asks.
TEST(Miniatury, APhotoThatIsNoRegularFileIsToldByItsPathOnce) {
    LoadProgramTexts();
    MemoryCeiling ceiling;
    QTemporaryDir dir;
    MiniaturyUnit unit;
    unit.Folder = dir.path() + "/t/";
    const QString folder = dir.filePath("folder.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString zeros = dir.filePath("zera.jpg");
    // Reading this device never comes to an end, so a photo linked to it must be refused by its
    // kind and not by its content.
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    WatchedPipe pipe(dir.filePath("potok.jpg"));
    ASSERT_TRUE(pipe.Created());
    for (const QString& photo : {folder, zeros, pipe.Path()}) {
        // Made anew for each photo, so the count below is that photo's alone. Two calls must give
        // one text.
        ScriptedAnswers answers;
        EXPECT_EQ(unit.GetThumbnail(photo), "") << photo.toStdString();
        EXPECT_EQ(unit.GetThumbnail(photo), "") << photo.toStdString();
        ASSERT_EQ(answers.Texts().size(), 1) << photo.toStdString();
        EXPECT_TRUE(answers.Texts().first().contains("[" + photo + "]")) << answers.Texts().first().toStdString();
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}

TEST(Miniatury, ScaledCopiesAreCroppedOrFittedAndDeletedAtTheEnd) {
    QTemporaryDir dir;
    // Red, green and blue vertical bands of 100, 200 and 100 pixels.
    QImage bands(400, 200, QImage::Format_RGB32);
    bands.fill(Qt::green);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
            bands.setPixel(x, y, qRgb(255, 0, 0));
            bands.setPixel(300 + x, y, qRgb(0, 0, 255));
        }
    const QString photo = dir.path() + "/bands.png";
    bands.save(photo);

    QStringList made;
    {
        MiniaturyUnit unit;
        // A ratio of 1.0 cuts the 400x200 picture to its middle 200x200, which is exactly the
        // green band from x 100 to 299. The 100x100 box times 3.0 then makes it 300x300.
        const QString cropped = unit.MakeScaledCopy(1.0, photo, "", dir.path(), 100, 100, 3.0);
        ASSERT_FALSE(cropped.isEmpty());
        EXPECT_TRUE(QFileInfo(cropped).fileName().startsWith("file_temp_unique_{"));
        const QImage c(cropped);
        EXPECT_EQ(c.size(), QSize(300, 300));
        // The points at x 2 and 297 lie just inside the edges, where a crop a few pixels off would
        // show red or blue.
        for (QPoint p : {QPoint(2, 150), QPoint(297, 150), QPoint(150, 150)}) {
            const QColor colour = c.pixelColor(p);
            EXPECT_GT(colour.green(), 200) << "only the green middle remains";
            EXPECT_LT(colour.red(), 60);
            EXPECT_LT(colour.blue(), 60);
        }
        // A negative ratio means no cropping: 400x200 is fitted into 300x300 by a factor of 0.75,
        // giving 300x150.
        const QString fitted = unit.MakeScaledCopy(-1, photo, "", dir.path(), 100, 100, 3.0);
        EXPECT_EQ(pictureSize(fitted), QSize(300, 150));
        const QString again = unit.MakeScaledCopy(-1, photo, "", dir.path(), 100, 100, 3.0);
        EXPECT_NE(again, fitted);
        EXPECT_EQ(unit.MakeScaledCopy(-1, dir.path() + "/none.png", "", dir.path(), 100, 100, 3.0), "");
        // Copied because the unit is gone after this block. There are three files: the cropped
        // one, the fitted one and its repeat, which gets a new name; the failed call adds none.
        made = unit.TempFiles;
        EXPECT_EQ(made.size(), 3);
        for (const QString& f : made)
            EXPECT_TRUE(QFile::exists(f));
    }
    // The end of the block destroyed the unit, and its files must have gone with it.
    for (const QString& f : made)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
}

TEST(Miniatury, TextDigestUsesThePolishCodePage) {
    EXPECT_EQ(GetTextMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    // Plain ASCII letters have the same bytes in the code page, so this is the usual MD5 of "abc".
    EXPECT_EQ(GetTextMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // "ł" is one byte (0xB3) in the code page, not two as in UTF-8.
    EXPECT_EQ(GetTextMD5(QString::fromUtf8("ł")), QString::fromLatin1(TMD5::HexDigest(QByteArray("\xB3"))));
}
