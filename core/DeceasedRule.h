#pragma once
#include <QDate>

class __VKData;

// The one rule by which the publications count a person as deceased (the
// relatives tree's statistics, the books' statistics, tense and
// introductions): a person marked deceased (the readers mark a death, a
// burial or a cremation, dated or not), or one born more than 110 years
// before `today`. A birth date known in part counts by its latest
// possible day; an empty date or one marked unknown tells nothing.
bool CountsAsDeceased(bool markedDeceased, const __VKData& birth, const QDate& today);
