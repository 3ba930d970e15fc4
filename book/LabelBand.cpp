#include "book/LabelBand.h"

#include <cmath>
#include <limits>

LabelBand::LabelBand(double left, double right, size_t rows, double gap)
    : left_(left), right_(right), gap_(gap), rows_(std::max<size_t>(1, rows), Row{0, left, left, 0}) {
    measureRooms();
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

// A row between the margins holds labels of widths w1 ... wk, with a gap
// between each two, where (w1 + gap) + ... + (wk + gap) <= right - left +
// gap.
double LabelBand::free(const Row& row) const { return right_ - left_ + gap_ - row.Taken; }

void LabelBand::measureRooms() {
    room_ = length_ = 0;
    for (const Row& row : rows_) {
        room_ = std::max(room_, free(row));
        length_ += std::max(0.0, free(row));
    }
}

bool LabelBand::Take(double x, double width, uint32_t id) {
    const float w = keptWidth(width);
    if (w + gap_ > room_ * (1 + 1e-12))
        return false;
    const double c = centred(x, w);
    // The row where it stands nearest its line, right of the labels taken
    // before it; else, where those stand up to the right margin, the row
    // with the most room left (they move left to make room for it).
    size_t best = rows_.size();
    double at = 0;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        if (w + gap_ > free(row) * (1 + 1e-12))
            continue;
        const double l = std::max(c, row.Next);
        if (l + w <= right_ && (best == rows_.size() || l < at)) {
            best = r;
            at = l;
        }
    }
    if (best == rows_.size()) {
        for (size_t r = 0; r < rows_.size(); ++r)
            if (w + gap_ <= free(rows_[r]) * (1 + 1e-12) && (best == rows_.size() || free(rows_[r]) > free(rows_[best])))
                best = r;
        at = right_ - w;
    }
    if (best == rows_.size())
        return false;
    Row& row = rows_[best];
    row.Taken += w + gap_;
    row.Next = at + w + gap_;
    taken_.push_back({x, w, id, uint32_t(best)});
    measureRooms();
    return true;
}

bool LabelBand::Wait(double x, double width, uint32_t id) {
    const float w = keptWidth(width);
    if (w + gap_ > room_ * (1 + 1e-12))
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
    for (Row& row : rows_) {
        row.From = left_;
        row.Kept = row.Taken;
    }
}

LabelBand::Place LabelBand::placeTaken(size_t r, double x, double width) {
    Row& row = rows_[r];
    row.Kept -= width + gap_;
    // Right of the labels set before it, leaving the room the labels taken
    // after it keep.
    const double last = right_ - row.Kept - width;
    const double l = std::max(row.From, std::min(centred(x, width), last));
    row.From = l + width + gap_;
    return {r, l};
}

bool LabelBand::placeWaiting(double x, double width, Place& place) {
    const double c = centred(x, width);
    bool right = false, left = false;
    Place toRight, toLeft;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        const double first = row.From, last = right_ - row.Kept - width;
        if (first > last)
            continue;
        const double l = std::clamp(c, first, last);
        if (l >= c) {
            if (!right || l < toRight.Left) {
                toRight = {r, l};
                right = true;
            }
        } else if (!left || l > toLeft.Left) {
            toLeft = {r, l};
            left = true;
        }
    }
    if (!right && !left)
        return false;
    place = right ? toRight : toLeft;
    rows_[place.Row].From = place.Left + width + gap_;
    return true;
}
