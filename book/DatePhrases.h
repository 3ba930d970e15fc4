#pragma once
#include <QString>

class GF_WachlarzProjekt;
class __VKData;
class VK_Rodzina;

// The grammar of dates in the book's sentences: "w 1900", "w styczniu
// 1900", "5 stycznia 1900", "przed marcem 1900", "około 5 stycznia 1900",
// "w okresie od 5 stycznia 1900 do 1910", each year followed (with the
// year-suffix switch on) by the project's no-break space and "r.", and a
// year before Christ by the no-break space and BeforeChristWord ("w 8 r.
// p.n.e."). One end of a range given alone reads with the words the lists
// show it with ("od 1900", "do około marca 1032"), so that every section
// tells the same date.
//
// A date stays whole on its line: the words of one date ("5 stycznia 1900
// r.", with the word before it: "około 1900 r.", "w 1900 r.", "od 5
// stycznia 1900 r.") are joined by the project's no-break space, so that a
// line breaks before a date, between the two ends of a range, or after
// "prawdopodobnie", never inside one.
//
// A date gives no phrase ("") when it is empty, marked N.N. or has no year;
// a day and a year without a month read as the year alone. The sentence
// builders treat a date without a phrase as an empty date.
QString DatePhrase(const GF_WachlarzProjekt& project, const __VKData& date);
// A range ("od ... do ..."); a range whose end has no year reads as its start.
QString DateRangePhrase(const GF_WachlarzProjekt& project, const __VKData& date);
// The date as the lists show it, whole on a line in the same way, is
// ListDateText (sources/PersonLifeTexts.h).

// True when the family's end has a date phrase or a place.
bool FamilyHasEnd(const VK_Rodzina& family);
