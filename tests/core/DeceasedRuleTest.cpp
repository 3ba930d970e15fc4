// Who the publications count as deceased: a person born more than 110
// years ago, his birth bounded by his birth date and by the earliest dated
// record of his own line (his and his descendants').
#include <gtest/gtest.h>

#include <map>

#include "core/DeceasedRule.h"
#include "core/LineDates.h"
#include "core/VKData.h"

namespace {

__VKData storedDate(const char* text) {
    __VKData date;
    date.FromStorageText(QString::fromLatin1(text));
    return date;
}

// A family given as children lists and own days by person ID, counting
// how often each person is asked for.
struct Family {
    std::map<int, std::vector<int>> children;
    std::map<int, QDate> own;
    std::map<int, int> asked;

    LineDates Lines() {
        return LineDates(
            [this](int id) {
                ++asked[id];
                const auto it = own.find(id);
                return it == own.end() ? QDate() : it->second;
            },
            [this](int id, std::vector<int>& list) {
                const auto it = children.find(id);
                if (it != children.end())
                    list.insert(list.end(), it->second.begin(), it->second.end());
            });
    }
};

}  // namespace

TEST(DeceasedRule, BirthAndLineDaysBoundTheBirth) {
    const QDate today(2025, 6, 15);
    const struct {
        const char* born;
        QDate line;
        bool marked;
        bool deceased;
    } cases[] = {
        {"", {}, false, false},
        {"#NN#", {}, false, false},
        {"", {}, true, true},
        {"#101011990", {}, false, false},
        {"#115061915", {}, false, false},  // 110 years today
        {"#114061915", {}, false, true},
        {"#100061915", {}, false, false},  // June 1915: maybe born after the 15th
        {"#100001914", {}, false, true},
        {"", QDate(1485, 12, 16), false, true},   // a child born in 1485
        {"", QDate(1900, 12, 31), false, true},   // a union of 1900
        {"", QDate(1915, 6, 15), false, false},   // a record 110 years ago tells nothing yet
        {"", QDate(1915, 6, 14), false, true},
        {"", QDate(1990, 12, 31), false, false},  // a child born in 1990
        {"#101011990", QDate(1600, 1, 1), false, true},
        {"#NN#", QDate(1600, 1, 1), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.born << " line " << c.line.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(CountsAsDeceased(c.marked, storedDate(c.born), c.line, today), c.deceased);
    }
}

TEST(DeceasedRule, LatestDayOfADate) {
    const struct {
        const char* date;
        QDate latest;
    } cases[] = {
        {"", {}},
        {"#NN#", {}},
        {"#112051900", QDate(1900, 5, 12)},
        {"#100021900", QDate(1900, 2, 28)},
        {"#100001615", QDate(1615, 12, 31)},
        {"#700001800", QDate(1800, 12, 31)},               // about
        {"#412061826#31121826", QDate(1826, 6, 12)},       // a range by its start
        {"#131021900", {}},                                // no such day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(LatestDayOf(storedDate(c.date)), c.latest);
    }
}

// 1 -> 2 -> 3 -> 4 (4 died in 1615); 5 -> 6 (6 born in 1990); 7 without
// any date; 10 -> 11 -> 12 -> 10 a loop of bad data below 13, with 12's
// union of 1700.
TEST(DeceasedRule, TheLineDayIsTheEarliestDayOfThePersonAndHisDescendants) {
    Family f;
    f.children = {{1, {2}}, {2, {3, -1}}, {3, {4}}, {5, {6}}, {13, {10}}, {10, {11}}, {11, {12}}, {12, {10, 12}}};
    f.own = {{3, QDate(1650, 1, 1)}, {4, QDate(1615, 12, 31)}, {6, QDate(1990, 12, 31)}, {12, QDate(1700, 12, 31)}};
    LineDates lines = f.Lines();
    const std::pair<int, QDate> expected[] = {
        {1, QDate(1615, 12, 31)}, {2, QDate(1615, 12, 31)}, {3, QDate(1615, 12, 31)}, {4, QDate(1615, 12, 31)},
        {5, QDate(1990, 12, 31)}, {6, QDate(1990, 12, 31)}, {7, {}},                   {-1, {}},
        {13, QDate(1700, 12, 31)}, {10, QDate(1700, 12, 31)}, {11, QDate(1700, 12, 31)}, {12, QDate(1700, 12, 31)},
    };
    for (const auto& [id, day] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(lines.EarliestDay(id), day);
    }
    // Each person's own records are read once, however often he is reached.
    for (const auto& [id, count] : f.asked)
        EXPECT_EQ(count, 1) << id;
}

// A line of a hundred thousand generations is walked without recursion,
// and every person in it is known after the first question.
TEST(DeceasedRule, ALongLineIsWalkedOnce) {
    Family f;
    const int n = 100000;
    for (int i = 0; i < n - 1; ++i)
        f.children[i] = {i + 1};
    f.own[n - 1] = QDate(1500, 1, 1);
    LineDates lines = f.Lines();
    EXPECT_EQ(lines.EarliestDay(0), QDate(1500, 1, 1));
    EXPECT_EQ(lines.EarliestDay(n / 2), QDate(1500, 1, 1));
    EXPECT_EQ(f.asked.size(), size_t(n));
}
