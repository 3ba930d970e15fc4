#include "book/LabelBand.h"

#include <algorithm>
#include <cmath>
#include <limits>

LabelBand::LabelBand(double left, double right, size_t rows, double gap)
    : left_(left), right_(right), gap_(gap), rows_(std::max<size_t>(1, rows)) {
    for (Row& row : rows_)
        row.Room = room(row);
    room_ = rows_.front().Room;
}

LabelBand::Span LabelBand::gapBefore(const Row& row, size_t at) const {
    const double from = at == 0 ? left_ : row.Spans[at - 1].second + gap_;
    const double to = at == row.Spans.size() ? right_ : row.Spans[at].first - gap_;
    return {from, to};
}

double LabelBand::room(const Row& row) const {
    double widest = 0;
    for (size_t at = 0; at <= row.Spans.size(); ++at) {
        const auto [from, to] = gapBefore(row, at);
        widest = std::max(widest, to - from);
    }
    return widest;
}

namespace {

// The free place that holds `from`, or the first one after it: a span
// that ends (with its gap) at or before `from` lies wholly left of it.
size_t placeAt(const std::vector<std::pair<double, double>>& spans, double from, double gap) {
    const auto at = std::lower_bound(spans.begin(), spans.end(), from,
                                     [gap](const std::pair<double, double>& s, double x) { return s.second + gap <= x; });
    return size_t(at - spans.begin());
}

}  // namespace

std::optional<double> LabelBand::rightOf(const Row& row, double from, double width) const {
    for (size_t at = placeAt(row.Spans, from, gap_); at <= row.Spans.size(); ++at) {
        const auto [first, last] = gapBefore(row, at);
        const double l = std::max(from, first);
        if (l + width <= last)
            return l;
    }
    return std::nullopt;
}

std::optional<double> LabelBand::leftOf(const Row& row, double from, double width) const {
    for (size_t at = placeAt(row.Spans, from, gap_) + 1; at-- > 0;) {
        const auto [first, last] = gapBefore(row, at);
        const double l = std::min(from, last - width);
        if (l >= first)
            return l;
    }
    return std::nullopt;
}

std::optional<LabelBand::Place> LabelBand::Take(double x, double width) {
    if (width > room_)
        return std::nullopt;
    // Centred on its line, but never past the margins (the first
    // generations' lines stand by the left margin on a narrow page).
    const double centred = std::clamp(x - width / 2, left_, std::max(left_, right_ - width));
    std::optional<Place> best;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (const auto l = rightOf(rows_[r], centred, width); l && (!best || *l < best->Left))
            best = Place{r, *l};
    std::optional<Place> left;
    for (size_t r = 0; r < rows_.size() && !best; ++r)
        if (const auto l = leftOf(rows_[r], centred, width); l && (!left || *l > left->Left))
            left = Place{r, *l};
    if (!best)
        best = left;
    // A room measured wide enough that rounding leaves a hair too narrow.
    if (!best)
        return std::nullopt;
    Row& row = rows_[best->Row];
    const Span span{best->Left, best->Left + width};
    row.Spans.insert(std::lower_bound(row.Spans.begin(), row.Spans.end(), span), span);
    row.Room = room(row);
    room_ = 0;
    for (const Row& each : rows_)
        room_ = std::max(room_, each.Room);
    return best;
}

bool LabelBand::Wait(double x, double width, uint32_t id) {
    // Kept as a float never narrower than the text.
    float w = float(width);
    if (w < width)
        w = std::nextafter(w, std::numeric_limits<float>::infinity());
    if (w > room_)
        return false;
    // A row holding labels of widths w1 ... wk between its margins, with a
    // gap between each two, has (w1 + gap) + ... + (wk + gap) <= right -
    // left + gap.
    double length = w + gap_;
    auto at = waitingWidths_.begin();
    for (; at != waitingWidths_.end() && at->first <= w; ++at)
        length += double(at->second) * (at->first + gap_);
    if (length > double(rows_.size()) * (right_ - left_ + gap_) * (1 + 1e-12))
        return false;
    if (at != waitingWidths_.begin() && (at - 1)->first == w)
        ++(at - 1)->second;
    else
        waitingWidths_.insert(at, {w, 1});
    waiting_.push_back({x, w, id});
    return true;
}
