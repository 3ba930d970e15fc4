#pragma once
#include <QDate>

class __VKData;

// The one rule by which the publications count a person as deceased (the
// relatives tree's statistics, the books' statistics, tense, lists, index
// and introductions): a person marked deceased (the readers mark a death, a
// burial or a cremation, dated or not), or one born more than 110 years
// before `today`. A person with a birth date of his own is born then, so
// a birth within 110 years keeps him living whatever else his line says;
// a person without one is born by `lineDay`, the estimate of
// core/LineDates.h (invalid when nothing tells: then he counts as living).
bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& lineDay, const QDate& today);

// True when a person's death, funeral or burial date says that he has
// died: any date, dated in part, "after" or unknown, as a GEDCOM death or
// burial record does. A Kinmara file keeps its deceased flag apart from
// these dates; its readers mark a person with such a date deceased
// whatever the flag says.
bool DatesTellDeath(const __VKData& death, const __VKData& funeral, const __VKData& burial);

// The last day a date can stand for: a date known in part counts by its
// latest possible day (the end of its month or year; a range by the end of
// its second part; a date qualified "before", "about", "from" or "to" by
// the date itself). An invalid day for an empty date, one marked unknown
// and one qualified "after", which has no latest day.
QDate LatestDayOf(const __VKData& date);
