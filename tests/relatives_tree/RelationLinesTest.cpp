/*
 * Checks where the lines between person and family boxes run and in what colour and width they are
 * drawn. A test places boxes in inches, enters a union's track in the routing table and adds a
 * relation by the names of its two boxes; RelationLines then writes the ends, the bend and the
 * track into that relation. Boxes and tracks have to be in place first, because a relation whose
 * track was found keeps its geometry for later drawings.
 */
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "TreeDrawingTestSupport.h"
#include "relatives_tree/RelationLines.h"

namespace {

// Points per millimetre: 72 points and 25.4 mm to the inch.
constexpr double kMm = 72 / 25.4;

// Coordinates made simple: no margins, no title panel, so a chart point is
// 72 × the box position in inches.
class RelationLinesTest : public ::testing::Test {
protected:
    RelationLinesTest() {
        chart.Set("StartPageShow", "N");
        chart.Set("PageMarginLeft", "0");
        chart.Set("PageMarginTop", "0");
    }
    // Registers a union's track in the routing table at a level key.
    void Track(int key, const QString& family, int track) {
        VKDrzewoFamilyLines& table = chart.Tree().Ustawienia.LinieRodzin;
        // Unions with the same key share one level, so an existing level is reused and a new one
        // is added only for a new key.
        VKDrzewoFamilyLine* level = nullptr;
        for (VKDrzewoFamilyLine& l : table.Poziomy)
            if (l.Klucz == key)
                level = &l;
        if (!level) {
            table.Poziomy.push_back({key, 0, {}});
            // Fetched after the push_back, which may move the levels in memory.
            level = &table.Poziomy.back();
        }
        VKDrzewoFamilyLineItem item;
        item.Nazwa = family;
        item.Tor = track;
        level->Pozycje.push_back(item);
    }
    VKDrzewoRelation& Relation(const QString& tail, const QString& head) {
        chart.Relation(tail, head);
        // A new relation is appended, so the last index finds it.
        return chart.Tree().GetRelation(chart.Tree().GetRelationCount() - 1);
    }
    ChartFixture chart;
};

TEST_F(RelationLinesTest, APersonsUnionsSpreadAroundTheBoxCentreOnTheirTracks) {
    chart.PersonBox(1, 1, "Jan", 1, 0, 1, 0.5);
    chart.FamilyBox(10, 1, -1, {}, "", 0.2, 0.8);
    chart.FamilyBox(11, 1, -1, {}, "", 2.2, 0.8);
    Track(4, "f_10", 0);  // key: 10 × (0 + 0.8 / 2)
    Track(4, "f_11", 1);
    chart.Relation("1", "f_10");
    chart.Relation("1", "f_11");
    VKDrzewoRelation& left = chart.Tree().GetRelation(0);
    VKDrzewoRelation& right = chart.Tree().GetRelation(1);
    const RelationLines lines(chart.Tree());
    ASSERT_TRUE(lines.ComputeGeometry(left));
    ASSERT_TRUE(lines.ComputeGeometry(right));
    // The box runs from 1 to 2 inches, so its centre is at 1.5; two unions start 1 mm to either
    // side of it.
    EXPECT_NEAR(left.X1, 72 * 1.5 - 1 * kMm, 1e-9);
    EXPECT_NEAR(right.X1, 72 * 1.5 + 1 * kMm, 1e-9);
    // The box ends at 0.5 inch, which is 36 points, and the line starts a 2 mm stub below. At the
    // other end it stops 2 mm above the family box.
    EXPECT_NEAR(left.Y1, 36 + 2 * kMm, 1e-9);
    EXPECT_NEAR(left.X2, 72 * 0.5, 1e-9);
    EXPECT_NEAR(left.Y2, 72 * 0.8 - 2 * kMm, 1e-9);
    EXPECT_FALSE(left.Bezposrednia);
    EXPECT_EQ(left.TorLinii, 0);
    EXPECT_EQ(right.TorLinii, 1);
    // Track 0 lies half the band (5 mm less two stubs) below the start, the
    // next one 2 mm lower.
    EXPECT_NEAR(left.Y3 - left.Y1, 0.5 * kMm, 1e-9);
    EXPECT_NEAR(right.Y3 - right.Y1, 2.5 * kMm, 1e-9);
    // Red is the lowest byte of a colour, so 0x0000FF is red;
    // RoutedLineRunsAlongItsTrackInItsColour sees it drawn as such.
    EXPECT_EQ(lines.TrackColour(right.TorLinii), 0x0000FF);
}

TEST_F(RelationLinesTest, TracksFollowTheGenerationGap) {
    // The stored 100 means a 10 mm gap. Less two 2 mm stubs, 6 mm remain, and half of that puts
    // track 0 at 3 mm.
    chart.Set("OdstepPokolenia", "100");
    chart.PersonBox(1, 1, "Jan", 1, 0, 1, 0.5);
    chart.FamilyBox(10, 1, -1, {}, "", 1.2, 0.9);
    // 10 × 0.9 / 2 = 4.5, and the key is cut to 4.
    Track(4, "f_10", 2);
    VKDrzewoRelation& r = Relation("1", "f_10");
    ASSERT_TRUE(RelationLines(chart.Tree()).ComputeGeometry(r));
    // Track 0 would be 3 mm below the line's start; track 2 is 4 mm lower.
    EXPECT_NEAR(r.Y3 - r.Y1, 7 * kMm, 1e-9);
}

TEST_F(RelationLinesTest, AUnionFarBelowGetsOneStraightBlackLine) {
    chart.PersonBox(1, 1, "Jan", 1, 0, 1, 0.5);
    chart.FamilyBox(10, 1, -1, {}, "", 3, 2.5);  // 2 inches below: more than two 5 mm gaps
    VKDrzewoRelation& r = Relation("1", "f_10");
    const RelationLines lines(chart.Tree());
    ASSERT_TRUE(lines.ComputeGeometry(r));
    EXPECT_TRUE(r.Bezposrednia);
    EXPECT_EQ(r.TorLinii, 0);
    // The bend lies at the start, so the line has no stretch along a track.
    EXPECT_EQ(r.Y3, r.Y1);
    EXPECT_NEAR(r.X2, 72 * 3.3, 1e-9);
    EXPECT_EQ(lines.TrackColour(r.TorLinii), 0);
}

TEST_F(RelationLinesTest, NearlyVerticalLinesAreStraightened) {
    struct Case {
        double childX;       // the child box's left edge; union centre at 1.5 in
        double expectedX2;   // chart points
        bool nearlyVertical;
    } cases[] = {
        {1.0 + 1.0 / 72, 72 * 1.5, false},   // 1 point off: straightened, not "nearly"
        {1.0 + 5.5 / 72, 72 * 1.5, true},    // 5.5 points: straightened although more than 5 apart
        {1.0 + 10.0 / 72, 72 * 1.5 + 10, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own boxes and a relation not yet computed, so the page settings of
        // the fixture are repeated here.
        ChartFixture local;
        local.Set("StartPageShow", "N");
        local.Set("PageMarginLeft", "0");
        local.Set("PageMarginTop", "0");
        local.PersonBox(2, 0, "Anna", c.childX, 1.0, 1, 0.5);
        local.FamilyBox(10, -1, -1, {2}, "", 1.2, 0.5);
        local.Relation("f_10", "2");
        VKDrzewoRelation& r = local.Tree().GetRelation(0);
        ASSERT_TRUE(RelationLines(local.Tree()).ComputeGeometry(r));
        // The child box is 1 inch wide, so its centre is off by as much as its left edge: 1 and
        // 5.5 points are pulled onto the union's centre, 10 points stay.
        EXPECT_NEAR(r.X2, c.expectedX2, 1e-9) << c.childX;
        EXPECT_NEAR(r.X1, 72 * 1.5, 1e-9);
        EXPECT_EQ(r.PrawiePionowa, c.nearlyVertical) << c.childX;
    }
}

TEST_F(RelationLinesTest, MissingBoxesSkipAndMissingTracksStayUncomputed) {
    chart.PersonBox(1, 1, "Jan", 1, 0, 1, 0.5);
    chart.FamilyBox(10, 1, -1, {}, "", 1.2, 0.8);
    chart.Relation("1", "f_99");
    chart.Relation("1", "f_10");
    VKDrzewoRelation& missing = chart.Tree().GetRelation(0);
    VKDrzewoRelation& untracked = chart.Tree().GetRelation(1);
    const RelationLines lines(chart.Tree());
    EXPECT_FALSE(lines.ComputeGeometry(missing));
    // The relation is left as it was, with -1 for a track not known.
    EXPECT_EQ(missing.TorLinii, -1);
    ASSERT_TRUE(lines.ComputeGeometry(untracked));
    EXPECT_EQ(untracked.TorLinii, -1);  // looked up again next time
    EXPECT_NEAR(untracked.Y3 - untracked.Y1, 0.5 * kMm, 1e-9);  // on the first track's level
    EXPECT_EQ(lines.TrackColour(-1), 0);
}

TEST_F(RelationLinesTest, GeometryIsKeptForLaterDrawings) {
    chart.PersonBox(1, 1, "Jan", 1, 0, 1, 0.5);
    VKDrzewoItem& family = chart.FamilyBox(10, 1, -1, {}, "", 1.2, 0.8);
    Track(4, "f_10", 0);
    VKDrzewoRelation& r = Relation("1", "f_10");
    const RelationLines lines(chart.Tree());
    ASSERT_TRUE(lines.ComputeGeometry(r));
    const double x2 = r.X2;
    // Computed anew, X2 would move by 72 points; the equal value below shows that the first result
    // is kept.
    family.X += 1;
    ASSERT_TRUE(lines.ComputeGeometry(r));
    EXPECT_EQ(r.X2, x2);
}

TEST_F(RelationLinesTest, PaletteAndWidth) {
    const RelationLines lines(chart.Tree());
    EXPECT_EQ(lines.TrackColour(0), 0x000000);
    EXPECT_EQ(lines.TrackColour(1), 0x0000FF);
    EXPECT_EQ(lines.TrackColour(9), 0xFFFF00);
    EXPECT_EQ(lines.TrackColour(15), 0x000000);
    EXPECT_EQ(lines.TrackColour(16), lines.TrackColour(15));  // beyond the palette: its last colour
    EXPECT_EQ(lines.TrackColour(40), lines.TrackColour(15));
    EXPECT_EQ(lines.LineWidth(), 2);  // 1 mm
    // Widths are whole points, cut and not rounded: 0.3 mm is 0.85 and gives 0, 1 mm is 2.83 and
    // gives 2, 2 mm is 5.67 and gives 5.
    for (const auto& [stored, width] : {std::pair("30", 0), std::pair("100", 2), std::pair("200", 5)}) {
        ChartFixture local;
        local.Set("LiniaGrubosc", stored);
        EXPECT_EQ(RelationLines(local.Tree()).LineWidth(), width) << stored;
    }
}

TEST_F(RelationLinesTest, RoutedLineRunsAlongItsTrackInItsColour) {
    for (const bool straight : {true, false}) {
        ChartFixture local;
        local.Set("StartPageShow", "N");
        local.Set("PageMarginLeft", "0");
        local.Set("PageMarginTop", "0");
        local.Set("LinieProste", straight ? "Y" : "N");
        local.PersonBox(2, 0, "Anna", 3, 1.0, 1, 0.5);
        local.FamilyBox(10, -1, -1, {2}, "", 0.7, 0.5, 0.6, 0.3);  // centre at 1.0 in
        local.Relation("f_10", "2");
        VKDrzewoFamilyLineItem entry;
        entry.Nazwa = "f_10";
        entry.Tor = 1;
        // The key 7.5 is cut to 7; with another key the line would find no track and stay black.
        local.Tree().Ustawienia.LinieRodzin.Poziomy.push_back({7, 1, {entry}});  // 10 × (0.5 + 0.25)
        SessionPage page(400, 200, 2);
        RelationLines lines(local.Tree());
        lines.Draw(local.Tree().GetRelation(0), 0, 0);
        const VKDrzewoRelation& r = local.Tree().GetRelation(0);
        EXPECT_EQ(DrawingSession().ConnectorStart.X, r.X1);
        EXPECT_EQ(DrawingSession().ConnectorBend.Y, r.Y3);
        const QImage image = page.Render();
        const QColor middle = page.At(image, (r.X1 + r.X2) / 2, r.Y3);
        // The line's middle is checked for the straight style alone; the arrowhead shows the
        // colour in both styles.
        if (straight) {
            EXPECT_EQ(middle, QColor(255, 0, 0));  // track 1 is red
        }
        EXPECT_EQ(page.At(image, r.X2, r.Y2 - 1), QColor(255, 0, 0)) << straight;  // the arrowhead
    }
}

}  // namespace
