#include "book/GenerationBars.h"

#include <algorithm>
#include <limits>

namespace {

// A bar's segments of anyone counted, from the top: each one's persons and
// what the gap between two takes from it.
struct Segment {
    int Persons = 0;
    double Cut = 0;
};
struct Segments {
    Segment Part[2];
    int Count = 0;
    double Gaps = 0;  // the gaps under and inside the bar
};

Segments segmentsOf(int women, int men, const BarRule& rule) {
    Segments s;
    const bool both = women > 0 && men > 0;
    for (int persons : {women, men})
        if (persons > 0)
            s.Part[s.Count++] = {persons, both ? rule.Between / 2 : 0};
    s.Gaps = rule.Under + (both ? rule.Between : 0);
    return s;
}

double box(const Segment& segment, double scale, const BarRule& rule) {
    return std::max(segment.Persons * scale - segment.Cut, rule.Least);
}

}  // namespace

BarHeights GenerationBar(int women, int men, double scale, const BarRule& rule) {
    const Segments s = segmentsOf(women, men, rule);
    BarHeights bar;
    int next = 0;
    if (women > 0)
        bar.Women = box(s.Part[next++], scale, rule);
    if (men > 0)
        bar.Men = box(s.Part[next], scale, rule);
    bar.Stack = s.Gaps + bar.Women + bar.Men;
    return bar;
}

// The bar's height grows with the scale, piecewise in straight lines: a
// segment stands at its least height until n × scale less its cut passes
// it. Solved for the room with every segment in proportion first; one
// that is then below its least height is below it at the answer too, so it
// is fixed there and the rest solved again.
double LargestBarScale(int women, int men, double room, const BarRule& rule) {
    const Segments s = segmentsOf(women, men, rule);
    if (s.Count == 0)
        return std::numeric_limits<double>::infinity();
    const double free = room - s.Gaps;
    if (s.Count * rule.Least > free)
        return 0;
    bool least[2] = {false, false};
    for (;;) {
        double fixed = 0, cut = 0;
        int persons = 0;
        for (int i = 0; i < s.Count; ++i)
            if (least[i])
                fixed += rule.Least;
            else
                persons += s.Part[i].Persons, cut += s.Part[i].Cut;
        // Some segment stays in proportion: all at their least heights fit.
        const double scale = (free - fixed + cut) / persons;
        bool again = false;
        for (int i = 0; i < s.Count; ++i)
            if (!least[i] && s.Part[i].Persons * scale - s.Part[i].Cut < rule.Least)
                least[i] = again = true;
        if (!again)
            return std::max(0.0, scale);
    }
}
