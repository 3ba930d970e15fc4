#pragma once
#include <QDate>

class __VKData;

// The one rule by which the publications count a person as deceased (the
// relatives tree's statistics, the books' statistics, tense and
// introductions): a person marked deceased (the readers mark a death, a
// burial or a cremation, dated or not), or one born more than 110 years
// before `today`. A person is born before his birth date and before
// `lineDay`, the earliest day of his own dated records and of his
// descendants' (core/LineDates.h; invalid when there is none), so a line
// dated long ago makes him deceased though his birth date is unknown.
bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& lineDay, const QDate& today);

// The last day a date can stand for: a date known in part counts by its
// latest possible day (the first part of a range or a qualified date). An
// invalid day for an empty date or one marked unknown.
QDate LatestDayOf(const __VKData& date);
