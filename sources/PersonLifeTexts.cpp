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
    if (!person.Zmarla)
        return text;
    const QString date = dateWithPlace(person.DataZg, person.MiejsceZg, withPlace);
    const QString shown = date.isEmpty() && questionMark ? QStringLiteral("?") : date;
    return append(std::move(text), separator, prefix + shown);
}
