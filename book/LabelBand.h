#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The labels at one end of a page of the descendants schema (above the
// entries' top or below the connectors' foot): rows of labels one line high
// between the page's margins, each label keeping a gap to the others of its
// row. A label goes to the free place nearest its line: first the nearest
// on its right in any row (as close to the line as a row allows), else the
// nearest on its left; it is left out only when no row has room for it
// between the margins. A band that has no room for a width answers at once,
// however many labels ask (the lines of hundreds of generations crossing a
// page).
class LabelBand {
public:
    LabelBand(double left, double right, size_t rows, double gap);

    struct Place {
        size_t Row = 0;
        double Left = 0;
    };
    // Where a label `width` wide for a line at `x` goes, and takes its room;
    // none when no row has room for it.
    std::optional<Place> Take(double x, double width);

private:
    using Span = std::pair<double, double>;
    // The spans of a row's labels, left to right, and the widest label its
    // free places hold.
    struct Row {
        std::vector<Span> Spans;
        double Room = 0;
    };
    // The first free left edge from `from` on, or the last one up to `from`.
    std::optional<double> rightOf(const Row& row, double from, double width) const;
    std::optional<double> leftOf(const Row& row, double from, double width) const;
    // The free place between the span before `at` (or the left margin) and
    // the span at `at` (or the right margin): its left edges from first to
    // last for a label of no width.
    Span gapBefore(const Row& row, size_t at) const;
    double room(const Row& row) const;

    double left_, right_, gap_;
    std::vector<Row> rows_;
    double room_ = 0;  // the widest room of all rows
};
