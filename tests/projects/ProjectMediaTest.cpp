/*
 * Exercises copying a photo into a project's media folder and the naming of that folder. The
 * fixture builds a temporary tree with a target folder and a separate source folder; its tests
 * write real files there and check both the returned name and the bytes on disk. The return value
 * carries the outcome: a bare file name after a copy, the unchanged source path when no copy could
 * be made, an empty string when there is no source. The folder test runs inside an EditionScope
 * instead, which points DataRoot into a temporary home.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectMedia.h"

namespace {

class PhotoCopy : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + "/Multimedia/Files_X";
        QDir().mkpath(folder);
        QDir().mkpath(dir.path() + "/Zdjęcia");
    }
    QString writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QByteArray readFile(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir dir;
    QString folder;
};

}  // namespace

TEST_F(PhotoCopy, CopiesUnderALowerCaseLocalName) {
    const QString source = writeFile(dir.path() + "/Zdjęcia/Jan KOWALSKI.JPG", "aaaa");
    EXPECT_EQ(CopyPhotoToProjectFolder(source, folder), "local_jan kowalski.jpg");
    // The folder keeps its own capitals.
    EXPECT_EQ(readFile(folder + "/local_jan kowalski.jpg"), "aaaa");
    // The same photo again: the copy is reused.
    EXPECT_EQ(CopyPhotoToProjectFolder(source, folder), "local_jan kowalski.jpg");
    EXPECT_FALSE(QFile::exists(folder + "/local_jan kowalski (2).jpg"));
}

TEST_F(PhotoCopy, ADifferentPhotoOfTheSameNameGetsANumber) {
    // One byte here against two in the source: the contents differ, so the plain name cannot be
    // reused and the copy takes number 2.
    writeFile(folder + "/local_a.jpg", "1");
    const QString source = writeFile(dir.path() + "/A.jpg", "22");
    EXPECT_EQ(CopyPhotoToProjectFolder(source, folder), "local_a (2).jpg");
    const QString third = writeFile(dir.path() + "/Zdjęcia/a.jpg", "333");
    EXPECT_EQ(CopyPhotoToProjectFolder(third, folder), "local_a (3).jpg");
    EXPECT_EQ(readFile(folder + "/local_a (3).jpg"), "333");

    // With the plain name, 2 and 3 already taken, this fills every number up to 30 with other
    // contents. The next copy gives up and hands back the full source path.
    for (int n = 4; n <= 30; ++n)
        writeFile(folder + QString("/local_a (%1).jpg").arg(n), "x");
    const QString fourth = writeFile(dir.path() + "/Zdjęcia/A.JPG", "4444");
    EXPECT_EQ(CopyPhotoToProjectFolder(fourth, folder), fourth);
}

TEST_F(PhotoCopy, FailurePathsKeepAUsableName) {
    EXPECT_EQ(CopyPhotoToProjectFolder(QString(), folder), "");
    EXPECT_EQ(CopyPhotoToProjectFolder(dir.path() + "/brak.jpg", folder), "");
    const QString source = writeFile(dir.path() + "/b.png", "b");
    EXPECT_EQ(CopyPhotoToProjectFolder(source, dir.path() + "/nie ma"), source);
    // Doubled separators fold.
    EXPECT_EQ(CopyPhotoToProjectFolder(dir.path() + "//b.png", folder + "/"), "local_b.png");

    // A folder nobody can write to (the kernel's own): the source stays, and
    // the caller learns why.
    bool failed = false;
    EXPECT_EQ(CopyPhotoToProjectFolder(source, "/proc", &failed), source);
    EXPECT_TRUE(failed);
}

TEST(ProjectMediaFolder, NamedAfterTheUuidOrTheProjectFile) {
    EditionScope edition("YV");
    EXPECT_EQ(ProjectMediaFolder(nullptr, "/x/Projekty/Ród Nowaków.qvx", false),
              DataRoot + "Multimedia/files_Ród Nowaków");
    EXPECT_EQ(ProjectMediaFolder(nullptr, "Ród Nowaków", false), DataRoot + "Multimedia/files_Ród Nowaków");
    GF_WachlarzProjekt p;
    // Without a ProjektUUID the project file still names the folder; once set, the UUID wins over
    // "a.qvx".
    EXPECT_EQ(ProjectMediaFolder(&p, "a.qvx", false), DataRoot + "Multimedia/files_a");
    p.ProjektUUID = "{1-2}";
    // The last argument true also creates the folder, which the exists check needs.
    const QString folder = ProjectMediaFolder(&p, "a.qvx", true);
    EXPECT_EQ(folder, DataRoot + "Multimedia/files_{1-2}");
    EXPECT_TRUE(QDir(folder).exists());
}
