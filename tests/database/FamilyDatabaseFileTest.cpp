#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "RecordTestDatabase.h"
#include "TestSupport.h"
#include "database/FamilyDatabaseFile.h"
#include "database/TDM.h"
#include "database/TZdjecie.h"
#include "sources/GedcomReader.h"

namespace {

// Level-0 records of a kind in the reader's decoded lines.
int countRecords(const GedcomReader& reader, const QString& kind) {
    const QRegularExpression head(QStringLiteral("^0 +@[^@]+@ +") + kind + QStringLiteral("\\s*$"));
    int count = 0;
    for (qsizetype i = 0; i < reader.Linie.size(); ++i)
        if (head.match(reader.Linie[i]).hasMatch())
            ++count;
    return count;
}

}  // namespace

TEST(LoadFamilyDatabaseFile, ChoosesTheImportByExtension) {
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
    ScriptedAnswers answers;
    QDirIterator files(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        CurrentDatabase current;
        ASSERT_TRUE(LoadFamilyDatabaseFile(current.db, path)) << path.toStdString();
        const GedcomReader& reader = GlobalGedcomReader();
        EXPECT_EQ(current.db.GetOsobaCount(), countRecords(reader, "INDI")) << path.toStdString();
        EXPECT_EQ(current.db.GetRodzinaCount(), countRecords(reader, "FAM")) << path.toStdString();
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
