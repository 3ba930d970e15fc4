/*
 * Computes an arrow's outline from a unit vector along the line and its normal, stepping from each
 * tip by multiples of the line width.
 */
#include "book/ArrowOutline.h"

#include <cmath>

ArrowOutline BuildArrowOutline(double lineWidth, QPointF start, QPointF end, bool shortenBarbs, bool filledShape,
                               bool headAtStart, bool headAtEnd) {
    const double L = 3 * lineWidth;
    const double h = lineWidth / 2;
    // For a width of 2, L = 6 and h = 1, so shortened barbs have r = 5/6 and lie 5 behind the tip,
    // 3 to either side. Testing L > 0 avoids dividing by zero.
    double r = 1.0;
    if (filledShape)
        r = 1.1;
    else if (shortenBarbs && L > 0)
        r = (L - h) / L;
    QPointF e = end;
    if (std::abs(e.x() - start.x()) < 0.001)
        e.rx() += 0.001;
    if (std::abs(e.y() - start.y()) < 0.001)
        e.ry() += 0.001;
    const double theta = std::atan2(start.y() - e.y(), start.x() - e.x());
    const QPointF u(std::cos(theta), std::sin(theta));   // from E towards S
    const QPointF n(-std::sin(theta), std::cos(theta));  // its normal
    const QPointF& S = start;
    ArrowOutline o;
    o.P[0] = S;
    o.P[1] = headAtStart ? S - L * r * u + (L / 2) * n : S + h * n;
    o.P[2] = S - L * u + h * n;
    o.P[3] = e + L * u + h * n;
    o.P[4] = headAtEnd ? e + L * r * u + (L / 2) * n : e + h * n;
    o.P[5] = e;
    o.P[6] = headAtEnd ? e + L * r * u - (L / 2) * n : e - h * n;
    o.P[7] = e + L * u - h * n;
    o.P[8] = S - L * u - h * n;
    o.P[9] = headAtStart ? S - L * r * u - (L / 2) * n : S - h * n;
    o.P[10] = S;
    o.TipStart = -L * u;
    o.TipEnd = L * u;
    return o;
}
