/*
 * Checks how the in-memory model finds its records: persons by ID or cross-reference, media and
 * families by ID, and a family by one of its children. Each test fills a fresh model by hand, so
 * no data file is read, and then queries it. Many checks compare the returned pointer with the
 * address of the record held in the model, which tells apart records that share an ID. The last
 * test covers the choice between several families of one child.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "sources/VK_Baza.h"

namespace {

VK_Osoba person(int id, const QString& xref = QString(), const QString& surname = QString()) {
    VK_Osoba p;
    p.ID = id;
    p.GedcomId = xref;
    p.Nazwisko = surname;
    return p;
}

}  // namespace

TEST(VKBaza, FindPersonByIdOrCrossReference) {
    VK_Baza model;
    model.AddPerson(person(5, "@I7@", "first five"));
    model.AddPerson(person(5, QString(), "second five"));
    model.AddPerson(person(8, "I7", "plain I7"));
    model.AddPerson(person(9, "I9", "plain I9"));
    model.AddPerson(person(10, "@I9@", "wrapped I9"));

    EXPECT_EQ(model.FindPerson(-1), nullptr);
    EXPECT_EQ(model.FindPerson(5)->Nazwisko, "first five");
    // The stored "@I7@" answers to "I7" and comes before the person stored as plain "I7", so the
    // earlier record wins.
    EXPECT_EQ(model.FindPerson(5, "I7")->Nazwisko, "first five") << "the ID is ignored with a reference";
    EXPECT_EQ(model.FindPerson(-1, "I9")->Nazwisko, "plain I9") << "the first of both spellings";
    // Asked with the at signs, only the wrapped spelling matches, although the plain "I9" stands
    // earlier in the model.
    EXPECT_EQ(model.FindPerson(-1, "@I9@")->Nazwisko, "wrapped I9");
    // ID 5 exists, but a reference that matches nobody does not fall back to the ID.
    EXPECT_EQ(model.FindPerson(5, "I8"), nullptr);
    EXPECT_EQ(model.FindPerson(77), nullptr);

    // Lookups follow records added later and a new order.
    model.AddPerson(person(77));
    // The same ID gave null a moment ago, so an earlier miss must not be remembered once a person
    // is added.
    EXPECT_NE(model.FindPerson(77), nullptr);
    model.SortPersons(99, false);  // by ID, descending
    EXPECT_EQ(model.PersonAt(0).ID, 77);
    EXPECT_EQ(model.FindPerson(77), &model.PersonAt(0));
    // Both persons with ID 5 tie in the sort, and the one added first is still the one found.
    EXPECT_EQ(model.FindPerson(5)->Nazwisko, "first five");
}

TEST(VKBaza, MediaAndFamilies) {
    VK_Baza model;
    model.RegisterMedia(-1);
    EXPECT_TRUE(model.Multimedia.empty());
    model.AddMedia(-1, "minus.jpg");
    model.RegisterMedia(3);
    model.RegisterMedia(3);
    EXPECT_EQ(model.FindMedia(-1), nullptr) << "-1 names no media even when an entry has it";
    ASSERT_NE(model.FindMedia(3), nullptr);
    // The entry with ID -1 takes index 0, so the media registered as 3 is at index 1.
    EXPECT_EQ(model.FindMedia(3), &model.Multimedia[1]);

    VK_Rodzina f;
    f.ID = 4;
    f.AddChild(11);
    model.AddFamily(f);
    EXPECT_EQ(model.FindFamily(-1), nullptr);
    EXPECT_EQ(model.FindFamily(4)->GetChildId(0), 11);
    EXPECT_EQ(model.FindParentsFamily(11)->ID, 4);

    EXPECT_EQ(model.NewId("x"), 1);
    EXPECT_EQ(model.NewId(), 2);
    model.Clear();
    EXPECT_EQ(model.FindFamily(4), nullptr);
    EXPECT_EQ(model.FindMedia(3), nullptr);
    // Clearing drops the records but not the ID counter, which stays at the last number given out.
    EXPECT_EQ(model.LicznikId, 2);
    EXPECT_EQ(model.NazwyAtrybutow.size(), 26);
    EXPECT_EQ(model.NazwyAtrybutow.first(), "Email");
    EXPECT_EQ(model.NazwyAtrybutow.last(), "Zawodwyuczony");
}

// IDs numbered from 1 and IDs spread over the whole int range find the same
// records: the first of a repeated ID, the first family of a child.
TEST(VKBaza, CloseAndFarApartIdsFindTheFirstRecord) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // Each function maps 0 to 49 to distinct IDs that fit an int; "far apart" ends at
    // -1'000'000'000 + 49 * 40'000'000 = 960'000'000. With "at both ends" the distance from the
    // lowest to the highest ID is itself too large for an int.
    const std::vector<std::pair<const char*, std::function<int(int)>>> numberings = {
        {"from 1", [](int i) { return 1 + i; }},
        {"below zero", [](int i) { return i - 60; }},
        {"far apart", [](int i) { return -1'000'000'000 + i * 40'000'000; }},
        {"at the top", [](int i) { return kMax - 49 + i; }},
        {"at both ends", [](int i) { return i % 2 == 0 ? kMin + i : kMax - i; }},
    };
    for (const auto& [name, id] : numberings) {
        SCOPED_TRACE(name);
        VK_Baza model;
        std::set<int> ids;
        for (int i = 0; i < 50; ++i) {
            model.AddPerson(person(id(i), QString(), QString::number(i)));
            ids.insert(id(i));
        }
        // The repeated ID lands at index 50, so the loop below also proves that index 7 is still
        // the one found.
        model.AddPerson(person(id(7), QString(), "again"));
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(model.FindPerson(id(i)), &model.PersonAt(i));
        // Values next to or inside the gaps of the ranges. Some numberings do hold one of them, as
        // "far apart" gives 0 for i = 25, hence the check against the set.
        for (const int absent : {kMin, kMin + 1, -61, 0, 51, 1'000'000'000, kMax - 50, kMax})
            if (!ids.contains(absent)) {
                EXPECT_EQ(model.FindPerson(absent), nullptr) << absent;
            }

        // Child id(3) is in both families and goes to the first; id(4) is only in the first, id(5)
        // only in the second.
        for (int f = 0; f < 2; ++f) {
            VK_Rodzina family;
            family.ID = id(f * 10);
            family.AddChild(id(3));
            family.AddChild(id(4 + f));
            model.AddFamily(family);
        }
        EXPECT_EQ(model.FindFamily(id(10)), &model.Rodziny[1]);
        // A person has this ID, but no family does.
        EXPECT_EQ(model.FindFamily(id(20)), nullptr);
        EXPECT_EQ(model.FindParentsFamily(id(3)), &model.Rodziny[0]);
        EXPECT_EQ(model.FindParentsFamily(id(5)), &model.Rodziny[1]);
        EXPECT_EQ(model.FindParentsFamily(id(6)), nullptr);
    }
}

TEST(VKBaza, AttributesSkipEmptyValues) {
    VK_Osoba p;
    p.AddAttribute("Dataimienin", " - ");
    p.AddAttribute("Email", "");
    p.AddAttribute("Notatki", " ");
    ASSERT_EQ(p.Atrybuty.size(), 1u);
    EXPECT_EQ(p.Atrybuty[0].Nazwa, "Notatki");
    // A lone space is kept as a value, so values are not trimmed before the test for emptiness.
    EXPECT_EQ(p.Atrybuty[0].Wartosc, " ");
}

// A child of several families is the child of the one with both partners,
// else the fuller one; between a father alone and a mother alone, of the
// mother's; between families equally full, of the one whose
// partners come first by cross-reference, else by ID: the order of the
// families changes nothing. Families are given as husband, wife (0 none,
// 99 a person not in the file).
TEST(VKBaza, TheParentsFamilyIsTheFullestWhateverTheOrder) {
    const struct {
        const char* shape;
        std::vector<std::pair<int, int>> families;
        std::pair<int, int> parents;
    } cases[] = {
        {"a mother alone and both", {{0, 2}, {1, 2}}, {1, 2}},
        {"a father alone and a missing mother", {{1, 99}, {0, 0}}, {1, 99}},
        {"a father alone and a mother alone", {{3, 0}, {0, 4}}, {0, 4}},  // the mother alone, by rule
        {"two couples", {{5, 6}, {1, 2}}, {1, 2}},
        {"cross-references by their numbers", {{10, 2}, {9, 2}}, {9, 2}},  // "@I9@" before "@I10@"
        {"Kinmara couples, by ID", {{15, 16}, {11, 12}}, {11, 12}},
        {"a Kinmara father alone and mother alone", {{11, 0}, {0, 16}}, {0, 16}},
    };
    for (const auto& c : cases)
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.shape << (reversed ? ", reversed" : ""));
            VK_Baza model;
            // Ten persons are needed for the case of references compared by number: as plain text
            // "@I10@" would sort before "@I9@".
            for (int id = 1; id <= 10; ++id)
                model.AddPerson(person(id, QStringLiteral("@I%1@").arg(id)));
            for (int id = 11; id <= 16; ++id)
                model.AddPerson(person(id));  // a Kinmara person: no cross-reference
            model.AddPerson(person(20));
            std::vector<std::pair<int, int>> families = c.families;
            if (reversed)
                std::reverse(families.begin(), families.end());
            for (size_t i = 0; i < families.size(); ++i) {
                VK_Rodzina family;
                // IDs are given after the reversal, so they follow the position and not the
                // couple; a choice that leaned on the family ID would differ between the two runs.
                family.ID = 30 + int(i);
                // The table's 0 becomes -1, the model's mark for no partner, while 99 stays an ID
                // that no person has.
                family.Maz = families[i].first == 0 ? -1 : families[i].first;
                family.Zona = families[i].second == 0 ? -1 : families[i].second;
                family.AddChild(20);
                model.AddFamily(family);
            }
            const VK_Rodzina* parents = model.FindParentsFamily(20);
            ASSERT_NE(parents, nullptr);
            // Turns -1 back into the table's 0: a mother alone, stored as -1 and 4, compares as
            // {0, 4}.
            EXPECT_EQ(std::make_pair(std::max(parents->Maz, 0), std::max(parents->Zona, 0)), c.parents);
        }
}
