/*
 * Checks that a picture file changed on disk is read anew, by the reader itself and by documents
 * made one after another, and that a link to a device or a pipe yields no picture and a single
 * message. The reader is called through static functions, so what it remembers outlives a
 * document; the first two tests clear it before they start.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "pdf/PdfImageFiles.h"
#include "pdf/PdfLibrary.h"

namespace {

// The time is set last, since saving stamps the file with the current time. ReadWrite opens the
// file without emptying it, so the picture just saved survives.
QString Save(const QString& path, QSize size, QColor colour, const QDateTime& modified) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    return path;
}

}  // namespace

TEST(PdfImageFiles, AChangedFileIsReadAgain) {
    PdfImageFiles::Clear();
    QTemporaryDir dir;
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
    const QString path = Save(dir.filePath("a.png"), {20, 10}, Qt::red, t0);
    EXPECT_EQ(PdfImageFiles::Read(path).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(PdfImageFiles::Read(path).pixelColor(1, 1), QColor(Qt::red));

    // Another picture of the same size, written later.
    Save(path, {20, 10}, Qt::blue, t0.addSecs(5));
    EXPECT_EQ(PdfImageFiles::Read(path).pixelColor(1, 1), QColor(Qt::blue));
    // Another size, even with the old time.
    Save(path, {30, 10}, Qt::green, t0);
    EXPECT_EQ(PdfImageFiles::Read(path).size(), QSize(30, 10));

    // A picture read before must not be handed out once its file is gone: the result is a null
    // image.
    QFile::remove(path);
    EXPECT_TRUE(PdfImageFiles::Read(path).isNull());
}

TEST(PdfImageFiles, DocumentsOneAfterAnotherSeeTheFileAsItIs) {
    PdfImageFiles::Clear();
    QTemporaryDir dir;
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
    const QString path = Save(dir.filePath("photo.png"), {8, 8}, Qt::red, t0);
    {
        PdfLibrary pdf;
        ASSERT_GT(pdf.AddImageFromFile(path), 0);
        pdf.DrawImage(0, 0, 100, 100);
        EXPECT_EQ(pdf.RenderPage(1, 72).pixelColor(50, 50), QColor(Qt::red));
    }
    // Size and path stay the same here, and the time moves by one second only.
    Save(path, {8, 8}, Qt::blue, t0.addSecs(1));
    PdfLibrary pdf;
    ASSERT_GT(pdf.AddImageFromFile(path), 0);
    pdf.DrawImage(0, 0, 100, 100);
    EXPECT_EQ(pdf.RenderPage(1, 72).pixelColor(50, 50), QColor(Qt::blue));
}

// A picture behind a link (a background, a photo, a title picture) that
// leads to a device or a pipe is skipped and told by the path the project
// gives, once, never by where the link leads.
TEST(PdfImageFiles, APictureBehindALinkIsToldByTheLinksPathOnce) {
    LoadProgramTexts();
    MemoryCeiling ceiling;
    QTemporaryDir dir;
    const QString zeros = dir.filePath("tlo.jpg");
    // /dev/zero gives bytes without end, so an attempt to read it whole would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    WatchedPipe pipe(dir.filePath("potok.png"));
    ASSERT_TRUE(pipe.Created());
    const QString toPipe = dir.filePath("zdjecie.png");
    ASSERT_TRUE(QFile::link(pipe.Path(), toPipe));
    for (const QString& path : {zeros, toPipe}) {
        // The answers are collected anew for each path. Two documents trying twice each make four
        // refusals, which must add up to one message.
        ScriptedAnswers answers;
        for (int document = 0; document < 2; ++document) {
            PdfLibrary pdf;
            EXPECT_EQ(pdf.AddImageFromFile(path, 6), 0) << path.toStdString();
            EXPECT_EQ(pdf.AddImageFromFile(path, 6), 0) << path.toStdString();
        }
        ASSERT_EQ(answers.Texts().size(), 1) << answers.Texts().join("\n").toStdString();
        EXPECT_TRUE(answers.Texts().first().contains("[" + path + "]")) << answers.Texts().first().toStdString();
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}
