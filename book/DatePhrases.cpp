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

// " r." with the project's no-break space, when the switch is on, and
// after a year before Christ the no-break space and BeforeChristWord ("8
// r. p.n.e.").
QString yearSuffix(const GF_WachlarzProjekt& project, int year) {
    QString suffix;
    if (DateSuffixR) {
        const QString abbreviation = text(QStringLiteral("LABEL_SKROT_ROK"));
        if (!abbreviation.isEmpty())
            suffix = project.TwardaSpacja + abbreviation;
    }
    return suffix + BeforeChristText(year, project.TwardaSpacja);
}

bool hasMonth(const DatePart& part) { return part.Month >= 1 && part.Month <= 12; }

// A part in the genitive ("5 stycznia 1900", "stycznia 1900", "1900").
QString genitivePart(const DatePart& part) {
    const QString year = YearNumberText(part.Year);
    if (!hasMonth(part))
        return year;
    const QString month = text(monthKey("LABEL_DOP_MSC_", part.Month)) + ' ' + year;
    return part.Day != 0 ? QString::number(part.Day) + ' ' + month : month;
}

// The qualifier's words as the lists show them ("od", "do około"), also
// when the program shows dates with symbols: a sentence wants words.
class QualifierWords {
public:
    QualifierWords() : symbols_(DateSymbolMode) { DateSymbolMode = false; }
    ~QualifierWords() { DateSymbolMode = symbols_; }
    QualifierWords(const QualifierWords&) = delete;
    QualifierWords& operator=(const QualifierWords&) = delete;

private:
    bool symbols_;
};

// One end of a range given alone: from ('4'), to ('5'), from about ('8',
// '0'), to about ('9').
bool isRangeEnd(char qualifier) {
    return qualifier == '4' || qualifier == '5' || qualifier == '8' || qualifier == '9' || qualifier == '0';
}

// The words of one date on one line: the blanks between them become the
// project's no-break space.
QString unbroken(const GF_WachlarzProjekt& project, QString words) {
    const QString space = project.TwardaSpacja.isEmpty() ? QString(QChar(0x00A0)) : project.TwardaSpacja;
    return words.replace(QLatin1Char(' '), space);
}

// The phrase of one date with its year suffix.
QString singlePhrase(const GF_WachlarzProjekt& project, const __VKData& date) {
    const DatePart& part = date.First;
    const QString year = YearNumberText(part.Year);
    const QString suffix = yearSuffix(project, part.Year);
    // A range's end alone reads with the words of the date's own text
    // ("zmarł do około 1032", where the lists show "+do około 1032"):
    // "od" and "do" take the genitive.
    if (date.IsQualified() && isRangeEnd(date.Qualifier)) {
        const QualifierWords words;
        return unbroken(project, date.QualifierText() + ' ' + genitivePart(part) + suffix);
    }
    const QString word = date.IsQualified() ? date.QualifierClassText() : QString();
    if (!word.isEmpty()) {
        // The class word stays with the date; a word before it
        // ("prawdopodobnie około") may end a line.
        const qsizetype lead = word.lastIndexOf(QLatin1Char(' ')) + 1;
        const auto phrase = [&](const QString& date) {
            return word.left(lead) + unbroken(project, word.mid(lead) + ' ' + date + suffix);
        };
        if (!hasMonth(part))
            return phrase(year);
        // "przed marcem 1900", "po marcu 1900", but with a day the month is
        // in the genitive after every word: "przed 5 marca 1900".
        if (part.Day != 0)
            return phrase(genitivePart(part));
        const QString month = text(QLatin1String("LABEL_MSC_") + date.QualifierClassUpper() + '_' +
                                   QString::number(part.Month));
        return phrase(month + ' ' + year);
    }
    if (!hasMonth(part))
        return unbroken(project, text(QStringLiteral("LABEL_W_ROKU")) + ' ' + year + suffix);
    if (part.Day == 0)
        return unbroken(project, text(monthKey("LABEL_W_MSC_", part.Month)) + ' ' + year + suffix);
    return unbroken(project, QString::number(part.Day) + ' ' + text(monthKey("LABEL_DOP_MSC_", part.Month)) + ' ' +
                                 year + suffix);
}

bool hasPhrase(const __VKData& date) { return !date.NNMark && date.First.Year != 0; }

}  // namespace

QString DatePhrase(const GF_WachlarzProjekt& project, const __VKData& date) {
    if (!hasPhrase(date))
        return QString();
    if (date.IsRange() && date.Second.Year != 0)
        return DateRangePhrase(project, date);
    return singlePhrase(project, date);
}

QString DateRangePhrase(const GF_WachlarzProjekt& project, const __VKData& date) {
    if (!hasPhrase(date))
        return QString();
    if (date.Second.Year == 0)
        return singlePhrase(project, date);
    const QualifierWords words;
    return text(QStringLiteral("LABEL_W_OKRESIE")) + ' ' +
           unbroken(project, date.QualifierText() + ' ' + genitivePart(date.First) +
                                 yearSuffix(project, date.First.Year)) +
           ' ' +
           unbroken(project, date.RangeSeparatorText().trimmed() + ' ' + genitivePart(date.Second) +
                                 yearSuffix(project, date.Second.Year));
}

bool FamilyHasEnd(const VK_Rodzina& family) {
    return (!family.DataKonca.NNMark && family.DataKonca.First.Year != 0) || !IsBlankText(family.MiejsceKonca);
}
