/*
 * Checks how VKBaza takes records in, finds them again and removes them together with what depends
 * on them. The database owns what it is given through unique_ptr, and the raw pointers it returns
 * are valid until the record is removed. One fixture builds a small web of linked records, and the
 * removal and clearing tests follow its links to see what goes, what stays and which references
 * are reset. Other tests cover change marks, the monograph register, family names, saved sort
 * settings and media paths.
 */
#include <gtest/gtest.h>

#include "RecordTestDatabase.h"
#include "TestSupport.h"
#include "core/Globals.h"
#include "database/TKartaGrobu.h"
#include "database/TMiejsce.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"
#include "database/WidokBase.h"
#include "database/ZG_Zdjecie.h"
#include "platform/Registry.h"

namespace {

// Works for any record type with an ID, given the matching Add method. The ID is set before the
// record is handed over, so the database can register it under that number. The result points to a
// record the database owns.
template <typename T>
T* addWithId(VKBaza& db, int id, T* (VKBaza::*add)(std::unique_ptr<T>)) {
    auto record = std::make_unique<T>();
    record->ID = id;
    return (db.*add)(std::move(record));
}

TEST(VKBaza, GetOsobaItemTellsAboutBadIndexes) {
    ScriptedAnswers answers;
    VKBaza db;
    EXPECT_EQ(db.GetOsobaItem(0), nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty());  // an empty list says nothing

    // With one person the valid index is 0, so -1 and 1 test both sides of the range.
    db.AddOsoba(std::make_unique<TDaneOsoby>());
    EXPECT_NE(db.GetOsobaItem(0), nullptr);
    EXPECT_EQ(db.GetOsobaItem(-1), nullptr);
    EXPECT_EQ(db.GetOsobaItem(1), nullptr);
    EXPECT_EQ(answers.Texts(),
              QStringList({"GetOsobaItem: Index below zero!", "GetOsobaItem: Index above list size!"}));
    // The other lists answer null without a message.
    EXPECT_EQ(db.GetRodzinaItem(0), nullptr);
    EXPECT_EQ(db.GetZdjecieItem(-1), nullptr);
    EXPECT_EQ(answers.Texts().size(), 2);
}

TEST(VKBaza, MapsKeepTheFirstRecordOfAnId) {
    VKBaza db;
    TDaneOsoby* first = addWithId(db, 5, &VKBaza::AddOsoba);
    TDaneOsoby* second = addWithId(db, 5, &VKBaza::AddOsoba);
    // -1 means no ID. Such a record is counted and reachable by index, but it is not entered in
    // the map.
    TDaneOsoby* unnumbered = addWithId(db, -1, &VKBaza::AddOsoba);
    EXPECT_EQ(db.GetOsobaCount(), 3);
    EXPECT_EQ(db.FindPersonById(5), first);
    EXPECT_EQ(db.FindPersonById(-1), nullptr);
    EXPECT_EQ(db.GetOsobaItem(2), unnumbered);
    EXPECT_EQ(db.FindPersonById(99), nullptr);

    // Removing the unmapped duplicate leaves the first one findable.
    db.RemoveOsoba(second);
    // Removal must not erase the map entry just because the IDs agree, since that entry belongs to
    // the other record.
    EXPECT_EQ(db.FindPersonById(5), first);
    db.RemoveOsoba(first);
    EXPECT_EQ(db.FindPersonById(5), nullptr);

    TRodzina* family = addWithId(db, 8, &VKBaza::AddRodzina);
    addWithId(db, 8, &VKBaza::AddRodzina);
    EXPECT_EQ(db.FindFamilyById(8), family);
    EXPECT_EQ(db.FindFamilyById(-1), nullptr);
}

TEST(VKBaza, LookupsInListOrder) {
    CurrentDatabase current;
    VKBaza& db = current.db;
    // The adoptive family is added first on purpose. A plain search in list order would return it
    // for child 7, yet the family of birth must win even when adoption counts.
    TRodzina* adoptive = current.AddFamily(1);
    adoptive->AddDziecko({7, 1, 1, 0});
    TRodzina* first = current.AddFamily(2);
    first->AddDziecko({7, 1, 0, 0});
    current.AddFamily(3)->AddDziecko({7, 1, 0, 0});
    adoptive->AddDziecko({9, 2, 1, 0});
    EXPECT_EQ(db.FindParentFamily(7), first);
    // Adopted entries count when asked, after the family he was born to.
    EXPECT_EQ(db.FindParentFamily(7, true), first);
    EXPECT_EQ(db.FindParentFamily(9), nullptr);
    EXPECT_EQ(db.FindParentFamily(9, true), adoptive);
    EXPECT_EQ(db.FindParentFamily(-1), nullptr);
    EXPECT_EQ(db.FindParentFamily(8), nullptr);

    auto place = std::make_unique<TMiejsce>();
    place->Nazwa = QString::fromUtf8("Kraków");
    TMiejsce* krakow = db.AddMiejsce(std::move(place));
    EXPECT_EQ(db.FindPlaceByName(QString::fromUtf8("Kraków")), krakow);
    // Place names are compared exactly, so a different first letter case finds nothing.
    EXPECT_EQ(db.FindPlaceByName(QString::fromUtf8("kraków")), nullptr);

    TZdjecie* photo = addWithId(db, 30, &VKBaza::AddZdjecie);
    addWithId(db, 30, &VKBaza::AddZdjecie);
    EXPECT_EQ(db.FindPhotoById(30), photo);
    EXPECT_EQ(db.FindSourceById(30), nullptr);

    // The counter runs on its own and is not moved by the ID 30 given by hand above.
    EXPECT_EQ(db.NextId(), 10001);
    EXPECT_EQ(db.NextId(), 10002);
}

// A person with a photo, an event with its own photo, a citation of a
// source, a grave card and a godchild.
struct PersonWithDependants : ::testing::Test {
    PersonWithDependants() {
        person = current.AddPerson(1);
        godchild = current.AddPerson(2);
        godchild->IdMatkaCh = 1;
        godchild->IdOjciecCh = 1;
        person->Zdjecia = {100};
        person->Zdarzenia = {200};
        person->Odwolania = {300, 999};  // 999 names no citation
        addWithId(db(), 100, &VKBaza::AddZdjecie);
        addWithId(db(), 101, &VKBaza::AddZdjecie);
        addWithId(db(), 102, &VKBaza::AddZdjecie);
        addWithId(db(), 200, &VKBaza::AddZdarzenie)->Zdjecia = {101};
        TZrodlo* source = addWithId(db(), 400, &VKBaza::AddZrodlo);
        // 301 names no citation record. It is there to show that removing the person takes just
        // 300 off this list.
        source->Odwolania = {300, 301};
        source->Zdjecia = {102};
        addWithId(db(), 300, &VKBaza::AddOdwolanie)->IdZrodla = 400;
        card = addWithId(db(), 500, &VKBaza::AddKartaGrobu);
        // The person is entered twice, so that the removal test can tell whether one entry or both
        // are taken out.
        card->Osoby = {2, 1, 1};
    }
    VKBaza& db() { return current.db; }

    CurrentDatabase current;
    TDaneOsoby* person = nullptr;
    TDaneOsoby* godchild = nullptr;
    TKartaGrobu* card = nullptr;
};

TEST_F(PersonWithDependants, RemovingAPersonTakesItsDependantsAlong) {
    db().RemoveOsoba(person);
    EXPECT_EQ(db().GetOsobaCount(), 1);
    EXPECT_EQ(db().FindPersonById(1), nullptr);
    EXPECT_EQ(db().FindPhotoById(100), nullptr);
    EXPECT_EQ(db().FindPhotoById(101), nullptr);  // the event's photo
    // The person's citation leads to this source, but removal stops at the citation and leaves the
    // source and its photo alone.
    EXPECT_NE(db().FindPhotoById(102), nullptr);  // the source's photo stays
    EXPECT_EQ(db().FindEventById(200), nullptr);
    EXPECT_EQ(db().FindCitationById(300), nullptr);
    EXPECT_EQ(db().FindSourceById(400)->Odwolania, std::vector<int>{301});
    // One of the two entries for person 1 is removed, not both: {2, 1, 1} becomes {2, 1}.
    EXPECT_EQ(card->Osoby, (std::vector<int>{2, 1}));
    // Both godparent links named the removed person and must not be left pointing to nobody.
    EXPECT_EQ(godchild->IdMatkaCh, -1);
    EXPECT_EQ(godchild->IdOjciecCh, -1);
    EXPECT_TRUE(db().ZmienioneZdjecia);

    db().RemoveOsoba(nullptr);
    // The record is already destroyed, so RemoveOsoba has to find the address in its list before
    // reading anything through the pointer.
    db().RemoveOsoba(person);  // already gone: nothing happens
    TDaneOsoby stranger;
    // This person lives on the stack. The database does not own it and must not try to delete it.
    db().RemoveOsoba(&stranger);
    EXPECT_EQ(db().GetOsobaCount(), 1);
}

TEST_F(PersonWithDependants, RemovingOtherRecords) {
    // Both persons are linked to the grave card, so its removal has to reset every such link, not
    // just the first.
    person->IdPowiazania = 500;
    godchild->IdPowiazania = 500;
    // The person names this photo too, yet it goes with the card.
    card->Zdjecia = {100};
    db().RemoveKartaGrobu(card);
    EXPECT_EQ(person->IdPowiazania, -1);
    EXPECT_EQ(godchild->IdPowiazania, -1);
    EXPECT_EQ(db().FindPhotoById(100), nullptr);
    EXPECT_EQ(db().GetKartaGrobuCount(), 0);

    db().RemoveZrodlo(db().FindSourceById(400));
    EXPECT_EQ(db().FindPhotoById(102), nullptr);
    EXPECT_EQ(db().GetZrodloCount(), 0);

    auto group = std::make_unique<ZG_Zdjecie>();
    ZG_Element marker;
    marker.IdOsoby = 2;
    group->AddElement(marker);
    marker.IdOsoby = 77;  // dangling: skipped
    group->AddElement(marker);
    // The group is given no ID here, so the reset expected below has to come from the person its
    // element names.
    godchild->IdPowiazania = 9;
    db().RemoveZdjecieGrupowe(db().AddZdjecieGrupowe(std::move(group)));
    EXPECT_EQ(godchild->IdPowiazania, -1);
    EXPECT_EQ(db().GetZdjecieGrupoweCount(), 0);

    TRodzina* family = current.AddFamily(600);
    // These are the fixture's one event and one citation, so both counts must be zero once the
    // family is gone.
    family->Odwolania = {300};
    family->Zdarzenia = {200};
    db().RemoveRodzina(family);
    EXPECT_EQ(db().FindFamilyById(600), nullptr);
    EXPECT_EQ(db().GetZdarzenieCount(), 0);
    EXPECT_EQ(db().GetOdwolanieCount(), 0);
}

TEST_F(PersonWithDependants, ClearEmptiesEverythingButKeepsTheCounter) {
    // The counter must survive clearing, or new records could receive numbers that were already
    // handed out.
    db().NastepneId = 12345;
    db().Nazwa = "Moja baza";
    db().Widoki.push_back(TWidokBase::Create());
    db().Historia = {200};
    db().MonografiePrywatne = {1};
    db().AddMonografia(1, 1, -1);
    db().Komentarze.Add("a", "b");
    db().ListaToDo.emplace_back();
    db().AddListaRodzin("Lis");
    TRodzina* family = current.AddFamily(600);
    family->Zdjecia = {100};  // also named by the person: removed once
    auto place = std::make_unique<TMiejsce>();
    place->Zdjecia = {102};
    db().AddMiejsce(std::move(place));

    db().Clear();
    // Counts cannot be negative, so a sum of zero proves that all ten lists are empty.
    EXPECT_EQ(db().GetOsobaCount() + db().GetRodzinaCount() + db().GetZdjecieCount() + db().GetZdarzenieCount() +
                  db().GetWidokCount() + db().GetZdjecieGrupoweCount() + db().GetZrodloCount() +
                  db().GetOdwolanieCount() + db().GetKartaGrobuCount() + db().GetMiejsceCount(),
              0);
    EXPECT_TRUE(db().MapaOsob.empty());
    EXPECT_TRUE(db().MapaRodzin.empty());
    EXPECT_TRUE(db().Historia.empty() && db().MonografiePrywatne.empty() && db().Monografie.empty());
    EXPECT_TRUE(db().ListaRodzin.isEmpty() && db().ListaToDo.empty());
    EXPECT_EQ(db().Komentarze.Count(), 0);
    EXPECT_EQ(db().NastepneId, 12345);
    EXPECT_EQ(db().Nazwa, "Moja baza");
}

// Clearing marks the database as removing its records one by one does.
TEST(VKBaza, ClearSetsTheMarksOfTheRecordsItRemoves) {
    // The order is modified, data, lists, photos. The expected vectors below follow it.
    const auto marks = [](const VKBaza& db) {
        return std::vector<bool>{db.Zmodyfikowana, db.ZmienioneDane, db.ZmienioneListy, db.ZmienioneZdjecia};
    };
    VKBaza withPersonAndPhoto;
    withPersonAndPhoto.AddOsoba(std::make_unique<TDaneOsoby>());
    withPersonAndPhoto.AddZdjecie(std::make_unique<TZdjecie>());
    VKBaza withView;
    withView.AddWidok(TWidokBase::Create());
    VKBaza empty;
    for (VKBaza* db : {&withPersonAndPhoto, &withView, &empty}) {
        // Reset after the records were added, so that whatever is set afterwards comes from Clear.
        db->Zmodyfikowana = db->ZmienioneDane = db->ZmienioneListy = db->ZmienioneZdjecia = false;
        db->Clear();
    }
    EXPECT_EQ(marks(withPersonAndPhoto), std::vector<bool>({true, true, true, true}));
    // Removing a view touches data and lists, but neither the modified mark nor the photo mark.
    EXPECT_EQ(marks(withView), std::vector<bool>({false, true, true, false}));
    // Clearing a database that holds nothing must not make it look changed.
    EXPECT_EQ(marks(empty), std::vector<bool>({false, false, false, false}));
}

TEST(VKBaza, MonographRegister) {
    VKBaza db;
    db.MonografiePrywatne = {5};
    // With -1 the private mark is looked up in MonografiePrywatne: 5 is listed and gets 1, 6 is
    // not and gets 0. An explicit 1, as for 7, is taken as given without being listed.
    db.AddMonografia(5, 1, -1);
    db.AddMonografia(6, 2, -1);
    db.AddMonografia(7, 3, 1);
    ASSERT_EQ(db.Monografie.size(), 3u);
    EXPECT_EQ(db.Monografie[0].Prywatna, 1);
    EXPECT_EQ(db.Monografie[1].Prywatna, 0);
    EXPECT_EQ(db.Monografie[2].Prywatna, 1);
    EXPECT_FALSE(db.IsPrivateMonograph(-1));
}

TEST(VKBaza, FamilyNameListIsSortedWithoutRepeats) {
    VKBaza db;
    for (const char* name : {"Lis", "Kret", "lis", "Bóbr"})
        db.AddListaRodzin(QString::fromUtf8(name));
    // "lis" equals "Lis" when letter case is ignored, so the spelling added first stays and the
    // second is dropped.
    EXPECT_EQ(db.ListaRodzin, QStringList({QString::fromUtf8("Bóbr"), "Kret", "Lis"}));
}

TEST(VKBaza, SortSettingsAreWrittenWithDefaults) {
    TempHome home;
    {
        // The inner scope ends this object's life before the settings are saved, so the old value
        // 4 is written by then and does not count as one of the writes measured below.
        Registry registry;
        registry.OpenKey("\\Software\\Quorvane\\Drzewo\\SortKG", true);
        registry.WriteInteger("Kol2", 4);  // overwritten by the defaults
    }
    VKBaza db;
    // The counter is shared by all Registry objects, so the test compares against its value at
    // this point and not against zero.
    const int writes = Registry::FileWrites();
    db.SaveSortSettings();
    EXPECT_EQ(Registry::FileWrites(), writes + 1) << "all in one write";
    // Saving the same settings again must notice that nothing differs and leave the file alone.
    db.SaveSortSettings();
    EXPECT_EQ(Registry::FileWrites(), writes + 1) << "nothing changed";
    for (const char* key : {"SortOsoby", "SortZdjecia", "SortZG", "SortWidoki", "SortZrodla", "SortKG",
                            "SortMiejsca", "SortZwiazki"}) {
        Registry registry;
        // Opened without the create flag, so a key that was not saved fails here instead of being
        // made on the spot.
        ASSERT_TRUE(registry.OpenKey(QString("\\Software\\Quorvane\\Drzewo\\") + key, false)) << key;
        // The fallback 99 differs from both expected values, -1 and 0, so a missing entry cannot
        // pass for a written one.
        EXPECT_EQ(registry.ReadInteger("Kol1", 99), -1) << key;
        EXPECT_EQ(registry.ReadInteger("Kol2", 99), -1) << key;
        EXPECT_EQ(registry.ReadInteger("Kol3", 99), -1) << key;
        EXPECT_EQ(registry.ReadInteger("Kol1K", 99), 0) << key;
        EXPECT_EQ(registry.ReadInteger("Kol2K", 99), 0) << key;
        EXPECT_EQ(registry.ReadInteger("Kol3K", 99), 0) << key;
    }
}

TEST(VKBaza, MultimediaPathsLieBesideTheDatabaseFile) {
    VKBaza db;
    db.NazwaPliku = "/dane/rodzina.vk8";
    // The folder is taken from NazwaPliku, so this call needs the database to know its file name
    // first.
    EXPECT_EQ(db.ResolveMultimediaPath("[#]\\zdj\\a.jpg"), "/dane/multimedia/zdj/a.jpg");
    EXPECT_EQ(db.ResolveMultimediaPath("/inne/b.jpg"), "/inne/b.jpg");
    EXPECT_EQ(db.ResolveMultimediaPath(""), "");
}

}  // namespace
