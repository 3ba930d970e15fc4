#pragma once
#include <QString>

class GF_WachlarzProjekt;
class VK_Osoba;
class VK_Rodzina;

// The pieces of the union sentences that need no book: headings, the date
// and place of a union, spouse words, children counts and the end of a union.

// "Związek małżeński zawarł" (not numbered), "Pierwszy związek małżeński
// zawarła", "Piąty związek zawarł" (numbered `number`); the verb by the
// person's sex (ConcludedVerb).
QString UnionHeading(const GF_WachlarzProjekt& project, bool numbered, int number, const VK_Osoba& person,
                     bool marriage);
// " 5 maja 1920 r. w Krakowie": a blank, the date phrase, a blank and the
// place phrase; "" when the union has neither.
QString UnionDatePlace(GF_WachlarzProjekt& project, const VK_Rodzina& family);
// "małżonką", "partnerką" (the spouse a woman), "małżonkiem", "partnerem";
// "drugą stroną" for a spouse of unknown sex.
QString SpouseWord(const VK_Osoba& spouse, bool marriage);
// "Zawarła", "Zawarł", and the impersonal "Zawarto" for a person of unknown
// sex.
QString ConcludedVerb(const VK_Osoba& person);
// prefix + "jedno dziecko" ... "dziesięcioro dzieci", "11 dzieci", "? dzieci";
// inDigits: "1 dziecko", "8 dzieci".
QString ChildrenCountWord(int count, const QString& prefix, bool inDigits = false);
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
// unions of two or more with its Polish plural form; inDigits: "2 związki".
QString UnionCountText(int count, bool inDigits = false);
// Counts told in one sentence are written alike: in words while each is
// within the words of its kind (unions up to four, children up to ten),
// else both in digits.
bool UnionAndChildCountsInWords(int unions, int children);
