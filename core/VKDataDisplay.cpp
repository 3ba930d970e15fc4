#include "core/VKData.h"

#include "core/DateLocale.h"
#include "core/DateSettings.h"
#include "core/DateTime.h"

// The texts a date is shown as, under the program-wide display settings.

QString YearNumberText(int year) { return QString::number(qAbs(year)); }

QString BeforeChristText(int year, const QString& space) {
    return year < 0 ? space + BeforeChristWord : QString();
}

QString YearText(int year) { return YearNumberText(year) + BeforeChristText(year, QString(QChar(0x00A0))); }

namespace {

QString suffixText(bool withSuffix) {
    return withSuffix && DateSuffixR ? QStringLiteral("\u00A0r.") : QString();
}

bool monthsByName() { return DateFormatKind == 3 || DateFormatKind == 6; }

QString monthYearJoin() {
    return DateFormatKind == 2 || DateFormatKind == 5 ? QStringLiteral("/") : QStringLiteral("-");
}

QString twoDigits(int value) { return value >= 0 && value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value); }

const QString kNoBreakSpace = QString(QChar(0x00A0));

// A part without its leading blank. Complete parts follow DateFormat; the
// others show what is known, a month by name or by number before the year.
// A day without month or year (only a damaged stored text has one) cannot
// be shown as a day and is left out. A year before Christ is shown by its
// number, the word after the suffix ("990 r. p.n.e.").
QString partText(const DatePart& part, const QString& suffix, bool monthName) {
    const QString after = part.Year < 0 ? suffix + BeforeChristText(part.Year, kNoBreakSpace) : suffix;
    if (part.IsComplete())
        return FormatDatePattern(DateFormat, qAbs(part.Year), part.Month, part.Day) + after;
    QString out;
    if (part.Month != 0)
        out += monthName ? ShortMonthName(part.Month) : twoDigits(part.Month);
    if (part.Year != 0) {
        if (part.Month != 0)
            out += monthName ? QStringLiteral(" ") : monthYearJoin();
        out += YearNumberText(part.Year) + after;
    }
    return out;
}

// The group of a qualifier, told by its class word and its class name:
// before ('2' before, '5' to, '9' to about), after ('3' after, '4' from,
// '8' from about), about ('6', '7') and likely ('A'). Plain dates and '0'
// (from about ... to) have none.
enum class QualifierClass { None, Before, After, About, Likely };

QualifierClass qualifierClass(char qualifier) {
    switch (qualifier) {
    case '2':
    case '5':
    case '9':
        return QualifierClass::Before;
    case '3':
    case '4':
    case '8':
        return QualifierClass::After;
    case '6':
    case '7':
        return QualifierClass::About;
    case 'A':
        return QualifierClass::Likely;
    default:
        return QualifierClass::None;
    }
}

QString beforeSymbol() { return DateSymbolsAscii ? QStringLiteral("<") : QString(QChar(0x02C2)); }
QString afterSymbol() { return DateSymbolsAscii ? QStringLiteral(">") : QString(QChar(0x02C3)); }

}  // namespace

QString __VKData::QualifierText() const {
    const bool symbols = DateSymbolMode;
    switch (Qualifier) {
    case '0':
    case '8':
        return symbols ? QStringLiteral("od ~") : QStringLiteral("od ") + AboutWord;
    case '2':
        return symbols ? beforeSymbol() : QStringLiteral("przed");
    case '3':
        return symbols ? afterSymbol() : QStringLiteral("po");
    case '4':
        return QStringLiteral("od");
    case '5':
        return QStringLiteral("do");
    case '6':
    case '7':
        return symbols ? QStringLiteral("~") : AboutWord;
    case '9':
        return symbols ? QStringLiteral("do ~") : QStringLiteral("do ") + AboutWord;
    case 'A':
        return QStringLiteral("?");
    default:
        return QString();
    }
}

QString __VKData::RangeSeparatorText() const {
    switch (Qualifier) {
    case '4':
    case '0':
        return QStringLiteral(" do ");
    case '8':
        return DateSymbolMode ? QStringLiteral(" do ~ ") : QStringLiteral(" do ") + AboutWord + ' ';
    default:
        return QString();
    }
}

QString __VKData::QualifierClassUpper() const {
    switch (qualifierClass(Qualifier)) {
    case QualifierClass::Before:
        return QStringLiteral("PRZED");
    case QualifierClass::After:
        return QStringLiteral("PO");
    case QualifierClass::About:
    case QualifierClass::Likely:
        return QStringLiteral("OKOLO");
    case QualifierClass::None:
        break;
    }
    return QString();
}

QString __VKData::QualifierClassText() const {
    switch (qualifierClass(Qualifier)) {
    case QualifierClass::Before:
        return BeforeWord;
    case QualifierClass::After:
        return AfterWord;
    case QualifierClass::About:
        return AboutWord;
    case QualifierClass::Likely:
        return LikelyWord + ' ' + AboutWord;
    case QualifierClass::None:
        break;
    }
    return QString();
}

QString __VKData::ToDisplayText(bool yearOnly, bool withSuffix) const {
    if (NNMark)
        return NNDisplayText;
    // A qualifier alone ("około" of a date whose year was lost) says nothing.
    if (First.IsEmpty() && Second.IsEmpty())
        return QString();
    const QString suffix = suffixText(withSuffix);
    QString out = IsQualified() ? QualifierText() : QString();
    if (yearOnly) {
        if (First.Year == 0)
            return QString();
        out += ' ' + YearNumberText(First.Year) + suffix;
        if (First.Year < 0)
            out += BeforeChristText(First.Year, kNoBreakSpace);
        return out.trimmed();
    }
    const bool monthName = monthsByName();
    const QString first = partText(First, suffix, monthName);
    if (!first.isEmpty())
        out += ' ' + first;
    if (!Second.IsEmpty()) {
        QString separator = RangeSeparatorText();
        // A second part under a qualifier that has no range words comes only
        // from a damaged stored text; keep the two dates apart.
        if (separator.isEmpty() && !out.trimmed().isEmpty())
            separator = QStringLiteral(" - ");
        out += separator + partText(Second, suffix, monthName);
    }
    return out.trimmed();
}

QString __VKData::FirstPartDisplayText(bool withSuffix) const {
    if (First.IsEmpty())
        return QString();
    return (QStringLiteral("~ ") + partText(First, suffixText(withSuffix), false)).trimmed();
}
