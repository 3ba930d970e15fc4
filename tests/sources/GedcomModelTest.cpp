// A GEDCOM file opened as the genealogy model: persons, families and media
// as the person picker and the publications see them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "GedcomNameForms.h"
#include "GedcomTestSupport.h"
#include "ProgramTexts.h"
#include "sources/VK_Baza.h"

namespace {

// Opens the file as the program does; fails the test when it cannot.
void open(VK_Baza& model, const QString& path) {
    GlobalGedcomReader().PokazBledy = false;
    ASSERT_TRUE(model.Open(path, true, QString())) << model.TekstBledu.toStdString();
    GlobalGedcomReader().PokazBledy = true;
}

}  // namespace

TEST(GedcomModel, FamilyFile) {
    VK_Baza model;
    open(model, GedcomFixture("rodzina.ged"));
    EXPECT_TRUE(model.IsGedcomSource());
    ASSERT_EQ(model.PersonCount(), 4);

    const VK_Osoba* jan = model.FindPerson(-1, "@I1@");
    ASSERT_NE(jan, nullptr);
    EXPECT_EQ(jan->ID, 1);
    EXPECT_EQ(jan->Imie, "Jan Józef") << "blanks between given names folded";
    EXPECT_EQ(jan->Nazwisko, "Kowalski");
    EXPECT_EQ(jan->Plec, 1);
    EXPECT_EQ(jan->DataUr.Qualifier, '7');
    EXPECT_EQ(jan->DataUr.Year(), 1850);
    EXPECT_EQ(jan->DataZg.ToStorageText(), "#401011900#05051901");
    EXPECT_EQ(jan->MiejsceUr, "Łódź");
    EXPECT_EQ(jan->MiejscePochowku, "Cmentarz Rakowicki");
    EXPECT_TRUE(jan->IsDeceased());

    const VK_Osoba* anna = model.FindPerson(2);
    EXPECT_EQ(anna->Imie, "Anna Maria");
    EXPECT_EQ(anna->Nazwisko, "Kowalska") << "the married name";
    EXPECT_EQ(anna->Rodowe, "Nowak");
    EXPECT_EQ(anna->Plec, 0);
    EXPECT_EQ(model.FindPerson(3)->DataUr.ToStorageText(), "#100121880");

    // Both spouses list the family; children keep their order and an
    // unknown child is left out.
    ASSERT_EQ(model.Rodziny.size(), 1u);
    const VK_Rodzina& f = model.Rodziny[0];
    EXPECT_EQ(f.ID, 5);
    EXPECT_EQ(f.Maz, 1);
    EXPECT_EQ(f.Zona, 2);
    EXPECT_EQ(jan->IdRodzin, std::vector<int>{5});
    EXPECT_EQ(anna->IdRodzin, std::vector<int>{5});
    EXPECT_EQ(f.Dzieci, (std::vector<int>{4, 3}));
    EXPECT_EQ(f.RodzajZwiazku, "Ślub");
    EXPECT_EQ(f.Typ, 1);
    EXPECT_EQ(f.DataSlubu.ToStorageText(), "#400001875#00001876");
    EXPECT_EQ(model.FindParentsFamily(3), &f);

    // The reader keeps the converted IDs.
    EXPECT_EQ(GlobalGedcomReader().Osoby[3].ID, 4);
}

// Each record written three times under its xref makes one person, one
// union and one child place, as the file written once does.
TEST(GedcomModel, ARecordRepeatedUnderItsXrefIsReadOnce) {
    LoadProgramTexts();
    const QStringList once = {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 SEX M", "1 FAMS @F1@", "0 @I2@ INDI",
                              "1 NAME Anna /Lis/", "1 SEX F", "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Piotr /Lis/",
                              "1 FAMC @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
                              "0 @N1@ NOTE Notatka"};
    GedcomFiles files;
    VK_Baza model;
    open(model, files.WriteLines(GedcomLines(once + once + once)));
    ASSERT_EQ(model.PersonCount(), 3);
    ASSERT_EQ(model.Rodziny.size(), 1u);
    const VK_Rodzina& f = model.Rodziny[0];
    EXPECT_EQ(f.Dzieci.size(), 1u);
    EXPECT_EQ(model.FindPerson(-1, "@I1@")->IdRodzin, std::vector<int>{f.ID});
    EXPECT_EQ(model.FindPerson(-1, "@I2@")->IdRodzin, std::vector<int>{f.ID});

    const GedcomReader& reader = GlobalGedcomReader();
    EXPECT_EQ(reader.Osoby.size(), 3u);
    EXPECT_EQ(reader.Rodziny.size(), 1u);
    EXPECT_EQ(reader.Notatki.size(), 1u);
    ASSERT_EQ(reader.Bledy.size(), 10) << reader.Bledy.join('\n').toStdString();
    for (const char* xref : {"@I1@", "@I2@", "@I3@", "@F1@", "@N1@"})
        EXPECT_EQ(reader.Bledy.filter(xref).size(), 2) << xref;
}

// Persons whose NAME has no slashes (royalty, gods, fictional families)
// are named by their given names in the model every publication reads.
TEST(GedcomModel, NamesWithoutSlashesAreGivenNames) {
    VK_Baza model;
    open(model, GedcomFixture("imiona_bez_ukosnikow.ged"));
    ASSERT_EQ(model.PersonCount(), 7);
    const struct {
        const char* xref;
        const char* given;
        const char* surname;
        const char* shown;  // given names and surname, as the picker and the boxes show them
    } persons[] = {
        {"@I1@", "Kazuhito", "", "Kazuhito"},
        {"@I2@", "1. Suizei", "", "1. Suizei"},
        {"@I3@", "Anna Maria", "Kowalska", "Anna Maria Kowalska"},  // SURN takes its part
        {"@I4@", "Jimmu", "", "Jimmu"},
        {"@I5@", "Ahiratsu", "", "Ahiratsu"},
        {"@I6@", "Frodo", "", "Frodo"},
        {"@I7@", "Rosie", "Cotton", "Rosie Cotton"},
    };
    for (const auto& p : persons) {
        const VK_Osoba* person = model.FindPerson(-1, p.xref);
        ASSERT_NE(person, nullptr) << p.xref;
        EXPECT_EQ(person->Imie, p.given) << p.xref;
        EXPECT_EQ(person->Nazwisko, p.surname) << p.xref;
        EXPECT_EQ(person->FormatName(VK_Osoba::NameGivenSurname), p.shown) << p.xref;
    }
}

// Typed names, suffixes and surname prefixes in the model: every layout of
// the full name ends with the suffix, in either order of the names; the
// birth surname alone goes without it.
TEST(GedcomModel, TypedNamesSuffixesAndSurnamePrefixes) {
    GedcomFiles files;
    VK_Baza model;
    open(model, files.WriteLines(GedcomLines(GedcomNameFormRecords())));
    const std::vector<GedcomNameForm> forms = GedcomNameForms();
    ASSERT_EQ(model.PersonCount(), int(forms.size()));
    for (size_t i = 0; i < forms.size(); ++i) {
        const GedcomNameForm& form = forms[i];
        const std::string where = form.lines.join(" | ").toStdString();
        const VK_Osoba* person = model.FindPerson(-1, QStringLiteral("@I%1@").arg(i + 1));
        ASSERT_NE(person, nullptr) << where;
        EXPECT_EQ(person->Imie, form.given) << where;
        EXPECT_EQ(person->Nazwisko, form.surname) << where;
        EXPECT_EQ(person->Sufiks, form.suffix) << where;
        EXPECT_EQ(person->Rodowe, form.maiden) << where;
        EXPECT_EQ(person->FormatName(VK_Osoba::NameGivenSurname), form.printed) << where;
        if (form.printed.isEmpty())
            continue;
        const QString maiden = form.maiden == form.surname ? QString() : " z d. " + form.maiden;
        EXPECT_EQ(person->FormatName(VK_Osoba::NameForBooks), form.printed + maiden) << where;
        const QString surnameFirst = QStringList{form.surname, form.given, form.suffix}.join(' ').simplified();
        EXPECT_EQ(person->FormatName(VK_Osoba::NameSurnameGiven), surnameFirst) << where;
        EXPECT_EQ(person->FormatName(VK_Osoba::NameBirthSurname), form.maiden) << where;
    }
}

TEST(GedcomModel, MediaLinksAndPictures) {
    GedcomFiles files;
    const QString path = files.WriteLines(GedcomLines({
        "0 @P1@ Picture", "1 PATH a.jpg", "0 @P2@ Picture", "1 PATH b.jpg",
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "1 SEX m",
        "1 OBJE", "2 FILE akt.pdf", "1 OBJE", "2 FILE foto.jpeg", "1 OBJE", "2 FILE drugie.png",
        "0 @I2@ INDI", "1 NAME Ewa /Nowak/",
        "1 OBJE", "2 FORM image/jpeg", "2 FILE skan.tif",
        "1 PICTURES @P1@, @P404@ @P2@", "2 PRIMARY @P2@",
        "0 @I3@ INDI", "1 OBJE", "2 FORM IMAGE/JPEG", "2 FILE skan.tif",
        "0 INDI", "1 NAME Bez /Odnośnika/",
        "0 @F1@ FAM", "1 HUSB @I404@", "1 WIFE @I2@", "1 CHIL @I3@"}));
    VK_Baza model;
    open(model, path);
    ASSERT_EQ(model.PersonCount(), 3) << "an individual without xref is skipped";

    const VK_Osoba& jan = *model.FindPerson(1);
    EXPECT_EQ(jan.Plec, 2) << "a lower-case SEX value";
    EXPECT_EQ(jan.IdMultimediow, (std::vector<int>{2, 3})) << "links after the first picture are dropped";
    EXPECT_EQ(jan.IdZdjecieDomyslne, 3);
    EXPECT_EQ(model.FindMedia(3)->Plik, "foto.jpeg");
    EXPECT_EQ(model.FindMedia(4), nullptr) << "the dropped link's ID belongs to nothing";

    const VK_Osoba& ewa = *model.FindPerson(5);
    EXPECT_EQ(ewa.IdMultimediow, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(ewa.IdZdjecieDomyslne, 8) << "PRIMARY wins over the FORM image/jpeg link";
    EXPECT_EQ(model.FindMedia(8)->Plik, "b.jpg");

    EXPECT_EQ(model.FindPerson(9)->IdZdjecieDomyslne, -1) << "FORM is compared exactly";
    EXPECT_EQ(model.FindPerson(9)->IdMultimediow, std::vector<int>{10});

    ASSERT_EQ(model.Rodziny.size(), 1u);
    EXPECT_EQ(model.Rodziny[0].ID, 11);
    EXPECT_EQ(model.Rodziny[0].Maz, -1);
    EXPECT_EQ(model.Rodziny[0].Zona, 5);
    EXPECT_EQ(ewa.IdRodzin, std::vector<int>{11});
    EXPECT_EQ(model.Rodziny[0].RodzajZwiazku, "");
    EXPECT_EQ(model.Rodziny[0].Typ, 0);
}

TEST(GedcomModel, FilesThatCannotBeOpened) {
    GedcomFiles files;
    VK_Baza model;
    EXPECT_FALSE(model.Open(files.Folder() + "/brak.GED", true, QString()));
    EXPECT_FALSE(model.TekstBledu.isEmpty());
    EXPECT_EQ(model.PersonCount(), 0);
    EXPECT_FALSE(model.Open(files.Write("<?xml version=\"1.0\"?><BazaVK8/>", "baza.ged"), true, QString()));
    EXPECT_TRUE(model.TekstBledu.contains("GEDCOM"));
    EXPECT_FALSE(model.IsGedcomSource());

    // A file cut off inside a record opens with what it holds, after saying so.
    ScriptedAnswers answers;
    EXPECT_TRUE(model.Open(GedcomFixture("cut-off.ged"), true, QString()));
    EXPECT_EQ(model.PersonCount(), 2);
    EXPECT_EQ(answers.Texts().size(), 1);
}

// Dates as real files write them come into the model; one that cannot be
// read is listed among the file's problems with its person, a death's date
// that only says the person died is not (he died, on no date), and a
// person of a year before Christ is one long dead.
TEST(GedcomModel, DatesAsRealFilesWriteThem) {
    LoadProgramTexts();
    VK_Baza model;
    open(model, GedcomFixture("daty_z_plikow.ged"));
    const std::pair<const char*, std::pair<const char*, const char*>> persons[] = {
        {"@I1@", {"#400001014#00001020", "#800001023#00001032"}},
        {"@I2@", {"#400001076#00001088", ""}},
        {"@I3@", {"#430041056#00001058", ""}},
        {"@I4@", {"#300000466", "#300000499"}},
        {"@I5@", {"#104081900", ""}},
        {"@I6@", {"#10000-0065", "#10000-0008"}},
        {"@I7@", {"#70000-0990", ""}},
        {"@I8@", {"", "#900001580"}},
        // Placeholders of a day and a month, a day and month without its
        // year, a range of months, and deaths without a date.
        {"@I9@", {"#100001945", ""}},
        {"@I10@", {"#430121849#02011850", ""}},
        {"@I11@", {"#400061900#00121900", ""}},
    };
    for (const auto& [xref, dates] : persons) {
        const VK_Osoba* person = model.FindPerson(-1, xref);
        ASSERT_NE(person, nullptr) << xref;
        EXPECT_EQ(person->DataUr.ToStorageText(), dates.first) << xref;
        EXPECT_EQ(person->DataZg.ToStorageText(), dates.second) << xref;
    }
    for (const char* xref : {"@I9@", "@I10@", "@I11@"})
        EXPECT_TRUE(model.FindPerson(-1, xref)->IsDeceased()) << xref;
    EXPECT_EQ(model.Rodziny.at(0).DataSlubu.ToStorageText(), "#400001089#00001090");
    EXPECT_TRUE(model.FindPerson(-1, "@I7@")->CountsAsDeceased(QDate(2025, 6, 15)));

    const QStringList problems = GlobalGedcomReader().Bledy;
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_EQ(problems[0], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "(Summer 1537)", "urodzenie",
                                                    "Anna Lis @I8@"));
    EXPECT_EQ(problems[1], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "after the war", "rozwód",
                                                    "Bolesław Piast & Judyta Czeska @F1@"));
    for (const QString& problem : problems)
        EXPECT_TRUE(IsUnreadableDateProblem(problem));
}

TEST(GedcomModel, SharedSamplesLoadCompletely) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    LoadProgramTexts();
    QDirIterator files(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    int opened = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        ScriptedAnswers answers;
        VK_Baza model;
        ASSERT_TRUE(model.Open(path, true, QString())) << path.toStdString();
        // The one message tells the dates that cannot be read, if any.
        EXPECT_LE(answers.Texts().size(), 1) << path.toStdString();
        const GedcomReader& reader = GlobalGedcomReader();
        for (const QString& problem : reader.Bledy)
            EXPECT_TRUE(IsDateProblem(problem)) << path.toStdString() << problem.toStdString();
        int individuals = 0;
        for (const QString& line : reader.Linie.toList())
            individuals += line.startsWith("0 @") && line.trimmed().endsWith(" INDI");
        EXPECT_EQ(model.PersonCount(), individuals) << path.toStdString();
        ++opened;
    }
    EXPECT_GE(opened, 5);
}

TEST(GedcomModel, SharedSamplesKeepTheirDetails) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    VK_Baza model;
    open(model, SharedDataPath("gedcom/kennedy/kennedy.ged"));
    const VK_Osoba* joseph = model.FindPerson(-1, "@I105@");
    ASSERT_NE(joseph, nullptr);
    ASSERT_NE(joseph->IdZdjecieDomyslne, -1);
    const QString photo = model.FindMedia(joseph->IdZdjecieDomyslne)->Plik;
    EXPECT_EQ(QFileInfo(photo).canonicalFilePath(),
              QFileInfo(SharedDataPath("gedcom/kennedy/photos/Joseph_Patrick_Kennedy.jpg")).canonicalFilePath())
        << photo.toStdString();

    open(model, SharedDataPath("gedcom/gramps-sample.ged"));
    EXPECT_EQ(model.FindPerson(-1, "@I0@")->MiejsceUr, "Löderup, Malmöhus Län, Sweden");
    EXPECT_EQ(model.PersonCount(), 42);
    EXPECT_EQ(model.Rodziny.size(), 15u);

    open(model, SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged"));
    EXPECT_EQ(model.FindPerson(-1, "@I1@")->Nazwisko, "Tudor") << "the first of two names is the person's";
}

TEST(GedcomModel, SharedSamplesKeepDualYearsAndTellNoDivorceFromDivorce) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    VK_Baza model;
    open(model, SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged"));
    // Henry VIII died "28 Jan 1546-1547", Catherine of Aragon "6 Jan 1535-1536".
    const VK_Osoba* henry = model.FindPerson(-1, "@I14@");
    const VK_Osoba* catherine = model.FindPerson(-1, "@I15@");
    ASSERT_TRUE(henry && catherine);
    EXPECT_EQ(henry->DataZg.ToStorageText(), "#128011547");
    EXPECT_EQ(catherine->DataZg.ToStorageText(), "#106011536");

    // PAF writes "1 DIV N" for a union that did not end in divorce.
    open(model, SharedDataPath("gedcom/royal-subset.ged"));
    int divorces = 0;
    for (const VK_Rodzina& family : model.Rodziny)
        divorces += family.Koniec == 2;
    EXPECT_EQ(divorces, 10) << "six DIV N and ten DIV Y";
    EXPECT_EQ(model.Rodziny.front().Koniec, 0);
}

TEST(GedcomModel, SharedPhotosWithRelativePathsStayFoundFromAnyWorkingFolder) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    // "2 FILE photos/Joseph_Patrick_Kennedy.jpg", the file opened from its
    // own folder as a user who starts the program there does.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(SharedDataPath("gedcom/kennedy")));
    VK_Baza model;
    GlobalGedcomReader().PokazBledy = false;
    const bool opened = model.Open("kennedy.ged", true, QString());
    GlobalGedcomReader().PokazBledy = true;
    QDir::setCurrent(before);
    ASSERT_TRUE(opened);
    const VK_Osoba* joseph = model.FindPerson(-1, "@I105@");
    ASSERT_TRUE(joseph && joseph->IdZdjecieDomyslne != -1);
    const QString photo = model.ResolveMediaPath(model.GetPhotoFile(joseph->IdZdjecieDomyslne, false));
    EXPECT_TRUE(QFileInfo(photo).isAbsolute()) << photo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(photo)) << photo.toStdString();
}

// Persons without dates take their lines' dates: a parent of a child born
// in 1485, a grandfather of a woman who died in 1615, partners of a union
// of 1900 are deceased; the parents of a child born in 1990 are living.
TEST(GedcomModel, PersonsWithoutDatesAreDeceasedByTheDatesOfTheirLines) {
    VK_Baza model;
    open(model, GedcomFixture("bez_dat.ged"));
    const QDate today(2025, 6, 15);
    const std::pair<const char*, bool> cases[] = {
        {"Katarzyna", true}, {"Ferdynand", true}, {"Izabela", true}, {"Jan", true},  {"Karol", true},
        {"Arabella", true},  {"Tomasz", true},    {"Maria", true},   {"Adam", false}, {"Zofia", false},
        {"Ewa", false},
    };
    ASSERT_EQ(model.PersonCount(), int(std::size(cases)));
    for (const auto& [name, deceased] : cases) {
        SCOPED_TRACE(name);
        const VK_Osoba* person = nullptr;
        for (int i = 0; i < model.PersonCount(); ++i)
            if (model.PersonAt(i).Imie == QString::fromUtf8(name))
                person = &model.PersonAt(i);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->CountsAsDeceased(today), deceased);
        // A book entry made of the person's data keeps the rule's answer.
        EXPECT_EQ(VK_Osoba(static_cast<const PersonData&>(*person)).CountsAsDeceased(today), deceased);
    }
}
