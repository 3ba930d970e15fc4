#include "sources/PersonLifeTexts.h"

#include "core/BlankText.h"
#include "sources/VKOsoba.h"

namespace {
QString dateWithPlace(const __VKData& date, const QString& place, bool withPlace) {
    QString text = date.ToDisplayText(false, true);
    if (withPlace && !text.isEmpty())
        text = TrimBlanks(text + ' ' + place);
    return text;
}

QString append(QString text, const QString& separator, const QString& part) {
    if (!text.isEmpty())
        text += separator;
    return text + part;
}

QString appendDeath(QString text, const VK_Osoba& person, bool deceased, const QString& separator,
                    const QString& prefix, bool withPlace, bool questionMark) {
    if (!deceased)
        return text;
    const QString date = dateWithPlace(person.DataZg, person.MiejsceZg, withPlace);
    const QString shown = date.isEmpty() && questionMark ? QStringLiteral("?") : date;
    return append(std::move(text), separator, prefix + shown);
}
}  // namespace

QString AppendPersonBirthText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool force) {
    const QString date = dateWithPlace(person.DataUr, person.MiejsceUr, withPlace);
    if (date.isEmpty() && !force)
        return text;
    return append(std::move(text), separator, prefix + date);
}

QString AppendPersonDeathText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool questionMark) {
    return appendDeath(std::move(text), person, person.IsDeceased(), separator, prefix, withPlace, questionMark);
}

QString AppendCountedDeathText(QString text, const VK_Osoba& person, const QString& separator,
                               const QString& prefix, bool withPlace, bool questionMark) {
    return appendDeath(std::move(text), person, person.CountsAsDeceased(), separator, prefix, withPlace,
                       questionMark);
}
