/*
 * Checks which Polish plural a generation count takes, first as a bare yes or no and then as the
 * finished text.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/GenerationCountText.h"
#include "core/LangManager.h"

namespace {

struct PluralCase {
    qint64 n;
    bool few;
    const char* generations;
};

// 22 and 122 take the few form, but 12 and 112 do not, so a rule on the last digit alone would
// fail.
TEST(PolishPlural, FewFormByTheLastTwoDigits) {
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    const PluralCase cases[] = {
        {1, false, "1 pokolenie"},     {2, true, "2 pokolenia"},     {4, true, "4 pokolenia"},
        {5, false, "5 pokoleń"},       {12, false, "12 pokoleń"},    {14, false, "14 pokoleń"},
        {21, false, "21 pokoleń"},     {22, true, "22 pokolenia"},   {112, false, "112 pokoleń"},
        {122, true, "122 pokolenia"},  {104, true, "104 pokolenia"}, {150, false, "150 pokoleń"},
    };
    for (const PluralCase& c : cases) {
        EXPECT_EQ(IsPolishFewForm(c.n), c.few) << c.n;
        EXPECT_EQ(GenerationCountText(int(c.n)), QString::fromUtf8(c.generations)) << c.n;
    }
    EXPECT_FALSE(IsPolishFewForm(0));
    EXPECT_FALSE(IsPolishFewForm(-2));
    // Cut to 32 bits this number would turn negative and no longer be few.
    EXPECT_TRUE(IsPolishFewForm(Q_INT64_C(1000000000000000002)));
    EXPECT_EQ(GenerationCountText(-3), QStringLiteral("więcej niż 21 pokoleń"));
}

}  // namespace
