/*
 * Writes a number in Roman numerals or decimal digits.
 */
#include "projects/IntToRoman.h"

QString IntToRoman(int n, bool roman) {
    if (!roman || n > kLargestRomanNumber)
        return QString::number(n);
    if (n < 0)
        return QString();
    static const char* const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // 27 gives "XX" and "VII"; 0 gives empty text.
    return QString(n / 10, u'X') + QLatin1String(units[n % 10]);
}
