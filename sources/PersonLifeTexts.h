#pragma once
#include <QString>

class VK_Osoba;

// The birth and death parts of short person descriptions (the person
// picker's preview, the ancestors chart's boxes): the date in its full
// display form with the year suffix, optionally followed by the place.

// Appends prefix + birth date (+ " " + birth place with withPlace) to text,
// after separator when text is not empty. Nothing is appended when the
// person has no birth date, unless force is set (then prefix alone).
QString AppendPersonBirthText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool force);

// The same for the death of a deceased person; a deceased person without a
// death date gets "?" after the prefix when questionMark is set. Living
// persons add nothing.
QString AppendPersonDeathText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool questionMark);

// The same for every person the publications count as deceased
// (VK_Osoba::CountsAsDeceased), marked or not: the books' lists tell the
// same persons dead as their prose does.
QString AppendCountedDeathText(QString text, const VK_Osoba& person, const QString& separator,
                               const QString& prefix, bool withPlace, bool questionMark);
