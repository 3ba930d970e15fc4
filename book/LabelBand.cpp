#include "book/LabelBand.h"

#include <algorithm>
#include <cmath>
#include <limits>

LabelBand::LabelBand(double left, double right, size_t rows, double gap)
    : left_(left), right_(right), gap_(gap), rows_(std::max<size_t>(1, rows)) {
    for (Row& row : rows_)
        row.Room = room(row);
    measureRooms();
}

LabelBand::Gap LabelBand::gapBefore(const Row& row, size_t at) const {
    const double from = at == 0 ? left_ : row.Spans[at - 1].To + gap_;
    const double to = at == row.Spans.size() ? right_ : row.Spans[at].From - gap_;
    return {from, to};
}

LabelBand::Gap LabelBand::gapAt(const Row& row, uint32_t order) const {
    const auto at = std::upper_bound(row.Spans.begin(), row.Spans.end(), order,
                                     [](uint32_t o, const Span& s) { return o < s.Order; });
    return gapBefore(row, size_t(at - row.Spans.begin()));
}

double LabelBand::room(const Row& row) const {
    double widest = 0;
    for (size_t at = 0; at <= row.Spans.size(); ++at) {
        const auto [from, to] = gapBefore(row, at);
        widest = std::max(widest, to - from);
    }
    return widest;
}

double LabelBand::tailRoom(const Row& row) const {
    const auto [from, to] = gapBefore(row, row.Spans.size());
    return to - from;
}

void LabelBand::measureRooms() {
    room_ = tailRoom_ = tailLength_ = 0;
    for (const Row& row : rows_) {
        room_ = std::max(room_, row.Room);
        const double tail = tailRoom(row);
        tailRoom_ = std::max(tailRoom_, tail);
        tailLength_ += std::max(0.0, tail + gap_);
    }
}

std::optional<LabelBand::Place> LabelBand::take(uint32_t order, double x, double width) {
    if (width > room_)
        return std::nullopt;
    // Centred on its line, but never past the margins (the first
    // generations' lines stand by the left margin on a narrow page).
    const double centred = std::clamp(x - width / 2, left_, std::max(left_, right_ - width));
    std::optional<Place> right, left;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const auto [from, to] = gapAt(rows_[r], order);
        if (from + width > to)
            continue;
        const double l = std::clamp(centred, from, to - width);
        if (l >= centred) {
            if (!right || l < right->Left)
                right = Place{r, l};
        } else if (!left || l > left->Left) {
            left = Place{r, l};
        }
    }
    const std::optional<Place> best = right ? right : left;
    // A room measured wide enough that rounding leaves a hair too narrow.
    if (!best)
        return std::nullopt;
    Row& row = rows_[best->Row];
    const auto at = std::upper_bound(row.Spans.begin(), row.Spans.end(), order,
                                     [](uint32_t o, const Span& s) { return o < s.Order; });
    row.Spans.insert(at, Span{best->Left, best->Left + width, order});
    row.Room = room(row);
    measureRooms();
    return best;
}

std::optional<LabelBand::Place> LabelBand::Take(double x, double width) {
    if (width > tailRoom_)
        return std::nullopt;
    const std::optional<Place> place = take(2 * taken_ + 1, x, width);
    if (place) {
        ++taken_;
        // The labels that wait from now on stand right of this one.
        waitingWidths_.clear();
    }
    return place;
}

bool LabelBand::Wait(double x, double width, uint32_t id) {
    // Kept as a float never narrower than the text.
    float w = float(width);
    if (w < width)
        w = std::nextafter(w, std::numeric_limits<float>::infinity());
    if (w > tailRoom_)
        return false;
    // A row's room right of its last label holds labels of widths w1 ...
    // wk, with a gap between each two, where (w1 + gap) + ... + (wk + gap)
    // <= its length + gap.
    double length = w + gap_;
    auto at = waitingWidths_.begin();
    for (; at != waitingWidths_.end() && at->first <= w; ++at)
        length += double(at->second) * (at->first + gap_);
    if (length > tailLength_ * (1 + 1e-12))
        return false;
    if (at != waitingWidths_.begin() && (at - 1)->first == w)
        ++(at - 1)->second;
    else
        waitingWidths_.insert(at, {w, 1});
    if (waitedSince_.empty() || waitedSince_.back().second != taken_)
        waitedSince_.push_back({waiting_.size(), taken_});
    waiting_.push_back({x, w, id});
    return true;
}
