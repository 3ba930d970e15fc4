#pragma once
#include <cstddef>
#include <limits>
#include <vector>

// Counts set over a row of bars: each over its own bar and as low as it
// stands clear of every bar under it (its own and the neighbours' it
// reaches over). On two lines, of two counts beside each other that would
// touch, one rises right above the other, which stands on its bars; which
// one rises is weighed along the whole row, so a count over a bar lower than
// its neighbours' counts stays on its bar, and over a jagged row a count
// stands on its bars where the one beside it can rise. Lengths in points,
// y growing downwards.
struct CountOverBar {
    size_t Bar = 0;     // the index of its bar
    double Centre = 0;  // x of the count's middle
    double Across = 0;  // its extent along the row of bars
    double Along = 0;   // its extent up the page
};
struct BarColumn {
    double Left = 0, Right = 0, Top = 0;
};
struct CountGaps {
    double AboveBars = 0;  // between a count and the bars under it
    double Across = 0;     // between counts side by side
    double Along = 0;      // between counts one above the other
};
// Where a count stands: its bar, its middle across, its lower edge, and
// whether it is drawn.
struct CountPlace {
    size_t Bar = 0;  // whose count stands there: the one given or one standing in for it
    double Centre = 0;
    double Bottom = 0;
    bool Drawn = true;
};
// The counts and their bars in order from left to right, given right over
// their bars and apart from the next one of their line (the next on one
// line, the next but one on two). A count other than the first and the last
// may move along its own bar (its middle stays over it) where that lets it
// stand lower, keeping apart from the counts of its line beside it. A count
// that would stand more than `maxRise` above its own bar is left out, so
// none reads as another bar's; the first and the last count are always
// drawn where they were given: where the counts beside them would lift them
// that high, those give way. Of the ways that keep these rules the row takes
// the one with the most counts drawn, then the fewest stand-ins, the
// lowest, the fewest moved and the fewest lifted. `standIns`[i], where
// given, are the counts of other bars that may stand for count i (not the
// first or the last) where it would be left out; each of them between the
// bars of the counts beside it.
std::vector<CountPlace> CountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                       const CountGaps& gaps, bool twoLines,
                                       double maxRise = std::numeric_limits<double>::infinity(),
                                       const std::vector<std::vector<CountOverBar>>& standIns = {});
