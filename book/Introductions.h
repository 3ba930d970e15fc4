#pragma once
#include <QString>

class GF_WachlarzDraw;
class VK_Osoba;

// The generated introduction of a book: who the probant is, the parents or
// the spouse, what the book covers, the oldest ancestor or the youngest
// descendant, and an invitation to read. Plain text with CR LF breaks
// (paragraphs apart by an empty line), no markup; it reads the engine's
// project, its book person set with the generation statistics (computed
// here again) and the program's genealogy model.

// Ancestors book (edition UQ; in edition QJ the descendants text). "" with
// no probant or a probant of ID -1. `severalProbants`: the probant's
// siblings are probants too; `withUnions`: the union sentences follow each
// probant.
QString IntroductionText(GF_WachlarzDraw& engine, const VK_Osoba* probant, bool severalProbants, bool withUnions);
// Descendants book (edition QJ).
QString DescendantsIntroductionText(GF_WachlarzDraw& engine, const VK_Osoba* probant);

// The text with a no-break space (U+00A0) in place of the blank after each
// one-letter word "i", "w" or "z" in either case, so that the word never
// ends a line.
QString IntroductionNoBreakSpaces(const QString& text);
