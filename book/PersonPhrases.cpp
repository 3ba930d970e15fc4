/*
 * Composes localized phrases about a person's birth, death and life, with word forms chosen by the
 * recorded sex. The birth and death phrases each append a clause to the text passed in, so a
 * caller chains them by feeding one result into the next. LifeSummary does this and then cleans up
 * the punctuation where the pieces meet.
 */
#include "book/PersonPhrases.h"

#include "book/DatePhrases.h"
#include "book/PlacePhrase.h"
#include "book/ProseText.h"
#include "core/BlankText.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKOsoba.h"

namespace {
// The separator goes in only between two pieces, so a clause that starts the text has none before
// it.
QString appendClause(QString text, const QString& separator, const QString& clause) {
    if (!text.isEmpty())
        text += separator;
    return text + clause;
}
}  // namespace

bool SexKnown(const VK_Osoba& person) { return person.Plec == 0 || person.Plec == 1; }

// A null unknownKey yields an empty string, which the pronoun callers test to choose a wording
// without a pronoun.
QString BySex(const VK_Osoba& person, const char* womanKey, const char* manKey, const char* unknownKey) {
    if (!SexKnown(person))
        return unknownKey ? GetText(QLatin1String(unknownKey)) : QString();
    return GetText(QLatin1String(person.IsFemale() ? womanKey : manKey));
}

QString BirthVerb(const VK_Osoba& person) {
    return BySex(person, "LABEL_URODZILA_SIE", "LABEL_URODZIL_SIE", "LABEL_SKROT_UR");
}
QString DeathVerb(const VK_Osoba& person) { return BySex(person, "LABEL_ZMARLA", "LABEL_ZMARL", "LABEL_SKROT_ZM"); }
QString RelativePronoun(const VK_Osoba& person) { return BySex(person, "LABEL_KTORA", "LABEL_KTORY", nullptr); }
QString PossessivePronoun(const VK_Osoba& person) { return BySex(person, "LABEL_JEJ", "LABEL_JEGO", nullptr); }

// Both results end in a blank, so the caller can append the next word directly.
QString RelativeClauseLead(const VK_Osoba& person) {
    const QString pronoun = RelativePronoun(person);
    return pronoun.isEmpty() ? QStringLiteral(", ") : QStringLiteral(", ") + pronoun + ' ';
}

QString SentenceOpening(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

QString WithPossessive(const VK_Osoba& person, const QString& rest) {
    const QString pronoun = PossessivePronoun(person);
    return pronoun.isEmpty() ? SentenceOpening(rest) : pronoun + ' ' + rest;
}

// A person who counts as deceased gets the past form even when `past` is false. `roleFemale`
// decides the gender only when the sex is unknown.
QString WasOrIsVerb(const VK_Osoba& person, bool past, bool roleFemale) {
    if (!past && !person.CountsAsDeceased())
        return GetText(QStringLiteral("LABEL_JEST"));
    const bool female = SexKnown(person) ? person.IsFemale() : roleFemale;
    return GetText(female ? QStringLiteral("LABEL_BYLA") : QStringLiteral("LABEL_BYL"));
}

QString BirthPhrase(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& text,
                    const QString& separator) {
    const QString date = DatePhrase(project, person.DataUr);
    // Tests the finished date phrase, not the raw field, so a date that gives no phrase counts as
    // absent.
    if (date.isEmpty() && IsBlankText(person.MiejsceUr))
        return text;
    QString clause = BirthVerb(person);
    if (!date.isEmpty())
        clause += ' ' + date;
    clause += ' ' + PlacePhrase(project, person.MiejsceUr);
    return appendClause(text, separator, clause);
}

QString DeathPhrase(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& text,
                    const QString& separator) {
    if (!person.CountsAsDeceased())
        return text;
    const QString date = DatePhrase(project, person.DataZg);
    QString clause = DeathVerb(person);
    // Unlike a birth, a death with neither date nor place still gets a clause, saying that there
    // is no information.
    if (date.isEmpty() && IsBlankText(person.MiejsceZg)) {
        clause += ' ' + GetText(QStringLiteral("LABEL_BRAK_INFORMACJI_ZGON"));
    } else {
        if (!date.isEmpty())
            clause += ' ' + date;
        clause += ' ' + PlacePhrase(project, person.MiejsceZg);
    }
    // Added in either case, so a burial place can follow the no-information wording.
    if (!IsBlankText(person.MiejscePochowku))
        clause += QStringLiteral(", ") + GetText(QStringLiteral("LABEL_MIEJSCE_POCHOWKU")) + QStringLiteral(": ") +
                  StripProseMarks(person.MiejscePochowku);
    return appendClause(text, separator, clause);
}

QString LifeSummary(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& prefix,
                    const QString& suffix) {
    QString s = BirthPhrase(project, person, QString(), QString());
    s = DeathPhrase(project, person, s, QStringLiteral(", "));
    // With no clause to introduce, the prefix is dropped and the suffix stands alone.
    if (s.isEmpty())
        return suffix;
    s = prefix + s + suffix;
    // Runs after joining, to catch stops doubled at the seams: "r." plus a suffix "." gives "r..",
    // then "r.". Doubled stops go first, so "r.. ," becomes "r. ," and then "r.,".
    s.replace(QLatin1String(".."), QLatin1String("."));
    s.replace(QLatin1String(". ,"), QLatin1String(".,"));
    return TidyBlanksBeforeStops(s);
}
