#pragma once
#include <QString>

// Readers of values that arrive as text (XML attributes, key/value lines).
// They never fail: the caller's default stands in for anything unreadable.

// The run-time's integer reading: leading blanks and a sign, then decimal
// digits, or hexadecimal after "$" or "0x"; nothing may follow.
bool TryStrToInt(const QString& text, int& value);
// The same reading in 64 bits (hexadecimal within the signed range too).
bool TryStrToInt64(const QString& text, qint64& value);

// No bound when a bound is -999999.
constexpr int kNoBound = -999999;
// Decimal, or hexadecimal after "$" or "0x"; leading blanks and a sign allowed.
int StrToIntInRange(const QString& text, int def, int minimum, int maximum);
// True exactly for "+", "t", "T", "tak", "Tak", "TAK", "yes", "Yes", "YES", "y", "Y".
bool TextToBool(const QString& text);
// A decimal number written with "," or "."; the default otherwise.
double TextToFloat(const QString& text, double def);
