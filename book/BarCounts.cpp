#include "book/BarCounts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Rounding that keeps a count lifted by exactly the room allowed.
constexpr double kTolerance = 1e-6;

}  // namespace

// The highest top of the bars under the count, from its own bar outwards
// (the bars stand in order, so the scan stops at the first one beside).
double CountOnBars(const std::vector<BarColumn>& bars, const CountOverBar& count, const CountGaps& gaps) {
    const double left = count.Centre - count.Across / 2, right = left + count.Across;
    double top = bars[count.Bar].Top;
    for (size_t j = count.Bar; j-- > 0 && bars[j].Right > left;)
        top = std::min(top, bars[j].Top);
    for (size_t j = count.Bar + 1; j < bars.size() && bars[j].Left < right; ++j)
        top = std::min(top, bars[j].Top);
    return top - gaps.AboveBars;
}

// Each count stands on its bars or is lifted; whether it stands so depends
// on its two neighbours alone, so one pass from the left keeps, for each way
// of a count and the next, the fewest lifted before them and the way of the
// count before that led there.
std::vector<double> CountBottoms(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                 const CountGaps& gaps, double maxRise) {
    const size_t n = counts.size();
    const auto touching = [&](size_t i, size_t j) {
        return j < n && std::abs(counts[i].Centre - counts[j].Centre) <
                            (counts[i].Across + counts[j].Across) / 2 + gaps.Across;
    };
    std::vector<double> ground(n);
    for (size_t i = 0; i < n; ++i) {
        if (touching(i, i + 2))
            return {};
        ground[i] = CountOnBars(bars, counts[i], gaps);
    }
    // Count i's bottom and whether it stands there, with the count before
    // it, itself and the one after lifted or not (none lifted beyond the row).
    const auto bottom = [&](size_t i, bool before, bool lifted, bool after) {
        double b = ground[i];
        if (lifted) {
            if (i > 0 && !before && touching(i, i - 1))
                b = std::min(b, ground[i - 1] - counts[i - 1].Along - gaps.Along);
            if (!after && touching(i, i + 1))
                b = std::min(b, ground[i + 1] - counts[i + 1].Along - gaps.Along);
        }
        return b;
    };
    const auto stands = [&](size_t i, bool before, bool lifted, bool after) {
        const bool end = i == 0 || i + 1 == n;
        if (bars[counts[i].Bar].Top - gaps.AboveBars - bottom(i, before, lifted, after) > maxRise + kTolerance &&
            (lifted || !end))
            return false;
        if (!touching(i, i + 1))
            return true;
        if (lifted || after)
            return !(lifted && after);
        return ground[i] - counts[i].Along >= ground[i + 1] + gaps.Along ||
               ground[i + 1] - counts[i + 1].Along >= ground[i] + gaps.Along;
    };
    constexpr int kNever = std::numeric_limits<int>::max();
    using Ways = std::array<std::array<int, 2>, 2>;
    const Ways none{{{kNever, kNever}, {kNever, kNever}}};
    // fewest[a][b]: the fewest lifted so far, count i - 1 lifted (a) or not
    // and count i (b); from[i][b][c]: the way of count i - 1 that led to b, c.
    Ways fewest{{{0, 1}, {kNever, kNever}}};
    std::vector<Ways> from(n);
    for (size_t i = 0; i < n; ++i) {
        Ways next = none;
        for (int a : {0, 1})
            for (int b : {0, 1})
                for (int c : {0, 1}) {
                    if (fewest[a][b] == kNever || (c == 1 && i + 1 == n) || !stands(i, a, b, c))
                        continue;
                    if (fewest[a][b] + c < next[b][c]) {
                        next[b][c] = fewest[a][b] + c;
                        from[i][b][c] = a;
                    }
                }
        fewest = next;
        if (fewest == none)
            return {};
    }
    // Back from the last count, the one after it on its bars.
    std::vector<int> lifted(n + 2, 0);  // count i at i + 1
    lifted[n] = fewest[1][0] < fewest[0][0] ? 1 : 0;
    for (size_t i = n; i-- > 0;)
        lifted[i] = from[i][lifted[i + 1]][lifted[i + 2]];
    std::vector<double> bottoms(n);
    for (size_t i = 0; i < n; ++i)
        bottoms[i] = bottom(i, lifted[i], lifted[i + 1], lifted[i + 2]);
    return bottoms;
}
