#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "RecordTestDatabase.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "database/FamilyDatabaseFile.h"
#include "database/TDM.h"
#include "database/TZdjecie.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTestSupport.h"

namespace {

// Level-0 records of a kind, counted in the file itself (not through the
// reader): the lines are ASCII apart from the values, so the bytes are taken
// as Latin-1 unless the file is UTF-16.
int countRecords(const QString& path, const QString& kind) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // UTF-16 shows by its mark or by a zero byte in the first character.
    const bool bigEndian = bytes.startsWith("\xFE\xFF") || (bytes.size() > 1 && bytes[0] == 0);
    const bool littleEndian = bytes.startsWith("\xFF\xFE") || (bytes.size() > 1 && bytes[1] == 0);
    const QString text = bigEndian      ? QStringDecoder(QStringConverter::Utf16BE)(bytes)
                         : littleEndian ? QStringDecoder(QStringConverter::Utf16LE)(bytes)
                                        : QString::fromLatin1(bytes);
    const QRegularExpression head(QStringLiteral("^\\s*0 +@[^@]+@ +") + kind + QStringLiteral("\\s*$"),
                                  QRegularExpression::MultilineOption);
    int count = 0;
    for (auto match = head.globalMatch(text); match.hasNext(); match.next())
        ++count;
    return count;
}

}  // namespace

TEST(LoadFamilyDatabaseFile, ChoosesTheImportByExtension) {
    LoadProgramTexts();
    EXPECT_TRUE(IsGedcomDataFile("/a/b.GED"));
    EXPECT_FALSE(IsGedcomDataFile("/a/b.ged.vk8"));

    CurrentDatabase current;
    ScriptedAnswers answers;
    const QString gedcom = SourcePath("tests/data/gedcom/rodzina.ged");
    ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, gedcom));
    EXPECT_TRUE(current.db.ZGedcom);
    EXPECT_EQ(DM.LastLoadedFile, gedcom);
    EXPECT_EQ(current.db.GetOsobaCount(), 4);
    EXPECT_EQ(current.db.GetRodzinaCount(), 1);

    // Read again: emptied first, so nothing is doubled.
    ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, gedcom));
    EXPECT_EQ(current.db.GetOsobaCount(), 4);

    const QString kinmara = SourcePath("tests/data/rodzina.vk8");
    ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, kinmara));
    EXPECT_FALSE(current.db.ZGedcom);
    EXPECT_EQ(DM.LastLoadedFile, kinmara);

    // A GEDCOM file that cannot be read: no box, the reason, the data kept.
    const int persons = current.db.GetOsobaCount();
    QString error;
    EXPECT_FALSE(LoadFamilyDatabaseFile(current.db, "/nonexistent/brak.ged", &error));
    EXPECT_TRUE(error.contains("brak.ged"));
    EXPECT_EQ(current.db.GetOsobaCount(), persons);
    EXPECT_FALSE(current.db.ZGedcom);
    EXPECT_TRUE(answers.Requests().empty());
}

TEST(LoadFamilyDatabaseFile, FilesOfOtherProgramsImportWholly) {
    if (!SharedDataAvailable())
        GTEST_SKIP();
    LoadProgramTexts();
    ScriptedAnswers answers;
    QDirIterator files(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        CurrentDatabase current;
        ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, path)) << path.toStdString();
        EXPECT_EQ(current.db.GetOsobaCount(), countRecords(path, "INDI")) << path.toStdString();
        EXPECT_EQ(current.db.GetRodzinaCount(), countRecords(path, "FAM")) << path.toStdString();
        // Dates that cannot be read or ranges written backwards are the
        // only problems of these files.
        for (const QString& problem : GlobalGedcomReader().Bledy)
            EXPECT_TRUE(IsDateProblem(problem)) << path.toStdString() << problem.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 5);
    EXPECT_TRUE(answers.Requests().empty());
}

TEST(LoadFamilyDatabaseFile, PhotosNamedRelativeToTheGedcomFileStayWhereTheyAre) {
    if (!SharedDataAvailable())
        GTEST_SKIP();
    CurrentDatabase current;
    ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, SharedDataPath("gedcom/kennedy/kennedy.ged")));
    const QString folder = QFileInfo(SharedDataPath("gedcom/kennedy")).canonicalFilePath();
    int defaults = 0;
    for (const auto& person : current.db.Osoby) {
        if (person->IdZdjecieDomyslne == -1)
            continue;
        ++defaults;
        const TZdjecie* photo = current.db.FindPhotoById(person->IdZdjecieDomyslne);
        ASSERT_TRUE(photo);
        EXPECT_TRUE(QFileInfo(photo->Plik).isFile()) << photo->Plik.toStdString();
        EXPECT_TRUE(QFileInfo(photo->Plik).canonicalFilePath().startsWith(folder)) << photo->Plik.toStdString();
    }
    EXPECT_GT(defaults, 3);
}

// Neither a device nor a pipe is opened, and a file larger than memory is
// not read: each is told for what it is, with its path (and size).
TEST(LoadFamilyDatabaseFile, NoDeviceNoPipeAndNoFileBeyondTheBoundIsOpened) {
    MemoryCeiling ceiling;
    LoadProgramTexts();
    CurrentDatabase current;
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.vk8")));
    WatchedPipe gedcomPipe(dir.filePath("potok.ged"));
    WatchedPipe kinmaraPipe(dir.filePath("potok.vk8"));
    ASSERT_TRUE(gedcomPipe.Created() && kinmaraPipe.Created());
    for (const QString& path : {QStringLiteral("/dev/zero"), dir.filePath("zero.vk8"), gedcomPipe.Path(),
                                kinmaraPipe.Path()}) {
        ScriptedAnswers answers;
        QString error;
        EXPECT_FALSE(LoadFamilyDatabaseFile(current.db, path, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", path))) << error.toStdString();
    }
    EXPECT_FALSE(gedcomPipe.Opened());
    EXPECT_FALSE(kinmaraPipe.Opened());
    for (const char* name : {"ogromna.vk8", "ogromny.ged"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(MakeSparseFile(path, 50LL << 30));
        ScriptedAnswers answers;
        QString error;
        EXPECT_FALSE(LoadFamilyDatabaseFile(current.db, path, &error)) << name;
        EXPECT_TRUE(error.contains(LangManager().FormatText("PLIK_ZA_DUZY", path, "50 GB", "1 GB")))
            << error.toStdString();
    }
}
