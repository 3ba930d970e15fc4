#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Record-ID lists as the family database file writes them: comma-separated
// decimal IDs ("12,15,12").

// The items of a comma text as the platform's string lists read it (the
// rules below); the loader also reads name lists with it.
QStringList SplitCommaText(const QString& text);

// Clears `ids` and fills it from the text. Items are split as a comma list:
// commas separate items, blanks and control characters between items also
// separate them, a double-quoted item may hold commas and blanks (a doubled
// quote inside stands for one), a final comma adds an empty item. With
// `sorted` the items are ordered by their text (not their value, so "10"
// comes before "9") and repeated items dropped; otherwise file order and
// repeats stay. Returns false at the first item that is not an integer
// (an empty item included); `ids` then holds the items before it.
bool ParseIdList(const QString& text, std::vector<int>& ids, bool sorted);

// The decimal text of `value` when it is greater than `bound`, else `fallback`
// (an ID of 0 or below shows as "-").
QString IntToStrOrText(int value, int bound, const QString& fallback);
