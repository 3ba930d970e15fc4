#include "book/BarCounts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

// One way to set a count: left out, or at x on the bars under it (ground is
// its bottom there), or above the counts beside it that stand on theirs.
struct Option {
    bool Drawn = false, Above = false;
    double X = 0, Ground = 0;
    const CountOverBar* Count = nullptr;  // the count given or one standing in for it
};

// What a row of choices is worth, the better first: the first and the last
// standing the least higher than allowed, the most counts drawn, the
// lowest, the fewest moved off their bars' middles, the fewest lifted off
// their bars, those as far right as may be (so a row that could start
// either way starts on its bars). Before the lowest: the fewest counts
// standing in for others.
struct Score {
    double EndsOver = 0;
    int Drawn = 0, StandIns = 0, Moved = 0;
    double Rise = 0;
    int Lifted = 0;
    size_t LiftedAt = 0;  // the sum of the lifted counts' places in the row
    bool operator<(const Score& o) const {
        if (std::abs(EndsOver - o.EndsOver) > kTolerance)
            return EndsOver > o.EndsOver;
        if (Drawn != o.Drawn)
            return Drawn < o.Drawn;
        if (StandIns != o.StandIns)
            return StandIns > o.StandIns;
        if (std::abs(Rise - o.Rise) > kTolerance)
            return Rise > o.Rise;
        if (Moved != o.Moved)
            return Moved > o.Moved;
        if (Lifted != o.Lifted)
            return Lifted > o.Lifted;
        return LiftedAt < o.LiftedAt;
    }
    Score operator+(const Score& o) const {
        return {EndsOver + o.EndsOver, Drawn + o.Drawn, StandIns + o.StandIns, Moved + o.Moved,
                Rise + o.Rise, Lifted + o.Lifted, LiftedAt + o.LiftedAt};
    }
};

}  // namespace

// Every count's ways are weighed together, left to right, keeping for each
// pair of neighbours' ways the best row of choices before them: whether a
// count stands, and how high, depends on its neighbours alone.
std::vector<CountPlace> CountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                       const CountGaps& gaps, bool twoLines, double maxRise,
                                       const std::vector<std::vector<CountOverBar>>& standIns) {
    const size_t n = counts.size();
    std::vector<CountPlace> places(n);
    if (n == 0)
        return places;
    const auto end = [&](size_t i) { return i == 0 || i + 1 == n; };
    // The ways of each count, with a count left out before the first and
    // after the last (slots 0 and n + 1).
    std::vector<std::vector<Option>> ways(n + 2, std::vector<Option>(1));
    for (size_t i = 0; i < n; ++i) {
        std::vector<Option>& own = ways[i + 1];
        if (end(i))
            own.clear();
        std::vector<const CountOverBar*> standing{&counts[i]};
        if (!end(i) && i < standIns.size())
            for (const CountOverBar& other : standIns[i])
                standing.push_back(&other);
        for (const CountOverBar* count : standing) {
            const BarColumn& bar = bars[count->Bar];
            std::vector<double> xs{count->Centre};
            if (!end(i))
                xs.insert(xs.end(), {bar.Left + kInsideBar, bar.Right - kInsideBar});
            for (const double x : xs) {
                // Lifting never brings a count nearer its bar: a place too
                // high on the bars is no way at all.
                const double ground = highestBarUnder(bars, *count, x) - gaps.AboveBars;
                if (!end(i) && bar.Top - gaps.AboveBars - ground > maxRise + kTolerance)
                    continue;
                own.push_back({true, false, x, ground, count});
                if (twoLines)
                    own.push_back({true, true, x, ground, count});
            }
        }
    }
    const auto touching = [&](const Option& a, const Option& b) {
        return a.Drawn && b.Drawn && touch(*a.Count, a.X, *b.Count, b.X, gaps.Across);
    };
    const auto moved = [&](size_t i, const Option& o) { return o.Count != &counts[i] || o.X != counts[i].Centre; };
    const auto bottomOf = [&](const Option& o, const Option& before, const Option& after) {
        double bottom = o.Ground;
        if (o.Above)
            for (const Option* other : {&before, &after})
                if (!other->Above && touching(o, *other))
                    bottom = std::min(bottom, other->Ground - other->Count->Along - gaps.Along);
        return bottom;
    };
    // What count i adds set as o between its neighbours' ways, or nothing
    // where they cannot stand so.
    const auto weigh = [&](size_t i, const Option& before, const Option& o,
                           const Option& after) -> std::optional<Score> {
        // Counts beside a third stand apart across where one moved.
        if (i > 0 && i + 1 < n && (moved(i - 1, before) || moved(i + 1, after)) && touching(before, after))
            return std::nullopt;
        if (!o.Drawn)
            return Score{};
        const double bottom = bottomOf(o, before, after);
        const double rise = bars[o.Count->Bar].Top - gaps.AboveBars - bottom;
        const double over = rise > maxRise + kTolerance ? rise - maxRise : 0;
        if (over > 0 && !end(i))
            return std::nullopt;
        for (const Option* other : {&before, &after}) {
            if (!touching(o, *other))
                continue;
            // One above the other: a raised count over one on its bars.
            if (o.Above && other->Above)
                return std::nullopt;
            if (!o.Above && !other->Above && o.Ground - o.Count->Along < other->Ground + gaps.Along &&
                other->Ground - other->Count->Along < o.Ground + gaps.Along)
                return std::nullopt;
        }
        const bool lifted = bottom < o.Ground - kTolerance;
        return Score{over, 1, o.Count != &counts[i] ? 1 : 0, o.X != o.Count->Centre ? 1 : 0, rise, lifted ? 1 : 0,
                     lifted ? i : 0};
    };
    // best[k][a * ways of k + b]: the best score of counts before slot k,
    // slot k - 1 set its way a and slot k its way b, and the way of k - 2
    // it came from.
    struct Step {
        bool Reached = false;
        Score Best;
        size_t From = 0;
    };
    std::vector<std::vector<Step>> best(n + 2);
    best[1].assign(ways[1].size(), Step{true, {}, 0});
    for (size_t k = 1; k <= n; ++k) {
        const size_t nb = ways[k].size(), nc = ways[k + 1].size();
        best[k + 1].assign(nb * nc, Step{});
        for (size_t a = 0; a < ways[k - 1].size(); ++a)
            for (size_t b = 0; b < nb; ++b) {
                const Step& at = best[k][a * nb + b];
                if (!at.Reached)
                    continue;
                for (size_t c = 0; c < nc; ++c) {
                    const std::optional<Score> adds = weigh(k - 1, ways[k - 1][a], ways[k][b], ways[k + 1][c]);
                    if (!adds)
                        continue;
                    Step& next = best[k + 1][b * nc + c];
                    const Score score = at.Best + *adds;
                    if (!next.Reached || next.Best < score)
                        next = {true, score, a};
                }
            }
    }
    // Back from the slot after the last count.
    size_t b = 0;
    for (size_t a = 1; a < ways[n].size(); ++a)
        if (best[n + 1][a].Reached && (!best[n + 1][b].Reached || best[n + 1][b].Best < best[n + 1][a].Best))
            b = a;
    std::vector<size_t> chosen(n + 2, 0);
    for (size_t k = n, c = 0; k >= 1; --k) {
        chosen[k] = b;
        const size_t a = best[k + 1][b * ways[k + 1].size() + c].From;
        c = b;
        b = a;
    }
    for (size_t i = 0; i < n; ++i) {
        const Option& o = ways[i + 1][chosen[i + 1]];
        places[i].Drawn = o.Drawn;
        places[i].Bar = o.Drawn ? o.Count->Bar : counts[i].Bar;
        places[i].Centre = o.Drawn ? o.X : counts[i].Centre;
        places[i].Bottom = o.Drawn ? bottomOf(o, ways[i][chosen[i]], ways[i + 2][chosen[i + 2]])
                                   : highestBarUnder(bars, counts[i], counts[i].Centre) - gaps.AboveBars;
    }
    return places;
}
