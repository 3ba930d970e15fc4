#pragma once
#include <QString>

// A length in millimetres as inches with two decimals and a point, the form
// of the graph's node and rank separations ("0.39" for 10 mm), whatever the
// user's number format.
QString FormatInchesForDot(double mm);
