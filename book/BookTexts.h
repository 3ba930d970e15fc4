#pragma once
#include <QString>

class GF_WachlarzDraw;
class KR_Indeks;
class VK_Osoba;

// What a book prepares once for several sections, on the engine's project
// and the book person set in its page tree (in this order, before the
// sections are drawn):

// The generation captions' font (person list) from PageWykazOsobPokoleniaFont.
void SelectGenerationCaptionFont(GF_WachlarzDraw& engine);
// SchemaName and SchemaText of every book person (ancestors: numbered name
// and life lines with the union marks; descendants: name with the number of
// children and life line).
void PrepareBookPersonTexts(GF_WachlarzDraw& engine);
// The fonts of the text roles of the edition's sections.
void SelectBookRoleFonts(GF_WachlarzDraw& engine);
// Fills and sorts the index of surnames: one entry per person under the
// surname, a second under a different maiden name; dates as symbols with
// "dd-MM-yyyy" (the program's date settings are put back afterwards).
void FillBookIndex(GF_WachlarzDraw& engine, KR_Indeks& index);

// All of the above, the index being the program's one.
void PrepareBookTexts(GF_WachlarzDraw& engine);

// The person's number in the book: the exact ancestor number (ancestors
// book), or the descendant label followed by " [" + the parent's or
// partner's label + "]" when it has one (descendants book).
QString BookNumberText(const VK_Osoba& person, bool ancestors);

// The birth and death texts of index entries: the prefix (a blank after a
// prefix of more than one character or before a qualifier's word) and the
// whole display date under the index's date settings (FillBookIndex), a
// range with both its parts. The death text only for the persons the book
// counts as deceased (VK_Osoba::CountsAsDeceased), "?" without a date.
QString BookIndexBirthText(const VK_Osoba& person, const QString& prefix);
QString BookIndexDeathText(const VK_Osoba& person, const QString& prefix);
