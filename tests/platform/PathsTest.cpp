#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "platform/Paths.h"

TEST(Paths, NamePartsAndSeparators) {
    using namespace Platform;
    EXPECT_EQ(NormalizePath("C:\\a\\\\b/c"), "C:/a/b/c");
    EXPECT_EQ(ExtractFilePath("/d/rodzina.vk8"), "/d/");
    EXPECT_EQ(ExtractFileName("/d/rodzina.vk8"), "rodzina.vk8");
    EXPECT_EQ(ExtractFileExt("/d.x/rodzina"), "");
    EXPECT_EQ(ExtractFileExt("/d/rodzina.tar.vk8"), ".vk8");
    EXPECT_EQ(ChangeFileExt("/d/a.dot", ".plain"), "/d/a.plain");
    EXPECT_EQ(ChangeFileExt("/d.x/a", ".plain"), "/d.x/a.plain");
    EXPECT_EQ(IncludeTrailingSeparator("/d"), "/d/");
    EXPECT_EQ(ExcludeTrailingSeparator("/d//"), "/d");
}

TEST(Paths, ProgramFileKeepsTheLinkName) {
    Platform::SetProgramFile("/opt/relavo/orvalis");
    EXPECT_EQ(Platform::ProgramFile(), "/opt/relavo/orvalis");
    EXPECT_EQ(Platform::ProgramFileFolder(), "/opt/relavo");
}

// Qt finds the documents folder in the desktop's list of the user's
// folders, which it opens without asking what it is: a named pipe there
// would hold every edition at its start for ever. The list is read only
// when it is a file; anything else is passed over, and the folder is the
// one Qt names without the list.
TEST(Paths, DocumentsFolderPassesOverAListOfFoldersThatIsNoFile) {
    MemoryCeiling ceiling;
    TempHome home;
    const QString list = home.ConfigFolder() + "/user-dirs.dirs";
    EXPECT_EQ(Platform::UserDirsFile(), list);
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    }
    Platform::FileRefusal passedOver = Platform::FileRefusal::NotRegular;
    EXPECT_EQ(Platform::DocumentsFolder(&passedOver), home.Path() + "/Dokumenty");
    EXPECT_EQ(passedOver, Platform::FileRefusal::None);
    QFile::remove(list);
    EXPECT_EQ(Platform::DocumentsFolder(&passedOver), home.DocumentsFolder());
    EXPECT_EQ(passedOver, Platform::FileRefusal::Missing);

    ASSERT_TRUE(MakeSparseFile(list, 50LL << 30));
    EXPECT_EQ(Platform::DocumentsFolder(&passedOver), home.DocumentsFolder());
    EXPECT_EQ(passedOver, Platform::FileRefusal::TooLarge);
    QFile::remove(list);
    ASSERT_TRUE(QFile::link("/dev/zero", list));
    EXPECT_EQ(Platform::DocumentsFolder(&passedOver), home.DocumentsFolder());
    EXPECT_EQ(passedOver, Platform::FileRefusal::NotRegular);
    QFile::remove(list);
    WatchedPipe pipe(list);
    ASSERT_TRUE(pipe.Created());
    EXPECT_EQ(Platform::DocumentsFolder(&passedOver), home.DocumentsFolder());
    EXPECT_EQ(passedOver, Platform::FileRefusal::NotRegular);
    EXPECT_FALSE(pipe.Opened()) << "Qt read the list of the user's folders";
}

// A folder is made with the folders above it; one that cannot be made is
// named with the system's reason, so that the message can say why.
TEST(Paths, ForceDirectoriesNamesTheFolderItCannotMakeAndWhy) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        QString folder;
        bool made;
        int error;
        QString failed;
    } cases[] = {
        {dir.path(), true, 0, ""},
        {dir.filePath("a/b/c/"), true, 0, ""},
        {dir.filePath("a/./b/../d"), true, 0, ""},
        {dir.filePath("plik/dane/x"), false, ENOTDIR, dir.filePath("plik/dane")},
        {dir.filePath("plik"), false, EEXIST, dir.filePath("plik")},
        {"  ", false, ENOENT, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        int error = 0;
        QString failed;
        EXPECT_EQ(Platform::ForceDirectories(c.folder, &error, &failed), c.made);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(QFileInfo(c.folder).isDir(), c.made);
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("a/d")).isDir());
}
