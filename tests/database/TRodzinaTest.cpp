/*
 * Checks the family record TRodzina: its starting values, the reading of attributes, the choice
 * between its two ceremonies, its children and its user identifier. Attribute tests go from name
 * to field ID through a dictionary and then into SetField. Adding children, finding spouses and
 * numbering work on the database behind gAktualnaBaza, so those tests install a CurrentDatabase
 * first, or set the pointer to null on purpose. The ceremony choice depends on the global
 * gOpisZwiazku, which a guard restores.
 */
#include <gtest/gtest.h>

#include "RecordTestDatabase.h"
#include "database/DisplayOptions.h"
#include "database/TRodzina.h"

namespace {
// Sets one attribute as the loader does: by its name through the dictionary.
void setAttribute(TRodzina& family, const QString& name, const QString& text) {
    FieldNameList names;
    FillRodzinaFieldNames(names, true);
    const int id = names.FindId(name);
    ASSERT_NE(id, -1) << name.toStdString();
    family.SetField(id, text);
}

// Remembers the option when created and puts it back on scope exit, so the test may change it
// freely and still leave it as it was.
struct OptionGuard {
    int saved = gOpisZwiazku;
    ~OptionGuard() { gOpisZwiazku = saved; }
};
}  // namespace

TEST(TRodzina, NewUnionHasNoSpousesAndTwoEmptyCeremonies) {
    const TRodzina f;
    EXPECT_EQ(f.IdMaz, -1);
    EXPECT_EQ(f.IdZona, -1);
    EXPECT_EQ(f.TypZwiazku, 1);
    EXPECT_EQ(f.Ceremonia1.Rodzaj, 1);
    EXPECT_EQ(f.Ceremonia2.Rodzaj, 2);
    EXPECT_EQ(f.Koniec.Rodzaj, 0);
    EXPECT_GT(f.DataWstawienia, 40000.0);  // stamped now
    // The stamps are compared exactly, so both must come from one reading of the time.
    EXPECT_EQ(f.DataWstawienia, f.DataAktualizacji);
}

TEST(TRodzina, AttributesAreReadWithTheirDefaults) {
    struct Case {
        const char* name;
        const char* text;
        // A pointer to member lets every row name the field it expects to change.
        int TRodzina::*field;
        int expected;
    };
    // Flags accept words and signs as well as numbers: "tak", "Y" and "+" give 1, "nie" and "x"
    // give 0, while "5" stays 5. Identifiers fall back to -1 and the union type to 1. A leading
    // '$' marks a hexadecimal number, so "$FF" is 255.
    const Case cases[] = {
        {"Maz", "x", &TRodzina::IdMaz, -1},
        {"maz", "15", &TRodzina::IdMaz, 15},  // names match whatever their letter case
        {"Zona", "", &TRodzina::IdZona, -1},
        {"TYPE_F", "", &TRodzina::TypZwiazku, 1},
        {"TYPE_F", "3", &TRodzina::TypZwiazku, 3},
        {"DaneKompletne", "tak", &TRodzina::DaneKompletne, 1},
        {"DaneKompletne", "5", &TRodzina::DaneKompletne, 5},
        {"DaneKompletne", "nie", &TRodzina::DaneKompletne, 0},
        {"BezCh", "Y", &TRodzina::BezCh, 1},
        {"DaneZa", "+", &TRodzina::DaneZa, 1},
        {"ENGA", "x", &TRodzina::Zareczyny, 0},
        {"IdZdjecieDom", "abc", &TRodzina::IdZdjecieDom, -1},
        {"SwMID", "", &TRodzina::SwMID, -1},
        {"SelectColor", "$FF", &TRodzina::SelectColor, 255},
    };
    for (const Case& c : cases) {
        TRodzina f;
        // A new union already has -1 here. Starting from 99 shows that unreadable text really
        // overwrites the old husband.
        f.IdMaz = 99;
        setAttribute(f, c.name, c.text);
        EXPECT_EQ(f.*(c.field), c.expected) << c.name << " = " << c.text;
    }
}

TEST(TRodzina, CeremoniesEndAndTextsAreStoredAsWritten) {
    TRodzina f;
    setAttribute(f, "SK_N", "Ślub cywilny");
    setAttribute(f, "SK_D", "#112041950");
    setAttribute(f, "SC_P", "  Kraków ");
    setAttribute(f, "END", "2");
    setAttribute(f, "END_D", "#100001970");
    // This attribute describes the end of the union and lands in Koniec.Nazwa.
    setAttribute(f, "Opis", "rozwód");
    // Unreadable time replaces the creation stamp with 0 instead of leaving it.
    setAttribute(f, "DataWstawienia", "nie czas");
    EXPECT_EQ(f.Ceremonia1.Nazwa, "Ślub cywilny");
    EXPECT_EQ(f.Ceremonia1.Data.ToStorageText(), "#112041950");
    EXPECT_EQ(f.Ceremonia2.Miejsce, "  Kraków ");
    EXPECT_EQ(f.Koniec.Rodzaj, 2);
    EXPECT_EQ(f.Koniec.Data.Year(), 1970);
    EXPECT_EQ(f.Koniec.Nazwa, "rozwód");
    EXPECT_EQ(f.DataWstawienia, 0.0);

    const TRodzina before;
    TRodzina unknown;
    // An ID that belongs to no field is ignored, so the record must still match a fresh one.
    unknown.SetField(9999, "x");
    EXPECT_EQ(unknown.UserID, before.UserID);
    EXPECT_EQ(unknown.IdMaz, -1);
}

TEST(TRodzina, DictionaryHoldsEveryAttributeOnce) {
    FieldNameList names;
    // Filling has to clear the dictionary first, or this entry would survive and raise the count.
    names.Add("stale", 5);
    FillRodzinaFieldNames(names, true);
    EXPECT_EQ(names.Count(), 36);
    EXPECT_FALSE(names.Contains("stale"));
    EXPECT_EQ(names.At(0).name, "Maz");
    EXPECT_EQ(names.At(35).id, 1000);
    EXPECT_EQ(names.FindId("swztxt"), 143);
    EXPECT_EQ(names.FindId("MARRY"), -1);  // read by the loader itself
}

TEST(TRodzina, CeremonyChosenByTheDisplayOption) {
    OptionGuard guard;
    TRodzina f;
    // Addresses are compared because callers get the member itself, not a copy. Without the option
    // the number decides, and here 7 leads to the second ceremony.
    EXPECT_EQ(&f.GetCeremonial(1, false), &f.Ceremonia1);
    EXPECT_EQ(&f.GetCeremonial(7, false), &f.Ceremonia2);

    // #1 has nothing, #2 has a place only.
    f.Ceremonia2.Miejsce = "Kraków";
    gOpisZwiazku = 2;
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia2);
    gOpisZwiazku = 3;
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia2);
    // The option outranks the number asked for: 0 gives the first ceremony although 2 is passed.
    gOpisZwiazku = 0;
    EXPECT_EQ(&f.GetCeremonial(2, true), &f.Ceremonia1);
    // The first ceremony is asked for but is empty, so the second is taken.
    gOpisZwiazku = 1;
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia2);
    gOpisZwiazku = 99;
    EXPECT_EQ(&f.GetCeremonial(2, true), &f.Ceremonia1);

    // The earlier date: both empty -> #1, one empty -> the other, equal -> #1.
    gOpisZwiazku = 4;
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia1);
    f.Ceremonia2.Data.FromStorageText("#100001950");
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia2);
    f.Ceremonia1.Data.FromStorageText("#100001950");
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia1);
    // 1949 lies before 1950, so the second ceremony wins although both dates are known.
    f.Ceremonia2.Data.FromStorageText("#100001949");
    EXPECT_EQ(&f.GetCeremonial(1, true), &f.Ceremonia2);
}

TEST(TRodzina, ChildrenKeepOrderAndAdoptionCountsOnlyWhenAsked) {
    CurrentDatabase current;
    TRodzina f;
    f.AddDziecko({101, 1, 0, 0});
    // The third value marks adoption. Child 102 is therefore found only when adopted children are
    // included.
    f.AddDziecko({102, 2, 1, 0});
    // The union was not added to this database, yet adding a child still marks it as modified.
    EXPECT_TRUE(current.db.Zmodyfikowana);
    ASSERT_EQ(f.GetChildCount(), 2);
    EXPECT_EQ(f.GetChild(1).IdDziecka, 102);
    EXPECT_TRUE(f.HasChild(101, false));
    EXPECT_FALSE(f.HasChild(102, false));
    EXPECT_TRUE(f.HasChild(102, true));
    EXPECT_FALSE(f.HasChild(103, true));
}

TEST(TRodzina, AddingAChildWithoutADatabaseIsSafe) {
    VKBaza* saved = gAktualnaBaza;
    // With no current database there is nothing to mark and nowhere to look up a spouse. The child
    // must still be stored and the husband come back as null.
    gAktualnaBaza = nullptr;
    TRodzina f;
    f.AddDziecko({5, 1, 0, 0});
    EXPECT_EQ(f.GetChildCount(), 1);
    EXPECT_EQ(f.GetMaz(), nullptr);
    gAktualnaBaza = saved;
}

TEST(TRodzina, SpouseThatNamesNoPersonIsSkipped) {
    CurrentDatabase current;
    TDaneOsoby* husband = current.AddPerson(1);
    TRodzina* f = current.AddFamily(50);
    f->IdMaz = 1;
    f->IdZona = 77;  // no such person
    EXPECT_EQ(f->GetMaz(), husband);
    EXPECT_EQ(f->GetZona(), nullptr);
    EXPECT_EQ(f->IdZona, 77);  // kept as read
}

TEST(TRodzina, NextUserIdFollowsTheLargestNumericIdentifier) {
    struct Case {
        std::vector<QString> existing;
        QString expected;
    };
    // The next identifier is one above the largest number found, and at least 1. "x12" is not a
    // number and is passed over, so 7 leads to 8. Negative numbers do not pull the result below 1,
    // and " 10" counts as 10 despite its blank, giving 11.
    const Case cases[] = {
        {{"7", "x12", ""}, "8"},
        {{"abc", ""}, "1"},
        {{"-5", "-1"}, "1"},
        {{"3", " 10", "9"}, "11"},
    };
    for (const Case& c : cases) {
        CurrentDatabase current;
        int id = 1;
        for (const QString& userId : c.existing)
            current.AddFamily(id++, userId);
        TRodzina fresh;
        fresh.AssignNextUserId();
        EXPECT_EQ(fresh.UserID, c.expected);
    }
}
