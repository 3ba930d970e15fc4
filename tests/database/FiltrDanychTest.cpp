/*
 * Checks how a stored profile is read from the registry into a FiltrDanych, and how that filter
 * becomes the person description held by a TFormDostep window. The tests built on the fixture
 * start from one complete profile in a temporary home and then add, change or delete single values
 * before loading it. The plain tests create only the temporary home, so the load fails and the
 * preset decides. A profile has to be written before the filter is loaded or the window is
 * constructed, because both take their values at that moment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "database/DescriptionProfile.h"
#include "database/FiltrDanych.h"
#include "database/windows/TFormDostep.h"
#include "platform/Registry.h"

#include <QLabel>

namespace {

// A fresh registry with the values every stored profile has.
class Profile : public ::testing::Test {
protected:
    // gtest skips the test body when SetUp records a fatal failure, so no test runs on a profile
    // whose key could not be opened.
    void SetUp() override { WriteComplete("profil_20"); }

    // Leaves the registry open on the key of the named profile, so whatever a test writes or
    // deletes afterwards goes to that same profile.
    void WriteComplete(const QString& name) {
        ASSERT_TRUE(registry.OpenKey(FiltrDanych::ProfileKey(name), true));
        for (const char* name : {"_Historia", "_Zdarzenia", "_Dokumentacja", "_Multimedia", "_KartyGrobu",
                                 "_ZdjeciaGrupowe", "_OdwolaniaZrodla", "_OsobaNotatki", "_ZwiazkiNotatki",
                                 "_ZwiazkiOpis"})
            registry.WriteInteger(name, 0);
        registry.WriteInteger("_UsunDaneZastrzezone", 0);
    }

    // Declared before the registry, so the temporary home is set up first and removed last.
    TempHome home;
    Registry registry;
};

TEST(FiltrDanych, WithoutAStoredProfileThePresetIsUsed) {
    TempHome home;
    FiltrDanych filter;
    // Differs from the preset's 9, so the checks below can tell an untouched filter from a
    // replaced one.
    filter.RodzajOpisu = 4;
    EXPECT_FALSE(filter.Load("profil_20"));
    EXPECT_EQ(filter.RodzajOpisu, 4);  // nothing changed
    EXPECT_EQ(filter.Historia, 2);

    // Also returns false, but unlike Load it fills the filter with the preset: the kind goes from
    // 4 to 9 and Historia from 2 to 1.
    EXPECT_FALSE(LoadDescriptionFilter(filter, "profil_20"));
    EXPECT_EQ(filter.RodzajOpisu, 9);
    EXPECT_EQ(filter.Historia, 1);
    EXPECT_EQ(filter.DolaczZdjDomyslne, 0);
    EXPECT_EQ(filter.KodAtrybutow, (std::vector<int>{16, 19, 20, 22, 40, 35, 15, 17, 18}));
    EXPECT_FALSE(filter.UsunDaneZastrzezone);
}

TEST_F(Profile, ACompleteProfileIsRead) {
    registry.WriteInteger("_Monografie", 0);
    registry.WriteInteger("_MonografieStatus", 3);
    // The same code twice shows that the list is taken as written, with no duplicates removed.
    registry.WriteString("_KodAtrybutow", "7,7");
    registry.WriteInteger("_RodzajOpisu", 4);
    registry.WriteInteger("_DataZgonu", 2);
    // Any number other than 0 should switch the flag on, hence 5 and not 1.
    registry.WriteInteger("_UsunDaneZastrzezone", 5);
    registry.WriteString("_Folder", "C:\\Drzewa");

    FiltrDanych filter;
    // Set beforehand so that the 0 expected below proves that Load wrote it.
    filter.PokazWKolumnach = 1;
    ASSERT_TRUE(filter.Load("profil_20"));
    EXPECT_EQ(filter.Historia, 0);
    EXPECT_EQ(filter.Monografie, 3);  // "_MonografieStatus" wins
    EXPECT_EQ(filter.KodAtrybutow, (std::vector<int>{7, 7}));
    EXPECT_EQ(filter.RodzajOpisu, 4);
    EXPECT_EQ(filter.DataZgonu, 2);
    EXPECT_TRUE(filter.UsunDaneZastrzezone);
    EXPECT_EQ(filter.Folder, "C:\\Drzewa");
    EXPECT_EQ(filter.ListaRodzin, "");
    // Absent: these three become 0, the other optional values stay.
    EXPECT_EQ(filter.PokazWKolumnach, 0);
    EXPECT_EQ(filter.ZdjeciaBezNazwy, 0);
    EXPECT_EQ(filter.KodAtrybutowAll, 0);
    EXPECT_EQ(filter.Rodzice, 1);
    EXPECT_EQ(filter.DataUrZyjacych, 1);
}

TEST_F(Profile, AnIncompleteProfileFailsAsAWhole) {
    const struct {
        const char* what;
        std::function<void(Registry&)> spoil;
    } cases[] = {
        {"required value missing", [](Registry& r) { r.DeleteValue("_ZwiazkiOpis"); }},
        {"restricted-data switch missing", [](Registry& r) { r.DeleteValue("_UsunDaneZastrzezone"); }},
        {"code that is not a number", [](Registry& r) { r.WriteString("_KodAtrybutow", "1,x"); }},
        {"text stored as a number", [](Registry& r) { r.WriteInteger("_ListaRodzin", 3); }},
        {"number stored as a text", [](Registry& r) { r.WriteString("_Rodzice", "1"); }},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a profile of its own, profil_1 to profil_5, so a value spoiled in one
        // cannot affect the next.
        const QString name = QString("profil_%1").arg(++number);
        WriteComplete(name);
        c.spoil(registry);
        FiltrDanych filter;
        EXPECT_FALSE(filter.Load(name));
        // The filter started with 2 here, so a failed Load can leave it partly overwritten; a
        // caller must not use it without applying the preset.
        EXPECT_EQ(filter.Historia, 0);  // read before the failure
    }
}

TEST(TFormDostep, WithoutAProfileTheDescriptionIsEntry9) {
    TempHome home;
    TFormDostep window;
    // Checked before show(), so the profile is already looked up while the window is constructed.
    EXPECT_FALSE(window.ProfilWczytany);
    const VK_OpisOsoby expected = ListaOpisowOsoby().GetItem(9);
    EXPECT_EQ(window.OpisOsoby.Nazwa, expected.Nazwa);
    EXPECT_EQ(window.OpisOsoby.NazwiskoPierwsze, expected.NazwiskoPierwsze);
    EXPECT_EQ(window.OpisOsoby.DataUrZyjacych, 1);
    EXPECT_EQ(window.OpisOsoby.DataUrZmarlych, 1);
    EXPECT_EQ(window.OpisOsoby.DataZgonu, 1);
    EXPECT_FALSE(window.OpisOsoby.PokazId);
    EXPECT_FALSE(window.OpisOsoby.OgraniczPrywatne);

    window.show();
    const auto* label = window.findChild<QLabel*>("LabelOpisOsoby");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), expected.Nazwa);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Sposób i zakres wyświetlania danych"));
}

TEST_F(Profile, TheStoredProfileChoosesTheDescription) {
    registry.WriteInteger("_RodzajOpisu", 3);
    registry.WriteInteger("_DataZgonu", 2);
    registry.WriteInteger("_UsunDaneZastrzezone", 1);
    registry.WriteInteger("_DlaZastrzezonychPokazImieiNazwisko", 1);
    TFormDostep window;
    EXPECT_TRUE(window.ProfilWczytany);
    EXPECT_EQ(window.OpisOsoby.Nazwa, ListaOpisowOsoby().GetItem(3).Nazwa);
    EXPECT_EQ(window.OpisOsoby.DataZgonu, 2);
    // Not stored in this profile, so the filter's own value of 1 comes through.
    EXPECT_EQ(window.OpisOsoby.DataUrZyjacych, 1);
    EXPECT_TRUE(window.OpisOsoby.OgraniczPrywatne);
    EXPECT_TRUE(window.OpisOsoby.PrywatneJakoZnak);

    // A kind the list does not have falls back to the default kind.
    FiltrDanych filter;
    // The kind is set by hand without a load, so only the fallback in DescriptionFromFilter is
    // tested: 15 gives the same entry as 9.
    filter.RodzajOpisu = 15;
    EXPECT_EQ(DescriptionFromFilter(filter).Nazwa, ListaOpisowOsoby().GetItem(9).Nazwa);
}

}  // namespace
