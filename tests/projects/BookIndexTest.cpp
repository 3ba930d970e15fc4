/*
 * Feeds small hand-made lists of names and ancestor numbers to the surname folding, the counting
 * chart, the book index and the page tree, and compares the order, keys and counts that come out.
 * Surnames are folded to a masculine form first, so that both forms of a surname share one bar or
 * one index group. Tests that rely on Polish letter order hold a locale guard, made before the
 * sort. The page tests list the numbered entries first and build pages afterwards, because pages
 * follow from which numbers are listed.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "core/UserCollator.h"
#include "projects/KRIndeks.h"
#include "projects/KRStatWykres.h"
#include "projects/OVTree.h"

namespace {
// The index sorts in the user's letter order: pin Polish.
class PolishLocale {
public:
    // The old default is read in the initializer, before the body replaces it.
    PolishLocale() : previous_(QLocale()) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    // Runs also when a failed ASSERT leaves the test early, so the Polish default does not leak
    // into later tests.
    ~PolishLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// The group keys in list order, so one comparison checks both the grouping and the sort.
QStringList keys(const KR_Indeks& index) {
    QStringList out;
    for (int i = 0; i < index.Count(); ++i)
        out << index.Item(i).Klucz;
    return out;
}
}  // namespace

TEST(SurnameFolding, FeminineAndMasculineFormsMeet) {
    struct Case {
        QString name, masculine, shown;
    };
    // The ending changes only when something stands before it and its case is consistent: "Ska"
    // and "LipSka" stay as they are. The shown ending takes in the consonants before it, so
    // "Grudzki" gets "/dzka" and "Dolecki" gets "/cka".
    for (const Case& c : {Case{"Lipska", "Lipski", "Lipski/ska"}, Case{"Lipski", "Lipski", "Lipski/ska"},
                          Case{"WIRELSKA", "WIRELSKI", "WIRELSKI/SKA"}, Case{"Grudzka", "Grudzki", "Grudzki/dzka"},
                          Case{"GRUDZKI", "GRUDZKI", "GRUDZKI/DZKA"}, Case{"Dolecka", "Dolecki", "Dolecki/cka"},
                          Case{"DOLECKA", "DOLECKI", "DOLECKI/CKA"}, Case{"Ska", "Ska", "Ska"},
                          Case{"Ski", "Ski", "Ski"}, Case{"LipSka", "LipSka", "LipSka"},
                          Case{"Tomal", "Tomal", "Tomal"}}) {
        EXPECT_EQ(MasculineSurnameForm(c.name), c.masculine) << c.name.toStdString();
        // The ending is added to the masculine form, so "Lipska" and "Lipski" both come out as
        // "Lipski/ska" and can serve as one key.
        EXPECT_EQ(SurnameWithFeminineEnding(MasculineSurnameForm(c.name)), c.shown) << c.name.toStdString();
    }
}

TEST(StatChart, FoldingCountsAndSorting) {
    PolishLocale polish;
    KR_StatWykres chart;
    // The second argument turns surname folding on. The chart of given names below passes false
    // and keeps "Lipska" unfolded.
    chart.Reset("Nazwiska", true);
    // Seven values make four bars: Wirelski, Żak and Zając with 2 each, and WIRELSKI with 1,
    // because folding keeps the letter case and the upper-case form counts apart.
    for (const char* name : {"Wirelska", "Żak", "Wirelski", "WIRELSKA", "Zając", "Żak", "Zając"})
        chart.AddValue(QString::fromUtf8(name));
    chart.SortItems();
    ASSERT_EQ(chart.GetItemCount(), 4);
    // Equal counts in Polish letter order: Zając before Żak.
    EXPECT_EQ(chart.GetItem(0).Name, "Wirelski");
    EXPECT_EQ(chart.GetItem(1).Name, QString::fromUtf8("Zając"));
    EXPECT_EQ(chart.GetItem(2).Name, QString::fromUtf8("Żak"));
    EXPECT_EQ(chart.GetItem(3).Name, "WIRELSKI");
    EXPECT_EQ(chart.GetItem(0).CountText(), "2");
    // Total counts the values added, 2 + 2 + 2 + 1, while MaxCount is the largest single bar.
    EXPECT_EQ(chart.Total, 7);
    EXPECT_EQ(chart.MaxCount, 2);
    EXPECT_EQ(chart.SurnameWithFeminineForm(chart.GetItem(3).Name), "WIRELSKI/SKA");
    // Adding after sorting still finds the bars.
    chart.AddValue("WIRELSKI");
    // WIRELSKI was the third bar made and the sort moved it to the fourth place. A position
    // remembered from before the sort would have raised Żak instead.
    EXPECT_EQ(chart.GetItem(3).Count, 2);

    KR_StatWykres names;
    names.Reset("Imiona", false);
    names.AddValue("Lipska");
    EXPECT_EQ(names.GetItem(0).Name, "Lipska");
    EXPECT_EQ(names.MaxCount, 1);
}

TEST(BookIndex, LabelParts) {
    struct Case {
        QString label, head, bracket;
    };
    // With a bracket, the label splits into the text before it and the text inside. Without one,
    // the whole label is the bracket part, spaces included, except that a single character is
    // taken as the head.
    for (const Case& c : {Case{"12 [3]", "12", "3"}, Case{"12", "", "12"}, Case{"1", "1", ""},
                          Case{"2.1 [1]", "2.1", "1"}, Case{"1 [x]", "1", "x"}, Case{" 7  x", "", " 7  x"}}) {
        EXPECT_EQ(KR_Indeks::LabelHead(c.label), c.head) << c.label.toStdString();
        EXPECT_EQ(KR_Indeks::LabelBracketPart(c.label), c.bracket) << c.label.toStdString();
    }
    // The bracket part is cut to 100 characters, here from 150.
    EXPECT_EQ(KR_Indeks::LabelBracketPart("[" + QString(150, 'a') + "]").size(), 100);
}

TEST(BookIndex, GroupsByFoldedSurnameAndSorts) {
    PolishLocale polish;
    KR_Indeks index;
    // The last argument is the date as a number; it decides the order only between equal names.
    index.AddEntry(" Lipska ", "Anna", 1, "3", 2, "*1900", "", 1900 * 440.0);
    index.AddEntry("Lipski", "Jan", 2, "2", 2, "", "", 1890 * 440.0);
    // An empty name and one of spaces alone both become "?", so the entry still has a group to
    // stand in.
    index.AddEntry("", "  ", 3, "5", 3, "", "", 0);
    index.AddEntry("Grudzki", "Piotr", 4, "4", 3, "", "", 0);
    index.AddEntry("Grudzka", "Ewa", 5, "6", 3, "", "", 0);
    index.AddEntry("Lipski", "Jan", 6, "8", 4, "", "", 1850 * 440.0);
    index.AddEntry(QString::fromUtf8("Łoś"), "Adam", 7, "9", 4, "", "", 0);
    index.AddEntry("Lipski", "jan", 8, "10", 4, "", "", 0);
    // Eight entries fall into four groups, which stay in the order of their first entry until Sort
    // is called.
    ASSERT_EQ(index.Count(), 4);
    EXPECT_EQ(index.Item(0).Klucz, "Lipski/ska");
    EXPECT_EQ(index.Item(0).Wpisy[0].Nazwisko, "Lipska");  // trimmed
    EXPECT_EQ(index.Item(1).Klucz, "?");
    EXPECT_EQ(index.Item(1).Wpisy[0].Imiona, "?");

    index.Sort();
    // Ł is a letter of its own after L in Polish, so Łoś follows Lipski.
    EXPECT_EQ(keys(index), QStringList({"?", "Grudzki/dzka", "Lipski/ska", QString::fromUtf8("Łoś")}));
    const auto& lipscy = index.Item(2).Wpisy;
    ASSERT_EQ(lipscy.size(), 4u);
    // "LipskaAnna" < "Lipskijan" < "LipskiJan" (twice, the earlier birth first).
    EXPECT_EQ(lipscy[0].OsobaID, 1);
    EXPECT_EQ(lipscy[1].OsobaID, 8);
    EXPECT_EQ(lipscy[2].OsobaID, 6);
    EXPECT_EQ(lipscy[3].OsobaID, 2);
    // Inside a group the entry's own surname counts, not the shared key: Grudzka precedes Grudzki
    // although she was added later.
    EXPECT_EQ(index.Item(1).Wpisy[0].Nazwisko, "Grudzka");
    // Entries added after sorting join their group.
    index.AddEntry("Lipska", "Zofia", 9, "11", 4, "", "", 0);
    // This group was made first and now stands third, so the new entry must be placed by key and
    // not by the old position.
    EXPECT_EQ(index.Item(2).Wpisy.size(), 5u);
    index.Clear();
    EXPECT_EQ(index.Count(), 0);
}

// Groups reordered or removed from outside are found again by their key.
TEST(BookIndex, GroupsChangedFromOutsideAreFoundAgain) {
    KR_Indeks index;
    for (const char* surname : {"Lipski", "Nowak", "Wrona"})
        index.AddEntry(surname, "Jan", 1, "1", 1, "", "", 0);
    // Lipski's group moves from 0 to 2. An entry placed by the old position would land among the
    // Wronas.
    std::swap(index.Grupy[0], index.Grupy[2]);  // Wrona, Nowak, Lipski
    index.AddEntry("Lipska", "Anna", 2, "2", 1, "", "", 0);
    EXPECT_EQ(index.Item(2).Wpisy.size(), 2u);
    // Removing Wrona's group shifts the others down by one. The next Wrona entry therefore opens a
    // new group at the end, with one entry, and Nowak's goes to position 0.
    index.Grupy.erase(index.Grupy.begin());  // Nowak, Lipski
    index.AddEntry("Wrona", "Ewa", 3, "3", 1, "", "", 0);
    index.AddEntry("Nowak", "Ewa", 4, "4", 1, "", "", 0);
    ASSERT_EQ(index.Count(), 3);
    EXPECT_EQ(index.Item(0).Wpisy.size(), 2u);
    EXPECT_EQ(index.Item(1).Wpisy.size(), 2u);
    EXPECT_EQ(index.Item(2).Klucz, "Wrona");
    EXPECT_EQ(index.Item(2).Wpisy.size(), 1u);
}

// Long lists (a common surname, the groups of a large book) and short ones
// come out in the same order: the user's letter order, equal names by date.
TEST(BookIndex, LongAndShortListsSortAlike) {
    PolishLocale polish;
    const QStringList names = {"Jan", "jan", "Anna", QString::fromUtf8("Łucja"), "Lucja", QString::fromUtf8("Żaneta"),
                               "Zofia", QString::fromUtf8("Ádám"), "Adam", "Ewa"};
    KR_Indeks index;
    // 7 and 3 share no factor with the ten names, so each run of ten entries uses every name once.
    // Dates repeat in short cycles, which gives many equal names with different dates as well as
    // full ties.
    for (int i = 0; i < 6000; ++i) {
        index.AddEntry("Nowak", names[(i * 7) % names.size()], i, QString::number(i), 2, "",
                       "", double((i * 37) % 11));
        if (i < 30)
            index.AddEntry("Wrona", names[(i * 3) % names.size()], i, QString::number(i), 2, "", "", double(i % 4));
        index.AddEntry(QString::fromUtf8("Żak%1").arg(i), "Jan", i, QString::number(i), 2, "", "", 0);
    }
    index.Sort();
    // 6000 different Żak surnames, plus Nowak and Wrona.
    ASSERT_EQ(index.Count(), 6002);
    const QCollator collator = UserCollator();
    for (int g = 0; g + 1 < index.Count(); ++g)
        ASSERT_LT(collator.compare(index.Item(g).Klucz, index.Item(g + 1).Klucz), 0) << g;
    for (const QString surname : {"Nowak", "Wrona"}) {
        const int g = int(std::find_if(index.Grupy.begin(), index.Grupy.end(),
                                       [&](const KR_IndeksItem& item) { return item.Klucz == surname; }) -
                          index.Grupy.begin());
        // A key that is not found gives g equal to Count(), which must stop the test before
        // Item(g) is read.
        ASSERT_LT(g, index.Count());
        const auto& entries = index.Item(g).Wpisy;
        ASSERT_EQ(entries.size(), surname == "Nowak" ? 6000u : 30u);
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            // Surname and given names are joined and compared as one string, as the index orders
            // them. Entries equal in both name and date may stand either way round.
            const int c = collator.compare(entries[i].Nazwisko + entries[i].Imiona,
                                           entries[i + 1].Nazwisko + entries[i + 1].Imiona);
            ASSERT_TRUE(c < 0 || (c == 0 && entries[i].DataWartosc <= entries[i + 1].DataWartosc)) << surname.toStdString() << i;
        }
    }
}

namespace {
// A page tree with the given ancestor numbers listed.
OV_Tree treeWith(std::initializer_list<AncestorNumber> numbers) {
    OV_Tree tree;
    for (const AncestorNumber& n : numbers) {
        VK_Osoba p;
        p.ID = 1000 + tree.GetPersonCount();
        // The generation is the bit length of the number: 1 is in generation 1, 2 and 3 in
        // generation 2, and 6 (binary 110) in generation 3.
        p.Pokolenie = n.BitLength();
        p.SetAncestorNumber(n);
        tree.AddPerson(p);
    }
    return tree;
}

// Every number from 1 to 2^generations - 1.
OV_Tree fullTree(int generations) {
    OV_Tree tree;
    // For 7 generations the loop ends at 128, the first number with 8 bits.
    for (AncestorNumber n(1); n.BitLength() <= generations; ++n) {
        VK_Osoba p;
        p.Pokolenie = n.BitLength();
        p.SetAncestorNumber(n);
        tree.AddPerson(p);
    }
    return tree;
}

QString pageText(const OV_Page& page) {
    return page.Korzen.ToString() + ":" + page.Od.ToString() + "-" + page.Do.ToString();
}
}  // namespace

TEST(PageTree, SplitKinds) {
    struct Case {
        int kind;
        bool siblings;
        int first, next;
    };
    // Siblings make the first page three generations high, whether the kind alone gives 2 or 4,
    // and leave the later pages alone. Kind 7 gives the same split as kind 0.
    for (const Case& c : {Case{-1, false, 2, 2}, Case{0, false, 3, 3}, Case{1, false, 4, 4}, Case{2, false, 3, 4},
                          Case{1, true, 3, 4}, Case{-1, true, 3, 2}, Case{7, false, 3, 3}}) {
        OV_Tree tree;
        tree.SetPageSplit(c.kind, c.siblings);
        EXPECT_EQ(tree.PokoleniaNaPierwszejStronie, c.first) << c.kind;
        EXPECT_EQ(tree.PokoleniaNaKolejnychStronach, c.next) << c.kind;
    }
}

TEST(PageTree, PagesOfAFullPedigree) {
    // Numbers 1 to 127 are listed, so a root up to 63 has its father 2n in the list and can open a
    // page. Roots from 64 up cannot, which ends each count below.
    OV_Tree tree = fullTree(7);
    struct Case {
        int kind;
        QStringList firstPages;
        int count;
    };
    // 3/4: the first page's top row is 4-7; the page of 4 has the top row 32-39.
    for (const Case& c : {Case{2, {"1:4-7", "4:32-39", "5:40-47", "6:48-55", "7:56-63", "32:256-263"}, 1 + 4 + 32},
                          Case{0, {"1:4-7", "4:16-19", "5:20-23"}, 1 + 4 + 16},
                          Case{1, {"1:8-15", "8:64-71"}, 1 + 8},
                          Case{-1, {"1:2-3", "2:4-5", "3:6-7", "4:8-9"}, 63}}) {
        tree.SetPageSplit(c.kind, false);
        // One tree serves all the cases, so the pages of the previous split are dropped first.
        tree.ClearPages();
        tree.BuildPages();
        ASSERT_EQ(tree.PageCount(), c.count) << c.kind;
        // Pages come level by level: 1, then 4 to 7, then 32 onwards. With g generations on a
        // page, the top row of root r starts at r * 2^(g-1) and has 2^(g-1) numbers; for root 4
        // and g = 4 that is 32 to 39.
        for (int i = 0; i < c.firstPages.size(); ++i)
            EXPECT_EQ(pageText(tree.Page(i)), c.firstPages[i]) << c.kind;
        EXPECT_TRUE(tree.Page(0).Rozwinieta);
        EXPECT_EQ(tree.Page(0).NumerDo, tree.Page(0).Do.ToInt64());
    }
}

TEST(PageTree, OnlyTheFatherOpensAPage) {
    // No father of the probant: no page, even with the mother listed.
    OV_Tree noFather = treeWith({AncestorNumber(1), AncestorNumber(3), AncestorNumber(6)});
    // 3 does have its father 6 listed, yet gets no page: pages are reached from 1, and 1 has none.
    noFather.BuildPages();
    EXPECT_EQ(noFather.PageCount(), 0);
    // 5 has a mother (11) but no father (10): no page above 5.
    OV_Tree tree = treeWith({AncestorNumber(1), AncestorNumber(2), AncestorNumber(4), AncestorNumber(5),
                             AncestorNumber(8), AncestorNumber(11)});
    tree.SetPageSplit(-1, false);
    tree.BuildPages();
    QStringList pages;
    for (int i = 0; i < tree.PageCount(); ++i)
        pages << pageText(tree.Page(i));
    // 3 is not listed and 8 has no father 16, so neither opens a page.
    EXPECT_EQ(pages, QStringList({"1:2-3", "2:4-5", "4:8-9"}));
}

TEST(PageTree, LookupsByIdLabelAndNumber) {
    OV_Tree tree;
    VK_Osoba spouse;
    spouse.ID = 7;
    spouse.KopiaMalzonka = true;
    spouse.Etykieta = "2.1";
    tree.AddPerson(spouse);
    EXPECT_EQ(tree.FindPersonById(7)->IndeksNaLiscie, 0);  // only a spouse entry: that one
    EXPECT_EQ(tree.FindPersonByLabel("2.1"), nullptr);     // labels skip spouse entries
    VK_Osoba child;
    child.ID = 7;
    child.Etykieta = "2.1";
    child.Pokolenie = 2;
    child.SetAncestorNumber(AncestorNumber::PowerOfTwo(100));
    tree.AddPerson(child);
    // The spouse entry came first, but an ordinary entry with the same ID takes precedence once
    // there is one.
    EXPECT_EQ(tree.FindPersonById(7)->IndeksNaLiscie, 1);
    EXPECT_EQ(tree.FindPersonByLabel("2.1")->IndeksNaLiscie, 1);
    // 2^100 does not fit in 64 bits, so this lookup needs the exact number.
    EXPECT_EQ(tree.FindPersonByNumber(AncestorNumber::PowerOfTwo(100))->IndeksNaLiscie, 1);
    EXPECT_EQ(tree.FindPersonByNumber(-1), nullptr);
    // The highest generation follows the Pokolenie field, set to 2 here, and not the 101 bits of
    // the number.
    EXPECT_EQ(tree.MaxPokolenie, 2);
    // Entries appended to the list directly are found as well.
    VK_Osoba direct;
    direct.ID = 9;
    // This bypasses AddPerson, so the lookup has to notice that the list has grown.
    tree.Osoby.push_back(direct);
    EXPECT_EQ(tree.FindPersonById(9), &tree.Osoby.back());
    tree.Reset();
    EXPECT_EQ(tree.FindPersonById(7), nullptr);
    EXPECT_EQ(tree.MaxPokolenie, 0);
    EXPECT_EQ(tree.PokoleniaNaPierwszejStronie, 3);
    EXPECT_EQ(tree.PokoleniaNaKolejnychStronach, 4);
}

// Entries made in place are filled after they are appended: the lookups
// see the values they were given, and the first entry of a key still wins.
TEST(PageTree, EntriesMadeInPlaceAreFoundByTheirValues) {
    OV_Tree tree;
    VK_Osoba person;
    person.ID = 4;
    person.Imie = "Jan";
    person.AddFamilyId(30);
    person.Etykieta = "model's own label";
    person.SetAncestorNumber(AncestorNumber(6));
    // The person's own data is copied, while the label and number start fresh and the generation
    // comes from the argument. The reference is used only until the next append, which may move
    // the entries; later checks go through tree.Osoby.
    VK_Osoba& first = tree.AddPersonEntry(person, 3);
    EXPECT_EQ(first.Imie, "Jan");
    EXPECT_EQ(first.IdRodzin, std::vector<int>{30});
    EXPECT_EQ(first.Etykieta, "") << "working fields start fresh";
    EXPECT_EQ(first.ExactNumber(), AncestorNumber(1));
    EXPECT_EQ(first.Pokolenie, 3);
    first.Etykieta = "3.1";
    first.SetAncestorNumber(AncestorNumber(5));
    EXPECT_EQ(tree.FindPersonByLabel("3.1"), &tree.Osoby[0]);

    VK_Osoba& slot = tree.AddEmptyEntry(5);
    EXPECT_EQ(slot.ID, -1);
    EXPECT_EQ(slot.IndeksNaLiscie, 1);
    slot.SetAncestorNumber(AncestorNumber(5));  // a later entry of the same number
    tree.AddPersonEntry(person, 2).Etykieta = "3.1";
    tree.AddPersonEntry(person, 2).Etykieta = "2.7";
    // Entries 0 and 1 both hold number 5, and the first wins. The same goes for label "3.1" at 0
    // and 2, and for ID 4 at 0, 2 and 3.
    EXPECT_EQ(tree.FindPersonByNumber(AncestorNumber(5)), &tree.Osoby[0]);
    EXPECT_EQ(tree.FindPersonByLabel("3.1"), &tree.Osoby[0]);
    EXPECT_EQ(tree.FindPersonByLabel("2.7"), &tree.Osoby[3]);
    EXPECT_EQ(tree.FindPersonById(4), &tree.Osoby[0]);
    // The 5 comes from the generation given to the empty entry; empty entries count too.
    EXPECT_EQ(tree.MaxPokolenie, 5);
    EXPECT_EQ(tree.Osoby[3].IndeksNaLiscie, 3);
}
