// Whether the text a GEDCOM date phrase became is one whole date text:
// __VKData::ParseLegacyText reads past a word it does not know before a
// date ("NOT 1694" would read as 1694) and reads a range with an
// unreadable end as its other end, so the reader checks its own text.
#include <QDate>

#include "sources/GedcomDateWords.h"

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "DD-MM-YYYY", "MM-YYYY" or "YYYY", the year with its sign when it is
// before Christ ("12-08--1401"), and a day, month and year that exist, as
// ParseLegacyText takes them (a year from 1).
bool isDatePart(QStringView part) {
    static const QLatin1String shapes[] = {QLatin1String("9999"), QLatin1String("99-9999"),
                                           QLatin1String("99-99-9999")};
    for (const QLatin1String shape : shapes) {
        const qsizetype sign = part.size() - shape.size();
        const qsizetype yearAt = shape.size() - 4;
        if (sign != 0 && (sign != 1 || part[yearAt] != QLatin1Char('-')))
            continue;
        bool shaped = true;
        for (qsizetype i = 0; i < shape.size() && shaped; ++i) {
            const QChar c = part[i < yearAt ? i : i + sign];
            shaped = shape[i] == QLatin1Char('9') ? isDigit(c) : c == QLatin1Char('-');
        }
        if (!shaped)
            continue;
        const auto number = [&](qsizetype at, qsizetype digits) {
            int value = 0;
            for (qsizetype i = at; i < at + digits; ++i)
                value = value * 10 + (part[i].unicode() - u'0');
            return value;
        };
        const int day = shape.size() == 10 ? number(0, 2) : 1;
        const int month = shape.size() == 10 ? number(3, 2) : shape.size() == 7 ? number(0, 2) : 1;
        const int year = number(part.size() - 4, 4);
        // TryEncodeDate's test, which ParseLegacyText applies.
        return year >= 1 && QDate::isValid(sign ? -year : year, month, day);
    }
    return false;
}

// One end of a range: a date part or "?" (an end not known), either about.
bool isRangeEnd(QStringView end) {
    if (end.startsWith(u"około "))
        end = end.mid(6);
    return end == QLatin1String("?") || isDatePart(end);
}

}  // namespace

bool GedcomDateWords::IsWholeDateText(QStringView text) {
    const qsizetype range = RangeAt(text);
    if (range >= 0) {
        const QStringView start = text.left(range), end = text.mid(range + 3);
        // Not two ends unknown: a range needs one date.
        const auto date = [](QStringView end) { return isDatePart(end.mid(end.startsWith(u"około ") ? 6 : 0)); };
        return isRangeEnd(start) && isRangeEnd(end) && (date(start) || date(end));
    }
    qsizetype blank = 0;
    while (blank < text.size() && text[blank] != QLatin1Char(' '))
        ++blank;
    if (blank == text.size())
        return isDatePart(text);
    const QStringView word = text.left(blank);
    for (const QStringView qualifier : {QStringView(u"około"), QStringView(u"przed"), QStringView(u"po"),
                                        QStringView(u"od"), QStringView(u"do"), QStringView(u"?")})
        if (word == qualifier)
            return isDatePart(text.mid(blank + 1));
    return false;
}
