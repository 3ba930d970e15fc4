// GEDCOM date phrases into the program's date text, which
// __VKData::ParseLegacyText reads.
#include "core/TextConversion.h"
#include "sources/GedcomReader.h"

namespace {

constexpr int kTail = 100;  // longest part taken from a phrase

// "12 DEC 1850" -> "12-12-1850", "DEC 1850" -> "12-1850".
void replaceMonths(QString& text) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int m = 0; m < 12; ++m)
        text.replace(QLatin1Char(' ') + QLatin1String(months[m]) + QLatin1Char(' '),
                     QStringLiteral("-%1-").arg(m + 1, 2, 10, QLatin1Char('0')));
    for (int m = 0; m < 12; ++m)
        text.replace(QLatin1String(months[m]) + QLatin1Char(' '), QStringLiteral("%1-").arg(m + 1, 2, 10, QLatin1Char('0')));
}

// A one-digit day ("1-01-1900") gets its leading zero.
void padDay(QString& text) {
    if (text.size() == 9)
        text.prepend(QLatin1Char('0'));
}

}  // namespace

QString GedcomReader::ConvertDate(const QString& phrase) {
    const QString s = phrase.toUpper();
    if (s.isEmpty())
        return QString();
    if (s.size() == 4) {
        int year = 0;
        return TryStrToInt(s, year) ? s : QString();
    }

    QString prefix;
    QString first = s;
    QString second;
    const QStringView head = QStringView(s).left(3);
    if (head == u"ABT" || head == u"BEF" || head == u"AFT" || head == u"CAL" || head == u"EST") {
        prefix = head.toString() + QLatin1Char(' ');
        first = s.mid(4, kTail);
    } else if (head == u"TO ") {
        prefix = QStringLiteral("TO ");
        first = s.mid(3, kTail);
    } else if (head == u"FRO") {
        const qsizetype to = s.indexOf(QLatin1String("TO"));
        if (to >= 0) {
            second = s.mid(to + 3, kTail);
            first = s.left(to - 1).mid(5, kTail);
        } else {
            prefix = QStringLiteral("FROM ");
            first = s.mid(5, kTail);
        }
    } else if (head == u"BET") {
        const qsizetype andAt = s.indexOf(QLatin1String("AND"));
        second = s.mid(andAt + 4, kTail);
        first = andAt < 0 ? QString() : s.left(andAt - 1).mid(4, kTail);
    }

    replaceMonths(first);
    if (!second.isEmpty())
        replaceMonths(second);

    prefix.replace(QLatin1String("FROM"), QLatin1String("od"));
    prefix.replace(QLatin1String("TO"), QLatin1String("do"));
    prefix.replace(QLatin1String("CAL"), QLatin1String("ABT"));
    prefix.replace(QLatin1String("EST"), QLatin1String("ABT"));
    prefix.replace(QLatin1String("ABT"), QStringLiteral("około"));
    prefix.replace(QLatin1String("BEF"), QLatin1String("przed"));
    prefix.replace(QLatin1String("AFT"), QLatin1String("po"));

    padDay(first);
    padDay(second);
    const QString result = second.isEmpty() ? prefix + first : first + QStringLiteral(" - ") + second;
    return result.trimmed();
}
