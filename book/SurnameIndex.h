#pragma once
#include <QString>

#include "core/AncestorNumber.h"

class GF_WachlarzDraw;
class KR_Indeks;
struct KR_IndeksPozycja;

// The index of surnames that closes both books: under its title one group
// per surname key ("Nowak (9)") and one ruled row per entry with the book
// number (ancestors: generation in Roman numerals and the number, "IV.12";
// descendants: the label, and the parent's or partner's label in brackets),
// the name, the birth and death texts and, in the ancestors book, the
// schema pages that draw the ancestor ("str. 5, 6"). Each text wraps inside
// its own column; a heading takes the height of its lines and moves to the
// next page with its first row. On a page too narrow for the name beside the
// dates and references, each row sets those on a line under the name.

// Draws the index from the selected page on, breaking pages as needed; the
// entries' measured name widths are written into them.
void DrawIndex(GF_WachlarzDraw& engine, KR_Indeks& index);

// "[" + the entry's bracket part + "]", "" without one.
QString IndexBracketText(const KR_IndeksPozycja& entry);
// The ancestor number of an ancestors-book entry (its book number text);
// zero for anything else.
AncestorNumber IndexEntryNumber(const KR_IndeksPozycja& entry);
// "str. " and the schema page numbers that draw the number (the abbreviation
// and its blank alone when none does).
QString IndexPageReferences(GF_WachlarzDraw& engine, const AncestorNumber& number);
