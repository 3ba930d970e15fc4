#pragma once
#include <QString>

class GF_WachlarzProjekt;
class VK_Osoba;

// The gendered words and the birth and death clauses of the book's
// sentences. A woman (sex 0) takes the feminine word, every other sex the
// masculine one.

QString BirthVerb(const VK_Osoba& person);          // "urodziła się" / "urodził się"
QString DeathVerb(const VK_Osoba& person);          // "zmarła" / "zmarł"
QString RelativePronoun(const VK_Osoba& person);    // "która" / "który"
QString PossessivePronoun(const VK_Osoba& person);  // "Jej" / "Jego"
// "była" / "był" for the deceased (VK_Osoba::CountsAsDeceased) or with
// `past`, "jest" for the living.
QString WasOrIsVerb(const VK_Osoba& person, bool past);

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
