/*
 * Checks the order in which VK_Baza::SortPersons leaves its persons. Each test fills a fresh
 * model, sorts by a mode number and reads back the IDs or names, because the sort rearranges
 * model.Osoby itself. The model also keeps the mode and direction, which ComparePersons then
 * follows.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "sources/VK_Baza.h"

namespace {

VK_Osoba make(int id) {
    VK_Osoba p;
    p.ID = id;
    return p;
}

QList<int> ids(const VK_Baza& model) {
    QList<int> out;
    for (const VK_Osoba& p : model.Osoby)
        out << p.ID;
    return out;
}

}  // namespace

TEST(PersonSort, DatesPutEmptyThenUnknownThenDated) {
    VK_Baza model;
    // Years before Christ are dates too: after the empty and the unknown.
    const char* births[] = {"#100001900", "", "#NN#", "#112031850", "#200001900", "#300001900", "#10000-0008",
                            "#70000-0990"};
    for (int i = 0; i < 8; ++i) {
        VK_Osoba p = make(i + 1);
        p.DataUr.FromStorageText(births[i]);
        model.AddPerson(p);
    }
    // Persons 1, 5 and 6 share the year 1900 and differ in the first digit after "#": 2 goes
    // before 1, and 1 before 3. Years with a minus count as negative, so -0990 precedes -0008.
    model.SortPersons(3, true);
    EXPECT_EQ(ids(model), (QList<int>{2, 3, 8, 7, 4, 5, 1, 6}));
    EXPECT_EQ(model.SortMode, 3);
    model.SortPersons(3, false);
    EXPECT_EQ(ids(model), (QList<int>{6, 1, 5, 4, 7, 8, 3, 2}));
    EXPECT_FALSE(model.SortAscending);
    EXPECT_TRUE(model.ComparePersons(*model.FindPerson(6), *model.FindPerson(1)));
    EXPECT_FALSE(model.ComparePersons(*model.FindPerson(1), *model.FindPerson(6)));
}

TEST(PersonSort, DeathDatesPutTheLivingFirst) {
    VK_Baza model;
    struct { int id; int deceased; const char* death; } rows[] = {
        {1, 1, "#101011950"}, {2, 0, ""}, {3, 1, ""}, {4, 0, "#NN#"}, {5, 1, "#NN#"}, {6, 1, "#10000-0008"}};
    for (auto r : rows) {
        VK_Osoba p = make(r.id);
        p.Zmarla = r.deceased;
        p.DataZg.FromStorageText(r.death);
        model.AddPerson(p);
    }
    // Zmarla outranks the stored date: person 4 is living and goes before person 3, deceased
    // without a date.
    model.SortPersons(4, true);
    EXPECT_EQ(ids(model), (QList<int>{2, 4, 3, 5, 6, 1}));
}

TEST(PersonSort, TextColumnsUseTheNationalOrder) {
    VK_Baza model;
    const QStringList surnames = {"Żak", "Zając", "Łukasz", "Lis", "Ćma", "Cegła", "Adam"};
    for (int i = 0; i < surnames.size(); ++i) {
        VK_Osoba p = make(i + 1);
        p.Nazwisko = surnames[i];
        p.Imie = "Jan";
        p.MiejsceUr = surnames[i];
        model.AddPerson(p);
    }
    // By plain character codes Ć, Ł and Ż would all land after "Zając".
    model.SortPersons(2, true);
    QStringList sorted;
    for (const VK_Osoba& p : model.Osoby)
        sorted << p.Nazwisko;
    EXPECT_EQ(sorted, (QStringList{"Adam", "Cegła", "Ćma", "Lis", "Łukasz", "Zając", "Żak"}));
    model.SortPersons(10, false);
    EXPECT_EQ(model.PersonAt(0).MiejsceUr, "Żak");
}

TEST(PersonSort, IdentifiersSexAndEqualKeys) {
    VK_Baza model;
    const char* identifiers[] = {"  12abc", "$1F", "-3", "x", "0x0A", "7"};
    for (int i = 0; i < 6; ++i) {
        VK_Osoba p = make(i + 1);
        p.Identyfikator = identifiers[i];
        p.Plec = 1;
        model.AddPerson(p);
    }
    // Identifiers sort by the number they start with, not as text: blanks are skipped, "$" and
    // "0x" mark hexadecimal, and "x" counts as 0.
    model.SortPersons(5, true);
    EXPECT_EQ(ids(model), (QList<int>{3, 4, 6, 5, 1, 2}));  // -3, 0, 7, 10, 12, 31

    // Every person of one sex: the sort ends and keeps every person.
    for (bool ascending : {true, false}) {
        model.SortPersons(6, ascending);
        QList<int> got = ids(model);
        // Order among equal keys is left open, so only the set of IDs is compared.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (QList<int>{1, 2, 3, 4, 5, 6}));
    }
}
