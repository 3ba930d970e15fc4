#include "book/LabelBand.h"

#include <cmath>
#include <limits>

LabelBand::LabelBand(double left, double right, size_t rows, double gap)
    : left_(left), right_(right), gap_(gap), rows_(std::max<size_t>(1, rows), Row{{}, right - left}) {
    length_ = double(rows_.size()) * (right_ - left_ + gap_);
}

float LabelBand::keptWidth(double width) {
    float w = float(width);
    if (w < width)
        w = std::nextafter(w, std::numeric_limits<float>::infinity());
    return w;
}

double LabelBand::centred(double x, double width) const {
    // Centred on its line, but never past the margins (the first
    // generations' lines stand by the left margin on a narrow page).
    return std::clamp(x - width / 2, left_, std::max(left_, right_ - width));
}

bool LabelBand::Take(double x, double width, uint32_t id) {
    // Where it stands among the labels taken before it; the waiting labels
    // never take that place from it when the labels are set.
    const float w = keptWidth(width);
    const std::optional<Place> place = nearest(rows_, x, w);
    if (!place)
        return false;
    occupy(rows_, *place, w);
    plan_.push_back({place->Row, {place->Left, place->Left + w}});
    length_ -= w + gap_;
    taken_.push_back({x, w, id});
    return true;
}

bool LabelBand::Wait(double x, double width, uint32_t id) {
    // A row between the margins holds labels of widths w1 ... wk, with a
    // gap between each two, where (w1 + gap) + ... + (wk + gap) <= right -
    // left + gap.
    const float w = keptWidth(width);
    if (w > right_ - left_)
        return false;
    double length = w + gap_;
    auto at = waitingWidths_.begin();
    for (; at != waitingWidths_.end() && at->first <= w; ++at)
        length += double(at->second) * (at->first + gap_);
    if (length > length_ * (1 + 1e-12))
        return false;
    if (at != waitingWidths_.begin() && (at - 1)->first == w)
        ++(at - 1)->second;
    else
        waitingWidths_.insert(at, {w, 1});
    if (waitedSince_.empty() || waitedSince_.back().second != taken_.size())
        waitedSince_.push_back({waiting_.size(), uint32_t(taken_.size())});
    waiting_.push_back({x, w, id});
    return true;
}

void LabelBand::startSetting() {
    // The places the labels taken found among each other are the plan.
    rows_.assign(rows_.size(), Row{{}, right_ - left_});
    planHead_ = 0;
}

LabelBand::Span LabelBand::gapBefore(const Row& row, size_t at) const {
    const double from = at == 0 ? left_ : row.Spans[at - 1].second + gap_;
    const double to = at == row.Spans.size() ? right_ : row.Spans[at].first - gap_;
    return {from, to};
}

double LabelBand::widestFree(const Row& row) const {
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

std::optional<LabelBand::Place> LabelBand::nearest(const std::vector<Row>& rows, double x, double width) const {
    double room = 0;
    for (const Row& row : rows)
        room = std::max(room, row.Room);
    if (width > room)
        return std::nullopt;
    const double c = centred(x, width);
    std::optional<Place> best;
    for (size_t r = 0; r < rows.size(); ++r)
        if (const auto l = rightOf(rows[r], c, width); l && (!best || *l < best->Left))
            best = Place{r, *l};
    std::optional<Place> left;
    for (size_t r = 0; r < rows.size() && !best; ++r)
        if (const auto l = leftOf(rows[r], c, width); l && (!left || *l > left->Left))
            left = Place{r, *l};
    // None where a room measured wide enough is a hair too narrow after
    // rounding.
    return best ? best : left;
}

void LabelBand::occupy(std::vector<Row>& rows, const Place& place, double width) const {
    Row& row = rows[place.Row];
    const Span span{place.Left, place.Left + width};
    row.Spans.insert(std::lower_bound(row.Spans.begin(), row.Spans.end(), span), span);
    row.Room = widestFree(row);
}

bool LabelBand::placesFor(std::vector<Row> rows, const std::vector<Taken>& taken, size_t next,
                          std::vector<Planned>& plan) const {
    plan.clear();
    for (; next < taken.size(); ++next) {
        const std::optional<Place> place = nearest(rows, taken[next].X, taken[next].Width);
        if (!place)
            return false;
        occupy(rows, *place, taken[next].Width);
        plan.push_back({place->Row, {place->Left, place->Left + taken[next].Width}});
    }
    return true;
}

std::optional<LabelBand::Place> LabelBand::setTakenLabel(double x, double width) {
    const std::optional<Place> place = nearest(rows_, x, width);
    if (place)
        occupy(rows_, *place, width);
    ++planHead_;
    return place;
}

std::optional<LabelBand::Place> LabelBand::setWaitingLabel(double x, double width, const std::vector<Taken>& taken,
                                                           size_t next) {
    const std::optional<Place> place = nearest(rows_, x, width);
    if (!place)
        return std::nullopt;
    // Clear of the places planned for the labels taken after it, it leaves
    // each of them its place: a place nearest a line stays the nearest where
    // only other room is taken. Else they are placed anew beside it.
    const Span span{place->Left, place->Left + width};
    const bool clear = std::none_of(plan_.begin() + ptrdiff_t(planHead_), plan_.end(), [&](const Planned& planned) {
        return planned.first == place->Row && span.first < planned.second.second + gap_ + 1e-9 &&
               planned.second.first < span.second + gap_ + 1e-9;
    });
    if (!clear) {
        std::vector<Row> rows = rows_;
        occupy(rows, *place, width);
        std::vector<Planned> plan;
        if (!placesFor(std::move(rows), taken, next, plan))
            return std::nullopt;
        plan_ = std::move(plan);
        planHead_ = 0;
    }
    occupy(rows_, *place, width);
    return place;
}
