// Who the publications count as deceased: a person born more than 110
// years ago, on his birth date, else by the estimate of his family: his own
// records and his descendants' (13 years a generation), his children's
// estimates, his spouses' (20 years apart), and 20 years after his parents.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "core/DeceasedRule.h"
#include "core/LineDates.h"
#include "core/VKData.h"

// Failures show days as days.
void PrintTo(const QDate& day, std::ostream* out) { *out << day.toString(Qt::ISODate).toStdString(); }

namespace {

__VKData storedDate(const char* text) {
    __VKData date;
    date.FromStorageText(QString::fromLatin1(text));
    return date;
}

// A family given as children lists, own days (an event on that day),
// birth days, union start days, parents and spouses by person ID, counting
// how often each person's records are asked for. Persons married on the
// same union are spouses.
struct Family {
    std::map<int, std::vector<int>> children;
    std::map<int, QDate> own;
    std::map<int, QDate> born;
    std::map<std::pair<int, int>, QDate> married;  // (person, union) -> day
    std::map<std::pair<int, int>, QDate> engaged;  // (person, union) -> day
    std::map<int, LineDates::Parents> parents;
    std::map<int, std::vector<int>> spouses;
    std::map<int, int> asked;

    void Marry(int a, int b) {
        spouses[a].push_back(b);
        spouses[b].push_back(a);
    }
    void Child(int id, int father, int mother, int unionId = -1) {
        parents[id] = LineDates::Parents{father, mother, unionId};
        for (const int parent : {father, mother})
            if (parent != -1)
                children[parent].push_back(id);
    }

    LineDates Lines() {
        return LineDates(
            [this](int id, DatedRecords& records) {
                ++asked[id];
                if (const auto it = own.find(id); it != own.end())
                    records.Add(DatedRecords::Event, it->second);
                if (const auto it = born.find(id); it != born.end())
                    records.Add(DatedRecords::Birth, it->second);
                for (const auto& [key, day] : engaged)
                    if (key.first == id)
                        records.Add(DatedRecords::Engagement, day, key.second);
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
            },
            [this](int id, std::vector<int>& list) {
                if (const auto it = spouses.find(id); it != spouses.end())
                    list.insert(list.end(), it->second.begin(), it->second.end());
                for (const auto& [key, day] : married)
                    if (key.first == id)
                        for (const auto& [other, otherDay] : married)
                            if (other.second == key.second && other.first != id)
                                list.push_back(other.first);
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
        {"#400001900#00001930", {}, false, false},  // born between 1900 and 1930: maybe in 1930
        {"#400001800#00001804", {}, false, true},
        {"#300001800", {}, false, false},                 // born after 1800: maybe yesterday
        {"#300001800", QDate(1850, 12, 31), false, true},  // his line tells
        {"#200001900", {}, false, true},                  // born before 1900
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
        {"#412061826#31121826", QDate(1826, 12, 31)},      // a range by its end
        {"#400001900#00001930", QDate(1930, 12, 31)},      // between 1900 and 1930
        {"#800001900#00001930", QDate(1930, 12, 31)},      // from about 1900 to about 1930
        {"#400001900", QDate(1900, 12, 31)},               // from 1900
        {"#500001930", QDate(1930, 12, 31)},               // to 1930
        {"#200001900", QDate(1900, 12, 31)},               // before 1900
        {"#300001900", {}},                                // after 1900: no latest day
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
// An estimate is carried up the whole line.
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

    // Down from a woman born in 1500, each with an undated husband.
    Family up;
    for (int i = 0; i < n - 1; ++i) {
        up.children[i] = {i + 1};
        up.parents[i + 1] = LineDates::Parents{-1, i, -1};
    }
    for (int i = 0; i < n; ++i)
        up.Marry(i, n + i);
    up.born[0] = QDate(1500, 1, 1);
    LineDates upwards = up.Lines();
    const QDate last = QDate(1500, 1, 1).addYears(LineDates::kYearsAfterParents * (n - 1));
    EXPECT_EQ(upwards.BornBy(n - 1), last);
    EXPECT_EQ(upwards.BornBy(2 * n - 1), last.addYears(LineDates::kYearsBetweenSpouses));
    EXPECT_EQ(up.asked.size(), size_t(2 * n));

    // Up a line of undated men, each married to a woman born in 1800, asked
    // about from the top: each man's estimate is carried up the whole line
    // above him.
    Family wives;
    for (int i = 0; i < n; ++i) {
        wives.born[2 * i + 1] = QDate(1800, 12, 31);
        wives.Marry(2 * i, 2 * i + 1);
        if (i + 1 < n)
            wives.Child(2 * i + 2, 2 * i, 2 * i + 1);
    }
    LineDates carried = wives.Lines();
    QDate top = QDate(1820, 12, 31);
    for (int i = 1; i < n; ++i)
        top = top.addYears(-LineDates::kYearsBeforeChild);
    EXPECT_EQ(carried.BornBy(0), top);
    EXPECT_EQ(carried.BornBy(2 * n - 2), QDate(1820, 12, 31));
    EXPECT_EQ(carried.BornBy(2 * n - 4), QDate(1807, 12, 31));
}

// Persons without dates of their own, estimated from their lines as a
// careful genealogist does, on 13 December 2026 (110 years back: 13
// December 1916; 130 years: 13 December 1896).
TEST(DeceasedRule, PersonsWithoutDatesAreEstimatedFromTheirParentsAndChildren) {
    Family f;
    const auto child = [&f](int id, int father, int mother, int unionId) { f.Child(id, father, mother, unionId); };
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

// An undated child of a man in many unions is estimated from the latest
// start of his parents' own union (engagement or ceremony), whichever of
// the man's unions it is and in whatever order they were read.
TEST(DeceasedRule, AChildOfOneOfManyUnionsLeansOnThatUnionsStart) {
    Family f;
    f.born[1] = QDate(1800, 1, 1);
    const int unions = 2000;
    for (int k = 0; k < unions; ++k) {
        const int unionId = unions - k;  // read from the highest ID down
        const QDate day(1820 + k % 60, 1 + k % 12, 1);
        f.married[{1, unionId}] = day;
        if (k % 3 == 0)
            f.engaged[{1, unionId}] = day.addMonths(-3);  // earlier: the ceremony counts
        if (k % 3 == 1)
            f.engaged[{1, unionId}] = day.addYears(2);  // later in bad data: it counts
        f.Child(10000 + k, 1, -1, unionId);
    }
    LineDates lines = f.Lines();
    for (int k = 0; k < unions; ++k) {
        SCOPED_TRACE(k);
        const QDate day(1820 + k % 60, 1 + k % 12, 1);
        const QDate start = k % 3 == 1 ? day.addYears(2) : day;
        ASSERT_EQ(lines.BornBy(10000 + k), start.addYears(LineDates::kYearsAfterParents));
    }
}

// Undated parents are bound by their children's estimates, whatever these
// come from, and spouses by each other, on 13 December 2026 (110 years
// back: 13 December 1916).
TEST(DeceasedRule, UndatedParentsAndSpousesAreBoundByChildrenAndSpouses) {
    Family f;
    // Henry born in 1756 and Anne without dates, parents of Robert without
    // dates; the union is not among their own.
    f.born[1] = QDate(1756, 12, 31);
    f.Child(3, 1, 2, 60);
    // George born in 1843 and his wife Rosa without dates; their child.
    f.born[4] = QDate(1843, 12, 31);
    f.Marry(4, 5);
    f.Child(6, 4, 5, 61);
    // The wife without dates of a man born in 1756.
    f.born[7] = QDate(1756, 12, 31);
    f.Marry(7, 8);
    // Wives of men born a day before and a day after 130 years back.
    f.born[9] = QDate(1896, 12, 12);
    f.Marry(9, 10);
    f.born[11] = QDate(1896, 12, 14);
    f.Marry(11, 12);
    // Parents without dates of a son without dates, whose wife was born in
    // 1800.
    f.Marry(13, 14);
    f.Child(15, 13, 14, 62);
    f.born[16] = QDate(1800, 12, 31);
    f.Marry(15, 16);
    // A man dated by a record of 1700 whose wife was born in 1990: a bound
    // never makes an estimate later, and her birth date is hers.
    f.own[17] = QDate(1700, 12, 31);
    f.born[18] = QDate(1990, 12, 31);
    f.Marry(17, 18);
    // A woman born in 1990 and her husband without dates.
    f.born[19] = QDate(1990, 12, 31);
    f.Marry(19, 20);
    // A man born in 1800, his wife without dates and her second husband.
    f.born[21] = QDate(1800, 12, 31);
    f.Marry(21, 22);
    f.Marry(22, 23);
    // A man born in 1850 and his wife without dates; her father,
    // grandfather and great-grandfather without dates; the same numbered
    // from the top down.
    f.born[30] = QDate(1850, 12, 31);
    f.Marry(30, 31);
    f.Child(31, 32, -1, -1);
    f.Child(32, 33, -1, -1);
    f.Child(33, 34, -1, -1);
    f.born[44] = QDate(1850, 12, 31);
    f.Marry(44, 43);
    f.Child(43, 42, -1, -1);
    f.Child(42, 41, -1, -1);
    f.Child(41, 40, -1, -1);
    // A father born in 1800, his son without dates, the son's wife and her
    // ancestors without dates; the same numbered from the top down.
    f.born[50] = QDate(1800, 12, 31);
    f.Child(51, 50, -1, -1);
    f.Marry(51, 52);
    f.Child(52, 53, -1, -1);
    f.Child(53, 54, -1, -1);
    f.Child(54, 55, -1, -1);
    f.born[65] = QDate(1800, 12, 31);
    f.Child(64, 65, -1, -1);
    f.Marry(64, 63);
    f.Child(63, 62, -1, -1);
    f.Child(62, 61, -1, -1);
    f.Child(61, 60, -1, -1);
    const struct {
        int id;
        QDate bornBy;
        bool deceased;
    } cases[] = {
        {2, QDate(1763, 12, 31), true},   // 13 years before her son's estimate
        {3, QDate(1776, 12, 31), true},
        {5, QDate(1850, 12, 31), true},
        {6, QDate(1863, 12, 31), true},
        {8, QDate(1776, 12, 31), true},   // 20 years after her husband
        {10, QDate(1916, 12, 12), true},
        {12, QDate(1916, 12, 14), false},
        {15, QDate(1820, 12, 31), true},
        {13, QDate(1807, 12, 31), true},
        {14, QDate(1807, 12, 31), true},
        {17, QDate(1700, 12, 31), true},
        {18, QDate(1990, 12, 31), false},
        {20, QDate(2010, 12, 31), false},
        {22, QDate(1820, 12, 31), true},
        {23, QDate(1840, 12, 31), true},
        // Spouse, then ancestors: each bound goes on to the next
        // generation up, asked about from the bottom and from the top.
        {31, QDate(1870, 12, 31), true},
        {32, QDate(1857, 12, 31), true},
        {33, QDate(1844, 12, 31), true},
        {34, QDate(1831, 12, 31), true},
        {40, QDate(1831, 12, 31), true},
        {41, QDate(1844, 12, 31), true},
        {42, QDate(1857, 12, 31), true},
        {43, QDate(1870, 12, 31), true},
        // Down from a dated father, across to a wife and up her line.
        {51, QDate(1820, 12, 31), true},
        {52, QDate(1840, 12, 31), true},
        {53, QDate(1827, 12, 31), true},
        {54, QDate(1814, 12, 31), true},
        {55, QDate(1801, 12, 31), true},
        {60, QDate(1801, 12, 31), true},
        {61, QDate(1814, 12, 31), true},
        {62, QDate(1827, 12, 31), true},
        {63, QDate(1840, 12, 31), true},
        {64, QDate(1820, 12, 31), true},
    };
    const QDate today(2026, 12, 13);
    LineDates lines = f.Lines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(lines.BornBy(c.id), c.bornBy);
        EXPECT_EQ(CountsAsDeceased(false, __VKData(), lines.BornBy(c.id), today), c.deceased);
    }
}

// Bad data: a loop of descent, a man married to his granddaughter (the rest
// of his family carries its bounds all the same), a man who is his own
// child and spouse, two persons who are each other's parent and spouse.
// The estimates settle, the same whichever person is asked about first and
// whatever the order of the lists.
TEST(DeceasedRule, EstimatesSettleInTheSameWayWhateverTheOrder) {
    const auto family = [](bool reversed) {
        Family f;
        // 30 and 31 each other's child; 30 a son of 32, born in 1700; 31
        // married to 33, born in 1750.
        f.born[32] = QDate(1700, 12, 31);
        f.Child(30, 32, 31, 70);
        f.Child(31, 30, -1, 71);
        f.born[33] = QDate(1750, 12, 31);
        f.Marry(31, 33);
        // 40, a son of 41 born in 1700, his son 43 and granddaughter 42,
        // whom he married.
        f.born[41] = QDate(1700, 12, 31);
        f.Child(40, 41, -1, 72);
        f.Child(43, 40, -1, 73);
        f.Child(42, 43, -1, 74);
        f.Marry(40, 42);
        // 45, born in 1700, married to 46, a great-granddaughter of 41
        // through 48 and 47, all three without dates.
        f.born[45] = QDate(1700, 12, 31);
        f.Marry(45, 46);
        f.Child(46, 47, -1, 78);
        f.Child(47, 48, -1, 79);
        f.Child(48, 41, -1, 80);
        // 50, a son of 51 born in 1800, his own son and husband.
        f.born[51] = QDate(1800, 12, 31);
        f.Child(50, 51, 50, 75);
        f.children[50].push_back(50);
        f.Marry(50, 50);
        // 52 and 53 each other's parent and spouse; 53 a son of 52's union
        // of 1600 with 55.
        f.Child(52, 53, -1, 76);
        f.Child(53, 52, 55, 77);
        f.Marry(52, 53);
        f.married[{52, 77}] = f.married[{55, 77}] = QDate(1600, 12, 31);
        if (reversed) {
            for (auto& [id, list] : f.children)
                std::reverse(list.begin(), list.end());
            for (auto& [id, list] : f.spouses)
                std::reverse(list.begin(), list.end());
        }
        return f;
    };
    std::vector<int> ids;
    for (const int id : {30, 31, 32, 33, 40, 41, 42, 43, 45, 46, 47, 48, 50, 51, 52, 53, 55})
        ids.push_back(id);
    const auto estimates = [&](bool reversed, bool backwards) {
        Family f = family(reversed);
        LineDates lines = f.Lines();
        std::map<int, QDate> days;
        if (backwards)
            for (auto id = ids.rbegin(); id != ids.rend(); ++id)
                days[*id] = lines.BornBy(*id);
        else
            for (const int id : ids)
                days[id] = lines.BornBy(id);
        return days;
    };
    const std::map<int, QDate> first = estimates(false, false);
    EXPECT_EQ(estimates(false, true), first);
    EXPECT_EQ(estimates(true, false), first);
    EXPECT_EQ(estimates(true, true), first);
    // The marriage to a granddaughter bounds her, and only once: a chain
    // of bounds does not run round the loop.
    EXPECT_EQ(first.at(40), QDate(1720, 12, 31));
    EXPECT_EQ(first.at(43), QDate(1727, 12, 31));
    EXPECT_EQ(first.at(42), QDate(1740, 12, 31));
    // The loop does not stop the bounds elsewhere in the family: from 45's
    // wife up to her great-grandfather, before the bound of 41's birth.
    EXPECT_EQ(first.at(46), QDate(1720, 12, 31));
    EXPECT_EQ(first.at(47), QDate(1707, 12, 31));
    EXPECT_EQ(first.at(48), QDate(1694, 12, 31));
    // Within a loop of descent no years are taken off.
    EXPECT_EQ(first.at(50), QDate(1820, 12, 31));
    EXPECT_EQ(first.at(30), QDate(1720, 12, 31));
    EXPECT_EQ(first.at(31), QDate(1740, 12, 31));
    for (const int id : ids)
        EXPECT_TRUE(first.at(id).isValid()) << id;
}

// Two lines from one ancestor meet again by marriage, with no person his
// own ancestor: 1, undated, is dated only by his wife 2, born in 1800 (not
// the mother of his children); his line 3 .. 8 is 6 generations down, his
// line 9 .. 27 19 generations; 8 and 27 marry and have the son 28. Guessed
// 20 years a generation, the lines run round for ever (down the short line,
// across, up the long one); the guesses give way and every hard bound
// holds: a parent at least 13 years before his child, spouses within 20
// years of each other. On 13 December 2026.
TEST(DeceasedRule, LinesThatMeetAgainKeepEveryParentBeforeHisChild) {
    const auto family = [](bool reversed) {
        Family f;
        f.born[2] = QDate(1800, 12, 31);
        f.Marry(1, 2);
        f.Child(3, 1, -1, -1);
        f.Child(9, 1, -1, -1);
        for (int id = 4; id <= 8; ++id)
            f.Child(id, id - 1, -1, -1);
        for (int id = 10; id <= 27; ++id)
            f.Child(id, id - 1, -1, -1);
        f.Marry(8, 27);
        f.Child(28, 8, 27, 91);
        if (reversed)
            for (auto& [id, list] : f.children)
                std::reverse(list.begin(), list.end());
        return f;
    };
    const auto estimates = [&](bool reversed, bool backwards) {
        Family f = family(reversed);
        LineDates lines = f.Lines();
        std::map<int, QDate> days;
        for (int k = 1; k <= 28; ++k) {
            const int id = backwards ? 29 - k : k;
            days[id] = lines.BornBy(id);
        }
        return days;
    };
    const std::map<int, QDate> days = estimates(false, false);
    EXPECT_EQ(estimates(true, true), days);
    const Family f = family(false);
    // Every estimate keeps them (a birth date is no estimate).
    for (const auto& [parent, children] : f.children)
        for (const int child : children)
            EXPECT_LE(days.at(parent), days.at(child).addYears(-LineDates::kYearsBeforeChild))
                << parent << " a parent of " << child;
    for (const auto& [id, spouses] : f.spouses)
        for (const int spouse : spouses)
            if (!f.born.count(id)) {
                EXPECT_LE(days.at(id), days.at(spouse).addYears(LineDates::kYearsBetweenSpouses))
                    << id << " and " << spouse;
            }
    // The short line is guessed from the ancestor as his wife dates him;
    // the long line is bound by its end's wife, 20 years after her, and
    // the ancestor by the long line; their son is guessed 20 years after
    // the later of his parents.
    const struct {
        int id;
        QDate bornBy;
        bool deceased;
    } cases[] = {
        {1, QDate(1713, 12, 31), true},   {3, QDate(1840, 12, 31), true},   {6, QDate(1900, 12, 31), true},
        {7, QDate(1920, 12, 31), false},  {8, QDate(1940, 12, 31), false},  {9, QDate(1726, 12, 31), true},
        {23, QDate(1908, 12, 31), true},  {24, QDate(1921, 12, 31), false}, {26, QDate(1947, 12, 31), false},
        {27, QDate(1960, 12, 31), false}, {28, QDate(1980, 12, 31), false},
    };
    const QDate today(2026, 12, 13);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(days.at(c.id), c.bornBy);
        EXPECT_EQ(CountsAsDeceased(false, __VKData(), days.at(c.id), today), c.deceased);
    }
    int living = 0;
    for (const auto& [id, day] : days)
        living += CountsAsDeceased(false, __VKData(), day, today) ? 0 : 1;
    EXPECT_EQ(living, 7);
}
