#pragma once
#include <QString>
#include <QtGlobal>

// The Polish plural of counted nouns: true when a count takes the "few"
// form ("2 osoby", "22 pokolenia", "104 osoby"): its last digit is 2, 3 or 4
// and its last two digits are not 12, 13 or 14 ("12 osób", "112 osób").
// Counts of 1 and the rest take their own forms.
bool IsPolishFewForm(qint64 n);

// "3 pokolenia": a number of generations with the Polish (or current
// language's) plural form: LABEL_POKOLENIE_LOWER for 1, LABEL_POKOLENIA_LOWER
// for the few form (2-4, 22-24, ...), LABEL_POKOLEN_LOWER for the others;
// 0 or less gives the text of LABEL_POKOLEN_OVER_21 alone. The book engine
// and the relatives-tree run both write it.
QString GenerationCountText(int n);
