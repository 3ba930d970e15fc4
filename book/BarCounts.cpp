#include "book/BarCounts.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding that keeps a count lifted by exactly the room allowed.
constexpr double kTolerance = 1e-6;

// The highest top of the bars under the count centred at x, from its own
// bar outwards (the bars stand in order, so the scan stops at the first one
// beside).
double highestBarUnder(const std::vector<BarColumn>& bars, const CountOverBar& count, double x) {
    const double left = x - count.Across / 2, right = left + count.Across;
    double top = bars[count.Bar].Top;
    for (size_t j = count.Bar; j-- > 0 && bars[j].Right > left;)
        top = std::min(top, bars[j].Top);
    for (size_t j = count.Bar + 1; j < bars.size() && bars[j].Left < right; ++j)
        top = std::min(top, bars[j].Top);
    return top;
}

bool touch(const CountOverBar& a, double x, const CountOverBar& b, double y, double gap) {
    return std::abs(x - y) < (a.Across + b.Across) / 2 + gap;
}

// A count moved along its bar keeps its middle this far inside the bar's edges.
constexpr double kInsideBar = 0.01;

}  // namespace

std::vector<CountPlace> CountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                       const CountGaps& gaps, bool twoLines, double maxRise) {
    const size_t n = counts.size();
    std::vector<CountPlace> places(n);
    const auto upper = [&](size_t i) { return twoLines && i % 2 == 1; };
    const auto end = [&](size_t i) { return i == 0 || i + 1 == n; };
    const auto onBars = [&](size_t i) {
        return highestBarUnder(bars, counts[i], places[i].Centre) - gaps.AboveBars;
    };
    const auto nearItsBar = [&](size_t i) {
        return bars[counts[i].Bar].Top - gaps.AboveBars - places[i].Bottom <= maxRise + kTolerance;
    };
    for (size_t i = 0; i < n; ++i) {
        places[i].Centre = counts[i].Centre;
        places[i].Bottom = onBars(i);
    }
    // On one line, from the left: each count where it stands lowest of its
    // place, and its bar's edges, apart from the one before (as placed) and
    // the one after (as given).
    for (size_t i = 1; !twoLines && i + 1 < n; ++i) {
        const BarColumn& bar = bars[counts[i].Bar];
        for (const double x : {bar.Left + kInsideBar, bar.Right - kInsideBar}) {
            if (touch(counts[i], x, counts[i - 1], places[i - 1].Centre, gaps.Across) ||
                touch(counts[i], x, counts[i + 1], counts[i + 1].Centre, gaps.Across))
                continue;
            const double bottom = highestBarUnder(bars, counts[i], x) - gaps.AboveBars;
            if (bottom > places[i].Bottom + kTolerance)
                places[i] = {x, bottom, true};
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (!upper(i))
            places[i].Drawn = end(i) || nearItsBar(i);
    // The lower line stays where the bars leave it; a count of the upper
    // line rises above a drawn one beside it that it would touch, until it
    // touches none.
    const auto clearLowerLine = [&](size_t i) {
        places[i].Bottom = onBars(i);
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (size_t j : {i - 1, i + 1}) {
                if (j >= n || !places[j].Drawn ||
                    !touch(counts[i], places[i].Centre, counts[j], places[j].Centre, gaps.Across))
                    continue;
                const double bottom = places[i].Bottom, other = places[j].Bottom;
                const bool apart = bottom - counts[i].Along >= other + gaps.Along ||
                                   other - counts[j].Along >= bottom + gaps.Along;
                const double above = other - counts[j].Along - gaps.Along;
                if (!apart && above < bottom) {
                    places[i].Bottom = above;
                    lifted = true;
                }
            }
        }
    };
    // The last count first: where the count beside it would lift it too
    // high, that one gives way (unless it is the first).
    const size_t last = n - 1;
    if (n > 1 && upper(last)) {
        clearLowerLine(last);
        if (!nearItsBar(last) && last - 1 != 0) {
            places[last - 1].Drawn = false;
            clearLowerLine(last);
        }
    }
    for (size_t i = 1; i + 1 < n; i += 2)
        if (upper(i)) {
            clearLowerLine(i);
            places[i].Drawn = nearItsBar(i);
        }
    return places;
}
