// Whether the text a GEDCOM date phrase became is one whole date text:
// __VKData::ParseLegacyText reads past a word it does not know before a
// date ("NOT 1694" would read as 1694) and reads a range with an
// unreadable end as its other end, so the reader checks its own text.
#include <QStringList>

#include "core/VKData.h"
#include "sources/GedcomDateWords.h"

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "DD-MM-YYYY", "MM-YYYY" or "YYYY", the year with its sign when it is
// before Christ, and a day, month and year that exist.
bool isDatePart(QStringView part) {
    static const QLatin1String shapes[] = {QLatin1String("9999"), QLatin1String("99-9999"),
                                           QLatin1String("99-99-9999")};
    bool shaped = false;
    for (const QLatin1String shape : shapes) {
        const qsizetype sign = part.size() - shape.size();
        if (sign != 0 && (sign != 1 || part[shape.size() - 4] != QLatin1Char('-')))
            continue;
        shaped = true;
        for (qsizetype i = 0, at = 0; i < shape.size(); ++i, ++at) {
            if (sign && i == shape.size() - 4)
                ++at;
            if (shape[i] == QLatin1Char('9') ? !isDigit(part[at]) : part[at] != QLatin1Char('-'))
                shaped = false;
        }
        if (shaped)
            break;
    }
    if (!shaped)
        return false;
    __VKData date;
    date.ParseLegacyText(part.toString());
    return !date.IsEmpty();
}

// One end of a range: a date part or "?" (an end not known), either about.
bool isRangeEnd(QStringView end) {
    if (end.startsWith(u"około "))
        end = end.mid(6);
    return end == QLatin1String("?") || isDatePart(end);
}

}  // namespace

bool GedcomDateWords::IsWholeDateText(QStringView text) {
    const qsizetype range = text.indexOf(QLatin1String(" - "));
    if (range >= 0) {
        const QStringView start = text.left(range), end = text.mid(range + 3);
        // Not two ends unknown: a range needs one date.
        return isRangeEnd(start) && isRangeEnd(end) && (isDatePart(start.mid(start.lastIndexOf(u' ') + 1)) ||
                                                         isDatePart(end.mid(end.lastIndexOf(u' ') + 1)));
    }
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return isDatePart(text);
    static const QStringList qualifiers = {QStringLiteral("około"), QStringLiteral("przed"), QStringLiteral("po"),
                                           QStringLiteral("od"),    QStringLiteral("do"),    QStringLiteral("?")};
    return qualifiers.contains(text.left(blank)) && isDatePart(text.mid(blank + 1));
}
