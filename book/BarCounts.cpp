#include "book/BarCounts.h"

#include <algorithm>

namespace {

// The highest top of the bars under [left, right], from bar i outwards
// (the bars stand in order, so the scan stops at the first one beside).
double lowestRoomOverBars(const std::vector<BarColumn>& bars, size_t i, double left, double right) {
    double top = bars[i].Top;
    for (size_t j = i; j-- > 0 && bars[j].Right > left;)
        top = std::min(top, bars[j].Top);
    for (size_t j = i + 1; j < bars.size() && bars[j].Left < right; ++j)
        top = std::min(top, bars[j].Top);
    return top;
}

}  // namespace

std::vector<double> StackCountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                        const CountGaps& gaps) {
    const size_t n = std::min(bars.size(), counts.size());
    std::vector<double> bottoms(n, 0.0);
    double widest = 0;
    for (size_t i = 0; i < n; ++i)
        widest = std::max(widest, counts[i].Across);
    for (size_t i = 0; i < n; ++i) {
        const CountOverBar& count = counts[i];
        const double left = count.Centre - count.Across / 2, right = left + count.Across;
        double bottom = lowestRoomOverBars(bars, i, left, right) - gaps.AboveBars;
        // Up past every count placed before that it would touch, until it
        // touches none: each move only goes up, so this ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j = i; j-- > 0 && counts[j].Centre + widest / 2 + gaps.Across > left;) {
                const CountOverBar& other = counts[j];
                const double otherLeft = other.Centre - other.Across / 2;
                const double otherTop = bottoms[j] - other.Along;
                const bool beside = otherLeft < right + gaps.Across && left < otherLeft + other.Across + gaps.Across;
                const bool level = otherTop - gaps.Along < bottom && bottom - count.Along < bottoms[j] + gaps.Along;
                if (beside && level) {
                    bottom = otherTop - gaps.Along;
                    moved = true;
                }
            }
        }
        bottoms[i] = bottom;
    }
    return bottoms;
}
