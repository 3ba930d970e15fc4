/*
 * Checks the settings that say how a person is described in lists: the twelve ready-made entries,
 * the caption built from a set of flags, and the presets that overwrite the flags. An entry is
 * fetched by index and takes its show-ID flag from a global option at that moment. The caption is
 * made on construction and does not follow later changes.
 */
#include <gtest/gtest.h>

#include "database/DisplayOptions.h"
#include "database/VK_OpisOsoby.h"

namespace {

TEST(VK_OpisOsoby, CaptionsOfTheListEntries) {
    const VK_ListaOpisowOsoby& list = ListaOpisowOsoby();
    EXPECT_EQ(list.GetItem(0).Nazwa, QString::fromUtf8("imię naz. (*d. ur., +d. zg.)"));
    EXPECT_EQ(list.GetItem(9).Nazwa, QString::fromUtf8("naz. imię [z d. rod.] (*d. ur., +d. zg.)"));
    EXPECT_EQ(list.GetItem(5).Nazwa,
              QString::fromUtf8("imię naz. [z d. rod.] (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)"));

    // Only the birth place: the death part stays empty, the "+" stays.
    const VK_OpisOsoby onlyBirthPlace(false, false, false, true, false, false, false, false);
    // The birth and death brackets appear as soon as one of their parts is on.
    EXPECT_EQ(onlyBirthPlace.Nazwa, QString::fromUtf8("imię naz. (*m. ur., +)"));
    const VK_OpisOsoby noLifeData(true, false, false, false, false, false, false, false);
    EXPECT_EQ(noLifeData.Nazwa, QString::fromUtf8("naz. imię"));
}

TEST(VK_OpisOsoby, ListEntriesFollowTheTable) {
    const VK_ListaOpisowOsoby& list = ListaOpisowOsoby();
    // The index breaks down as 6 for surname first, 3 for the maiden name and 0 to 2 for the
    // places (none, birth and death, burial too). So 11 = 6 + 3 + 2 has everything, and 4 = 3 + 1
    // has the maiden name and two places.
    for (int i = 0; i < VK_ListaOpisowOsoby::Count; ++i) {
        const VK_OpisOsoby e = list.GetItem(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(e.NazwiskoPierwsze, i >= 6);
        EXPECT_EQ(e.Rodowe, (i / 3) % 2 == 1);
        EXPECT_TRUE(e.DataUr);
        EXPECT_TRUE(e.DataZg);
        EXPECT_EQ(e.MiejsceUr, i % 3 != 0);
        EXPECT_EQ(e.MiejsceZg, i % 3 != 0);
        EXPECT_EQ(e.MiejscePoch, i % 3 == 2);
        EXPECT_FALSE(e.PokazId);
        EXPECT_TRUE(e.PrefiksId);
        EXPECT_EQ(e.Rodzaj, 0);
    }
}

TEST(VK_OpisOsoby, ShowIdComesFromTheOptionAndBadIndexesAreClamped) {
    gPokazIDOsoby = true;
    const VK_OpisOsoby withId = ListaOpisowOsoby().GetItem(3);
    // Switched back at once because the option is global; the entry already fetched keeps its
    // flag.
    gPokazIDOsoby = false;
    EXPECT_TRUE(withId.PokazId);
    EXPECT_FALSE(ListaOpisowOsoby().GetItem(3).PokazId);

    // A stored kind outside 0..11 must not read past the list.
    EXPECT_EQ(ListaOpisowOsoby().GetItem(12).Nazwa, ListaOpisowOsoby().GetItem(11).Nazwa);
    EXPECT_EQ(ListaOpisowOsoby().GetItem(-4).Nazwa, ListaOpisowOsoby().GetItem(0).Nazwa);
}

TEST(VK_OpisOsoby, Presets) {
    VK_OpisOsoby s(true, true, true, true, true, true, true, true);
    s.IdPrzedNazwa = true;
    s.Rodzaj = 1;
    // Remembered to show that a preset changes the flags but leaves the caption as it was.
    const QString caption = s.Nazwa;
    s.SetPreset(0);
    EXPECT_TRUE(s.NazwiskoPierwsze);  // kept
    EXPECT_TRUE(s.Rodowe);            // kept
    EXPECT_FALSE(s.DataUr || s.DataZg || s.MiejsceUr || s.MiejsceZg || s.MiejscePoch || s.PokazId);
    EXPECT_FALSE(s.IdPrzedNazwa);
    EXPECT_EQ(s.Rodzaj, 0);
    EXPECT_EQ(s.Nazwa, caption);

    s.SetPreset(4);
    EXPECT_FALSE(s.NazwiskoPierwsze);
    EXPECT_TRUE(s.Rodowe && s.DataUr && s.DataZg);
    EXPECT_FALSE(s.MiejsceUr || s.MiejsceZg || s.MiejscePoch || s.PokazId);
    EXPECT_EQ(s.DataUrZyjacych, 2);
    EXPECT_EQ(s.DataUrZmarlych, 2);
    EXPECT_EQ(s.DataZgonu, 2);

    // The same object goes from preset to preset, so this one has to switch the places and the ID
    // back on after preset 4 turned them off.
    s.SetPreset(100);
    EXPECT_EQ(s.Rodzaj, 1);
    EXPECT_EQ(s.Znacznik, "#");
    EXPECT_FALSE(s.PrefiksId);
    EXPECT_TRUE(s.Rodowe && s.DataUr && s.DataZg && s.MiejsceUr && s.MiejsceZg && s.MiejscePoch && s.PokazId);
    EXPECT_EQ(s.DataUrZyjacych, 1);
    EXPECT_EQ(s.DataZgonu, 1);

    VK_OpisOsoby other;
    other.Rodzaj = 1;
    other.IdPrzedNazwa = true;
    other.SetPreset(7);  // unknown type: only the first step
    EXPECT_EQ(other.Rodzaj, 0);
    EXPECT_FALSE(other.IdPrzedNazwa);
    // Preset 0 would have cleared this flag; an unknown type stops before the flags for the parts.
    EXPECT_TRUE(other.DataUr);
}

}  // namespace
