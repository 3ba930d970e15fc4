/*
 * Answers questions about one person and makes small changes to the record. Several answers depend
 * on program-wide display switches, so the same person can give different texts after a setting
 * changes. Adding a union and assigning a user identifier also reach the current database through
 * gAktualnaBaza, and both still work on the person when it is null.
 */
#include "database/TDaneOsoby.h"

#include "core/AsciiCase.h"
#include "core/Globals.h"
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/DisplayOptions.h"
#include "database/IdList.h"

TDaneOsoby::TDaneOsoby() : Plec(gDomyslnaPlec) {}

bool TDaneOsoby::MatchesKind(int kind) const {
    switch (kind) {
    case 1:
        return !Zmarla;
    case 2:
        return Zmarla;
    case 3:
        return !Rodowe.isEmpty() && AsciiUpper(Rodowe) != AsciiUpper(Nazwisko);
    default:
        return true;
    }
}

QString TDaneOsoby::GetIdText(bool withPrefix) const {
    if (gShowUserIDZamiastSystemID) {
        if (withPrefix && !Identyfikator.isEmpty())
            return QStringLiteral("Id: ") + Identyfikator;
        return Identyfikator;
    }
    const QString id = IntToStrOrText(ID, 0, QStringLiteral("-"));
    return withPrefix ? QStringLiteral("ID: ") + id : id;
}

QString ApplySurnameCase(const QString& text, bool apply) {
    return apply && gDuzeLitery ? text.toUpper() : text;
}

QString TDaneOsoby::GetMaidenNameCased() const { return ApplySurnameCase(Rodowe, true); }

QString TDaneOsoby::GetGivenNames() const { return AppendWithSeparator(ImiePierwsze, " ", ImieDrugie); }

__VKData TDaneOsoby::GetBirthOrBaptismDate() const {
    // With neither date known the result is an empty date either way.
    if (gPokazDateChrztu && DataUr.IsEmpty())
        return DataChrztu;
    return DataUr;
}

int TDaneOsoby::CountCustomFields() const {
    int count = 0;
    for (const QString& field : O)
        if (!field.isEmpty())
            ++count;
    return count;
}

QString TDaneOsoby::SetStreetPart(int part, const QString& text) {
    if (part == 1)
        Ulica = text;
    else if (part == 2)
        UlicaNumer = text;
    else
        return QString();
    return text;
}

// Repeated IDs are not filtered. The mark goes to the current database, even if the person belongs
// to another; the file loader therefore appends to Rodziny directly.
void TDaneOsoby::AddRodzinaId(int familyId) {
    Rodziny.push_back(familyId);
    if (gAktualnaBaza)
        gAktualnaBaza->SetModified();
}

void TDaneOsoby::AssignNextUserId() {
    int maximum = 0;
    if (gAktualnaBaza) {
        for (int i = 0; i < gAktualnaBaza->GetOsobaCount(); ++i) {
            const TDaneOsoby* person = gAktualnaBaza->GetOsobaItem(i);
            int value = 0;
            // Identifiers that are not whole numbers are skipped, and starting from 0 leaves out
            // negative ones: "7", "A12" and "30" give "31". The person's own old identifier counts
            // as well if the person is in the database.
            if (person && TryStrToInt(person->Identyfikator, value) && value > maximum)
                maximum = value;
        }
    }
    Identyfikator = QString::number(maximum + 1);
}

QString TDaneOsoby::CauseOfDeathText() const {
    if (!Zmarla || PrzyczynaZgonu.isEmpty())
        return QString();
    int code = 0;
    if (!TryStrToInt(PrzyczynaZgonu, code))
        return PrzyczynaZgonu;
    if (code == -1)
        return QString();
    // Code 3 gives text 443; a number outside the range, such as 12, is returned as written.
    if (code >= 0 && code <= 11)
        return GetResourceText(440 + code);
    return PrzyczynaZgonu;
}
