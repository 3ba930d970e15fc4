#pragma once
#include <vector>

// Counts set over a row of bars: each count centred over its bar and as
// low as it can stand, clear of every bar under it (its own and the
// neighbours' it reaches over) and of the counts placed before it, from
// left to right. Where neighbouring counts would touch, the later one goes
// above the other, so that counts wider than their bars' slots stand in
// staggered rows. Lengths in points, y growing downwards.
struct CountOverBar {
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
// The lower edge of each count; bars[i] is the bar of counts[i], in order
// from left to right.
std::vector<double> StackCountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                        const CountGaps& gaps);
