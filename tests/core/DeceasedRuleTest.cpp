// Who the publications count as deceased: a person born more than 110
// years ago, on his birth date, else by the estimate of his line: his own
// records and his descendants' (13 years a generation), else 20 years
// after his parents.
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

// A family given as children lists, own days (an event on that day),
// birth days, union start days and parents by person ID, counting how
// often each person's records are asked for.
struct Family {
    std::map<int, std::vector<int>> children;
    std::map<int, QDate> own;
    std::map<int, QDate> born;
    std::map<std::pair<int, int>, QDate> married;  // (person, union) -> day
    std::map<int, LineDates::Parents> parents;
    std::map<int, int> asked;

    LineDates Lines() {
        return LineDates(
            [this](int id, DatedRecords& records) {
                ++asked[id];
                if (const auto it = own.find(id); it != own.end())
                    records.Add(DatedRecords::Event, it->second);
                if (const auto it = born.find(id); it != born.end())
                    records.Add(DatedRecords::Birth, it->second);
                for (const auto& [key, day] : married)
                    if (key.first == id)
                        records.Add(DatedRecords::Marriage, day, key.second);
            },
            [this](int id, std::vector<int>& list) {
                const auto it = children.find(id);
                if (it != children.end())
                    list.insert(list.end(), it->second.begin(), it->second.end());
            },
            [this](int id) {
                const auto it = parents.find(id);
                return it == parents.end() ? LineDates::Parents{} : it->second;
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
        {"#101011990", QDate(1600, 1, 1), false, false},  // his own birth date wins over his line's
        {"#101011600", QDate(1990, 1, 1), false, true},
        {"#NN#", QDate(1600, 1, 1), false, true},
        // A year before Christ is a date like any other.
        {"#70000-0990", {}, false, true},
        {"", QDate(-8, 12, 31), false, true},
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
        {"#70000-0990", QDate(-990, 12, 31)},              // before Christ
        {"#13004-0782", QDate(-782, 4, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(LatestDayOf(storedDate(c.date)), c.latest);
    }
}

// 1 -> 2 -> 3 -> 4 (4 died in 1615); 5 -> 6 (6 born in 1990); 7 without
// any date; 10 -> 11 -> 12 -> 10 a loop of bad data below 13, with 12's
// union of 1700. Each generation takes 13 years off; within the loop no
// years are taken off.
TEST(DeceasedRule, TheLineDayIsTheEarliestDayOfThePersonAndHisDescendants) {
    Family f;
    f.children = {{1, {2}}, {2, {3, -1}}, {3, {4}}, {5, {6}}, {13, {10}}, {10, {11}}, {11, {12}}, {12, {10, 12}}};
    f.own = {{3, QDate(1650, 1, 1)}, {4, QDate(1615, 12, 31)}, {6, QDate(1990, 12, 31)}, {12, QDate(1700, 12, 31)}};
    LineDates lines = f.Lines();
    const std::pair<int, QDate> expected[] = {
        {1, QDate(1576, 12, 31)}, {2, QDate(1589, 12, 31)}, {3, QDate(1602, 12, 31)}, {4, QDate(1615, 12, 31)},
        {5, QDate(1977, 12, 31)}, {6, QDate(1990, 12, 31)}, {7, {}},                   {-1, {}},
        {13, QDate(1687, 12, 31)}, {10, QDate(1700, 12, 31)}, {11, QDate(1700, 12, 31)}, {12, QDate(1700, 12, 31)},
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
// down and up, and every person in it is known after the first question.
TEST(DeceasedRule, ALongLineIsWalkedOnce) {
    Family f;
    const int n = 100000;
    for (int i = 0; i < n - 1; ++i) {
        f.children[i] = {i + 1};
        f.parents[i + 1] = LineDates::Parents{i, -1, -1};
    }
    f.own[n - 1] = QDate(1500, 1, 1);
    LineDates lines = f.Lines();
    QDate down(1500, 1, 1);
    for (int i = n / 2; i < n - 1; ++i)
        down = down.addYears(-LineDates::kYearsBeforeChild);
    EXPECT_TRUE(lines.EarliestDay(0).isValid());
    EXPECT_EQ(lines.EarliestDay(n / 2), down);
    EXPECT_EQ(f.asked.size(), size_t(n));

    Family up;
    for (int i = 0; i < n - 1; ++i) {
        up.children[i] = {i + 1};
        up.parents[i + 1] = LineDates::Parents{-1, i, -1};
    }
    up.born[0] = QDate(1500, 1, 1);
    LineDates upwards = up.Lines();
    EXPECT_EQ(upwards.BornBy(n - 1), QDate(1500, 1, 1).addYears(LineDates::kYearsAfterParents * (n - 1)));
    EXPECT_EQ(up.asked.size(), size_t(n));
}

// Persons without dates of their own, estimated from their lines as a
// careful genealogist does, on 13 December 2026 (110 years back: 13
// December 1916; 130 years: 13 December 1896).
TEST(DeceasedRule, PersonsWithoutDatesAreEstimatedFromTheirParentsAndChildren) {
    Family f;
    auto child = [&](int id, int father, int mother, int unionId) {
        f.parents[id] = LineDates::Parents{father, mother, unionId};
        for (const int parent : {father, mother})
            if (parent != -1)
                f.children[parent].push_back(id);
    };
    // A woman born in 1923 and her parents.
    f.born[1] = QDate(1923, 12, 31);
    child(1, 2, 3, 50);
    // A son of a mother born in 1858 and of a marriage in 1884.
    f.born[5] = QDate(1858, 12, 31);
    f.married[{5, 51}] = f.married[{6, 51}] = QDate(1884, 12, 31);
    child(4, 6, 5, 51);
    // A daughter of a marriage in 1910.
    f.married[{8, 52}] = f.married[{9, 52}] = QDate(1910, 12, 31);
    child(7, 8, 9, 52);
    // A grandson and a great-grandson of a man born in 1700.
    f.born[10] = QDate(1700, 12, 31);
    child(11, 10, -1, -1);
    child(12, 11, -1, -1);
    // Born in 1990, with a record of 1800 in bad data.
    f.born[13] = QDate(1990, 12, 31);
    f.own[13] = QDate(1800, 12, 31);
    // Children of parents born a day before and a day after 130 years back.
    f.born[16] = QDate(1896, 12, 12);
    child(15, 16, -1, -1);
    f.born[18] = QDate(1896, 12, 14);
    child(17, 18, -1, -1);
    // Fathers of sons born 13 years and a day after, and 13 years and a day
    // before, 110 years back.
    f.born[20] = QDate(1929, 12, 14);
    child(20, 19, -1, -1);
    f.born[22] = QDate(1929, 12, 12);
    child(22, 21, -1, -1);
    // Two persons who are each other's parent in bad data.
    child(23, 24, -1, -1);
    child(24, 23, -1, -1);
    // A son of a father without dates, whose other son was born in 1850.
    f.born[28] = QDate(1850, 12, 31);
    child(28, 27, -1, -1);
    child(26, 27, -1, -1);
    // Nothing anywhere.
    const std::pair<int, bool> cases[] = {
        {1, false},  {2, true},   {3, true},   {4, true},   {5, true},   {6, true},   {7, false},  {8, true},
        {9, true},   {10, true},  {11, true},  {12, true},  {13, false}, {15, true},  {17, false}, {19, false},
        {21, true},  {23, false}, {24, false}, {26, true},  {27, true},  {29, false},
    };
    const QDate today(2026, 12, 13);
    LineDates lines = f.Lines();
    for (const auto& [id, deceased] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CountsAsDeceased(false, __VKData(), lines.BornBy(id), today), deceased);
    }
    // The estimates themselves.
    EXPECT_EQ(lines.BornBy(2), QDate(1910, 12, 31));
    EXPECT_EQ(lines.BornBy(4), QDate(1904, 12, 31));
    EXPECT_EQ(lines.BornBy(12), QDate(1740, 12, 31));
    EXPECT_EQ(lines.BornBy(13), QDate(1990, 12, 31));
}
