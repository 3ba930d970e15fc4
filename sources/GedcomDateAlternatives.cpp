// Dates the author of a GEDCOM date phrase could not choose between: two
// years that make no dual year ("935/950") and dates joined by joiners
// ("1076 or 1088", "1030 or 36", "1-3 JUL 1035"), each run read once.
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/VKData.h"
#include "sources/GedcomDateWords.h"

using namespace GedcomDateWords;

namespace {

// One date among the tokens of a phrase: its day and month as written
// (empty when not given), its year and the mark of a year before Christ.
struct WrittenDate {
    QString day, month;
    int year = 0;
    qsizetype yearDigits = 0;
    bool inPart = false;  // without a year, which the date after it gives
    bool beforeChrist = false;
    qsizetype end = 0;  // the token after it

    QString Text() const {
        QStringList parts;
        if (!day.isEmpty())
            parts << day;
        if (!month.isEmpty())
            parts << month;
        parts << QString::number(year);
        if (beforeChrist)
            parts << kBeforeChrist;
        return parts.join(QLatin1Char(' '));
    }
    bool YearOnly() const { return day.isEmpty() && month.isEmpty(); }
};

// The date at token `i`: a day, a month and a year, a month and a year, or
// a year, each with the mark of a year before Christ after it. With
// `inPart` also a day and a month or a month alone, which only the date
// after a joiner can complete ("1 JUL - 3 AUG 1035").
bool dateAt(const QStringList& tokens, qsizetype i, bool inPart, WrittenDate& date) {
    const qsizetype n = tokens.size();
    date = WrittenDate();
    if (i >= n)
        return false;
    const auto takeYear = [&](qsizetype at) {
        if (at >= n || !IsYearToken(tokens[at]))
            return false;
        date.year = tokens[at].toInt();
        date.yearDigits = tokens[at].size();
        date.end = at + 1;
        return true;
    };
    if (Digits(tokens[i], 1, 2) && i + 1 < n && MonthNumber(tokens[i + 1])) {
        date.day = tokens[i];
        date.month = tokens[i + 1];
        if (!takeYear(i + 2)) {
            if (!inPart)
                return false;
            date.inPart = true;
            date.end = i + 2;
        }
    } else if (MonthNumber(tokens[i])) {
        date.month = tokens[i];
        if (!takeYear(i + 1)) {
            if (!inPart)
                return false;
            date.inPart = true;
            date.end = i + 1;
        }
    } else if ((i + 1 < n && MonthNumber(tokens[i + 1])) || !takeYear(i)) {
        return false;
    }
    if (date.end < n && tokens[date.end] == kBeforeChrist) {
        date.beforeChrist = true;
        ++date.end;
    }
    return true;
}

// Reads a date beside the one before it in a run of alternatives. A date
// written in part takes what it lacks from the date after it ("1 JUL - 3
// AUG 1035"), and so does a number that can be a day before a date with a
// day ("1 - 3 JUL 1035"); a year alone that is shorter than the year before
// it takes that year's leading digits ("1030 or 36" is 1036), and after a
// hyphen alone (`range`: "1698 - 01" is 1698 to 1701) it is the later end
// of a range (LaterYear). False when the two make no pair.
bool readBeside(WrittenDate& before, WrittenDate& date, bool range) {
    if (before.inPart) {
        if (date.month.isEmpty())
            return false;
        before.inPart = false;
        before.year = date.year;
        before.yearDigits = date.yearDigits;
        before.beforeChrist = before.beforeChrist || date.beforeChrist;
        return true;
    }
    if (before.YearOnly() && before.yearDigits <= 2 && !before.beforeChrist && !date.day.isEmpty() &&
        QDate::isValid(date.beforeChrist ? -date.year : date.year, MonthNumber(date.month), before.year)) {
        before.day = QString::number(before.year);
        before.month = date.month;
        before.year = date.year;
        before.yearDigits = date.yearDigits;
        return true;
    }
    if (date.YearOnly() && date.yearDigits < before.yearDigits) {
        date.year = range && !before.beforeChrist && !date.beforeChrist
                        ? LaterYear(before.year, date.year, date.yearDigits)
                        : WithLeadingDigits(before.year, date.year, date.yearDigits);
        date.yearDigits = before.yearDigits;
    }
    return true;
}

// The reading of a date alone, to order the dates of a run; false for a
// day that does not exist ("31 JUN 1900").
bool orderOf(const WrittenDate& date, double& order) {
    __VKData value;
    value.ParseLegacyText(ConvertSpelled(date.Text()));
    order = value.SortValue();
    return !value.IsEmpty();
}

// A run of dates joined by joiners from token `i` ("1076 OR 1088", "30 APR
// 782 - 783", "1000 OR 1001 OR 1002", "ABT 1183 OR ABT 1195"): its
// earliest and latest date, and the token after it. A mark of a year
// before Christ after a date marks the dates before it; an "about" inside
// the run goes to `doubt`. False when no run starts there or a date of it
// does not exist, which leaves the phrase unread.
bool readRun(const QStringList& tokens, qsizetype i, QString& earliest, QString& latest, qsizetype& end,
             Doubt& doubt) {
    const qsizetype n = tokens.size();
    std::vector<WrittenDate> dates(1);
    if (!dateAt(tokens, i, true, dates[0]))
        return false;
    bool about = false;
    for (;;) {
        qsizetype k = dates.back().end;
        const qsizetype joined = k;
        bool range = true;
        for (; k < n && IsJoiner(tokens[k]); ++k)
            range = range && TagIs(tokens[k], u"-");
        if (k == joined)
            break;
        bool aboutHere = false;
        while (k < n && IsAboutWord(tokens[k])) {
            ++k;
            aboutHere = true;
        }
        WrittenDate next;
        if (!dateAt(tokens, k, false, next) || !readBeside(dates.back(), next, range))
            break;
        about = about || aboutHere;
        dates.push_back(next);
    }
    if (dates.size() < 2)
        return false;
    bool beforeChrist = false;
    for (auto date = dates.rbegin(); date != dates.rend(); ++date)
        date->beforeChrist = beforeChrist = beforeChrist || date->beforeChrist;
    size_t first = 0, last = 0;
    double firstOrder = 0;
    if (!orderOf(dates[0], firstOrder))
        return false;
    double lastOrder = firstOrder;
    for (size_t d = 1; d < dates.size(); ++d) {
        double order = 0;
        if (!orderOf(dates[d], order))
            return false;
        if (order < firstOrder) {
            first = d;
            firstOrder = order;
        }
        if (order > lastOrder) {
            last = d;
            lastOrder = order;
        }
    }
    earliest = dates[first].Text();
    latest = dates[last].Text();
    end = dates.back().end;
    doubt.about = doubt.about || about;
    return true;
}

}  // namespace

// Two dates the author could not choose between: two years that make no
// dual year, written as one token ("935/950", "ABT 1103/1105", "1401/8
// B.C."), or dates joined by a run of joiners ("1076 OR 1088", "30 APR 782
// - 783"). Before them is before the latest, after them after the
// earliest; the start of a range is its earliest and the end its latest;
// "about" stays on both ends of the range between them, and a plain run is
// the range itself. Each run is read once, so a phrase of any number of
// them reads in one pass. False when the phrase has none.
bool GedcomDateWords::ReadAlternatives(const QString& s, QString& text, Doubt& doubt) {
    if (!s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char('-')) && !s.contains(QLatin1Char('&')) &&
        !s.contains(QLatin1Char('?')) && !s.contains(QLatin1String(" OR ")))
        return false;
    const QStringList tokens = s.split(QLatin1Char(' '));
    const qsizetype n = tokens.size();
    enum { Both, Earliest, Latest, ByRangeEnd } keep = Both;
    const QStringView head = QStringView(s).left(3);
    if (TagIs(head, u"BEF") || TagIs(head, u"TO "))
        keep = Latest;
    else if (TagIs(head, u"AFT"))
        keep = Earliest;
    else if (TagIs(head, u"FRO") || TagIs(head, u"BET"))
        keep = ByRangeEnd;
    const qsizetype rangeEnd =
        keep == ByRangeEnd ? std::max(tokens.indexOf(QStringLiteral("TO")), tokens.indexOf(QStringLiteral("AND"))) : -1;
    // Whether a mark of a year before Christ follows a token before the end
    // of its part of a range: a pair of years is marked by it.
    std::vector<char> markedAhead(size_t(n) + 1, 0);
    for (qsizetype i = n - 2; i >= 0; --i) {
        const QString& next = tokens[i + 1];
        markedAhead[size_t(i)] =
            next == kBeforeChrist || (!TagIs(next, u"AND") && !TagIs(next, u"TO") && markedAhead[size_t(i) + 1]);
    }
    QStringList earlier, later, kept;
    bool found = false;
    const auto add = [&](qsizetype at, const QString& earliest, const QString& latest) {
        earlier << earliest;
        later << latest;
        kept << (keep == Latest || (keep == ByRangeEnd && rangeEnd >= 0 && at > rangeEnd) ? latest : earliest);
    };
    for (qsizetype i = 0; i < n;) {
        // A hyphen and two digits may be a year and a month: only a slash
        // or a hyphen between two whole years joins a pair.
        YearPair pair;
        if (ReadYearPair(tokens[i], pair) && (pair.slash || pair.modulus >= pair.firstModulus)) {
            const int low = std::min(pair.first, pair.Second()), high = std::max(pair.first, pair.Second());
            const bool beforeChrist = markedAhead[size_t(i)];
            add(i, QString::number(beforeChrist ? high : low), QString::number(beforeChrist ? low : high));
            found = true;
            ++i;
            continue;
        }
        QString earliest, latest;
        qsizetype end = i;
        if (readRun(tokens, i, earliest, latest, end, doubt)) {
            add(i, earliest, latest);
            found = true;
            i = end;
            continue;
        }
        add(i, tokens[i], tokens[i]);
        ++i;
    }
    if (!found)
        return false;
    if (keep == Both) {
        text = ConvertSpelled(earlier.join(QLatin1Char(' '))) + QStringLiteral(" - ") +
               ConvertSpelled(later.join(QLatin1Char(' ')));
        return true;
    }
    if (keep != ByRangeEnd || rangeEnd < 0) {
        text = ConvertSpelled(kept.join(QLatin1Char(' ')));
        return true;
    }
    const QString start = ConvertSpelled(earlier.join(QLatin1Char(' ')));
    const QString end = ConvertSpelled(later.join(QLatin1Char(' ')));
    // A range: from its earliest date to its latest, written in either
    // order ("BET 1950/80 AND 322" is 322 to 1980).
    const qsizetype startRange = start.indexOf(QLatin1String(" - ")), endRange = end.indexOf(QLatin1String(" - "));
    text = startRange < 0 || endRange < 0 ? ConvertSpelled(kept.join(QLatin1Char(' ')))
                                          : start.left(startRange) + QStringLiteral(" - ") + end.mid(endRange + 3);
    return true;
}