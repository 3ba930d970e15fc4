#pragma once
#include <QString>

class VK_Osoba;
class __VKData;

// The birth and death parts of short person descriptions (the person
// picker's preview, the ancestors chart's boxes): the date in its full
// display form with the year suffix, optionally followed by the place.

// The date as the lists show it (`__VKData::ToDisplayText` with the year
// suffix), the words of each of its ends joined by no-break spaces, so that
// a line breaks only between the two ends of a range ("od 969 r." / "do 981
// r.").
QString ListDateText(const __VKData& date);

// Joins the two ends of a range in the texts the books set in boxes
// (BoxDateText): the box holds the whole range on a line while it can come
// down in size, and parts it there before it breaks an end. The boxes'
// fitting (GF_WachlarzDraw::FitTextInBox) turns it into a no-break space or
// a blank; it is never drawn.
constexpr QChar kRangeJoint(0x202F);

// The date as ListDateText writes it, its two ends joined by kRangeJoint.
QString BoxDateText(const __VKData& date);

// How the date of a life text is written: as the date shows itself, or, for
// the books, whole on its line (ListDateText) and held to its prefix (a
// prefix's last blank no-break); for the books' boxes a range held whole
// too (BoxDateText).
enum class LifeDateWords { AsShown, Unbroken, Boxed };

// Appends prefix + birth date (+ " " + birth place with withPlace) to text,
// after separator when text is not empty. Nothing is appended when the
// person has no birth date, unless force is set (then prefix alone).
QString AppendPersonBirthText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool force,
                              LifeDateWords words = LifeDateWords::AsShown);

// The same for the death of a deceased person; a deceased person without a
// death date gets "?" after the prefix when questionMark is set. Living
// persons add nothing.
QString AppendPersonDeathText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool questionMark,
                              LifeDateWords words = LifeDateWords::AsShown);

// The same for every person the publications count as deceased
// (VK_Osoba::CountsAsDeceased), marked or not: the books' lists tell the
// same persons dead as their prose does.
QString AppendCountedDeathText(QString text, const VK_Osoba& person, const QString& separator,
                               const QString& prefix, bool withPlace, bool questionMark,
                              LifeDateWords words = LifeDateWords::AsShown);
