#pragma once
#include <QString>

// Tolerant readers of numbers typed by the user, and small checks shared by
// the settings windows and the chart and book engines (the windows' own
// check of a field is core/windows/CheckAndFocus.h).

// Empty (after trimming) gives the default unbounded; otherwise the untrimmed
// text as a decimal integer (default when not one), then clamped.
int StrToIntBounded(const QString& text, int def, bool hasMinimum, bool hasMaximum, int minimum, int maximum);
// Tried as typed, with "," made ".", then with "." made ","; the last
// successful reading wins; then clamped (the default too).
double StrToFloatBounded(const QString& text, double def, bool absolute, bool hasMinimum, bool hasMaximum,
                         double minimum, double maximum);
double OptionalAbs(double value, bool absolute);
// Rounded half away from zero, in the user's number format.
QString FormatRoundedFloat(double value, int decimals);
// True when both files exist and have the same size. A missing file is never
// "the same size" as anything.
bool SameFileSize(const QString& pathA, const QString& pathB);
