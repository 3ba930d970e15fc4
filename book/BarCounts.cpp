#include "book/BarCounts.h"

#include <algorithm>
#include <cmath>

namespace {

// The highest top of the bars under the count, from its own bar outwards
// (the bars stand in order, so the scan stops at the first one beside).
double highestBarUnder(const std::vector<BarColumn>& bars, const CountOverBar& count) {
    const double left = count.Centre - count.Across / 2, right = left + count.Across;
    double top = bars[count.Bar].Top;
    for (size_t j = count.Bar; j-- > 0 && bars[j].Right > left;)
        top = std::min(top, bars[j].Top);
    for (size_t j = count.Bar + 1; j < bars.size() && bars[j].Left < right; ++j)
        top = std::min(top, bars[j].Top);
    return top;
}

bool touch(const CountOverBar& a, const CountOverBar& b, double gap) {
    return std::abs(a.Centre - b.Centre) < (a.Across + b.Across) / 2 + gap;
}

}  // namespace

std::vector<double> CountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                   const CountGaps& gaps, bool twoLines) {
    std::vector<double> bottoms;
    bottoms.reserve(counts.size());
    for (const CountOverBar& count : counts)
        bottoms.push_back(highestBarUnder(bars, count) - gaps.AboveBars);
    // The lower line's counts stay where the bars leave them, so the upper
    // line's clear them in any order.
    for (size_t i = 1; twoLines && i < counts.size(); i += 2)
        for (size_t j : {i - 1, i + 1})
            if (j < counts.size() && touch(counts[i], counts[j], gaps.Across))
                bottoms[i] = std::min(bottoms[i], bottoms[j] - counts[j].Along - gaps.Along);
    return bottoms;
}
