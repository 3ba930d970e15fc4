#pragma once
#include <QString>

class GF_WachlarzProjekt;
class VK_Osoba;

// The gendered words and the birth and death clauses of the book's
// sentences. A woman (sex 0) takes the feminine word and a man (sex 1) the
// masculine one; a person of unknown sex takes a form that states no sex:
// the abbreviations "ur." and "zm." for the verbs, no pronoun at all.

// True for a woman or a man (sex 0 or 1).
bool SexKnown(const VK_Osoba& person);
// The text of the key for a woman, a man or a person of unknown sex.
QString BySex(const VK_Osoba& person, const char* womanKey, const char* manKey, const char* unknownKey);

QString BirthVerb(const VK_Osoba& person);          // "urodziła się" / "urodził się" / "ur."
QString DeathVerb(const VK_Osoba& person);          // "zmarła" / "zmarł" / "zm."
QString RelativePronoun(const VK_Osoba& person);    // "która" / "który" / ""
QString PossessivePronoun(const VK_Osoba& person);  // "Jej" / "Jego" / ""
// ", która " / ", który ", and ", " for a person of unknown sex: what joins
// a person's life clauses to the name before them.
QString RelativeClauseLead(const VK_Osoba& person);
// The text with its first letter upper-cased: a word that opens a sentence.
QString SentenceOpening(const QString& text);
// "Jej rodzicami są" / "Jego rodzicami są" and, without a pronoun for a
// person of unknown sex, "Rodzicami są": the person's pronoun before
// `rest`, or `rest` opening the sentence.
QString WithPossessive(const VK_Osoba& person, const QString& rest);
// "była" / "był" for the deceased (VK_Osoba::CountsAsDeceased) or with
// `past`, "jest" for the living; a person of unknown sex takes the form of
// the role he or she is named in (`roleFemale`: a mother).
QString WasOrIsVerb(const VK_Osoba& person, bool past, bool roleFemale = false);

// Appends (after `separator` when `text` is not empty) the birth clause:
// the verb, the date phrase and the place phrase; a clause without a place
// ends in a blank, which the builders' clean-up removes. Nothing without a
// birth date phrase and birth place.
QString BirthPhrase(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& text,
                    const QString& separator);
// The same for the death of a deceased person (VK_Osoba::CountsAsDeceased;
// "zmarł w nieznanym czasie i miejscu" without date and place), with
// ", miejsce pochówku: " and the burial place when one is known. Living
// persons add nothing.
QString DeathPhrase(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& text,
                    const QString& separator);
// prefix + birth and death clauses + suffix, or the suffix alone when the
// person has neither: " urodził się 5 stycznia 1900 r. w Krakowie, zmarł
// 3 maja 1950 r. w Warszawie." after a name.
QString LifeSummary(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& prefix,
                    const QString& suffix);
