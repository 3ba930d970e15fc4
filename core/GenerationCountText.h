#pragma once
#include <QString>

// "3 pokolenia": a number of generations with the Polish (or current
// language's) plural form: LABEL_POKOLENIE_LOWER for 1, LABEL_POKOLENIA_LOWER
// for 2 to 4, LABEL_POKOLEN_LOWER for 5 and more; 0 or less gives the text
// of LABEL_POKOLEN_OVER_21 alone. The book engine and the relatives-tree run
// both write it.
QString GenerationCountText(int n);
