// The two decisions the GEDCOM import leaves to the family database: where
// a media file is stored and a wife's married surname.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RecordTestDatabase.h"
#include "TestSupport.h"
#include "database/MediaImportSettings.h"

namespace {

// Builds persons 1 and 2 and family 10, which names them as husband and wife. The IDs are fixed,
// so it can be called once per database. The persons' own family lists stay empty, because the
// surname rule finds both spouses through the family record.
TRodzina* couple(CurrentDatabase& c, const QString& husband, int husbandSex, const QString& wife) {
    TDaneOsoby* h = c.AddPerson(1);
    h->Nazwisko = husband;
    h->Plec = husbandSex;
    TDaneOsoby* w = c.AddPerson(2);
    w->Nazwisko = wife;
    w->Plec = 0;
    TRodzina* family = c.AddFamily(10);
    family->IdMaz = 1;
    family->IdZona = 2;
    return family;
}

}  // namespace

// With sex 1 a final "ski" becomes "ska", with sex 0 "ska" becomes "ski", and the ending keeps its
// capitals. Other surnames are taken over unchanged, and so is one that is nothing but the ending
// ("Ski") or belongs to a husband with sex 2. An empty husband's surname leaves the wife's alone.
TEST(ApplyHusbandSurnameToWife, GenderedFormOfTheHusbandsSurname) {
    struct Case {
        const char* husband;
        int sex;
        const char* wife;
        const char* result;
    } cases[] = {
        {"Lipski", 1, "Wrona", "Lipska"},       {"Zawadzki", 1, "Wrona", "Zawadzka"},
        {"Górecki", 1, "Wrona", "Górecka"},     {"Wrona", 1, "Lipska", "Wrona"},
        {"Zielińska", 0, "Nowak", "Zieliński"}, {"LIPSKI", 1, "Nowak", "LIPSKA"},
        {"Ski", 1, "Nowak", "Ski"},             {"Lipski", 2, "Nowak", "Lipski"},
        {"", 1, "Nowak", "Nowak"},
    };
    for (const Case& c : cases) {
        // A fresh database for each case, since couple() uses the same IDs every time.
        CurrentDatabase db;
        TRodzina* family = couple(db, c.husband, c.sex, c.wife);
        db.db.ApplyHusbandSurnameToWife(*family);
        EXPECT_EQ(db.db.FindPersonById(2)->Nazwisko, c.result) << c.husband << " " << c.wife;
    }
}

TEST(ApplyHusbandSurnameToWife, UpdateTimeOnlyOnAChangeAndOnlyWithBothSpouses) {
    CurrentDatabase db;
    TRodzina* family = couple(db, "Lipski", 1, "Lipska");
    TDaneOsoby* wife = db.db.FindPersonById(2);
    // A marker value far below any real time: if it is still 5 after the call, the record was not
    // touched.
    wife->DataAktualizacji = 5;
    db.db.ApplyHusbandSurnameToWife(*family);
    EXPECT_EQ(wife->DataAktualizacji, 5);

    // "Wrona" would turn into "Lipska" if the husband were found, so only the unknown ID can keep
    // it here.
    wife->Nazwisko = "Wrona";
    family->IdMaz = 99;  // names nobody
    db.db.ApplyHusbandSurnameToWife(*family);
    EXPECT_EQ(wife->Nazwisko, "Wrona");

    family->IdMaz = 1;
    db.db.ApplyHusbandSurnameToWife(*family);
    EXPECT_EQ(wife->Nazwisko, "Lipska");
    EXPECT_GT(wife->DataAktualizacji, 5);
}

TEST(ApplyHusbandSurnameToWife, AskedOnlyWhenAskIsSet) {
    CurrentDatabase db;
    TRodzina* family = couple(db, "Lipski", 1, "Wrona");
    ScriptedAnswers answers;
    // The answer has to be queued before the call that puts the question.
    answers.Push(Msg::Cancel);
    db.db.ApplyHusbandSurnameToWife(*family, true);
    EXPECT_EQ(db.db.FindPersonById(2)->Nazwisko, "Wrona");
    // Stops the test here if nothing was asked, because the next line reads the first text.
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Texts()[0], "Czy chcesz zmienić nazwisko kobiety na : [ Lipska ] ?");
    // The refusal left the surname as it was, so the same call asks again and now makes the
    // change.
    answers.Push(Msg::Yes);
    db.db.ApplyHusbandSurnameToWife(*family, true);
    EXPECT_EQ(db.db.FindPersonById(2)->Nazwisko, "Lipska");
}

namespace {

// Gives each test its own temporary folder with an empty Media folder to import into and src
// folders to import from. The folder tree is deleted along with the fixture.
class ImportMediaFileTest : public ::testing::Test {
protected:
    ImportMediaFileTest() {
        QDir(dir.path()).mkpath("Media");
        QDir(dir.path()).mkpath("src/Other");
    }
    // Writes a file below the temporary folder and returns its full path. The subfolder must exist
    // already, as opening a file does not create it. The file is closed when the function returns,
    // so the import sees its whole content.
    QString write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir.filePath(relative);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QStringList mediaFiles() const { return QDir(media).entryList(QDir::Files, QDir::Name); }

    // Must stay above media, whose initial value is computed from it.
    QTemporaryDir dir;
    QString media = dir.filePath("Media");
    VKBaza db;
    ScriptedAnswers answers;
};

}  // namespace

TEST_F(ImportMediaFileTest, TheProgramKeepsFilesWhereTheyAre) {
    const QString source = write("src/Foto.JPG", "a");
    EXPECT_EQ(gTrybKopiowaniaMultimediow, 1);
    EXPECT_EQ(db.ImportMediaFile(source), source);
    // Mode 1 passed outright keeps the file too, even with a usable media folder at hand.
    EXPECT_EQ(db.ImportMediaFile(source, 1, media), source);
    // Without a media folder nothing can be copied either.
    EXPECT_EQ(db.ImportMediaFile(source, 0, dir.filePath("missing")), source);
    EXPECT_TRUE(mediaFiles().isEmpty());
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(ImportMediaFileTest, CopiesUnderTheLowerCasedNameAndReusesIdenticalFiles) {
    const QString source = write("src/Foto.JPG", "one");
    const QString copied = db.ImportMediaFile(source, 0, media);
    // The folder keeps its letter case; only the file name is lower-cased.
    EXPECT_EQ(copied, media + "/foto.jpg");
    // The name is taken now, but by a file with the same content, so its path is returned and
    // nothing is copied.
    EXPECT_EQ(db.ImportMediaFile(source, 0, media), copied);

    // A different file of the same name gets a numbered name.
    const QString other = write("src/Other/Foto.JPG", "two");
    // "two" differs from the "one" in foto.jpg, so the number 2 is tried. A numbered name keeps
    // the letter case of the source. The second call finds its own earlier copy there and does not
    // go on to 3.
    EXPECT_EQ(db.ImportMediaFile(other, 0, media), media + "/Foto (2).JPG");
    EXPECT_EQ(db.ImportMediaFile(other, 0, media), media + "/Foto (2).JPG");
    EXPECT_EQ(mediaFiles(), (QStringList{"Foto (2).JPG", "foto.jpg"}));
    // A new name given by the caller replaces the file's own.
    EXPECT_EQ(db.ImportMediaFile(other, 0, media, "Portret.png"), media + "/portret.png");
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(ImportMediaFileTest, EveryNumberedNameTaken) {
    write("Media/a.jpg", "x");
    // Fills the numbers up to 30, the last one tried. Each file holds "x", so none can be reused
    // for "different", and the result is an empty path, not the source path.
    for (int n = 2; n <= 30; ++n)
        write(QStringLiteral("Media/a (%1).jpg").arg(n), "x");
    const QString source = write("src/a.jpg", "different");
    EXPECT_EQ(db.ImportMediaFile(source, 0, media), "");
}

TEST_F(ImportMediaFileTest, ModeTwoAsksFirst) {
    const QString source = write("src/b.png", "b");
    answers.Push(Msg::No);
    // A refused copy is no failure: the record goes on pointing at the source.
    EXPECT_EQ(db.ImportMediaFile(source, 2, media), source);
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Texts()[0], source + "\r\n\r\nCzy skopiować plik do folderu z plikami multimedialnymi? [" +
                                      media + "]");
    answers.Push(Msg::Yes);
    EXPECT_EQ(db.ImportMediaFile(source, 2, media), media + "/b.png");
    // Nobody can be asked without boxes: the file stays where it is.
    QFile::remove(media + "/b.png");
    EXPECT_EQ(db.ImportMediaFile(source, 2, media, QString(), false), source);
    // The two requests are the refused and the accepted one; the last call added none.
    EXPECT_EQ(answers.Requests().size(), 2u);
    EXPECT_TRUE(mediaFiles().isEmpty());
}

TEST_F(ImportMediaFileTest, AFailedCopyIsReportedAndGivesNoPath) {
    // The kernel's own folder exists but takes no files.
    const QString source = write("src/c.jpg", "c");
    // Unlike a missing folder, which gives back the source path, a failed copy gives an empty one.
    // The last argument only silences the message.
    EXPECT_EQ(db.ImportMediaFile(source, 0, "/proc", QString(), false), "");
    EXPECT_TRUE(answers.Requests().empty());
    EXPECT_EQ(db.ImportMediaFile(source, 0, "/proc"), "");
    EXPECT_EQ(answers.Texts(), QStringList{"Nie można skopiować pliku do katalogu: /proc [" + source + "]"});
}
