#pragma once
#include <cstddef>
#include <vector>

// Counts set over a row of bars, each centred over its own bar: on the bars
// under it (its own and the neighbours' it reaches over), or, where it
// touches the count beside it, right above that one. Lengths in points, y
// growing downwards.
struct CountOverBar {
    size_t Bar = 0;     // the index of its bar
    double Centre = 0;  // x of the count's middle, over its bar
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
// The bottom of a count standing on the bars under it.
double CountOnBars(const std::vector<BarColumn>& bars, const CountOverBar& count, const CountGaps& gaps);
// The bottoms of the counts, given from left to right, where every one of
// them stands no more than `maxRise` above its own bar: on the bars under
// it, or lifted right above the touching counts beside it that stand on
// theirs. Of two touching counts one stands above the other, both on their
// bars only where they stand apart so; the row lifts the fewest. The first
// and the last count may stand higher on their bars: over bars beside their
// own that they reach over. Empty where the counts cannot all stand so (a
// count reaching over the next but one never does).
std::vector<double> CountBottoms(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                 const CountGaps& gaps, double maxRise);
