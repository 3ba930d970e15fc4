/*
 * Exercises the routing of family lines in a laid-out tree, with boxes placed by hand so that no
 * layout program is needed. Horizontal segments are collected per level in a table, and
 * overlapping ones get separate tracks. BuildFamilyLines then widens the channels between rows and
 * pushes the lower boxes down. Further tests cover where a person's lines start, how unions are
 * ordered from the left, and what Clear keeps. Tracks exist only after AssignTracks, and boxes
 * must be placed before any lines or places are computed.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "relatives_tree/RelationLines.h"

namespace {
// Inches in one millimetre (1 / 25.4). Box coordinates are in inches while line spacing is
// expected in millimetres.
constexpr double mm = 0.03937007874015748;

// Sets Y and BazoweY to the same value, so a box starts unshifted and a test can later tell the
// moved position from the original one. Returns the same item, so calls can wrap AddPersonItem and
// AddFamilyItem.
VKDrzewoItem& box(VKDrzewoItem& item, double x, double y, double w, double h) {
    item.X = x;
    item.Y = y;
    item.BazoweY = y;
    item.Szerokosc = w;
    item.Wysokosc = h;
    return item;
}
}  // namespace

TEST(LevelTables, SegmentsMergeIntoOneEntryPerName) {
    VKDrzewoFamilyLines table;
    EXPECT_FALSE(table.Wypelniona);
    table.AddToLevel(12, "f_1", 1, 3);
    // The ends come in reverse order here. The entry must still widen to the smallest and largest
    // end seen, 0.5 and 3, and count two segments.
    table.AddToLevel(12, "f_1", 2, 0.5);
    ASSERT_EQ(table.GetLevelCount(), 1);
    // Refers into the table, so it must not be read after Clear() below.
    const VKDrzewoFamilyLineItem& e = table.Poziomy[0].Pozycje.at(0);
    EXPECT_DOUBLE_EQ(e.Lewa, 0.5);
    EXPECT_DOUBLE_EQ(e.Prawa, 3);
    EXPECT_EQ(e.Liczba, 2);
    EXPECT_TRUE(table.Wypelniona);
    table.Clear();
    EXPECT_FALSE(table.Wypelniona);
    EXPECT_EQ(table.GetLevelCount(), 0);
}

TEST(LevelTables, TracksAvoidOverlapsAndLevelsSortByKey) {
    VKDrzewoFamilyLines table;
    table.AddToLevel(40, "b", 1, 2.5);
    table.AddToLevel(40, "a", 0, 1);      // only touches b: same track
    table.AddToLevel(40, "c", 0.5, 2.2);  // overlaps both
    table.AddToLevel(10, "x", 0, 5);
    table.AddToLevel(25, "long", 0, 10);  // a long one over two short ones
    table.AddToLevel(25, "s1", 1, 2);
    table.AddToLevel(25, "s2", 3, 4);
    // Placement cannot simply run from left to right: "long" starts first at 0 but has to land on
    // track 1, above "s1" and "s2", which share track 0. In level 40, "a" ends at 1 exactly where
    // "b" begins, which is no overlap, while "c" from 0.5 to 2.2 crosses both and needs a track of
    // its own.
    table.AssignTracks();
    ASSERT_EQ(table.GetLevelCount(), 3);
    EXPECT_EQ(table.Poziomy[0].Klucz, 10);
    EXPECT_EQ(table.Poziomy[1].Klucz, 25);
    EXPECT_EQ(table.Poziomy[2].Klucz, 40);
    const auto track = [&](int level, const QString& name) {
        for (const auto& e : table.Poziomy[level].Pozycje)
            if (e.Nazwa == name)
                return e.Tor;
        return -1;
    };
    EXPECT_EQ(track(2, "a"), 0);
    EXPECT_EQ(track(2, "b"), 0);
    EXPECT_EQ(track(2, "c"), 1);
    EXPECT_EQ(table.Poziomy[2].NajwyzszyTor, 1);
    EXPECT_EQ(track(1, "s1"), 0);
    EXPECT_EQ(track(1, "s2"), 0);
    EXPECT_EQ(track(1, "long"), 1);
    EXPECT_EQ(table.Poziomy[0].NajwyzszyTor, 0);

    // Room above a position: only levels whose key is below it.
    EXPECT_DOUBLE_EQ(table.GetOffsetAbove(2, 25), 0);
    // The first argument is the room for each extra track. Level 10 has highest track 0 and adds
    // nothing, level 25 has 1 and adds 2, level 40 adds another 2, giving 4 in total. At exactly
    // 25 that level is not yet counted.
    EXPECT_DOUBLE_EQ(table.GetOffsetAbove(2, 25.5), 2);
    EXPECT_DOUBLE_EQ(table.GetOffsetAbove(2, 100), 4);
}

TEST(FamilyLineRouting, OverlappingFamiliesInOneChannelMoveEverythingBelow) {
    // Two couples whose lines share the channel between generations: the
    // husband of the left family stands right of the wife of the right one.
    TreeDatabase d;
    for (const int id : {1, 2, 3, 4, 5, 6})
        d.Person(id);
    d.Family(10, 1, 2, {5});
    d.Family(11, 3, 4, {6});
    VKDrzewo tree;
    // By box centres, family 10 spans 0.5 to 3.5 and family 11 spans 2 to 5, so their lines
    // overlap between 2 and 3.5 and need two tracks. The lines down to the children run about 1.5
    // to 1.75 and 3.25 to 3.5, so they share one track. Only the upper channel grows, by a single
    // 2 mm step.
    box(tree.AddPersonItem(*d.db.FindPersonById(1)), 0, 0, 1, 0.5);
    box(tree.AddPersonItem(*d.db.FindPersonById(3)), 1.5, 0, 1, 0.5);
    box(tree.AddPersonItem(*d.db.FindPersonById(2)), 3, 0, 1, 0.5);
    box(tree.AddPersonItem(*d.db.FindPersonById(4)), 4.5, 0, 1, 0.5);
    box(tree.AddFamilyItem(*d.db.FindFamilyById(10)), 1.5, 0.8, 0.5, 0.2);
    box(tree.AddFamilyItem(*d.db.FindFamilyById(11)), 3.0, 0.8, 0.5, 0.2);
    box(tree.AddPersonItem(*d.db.FindPersonById(5)), 1, 1.5, 1, 0.5);
    box(tree.AddPersonItem(*d.db.FindPersonById(6)), 3, 1.5, 1, 0.5);
    for (const auto& [a, b] : {std::pair{"1", "f_10"}, {"2", "f_10"}, {"3", "f_11"}, {"4", "f_11"},
                                 {"f_10", "5"}, {"f_11", "6"}})
        tree.AddRelation(a, b);

    const double extra = tree.BuildFamilyLines();
    EXPECT_NEAR(extra, 2 * mm, 1e-12);
    EXPECT_NEAR(extra, 0.0787, 0.0001);
    EXPECT_EQ(tree.Ustawienia.LiczbaLiniiPozaTorami, 0);
    // The couples stay; everything below the first channel moves down.
    EXPECT_DOUBLE_EQ(tree.FindItem("1")->Y, 0);
    EXPECT_NEAR(tree.FindItem("f_10")->Y, 0.8 + 2 * mm, 1e-12);
    EXPECT_NEAR(tree.FindItem("5")->Y, 1.5 + 2 * mm, 1e-12);
    EXPECT_NEAR(tree.FindItem("6")->Y, 1.5 + 2 * mm, 1e-12);
    EXPECT_DOUBLE_EQ(tree.FindItem("6")->BazoweY, 1.5);
    EXPECT_EQ(tree.Ustawienia.PoziomyOsob.GetLevelCount(), 2);

    // A second run must not add the shift again: it reports no extra room and leaves the boxes
    // where the first run put them.
    EXPECT_EQ(tree.BuildFamilyLines(), 0);
    EXPECT_NEAR(tree.FindItem("5")->Y, 1.5 + 2 * mm, 1e-12);
}

TEST(FamilyLineRouting, TreeWithoutRelationsStaysPut) {
    TreeDatabase d;
    d.Person(1);
    VKDrzewo tree;
    box(tree.AddPersonItem(*d.db.FindPersonById(1)), 0, 1, 1, 0.5);
    EXPECT_EQ(tree.BuildFamilyLines(), 0);
    EXPECT_DOUBLE_EQ(tree.FindItem("1")->Y, 1);
    EXPECT_EQ(tree.Ustawienia.LinieRodzin.GetLevelCount(), 0);
    EXPECT_EQ(tree.Ustawienia.PoziomyOsob.GetLevelCount(), 1);
}

// A line is left out of the tracks when the gap between the person's bottom edge and the family
// box is too large. The limit follows OdstepPokolenia, given in tenths of a millimetre: "100" is
// 10 mm, and the expected limit falls at about twice that, 0.787 in, between 0.78 and 0.8. Without
// the key it falls between 0.39 and 0.40.
TEST(FamilyLineRouting, LinesAcrossGenerationsStayOutOfTheTracks) {
    struct Case {
        QString spacing;  // "" absent
        double gap;
        int unrouted;
    } cases[] = {{"", 0.39, 0}, {"", 0.40, 1}, {"100", 0.78, 0}, {"100", 0.8, 1}};
    for (const Case& c : cases) {
        TreeDatabase d;
        d.Person(1);
        d.Family(10, 1, -1, {});
        VKDrzewo tree;
        // Added only when a value is given, so the first two cases test a missing key and not an
        // empty one.
        if (!c.spacing.isEmpty())
            tree.Ustawienia.Atrybuty.push_back({"OdstepPokolenia", c.spacing});
        box(tree.AddPersonItem(*d.db.FindPersonById(1)), 0, 0, 1, 0.5);
        box(tree.AddFamilyItem(*d.db.FindFamilyById(10)), 0, 0.5 + c.gap, 0.5, 0.2);
        tree.AddRelation("1", "f_10");
        tree.BuildFamilyLines();
        EXPECT_EQ(tree.Ustawienia.LiczbaLiniiPozaTorami, c.unrouted) << c.gap;
    }
}

TEST(FamilyLineRouting, OnePersonsFamiliesGetLineEndsFromTheLeft) {
    TreeDatabase d;
    d.Person(1);
    d.Person(2, 0);
    d.Person(3, 0);
    d.Family(10, 1, 2, {});  // its box at x 3
    d.Family(11, 1, 3, {});  // its box at x 1
    VKDrzewo tree;
    // This reference is used again after two family boxes are added, so adding families must not
    // move the stored person boxes.
    VKDrzewoItem& person = box(tree.AddPersonItem(*d.db.FindPersonById(1)), 1.5, 0, 1, 0.5);
    box(tree.AddFamilyItem(*d.db.FindFamilyById(10)), 3.0, 1, 0.5, 0.2);
    box(tree.AddFamilyItem(*d.db.FindFamilyById(11)), 1.0, 1, 0.5, 0.2);
    int index = 1, count = 1;
    // Family 10 was declared first, yet its box lies further right, so it takes place 2 of 2. The
    // order comes from the box positions and not from the person's list.
    tree.GetFamilyIndex(*d.db.FindPersonById(1), 10, index, count);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(count, 2);
    const VKDrzewoPoint right = tree.GetConnectionPoint(person, true, index, count);
    // The box is centred at x 2.0 with its bottom at 0.5. Two line ends stand 2 mm apart around
    // the centre, so place 2 is 1 mm to the right and place 1 is 1 mm to the left. The end lies 2
    // mm outside the box: below it when the flag is true, above it when false.
    EXPECT_NEAR(right.X, 2.0 + 1 * mm, 1e-12);
    EXPECT_NEAR(right.Y, 0.5 + 2 * mm, 1e-12);
    const VKDrzewoPoint left = tree.GetConnectionPoint(person, true, 1, 2);
    EXPECT_NEAR(left.X, 2.0 - 1 * mm, 1e-12);
    EXPECT_NEAR(tree.GetConnectionPoint(person, false, 1, 1).Y, -2 * mm, 1e-12);
}

// A level keeps finding its entries by name after the tracks reorder them
// and after entries are added by hand.
TEST(LevelTables, EntriesFoundByNameAfterReorderingAndAdditions) {
    VKDrzewoFamilyLines table;
    table.AddToLevel(5, "wide", 0, 9);
    table.AddToLevel(5, "narrow", 1, 2);
    table.AssignTracks();  // narrow first now
    // Must extend the existing "wide" entry although sorting has moved it behind "narrow". A stale
    // position would widen the wrong entry or add a third one.
    table.AddToLevel(5, "wide", 10, 10);
    VKDrzewoFamilyLine& level = table.Poziomy[0];
    ASSERT_EQ(level.Pozycje.size(), 2u);
    EXPECT_EQ(level.Find("wide")->Liczba, 2);
    EXPECT_DOUBLE_EQ(level.Find("wide")->Prawa, 10);
    EXPECT_EQ(level.Find("narrow")->Liczba, 1);
    VKDrzewoFamilyLineItem byHand;
    byHand.Nazwa = "hand";
    byHand.Tor = 3;
    // Pozycje is extended directly, without AddToLevel, so Find may not rely on a name index that
    // only AddToLevel updates.
    level.Pozycje.push_back(byHand);
    ASSERT_NE(level.Find("hand"), nullptr);
    EXPECT_EQ(level.Find("hand")->Tor, 3);
    EXPECT_EQ(level.Find("none"), nullptr);
    // Here 5 is the key of the level, not its position in Poziomy, which is 0.
    EXPECT_EQ(FindTrack(table, 5, "hand"), 3);
}

// The places a pass finds once per person are the ones found for each
// relation: boxes out of order, a union listed twice, a union without a box.
TEST(FamilyLineRouting, PlacesFoundOncePerPersonMatchEachRelationsOwn) {
    TreeDatabase d;
    d.Person(1);
    for (int w = 2; w <= 5; ++w)
        d.Person(w, 0);
    for (int f = 10; f <= 13; ++f)
        d.Family(f, 1, f - 8, {});
    d.db.FindPersonById(1)->Rodziny.push_back(11);  // listed twice
    VKDrzewo tree;
    box(tree.AddPersonItem(*d.db.FindPersonById(1)), 1.5, 0, 1, 0.5);
    const double xs[] = {3.0, 1.0, 2.0};  // union 13 has no box
    for (int f = 10; f <= 12; ++f)
        box(tree.AddFamilyItem(*d.db.FindFamilyById(f)), xs[f - 10], 1, 0.5, 0.2);
    // Created only after the last box is placed, because places found once are meant to be reused
    // for later relations.
    VKFamilyPlaceCache places(tree);
    const TDaneOsoby& person = *d.db.FindPersonById(1);
    // Sorted by x, the boxed entries are 11, 11, 12, 10, so the repeated union takes two places,
    // 12 comes third and 10 fourth. Union 13 has no box: it is left out of the count of 4 and its
    // index ends as -1.
    const int expected[][2] = {{10, 4}, {11, 1}, {12, 3}, {13, -1}};
    for (const auto& [family, place] : expected) {
        int index = -1, count = -1, cachedIndex = -1, cachedCount = -1;
        tree.GetFamilyIndex(person, family, index, count);
        places.GetFamilyIndex(person, family, cachedIndex, cachedCount);
        EXPECT_EQ(index, place) << family;
        EXPECT_EQ(count, 4) << family;
        EXPECT_EQ(cachedIndex, index) << family;
        EXPECT_EQ(cachedCount, count) << family;
    }
}

TEST(TreeModel, NamesFindersClearAndGeometry) {
    TreeDatabase d;
    d.Person(7);
    // Shares number 7 with the person on purpose: only the "f_" prefix keeps the two names apart
    // in FindItem.
    d.Family(7, 7, -1, {});
    VKDrzewo tree;
    tree.Ustawienia.Probant = 7;
    tree.Ustawienia.TypDrzewa = 1;
    tree.Ustawienia.OgraniczPokoleniaPrzodkow = 2;
    tree.Ustawienia.PlikGrafu = "x.dot";
    box(tree.AddPersonItem(*d.db.FindPersonById(7)), 0, 0, 1, 1);
    tree.AddFamilyItem(*d.db.FindFamilyById(7));
    EXPECT_EQ(tree.FindItem("7")->IdOsoby, 7);
    EXPECT_EQ(tree.FindItem("f_7")->IdRodziny, 7);
    EXPECT_EQ(tree.FindFamilyItem(7)->Nazwa, "f_7");
    EXPECT_EQ(tree.FindPersonItem(8), nullptr);
    // Geometry: a 20 mm margin and a shown 400 mm title panel.
    EXPECT_NEAR(tree.GetItemX(tree.GetPerson(0)), 420 / 25.4 * 72, 1e-9);
    // Positions come out in points, 72 to the inch. The title panel shifts only x, so x is 420 mm
    // (about 1190.55 points) while y is just the 20 mm margin (about 56.69).
    EXPECT_NEAR(tree.GetItemY(tree.GetPerson(0)), 20 / 25.4 * 72, 1e-9);

    tree.Wysokosc = 3;
    // Clear drops the boxes, the name lookup and the measured size, but the settings must survive
    // so that the same tree can be built again.
    tree.Clear();
    EXPECT_EQ(tree.GetPersonCount(), 0);
    EXPECT_EQ(tree.GetFamilyCount(), 0);
    EXPECT_EQ(tree.Wysokosc, 0);
    EXPECT_EQ(tree.FindItem("7"), nullptr);
    EXPECT_EQ(tree.Ustawienia.Probant, 7);
    EXPECT_EQ(tree.Ustawienia.TypDrzewa, 1);
    EXPECT_EQ(tree.Ustawienia.OgraniczPokoleniaPrzodkow, 2);
    EXPECT_EQ(tree.Ustawienia.PlikGrafu, "x.dot");
}
