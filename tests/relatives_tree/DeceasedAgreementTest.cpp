// The relatives tree (the family database) and the books (the read-only
// genealogy model) count the same persons as deceased: both read a
// person's dated records from one list, and both estimate the births of
// persons without dates from their families the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "core/DatedRecords.h"
#include "database/FamilyDatabaseFile.h"
#include "database/PersonLineDays.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "relatives_tree/WidokStatystyka.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTestSupport.h"
#include "sources/VK_Baza.h"

namespace {

// A list with the unions' own IDs left out (the two models number them
// apart): kind, day and whether the record is a union's.
using Comparable = std::vector<std::tuple<int, QDate, bool>>;

Comparable comparable(const DatedRecords& records) {
    Comparable list;
    for (const DatedRecords::Record& record : records.Items())
        list.emplace_back(int(record.kind), record.day, record.unionId != -1);
    std::sort(list.begin(), list.end());
    return list;
}

// Opens the file in both models and checks, person by person, that both
// read the same dated records and count as deceased everyone but `living`
// (given names).
void expectAgreement(const QString& path, const std::set<QString>& living) {
    const QDate today(2026, 12, 13);
    ScriptedAnswers answers;
    TreeDatabase tree;
    ASSERT_TRUE(LoadFamilyDatabaseFile(tree.db, path));
    VK_Baza books;
    GlobalGedcomReader().PokazBledy = false;
    const bool opened = books.Open(path, false, QString());
    GlobalGedcomReader().PokazBledy = true;
    ASSERT_TRUE(opened) << books.TekstBledu.toStdString();
    ASSERT_EQ(int(tree.db.Osoby.size()), books.PersonCount());

    LineDates lines = PersonLineDays(tree.db);
    for (const auto& person : tree.db.Osoby) {
        const QString name = person->ImiePierwsze;
        SCOPED_TRACE(name.toStdString());
        // The same person: by his GEDCOM cross-reference, or by the
        // Kinmara file's ID, which both models keep.
        const VK_Osoba* model = person->GedcomRef.isEmpty() ? books.FindPerson(person->ID)
                                                            : books.FindPerson(-1, '@' + person->GedcomRef + '@');
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(comparable(PersonDatedRecords(tree.db, person->ID)), comparable(books.DatedRecordsOf(model->ID)));
        const bool deceased = !living.count(name);
        EXPECT_EQ(!CountsAsLiving(*person, lines.BornBy(person->ID), today), deceased) << "the tree";
        EXPECT_EQ(model->CountsAsDeceased(today), deceased) << "the books";
    }
}

// The given names of the father and the mother each model finds for the
// person of GEDCOM cross-reference `ref`: the books' model and the tree's
// (empty where a model finds no parents' family).
struct ParentsInBothModels {
    QStringList books;
    QStringList tree;
};

ParentsInBothModels parentsInBothModels(const QString& path, const QString& ref) {
    ParentsInBothModels found;
    VK_Baza books;
    EXPECT_TRUE(books.Open(path, false, QString()));
    const VK_Osoba* child = books.FindPerson(-1, ref);
    if (const VK_Rodzina* parents = child ? books.FindParentsFamily(child->ID) : nullptr)
        for (const int id : {parents->Maz, parents->Zona})
            found.books << (books.FindPerson(id) ? books.FindPerson(id)->Imie : QString());
    ScriptedAnswers answers;
    TreeDatabase tree;
    EXPECT_TRUE(LoadFamilyDatabaseFile(tree.db, path));
    const auto person = std::find_if(tree.db.Osoby.begin(), tree.db.Osoby.end(),
                                     [&](const auto& p) { return p->GedcomRef == ref; });
    if (const TRodzina* family = person == tree.db.Osoby.end() ? nullptr : tree.db.FindParentFamily((*person)->ID))
        for (const int id : {family->IdMaz, family->IdZona})
            found.tree << (tree.db.FindPersonById(id) ? tree.db.FindPersonById(id)->ImiePierwsze : QString());
    return found;
}

}  // namespace

TEST(DeceasedAgreement, TheTreeAndTheBooksCountTheSamePersonsAsDeceased) {
    // A child known only by his baptism in 1850 and his parents; the
    // parents of a woman born in 1923; a child of a mother born in 1858
    // and of a marriage in 1884; three generations from a man born in
    // 1700; a cremation, an engagement and a census dating persons and
    // their parents; a woman born in 1920 stays living for all the census
    // of 1800 given to her.
    {
        SCOPED_TRACE("GEDCOM");
        expectAgreement(SourcePath("tests/data/gedcom/zmarli_z_linii.ged"),
                        {"Maria", "Olga", "Helena", "Roman", "Irena", "Halina"});
    }
    // The same in the Kinmara format, with a funeral, a burial, a second
    // ceremony, events of a person and of a union.
    {
        SCOPED_TRACE("Kinmara");
        expectAgreement(SourcePath("tests/data/zmarli_z_linii.vk8"), {"Maria", "Halina"});
    }
}

// Persons without dates bound by their children's estimates and by their
// spouses; births of a range or after a year; occupations, residences and
// educations with a date, on 13 December 2026.
TEST(DeceasedAgreement, ChildrenSpousesAndDatedAttributesDateThePersons) {
    const QStringList lines = {
        "0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8",
        // Henry born in 1756, Anne without dates and their son Robert,
        // dead without a date.
        "0 @I1@ INDI", "1 NAME Henry /Lee/", "1 SEX M", "1 BIRT", "2 DATE 1756", "1 DEAT", "2 DATE 1818",
        "1 FAMS @F1@",
        "0 @I2@ INDI", "1 NAME Anne /Carter/", "1 SEX F", "1 FAMS @F1@",
        "0 @I3@ INDI", "1 NAME Robert /Lee/", "1 SEX M", "1 DEAT", "1 FAMC @F1@",
        // Piotr and Ewa without dates; their son Adam without dates married
        // Zofia, born in 1800.
        "0 @I4@ INDI", "1 NAME Piotr /Sosna/", "1 SEX M", "1 FAMS @F2@",
        "0 @I5@ INDI", "1 NAME Ewa /Sosna/", "1 SEX F", "1 FAMS @F2@",
        "0 @I6@ INDI", "1 NAME Adam /Sosna/", "1 SEX M", "1 FAMC @F2@", "1 FAMS @F3@",
        "0 @I7@ INDI", "1 NAME Zofia /Brzoza/", "1 SEX F", "1 BIRT", "2 DATE 1800", "1 FAMS @F3@",
        // The childless wives without dates of men born in 1843 and 1950.
        "0 @I8@ INDI", "1 NAME George /FitzGeorge/", "1 SEX M", "1 BIRT", "2 DATE 1843", "1 FAMS @F4@",
        "0 @I9@ INDI", "1 NAME Rosa /Baring/", "1 SEX F", "1 FAMS @F4@",
        "0 @I10@ INDI", "1 NAME Jan /Nowy/", "1 SEX M", "1 BIRT", "2 DATE 1950", "1 FAMS @F5@",
        "0 @I11@ INDI", "1 NAME Ola /Nowa/", "1 SEX F", "1 FAMS @F5@",
        // Born between 1900 and 1930; born after 1800.
        "0 @I12@ INDI", "1 NAME Marta /Bet/", "1 SEX F", "1 BIRT", "2 DATE BET 1900 AND 1930",
        "0 @I13@ INDI", "1 NAME Olaf /Aft/", "1 SEX M", "1 BIRT", "2 DATE AFT 1800",
        // A farmer in 1850, a residence in 1870, a school between 1880 and
        // 1890; an occupation without a date and a record changed in 1800.
        "0 @I14@ INDI", "1 NAME Karol /Occu/", "1 SEX M", "1 OCCU Rolnik", "2 DATE 1850",
        "0 @I15@ INDI", "1 NAME Rafał /Resi/", "1 SEX M", "1 RESI", "2 DATE 1870", "2 PLAC Kraków",
        "0 @I16@ INDI", "1 NAME Edward /Educ/", "1 SEX M", "1 EDUC Gimnazjum", "2 DATE BET 1880 AND 1890",
        "0 @I17@ INDI", "1 NAME Tomasz /Chan/", "1 SEX M", "1 OCCU Kowal", "1 CHAN", "2 DATE 1 JAN 1800",
        // Nothing anywhere.
        "0 @I18@ INDI", "1 NAME Halina /Olcha/", "1 SEX F",
        "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
        "0 @F2@ FAM", "1 HUSB @I4@", "1 WIFE @I5@", "1 CHIL @I6@",
        "0 @F3@ FAM", "1 HUSB @I6@", "1 WIFE @I7@",
        "0 @F4@ FAM", "1 HUSB @I8@", "1 WIFE @I9@",
        "0 @F5@ FAM", "1 HUSB @I10@", "1 WIFE @I11@",
        "0 TRLR"};
    GedcomFiles files;
    expectAgreement(files.WriteLines(lines), {"Jan", "Ola", "Marta", "Olaf", "Tomasz", "Halina"});
}

// A death, burial or funeral date of a Kinmara person is a death record,
// whatever the file's flag says, as a GEDCOM death or burial is; an
// adopted child bounds the parents who raised him, and they him, in a
// Kinmara file as in a GEDCOM file (PEDI adopted), on 13 December 2026.
TEST(DeceasedAgreement, DeathDatesWithoutTheFlagAndAdoptedChildrenCountAsInGedcom) {
    for (const char* file : {"tests/data/zmarli_bez_znacznika.vk8", "tests/data/gedcom/zmarli_bez_znacznika.ged"}) {
        SCOPED_TRACE(file);
        expectAgreement(SourcePath(file), {"Maria", "Tomasz"});
    }
    // A child whose own ADOPT record names the family, as some programs
    // write it, is that family's adopted child in both models.
    const QStringList lines = {
        "0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8",
        "0 @I1@ INDI", "1 NAME Adam /Grab/", "1 SEX M", "1 FAMS @F1@",
        "0 @I2@ INDI", "1 NAME Ewa /Grab/", "1 SEX F", "1 FAMS @F1@",
        "0 @I3@ INDI", "1 NAME Tomasz /Grab/", "1 SEX M", "1 BIRT", "2 DATE 1920", "1 ADOPT", "2 FAMC @F1@",
        "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@",
        "0 TRLR"};
    GedcomFiles files;
    expectAgreement(files.WriteLines(lines), {"Tomasz"});
}

// Births written as real files write them count by their reading, on 13
// December 2026 (110 years back: 13 December 1916).
TEST(DeceasedAgreement, BirthsAsRealFilesWriteThemCountByTheirReading) {
    const std::pair<const char*, const char*> births[] = {
        {"Ala", "1910 or 20"},             // 1910 to 1920: maybe born in 1920
        {"Beata", "1\u20133 July 1910"},   // the range of days
        {"Cezary", "?1900 or 1905"},       // about 1900 to about 1905
        {"Dorota", "1900 to 1910"},
        {"Edward", "5? BC"},
        {"Filip", "POSS ABT 1500 BC"},
        {"Gustaw", "by abt. 1910"},        // before 1910
        {"Hanna", "abt 1905 or c. 1915"},
        {"Igor", "1930?"},
    };
    QStringList lines = {"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8"};
    int n = 0;
    for (const auto& [name, born] : births)
        lines << QStringLiteral("0 @I%1@ INDI").arg(++n) << QStringLiteral("1 NAME %1 /Rok/").arg(name) << "1 BIRT"
              << QStringLiteral("2 DATE ") + QString::fromUtf8(born);
    lines << "0 TRLR";
    GedcomFiles files;
    expectAgreement(files.WriteLines(lines), {"Ala", "Igor"});
}

// A Kinmara file may list the parents' family among a child's own (ROD):
// it is not his union, neither in the books nor in the tree. Jan (1900) and
// Anna (1902) married in 1910; their son Adam has no dates, their daughter
// Beata was born in 1925: Adam was born about 20 years after his parents'
// marriage, not by it, and his sister is not his child.
TEST(DeceasedAgreement, AChildsListNamingHisParentsFamilyMakesHimNoPartnerOfIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("rod_dzieci.vk8");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>"
               "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" Nazwisko=\"Lis\" Plec=\"1\" Dataur=\"#100001900\" ROD=\"1\" ROD_1=\"10\"/>"
               "<Osoba ID=\"2\" ImiePierwsze=\"Anna\" Nazwisko=\"Lis\" Plec=\"0\" Dataur=\"#100001902\" ROD=\"1\" ROD_1=\"10\"/>"
               "<Osoba ID=\"3\" ImiePierwsze=\"Adam\" Nazwisko=\"Lis\" Plec=\"1\" ROD=\"1\" ROD_1=\"10\"/>"
               "<Osoba ID=\"4\" ImiePierwsze=\"Beata\" Nazwisko=\"Lis\" Plec=\"0\" Dataur=\"#100001925\" ROD=\"1\" ROD_1=\"10\"/>"
               "</Osoby><Rodziny>"
               "<Rodzina ID=\"10\" Maz=\"1\" Zona=\"2\" TYPE_F=\"1\" SK_D=\"#100001910\" DZI=\"2\" DZI_1=\"3\" DZI_2=\"4\"/>"
               "</Rodziny></BazaVK8>\n");
    file.close();
    expectAgreement(path, {"Adam", "Beata"});
    VK_Baza books;
    ASSERT_TRUE(books.Open(path, false, QString()));
    EXPECT_TRUE(books.DatedRecordsOf(3).Items().empty());
    EXPECT_EQ(books.FindPerson(3)->DzienLinii.year(), 1930);
}

// Nor is any other family he is a child of: Adam's list names his
// parents' family and his mother's own, which records a marriage in 1850.
// Taken as his union, that marriage would date him before 1850 and make
// him deceased; he is born about 20 years after his parents' marriage, in
// both models.
TEST(DeceasedAgreement, AChildsListNamingAnotherFamilyHeIsAChildOfMakesHimNoPartnerOfIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("rod_matki.vk8");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>"
               "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" Nazwisko=\"Lis\" Plec=\"1\" Dataur=\"#100001900\" ROD=\"1\" ROD_1=\"10\"/>"
               "<Osoba ID=\"2\" ImiePierwsze=\"Anna\" Nazwisko=\"Lis\" Plec=\"0\" Dataur=\"#100001902\" ROD=\"2\" ROD_1=\"10\" ROD_2=\"11\"/>"
               "<Osoba ID=\"3\" ImiePierwsze=\"Adam\" Nazwisko=\"Lis\" Plec=\"1\" ROD=\"2\" ROD_1=\"11\" ROD_2=\"10\"/>"
               "</Osoby><Rodziny>"
               "<Rodzina ID=\"10\" Maz=\"1\" Zona=\"2\" TYPE_F=\"1\" SK_D=\"#100001910\" DZI=\"1\" DZI_1=\"3\"/>"
               "<Rodzina ID=\"11\" Zona=\"2\" TYPE_F=\"1\" SK_D=\"#100001850\" DZI=\"1\" DZI_1=\"3\"/>"
               "</Rodziny></BazaVK8>\n");
    file.close();
    expectAgreement(path, {"Adam"});
    VK_Baza books;
    ASSERT_TRUE(books.Open(path, false, QString()));
    EXPECT_TRUE(books.DatedRecordsOf(3).Items().empty());
    EXPECT_EQ(books.FindPerson(3)->DzienLinii.year(), 1930);
}

// Estimates are carried to the end of every chain, on 13 December 2026
// (110 years back: 13 December 1916): from a man born in 1850 to his
// undated wife (1870), her father (1857), grandfather (1844) and
// great-grandfather (1831); from a father born in 1800 down to his undated
// son (1820), across to the son's wife (1840) and up to her father (1827),
// grandfather (1814) and great-grandfather (1801); from a man born in 1950
// to his wife and five generations above her, of whom only the last
// (1905) is born more than 110 years back. The order of the file's
// records changes nothing.
TEST(DeceasedAgreement, EstimatesAreCarriedToTheEndOfEveryChain) {
    for (const char* file :
         {"tests/data/gedcom/zmarli_z_lancucha.ged", "tests/data/gedcom/zmarli_z_lancucha_odwrotnie.ged"}) {
        SCOPED_TRACE(file);
        expectAgreement(SourcePath(file), {"Jan", "Ola", "Olgierd", "Oskar", "Otto", "Onufry"});
    }
}

// Two lines from one ancestor meet again by marriage: Adam, undated, is
// dated only by his wife Ewa, born in 1800 (his children's family is his
// alone); his line of 6 generations (Krotki 1 to 6) and his line of 19
// (Dlugi 1 to 19) end in a couple with the son Syn. Every parent is
// estimated at least 13 years before his child, in both models and
// whatever the order of the records, on 13 December 2026: the short line
// is guessed from Adam as Ewa dates him (Krotki 5 in 1920), the long one
// bound by its end's wife (Dlugi 19 in 1960, 15 in 1908).
TEST(DeceasedAgreement, LinesThatMeetAgainByMarriageKeepTheHardBounds) {
    QStringList individuals = {"0 @A@ INDI|1 NAME Adam /Rod/|1 SEX M|1 FAMS @FA@|1 FAMS @FB@",
                               "0 @E@ INDI|1 NAME Ewa /Rod/|1 SEX F|1 BIRT|2 DATE 1800|1 FAMS @FA@"};
    QStringList families = {"0 @FA@ FAM|1 HUSB @A@|1 WIFE @E@", "0 @FB@ FAM|1 HUSB @A@|1 CHIL @K1@|1 CHIL @D1@"};
    // The short line goes down through fathers, the long one through
    // mothers.
    const struct {
        const char* line;
        const char* name;
        int length;
        const char* sex;
        const char* role;
    } lines[] = {{"K", "Krotki", 6, "M", "HUSB"}, {"D", "Dlugi", 19, "F", "WIFE"}};
    for (const auto& l : lines)
        for (int g = 1; g <= l.length; ++g) {
            const QString parents = g == 1 ? QStringLiteral("FB") : QStringLiteral("F%1%2").arg(l.line).arg(g - 1);
            const QString own = g == l.length ? QStringLiteral("FS") : QStringLiteral("F%1%2").arg(l.line).arg(g);
            const QString id = l.line + QString::number(g);
            individuals << "0 @" + id + "@ INDI|1 NAME " + l.name + QString::number(g) + " /Rod/|1 SEX " + l.sex +
                               "|1 FAMC @" + parents + "@|1 FAMS @" + own + "@";
            if (g < l.length)
                families << "0 @" + own + "@ FAM|1 " + l.role + " @" + id + "@|1 CHIL @" + l.line +
                                QString::number(g + 1) + "@";
        }
    individuals << "0 @S@ INDI|1 NAME Syn /Rod/|1 SEX M|1 FAMC @FS@";
    families << "0 @FS@ FAM|1 HUSB @K6@|1 WIFE @D19@|1 CHIL @S@";
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        GedcomFiles files;
        expectAgreement(files.WriteLines(GedcomLines(individuals, families, reversed)),
                        {"Krotki5", "Krotki6", "Dlugi16", "Dlugi17", "Dlugi18", "Dlugi19", "Syn"});
    }
}

// A child of two families, one of his father and mother (born in 1950 and
// 1952) and one of a mother alone (born in 1800), is the child of the
// first in both models, whichever comes first in the file: he is guessed
// 20 years after his parents, and living.
TEST(DeceasedAgreement, AChildOfTwoFamiliesIsTheChildOfBothParentsWhateverTheOrder) {
    const QStringList individuals = {
        "0 @I1@ INDI|1 NAME Jan /Lis/|1 SEX M|1 BIRT|2 DATE 1950|1 FAMS @F2@",
        "0 @I2@ INDI|1 NAME Anna /Lis/|1 SEX F|1 BIRT|2 DATE 1952|1 FAMS @F2@",
        "0 @I3@ INDI|1 NAME Zofia /Sowa/|1 SEX F|1 BIRT|2 DATE 1800|1 FAMS @F1@",
        "0 @I4@ INDI|1 NAME Piotr /Lis/|1 SEX M|1 FAMC @F1@|1 FAMC @F2@"};
    const QStringList families = {"0 @F1@ FAM|1 WIFE @I3@|1 CHIL @I4@",
                                  "0 @F2@ FAM|1 HUSB @I1@|1 WIFE @I2@|1 CHIL @I4@"};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        GedcomFiles files;
        const QString path = files.WriteLines(GedcomLines(individuals, families, reversed));
        expectAgreement(path, {"Jan", "Anna", "Piotr"});
        const ParentsInBothModels parents = parentsInBothModels(path, "I4");
        EXPECT_EQ(parents.books, QStringList({"Jan", "Anna"}));
        EXPECT_EQ(parents.tree, QStringList({"Jan", "Anna"}));
    }
    // The same in a Kinmara file, the mother's family first and last.
    for (const bool motherFirst : {true, false}) {
        SCOPED_TRACE(motherFirst ? "Kinmara, the mother's family first" : "Kinmara, the mother's family last");
        QTemporaryDir dir;
        const QString path = dir.filePath("dwie_rodziny.vk8");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray motherAlone = "<Rodzina ID=\"11\" Zona=\"3\" DZI=\"1\" DZI_1=\"4\"/>";
        const QByteArray both = "<Rodzina ID=\"12\" Maz=\"1\" Zona=\"2\" DZI=\"1\" DZI_1=\"4\"/>";
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>"
                   "<Osoba ID=\"1\" ImiePierwsze=\"Jan\" Nazwisko=\"Lis\" Plec=\"1\" Dataur=\"#100001950\" ROD=\"1\" ROD_1=\"12\"/>"
                   "<Osoba ID=\"2\" ImiePierwsze=\"Anna\" Nazwisko=\"Lis\" Plec=\"0\" Dataur=\"#100001952\" ROD=\"1\" ROD_1=\"12\"/>"
                   "<Osoba ID=\"3\" ImiePierwsze=\"Zofia\" Nazwisko=\"Sowa\" Plec=\"0\" Dataur=\"#100001800\" ROD=\"1\" ROD_1=\"11\"/>"
                   "<Osoba ID=\"4\" ImiePierwsze=\"Piotr\" Nazwisko=\"Lis\" Plec=\"1\"/>"
                   "</Osoby><Rodziny>" +
                   (motherFirst ? motherAlone + both : both + motherAlone) + "</Rodziny></BazaVK8>\n");
        file.close();
        expectAgreement(path, {"Jan", "Anna", "Piotr"});
        VK_Baza books;
        ASSERT_TRUE(books.Open(path, false, QString()));
        ASSERT_NE(books.FindParentsFamily(4), nullptr);
        EXPECT_EQ(books.FindParentsFamily(4)->ID, 12);
    }
}

// Between two families of both parents the rule goes by the husbands'
// cross-references, which one model keeps with their "@" marks and the
// other without: "@I1-2@" and "@I1@" are ordered alike in both, so the
// books and the tree name the same parents, in either order of records.
TEST(DeceasedAgreement, BothModelsOrderCrossReferencesAlikeWhenChoosingTheParents) {
    const QStringList individuals = {
        "0 @I1@ INDI|1 NAME Jan /Lis/|1 SEX M|1 FAMS @F1@",   "0 @I2@ INDI|1 NAME Anna /Lis/|1 SEX F|1 FAMS @F1@",
        "0 @I1-2@ INDI|1 NAME Adam /Lis/|1 SEX M|1 FAMS @F2@", "0 @I3@ INDI|1 NAME Ewa /Lis/|1 SEX F|1 FAMS @F2@",
        "0 @I4@ INDI|1 NAME Piotr /Lis/|1 SEX M|1 FAMC @F1@|1 FAMC @F2@"};
    const QStringList families = {"0 @F1@ FAM|1 HUSB @I1@|1 WIFE @I2@|1 CHIL @I4@",
                                  "0 @F2@ FAM|1 HUSB @I1-2@|1 WIFE @I3@|1 CHIL @I4@"};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        GedcomFiles files;
        const QString path = files.WriteLines(GedcomLines(individuals, families, reversed));
        const ParentsInBothModels parents = parentsInBothModels(path, "I4");
        EXPECT_EQ(parents.books, QStringList({"Jan", "Anna"}));
        EXPECT_EQ(parents.tree, QStringList({"Jan", "Anna"}));
    }
}
