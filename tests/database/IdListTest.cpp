/*
 * Checks the parser that turns a comma list into integer IDs, and the helper that shows a number
 * or a substitute text. Each table row gives the input, the sorted flag, the expected success and
 * the IDs left in the vector; on failure these are the ones read before the bad item.
 */
#include <gtest/gtest.h>

#include "database/IdList.h"

namespace {

struct IdListCase {
    const char* text;
    bool sorted;
    bool ok;
    std::vector<int> ids;
};

class ParseIdListTest : public ::testing::TestWithParam<IdListCase> {};

TEST_P(ParseIdListTest, ReadsTheCommaList) {
    const IdListCase& c = GetParam();
    // Without this leftover, the rows that expect no IDs could not show that the vector is
    // cleared.
    std::vector<int> ids = {99};  // whatever was there goes
    EXPECT_EQ(ParseIdList(QString::fromUtf8(c.text), ids, c.sorted), c.ok) << c.text;
    EXPECT_EQ(ids, c.ids) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIdListTest,
    ::testing::Values(IdListCase{"12,15,12", false, true, {12, 15, 12}},
                      IdListCase{"12,15,12", true, true, {12, 15}},
                      // Sorted by text, not by value.
                      IdListCase{"9,10,100", true, true, {10, 100, 9}},
                      IdListCase{"3 4,5", false, true, {3, 4, 5}},
                      IdListCase{"  7 ,\t8 ", false, true, {7, 8}},
                      IdListCase{"\"1\",\"2\"", false, true, {1, 2}},
                      IdListCase{"", false, true, {}},
                      // A final comma adds an empty item, which is no ID.
                      IdListCase{"7,", false, false, {7}},
                      IdListCase{"1,,2", false, false, {1}},
                      IdListCase{"1,x,2", false, false, {1}},
                      IdListCase{"\"1 2\"", false, false, {}}));

// The bound itself is excluded: 0 with bound 0 gives the text.
TEST(IntToStrOrText, ShowsOnlyValuesAboveTheBound) {
    EXPECT_EQ(IntToStrOrText(0, 0, "-"), "-");
    EXPECT_EQ(IntToStrOrText(-5, 0, "-"), "-");
    EXPECT_EQ(IntToStrOrText(10001, 0, "-"), "10001");
}

}  // namespace
