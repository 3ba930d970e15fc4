#pragma once
#include <QPointF>
#include <array>

// The outline of an arrow line from S to E of width W: eleven points P0 ...
// P10 running from the start tip along one side to the end tip and back
// along the other, and the offsets of the two necks from the tips (T1 from
// the start towards the end, T2 from the end towards the start), which
// shorten the stroke of a plain line so that it ends inside its heads.
struct ArrowOutline {
    std::array<QPointF, 11> P;
    QPointF TipStart;
    QPointF TipEnd;
};

// Head length 3W, half width W/2. A filled (gradient) arrow shape has
// barbs reaching 1.1 head lengths behind its tip; a plain line's barbs are
// shortened to 2.5 W when shortenBarbs is set. An end without a head keeps
// the shaft's width there. Ends closer than 0.001 in x or y are moved apart
// by 0.001 first, so a zero-length arrow still has a direction.
ArrowOutline BuildArrowOutline(double lineWidth, QPointF start, QPointF end, bool shortenBarbs, bool filledShape,
                               bool headAtStart, bool headAtEnd);
