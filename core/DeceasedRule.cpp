#include "core/DeceasedRule.h"

#include "core/VKData.h"

namespace {
constexpr int kLongestLife = 110;  // years
}

QDate LatestDayOf(const __VKData& date) {
    const DatePart& part = date.First;
    // A negative year is one before Christ, a date like any other.
    if (date.NNMark || part.Year == 0)
        return {};
    const int month = part.Month != 0 ? part.Month : 12;
    const QDate firstOfMonth(part.Year, month, 1);
    const QDate latest = part.Day != 0 ? QDate(part.Year, month, part.Day)
                                       : QDate(part.Year, month, firstOfMonth.daysInMonth());
    return latest.isValid() ? latest : QDate();
}

bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& lineDay, const QDate& today) {
    if (markedDeceased)
        return true;
    const QDate cutOff = today.addYears(-kLongestLife);
    const QDate born = LatestDayOf(birth);
    const QDate bornBy = born.isValid() ? born : lineDay;
    return bornBy.isValid() && bornBy < cutOff;
}
