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

struct Set {
    size_t row;
    double left, width;
};

// Whether a label `width` wide has a free place in a row holding `spans`
// between the margins, each label keeping the gap to the others.
bool RowHolds(std::vector<std::pair<double, double>> spans, double width) {
    std::sort(spans.begin(), spans.end());
    double from = kLeft;
    for (const auto& [a, b] : spans) {
        if (a - kGap - from >= width)
            return true;
        from = b + kGap;
    }
    return kRight - from >= width;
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
        {"left of its line where the rows are full to the right margin",
         {{50, 10}, {50, 10}, {62, 10}, {62, 10}, {74, 10}, {74, 10}, {86, 10}, {86, 10}, {95, 6}, {95, 6}},
         50,
         10,
         0,
         33},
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
// its free places, wherever their lines stand.
TEST(LabelBand, AWideLabelLeftOutLeavesRoomForNarrowerOnes) {
    LabelBand band(kLeft, kRight, 1, kGap);
    ASSERT_TRUE(band.Take(20, 30));
    ASSERT_TRUE(band.Take(70, 30));
    EXPECT_FALSE(band.Take(50, 20));
    const auto narrow = band.Take(95, 8);
    ASSERT_TRUE(narrow);
    EXPECT_GE(narrow->Left, 87);
    EXPECT_TRUE(band.Take(50, 10));
    EXPECT_TRUE(band.Take(0, 1));
}

// Labels of every width for lines anywhere, many more than the band holds:
// each label set stays between the margins, clear of the others of its
// row, and a label is left out only where no row has room for it.
TEST(LabelBand, LeavesOutOnlyALabelNoRowHasRoomFor) {
    std::mt19937 random(72);
    std::uniform_real_distribution<double> line(-10, 110), width(1, 25);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap);
        std::map<size_t, std::vector<std::pair<double, double>>> set;
        int taken = 0, refused = 0;
        for (int i = 0; i < 2000; ++i) {
            const double x = line(random), w = width(random);
            const auto place = band.Take(x, w);
            if (!place) {
                ++refused;
                for (size_t r = 0; r < rows; ++r)
                    EXPECT_FALSE(RowHolds(set[r], w)) << "row " << r << " holds a label " << w << " wide";
                continue;
            }
            ++taken;
            ASSERT_LT(place->Row, rows);
            EXPECT_GE(place->Left, kLeft);
            EXPECT_LE(place->Left + w, kRight + 1e-9);
            for (const auto& [a, b] : set[place->Row])
                EXPECT_TRUE(place->Left >= b + kGap - 1e-9 || place->Left + w + kGap <= a + 1e-9)
                    << place->Left << " over " << a << "-" << b;
            set[place->Row].push_back({place->Left, place->Left + w});
        }
        EXPECT_GT(taken, int(rows) * 4);
        EXPECT_GT(refused, 1000);
    }
}

// The labels taken at once keep their places however many waited before
// them: the waiting ones, in the order they came, fill the room left, and
// a label with no room for it already does not wait.
TEST(LabelBand, WaitingLabelsFillTheRoomTheOthersLeave) {
    LabelBand band(kLeft, kRight, 1, kGap);
    for (uint32_t id = 0; id < 3; ++id)
        ASSERT_TRUE(band.Wait(50, 30, id));
    const auto first = band.Take(50, 30);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->Left, 35);
    std::map<uint32_t, double> set;
    std::vector<uint32_t> leftOut;
    band.TakeWaiting([&](const LabelBand::Label& l, const LabelBand::Place& place) { set[l.Id] = place.Left; },
                     [&](const LabelBand::Label& l) { leftOut.push_back(l.Id); });
    EXPECT_EQ(set, (std::map<uint32_t, double>{{0, 67}, {1, 3}}));
    EXPECT_EQ(leftOut, std::vector<uint32_t>{2});
    EXPECT_FALSE(band.Wait(50, 2, 3));
    band.TakeWaiting([](const LabelBand::Label&, const LabelBand::Place&) { FAIL() << "waited again"; },
                     [](const LabelBand::Label&) { FAIL() << "waited again"; });
}

// Labels taken at once and labels that wait, in any mix, many more than the
// band holds: those taken at once get the places they get in a band of
// their own, the waiting ones set stay clear of every other label, and a
// label is left out, at once or when the waiting ones are set, only where
// no row has room for it in the end.
TEST(LabelBand, WaitingLabelsNeverTakeAPlaceFromTheOthers) {
    std::mt19937 random(79);
    std::uniform_real_distribution<double> line(-10, 110), width(1, 25);
    std::bernoulli_distribution waits(0.97);
    for (size_t rows : {size_t(1), size_t(3), size_t(6)}) {
        SCOPED_TRACE(rows);
        LabelBand band(kLeft, kRight, rows, kGap), alone(kLeft, kRight, rows, kGap);
        std::map<size_t, std::vector<std::pair<double, double>>> set;
        std::vector<double> leftOut;
        std::vector<std::pair<double, double>> waiting;  // line, width by id
        const auto keep = [&](const LabelBand::Place& place, double w) {
            ASSERT_LT(place.Row, rows);
            EXPECT_GE(place.Left, kLeft);
            EXPECT_LE(place.Left + w, kRight + 1e-9);
            for (const auto& [a, b] : set[place.Row])
                EXPECT_TRUE(place.Left >= b + kGap - 1e-9 || place.Left + w + kGap <= a + 1e-9)
                    << place.Left << " over " << a << "-" << b;
            set[place.Row].push_back({place.Left, place.Left + w});
        };
        for (int i = 0; i < 2000; ++i) {
            const double x = line(random), w = width(random);
            if (waits(random)) {
                if (band.Wait(x, w, uint32_t(waiting.size())))
                    waiting.push_back({x, w});
                else
                    leftOut.push_back(w);
                continue;
            }
            const auto place = band.Take(x, w), own = alone.Take(x, w);
            ASSERT_EQ(bool(place), bool(own));
            if (!place) {
                leftOut.push_back(w);
                continue;
            }
            EXPECT_EQ(place->Row, own->Row);
            EXPECT_DOUBLE_EQ(place->Left, own->Left);
            keep(*place, w);
        }
        size_t waited = 0;
        band.TakeWaiting(
            [&](const LabelBand::Label& l, const LabelBand::Place& place) {
                ++waited;
                keep(place, waiting[l.Id].second);
            },
            [&](const LabelBand::Label& l) {
                ++waited;
                leftOut.push_back(l.Width);
            });
        EXPECT_EQ(waited, waiting.size());
        EXPECT_LT(waiting.size(), 100 * rows) << "labels that can have no room wait";
        for (const double w : leftOut)
            for (size_t r = 0; r < rows; ++r)
                EXPECT_FALSE(RowHolds(set[r], w)) << "row " << r << " holds a label " << w << " wide";
    }
}
