#pragma once
#include <QString>

// A generation number as the books print it: with roman set and n from 1
// to 39 the Roman numeral ("" for 0 and negative numbers); otherwise, and
// from 40 on, the decimal text.
QString IntToRoman(int n, bool roman);
// The largest number IntToRoman writes in Roman numerals.
constexpr int kLargestRomanNumber = 39;
