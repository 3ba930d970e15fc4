#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The labels at one end of a page of the descendants schema (above the
// entries' top or below the connectors' foot): rows of labels one line high
// between the page's margins, each label keeping a gap to the others of its
// row. Each row reads left to right in the order its labels came: the
// schema asks for the labels of the lines crossing an end of a page deepest
// line first, so a row reads in falling order and a reader finds a line's
// label by scanning. A label goes to the free place nearest its line that
// keeps that order: first the nearest on its right in any row (as close to
// the line as the row allows), else the nearest on its left; it is left out
// only when no row has room for it between the labels of that row that came
// before it and those that came after it. A band that has no room for a
// width answers at once, however many labels ask (the lines of hundreds of
// generations crossing a page).
//
// The labels a band takes at once (Take) come first; the others wait
// (Wait) and fill, in the order they came, the room those leave
// (TakeWaiting): a label of the first kind never loses its place to one of
// the second, whichever came first.
class LabelBand {
public:
    LabelBand(double left, double right, size_t rows, double gap);

    struct Place {
        size_t Row = 0;
        double Left = 0;
    };
    // Where a label `width` wide for a line at `x` goes, right of every
    // label of its row (they all came before it), and takes its room; none
    // when no row has room for it there.
    std::optional<Place> Take(double x, double width);

    // A label that waits: `id` names it to the caller.
    struct Label {
        double X = 0, Width = 0;
        uint32_t Id = 0;
    };
    // Keeps a label until TakeWaiting; false, and nothing kept, where it
    // can have no room then. It will stand right of the labels taken
    // before it came, so it has no room where no row has room for its
    // width right of them (that room only shrinks); nor where the labels
    // that waited since the last label was taken and are no wider fill
    // that room of every row without it (each is set before it, left of it,
    // or finds too little room, and then so does it). So a band keeps
    // waiting no more labels of each width than its rows hold, however many
    // lines cross its page.
    bool Wait(double x, double width, uint32_t id);
    // Sets the waiting labels in the order they came, each as Take would
    // but between the labels of its row that came before it and those that
    // came after it: set(label, place) for a label set, leftOut(label) for
    // one without room. The band keeps no label waiting after it.
    template <class Set, class LeftOut>
    void TakeWaiting(const Set& set, const LeftOut& leftOut) {
        waitingWidths_.clear();
        const std::vector<Waiting> waiting = std::exchange(waiting_, {});
        const std::vector<std::pair<size_t, uint32_t>> since = std::exchange(waitedSince_, {});
        size_t next = 0;
        uint32_t taken = 0;
        for (size_t i = 0; i < waiting.size(); ++i) {
            for (; next < since.size() && since[next].first == i; ++next)
                taken = since[next].second;
            const Label label{waiting[i].X, waiting[i].Width, waiting[i].Id};
            if (const std::optional<Place> place = take(2 * taken, label.X, label.Width))
                set(label, *place);
            else
                leftOut(label);
        }
    }

private:
    // A label's span in its row and its place in the order the labels
    // came: the labels taken at once are 1, 3, 5, ... as they came, and one
    // that waited after n of them were taken is 2n, between the n-th and
    // the next; those that waited between the same two keep among
    // themselves the order they came in (each is set right of those before
    // it).
    struct Span {
        double From = 0, To = 0;
        uint32_t Order = 0;
    };
    // The spans of a row's labels, left to right (and so in their order),
    // and the widest label its free places hold.
    struct Row {
        std::vector<Span> Spans;
        double Room = 0;
    };
    using Gap = std::pair<double, double>;
    // The free place of a row where a label of `order` goes: from the span
    // before it (or the left margin) to the span after it (or the right
    // margin), its left edges from first to last for a label of no width.
    Gap gapAt(const Row& row, uint32_t order) const;
    Gap gapBefore(const Row& row, size_t at) const;
    double room(const Row& row) const;
    // The room of a row right of its last label.
    double tailRoom(const Row& row) const;
    std::optional<Place> take(uint32_t order, double x, double width);
    void measureRooms();

    double left_, right_, gap_;
    std::vector<Row> rows_;
    double room_ = 0;  // the widest room of all rows
    // The widest room right of the last label of any row, and the length
    // those rooms hold (each with its gap).
    double tailRoom_ = 0, tailLength_ = 0;
    uint32_t taken_ = 0;  // the labels taken at once
    // A waiting label kept small, its width to a float's precision: a band
    // may keep hundreds.
    struct Waiting {
        double X;
        float Width;
        uint32_t Id;
    };
    std::vector<Waiting> waiting_;
    // Where the labels that waited after each label taken begin: the index
    // of the first in waiting_ and how many were taken before it.
    std::vector<std::pair<size_t, uint32_t>> waitedSince_;
    // The widths of the labels that waited since the last label taken,
    // narrowest first, and how many of each (the labels' texts come in few
    // widths).
    std::vector<std::pair<double, size_t>> waitingWidths_;
};
