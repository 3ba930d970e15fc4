/*
 * Checks the fixed table of plotter roll widths: its size and order, the way from a page name to a
 * width, and the conversion of millimetres to points.
 */
#include <gtest/gtest.h>

#include "relatives_tree/PlotterRolls.h"

namespace {

TEST(PlotterRolls, FixedOptionsInOrder) {
    const UTILfunRolkiPloter rolls;
    ASSERT_EQ(rolls.Count(), 6);
    EXPECT_EQ(rolls[0].Wartosc, 0);
    EXPECT_EQ(rolls[1].Wartosc, 1);
    EXPECT_EQ(rolls[4].Wartosc, 841);
    EXPECT_EQ(rolls[4].Opis, "Skaluj do rolki 841 mm - 33 cali");
    EXPECT_EQ(rolls[5].Wartosc, 914);
}

TEST(PlotterRolls, RollFromPageName) {
    // A number missing from the table, such as 1000, gives 0 just as "onepage" does.
    const std::pair<const char*, int> cases[] = {
        {"Ploter_420", 420}, {"Ploter_841", 841}, {"Ploter_914", 914}, {"onepage", 0}, {"Ploter_1000", 0}};
    for (const auto& [name, roll] : cases)
        EXPECT_EQ(UTILfunRolkiPloter::RollFromPageName(name), roll) << name;
    EXPECT_EQ(UTILfunRolkiPloter::DefaultRoll(), 914);
}

TEST(PlotterRolls, MillimetresToPoints) {
    // A point is 1/72 inch: 420 / 25.4 × 72 = 1190.55.
    EXPECT_NEAR(UTILfunRolkiPloter::MmToPoints(420), 1190.55, 0.005);
    EXPECT_NEAR(UTILfunRolkiPloter::MmToPoints(914), 2590.87, 0.005);
}

}  // namespace
