#pragma once

// A generation's bar on the statistics page: the women's segment over the
// men's, the bar standing a gap above the axis. Each segment takes n ×
// scale of the bar for its n persons, so that a bar's height is in
// proportion to its total whatever its split, and equal totals give equal
// bars; the gap between two segments comes half out of each. A segment too
// low to be seen at that is drawn `Least` high. Lengths in points.
struct BarRule {
    double Least = 0;    // the least height of a segment of anyone counted
    double Between = 0;  // the gap between a bar's two segments
    double Under = 0;    // the gap between a bar and the axis
};
struct BarHeights {
    double Women = 0, Men = 0;  // the segments' boxes, 0 for nobody
    double Stack = 0;           // from the bar's top down to the axis
};
BarHeights GenerationBar(int women, int men, double scale, const BarRule& rule);
// The largest scale at which the bar stands no higher than `room` above
// the axis; 0 where its least segments alone do not fit, and unbounded
// (a huge number) for a bar of nobody.
double LargestBarScale(int women, int men, double room, const BarRule& rule);
