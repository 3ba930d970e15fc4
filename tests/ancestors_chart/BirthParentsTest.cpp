// A child listed by several families is told, drawn and dated as the child
// of the family he was born to: the books' sentences, the ancestors book
// and chart, the relatives tree and the estimate of his birth all name the
// same parents, in every order of the file's records.
#include <gtest/gtest.h>

#include <QFile>

#include "TestSupport.h"
#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "book/ProseTestSupport.h"
#include "core/Globals.h"
#include "database/FamilyDatabaseFile.h"
#include "database/PersonLineDays.h"
#include "projects/ChartPersons.h"
#include "projects/PersonSetBuilder.h"
#include "relatives_tree/TreeTestSupport.h"
#include "relatives_tree/WidokStatystyka.h"
#include "sources/GedcomTestSupport.h"
#include "sources/VK_Baza.h"

namespace {

// The given names of the fixtures' parents: none is a part of another.
const QStringList kParentNames = {"Jan", "Anna", "Adam", "Ewa"};

QSet<QString> namesIn(const QString& text) {
    QSet<QString> names;
    for (const QString& name : kParentNames)
        if (text.contains(name))
            names.insert(name);
    return names;
}

void addName(QSet<QString>& names, const VK_Osoba* person) {
    if (person)
        names.insert(person->Imie);
}
void addName(QSet<QString>& names, const TDaneOsoby* person) {
    if (person)
        names.insert(person->ImiePierwsze);
}

class BirthParents : public ProseTest {
protected:
    void SetUp() override {
        ProseTest::SetUp();
        engine.Project = &project;
    }

    // Checks every place that names the parents of the child (`childRef`
    // in a GEDCOM file, else the Kinmara ID `childId`): the given names of
    // those it names are `expected`, and the child counts as living exactly
    // when `living` (his parents' dates are all that date him).
    void expectParents(const QString& path, const QString& childRef, int childId, const QSet<QString>& expected,
                       bool living) {
        const QDate today(2026, 12, 14);
        VK_Baza model;
        GlobalGedcomReader().PokazBledy = false;
        const bool opened = model.Open(path, false, QString());
        GlobalGedcomReader().PokazBledy = true;
        ASSERT_TRUE(opened);
        const VK_Osoba* child = childRef.isEmpty() ? model.FindPerson(childId) : model.FindPerson(-1, childRef);
        ASSERT_NE(child, nullptr);
        {
            SCOPED_TRACE("the books' model");
            QSet<QString> names;
            if (const VK_Rodzina* family = model.FindParentsFamily(child->ID))
                for (const int parent : {family->Maz, family->Zona})
                    addName(names, model.FindPerson(parent));
            EXPECT_EQ(names, expected);
            EXPECT_EQ(!child->CountsAsDeceased(today), living);
        }
        {
            SCOPED_TRACE("the sentence of a descendants book");
            const QString sentence =
                BookSentences(engine, model, nullptr, false).ParentsSentence(*child, false);
            // The sentence names both parents or none.
            EXPECT_EQ(namesIn(sentence), expected.size() == 2 ? expected : QSet<QString>()) << sentence.toStdString();
        }
        expectAncestorBoxes(model, path, child->ID, expected);
        expectTree(path, childRef.isEmpty() ? QString() : QString(childRef).remove('@'), childId, expected, living,
                   today);
    }

private:
    // The ancestors book (its boxes of numbers 2 and 3 and the probant's
    // sentence) and the ancestors chart (its boxes 2 and 3).
    void expectAncestorBoxes(VK_Baza& model, const QString& path, int childId, const QSet<QString>& expected) {
        for (const char* edition : {"UQ", "YV"}) {
            SCOPED_TRACE(edition);
            ProductCode = edition;
            project.SetDefaults(false);
            PersonSetBuilder builder(model, project);
            builder.OpenDataFile = [](const QString&) { return true; };
            ASSERT_EQ(builder.BuildProjectPersons(true, path, childId, QString(), false, 1), 1);
            QSet<QString> boxes;
            if (IsEditionYV()) {
                for (const qint64 number : {2, 3})
                    if (const YV_Osoba* box = project.OsobyWykresu.FindPerson(number, YV_Osoba::KindProbantSide);
                        box && box->OsobaID != -1)
                        boxes.insert(box->Imie);
                EXPECT_EQ(boxes, expected);
                continue;
            }
            const std::vector<VK_Osoba>& entries = project.UkladStron.Osoby;
            const VK_Osoba* probant = nullptr;
            for (const VK_Osoba& entry : entries) {
                if (entry.ID >= 0 && (entry.Numer == 2 || entry.Numer == 3))
                    boxes.insert(entry.Imie);
                if (entry.Numer == 1)
                    probant = &entry;
            }
            EXPECT_EQ(boxes, expected);
            ASSERT_NE(probant, nullptr);
            const QString sentence = BookSentences(engine, model, &entries, true).ParentsSentence(*probant, true);
            EXPECT_EQ(namesIn(sentence), expected.size() == 2 ? expected : QSet<QString>()) << sentence.toStdString();
        }
    }

    // The family database: its choice, the relatives tree of the child's
    // ancestors and the estimate of his birth.
    void expectTree(const QString& path, const QString& childRef, int childId, const QSet<QString>& expected,
                    bool living, const QDate& today) {
        SCOPED_TRACE("the family database and the tree");
        TreeDatabase tree;
        ASSERT_TRUE(LoadFamilyDatabaseFile(tree.db, path));
        const TDaneOsoby* child = nullptr;
        for (const auto& person : tree.db.Osoby)
            if (childRef.isEmpty() ? person->ID == childId : person->GedcomRef == childRef)
                child = person.get();
        ASSERT_NE(child, nullptr);
        QSet<QString> names;
        if (const TRodzina* family = tree.db.FindParentFamily(child->ID))
            for (const int parent : {family->IdMaz, family->IdZona})
                addName(names, tree.db.FindPersonById(parent));
        EXPECT_EQ(names, expected);
        LineDates lines = PersonLineDays(tree.db);
        EXPECT_EQ(CountsAsLiving(*child, lines.BornBy(child->ID), today), living);
        tree.Prepare();
        TreeUnderTest ancestors(child->ID, 0);
        if (expected.isEmpty()) {
            EXPECT_FALSE(ancestors.WriteGraph()) << "a tree of ancestors without parents";
            return;
        }
        ASSERT_TRUE(ancestors.WriteGraph());
        QSet<QString> drawn;
        for (const int id : DotPersons(ancestors.Graph()))
            if (id != child->ID)
                addName(drawn, tree.db.FindPersonById(id));
        EXPECT_EQ(drawn, expected);
    }

    GF_WachlarzDraw engine;
};

// Which family a case expects: the first (Jan and Anna, born in 1950), the
// second (Adam and Ewa, born in 1800), or the one whose husband's
// cross-reference comes first.
enum class Expected { First, Second, ByCrossReference };

struct PedigreeCase {
    const char* what;
    const char* firstLink;   // the lines below the child's FAMC of the first family
    const char* secondLink;  // ... of the second
    const char* childLines;  // further lines of the child's record
    Expected expected;
    const char* firstPartners = "HW";  // H husband, W wife
    const char* secondPartners = "HW";
};

}  // namespace

// The child Piotr is listed (CHIL) by two families: the first of Jan and
// Anna, the second of Adam and Ewa, and his own record links him to both
// (FAMC) with the pedigree of each. The family he was born to (PEDI birth,
// or none) comes before one that adopted him, fostered him or had him
// sealed, whatever the letter case of the word, and so does a family that
// an ADOPT or ADOP record names, whether both, the husband or the wife
// adopted him. A word the program does not know comes after birth and
// before adopted; between two families alike the husbands' cross-references
// decide. Every case is run with the child's FAMC lines both ways round,
// the records both ways round and the husbands' cross-references both ways
// round.
TEST_F(BirthParents, TheFamilyHeWasBornToComesFirstInEveryOrder) {
    const PedigreeCase cases[] = {
        {"birth, adopted", "|2 PEDI birth", "|2 PEDI adopted", "", Expected::First},
        {"none, adopted", "", "|2 PEDI adopted", "", Expected::First},
        {"none, foster", "", "|2 PEDI foster", "", Expected::First},
        {"none, sealing", "", "|2 PEDI sealing", "", Expected::First},
        {"GEDCOM 7 words", "|2 PEDI BIRTH", "|2 PEDI ADOPTED", "", Expected::First},
        {"odd letter case and blanks", "|2 PEDI Birth", "|2 PEDI  AdOpTeD ", "", Expected::First},
        {"adopted, birth", "|2 PEDI adopted", "|2 PEDI birth", "", Expected::Second},
        {"ADOPT BOTH", "", "", "|1 ADOPT|2 FAMC @F2@|3 ADOP BOTH", Expected::First},
        {"ADOPT HUSB", "", "", "|1 ADOPT|2 FAMC @F2@|3 ADOP HUSB", Expected::First},
        {"ADOPT WIFE", "", "", "|1 ADOPT|2 FAMC @F2@|3 ADOP WIFE", Expected::First},
        {"ADOP event", "", "", "|1 ADOP Y|2 FAMC @F2@|3 ADOP BOTH", Expected::First},
        {"ADOP event naming the first", "", "", "|1 ADOP|2 FAMC @F9@", Expected::Second},
        {"an unknown word, none", "|2 PEDI step", "", "", Expected::Second},
        {"an unknown word, adopted", "|2 PEDI step", "|2 PEDI adopted", "", Expected::First},
        {"adopted, foster", "|2 PEDI adopted", "|2 PEDI foster", "", Expected::First},
        {"foster, sealing", "|2 PEDI foster", "|2 PEDI sealing", "", Expected::First},
        {"adopted twice over", "|2 PEDI adopted", "|2 PEDI adopted", "", Expected::ByCrossReference},
        {"two birth families", "|2 PEDI birth", "|2 PEDI birth", "", Expected::ByCrossReference},
        {"no word on either", "", "", "", Expected::ByCrossReference},
        {"a birth mother alone, adoptive parents", "", "|2 PEDI adopted", "", Expected::First, "W"},
        {"a birth father alone, adoptive parents", "", "|2 PEDI adopted", "", Expected::First, "H"},
        {"a birth couple, a mother alone", "", "", "", Expected::First, "HW", "W"},
        {"a father alone, a mother alone", "", "", "", Expected::Second, "H", "W"},
        {"a mother alone, a father alone", "", "", "", Expected::First, "W", "H"},
    };
    for (const PedigreeCase& c : cases)
        for (const bool firstLinkFirst : {true, false})
            for (const bool reversed : {false, true})
                for (const bool firstHusbandFirst : {true, false}) {
                    SCOPED_TRACE(testing::Message()
                                 << c.what << (firstLinkFirst ? "" : ", the second FAMC first")
                                 << (reversed ? ", records reversed" : "")
                                 << (firstHusbandFirst ? ", Jan's cross-reference first" : ", Adam's first"));
                    // Jan and Adam as @I3@ and @I7@, or the other way round.
                    const QString jan = firstHusbandFirst ? "@I3@" : "@I7@";
                    const QString anna = firstHusbandFirst ? "@I4@" : "@I8@";
                    const QString adam = firstHusbandFirst ? "@I7@" : "@I3@";
                    const QString ewa = firstHusbandFirst ? "@I8@" : "@I4@";
                    const QString first = QString("1 FAMC @F9@") + c.firstLink;
                    const QString second = QString("1 FAMC @F2@") + c.secondLink;
                    const QStringList individuals = {
                        "0 " + jan + " INDI|1 NAME Jan /Lis/|1 SEX M|1 BIRT|2 DATE 1950|1 FAMS @F9@",
                        "0 " + anna + " INDI|1 NAME Anna /Lis/|1 SEX F|1 BIRT|2 DATE 1952|1 FAMS @F9@",
                        "0 " + adam + " INDI|1 NAME Adam /Sowa/|1 SEX M|1 BIRT|2 DATE 1800|1 FAMS @F2@",
                        "0 " + ewa + " INDI|1 NAME Ewa /Sowa/|1 SEX F|1 BIRT|2 DATE 1802|1 FAMS @F2@",
                        "0 @I5@ INDI|1 NAME Piotr /Lis/|1 SEX M|" + (firstLinkFirst ? first + '|' + second
                                                                              : second + '|' + first) +
                            c.childLines};
                    const auto family = [](const QString& xref, const char* partners, const QString& husband,
                                           const QString& wife) {
                        QString record = "0 " + xref + " FAM";
                        if (QByteArray(partners).contains('H'))
                            record += "|1 HUSB " + husband;
                        if (QByteArray(partners).contains('W'))
                            record += "|1 WIFE " + wife;
                        return record + "|1 CHIL @I5@";
                    };
                    const QStringList families = {family("@F9@", c.firstPartners, jan, anna),
                                                  family("@F2@", c.secondPartners, adam, ewa)};
                    const bool firstExpected = c.expected == Expected::First ||
                                               (c.expected == Expected::ByCrossReference && firstHusbandFirst);
                    QSet<QString> expected;
                    const char* partners = firstExpected ? c.firstPartners : c.secondPartners;
                    if (QByteArray(partners).contains('H'))
                        expected.insert(firstExpected ? "Jan" : "Adam");
                    if (QByteArray(partners).contains('W'))
                        expected.insert(firstExpected ? "Anna" : "Ewa");
                    GedcomFiles files;
                    expectParents(files.WriteLines(GedcomLines(individuals, families, reversed)), "@I5@", -1,
                                  expected, firstExpected);
                }
}

// A Kinmara file marks an adopted child in the family's list: the family
// that lists Piotr that way comes after the one he was born to, whichever
// comes first in the file and whichever husband has the lower ID. A family
// that only adopted him names no parents of his, in both models.
TEST_F(BirthParents, AKinmaraAdoptionMarkComesAfterTheBirthFamily) {
    const struct {
        const char* what;
        const char* firstMark;   // after the child's item of the first family (Jan and Anna)
        const char* secondMark;  // ... of the second (Adam and Ewa)
        QSet<QString> expected;
        // Whether he counts as living; -1: dated by the adoptive parents
        // the rule takes, those of the lower husband's ID.
        int living;
    } cases[] = {
        {"born to the first, adopted by the second", "", " DZI_1_ADOP=\"1\"", {"Jan", "Anna"}, 1},
        {"adopted by the first, born to the second", " DZI_1_ADOP=\"1\"", "", {"Adam", "Ewa"}, 0},
        {"adopted by both", " DZI_1_ADOP=\"1\"", " DZI_1_ADOP=\"1\"", {}, -1},
    };
    for (const auto& c : cases)
        for (const bool firstFamilyFirst : {true, false})
            for (const bool janLower : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.what << (firstFamilyFirst ? "" : ", the second family first")
                                                << (janLower ? "" : ", Adam's ID lower"));
                const QByteArray jan = janLower ? "1" : "3";
                const QByteArray anna = janLower ? "2" : "4";
                const QByteArray adam = janLower ? "3" : "1";
                const QByteArray ewa = janLower ? "4" : "2";
                const QByteArray first = "<Rodzina ID=\"11\" Maz=\"" + jan + "\" Zona=\"" + anna +
                                         "\" DZI=\"1\" DZI_1=\"5\"" + c.firstMark + "/>";
                const QByteArray second = "<Rodzina ID=\"12\" Maz=\"" + adam + "\" Zona=\"" + ewa +
                                          "\" DZI=\"1\" DZI_1=\"5\"" + c.secondMark + "/>";
                const QString path = dir.filePath("adopcja.vk8");
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>"
                           "<Osoba ID=\"" + jan + "\" ImiePierwsze=\"Jan\" Nazwisko=\"Lis\" Plec=\"1\" "
                           "Dataur=\"#100001950\" ROD=\"1\" ROD_1=\"11\"/>"
                           "<Osoba ID=\"" + anna + "\" ImiePierwsze=\"Anna\" Nazwisko=\"Lis\" Plec=\"0\" "
                           "Dataur=\"#100001952\" ROD=\"1\" ROD_1=\"11\"/>"
                           "<Osoba ID=\"" + adam + "\" ImiePierwsze=\"Adam\" Nazwisko=\"Sowa\" Plec=\"1\" "
                           "Dataur=\"#100001800\" ROD=\"1\" ROD_1=\"12\"/>"
                           "<Osoba ID=\"" + ewa + "\" ImiePierwsze=\"Ewa\" Nazwisko=\"Sowa\" Plec=\"0\" "
                           "Dataur=\"#100001802\" ROD=\"1\" ROD_1=\"12\"/>"
                           "<Osoba ID=\"5\" ImiePierwsze=\"Piotr\" Nazwisko=\"Lis\" Plec=\"1\"/>"
                           "</Osoby><Rodziny>" +
                           (firstFamilyFirst ? first + second : second + first) + "</Rodziny></BazaVK8>\n");
                file.close();
                expectParents(path, QString(), 5, c.expected, c.living == -1 ? janLower : c.living == 1);
            }
}
