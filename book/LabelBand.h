#pragma once
#include <cstddef>
#include <cstdint>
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
//
// The labels a band takes at once (Take) come first; the others wait
// (Wait) and fill, in the order they came, the room those leave
// (TakeWaiting): a label of the first kind never loses its place to one of
// the second, whichever asked first.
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

    // A label that waits: `id` names it to the caller.
    struct Label {
        double X = 0, Width = 0;
        uint32_t Id = 0;
    };
    // Keeps a label until TakeWaiting; false, and nothing kept, where it
    // can have no room then: the band has no room for its width already
    // (its room only shrinks), or the labels waiting before it that are no
    // wider fill every row without it (each is set before it, or finds too
    // little room, and then so does it). So a band keeps waiting no more
    // labels of each width than its rows hold, however many lines cross
    // its page.
    bool Wait(double x, double width, uint32_t id);
    // Sets the waiting labels in the order they came, each as Take would:
    // set(label, place) for a label set, leftOut(label) for one without
    // room. The band keeps no label waiting after it.
    template <class Set, class LeftOut>
    void TakeWaiting(const Set& set, const LeftOut& leftOut) {
        waitingWidths_.clear();
        for (const Waiting& waiting : std::exchange(waiting_, {})) {
            const Label label{waiting.X, waiting.Width, waiting.Id};
            if (const std::optional<Place> place = Take(label.X, label.Width))
                set(label, *place);
            else
                leftOut(label);
        }
    }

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
    // A waiting label kept small, its width to a float's precision: a band
    // may keep hundreds.
    struct Waiting {
        double X;
        float Width;
        uint32_t Id;
    };
    std::vector<Waiting> waiting_;
    // The widths of the waiting labels, narrowest first, and how many of
    // each (the labels' texts come in few widths).
    std::vector<std::pair<double, size_t>> waitingWidths_;
};
