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

// Each row's labels left to right in the order they came, between the
// margins and clear of each other by the gap.
void ExpectRowsInTheOrderTheLabelsCame(Rows rows) {
    for (auto& [r, set] : rows) {
        std::sort(set.begin(), set.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_GE(set[i].left, kLeft - 1e-9);
            EXPECT_LE(set[i].right, kRight + 1e-9);
            if (i == 0)
                continue;
            EXPECT_LT(set[i - 1].came, set[i].came) << "row " << r << " at " << set[i].left;
            EXPECT_GE(set[i].left, set[i - 1].right + kGap - 1e-9) << "row " << r << " at " << set[i].left;
        }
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

// Whether a row of a setting had room for a label `width` wide at its turn
// (it came `came`-th): right of the labels of the row that came before it,
// leaving the length the labels taken after it keep.
bool HadRoomAtItsTurn(const std::vector<SetLabel>& row, double width, int came, const std::set<int>& taken) {
    double from = kLeft, kept = 0;
    for (const SetLabel& l : row)
        if (l.came < came)
            from = std::max(from, l.right + kGap);
        else if (taken.count(l.came))
            kept += l.right - l.left + kGap;
    return from + width + kept <= kRight + 1e-9;
}

}  // namespace

TEST(LabelBand, ALabelGoesToTheFreePlaceNearestItsLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> before;  // labels taken first: line, width
        double x, width;
        size_t row;
        double left;
    };
    const Case cases[] = {
        {"centred on its line", {}, 50, 10, 0, 45},
        {"kept from the left margin", {}, 2, 10, 0, 0},
        {"kept from the right margin", {}, 99, 10, 0, 90},
        {"a row further from the line where the first is taken", {{50, 10}}, 50, 10, 1, 45},
        {"along a row, right of its line, where both rows are taken", {{50, 10}, {50, 10}}, 50, 10, 0, 57},
        {"a row further from the line where the first row's labels stand right of it", {{80, 10}}, 20, 10, 1, 15},
        {"along a row, right of the labels before it, where they stand right of its line",
         {{50, 10}, {50, 10}, {62, 10}, {62, 10}},
         20,
         10,
         0,
         69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelBand band(kLeft, kRight, 2, kGap);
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

// A label taken is left out only where no row has the length for it beside
// the labels taken before it; those move left to make room for it where
// they stand up to the right margin.
TEST(LabelBand, ALabelTakenIsLeftOutOnlyWhereNoRowHasTheLengthForIt) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Take(20, 30, 0));
    ASSERT_TRUE(band.Take(60, 40, 1));
    EXPECT_FALSE(band.Take(50, 30, 2));
    EXPECT_TRUE(band.Take(50, 20, 3));
    EXPECT_TRUE(band.Take(0, 4, 4));
    EXPECT_FALSE(band.Take(0, 1, 5));
    const Setting s = SetBand(band);
    EXPECT_EQ(s.set, (std::map<uint32_t, std::pair<size_t, double>>{
                         {0, {0, 0}}, {1, {0, 32}}, {3, {0, 74}}, {4, {0, 96}}}));
}

// Labels of every width for lines as the schema asks for them, many more
// than the band holds: each row reads in the order its labels came, and a
// label is left out only where no row has the length for it.
TEST(LabelBand, LeavesOutOnlyALabelNoRowHasRoomFor) {
    std::mt19937 random(72);
    std::uniform_real_distribution<double> width(1, 25);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap);
        std::map<uint32_t, double> refused;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (uint32_t i = 0; i < 2000; ++i) {
            const double w = width(random);
            if (!band.Take(lines[i], w, i))
                refused[i] = w;
        }
        const Setting s = SetBand(band);
        EXPECT_TRUE(s.leftOut.empty());
        const Rows set = RowsOf(s);
        ExpectRowsInTheOrderTheLabelsCame(set);
        for (const auto& [i, w] : refused)
            for (const auto& [r, row] : set) {
                double before = 0;
                for (const SetLabel& l : row)
                    if (l.came < int(i))
                        before += l.right - l.left + kGap;
                EXPECT_GT(before + w + kGap, kRight - kLeft + kGap) << "row " << r << " holds " << i;
            }
        EXPECT_GT(s.set.size(), rows * 4);
        EXPECT_GT(refused.size(), 1000u);
    }
}

// The schema's lines crossing an end of a page come deepest first, their
// lines from right to left. The labels of the lines that start or end on
// the page (the deepest) and of a line that stands apart are taken; the
// labels of the band of lines between them wait and fill the room left,
// each row reading in the order the labels came (falling generations), and
// a waiting label that has room is set.
TEST(LabelBand, WaitingLabelsFillTheRoomLeftInTheOrderTheyCame) {
    struct Label {
        int generation;
        bool taken;
    };
    // Two rows of labels 10 wide; a generation's line at 20 + g / 4.
    std::vector<Label> labels{{60, true}, {59, true}};
    for (int g = 58; g > 30; --g)
        labels.push_back({g, false});
    labels.push_back({30, true});
    for (int g = 29; g >= 1; --g)
        labels.push_back({g, false});
    const auto line = [](int g) { return 20 + g / 4.0; };

    LabelBand band(kLeft, kRight, 2, kGap);
    std::vector<int> leftOut;
    for (const Label& l : labels) {
        const uint32_t came = uint32_t(60 - l.generation);
        if (!(l.taken ? band.Take(line(l.generation), 10, came) : band.Wait(line(l.generation), 10, came)))
            leftOut.push_back(l.generation);
    }
    const Setting s = SetBand(band);
    for (const uint32_t came : s.leftOut)
        leftOut.push_back(60 - int(came));
    const Rows rows = RowsOf(s);
    ExpectRowsInTheOrderTheLabelsCame(rows);
    std::map<size_t, std::vector<int>> generations;
    for (const auto& [r, row] : rows) {
        std::vector<SetLabel> sorted = row;
        std::sort(sorted.begin(), sorted.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (const SetLabel& l : sorted)
            generations[r].push_back(60 - l.came);
    }
    // The deepest lines' labels at their lines, the band's right of them,
    // and the line apart's where the room kept for it waits, at the end of
    // a row: it came after them.
    EXPECT_EQ(generations[0], (std::vector<int>{60, 57, 55, 53, 51, 50}));
    EXPECT_EQ(generations[1], (std::vector<int>{59, 58, 56, 54, 52, 30}));
    EXPECT_EQ(s.set.size() + leftOut.size(), labels.size());
    for (const int g : leftOut)
        for (const auto& [r, row] : rows)
            EXPECT_FALSE(HadRoomAtItsTurn(row, 10, 60 - g, {0, 1, 30})) << "row " << r << " holds " << g;
}

// A label that waits stands right of the labels of its row that came before
// it, and leaves the room the labels taken after it keep: left of its line
// where they need the room right of it. One that finds no such room is left
// out, and a label too wide for the room the labels taken leave does not
// wait.
TEST(LabelBand, WaitingLabelsStandBetweenTheLabelsBeforeAndAfterThem) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Wait(90, 20, 0));
    ASSERT_TRUE(band.Take(40, 20, 1));
    ASSERT_TRUE(band.Wait(60, 20, 2));
    ASSERT_TRUE(band.Take(10, 20, 3));
    ASSERT_TRUE(band.Wait(50, 10, 4));
    EXPECT_FALSE(band.Wait(50, 59, 5));
    const Setting s = SetBand(band);
    EXPECT_EQ(s.set, (std::map<uint32_t, std::pair<size_t, double>>{
                         {0, {0, 36}}, {1, {0, 58}}, {3, {0, 80}}}));
    EXPECT_EQ(s.leftOut, (std::vector<uint32_t>{2, 4}));
    const Setting again = SetBand(band);
    EXPECT_TRUE(again.set.empty() && again.leftOut.empty()) << "waited again";
}

// Labels taken and labels that wait, in any mix, many more than the band
// holds: every label taken is set, each row reads in the order the labels
// came, the waiting labels keep few, and a label is left out, at once or
// when the labels are set, only where no row has room for it in the end.
TEST(LabelBand, WaitingLabelsNeverTakeAPlaceFromTheOthers) {
    std::mt19937 random(79);
    std::uniform_real_distribution<double> width(1, 25);
    std::bernoulli_distribution waits(0.97);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap);
        std::map<uint32_t, double> leftOut;  // came: width
        std::set<uint32_t> taken;
        size_t waiting = 0;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (uint32_t i = 0; i < 2000; ++i) {
            const double w = width(random);
            if (waits(random)) {
                if (band.Wait(lines[i], w, i))
                    ++waiting;
                else
                    leftOut[i] = w;
            } else if (band.Take(lines[i], w, i)) {
                taken.insert(i);
            } else {
                leftOut[i] = w;
            }
        }
        const Setting s = SetBand(band);
        for (const uint32_t i : taken)
            EXPECT_TRUE(s.set.count(i)) << "taken " << i << " left out";
        std::set<uint32_t> atWait;
        for (const auto& [i, w] : leftOut)
            atWait.insert(i);
        for (const uint32_t i : s.leftOut) {
            EXPECT_FALSE(taken.count(i));
            leftOut[i] = s.widths.at(i);
        }
        EXPECT_EQ(s.set.size() + s.leftOut.size(), taken.size() + waiting);
        EXPECT_LT(waiting, 100 * rows) << "labels that can have no room wait";
        const Rows set = RowsOf(s);
        ExpectRowsInTheOrderTheLabelsCame(set);
        std::set<int> takenCame(taken.begin(), taken.end());
        for (const auto& [i, w] : leftOut)
            for (const auto& [r, row] : set)
                EXPECT_FALSE(HadRoomAtItsTurn(row, w, int(i), takenCame))
                    << "row " << r << " holds " << i << (atWait.count(i) ? ", left out at once" : "");
    }
}
