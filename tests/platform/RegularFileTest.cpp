#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

using Platform::FileRefusal;

// Only a regular file within its bound is read; anything else a path can
// name is refused at once with the reason, and never opened.
TEST(RegularFile, ReadsOnlyARegularFileWithinItsBound) {
    MemoryCeiling ceiling;
    OddPaths odd;
    ASSERT_TRUE(odd.Ready());
    const QString &plain = odd.plain, &zeros = odd.zeros, &folder = odd.folder, &toPipe = odd.toPipe;
    const WatchedPipe& pipe = odd.pipe;

    struct Case {
        QString path;
        qint64 limit;
        FileRefusal refusal;
    };
    const Case cases[] = {
        {plain, 100, FileRefusal::None},          {plain, 11, FileRefusal::None},
        {plain, 10, FileRefusal::TooLarge},       {zeros, 1 << 20, FileRefusal::NotRegular},
        {"/dev/zero", 1 << 20, FileRefusal::NotRegular}, {pipe.Path(), 1 << 20, FileRefusal::NotRegular},
        {toPipe, 1 << 20, FileRefusal::NotRegular}, {folder, 1 << 20, FileRefusal::NotRegular},
        {odd.FilePath("brak.txt"), 100, FileRefusal::Missing}, {QString(), 100, FileRefusal::Missing},
    };
    for (const Case& c : cases) {
        QByteArray bytes("stare");
        EXPECT_EQ(Platform::ReadRegularFile(c.path, c.limit, bytes), c.refusal) << c.path.toStdString();
        EXPECT_EQ(bytes, c.refusal == FileRefusal::None ? QByteArray("Wspomnienia") : QByteArray())
            << c.path.toStdString();
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
    EXPECT_TRUE(Platform::IsSkipped(FileRefusal::NotRegular));
    EXPECT_TRUE(Platform::IsSkipped(FileRefusal::TooLarge));
    EXPECT_FALSE(Platform::IsSkipped(FileRefusal::Missing));
    EXPECT_FALSE(Platform::IsSkipped(FileRefusal::Unreadable));

    // A file the system will not open says why (not for a user who reads everything).
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(plain, QFileDevice::WriteOwner));
        QByteArray bytes;
        QString error;
        EXPECT_EQ(Platform::ReadRegularFile(plain, 100, bytes, &error), FileRefusal::Unreadable);
        EXPECT_FALSE(error.isEmpty());
    }
}

// The ini files (the program's settings, the language tables) are text
// files: a pipe or a device in their place gives an empty document at once,
// which says why, and is never written back over what is there.
TEST(RegularFile, IniFilesOfPipesAndDevicesAreEmptyAndNeverWrittenBack) {
    MemoryCeiling ceiling;
    QTemporaryDir dir;
    WatchedPipe pipe(dir.filePath("Relavo.ini"));
    ASSERT_TRUE(pipe.Created());
    const QString zeros = dir.filePath("lang.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    const QString large = dir.filePath("duzy.ini");
    {
        QFile out(large);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(Platform::kLargestTextFile + 1));
    }
    for (const QString& path : {pipe.Path(), zeros, large}) {
        SCOPED_TRACE(path.toStdString());
        QString text = "stary";
        Platform::FileRefusal refusal = FileRefusal::None;
        EXPECT_FALSE(Platform::ReadTextFile(path, text, nullptr, &refusal));
        EXPECT_TRUE(Platform::IsSkipped(refusal));
        EXPECT_TRUE(text.isEmpty());

        IniFile ini(path);
        EXPECT_TRUE(Platform::IsSkipped(ini.ReadRefusal()));
        EXPECT_TRUE(ini.Sections().isEmpty());
        ini.WriteString("Ogolne", "Autor", "Jan");
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
    EXPECT_FALSE(QFileInfo(pipe.Path()).isFile()) << "the pipe was written over";
    EXPECT_EQ(QFileInfo(zeros).symLinkTarget(), "/dev/zero");
    EXPECT_EQ(QFileInfo(large).size(), Platform::kLargestTextFile + 1);

    // A missing file is a first start: an empty document that is written.
    const QString fresh = dir.filePath("nowy.ini");
    IniFile ini(fresh);
    EXPECT_EQ(ini.ReadRefusal(), FileRefusal::Missing);
    ini.SetFileName(fresh);
    ini.WriteString("Ogolne", "Autor", "Jan");
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(IniFile(fresh).ReadString("Ogolne", "Autor", QString()), "Jan");
    EXPECT_EQ(IniFile(fresh).ReadRefusal(), FileRefusal::None);
}
