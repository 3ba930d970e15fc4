#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class VK_Baza;
class VK_Osoba;

// What the person picker lists: the search words and the check boxes of its
// filter group, applied to the persons of the genealogy model.
struct PersonPickerCriteria {
    QString Szukaj;                // the search text
    bool Kobiety = true;           // list women (sex 0)
    bool Mezczyzni = true;         // list men (sex 1); sex 2 passes both boxes
    bool Zyjace = true;            // list persons whose Zmarla is 0
    bool Zmarle = true;            // list persons whose Zmarla is 1
    bool ZdjecieDomyslne = false;  // only persons with a default photo
    bool Tylko200 = true;          // stop at 200 rows
    // Model position of the person the calling window holds, -1 none: when
    // it passes the search and the boxes it is listed even where the cap
    // would have cut it off, as the last of the capped rows.
    int PozycjaWybranej = -1;
};

// The picker lists at most this many rows while the cap is on.
constexpr int PersonPickerRowCap = 200;

// The search text split at every blank (consecutive blanks give empty
// words; a word in double quotes keeps its blanks), each word turned into
// the pattern "*" + WORD + "*" in upper case. An empty text gives no words.
QStringList PersonSearchPatterns(const QString& searchText);
// The words of the search text as typed (the same split).
QStringList PersonSearchWords(const QString& searchText);

// True when every pattern matches at least one of the person's searched
// texts (upper-cased): surname, given names, suffix, cross-reference (or the
// decimal ID when there is none), maiden name, birth year and, for the
// deceased, death year. "*" and "?" in a word are wildcards.
bool PersonMatchesSearch(const VK_Osoba& person, const QStringList& patterns);

// The check-box part of the criteria.
bool PersonPassesFilters(const VK_Osoba& person, const PersonPickerCriteria& criteria);

// Positions in the model of the persons to list, capped at
// PersonPickerRowCap when the criteria ask so: first the persons whose
// identifier (the ID column's text, in any letter case) is a whole search
// word, then the others in model order; the held person (PozycjaWybranej)
// takes the last capped row when the others would fill them.
std::vector<int> SelectPickerPersons(const VK_Baza& model, const PersonPickerCriteria& criteria);

// The texts of a picker row: the empty row caption, "LP", name (surname,
// given names, maiden name), maiden name, sex letter, identifier, birth
// date, birth place, death date ("+" for the deceased without one), death
// place and the default photo's file, a path below the database's
// multimedia folder resolved. The photo is never downloaded here.
QStringList PersonPickerRowTexts(const VK_Osoba& person, int runningNumber, VK_Baza& model);

// The identifier column: the cross-reference without "@", or the ID.
QString PersonPickerIdText(const VK_Osoba& person);

// The HTML description under the preview photo: given names, surname, suffix, the
// maiden name when it differs from the surname (after maidenLabel in Polish,
// in brackets otherwise), "*" birth and "+" death, lines joined by CR LF.
QString PersonPreviewHtml(const VK_Osoba& person, const QString& maidenLabel, const QString& languageCode);
