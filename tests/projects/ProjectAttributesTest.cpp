/*
 * Checks how attributes pass between a list in memory and the Atr_ lines of a project file through
 * ExchangeAttributeList, whose flag loads when true and appends to the lines when false.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "projects/ProjectAttributes.h"

TEST(ProjectAttributes, LinesLoadAsTheTreeStoresThem) {
    ScriptedAnswers answers;
    QStringList lines = {"Project_ProbantText=Atr_Y=1", "Atr_ X =Y",       "Atr_Multi=a#@#b", "Atr_Eq=a=b",
                         "Atr_NoEquals",                "Atr_X=2",         "Atr_x=3",         "atr_Lower=1"};
    // Loading empties the list first, so Stary goes. A line without an equals sign, or not
    // starting with exactly Atr_, adds nothing.
    XJ_AtrList list = {{"Stary", "1"}};
    ExchangeAttributeList(list, true, lines);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Nazwa, "X");
    EXPECT_EQ(list[0].Wartosc, "Y");
    EXPECT_EQ(list[1].Wartosc, "a\r\nb");
    EXPECT_EQ(list[2].Wartosc, "a=b");
    EXPECT_EQ(list[3].Nazwa, "x");  // names differ by letter case
    // The second X is reported and dropped, so the first value, Y, stays.
    EXPECT_EQ(answers.Texts(), QStringList({"atrExists - X"}));
}

TEST(ProjectAttributes, SavedValuesEscapeEveryLineBreak) {
    XJ_AtrList list;
    EXPECT_TRUE(AddProjectAttribute(list, "  Opis ", "a\r\nb\rc\nd"));
    EXPECT_TRUE(HasProjectAttribute(list, "Opis  "));
    EXPECT_FALSE(HasProjectAttribute(list, "opis"));
    QStringList lines = {"Project_A=1"};
    ExchangeAttributeList(list, false, lines);
    EXPECT_EQ(lines, QStringList({"Project_A=1", "Atr_Opis=a#@#b#@#c#@#d"}));
    XJ_AtrList back;
    ExchangeAttributeList(back, true, lines);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Wartosc, "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(ProjectAttributeValue(back, "Opis"), back[0].Wartosc);
    EXPECT_EQ(ProjectAttributeValue(back, "Brak", "domyślna"), "domyślna");
}
