/*
 * Checks the one-line texts that a TDaneOsoby builds about itself from a VK_OpisOsoby, the set of
 * display options. Most cases start from the same person, Adam Lis born in 1900, take a copy of a
 * predefined option entry, change a few fields or flags and compare the whole resulting text. The
 * fixture fixes the global date format first, because the expected strings depend on it. The last
 * test calls the birth and death parts directly, without an option entry.
 */
#include <gtest/gtest.h>

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "database/DisplayOptions.h"
#include "database/TDaneOsoby.h"
#include "database/VK_OpisOsoby.h"

namespace {

// A no-break space stands between a date and its "r." suffix, so an expected text typed with an
// ordinary blank would not match.
const QString NBSP = QString(QChar(0x00A0));

// Descriptions read the program-wide date settings; each test starts from
// the same ones and leaves them as it found them.
class PersonTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals must be copied before SetDateFormat replaces them, since TearDown passes
        // these copies back.
        savedFormat_ = DateFormat;
        savedSuffix_ = DateSuffixR;
        SetDateFormat("dd-MM-yyyy", false);
    }
    void TearDown() override { SetDateFormat(savedFormat_, savedSuffix_); }

    static TDaneOsoby adamLis() {
        TDaneOsoby p;
        p.ID = 10001;
        p.ImiePierwsze = "Adam";
        p.Nazwisko = "Lis";
        // Stored dates are '#', a qualifier digit, two pairs of digits for day and month, and the
        // year. Zeros mean an unknown part, so "#100001900" is shown as just 1900.
        p.DataUr.FromStorageText("#100001900");
        return p;
    }
    // Returns a copy, so a test can change options without altering the shared list that later
    // tests read.
    static VK_OpisOsoby entry(int i) { return ListaOpisowOsoby().GetItem(i); }

private:
    QString savedFormat_;
    bool savedSuffix_ = false;
};

TEST_F(PersonTexts, LivingAndDeceasedUnderTheFirstEntry) {
    TDaneOsoby p = adamLis();
    EXPECT_EQ(p.GetDescription(entry(0), false), "Adam Lis  (*1900)");
    // Death is known but its date is not, which gives "+?" rather than no death part.
    p.Zmarla = true;
    EXPECT_EQ(p.GetDescription(entry(0), false), "Adam Lis  (*1900, +?)");
    p.DataZg.FromStorageText("#105051950");
    EXPECT_EQ(p.GetDescription(entry(0), false), "Adam Lis  (*1900, +05-05-1950)");
}

TEST_F(PersonTexts, NameOrderMaidenNameAndSuffix) {
    TDaneOsoby p = adamLis();
    p.Rodowe = "lis";
    p.Sufiks = "Jr.";
    VK_OpisOsoby s = entry(9);  // surname first, maiden name
    EXPECT_EQ(p.GetDescription(s, false), "Lis Adam  (*1900)");  // lis equals Lis
    p.Rodowe = "Kret";
    EXPECT_EQ(p.GetDescription(s, false), "Lis Adam z d. Kret  (*1900)");
    s.Sufiks = true;
    EXPECT_EQ(p.GetDescription(s, false), "Lis Adam z d. Kret Jr.  (*1900)");

    // This flag is global and the fixture does not restore it, so the text is taken first and the
    // flag cleared before the comparison.
    gDuzeLitery = true;
    const QString upper = p.GetDescription(entry(3), false);
    gDuzeLitery = false;
    EXPECT_EQ(upper, "Adam LIS z d. KRET  (*1900)");
}

TEST_F(PersonTexts, PlacesAndDateModes) {
    TDaneOsoby p = adamLis();
    p.MiejsceUr = "Lwów";
    p.Zmarla = true;
    p.DataZg.FromStorageText("#105051950");
    p.MiejsceZg = "Kraków";
    p.MiejscePochowku = "Rakowice";
    EXPECT_EQ(p.GetDescription(entry(2), false),
              QString::fromUtf8("Adam Lis  (*1900 Lwów, +05-05-1950 Kraków /Rakowice/)"));

    VK_OpisOsoby s = entry(1);
    s.DataZgonu = 0;  // no death date: the place follows the symbol after the prefix
    // For a deceased person this option governs the birth date. With 0 the star is followed by a
    // blank and the place.
    s.DataUrZmarlych = 0;
    EXPECT_EQ(p.GetDescription(s, false), QString::fromUtf8("Adam Lis  (* Lwów, + Kraków)"));

    s.DataUrZmarlych = 2;
    // Mode 2 cuts the death date 05-05-1950 down to its year.
    s.DataZgonu = 2;
    EXPECT_EQ(p.GetDescription(s, false), QString::fromUtf8("Adam Lis  (*1900 Lwów, +1950 Kraków)"));
}

TEST_F(PersonTexts, YearSuffixIsSuppressedOnlyForTheCall) {
    SetDateFormat("dd-MM-yyyy", true);
    const TDaneOsoby p = adamLis();
    EXPECT_EQ(p.GetDescription(entry(0), false), "Adam Lis  (*1900" + NBSP + "r.)");
    // The second argument drops the suffix from this text while DateSuffixR itself must still be
    // true afterwards.
    EXPECT_EQ(p.GetDescription(entry(0), true), "Adam Lis  (*1900)");
    EXPECT_TRUE(DateSuffixR);
}

TEST_F(PersonTexts, IdPlacement) {
    const TDaneOsoby p = adamLis();
    VK_OpisOsoby s = entry(0);
    s.PokazId = true;
    EXPECT_EQ(p.GetDescription(s, false), "Adam Lis  (*1900) ID: 10001");
    s.IdPrzedNazwa = true;
    EXPECT_EQ(p.GetDescription(s, false), "ID: 10001 Adam Lis  (*1900)");
    // The preset is applied before the ID flags are set, so it cannot undo them.
    s.SetPreset(0);  // no data flags
    s.PokazId = true;
    s.IdPrzedNazwa = true;
    s.PrefiksId = true;
    EXPECT_EQ(p.GetDescription(s, false), "ID: 10001 Adam Lis");
    s.IdPrzedNazwa = false;
    // Without the prefix the bare number follows the name.
    s.PrefiksId = false;
    EXPECT_EQ(p.GetDescription(s, false), "Adam Lis 10001");
}

TEST_F(PersonTexts, PrivatePersons) {
    TDaneOsoby p = adamLis();
    // "+" makes the person private, but a description hides data only when its options ask for
    // that.
    p.Publikacja = "+";
    VK_OpisOsoby s = entry(0);
    EXPECT_EQ(p.GetDescription(s, false), "Adam Lis  (*1900)");  // not restricted by this setting
    s.OgraniczPrywatne = true;
    EXPECT_EQ(p.GetDescription(s, false), QString::fromUtf8("{dane zastrzeżone}"));
    s.PrywatneJakoZnak = true;
    EXPECT_EQ(p.GetDescription(s, false), "Adam Lis [0" + QString(QChar(0x00AC)) + "]");

    // With the fourth argument true, a private person yields no text even though the birth year is
    // known.
    EXPECT_EQ(p.GetBirthText(1, 1, false, true, "*", " "), "");
    p.Zmarla = true;
    EXPECT_EQ(p.GetDeathText(1, false, false, true, "+", " "), "");
}

TEST_F(PersonTexts, MarkerReplacesBlanksHyphensAndSlashes) {
    TDaneOsoby p = adamLis();
    VK_OpisOsoby s = entry(0);
    s.Znacznik = "#";
    // The two blanks before the bracket become two markers, and one more marker closes the text.
    EXPECT_EQ(p.GetDescription(s, false), "Adam#Lis##(*1900)#");

    p.Zmarla = true;
    p.DataZg.FromStorageText("#105051950");
    p.MiejscePochowku = "Rakowice";
    // Confirms that the plain text has a slash on both sides of the burial place, which the marker
    // must replace below.
    EXPECT_EQ(p.GetDescription(entry(2), false).count('/'), 2);
    s = entry(2);
    s.Znacznik = "|";
    EXPECT_EQ(p.GetDescription(s, false), "Adam|Lis||(*1900,|+05|05|1950||Rakowice|)|");
}

TEST_F(PersonTexts, KeyForm) {
    TDaneOsoby p = adamLis();
    p.ImieDrugie = "Jan";
    p.Identyfikator = "U7";
    p.Rodowe = "Kret";
    p.MiejsceUr = "Lwów";
    p.Tytul = "dr";
    p.DataZg.FromStorageText("#105051950");  // not shown: the person lives
    VK_OpisOsoby s;
    s.SetPreset(100);
    EXPECT_EQ(p.GetDescription(s, false),
              QString::fromUtf8("##i.#Adam#Jan#10001#U7#n.#Lis#r.#Kret#Lwów#1900#dr#"));
    p.Zmarla = true;
    // The death date lands between the birth year and the title, and its hyphens turn into '#':
    // 05-05-1950 becomes 05#05#1950.
    EXPECT_EQ(p.GetDescription(s, false),
              QString::fromUtf8("##i.#Adam#Jan#10001#U7#n.#Lis#r.#Kret#Lwów#1900#05#05#1950#dr#"));
}

TEST_F(PersonTexts, BirthAndDeathPartsOnTheirOwn) {
    TDaneOsoby p;
    EXPECT_EQ(p.GetBirthText(1, 1, true, false, "*", " "), "");  // nothing known
    p.MiejsceUr = "Lwów";
    EXPECT_EQ(p.GetBirthText(1, 1, true, false, "", ", "), QString::fromUtf8(", Lwów"));
    // Any non-empty symbol stands for the program's birth mark.
    EXPECT_EQ(p.GetBirthText(1, 1, true, false, "x", " "), QString::fromUtf8("* Lwów"));
    EXPECT_EQ(p.GetDeathText(1, true, true, false, "+", " "), "");  // living
    p.Zmarla = true;
    // Unlike birth, a death with no details still yields its symbol, because the death itself is a
    // known fact.
    EXPECT_EQ(p.GetDeathText(1, true, true, false, "+", " "), "+");
    EXPECT_EQ(p.GetDeathText(1, true, true, false, "", " "), "");
}

}  // namespace
