/*
 * Checks the person record by itself and through the attribute setter used to fill it by name. The
 * setter tests look up a field ID in the attribute dictionary, pass text to SetField and read the
 * typed member back. Several results depend on global state: display options, which OptionScope
 * changes for a while, and the current database, which CurrentDatabase provides.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "RecordTestDatabase.h"
#include "database/DisplayOptions.h"

namespace {

// Sets a display option for one test and puts it back.
template <typename T>
class OptionScope {
public:
    // The old value is saved in the initialiser list, before the body overwrites the option.
    OptionScope(T& option, T value) : option_(option), saved_(option) { option_ = value; }
    // Runs on every way out of the scope, also when an ASSERT ends the test early, so later tests
    // see the old value.
    ~OptionScope() { option_ = saved_; }

private:
    // Refers to the option itself, which must therefore outlive this object.
    T& option_;
    T saved_;
};

TEST(TDaneOsoby, NewRecordIsALivingMarkedWomanWithoutLinks) {
    const TDaneOsoby p;
    EXPECT_TRUE(p.IsFemale());
    EXPECT_FALSE(p.IsDeceased());
    EXPECT_TRUE(p.Zaznaczona);
    EXPECT_TRUE(p.IsPublic());
    // A link to nothing is -1, not 0.
    EXPECT_EQ(p.IdZdjecieDomyslne, -1);
    EXPECT_EQ(p.IdRodzinyRodzicow, -1);
    EXPECT_EQ(p.IdMatkaCh, -1);
    EXPECT_EQ(p.IdOjciecCh, -1);
    EXPECT_EQ(p.IdPowiazania, -1);
    EXPECT_TRUE(p.DataUr.IsEmpty());
}

TEST(TDaneOsoby, IdText) {
    TDaneOsoby p;
    p.ID = 42;
    EXPECT_EQ(p.GetIdText(true), "ID: 42");
    EXPECT_EQ(p.GetIdText(false), "42");
    // System IDs start at 1: zero and negative ones are shown as a dash.
    p.ID = 0;
    EXPECT_EQ(p.GetIdText(true), "ID: -");
    p.ID = -7;
    EXPECT_EQ(p.GetIdText(false), "-");

    // Holds until the end of the test. From here the system ID, still -7, no longer matters, and
    // the prefix changes from "ID: " to "Id: ".
    const OptionScope<bool> userIds(gShowUserIDZamiastSystemID, true);
    EXPECT_EQ(p.GetIdText(true), "");  // no bare "Id: "
    p.Identyfikator = "A-7";
    EXPECT_EQ(p.GetIdText(true), "Id: A-7");
    EXPECT_EQ(p.GetIdText(false), "A-7");
}

// Kind 3 asks for a maiden name that is filled in and differs from the surname. "lis" equals
// "Lis", but "łój" does not equal "Łój", because letters outside ASCII are compared exactly. Kinds
// 1 and 2 pick the living and the deceased, and 0 takes both.
TEST(TDaneOsoby, MaidenNameKindComparesOnlyAsciiLettersWithoutCase) {
    TDaneOsoby p;
    p.Nazwisko = "Lis";
    EXPECT_FALSE(p.MatchesKind(3));
    p.Rodowe = "lis";
    EXPECT_FALSE(p.MatchesKind(3));
    p.Rodowe = "Kret";
    EXPECT_TRUE(p.MatchesKind(3));
    p.Nazwisko = QString::fromUtf8("Łój");
    p.Rodowe = QString::fromUtf8("łój");
    EXPECT_TRUE(p.MatchesKind(3));

    EXPECT_TRUE(p.MatchesKind(1));
    EXPECT_FALSE(p.MatchesKind(2));
    p.Zmarla = true;
    EXPECT_FALSE(p.MatchesKind(1));
    EXPECT_TRUE(p.MatchesKind(2));
    EXPECT_TRUE(p.MatchesKind(0));
}

TEST(TDaneOsoby, OptionsForCapitalsAndBaptism) {
    TDaneOsoby p;
    p.Rodowe = QString::fromUtf8("Żak");
    p.DataChrztu.FromStorageText("#105051900");
    EXPECT_EQ(p.GetMaidenNameCased(), QString::fromUtf8("Żak"));
    // Off: the birth date even when it is empty.
    EXPECT_TRUE(p.GetBirthOrBaptismDate().IsEmpty());
    {
        const OptionScope<bool> capitals(gDuzeLitery, true);
        const OptionScope<bool> baptism(gPokazDateChrztu, true);
        EXPECT_EQ(p.GetMaidenNameCased(), QString::fromUtf8("ŻAK"));
        // The second argument can hold back the capitals even while the option is on.
        EXPECT_EQ(ApplySurnameCase("Lis", false), "Lis");
        EXPECT_EQ(p.GetBirthOrBaptismDate().Year(), 1900);
        // With the option on, baptism only stands in for a missing birth date: once 1899 is set,
        // it wins over 1900.
        p.DataUr.FromStorageText("#100001899");
        EXPECT_EQ(p.GetBirthOrBaptismDate().Year(), 1899);
    }
}

TEST(TDaneOsoby, SmallOperations) {
    TDaneOsoby p;
    p.ImiePierwsze = "Adam";
    // No trailing space while the second name is empty.
    EXPECT_EQ(p.GetGivenNames(), "Adam");
    p.ImieDrugie = "Jan";
    EXPECT_EQ(p.GetGivenNames(), "Adam Jan");

    // A lone space counts as filled, since the text is not trimmed.
    p.O[0] = " ";
    p.O[6] = "x";
    EXPECT_EQ(p.CountCustomFields(), 2);

    EXPECT_EQ(p.SetStreetPart(1, "Polna"), "Polna");
    EXPECT_EQ(p.SetStreetPart(2, "5a"), "5a");
    // Part 1 is the street and 2 the number; any other part, as here, returns an empty text and
    // leaves both alone.
    EXPECT_EQ(p.SetStreetPart(3, "x"), "");
    EXPECT_EQ(p.Ulica, "Polna");
    EXPECT_EQ(p.UlicaNumer, "5a");
}

TEST(TDaneOsoby, AddRodzinaIdMarksTheCurrentDatabaseAndWorksWithoutOne) {
    TDaneOsoby loose;
    VKBaza* saved = gAktualnaBaza;
    gAktualnaBaza = nullptr;
    loose.AddRodzinaId(5);  // no database yet: nothing to mark, no crash
    // Put back before anything else runs, as the pointer is shared by the whole program.
    gAktualnaBaza = saved;
    EXPECT_EQ(loose.Rodziny, std::vector<int>{5});

    CurrentDatabase current;
    TDaneOsoby* p = current.AddPerson(1);
    // Cleared after the person is added, so that only AddRodzinaId can set it again.
    current.db.Zmodyfikowana = false;
    p->AddRodzinaId(7);
    p->AddRodzinaId(7);
    // Duplicates are kept: the list is not a set.
    EXPECT_EQ(p->Rodziny, (std::vector<int>{7, 7}));
    EXPECT_TRUE(current.db.Zmodyfikowana);
}

TEST(TDaneOsoby, AssignNextUserIdTakesTheLargestNumericIdentifier) {
    CurrentDatabase current;
    // Only whole numbers take part: the largest is 12, so the next is 13. "abc" is passed over and
    // "-3" is too small to matter.
    const char* identifiers[] = {"7", "abc", "12", "-3"};
    int id = 1;
    for (const char* text : identifiers)
        current.AddPerson(id++)->Identyfikator = text;
    TDaneOsoby fresh;
    fresh.AssignNextUserId();
    EXPECT_EQ(fresh.Identyfikator, "13");

    // Becomes the current database while the first one still exists. With no identifiers to look
    // at, numbering starts at 1 and replaces the "13" from before.
    CurrentDatabase empty;
    fresh.AssignNextUserId();
    EXPECT_EQ(fresh.Identyfikator, "1");
}

// --- Attribute dictionary and setter

int fieldId(const char* attribute) {
    // Going through the dictionary lets the tests name attributes rather than field numbers. An
    // unknown name gives -1.
    FieldNameList list;
    FillOsobaFieldNames(list, true);
    return list.FindId(QString::fromLatin1(attribute));
}

void set(TDaneOsoby& p, const char* attribute, const char* text) {
    const int id = fieldId(attribute);
    // A failed ASSERT leaves only this helper; the calling test goes on with the record unchanged.
    ASSERT_NE(id, -1) << attribute;
    p.SetField(id, QString::fromUtf8(text));
}

TEST(OsobaFields, DictionaryNamesEveryAttributeOnce) {
    FieldNameList list;
    FillOsobaFieldNames(list, true);
    ASSERT_EQ(list.Count(), 94);
    QSet<int> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.insert(list.At(i).id);
    EXPECT_EQ(ids.size(), 94);
    EXPECT_EQ(list.At(0).name, "Pole1");
    EXPECT_EQ(list.At(93).name, "SelectColor");
    // The lookup ignores letter case, but the final dot belongs to the name and must be given.
    EXPECT_EQ(list.FindId("datawstawienia."), 37);
    EXPECT_EQ(list.FindId("Datawstawienia"), -1);

    // With false the second fill adds to the names already there: 94 + 94 = 188.
    FillOsobaFieldNames(list, false);
    EXPECT_EQ(list.Count(), 188);
}

struct SetFieldCase {
    const char* attribute;
    const char* text;
    // Turns the member into text, so that numbers, flags and strings can share one table.
    std::function<QString(const TDaneOsoby&)> read;
    const char* expected;
};

TEST(OsobaFields, SetFieldParsesEachKind) {
    auto num = [](int v) { return QString::number(v); };
    // Flags differ in what they accept: Zmarla wants a number, where any but 0 is true and "tak"
    // gives 0, while Danekompletne and BezWsp take "tak". Plec keeps a number as it is, even 7,
    // and turns the text "M" into 2. An ID that is no number becomes -1. Numbered attributes count
    // from 1 and the arrays from 0, so AtrValue4 lands in AtrValue[3].
    const SetFieldCase cases[] = {
        {"Plec", "1", [&](const TDaneOsoby& p) { return num(p.Plec); }, "1"},
        {"Plec", "M", [&](const TDaneOsoby& p) { return num(p.Plec); }, "2"},
        {"Plec", "7", [&](const TDaneOsoby& p) { return num(p.Plec); }, "7"},
        {"Zmarla", "tak", [&](const TDaneOsoby& p) { return num(p.Zmarla); }, "0"},
        {"Zmarla", "1", [&](const TDaneOsoby& p) { return num(p.Zmarla); }, "1"},
        {"Zmarla", "-1", [&](const TDaneOsoby& p) { return num(p.Zmarla); }, "1"},
        {"Danekompletne", "tak", [&](const TDaneOsoby& p) { return num(p.DaneKompletne); }, "1"},
        {"Rocznice", "5", [&](const TDaneOsoby& p) { return num(p.Rocznice); }, "5"},
        {"BezCh", "x", [&](const TDaneOsoby& p) { return num(p.BezCh); }, "0"},
        {"BezWsp", "Tak", [&](const TDaneOsoby& p) { return num(p.BezWsp); }, "1"},
        {"Publikacja", "t", [](const TDaneOsoby& p) { return p.Publikacja; }, "+"},
        {"Publikacja", "1", [](const TDaneOsoby& p) { return p.Publikacja; }, ""},
        {"IdZdjecieDomyslne", "x", [&](const TDaneOsoby& p) { return num(p.IdZdjecieDomyslne); }, "-1"},
        {"IdMatkaCh", "15", [&](const TDaneOsoby& p) { return num(p.IdMatkaCh); }, "15"},
        {"Dataur", "#100001900", [](const TDaneOsoby& p) { return p.DataUr.ToStorageText(); }, "#100001900"},
        {"DataChrztu", "#NN#", [](const TDaneOsoby& p) { return p.DataChrztu.ToStorageText(); }, "#NN#"},
        {"Nazwisko", "Lis", [](const TDaneOsoby& p) { return p.Nazwisko; }, "Lis"},
        {"O3P", "t", [](const TDaneOsoby& p) { return p.OP[2]; }, "t"},
        {"AtrValue4", "v", [](const TDaneOsoby& p) { return p.AtrValue[3]; }, "v"},
        {"AtrName2", "n", [](const TDaneOsoby& p) { return p.AtrName[1]; }, "n"},
        {"Pole4", "p", [](const TDaneOsoby& p) { return p.Pole[3]; }, "p"},
        {"UlicaNumer", "12b", [](const TDaneOsoby& p) { return p.UlicaNumer; }, "12b"},
        {"Datawstawienia.", "zzz", [&](const TDaneOsoby& p) { return num(p.DataWstawienia != 0); }, "0"},
    };
    for (const SetFieldCase& c : cases) {
        // A new record each time, so no value can come from an earlier row.
        TDaneOsoby p;
        set(p, c.attribute, c.text);
        EXPECT_EQ(c.read(p), QString::fromUtf8(c.expected)) << c.attribute << " = " << c.text;
    }
}

TEST(OsobaFields, UnknownFieldIdChangesNothing) {
    TDaneOsoby p;
    // 8 and 44 belong to no attribute; such an ID is ignored without an error.
    p.SetField(8, "x");
    p.SetField(44, "x");
    EXPECT_EQ(p.Plec, 0);
    EXPECT_TRUE(p.Nazwisko.isEmpty());
}

// The setter looks at the deceased flag when the cause arrives, so Zmarla has to be set first. For
// a deceased person 0, 3 and 11 become their descriptions, 12 is past the end and stays as text,
// -1 gives an empty cause and plain words are kept. For a living person the cause is dropped.
TEST(OsobaFields, CauseOfDeathDependsOnTheDeceasedFlagSetBefore) {
    struct Case {
        bool deceasedFirst;
        const char* cause;
        const char* expected;
    };
    const Case cases[] = {
        {true, "3", "Atak serca"},     {true, "0", "Brak informacji"}, {true, "11", "Inna przyczyna"},
        {true, "12", "12"},            {true, "-1", ""},              {true, "serce", "serce"},
        {false, "3", ""},
    };
    for (const Case& c : cases) {
        TDaneOsoby p;
        // Without this step the cause meets a living person, and setting the flag afterwards does
        // not bring it back.
        if (c.deceasedFirst)
            set(p, "Zmarla", "1");
        set(p, "Przyczynazgonu", c.cause);
        set(p, "Zmarla", "1");
        EXPECT_EQ(p.PrzyczynaZgonu, QString::fromUtf8(c.expected)) << c.cause;
    }
}

}  // namespace
