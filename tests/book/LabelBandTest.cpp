#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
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

// Whether a row holding `set` has a free place for a label `width` wide that
// came `came`-th: between the margins, clear of the others by the gap, right
// of the labels of the row that came before it and left of those that came
// after it.
bool RowHolds(const std::vector<SetLabel>& set, double width, int came) {
    double from = kLeft, to = kRight;
    for (const SetLabel& l : set)
        if (l.came < came)
            from = std::max(from, l.right + kGap);
        else
            to = std::min(to, l.left - kGap);
    return to - from >= width;
}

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

}  // namespace

TEST(LabelBand, ALabelGoesToTheFreePlaceNearestItsLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> before;  // labels set first: line, width
        double x, width;
        size_t row;
        double left;
    };
    const Case cases[] = {
        {"centred on its line", {}, 50, 10, 0, 45},
        {"kept from the left margin", {}, 2, 10, 0, 0},
        {"kept from the right margin", {}, 99, 10, 0, 90},
        {"a row further from the line where the first is taken", {{50, 10}}, 50, 10, 1, 45},
        {"along a row, right of its line, where both rows are taken",
         {{50, 10}, {50, 10}},
         50,
         10,
         0,
         57},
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
        for (const auto& [x, width] : c.before)
            ASSERT_TRUE(band.Take(x, width));
        const auto place = band.Take(c.x, c.width);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->Row, c.row);
        EXPECT_DOUBLE_EQ(place->Left, c.left);
    }
}

// A band too full for a wide label still takes the narrower ones that fit
// right of the labels before them, wherever their lines stand.
TEST(LabelBand, AWideLabelLeftOutLeavesRoomForNarrowerOnes) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Take(20, 30));
    ASSERT_TRUE(band.Take(60, 40));
    EXPECT_FALSE(band.Take(50, 20));
    const auto narrow = band.Take(50, 15);
    ASSERT_TRUE(narrow);
    EXPECT_DOUBLE_EQ(narrow->Left, 82);
    EXPECT_TRUE(band.Take(0, 1));
    EXPECT_FALSE(band.Take(0, 1));
}


// Labels of every width for lines anywhere, many more than the band holds:
// each row reads in the order its labels came, and a label is left out
// only where no row has room for it right of the labels before it.
TEST(LabelBand, LeavesOutOnlyALabelNoRowHasRoomFor) {
    std::mt19937 random(72);
    std::uniform_real_distribution<double> width(1, 25);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap);
        Rows set;
        int taken = 0, refused = 0;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (int i = 0; i < 2000; ++i) {
            const double x = lines[size_t(i)], w = width(random);
            const auto place = band.Take(x, w);
            if (!place) {
                ++refused;
                for (size_t r = 0; r < rows; ++r)
                    EXPECT_FALSE(RowHolds(set[r], w, i)) << "row " << r << " holds a label " << w << " wide";
                continue;
            }
            ++taken;
            ASSERT_LT(place->Row, rows);
            set[place->Row].push_back({place->Left, place->Left + w, i});
        }
        ExpectRowsInTheOrderTheLabelsCame(set);
        EXPECT_GT(taken, int(rows) * 4);
        EXPECT_GT(refused, 1000);
    }
}

// The schema's lines crossing an end of a page come deepest first, their
// lines from right to left. The labels of the lines that start or end on
// the page (the deepest) and of a line that stands apart are taken at once;
// the labels of the band of lines between them wait and fill the room left,
// each row still reading in the order the labels came (falling
// generations), and a waiting label that has room in the end is set.
TEST(LabelBand, WaitingLabelsFillTheRoomLeftInTheOrderTheyCame) {
    struct Label {
        int generation;
        bool first;  // taken at once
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
    std::map<int, std::pair<size_t, double>> set;  // generation: row, left
    std::vector<int> leftOut;
    for (const Label& l : labels) {
        if (!l.first) {
            if (!band.Wait(line(l.generation), 10, uint32_t(l.generation)))
                leftOut.push_back(l.generation);
        } else if (const auto place = band.Take(line(l.generation), 10)) {
            set[l.generation] = {place->Row, place->Left};
        } else {
            leftOut.push_back(l.generation);
        }
    }
    // The labels taken at once stand where a band of their own puts them.
    EXPECT_EQ(set, (std::map<int, std::pair<size_t, double>>{{60, {0, 30}}, {59, {1, 29.75}}, {30, {1, 41.75}}}));
    band.TakeWaiting(
        [&](const LabelBand::Label& l, const LabelBand::Place& place) {
            set[int(l.Id)] = {place.Row, place.Left};
        },
        [&](const LabelBand::Label& l) { leftOut.push_back(int(l.Id)); });
    std::map<size_t, std::vector<int>> rows;
    std::map<size_t, std::vector<SetLabel>> spans;
    for (const auto& [generation, place] : set)
        spans[place.first].push_back({place.second, place.second + 10, 60 - generation});
    ExpectRowsInTheOrderTheLabelsCame(spans);
    for (auto& [r, row] : spans) {
        std::sort(row.begin(), row.end(), [](const SetLabel& a, const SetLabel& b) { return a.left < b.left; });
        for (const SetLabel& l : row)
            rows[r].push_back(60 - l.came);
    }
    // Falling in each row: the band's deepest labels right of the deepest
    // line's, the shallowest right of the line apart.
    EXPECT_EQ(rows[0], (std::vector<int>{60, 58, 57, 56, 55, 54}));
    EXPECT_EQ(rows[1], (std::vector<int>{59, 30, 29, 28, 27, 26}));
    EXPECT_EQ(set.size() + leftOut.size(), labels.size());
    for (const int g : leftOut)
        for (const auto& [r, row] : spans)
            EXPECT_FALSE(RowHolds(row, 10, 60 - g)) << "row " << r << " holds " << g;
}

// A label that waits stands between the labels of its row that came before
// it and those that came after it: left of its line where a label taken
// after it stands there, right of those taken before it; one that finds no
// such room is left out, and a label too wide for the room right of the
// labels taken does not wait.
TEST(LabelBand, WaitingLabelsStandBetweenTheLabelsBeforeAndAfterThem) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Wait(90, 20, 0));
    const auto first = band.Take(40, 20);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->Left, 30);
    ASSERT_TRUE(band.Wait(60, 20, 1));
    ASSERT_TRUE(band.Wait(10, 20, 2));
    ASSERT_TRUE(band.Wait(50, 10, 3));
    EXPECT_FALSE(band.Wait(50, 49, 4));
    std::map<uint32_t, double> set;
    std::vector<uint32_t> leftOut;
    band.TakeWaiting([&](const LabelBand::Label& l, const LabelBand::Place& place) { set[l.Id] = place.Left; },
                     [&](const LabelBand::Label& l) { leftOut.push_back(l.Id); });
    EXPECT_EQ(set, (std::map<uint32_t, double>{{0, 8}, {1, 52}, {2, 74}}));
    EXPECT_EQ(leftOut, std::vector<uint32_t>{3});
    band.TakeWaiting([](const LabelBand::Label&, const LabelBand::Place&) { FAIL() << "waited again"; },
                     [](const LabelBand::Label&) { FAIL() << "waited again"; });
}

// Labels taken at once and labels that wait, in any mix, many more than the
// band holds: those taken at once get the places they get in a band of
// their own, each row reads in the order the labels came, and a label is
// left out, at once or when the waiting ones are set, only where no row has
// room for it in the end between the labels that came before it and those
// that came after it.
TEST(LabelBand, WaitingLabelsNeverTakeAPlaceFromTheOthers) {
    std::mt19937 random(79);
    std::uniform_real_distribution<double> width(1, 25);
    std::bernoulli_distribution waits(0.97);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap), alone(kLeft, kRight, rows, kGap);
        Rows set;
        std::vector<std::pair<double, int>> leftOut;  // width, came
        struct Waiting {
            double x, w;
            int came;
        };
        std::vector<Waiting> waiting;
        const std::vector<double> lines = LinesRightToLeft(random, 2000);
        for (int i = 0; i < 2000; ++i) {
            const double x = lines[size_t(i)], w = width(random);
            if (waits(random)) {
                if (band.Wait(x, w, uint32_t(waiting.size())))
                    waiting.push_back({x, w, i});
                else
                    leftOut.push_back({w, i});
                continue;
            }
            const auto place = band.Take(x, w), own = alone.Take(x, w);
            ASSERT_EQ(bool(place), bool(own));
            if (!place) {
                leftOut.push_back({w, i});
                continue;
            }
            EXPECT_EQ(place->Row, own->Row);
            EXPECT_DOUBLE_EQ(place->Left, own->Left);
            ASSERT_LT(place->Row, rows);
            set[place->Row].push_back({place->Left, place->Left + w, i});
        }
        size_t waited = 0;
        band.TakeWaiting(
            [&](const LabelBand::Label& l, const LabelBand::Place& place) {
                ++waited;
                ASSERT_LT(place.Row, rows);
                EXPECT_GE(l.Width, waiting[l.Id].w);
                set[place.Row].push_back({place.Left, place.Left + l.Width, waiting[l.Id].came});
            },
            [&](const LabelBand::Label& l) {
                ++waited;
                leftOut.push_back({l.Width, waiting[l.Id].came});
            });
        EXPECT_EQ(waited, waiting.size());
        EXPECT_LT(waiting.size(), 100 * rows) << "labels that can have no room wait";
        ExpectRowsInTheOrderTheLabelsCame(set);
        for (const auto& [w, came] : leftOut)
            for (size_t r = 0; r < rows; ++r)
                EXPECT_FALSE(RowHolds(set[r], w, came)) << "row " << r << " holds a label " << w << " wide";
    }
}
