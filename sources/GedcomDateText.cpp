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
// ParseLegacyText takes them (a year from 1). Read in place: the check runs
// on every phrase the reader reads.
bool isDatePart(QStringView part) {
    const qsizetype n = part.size();
    const bool sign = n == 5 || n == 8 || n == 11;
    if (!sign && n != 4 && n != 7 && n != 10)
        return false;
    const qsizetype yearAt = n - 4;
    if (sign && part[yearAt - 1] != QLatin1Char('-'))
        return false;
    // Before the year: "", "MM-" or "DD-MM-".
    const qsizetype head = yearAt - (sign ? 1 : 0);
    for (qsizetype i = 0; i < head; ++i)
        if (i % 3 == 2 ? part[i] != QLatin1Char('-') : !isDigit(part[i]))
            return false;
    for (qsizetype i = yearAt; i < n; ++i)
        if (!isDigit(part[i]))
            return false;
    const auto number = [&](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i)
            value = value * 10 + (part[i].unicode() - u'0');
        return value;
    };
    const int day = head == 6 ? number(0, 2) : 1;
    const int month = head == 6 ? number(3, 2) : head == 3 ? number(0, 2) : 1;
    const int year = number(yearAt, 4);
    // TryEncodeDate's test, which ParseLegacyText applies.
    return year >= 1 && QDate::isValid(sign ? -year : year, month, day);
}

// The end of a range or the date after a qualifier without its "około ".
QStringView withoutAbout(QStringView end) { return TagIs(end.left(6), u"około ") ? end.mid(6) : end; }

// One end of a range: a date part or "?" (an end not known), either about.
bool isRangeEnd(QStringView end) {
    end = withoutAbout(end);
    return TagIs(end, u"?") || isDatePart(end);
}

}  // namespace

bool GedcomDateWords::IsWholeDateText(QStringView text) {
    const qsizetype range = RangeAt(text);
    if (range >= 0) {
        const QStringView start = text.left(range), end = text.mid(range + 3);
        // Not two ends unknown: a range needs one date.
        return isRangeEnd(start) && isRangeEnd(end) &&
               (isDatePart(withoutAbout(start)) || isDatePart(withoutAbout(end)));
    }
    qsizetype blank = 0;
    while (blank < text.size() && text[blank] != QLatin1Char(' '))
        ++blank;
    if (blank == text.size())
        return isDatePart(text);
    const QStringView word = text.left(blank);
    if (TagIs(word, u"około") || TagIs(word, u"przed") || TagIs(word, u"po") || TagIs(word, u"od") ||
        TagIs(word, u"do") || TagIs(word, u"?"))
        return isDatePart(text.mid(blank + 1));
    return false;
}
