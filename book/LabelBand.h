#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The labels at one end of a page of the descendants schema (above the
// entries' top or below the connectors' foot): rows of labels one line high
// between the page's margins, each label keeping a gap to the others of its
// row. The labels are set when all have come (Set), in the order they came:
// each goes to the free place nearest its line, first the nearest on its
// right in any row (as close to the line as a row allows), else the nearest
// on its left. The schema asks for the labels of the lines crossing an end
// of a page deepest line first, from right to left, so a band's labels fill
// each row in falling order and a lone label stands under its line. A band
// that has no room for a width answers at once, however many labels ask
// (the lines of hundreds of generations crossing a page).
//
// Two kinds of labels come. Those taken (Take), the labels of the lines
// that start or end on the page or stand apart, keep their room from the
// moment they come: one is left out only where no free place holds it among
// the labels taken before it. The others wait (Wait), the labels of a band
// of lines, and a waiting label is set only where every label taken after
// it still finds a place.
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
    // where no free place holds it among the labels taken before it.
    bool Take(double x, double width, uint32_t id);
    // Keeps a label until Set; false, and nothing kept, where it can have
    // no room then: it is wider than a row, or the labels that waited
    // before it and are no wider fill the length the rows hold beside the
    // labels taken without it. So a band
    // keeps waiting no more labels of each width than its rows hold,
    // however many lines cross its page.
    bool Wait(double x, double width, uint32_t id);
    // Sets every label in the order they came, each at the free place
    // nearest its line: set(label, place) for each label set, leftOut(label)
    // for a waiting one without room or that would leave a label taken
    // after it none. The band keeps no label after it.
    template <class SetLabel, class LeftOut>
    void Set(const SetLabel& set, const LeftOut& leftOut) {
        const std::vector<Taken> taken = std::exchange(taken_, {});
        const std::vector<Waiting> waiting = std::exchange(waiting_, {});
        const std::vector<std::pair<size_t, uint32_t>> since = std::exchange(waitedSince_, {});
        startSetting();
        size_t t = 0, next = 0;
        uint32_t before = 0;  // the labels taken before the waiting one in hand
        const auto setTaken = [&](size_t upTo) {
            for (; t < upTo; ++t) {
                const Label label{taken[t].X, taken[t].Width, taken[t].Id};
                if (const std::optional<Place> place = setTakenLabel(label.X, label.Width))
                    set(label, *place);
                else
                    leftOut(label);
            }
        };
        for (size_t i = 0; i < waiting.size(); ++i) {
            for (; next < since.size() && since[next].first == i; ++next)
                before = since[next].second;
            setTaken(before);
            const Label label{waiting[i].X, waiting[i].Width, waiting[i].Id};
            if (const std::optional<Place> place = setWaitingLabel(label.X, label.Width, taken, t))
                set(label, *place);
            else
                leftOut(label);
        }
        setTaken(taken.size());
        waitingWidths_.clear();
        rows_.assign(rows_.size(), Row{{}, right_ - left_});
        length_ = double(rows_.size()) * (right_ - left_ + gap_);
        plan_.clear();
        planHead_ = 0;
    }

private:
    using Span = std::pair<double, double>;
    // The spans of a row's labels, left to right, and the widest label its
    // free places hold: the labels taken while they come, the labels set
    // while they are set.
    struct Row {
        std::vector<Span> Spans;
        double Room = 0;
    };
    struct Taken {
        double X;
        float Width;
        uint32_t Id;
    };
    double centred(double x, double width) const;
    // A place planned for a label taken: its row and span.
    using Planned = std::pair<size_t, Span>;
    void startSetting();
    std::optional<Place> setTakenLabel(double x, double width);
    // A waiting label is set only where the labels taken after it (from
    // `next` on) still find as many places as they would without it.
    std::optional<Place> setWaitingLabel(double x, double width, const std::vector<Taken>& taken, size_t next);
    // The free place of `rows` nearest a line, and taking it.
    std::optional<Place> nearest(const std::vector<Row>& rows, double x, double width) const;
    void occupy(std::vector<Row>& rows, const Place& place, double width) const;
    // Whether every label taken from `next` on finds a place in `rows`,
    // and where.
    bool placesFor(std::vector<Row> rows, const std::vector<Taken>& taken, size_t next,
                   std::vector<Planned>& plan) const;
    // The first free left edge from `from` on, or the last one up to `from`.
    std::optional<double> rightOf(const Row& row, double from, double width) const;
    std::optional<double> leftOf(const Row& row, double from, double width) const;
    // The free place between the span before `at` (or the left margin) and
    // the span at `at` (or the right margin): its left edges from first to
    // last for a label of no width.
    Span gapBefore(const Row& row, size_t at) const;
    double widestFree(const Row& row) const;
    static float keptWidth(double width);

    double left_, right_, gap_;
    std::vector<Row> rows_;
    // The length the rows hold beside the labels taken (each label with its
    // gap).
    double length_ = 0;
    // Where the labels taken find their places among each other as they
    // come; while the labels are set, where those not yet set find them
    // (from planHead_ on) beside the labels set.
    std::vector<Planned> plan_;
    size_t planHead_ = 0;
    // Labels kept small, their widths to a float's precision never
    // narrower than the text: a band may keep hundreds.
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
