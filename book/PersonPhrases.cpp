#include "book/PersonPhrases.h"

#include "book/DatePhrases.h"
#include "book/PlacePhrase.h"
#include "book/ProseText.h"
#include "core/BlankText.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKOsoba.h"

namespace {
QString byGender(const VK_Osoba& person, const char* female, const char* other) {
    return GetText(QLatin1String(person.IsFemale() ? female : other));
}

QString appendClause(QString text, const QString& separator, const QString& clause) {
    if (!text.isEmpty())
        text += separator;
    return text + clause;
}
}  // namespace

QString BirthVerb(const VK_Osoba& person) { return byGender(person, "LABEL_URODZILA_SIE", "LABEL_URODZIL_SIE"); }
QString DeathVerb(const VK_Osoba& person) { return byGender(person, "LABEL_ZMARLA", "LABEL_ZMARL"); }
QString RelativePronoun(const VK_Osoba& person) { return byGender(person, "LABEL_KTORA", "LABEL_KTORY"); }
QString PossessivePronoun(const VK_Osoba& person) { return byGender(person, "LABEL_JEJ", "LABEL_JEGO"); }

QString WasOrIsVerb(const VK_Osoba& person, bool past) {
    if (past || person.CountsAsDeceased())
        return byGender(person, "LABEL_BYLA", "LABEL_BYL");
    return GetText(QStringLiteral("LABEL_JEST"));
}

QString BirthPhrase(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& text,
                    const QString& separator) {
    const QString date = DatePhrase(project, person.DataUr);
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
    if (date.isEmpty() && IsBlankText(person.MiejsceZg)) {
        clause += ' ' + GetText(QStringLiteral("LABEL_BRAK_INFORMACJI_ZGON"));
    } else {
        if (!date.isEmpty())
            clause += ' ' + date;
        clause += ' ' + PlacePhrase(project, person.MiejsceZg);
    }
    if (!IsBlankText(person.MiejscePochowku))
        clause += QStringLiteral(", ") + GetText(QStringLiteral("LABEL_MIEJSCE_POCHOWKU")) + QStringLiteral(": ") +
                  StripProseMarks(person.MiejscePochowku);
    return appendClause(text, separator, clause);
}

QString LifeSummary(GF_WachlarzProjekt& project, const VK_Osoba& person, const QString& prefix,
                    const QString& suffix) {
    QString s = BirthPhrase(project, person, QString(), QString());
    s = DeathPhrase(project, person, s, QStringLiteral(", "));
    if (s.isEmpty())
        return suffix;
    s = prefix + s + suffix;
    s.replace(QLatin1String(".."), QLatin1String("."));
    s.replace(QLatin1String(". ,"), QLatin1String(".,"));
    return TidyBlanksBeforeStops(s);
}
