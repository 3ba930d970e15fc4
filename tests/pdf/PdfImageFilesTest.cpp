#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "pdf/PdfImageFiles.h"
#include "pdf/PdfLibrary.h"

namespace {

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
    Save(path, {8, 8}, Qt::blue, t0.addSecs(1));
    PdfLibrary pdf;
    ASSERT_GT(pdf.AddImageFromFile(path), 0);
    pdf.DrawImage(0, 0, 100, 100);
    EXPECT_EQ(pdf.RenderPage(1, 72).pixelColor(50, 50), QColor(Qt::blue));
}
