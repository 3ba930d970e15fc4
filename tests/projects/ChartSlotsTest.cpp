/*
 * Checks how a GF_WachlarzProjekt lays out the ancestors chart: the slot index of a position in a
 * generation, the number of generations drawn, and whether an empty box is shown. The results
 * follow from the project's flags and the boxes in OsobyWykresu, so the tests set these and then
 * ask.
 */
#include <gtest/gtest.h>

#include <vector>

#include "projects/GFWachlarzProjekt.h"

TEST(ChartSlots, SlotIndexesOfTheFirstFourGenerations) {
    struct Case {
        bool couple;
        int g;
        bool left;
        std::vector<int> expected;  // for p = 0, 1, ...
    } cases[] = {
        {true, 1, true, {1}},         {true, 1, false, {1}},
        {true, 2, true, {3, 2}},      {true, 2, false, {2, 3}},
        {true, 3, true, {7, 6, 5, 4}}, {true, 3, false, {4, 5, 6, 7}},
        {true, 4, true, {15, 14, 13, 12, 11, 10, 9, 8}}, {true, 4, false, {8, 9, 10, 11, 12, 13, 14, 15}},
        {false, 1, true, {0}},        {false, 1, false, {1}},
        {false, 2, true, {2, 1}},     {false, 2, false, {3, 4}},
        {false, 3, true, {5, 4, 3, 2}}, {false, 3, false, {6, 7, 8, 9}},
        {false, 4, true, {11, 10, 9, 8, 7, 6, 5, 4}}, {false, 4, false, {12, 13, 14, 15, 16, 17, 18, 19}},
    };
    GF_WachlarzProjekt p;
    // A side holds 2^(g-1) slots. For a couple each side counts alone, so g 3 uses 4 to 7 on both;
    // a single probant's sides share one range, 2 to 9, with left p 0 at 5 beside right p 0 at 6.
    for (const Case& c : cases) {
        p.ProbanKsiegaMalzenska = c.couple;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(p.ChartSlotIndex(c.g, c.left, int(i)), c.expected[i])
                << "couple " << c.couple << " g " << c.g << " left " << c.left << " p " << i;
    }
}

TEST(ChartSlots, GenerationCount) {
    GF_WachlarzProjekt p;
    const struct {
        bool couple, outer32;
        int generations;
    } cases[] = {{true, false, 5}, {true, true, 6}, {false, false, 6}, {false, true, 7}};
    for (const auto& c : cases) {
        p.ProbanKsiegaMalzenska = c.couple;
        p.AddOneGeneration = c.outer32;
        EXPECT_EQ(p.ChartSlotCount(), c.outer32 ? 32 : 16);
        EXPECT_EQ(p.ChartGenerationCount(), c.generations);
    }
}

TEST(ChartSlots, EmptyFramesAreLeftOutOfThePdfOnly) {
    GF_WachlarzProjekt p;
    p.SkipEmptyFrames = true;
    EXPECT_FALSE(p.SkipEmptyFrame(1));
    EXPECT_FALSE(p.SkipEmptyFrame(2));
    // Generations 1 and 2 keep their frames even when empty; skipping starts at 3.
    EXPECT_TRUE(p.SkipEmptyFrame(3));
    EXPECT_FALSE(p.IsChartSlotShown(4, 1, 3, false));
    EXPECT_TRUE(p.IsChartSlotShown(2, 1, 2, false));
    YV_Osoba grandfather;
    grandfather.Numer = 4;
    grandfather.Type = 1;
    p.OsobyWykresu.Add(grandfather);
    EXPECT_TRUE(p.IsChartSlotShown(4, 1, 3, false));
    // The box added is on side 1, so number 4 of side 2 is still empty.
    EXPECT_FALSE(p.IsChartSlotShown(4, 2, 3, false));
    EXPECT_TRUE(p.IsChartSlotShown(5, 1, 3, true));  // the screen shows every box
    p.SkipEmptyFrames = false;
    EXPECT_TRUE(p.IsChartSlotShown(5, 1, 3, false));
}
