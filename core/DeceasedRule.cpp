#include "core/DeceasedRule.h"

#include "core/VKData.h"

namespace {
constexpr int kLongestLife = 110;  // years
}

bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& today) {
    if (markedDeceased)
        return true;
    const DatePart& born = birth.First;
    if (birth.NNMark || born.Year <= 0)
        return false;
    const int month = born.Month != 0 ? born.Month : 12;
    const QDate firstOfMonth(born.Year, month, 1);
    const QDate latest = born.Day != 0 ? QDate(born.Year, month, born.Day)
                                       : QDate(born.Year, month, firstOfMonth.daysInMonth());
    return latest.isValid() && latest < today.addYears(-kLongestLife);
}
