#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "book/LabelBand.h"

namespace {

// A band from 0 to 100 with a gap of 2 between labels.
constexpr double kLeft = 0, kRight = 100, kGap = 2;

// A label set in a band: its row, its span and when it came.
struct SetLabel {
    double left, right;
    int came;
};
using Rows = std::map<size_t, std::vector<SetLabel>>;

// Each row's labels between the margins and clear of each other by the gap.
void ExpectRowsClear(Rows rows) {
    for (auto& [r, set] : rows) {
        std::sort(set.begin(), set.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_GE(set[i].left, kLeft - 1e-9);
            EXPECT_LE(set[i].right, kRight + 1e-9);
            if (i > 0) {
                EXPECT_GE(set[i].left, set[i - 1].right + kGap - 1e-9) << "row " << r << " at " << set[i].left;
            }
        }
    }
}

// Each row's labels left to right in the order they came.
void ExpectRowsInTheOrderTheLabelsCame(Rows rows) {
    ExpectRowsClear(rows);
    for (auto& [r, set] : rows) {
        std::sort(set.begin(), set.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (size_t i = 1; i < set.size(); ++i)
            EXPECT_LT(set[i - 1].came, set[i].came) << "row " << r << " at " << set[i].left;
    }
}

// The lines of `count` labels as the schema asks for them, deepest first:
// from right to left, in the left half of the band where the schema's
// lines stand, beyond the left margin too.
std::vector<double> LinesRightToLeft(std::mt19937& random, int count) {
    std::uniform_real_distribution<double> line(-10, 50);
    std::vector<double> lines(size_t(count), 0.0);
    for (double& x : lines)
        x = line(random);
    std::sort(lines.rbegin(), lines.rend());
    return lines;
}

// The places a band sets (Set): by id, its row and left edge; and the ids
// left out.
struct Setting {
    std::map<uint32_t, std::pair<size_t, double>> set;
    std::map<uint32_t, double> widths;
    std::vector<uint32_t> leftOut;
};
Setting SetBand(LabelBand& band) {
    Setting s;
    band.Set(
        [&](const LabelBand::Label& l, const LabelBand::Place& place) {
            EXPECT_FALSE(s.set.count(l.Id)) << "set twice: " << l.Id;
            s.set[l.Id] = {place.Row, place.Left};
            s.widths[l.Id] = l.Width;
        },
        [&](const LabelBand::Label& l) {
            s.leftOut.push_back(l.Id);
            s.widths[l.Id] = l.Width;
        });
    return s;
}

// The rows of a setting, the labels' ids taken as the order they came.
Rows RowsOf(const Setting& s) {
    Rows rows;
    for (const auto& [id, place] : s.set)
        rows[place.first].push_back({place.second, place.second + s.widths.at(id), int(id)});
    return rows;
}

// Whether a row of a setting had a free place for a label `width` wide at
// its turn (it came `came`-th): between the labels that came before it.
bool HadRoomAtItsTurn(std::vector<SetLabel> row, double width, int came) {
    std::sort(row.begin(), row.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
    double from = kLeft;
    for (const SetLabel& l : row)
        if (l.came < came) {
            if (from + width <= l.left - kGap + 1e-9)
                return true;
            from = l.right + kGap;
        }
    return from + width <= kRight + 1e-9;
}

}  // namespace

TEST(LabelBand, ALabelGoesToTheFreePlaceNearestItsLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> before;  // labels taken first: line, width
        double x, width;
        size_t row;
        double left;
        size_t rows = 2;
    };
    const Case cases[] = {
        {"centred on its line", {}, 50, 10, 0, 45},
        {"kept from the left margin", {}, 2, 10, 0, 0},
        {"kept from the right margin", {}, 99, 10, 0, 90},
        {"a row further from the line where the first is taken", {{50, 10}}, 50, 10, 1, 45},
        {"along a row, right of its line, where both rows are taken", {{50, 10}, {50, 10}}, 50, 10, 0, 57},
        {"under its line, in the first row, left of the labels that came before it", {{80, 10}}, 20, 10, 0, 15},
        {"under its line where the labels before it stand right of it",
         {{50, 10}, {50, 10}, {62, 10}, {62, 10}},
         20,
         10,
         0,
         15},
        {"the nearest on its left where no row has room on its right", {{50, 10}, {60, 38}}, 55, 10, 0, 33, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelBand band(kLeft, kRight, c.rows, kGap);
        uint32_t id = 0;
        for (const auto& [x, width] : c.before)
            ASSERT_TRUE(band.Take(x, width, id++));
        ASSERT_TRUE(band.Take(c.x, c.width, id));
        const Setting s = SetBand(band);
        ASSERT_TRUE(s.set.count(id));
        EXPECT_EQ(s.set.at(id).first, c.row);
        EXPECT_DOUBLE_EQ(s.set.at(id).second, c.left);
        EXPECT_EQ(s.set.size(), c.before.size() + 1);
    }
}

// The lines of a page of a roomy book crossing an end of the page, deepest
// first, from right to left, far enough apart: each label stands under its
// own line, all in one row.
TEST(LabelBand, LabelsOfLinesApartStandUnderTheirLinesInOneRow) {
    const double lines[] = {90, 70, 52, 33, 11};
    LabelBand band(kLeft, kRight, 3, kGap);
    for (uint32_t i = 0; i < 5; ++i)
        ASSERT_TRUE(i % 2 ? band.Wait(lines[i], 8, i) : band.Take(lines[i], 8, i));
    const Setting s = SetBand(band);
    ASSERT_EQ(s.set.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(s.set.at(i), (std::pair<size_t, double>{0, lines[i] - 4})) << i;
}

// A label taken is left out where no free place holds it among the labels
// taken before it, though the row has the length for it.
TEST(LabelBand, ALabelTakenIsLeftOutOnlyWhereNoFreePlaceHoldsIt) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Take(20, 30, 0));
    ASSERT_TRUE(band.Take(60, 40, 1));
    EXPECT_FALSE(band.Take(50, 30, 2));
    EXPECT_FALSE(band.Take(50, 20, 3));
    EXPECT_TRUE(band.Take(0, 4, 4));
    const Setting s = SetBand(band);
    EXPECT_EQ(s.set, (std::map<uint32_t, std::pair<size_t, double>>{{0, {0, 5}}, {1, {0, 40}}, {4, {0, 82}}}));
    EXPECT_TRUE(s.leftOut.empty());
}

// Labels of every width for lines as the schema asks for them, many more
// than the band holds: a label is left out only where no row has a free
// place for it between the labels that came before it.
TEST(LabelBand, LeavesOutOnlyALabelNoRowHasRoomFor) {
    std::mt19937 random(72);
    std::uniform_real_distribution<double> width(1, 25);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap);
        std::map<uint32_t, double> leftOut;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (uint32_t i = 0; i < 2000; ++i) {
            const double w = width(random);
            if (!band.Take(lines[i], w, i))
                leftOut[i] = w;
        }
        const Setting s = SetBand(band);
        for (const uint32_t i : s.leftOut)
            leftOut[i] = s.widths.at(i);
        const Rows set = RowsOf(s);
        ExpectRowsClear(set);
        for (const auto& [i, w] : leftOut)
            for (const auto& [r, row] : set)
                EXPECT_FALSE(HadRoomAtItsTurn(row, w, int(i))) << "row " << r << " holds " << i;
        EXPECT_GT(s.set.size(), rows * 4);
        EXPECT_GT(leftOut.size(), 1000u);
    }
}

// A band of touching lines on a small page, their labels pressed to the
// left margin, asked for deepest first: the labels of the lines that start
// or end on the page (the deepest) and of a line that stands apart are
// taken, the band's wait. Each row reads in falling generations, and the
// band's labels fill the room up to the length the line apart's label
// needs when its turn comes.
TEST(LabelBand, ABandsLabelsFillTheRowsInFallingOrderLeavingTheLaterTakenTheirRoom) {
    struct Label {
        int generation;
        bool taken;
    };
    std::vector<Label> labels{{60, true}, {59, true}};
    for (int g = 58; g > 30; --g)
        labels.push_back({g, false});
    labels.push_back({30, true});
    for (int g = 29; g >= 1; --g)
        labels.push_back({g, false});
    const auto line = [](int g) { return 2 + g / 100.0; };

    // Two rows of eight labels 10 wide.
    LabelBand band(kLeft, kRight, 2, kGap);
    for (const Label& l : labels) {
        const uint32_t came = uint32_t(60 - l.generation);
        if (l.taken)
            ASSERT_TRUE(band.Take(line(l.generation), 10, came));
        else
            band.Wait(line(l.generation), 10, came);
    }
    const Setting s = SetBand(band);
    const Rows rows = RowsOf(s);
    ExpectRowsInTheOrderTheLabelsCame(rows);
    std::map<size_t, std::vector<int>> generations;
    for (const auto& [r, row] : rows) {
        std::vector<SetLabel> sorted = row;
        std::sort(sorted.begin(), sorted.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (const SetLabel& l : sorted)
            generations[r].push_back(60 - l.came);
    }
    EXPECT_EQ(generations[0], (std::vector<int>{60, 58, 56, 54, 52, 50, 48, 46}));
    EXPECT_EQ(generations[1], (std::vector<int>{59, 57, 55, 53, 51, 49, 47, 30}));
}

// A waiting label that would break the free place a label taken after it
// needs is left out, though the rows keep length enough for that label;
// one that leaves the place whole is set.
TEST(LabelBand, AWaitingLabelNeverBreaksThePlaceALaterTakenLabelNeeds) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Take(10, 20, 0));
    ASSERT_TRUE(band.Wait(50, 20, 1));
    ASSERT_TRUE(band.Wait(95, 10, 2));
    ASSERT_TRUE(band.Take(50, 40, 3));
    EXPECT_FALSE(band.Wait(50, 103, 4)) << "wider than the band";
    const Setting s = SetBand(band);
    EXPECT_EQ(s.set, (std::map<uint32_t, std::pair<size_t, double>>{{0, {0, 0}}, {2, {0, 90}}, {3, {0, 30}}}));
    EXPECT_EQ(s.leftOut, (std::vector<uint32_t>{1}));
    const Setting again = SetBand(band);
    EXPECT_TRUE(again.set.empty() && again.leftOut.empty()) << "waited again";
}

// Labels taken and labels that wait, in any mix, many more than the band
// holds: every label taken that has a place among the labels taken alone
// is set, and the waiting labels keep few.
TEST(LabelBand, WaitingLabelsNeverTakeAPlaceFromTheOthers) {
    std::mt19937 random(79);
    std::uniform_real_distribution<double> width(1, 25);
    std::bernoulli_distribution waits(0.97);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap), alone(kLeft, kRight, rows, kGap);
        size_t waiting = 0;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (uint32_t i = 0; i < 2000; ++i) {
            const double w = width(random);
            if (waits(random)) {
                waiting += band.Wait(lines[i], w, i);
            } else {
                EXPECT_EQ(band.Take(lines[i], w, i), alone.Take(lines[i], w, i));
            }
        }
        const Setting s = SetBand(band), a = SetBand(alone);
        ASSERT_FALSE(a.set.empty());
        for (const auto& [i, place] : a.set)
            EXPECT_TRUE(s.set.count(i)) << "taken " << i << " left out";
        EXPECT_EQ(s.set.size() + s.leftOut.size(), a.set.size() + a.leftOut.size() + waiting);
        EXPECT_LT(waiting, 100 * rows) << "labels that can have no room wait";
        ExpectRowsClear(RowsOf(s));
    }
}
