#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/LangManager.h"
#include "core/DateSettings.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/PersonLifeTexts.h"
#include "sources/PersonPickerFilter.h"
#include "sources/VK_Baza.h"

namespace {

VK_Osoba person(int id, const QString& surname, const QString& given, const QString& born, int sex = 1,
                int deceased = 0, const QString& died = QString()) {
    VK_Osoba p;
    p.ID = id;
    p.Nazwisko = surname;
    p.Imie = given;
    p.Plec = sex;
    p.Zmarla = deceased;
    p.DataUr.FromStorageText(born);
    p.DataZg.FromStorageText(died);
    return p;
}

// The picker's display settings: plain day-month-year, no " r." suffix.
class DisplaySettings {
public:
    DisplaySettings() : format_(DateFormat), suffix_(DateSuffixR) { SetDateFormat("dd-MM-yyyy", false); }
    ~DisplaySettings() { SetDateFormat(format_, suffix_); }

private:
    QString format_;
    bool suffix_;
};

}  // namespace

TEST(PersonSearch, WordsBecomeUpperCasePatterns) {
    struct Case {
        QString text;
        QStringList patterns;
    } cases[] = {
        {"", {}},
        {"kow 1900", {"*KOW*", "*1900*"}},
        {"a  b", {"*A*", "**", "*B*"}},  // two blanks: an empty word between
        {"kow ", {"*KOW*", "**"}},
        {"\"jan maria\" x", {"*JAN MARIA*", "*X*"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersonSearchPatterns(c.text), c.patterns) << c.text.toStdString();
}

TEST(PersonSearch, EveryWordMustMatchOneSearchedText) {
    const DisplaySettings settings;
    const VK_Osoba born1900 = person(7, "Kowalski", "Jan", "#100001900");
    const VK_Osoba born1850 = person(8, "Kowalski", "Jan", "#100001850");
    EXPECT_TRUE(PersonMatchesSearch(born1900, PersonSearchPatterns("kow 1900")));
    EXPECT_FALSE(PersonMatchesSearch(born1850, PersonSearchPatterns("kow 1900")));
    EXPECT_TRUE(PersonMatchesSearch(born1850, PersonSearchPatterns("k?w*ski")));
    EXPECT_TRUE(PersonMatchesSearch(born1850, PersonSearchPatterns("   ")));  // empty words match all
    EXPECT_TRUE(PersonMatchesSearch(born1850, PersonSearchPatterns("8")));    // the ID

    // The death year counts only for the deceased.
    VK_Osoba living = person(9, "Nowak", "Anna", "#100001850", 0, 0, "#100001900");
    EXPECT_FALSE(PersonMatchesSearch(living, PersonSearchPatterns("1900")));
    living.Zmarla = 1;
    EXPECT_TRUE(PersonMatchesSearch(living, PersonSearchPatterns("1900")));

    VK_Osoba gedcom = person(7, "Nowak", "Anna", "");
    gedcom.GedcomId = "@I12@";
    EXPECT_TRUE(PersonMatchesSearch(gedcom, PersonSearchPatterns("i12")));
    EXPECT_FALSE(PersonMatchesSearch(gedcom, PersonSearchPatterns("7")));  // the ID is not searched then
}

TEST(PersonSearch, CheckBoxes) {
    const VK_Osoba woman = person(1, "A", "B", "", 0, 0);
    const VK_Osoba man = person(2, "A", "B", "", 1, 1);
    const VK_Osoba unknown = person(3, "A", "B", "", 2, 0);
    PersonPickerCriteria noSexes;
    noSexes.Kobiety = noSexes.Mezczyzni = false;
    EXPECT_FALSE(PersonPassesFilters(woman, noSexes));
    EXPECT_FALSE(PersonPassesFilters(man, noSexes));
    EXPECT_TRUE(PersonPassesFilters(unknown, noSexes));

    PersonPickerCriteria nobody;
    nobody.Zyjace = nobody.Zmarle = false;
    for (const VK_Osoba* p : {&woman, &man, &unknown})
        EXPECT_FALSE(PersonPassesFilters(*p, nobody));

    PersonPickerCriteria withPhoto;
    withPhoto.ZdjecieDomyslne = true;
    VK_Osoba pictured = woman;
    pictured.IdZdjecieDomyslne = 5;
    EXPECT_FALSE(PersonPassesFilters(woman, withPhoto));
    EXPECT_TRUE(PersonPassesFilters(pictured, withPhoto));
}

TEST(PersonPickerRows, ColumnTextsAndPreview) {
    const DisplaySettings settings;
    VK_Baza model;
    VK_Osoba gedcom = person(3, "Nowak", "Ewa", "#105031900", 0, 1);
    gedcom.GedcomId = "@I12@";
    gedcom.Rodowe = "Kowalska";
    const QStringList row = PersonPickerRowTexts(gedcom, 4, model);
    ASSERT_EQ(row.size(), 11);
    EXPECT_EQ(row[1], "4");
    EXPECT_EQ(row[4], "K");
    EXPECT_EQ(row[5], "I12");
    EXPECT_EQ(row[6], "05-03-1900");
    EXPECT_EQ(row[8], "+");  // deceased without a death date
    EXPECT_EQ(row[10], "");  // no photo

    const VK_Osoba kinmara = person(1234, "Kowalski", "Jan", "", 2);
    const QStringList other = PersonPickerRowTexts(kinmara, 1, model);
    EXPECT_EQ(other[4], "?");
    EXPECT_EQ(other[5], "1234");
    EXPECT_EQ(other[8], "");  // living

    EXPECT_EQ(PersonPreviewHtml(gedcom, "z d.", "PL"),
              "<p align=\"center\">\r\nEwa\r\nNowak\r\nz d.Kowalska\r\n*05-03-1900\r\n+?\r\n</p>");
    EXPECT_EQ(PersonPreviewHtml(kinmara, "z d.", "EN"),
              "<p align=\"center\">\r\nJan\r\nKowalski\r\n\r\n\r\n</p>");
    gedcom.Rodowe = "Nowak";  // equal to the surname: not repeated
    EXPECT_FALSE(PersonPreviewHtml(gedcom, "z d.", "EN").contains("(Nowak)"));
    gedcom.Rodowe = "Kowalska";
    EXPECT_TRUE(PersonPreviewHtml(gedcom, "z d.", "EN").contains("\r\n(Kowalska)\r\n"));

    // A suffix follows the names in the list, the preview and the search.
    VK_Osoba jr = person(5, "Kennedy", "Joseph Patrick", "", 1);
    jr.Rodowe = "Kennedy";
    jr.Sufiks = "Jr.";
    EXPECT_EQ(PersonPickerRowTexts(jr, 1, model)[2], "Kennedy Joseph Patrick Jr.");
    EXPECT_TRUE(PersonPreviewHtml(jr, "z d.", "PL").startsWith("<p align=\"center\">\r\nJoseph Patrick\r\nKennedy\r\nJr.\r\n"));
    EXPECT_TRUE(PersonMatchesSearch(jr, PersonSearchPatterns("kennedy jr.")));
    EXPECT_FALSE(PersonMatchesSearch(jr, PersonSearchPatterns("kennedy III")));
}

TEST(PersonLifeTexts, BirthAndDeathParts) {
    const DisplaySettings settings;
    VK_Osoba p = person(1, "Kowalski", "Jan", "#112041880", 1, 1, "#105091939");
    p.MiejsceUr = "Łódź ";
    p.MiejsceZg = "Warszawa";
    EXPECT_EQ(AppendPersonBirthText("Jan", p, "<BR>", "*", false, false), "Jan<BR>*12-04-1880");
    EXPECT_EQ(AppendPersonBirthText("", p, "<BR>", "ur. ", true, false), "ur. 12-04-1880 Łódź");
    EXPECT_EQ(AppendPersonDeathText("x", p, ", ", "+", true, true), "x, +05-09-1939 Warszawa");

    const VK_Osoba unknown = person(2, "Nowak", "Ewa", "", 0, 1, "");
    EXPECT_EQ(AppendPersonBirthText("a", unknown, "<BR>", "*", false, false), "a");
    EXPECT_EQ(AppendPersonBirthText("a", unknown, "<BR>", "*", false, true), "a<BR>*");
    EXPECT_EQ(AppendPersonDeathText("", unknown, "<BR>", "+", false, true), "+?");
    EXPECT_EQ(AppendPersonDeathText("", unknown, "<BR>", "+", false, false), "+");
    VK_Osoba living = unknown;
    living.Zmarla = 0;
    EXPECT_EQ(AppendPersonDeathText("a", living, "<BR>", "+", false, true), "a");
}

// --- The window ------------------------------------------------------------

namespace {

// A Kinmara database of `count` persons: Kowalski born 1900 (ID 1),
// Kowalski born 1850 (ID 2), then Nowak men and women born 1801-1849.
QString writeDatabase(const QTemporaryDir& dir, const QString& name, int count) {
    QByteArray persons;
    for (int id = 1; id <= count; ++id) {
        const QByteArray surname = id <= 2 ? "Kowalski" : "Nowak";
        const QByteArray year = id == 1 ? "1900" : id == 2 ? "1850" : QByteArray::number(1801 + id % 49);
        persons += "<Osoba ID=\"" + QByteArray::number(id) + "\" Nazwisko=\"" + surname + "\" ImiePierwsze=\"Imie" +
                   QByteArray::number(id) + "\" Plec=\"" + QByteArray::number(id % 2) + "\" Dataur=\"#10000" + year +
                   "\" Zmarla=\"0\"/>\n";
    }
    QFile f(dir.path() + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>" + persons +
            "</Osoby><Rodziny></Rodziny></BazaVK8>");
    return f.fileName();
}

class PersonPicker : public ::testing::Test {
protected:
    void SetUp() override {
        GenealogyModel().SortMode = -1;
        GenealogyModel().SortAscending = true;
    }
    // Prepares and shows the picker for a file, as the probant choices do.
    void open(const QString& file) {
        form.JedenWybor = true;
        form.SetDataFile(file, false, dir.path() + "/Download/");
        form.show();
    }
    int rows() const { return form.ListViewOsoby->topLevelItemCount(); }

    DisplaySettings settings;
    ScriptedAnswers answers;
    QTemporaryDir dir;
    TFormListaOsobGQ form;
};

}  // namespace

TEST_F(PersonPicker, ShowsAtMost200RowsAndCountsThem) {
    open(writeDatabase(dir, "trzysta.vk8", 300));
    EXPECT_EQ(rows(), 200);
    EXPECT_EQ(form.LabelIlosc->text(), QStringLiteral("Liczba osób spełniających kryteria: 200 z 300"));
    EXPECT_EQ(form.AdvEditPlikDane->text(), dir.path() + "/trzysta.vk8");
    EXPECT_EQ(form.ColumnImage(2), 13);  // sorted by name at the first fill

    form.AdvOfficeCheckBoxShowOnyl200->click();
    EXPECT_EQ(rows(), 300);

    // Typing refills at every change.
    form.EditSzukaj->setFocus();
    QTest::keyClicks(form.EditSzukaj, "kow 1900");
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(form.RowPerson(0).ID, 1);
    EXPECT_EQ(form.LabelIlosc->text(), QStringLiteral("Liczba osób spełniających kryteria: 1 z 300"));

    // "Wyczyść" (F10) empties the search and sets the boxes back; the cap keeps its state.
    form.CheckBoxKobiety->click();
    QTest::keyClick(form.EditSzukaj, Qt::Key_F10);
    EXPECT_TRUE(form.EditSzukaj->text().isEmpty());
    EXPECT_TRUE(form.CheckBoxKobiety->isChecked());
    EXPECT_EQ(rows(), 300);
}

TEST_F(PersonPicker, ColumnClicksSortTheModelAndMarkTheColumn) {
    open(writeDatabase(dir, "sort.vk8", 20));
    form.ListViewOsobyColumnClick(6);  // "Data ur."
    EXPECT_EQ(form.ColumnImage(6), 13);
    EXPECT_EQ(form.ColumnImage(2), -1);
    EXPECT_EQ(form.RowPerson(0).ID, 3);  // born 1804, the earliest
    form.ListViewOsobyColumnClick(6);
    EXPECT_EQ(form.ColumnImage(6), 12);
    EXPECT_EQ(form.RowPerson(0).ID, 1);  // born 1900
    EXPECT_EQ(form.ListViewOsoby->topLevelItem(0)->text(1), "1");  // running numbers follow the order

    const int firstBefore = form.RowPerson(0).ID;
    form.ListViewOsobyColumnClick(10);  // "Plik": marks gone, order kept
    for (int c = 2; c <= 10; ++c)
        EXPECT_EQ(form.ColumnImage(c), -1) << c;
    EXPECT_EQ(form.RowPerson(0).ID, firstBefore);
}

TEST_F(PersonPicker, EnterChoosesOnlyFromTheList) {
    open(writeDatabase(dir, "wybor.vk8", 5));
    form.EditSzukaj->setFocus();
    QTest::keyClicks(form.EditSzukaj, "1900");
    QTest::keyClick(form.EditSzukaj, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.WybraneId.empty());

    QTest::keyClick(form.EditSzukaj, Qt::Key_Down);
    EXPECT_TRUE(form.ListViewOsoby->hasFocus() || QApplication::focusWidget() == nullptr);
    form.ListViewOsoby->topLevelItem(0)->setSelected(true);
    QTest::keyClick(form.ListViewOsoby, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.WybraneId, std::vector<int>{1});
    EXPECT_EQ(form.result(), 1);

    // The next showing starts without a choice; "Zamknij" keeps it empty.
    open(dir.path() + "/wybor.vk8");
    EXPECT_TRUE(form.WybraneId.empty());
    form.AdvGlowButton3->click();
    EXPECT_TRUE(form.WybraneId.empty());
}

TEST_F(PersonPicker, PreviewAfterTheSelectionSettles) {
    open(writeDatabase(dir, "podglad.vk8", 3));
    form.ListViewOsoby->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(form.TimerPokazZdjecie->isActive());
    form.TimerPokazZdjecie->stop();
    form.TimerPokazZdjecieTimer();
    EXPECT_FALSE(form.PreviewImage().isNull());
    EXPECT_EQ(form.PreviewImage().size(), form.PaintBoxZdjecie->size());
    EXPECT_TRUE(form.HTMLStaticText1->text().contains(form.RowPerson(0).Imie));
}

TEST_F(PersonPicker, ReloadsOnlyAnotherFile) {
    const QString file = writeDatabase(dir, "raz.vk8", 4);
    open(file);
    form.hide();
    EXPECT_EQ(form.PlikWczytany, file);
    form.SetDataFile(file.toUpper(), false, QString());
    EXPECT_FALSE(form.PrzeladujPlik);
    form.PlikWczytany.clear();  // what other windows do to force a reload
    form.SetDataFile(file, false, QString());
    EXPECT_TRUE(form.PrzeladujPlik);

    // Loading without showing (a stored probant chosen again): the model
    // gets the file, the list and filters stay as they were.
    const QString other = writeDatabase(dir, "dwa.vk8", 7);
    form.EditSzukaj->setText("kow");
    const int listed = rows();
    form.SetDataFile(other, false, QString());
    form.FormActivate(nullptr);
    EXPECT_EQ(GenealogyModel().PersonCount(), 7);
    EXPECT_EQ(form.PlikWczytany, other);
    EXPECT_EQ(form.EditSzukaj->text(), "kow");
    EXPECT_EQ(rows(), listed);
}

TEST_F(PersonPicker, UnreadableFileIsReported) {
    QFile broken(dir.path() + "/zly.vk8");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("to nie jest XML");
    broken.close();
    form.TekstBleduWczytania = "Błąd odczytu";
    open(broken.fileName());
    ASSERT_FALSE(answers.Texts().isEmpty());
    // The window's words, then the reader's reason.
    const QString told = answers.Texts().last();
    EXPECT_TRUE(told.startsWith("Błąd odczytu\n\n")) << told.toStdString();
    EXPECT_GT(told.size(), QString("Błąd odczytu\n\n").size());
    EXPECT_TRUE(form.PlikWczytany.isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(form.AdvEditPlikDane->text(), "") << "the picker holds no file";

    // A file read through the picker's own "Zmień ..." is the loaded one; a
    // file it fails to read leaves the picker with the file it held, which
    // it shows and lists again.
    const QString good = writeDatabase(dir, "dobry.vk8", 3);
    for (const QString& file : {good, broken.fileName()}) {
        answers.Push(Msg::Ok, file);
        form.AdvGlowButton6->click();
        EXPECT_EQ(form.PlikWczytany, good);
        EXPECT_EQ(form.AdvEditPlikDane->text(), good);
        EXPECT_TRUE(form.PlikWybranyRecznie);
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(GenealogyModel().PersonCount(), 3);
    }
    EXPECT_EQ(answers.Texts().last(), told);
    form.SetDataFile(good, false, QString());
    EXPECT_FALSE(form.PrzeladujPlik);

    // Without a file held, a failure leaves the picker empty.
    form.PlikWczytany.clear();
    form.SetDataFile(broken.fileName(), false, QString());
    form.FormActivate(nullptr);
    answers.Push(Msg::Ok, broken.fileName());
    form.AdvGlowButton6->click();
    EXPECT_TRUE(form.PlikWczytany.isEmpty());
    EXPECT_EQ(form.AdvEditPlikDane->text(), "");
    EXPECT_EQ(rows(), 0);
}

namespace {

// A GEDCOM file of `count` persons I1 ... I<count>; I1 is named so that it
// sorts after every other person.
QString writeGedcom(const QTemporaryDir& dir, const QString& name, int count) {
    QByteArray lines = "0 HEAD\r\n1 CHAR UTF-8\r\n";
    for (int i = 1; i <= count; ++i)
        lines += "0 @I" + QByteArray::number(i) + "@ INDI\r\n1 NAME Jan /" + (i == 1 ? "Żuraw" : "Adamski") +
                 "/\r\n1 SEX M\r\n";
    lines += "0 TRLR\r\n";
    QFile f(dir.path() + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(lines);
    return f.fileName();
}

}  // namespace

TEST_F(PersonPicker, AnExactIdentifierComesFirst) {
    // 1,111 persons have an ID that holds I1; I1 itself sorts last by name.
    open(writeGedcom(dir, "id.ged", 2000));
    form.EditSzukaj->setText("I1");
    ASSERT_EQ(rows(), 200);
    EXPECT_EQ(form.RowPerson(0).GedcomId, "@I1@");
    EXPECT_EQ(form.ListViewOsoby->topLevelItem(0)->text(1), "1");
    for (int row = 1; row < rows(); ++row)
        EXPECT_NE(form.RowPerson(row).GedcomId, "@I1@");
    form.EditSzukaj->setText("i1 żuraw");  // in any letter case, with other words
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(form.RowPerson(0).GedcomId, "@I1@");
    form.EditSzukaj->setText("I1 Adamski");  // the other words still have to match
    ASSERT_GT(rows(), 0);
    EXPECT_NE(form.RowPerson(0).GedcomId, "@I1@");

    // A Kinmara person by its number.
    form.hide();
    open(writeDatabase(dir, "numery.vk8", 300));
    ASSERT_FALSE(GenealogyModel().IsGedcomSource());
    form.EditSzukaj->setText("17");
    ASSERT_GT(rows(), 1);
    EXPECT_EQ(form.RowPerson(0).ID, 17);
}

// The list opens on the person the calling window holds: its row selected,
// current and in sight, also where the 200 rows of the cap would have left
// it out (it takes the last of them): by cross-reference in a GEDCOM file,
// by ID in a Kinmara file. Without a person held nothing is chosen for the
// user.
TEST_F(PersonPicker, OpensOnThePersonHeld) {
    const QString gedcom = writeGedcom(dir, "trzymany.ged", 2000);  // I1 sorts last
    const QString kinmara = writeDatabase(dir, "trzymany.vk8", 300);
    const struct {
        QString file;
        int id;
        QString xref;
        int rows;
        QString selected;
    } cases[] = {
        {gedcom, -1, "@I1@", 200, "I1"},
        {gedcom, -1, "I1500", 200, "I1500"},
        {gedcom, 7, "", 200, "I7"},  // the ID alone, as the chart's window holds it
        {kinmara, 250, "", 200, "250"},
        {kinmara, 2, "", 200, "2"},
        {kinmara, 9999, "", 200, ""},  // no such person
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.file + " " + QString::number(c.id) + " " + c.xref).toStdString());
        form.JedenWybor = true;
        form.SetDataFile(c.file, false, dir.path() + "/Download/");
        form.HoldPerson(c.id, c.xref);
        form.show();
        EXPECT_EQ(rows(), c.rows);
        const QStringList selected = [&] {
            QStringList ids;
            for (int row = 0; row < rows(); ++row)
                if (form.ListViewOsoby->topLevelItem(row)->isSelected())
                    ids << (GenealogyModel().IsGedcomSource() ? QString(form.RowPerson(row).GedcomId).remove('@')
                                                              : QString::number(form.RowPerson(row).ID));
            return ids;
        }();
        if (c.selected.isEmpty()) {
            EXPECT_TRUE(selected.isEmpty()) << selected.join(' ').toStdString();
        } else {
            EXPECT_EQ(selected, QStringList{c.selected});
            QTreeWidgetItem* current = form.ListViewOsoby->currentItem();
            ASSERT_NE(current, nullptr);
            EXPECT_TRUE(current->isSelected());
            // In sight: the list's viewport shows the row.
            const QRect shown = form.ListViewOsoby->visualItemRect(current);
            EXPECT_TRUE(form.ListViewOsoby->viewport()->rect().contains(shown.center()));
        }
        // "Wybierz" at once takes the person held.
        form.AdvGlowButton4->click();
        if (!c.selected.isEmpty()) {
            EXPECT_EQ(form.WybraneId.size(), 1u);
        }
    }

    // The cap keeps the person held among its rows: the counter says 200.
    form.SetDataFile(gedcom, false, QString());
    form.HoldPerson(-1, "I1");
    form.show();
    EXPECT_EQ(form.LabelIlosc->text(), QStringLiteral("Liczba osób spełniających kryteria: 200 z 2000"));
    EXPECT_EQ(form.RowPerson(199).GedcomId, "@I1@");
    form.hide();
}

// The row of the person held is the list's current row as well as its
// chosen one: the keys move from it, and "Wybierz" takes the person they
// reach, in the one-person picker and the picker of several.
TEST_F(PersonPicker, TheKeysMoveFromThePersonHeld) {
    const QString file = writeDatabase(dir, "klawisze.vk8", 300);
    const struct {
        Qt::Key key;
        int offset;  // rows from the held one
    } keys[] = {{Qt::Key_Up, -1}, {Qt::Key_Down, 1}};
    for (const bool one : {true, false}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(one ? "one " : "several ") + std::to_string(k.offset));
            form.JedenWybor = one;
            form.SetDataFile(file, false, dir.path() + "/Download/");
            form.HoldPerson(150, QString());
            form.show();
            QTreeWidget* list = form.ListViewOsoby;
            QTreeWidgetItem* held = list->currentItem();
            ASSERT_NE(held, nullptr);
            ASSERT_EQ(form.RowPerson(list->indexOfTopLevelItem(held)).ID, 150);
            list->setFocus(Qt::TabFocusReason);  // as the Tab key brings the user there
            QTest::keyClick(list, k.key);
            const int reached = list->indexOfTopLevelItem(held) + k.offset;
            ASSERT_EQ(list->selectedItems().size(), 1);
            EXPECT_EQ(list->indexOfTopLevelItem(list->selectedItems().first()), reached);
            EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), reached);
            form.AdvGlowButton4->click();
            ASSERT_EQ(form.WybraneId.size(), 1u);
            EXPECT_EQ(form.WybraneId.front(), form.RowPerson(reached).ID);
            form.hide();
        }
    }
}

TEST(PersonPickerRows, TheHeldPersonKeepsARowWithinTheCap) {
    // Position p holds ID p + 1: a Lis when that ID divides by 3, else a Nowak.
    VK_Baza model;
    for (int id = 1; id <= 300; ++id)
        model.Osoby.push_back(person(id, id % 3 == 0 ? "Lis" : "Nowak", "Jan", "#100001900"));
    const struct {
        int held;  // model position
        const char* search;
        int first, last;  // positions listed first and last
        size_t count;
        bool heldListed;
    } cases[] = {
        {250, "", 0, 250, 200, true},  // beyond the cap: the last row
        {5, "", 0, 199, 200, true},    // within it: the cap cuts as before
        {-1, "", 0, 199, 200, false},
        {250, "nowak", 0, 298, 200, true},  // within the Nowaks the cap keeps
        {250, "lis", 2, 299, 100, false},   // the search leaves the Nowak out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " " + c.search);
        PersonPickerCriteria criteria;
        criteria.Szukaj = QString::fromUtf8(c.search);
        criteria.PozycjaWybranej = c.held;
        const std::vector<int> listed = SelectPickerPersons(model, criteria);
        ASSERT_EQ(listed.size(), c.count);
        EXPECT_EQ(listed.front(), c.first);
        EXPECT_EQ(listed.back(), c.last);
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
        EXPECT_EQ(std::find(listed.begin(), listed.end(), c.held) != listed.end(), c.heldListed);
    }
}

TEST_F(PersonPicker, TheFileColumnShowsThePhotosPath) {
    QFile f(dir.path() + "/zdjecia.vk8");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaVK8 Wersja=\"2\"><Osoby>"
            "<Osoba ID=\"1\" Nazwisko=\"Kowalski\" ImiePierwsze=\"Jan\" Plec=\"1\" Zmarla=\"0\" IdZdjecieDomyslne=\"500\"/>"
            "</Osoby><Rodziny></Rodziny><Zdjecia><Zdjecie ID=\"500\" Plik=\"[#]\\zdjecia\\jan.jpg\"/></Zdjecia>"
            "</BazaVK8>");
    f.close();
    open(f.fileName());
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(form.ListViewOsoby->topLevelItem(0)->text(10), dir.path() + "/multimedia/zdjecia/jan.jpg");
}

// A larger window (maximised) gives its width to the name column, so that
// names are no longer cut; the other columns keep theirs, and the name
// column never gets narrower than it opened.
TEST_F(PersonPicker, TheNameColumnTakesTheWidthTheWindowGains) {
    open(writeDatabase(dir, "szeroko.vk8", 20));
    QTreeWidget& list = *form.ListViewOsoby;
    const auto widths = [&list] {
        std::vector<int> w;
        for (int c = 0; c < list.columnCount(); ++c)
            w.push_back(list.isColumnHidden(c) ? -1 : list.columnWidth(c));
        return w;
    };
    const std::vector<int> opened = widths();
    const int nameColumn = 2;
    const int nameOpened = opened[size_t(nameColumn)];

    const struct {
        int width;
        bool roomy;  // the list is wider than its columns at their opened widths
    } sizes[] = {{form.width() + 700, true}, {form.width() + 400, true}, {form.width() - 300, false}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.width);
        form.resize(s.width, form.height());
        QCoreApplication::processEvents();
        const std::vector<int> now = widths();
        for (int c = 0; c < list.columnCount(); ++c)
            if (c != nameColumn) {
                EXPECT_EQ(now[size_t(c)], opened[size_t(c)]) << c;
            }
        if (s.roomy) {  // the columns reach the list's right edge, the name's one has the rest
            EXPECT_EQ(list.header()->length(), list.viewport()->width());
            EXPECT_GT(now[size_t(nameColumn)], nameOpened);
        } else {
            EXPECT_EQ(now[size_t(nameColumn)], nameOpened);
        }
    }
}

// A file the list cannot read is told with the reader's reason (an empty
// file is no GEDCOM file); one refused before it is read (a folder) by its
// refusal alone, which names it.
TEST_F(PersonPicker, AFileThatCannotBeReadIsToldWithItsReason) {
    LoadProgramTexts();
    const QString empty = dir.path() + "/pusty.ged";
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    open(empty);
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_EQ(answers.Texts().last(), FormatPrintf(form.TekstBleduWczytania, {empty}) + "\n\n" +
                                          LangManager().FormatText("MSG_PLIK_NIE_JEST_GEDCOM", empty));

    const QString folder = dir.path() + "/folder.ged";
    ASSERT_TRUE(QDir().mkpath(folder));
    answers.Push(Msg::Ok, folder);
    form.AdvGlowButton6->click();
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", folder));
}

// Another file read with the list's own "Zmień ..." shows its rows from the
// first, wherever the rows before were scrolled to.
TEST_F(PersonPicker, AnotherFileIsListedFromItsFirstRow) {
    open(writeDatabase(dir, "trzysta.vk8", 300));
    QApplication::processEvents();
    QScrollBar* scroll = form.ListViewOsoby->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    answers.Push(Msg::Ok, writeDatabase(dir, "sto.vk8", 150));
    form.AdvGlowButton6->click();
    QApplication::processEvents();
    ASSERT_EQ(rows(), 150);
    EXPECT_EQ(scroll->value(), 0);
}
