#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The labels at one end of a page of the descendants schema (above the
// entries' top or below the connectors' foot): rows of labels one line high
// between the page's margins, each label keeping a gap to the others of its
// row. Each row reads left to right in the order its labels came: the
// schema asks for the labels of the lines crossing an end of a page deepest
// line first, so a row reads in falling order and a reader finds a line's
// label by scanning. A label goes to the free place nearest its line right
// of the labels of its row that came before it: first the nearest on its
// right in any row (as close to the line as the row allows), else the
// nearest on its left. A band that has no room for a width answers at once,
// however many labels ask (the lines of hundreds of generations crossing a
// page).
//
// Two kinds of labels come. Those taken (Take) keep their room from the
// moment they come: a label taken is left out only where no row has the
// length for it beside the labels taken before it, and the labels that
// came before it leave that length free. The others wait (Wait) and fill
// the room left, each where it has room between the labels that came
// before it and the room the labels taken after it keep. Where the labels
// stand is known when all have come (Set).
class LabelBand {
public:
    LabelBand(double left, double right, size_t rows, double gap);

    struct Label {
        double X = 0, Width = 0;
        uint32_t Id = 0;  // names the label to the caller
    };
    struct Place {
        size_t Row = 0;
        double Left = 0;
    };
    // A label `width` wide for a line at `x` that keeps its room; false
    // where no row has room for it. The row it goes to is the one where it
    // stands nearest its line beside the labels taken before it.
    bool Take(double x, double width, uint32_t id);
    // Keeps a label until Set; false, and nothing kept, where it can have
    // no room then: no row has the length for its width beside the labels
    // taken (that room only shrinks), or the labels that waited before it
    // and are no wider fill that room of every row without it (each is set
    // before it or finds too little room, and then so does it: a row's room
    // for the next label only shrinks). So a band keeps waiting no more
    // labels of each width than its rows hold, however many lines cross its
    // page.
    bool Wait(double x, double width, uint32_t id);
    // Sets every label in the order they came, left to right along its
    // row: set(label, place) for each label set (every label taken, the
    // waiting ones that have room), leftOut(label) for a waiting one
    // without room. The band keeps no label after it.
    template <class SetLabel, class LeftOut>
    void Set(const SetLabel& set, const LeftOut& leftOut) {
        startSetting();
        const std::vector<Taken> taken = std::exchange(taken_, {});
        const std::vector<Waiting> waiting = std::exchange(waiting_, {});
        const std::vector<std::pair<size_t, uint32_t>> since = std::exchange(waitedSince_, {});
        size_t t = 0, next = 0;
        uint32_t before = 0;  // the labels taken before the waiting one in hand
        const auto setTaken = [&](size_t upTo) {
            for (; t < upTo; ++t) {
                const Label label{taken[t].X, taken[t].Width, taken[t].Id};
                set(label, placeTaken(taken[t].Row, label.X, label.Width));
            }
        };
        for (size_t i = 0; i < waiting.size(); ++i) {
            for (; next < since.size() && since[next].first == i; ++next)
                before = since[next].second;
            setTaken(before);
            const Label label{waiting[i].X, waiting[i].Width, waiting[i].Id};
            Place place;
            if (placeWaiting(label.X, label.Width, place))
                set(label, place);
            else
                leftOut(label);
        }
        setTaken(taken.size());
        waitingWidths_.clear();
        rows_.assign(rows_.size(), Row{0, left_, left_, 0});
        measureRooms();
    }

private:
    // A row: the length its labels taken keep (each with its gap), and
    // where the next label taken would stand nearest its line. While the
    // labels are set: the first free left edge right of those set and the
    // length the labels taken but not yet set keep.
    struct Row {
        double Taken = 0;
        double Next = 0;
        double From = 0, Kept = 0;
    };
    double centred(double x, double width) const;
    // The length a row still holds for a label (with its gap).
    double free(const Row& row) const;
    void measureRooms();
    void startSetting();
    Place placeTaken(size_t row, double x, double width);
    bool placeWaiting(double x, double width, Place& place);
    static float keptWidth(double width);

    double left_, right_, gap_;
    std::vector<Row> rows_;
    double room_ = 0, length_ = 0;  // the most a row holds, and all rows
    // Labels kept small, their widths to a float's precision never
    // narrower than the text: a band may keep hundreds.
    struct Taken {
        double X;
        float Width;
        uint32_t Id;
        uint32_t Row;
    };
    std::vector<Taken> taken_;
    struct Waiting {
        double X;
        float Width;
        uint32_t Id;
    };
    std::vector<Waiting> waiting_;
    // Where the labels that waited after each label taken begin: the index
    // of the first in waiting_ and how many were taken before it.
    std::vector<std::pair<size_t, uint32_t>> waitedSince_;
    // The widths of the waiting labels, narrowest first, and how many of
    // each (the labels' texts come in few widths).
    std::vector<std::pair<double, size_t>> waitingWidths_;
};
