#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A length in millimetres as inches with two decimals and a point, the form
// of the graph's node and rank separations ("0.39" for 10 mm), whatever the
// user's number format.
QString FormatInchesForDot(double mm);

// The graph's rank lines ("{rank = same;4;1;5}") from the families' groups
// of children (IDs joined by ";"), of the persons `written` holds: groups
// that share a person are one rank for dot, so they make one line, and each
// person stands in one line at most. A child listed in every one of many
// unions makes one line rather than one per union.
QStringList RankLines(const QStringList& groups, const std::function<bool(int personId)>& written);
