/*
 * Picks the plural form from the count's last digits and puts the number before the language
 * table's text.
 */
#include "core/GenerationCountText.h"

#include "core/LangManager.h"

bool IsPolishFewForm(qint64 n) {
    if (n < 0)
        return false;
    // 22 ends in 2 and passes; 112 also ends in 2, but its 12 rules it out.
    const qint64 lastTwo = n % 100;
    const qint64 last = n % 10;
    return last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
}

QString GenerationCountText(int n) {
    if (n <= 0)
        return GetText(QStringLiteral("LABEL_POKOLEN_OVER_21"));
    const char* key = n == 1               ? "LABEL_POKOLENIE_LOWER"
                      : IsPolishFewForm(n) ? "LABEL_POKOLENIA_LOWER"
                                           : "LABEL_POKOLEN_LOWER";
    return QString::number(n) + QLatin1Char(' ') + GetText(QLatin1String(key));
}
