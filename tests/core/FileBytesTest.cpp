#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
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

// A file a project names is read only when it is a regular file within its
// bound: a pipe, a device, a folder or a file beyond the bound is skipped
// at once and told once with its path; a missing file is left out quietly.
TEST(FileBytes, NamedFilesAreReadOnlyWhenRegularAndWithinTheirBound) {
    LoadProgramTexts();
    OddPaths odd;
    ASSERT_TRUE(odd.Ready());
    const QString &plain = odd.plain, &zeros = odd.zeros, &folder = odd.folder;
    const WatchedPipe& pipe = odd.pipe;

    struct Case {
        QString path;
        qint64 limit;
        bool read;
        bool told;
    };
    const Case cases[] = {
        {plain, 100, true, false},         {plain, 11, true, false},   {plain, 10, false, true},
        {zeros, 1 << 20, false, true},     {"/dev/zero", 1 << 20, false, true},
        {pipe.Path(), 1 << 20, false, true}, {folder, 1 << 20, false, true},
        {odd.FilePath("brak.txt"), 100, false, false},              {QString(), 100, false, false},
    };
    for (const Case& c : cases) {
        ScriptedAnswers answers;
        QByteArray bytes;
        EXPECT_EQ(ReadNamedFile(c.path, c.limit, bytes), c.read) << c.path.toStdString();
        if (c.read) {
            EXPECT_EQ(bytes, "Wspomnienia");
        }
        if (c.told) {
            ASSERT_EQ(answers.Texts().size(), 1) << c.path.toStdString();
            EXPECT_TRUE(answers.Texts().first().contains("[" + c.path + "]")) << answers.Texts().first().toStdString();
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty()) << c.path.toStdString();
        }
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";

    // Told once: a chart drawn again does not tell again.
    ScriptedAnswers answers;
    QFile file;
    EXPECT_FALSE(OpenNamedFile(pipe.Path(), 1 << 20, file));
    EXPECT_TRUE(answers.Texts().isEmpty());
}
