#pragma once
#include <cstddef>
#include <vector>

// Counts set over a row of bars: each centred over its own bar and as low as
// it stands clear of every bar under it (its own and the neighbours' it
// reaches over). On two lines, every second count (the second, the fourth,
// ...) stands above the counts beside it where it would touch them; the
// counts of one line stand apart. Lengths in points, y growing downwards.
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
// The lower edge of each count, the counts and their bars in order from
// left to right.
std::vector<double> CountsOverBars(const std::vector<BarColumn>& bars, const std::vector<CountOverBar>& counts,
                                   const CountGaps& gaps, bool twoLines);
