#include "book/DatePhrases.h"

#include "core/BlankText.h"
#include "core/DateSettings.h"
#include "core/LangManager.h"
#include "core/VKData.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKRodzina.h"

namespace {

QString text(const QString& key) { return GetText(key); }

QString monthKey(const char* prefix, int month) { return QLatin1String(prefix) + QString::number(month); }

// " r." with the project's no-break space, when the switch is on.
QString yearSuffix(const GF_WachlarzProjekt& project) {
    if (!DateSuffixR)
        return QString();
    const QString abbreviation = text(QStringLiteral("LABEL_SKROT_ROK"));
    return abbreviation.isEmpty() ? QString() : project.TwardaSpacja + abbreviation;
}

bool hasMonth(const DatePart& part) { return part.Month >= 1 && part.Month <= 12; }

// A part in the genitive ("5 stycznia 1900", "stycznia 1900", "1900").
QString genitivePart(const DatePart& part) {
    const QString year = QString::number(part.Year);
    if (!hasMonth(part))
        return year;
    const QString month = text(monthKey("LABEL_DOP_MSC_", part.Month)) + ' ' + year;
    return part.Day != 0 ? QString::number(part.Day) + ' ' + month : month;
}

QString singlePhrase(const __VKData& date) {
    const DatePart& part = date.First;
    const QString year = QString::number(part.Year);
    const QString word = date.IsQualified() ? date.QualifierClassText() : QString();
    if (!word.isEmpty()) {
        if (!hasMonth(part))
            return word + ' ' + year;
        // "przed marcem 1900", "po marcu 1900", but with a day the month is
        // in the genitive after every word: "przed 5 marca 1900".
        if (part.Day != 0)
            return word + ' ' + genitivePart(part);
        const QString month = text(QLatin1String("LABEL_MSC_") + date.QualifierClassUpper() + '_' +
                                   QString::number(part.Month));
        return word + ' ' + month + ' ' + year;
    }
    if (!hasMonth(part))
        return text(QStringLiteral("LABEL_W_ROKU")) + ' ' + year;
    if (part.Day == 0)
        return text(monthKey("LABEL_W_MSC_", part.Month)) + ' ' + year;
    return QString::number(part.Day) + ' ' + text(monthKey("LABEL_DOP_MSC_", part.Month)) + ' ' + year;
}

bool hasPhrase(const __VKData& date) { return !date.NNMark && date.First.Year != 0; }

}  // namespace

QString DatePhrase(const GF_WachlarzProjekt& project, const __VKData& date) {
    if (!hasPhrase(date))
        return QString();
    if (date.IsRange() && date.Second.Year != 0)
        return DateRangePhrase(project, date);
    return singlePhrase(date) + yearSuffix(project);
}

QString DateRangePhrase(const GF_WachlarzProjekt& project, const __VKData& date) {
    if (!hasPhrase(date))
        return QString();
    if (date.Second.Year == 0)
        return singlePhrase(date) + yearSuffix(project);
    const QString suffix = yearSuffix(project);
    const bool symbols = DateSymbolMode;
    DateSymbolMode = false;  // the sentence wants the qualifier's words
    const QString qualifier = date.QualifierText();
    const QString separator = date.RangeSeparatorText();
    DateSymbolMode = symbols;
    return text(QStringLiteral("LABEL_W_OKRESIE")) + ' ' + qualifier + ' ' + genitivePart(date.First) + suffix +
           separator + genitivePart(date.Second) + suffix;
}

bool FamilyHasEnd(const VK_Rodzina& family) {
    return (!family.DataKonca.NNMark && family.DataKonca.First.Year != 0) || !IsBlankText(family.MiejsceKonca);
}
