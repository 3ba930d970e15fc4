#pragma once
#include <QString>

class GF_WachlarzProjekt;
class VK_Osoba;
class VK_Rodzina;

// The pieces of the union sentences that need no book: headings, the date
// and place of a union, spouse words, children counts and the end of a union.

// "Związek małżeński zawarł" (not numbered), "Pierwszy związek małżeński
// zawarła", "Piąty związek zawarł" (numbered `number`); the verb by the
// person's sex.
QString UnionHeading(const GF_WachlarzProjekt& project, bool numbered, int number, const VK_Osoba& person,
                     bool marriage);
// " 5 maja 1920 r. w Krakowie": a blank, the date phrase, a blank and the
// place phrase; "" when the union has neither.
QString UnionDatePlace(GF_WachlarzProjekt& project, const VK_Rodzina& family);
// "małżonką", "partnerką" (the spouse a woman), "małżonkiem", "partnerem".
QString SpouseWord(const VK_Osoba& spouse, bool marriage);
// prefix + "jedno dziecko" ... "dziesięcioro dzieci", "11 dzieci", "? dzieci".
QString ChildrenCountWord(int count, const QString& prefix);
// "Związek zakończył się rozwodem" (not numbered) or "Drugi związek
// małżeński zakończył się rozwodem" (numbered), then the end's date and
// place phrases, and a full stop.
QString UnionEndText(GF_WachlarzProjekt& project, const VK_Rodzina& family, bool numbered, int number);

// The ordinal of a union in the nominative ("Pierwszy"), locative
// ("pierwszym") or genitive ("pierwszego"), in words up to the tenth, then
// in digits with the ordinal full stop ("11.").
QString UnionOrdinal(int number);
QString UnionOrdinalLocative(int number);
QString UnionOrdinalGenitive(int number);
// "dwa związki" ... "cztery związki", "5 związków", "22 związki": a count of
// unions of two or more with its Polish plural form.
QString UnionCountText(int count);
