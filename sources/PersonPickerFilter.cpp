#include "sources/PersonPickerFilter.h"

#include "platform/WildcardMatch.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

QStringList PersonSearchPatterns(const QString& searchText) {
    // The list control's delimited-text reading with a strict blank
    // delimiter: a trailing blank still ends one more (empty) word.
    QStringList words;
    const qsizetype n = searchText.size();
    qsizetype i = 0;
    while (i < n) {
        QString word;
        if (searchText[i] == u'"') {
            ++i;
            while (i < n) {
                if (searchText[i] == u'"') {
                    if (i + 1 < n && searchText[i + 1] == u'"') {
                        word += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += searchText[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && searchText[i] != u' ')
                ++i;
            word = searchText.mid(start, i - start);
        }
        words << word;
        if (i < n && searchText[i] == u' ') {
            ++i;
            if (i == n)
                words << QString();
        }
    }
    QStringList patterns;
    patterns.reserve(words.size());
    for (const QString& word : words)
        patterns << u'*' + word.toUpper() + u'*';
    return patterns;
}

namespace {
QStringList searchedTexts(const VK_Osoba& person) {
    QStringList texts;
    if (!person.Nazwisko.isEmpty())
        texts << person.Nazwisko.toUpper();
    if (!person.Imie.isEmpty())
        texts << person.Imie.toUpper();
    texts << (person.GedcomId.isEmpty() ? QString::number(person.ID) : person.GedcomId.toUpper());
    if (!person.Rodowe.isEmpty())
        texts << person.Rodowe.toUpper();
    if (!person.DataUr.IsEmpty())
        texts << person.DataUr.ToDisplayText(true, false).toUpper();
    if (person.Zmarla && !person.DataZg.IsEmpty())
        texts << person.DataZg.ToDisplayText(true, false).toUpper();
    return texts;
}
}  // namespace

bool PersonMatchesSearch(const VK_Osoba& person, const QStringList& patterns) {
    if (patterns.isEmpty())
        return true;
    const QStringList texts = searchedTexts(person);
    for (const QString& pattern : patterns) {
        bool found = false;
        for (const QString& text : texts)
            if (Platform::WildcardMatch(text, pattern)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

bool PersonPassesFilters(const VK_Osoba& person, const PersonPickerCriteria& criteria) {
    return (criteria.Zmarle || person.Zmarla != 1) && (criteria.Zyjace || person.Zmarla != 0) &&
           (!criteria.ZdjecieDomyslne || person.IdZdjecieDomyslne != -1) &&
           (criteria.Kobiety || person.Plec != 0) && (criteria.Mezczyzni || person.Plec != 1);
}

std::vector<int> SelectPickerPersons(const VK_Baza& model, const PersonPickerCriteria& criteria) {
    const QStringList patterns = PersonSearchPatterns(criteria.Szukaj);
    std::vector<int> chosen;
    for (int i = 0; i < model.PersonCount(); ++i) {
        const VK_Osoba& person = model.PersonAt(i);
        if (!PersonPassesFilters(person, criteria) || !PersonMatchesSearch(person, patterns))
            continue;
        chosen.push_back(i);
        if (criteria.Tylko200 && int(chosen.size()) >= PersonPickerRowCap)
            break;
    }
    return chosen;
}

QString PersonPickerIdText(const VK_Osoba& person) {
    if (person.GedcomId.isEmpty())
        return QString::number(person.ID);
    return QString(person.GedcomId).remove(u'@');
}

QStringList PersonPickerRowTexts(const VK_Osoba& person, int runningNumber, VK_Baza& model) {
    const QString sex = person.Plec == 0 ? QStringLiteral("K") : person.Plec == 1 ? QStringLiteral("M")
                                                                                 : QStringLiteral("?");
    QString death, deathPlace;
    if (person.Zmarla) {
        death = person.DataZg.ToDisplayText(false, true);
        if (death.isEmpty())
            death = QStringLiteral("+");
        deathPlace = person.MiejsceZg;
    }
    const QString photo =
        person.IdZdjecieDomyslne == -1 ? QString() : model.GetPhotoFile(person.IdZdjecieDomyslne, false);
    return {QString(),
            QString::number(runningNumber),
            person.FormatName(VK_Osoba::NameSurnameGivenMaiden),
            person.Rodowe,
            sex,
            PersonPickerIdText(person),
            person.DataUr.ToDisplayText(false, true),
            person.MiejsceUr,
            death,
            deathPlace,
            photo};
}

QString PersonPreviewHtml(const VK_Osoba& person, const QString& maidenLabel, const QString& languageCode) {
    QStringList lines;
    lines << QStringLiteral("<p align=\"center\">") << person.Imie << person.Nazwisko;
    if (!person.Rodowe.isEmpty() && person.Rodowe != person.Nazwisko)
        lines << (languageCode == QLatin1String("PL") ? maidenLabel + person.Rodowe
                                                      : u'(' + person.Rodowe + u')');
    lines << AppendPersonBirthText(QString(), person, QStringLiteral("<BR>"), QStringLiteral("*"), false, false);
    lines << AppendPersonDeathText(QString(), person, QStringLiteral("<BR>"), QStringLiteral("+"), false, true);
    lines << QStringLiteral("</p>");
    return lines.join(QStringLiteral("\r\n"));
}
