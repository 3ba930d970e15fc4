#include "core/DeceasedRule.h"

#include "core/LineDates.h"
#include "core/VKData.h"

namespace {

constexpr int kLongestLife = 110;  // years

// The last day of a part: of its month when it has no day, of its year
// when it has no month. A negative year is one before Christ, a date like
// any other.
QDate lastDayOfPart(const DatePart& part) {
    if (part.Year == 0)
        return {};
    const int month = part.Month != 0 ? part.Month : 12;
    const QDate firstOfMonth(part.Year, month, 1);
    const QDate latest = part.Day != 0 ? QDate(part.Year, month, part.Day)
                                       : QDate(part.Year, month, firstOfMonth.daysInMonth());
    return latest.isValid() ? latest : QDate();
}

}  // namespace

QDate LatestDayOf(const __VKData& date) {
    // "After" a day has no latest day.
    if (date.NNMark || date.Qualifier == '3')
        return {};
    const QDate first = lastDayOfPart(date.First);
    // A range ("between ... and ...", "from ... to ...") by its end.
    return date.IsRange() ? LaterDay(first, lastDayOfPart(date.Second)) : first;
}

bool DatesTellDeath(const __VKData& death, const __VKData& funeral, const __VKData& burial) {
    return !death.IsEmpty() || !funeral.IsEmpty() || !burial.IsEmpty();
}

bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& lineDay, const QDate& today) {
    if (markedDeceased)
        return true;
    const QDate cutOff = today.addYears(-kLongestLife);
    const QDate born = LatestDayOf(birth);
    const QDate bornBy = born.isValid() ? born : lineDay;
    return bornBy.isValid() && bornBy < cutOff;
}
