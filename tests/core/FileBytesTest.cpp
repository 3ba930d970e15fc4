#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "core/FileBytes.h"

// Large files are read in parts side by side and small ones at once; files
// of no known size (as under /proc) are read as a stream. Every way gives
// the file's bytes.
TEST(FileBytes, ReadWholeFileGivesTheFilesBytes) {
    QTemporaryDir dir;
    std::mt19937 random(7);
    for (const qsizetype size : {qsizetype(0), qsizetype(5), qsizetype(3 * 1024 * 1024 + 17), qsizetype(9 * 1024 * 1024)}) {
        QByteArray content(size, Qt::Uninitialized);
        for (char& c : content)
            c = char(random());
        QFile out(dir.filePath(QString::number(size)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();

        QFile in(out.fileName());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(in, bytes)) << size;
        EXPECT_EQ(bytes, content) << size;
    }
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(status, bytes));
        EXPECT_TRUE(bytes.startsWith("Name:"));
    }
}
