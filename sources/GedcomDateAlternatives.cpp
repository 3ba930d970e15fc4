// Dates the author of a GEDCOM date phrase could not choose between: two
// years that make no dual year ("935/950") and dates joined by joiners
// ("1076 or 1088", "1030 or 36", "1-3 JUL 1035"), each run read once; and
// the year a date written without one takes beside another ("30 DEC 1849
// (2 JAN)", "BET JUN AND DEC 1900").
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/VKData.h"
#include "sources/GedcomDateWords.h"

using namespace GedcomDateWords;

namespace {

// The era a date of a run is written with: none (a bare year, which takes
// the era of the dates beside it), a mark after it ("B.C.", "A.D.") or a
// minus sign, which gives its era as "B.C." does but keeps its year as
// written.
enum class Era { Bare, BeforeChrist, AnnoDomini, Signed };

// One date among the tokens of a phrase: its day and month as written
// (empty when not given), its year and its era.
struct WrittenDate {
    QString day, month;
    int year = 0;
    qsizetype yearDigits = 0;
    bool inPart = false;  // without a year, which the date beside it gives
    // The years a date written without a year was put on from the year it
    // took (takeYearBeside), added to the number as to a year of our era;
    // before Christ they are taken off instead (yearBack).
    int yearShift = 0;
    Era era = Era::Bare;
    qsizetype end = 0;  // the token after it
    // How it is joined to the date before it: in parentheses (its era
    // never reaches the dates before it), or by hyphens only, as the end
    // of a range (a short year is read from the year before it on).
    bool bracketed = false, rangeEnd = false;

    bool BeforeChrist() const { return era == Era::BeforeChrist || era == Era::Signed; }
    QString Text() const {
        QStringList parts;
        if (!day.isEmpty())
            parts << day;
        if (!month.isEmpty())
            parts << month;
        parts << QString::number(year);
        if (BeforeChrist())
            parts << kBeforeChrist;
        return parts.join(QLatin1Char(' '));
    }
    bool YearOnly() const { return day.isEmpty() && month.isEmpty(); }
};

// The era a mark after a year gives it, Bare for a token that is none.
Era eraOf(const QString& token) {
    if (token == kBeforeChrist)
        return Era::BeforeChrist;
    if (token == kSignedBeforeChrist)
        return Era::Signed;
    if (token == kAnnoDomini)
        return Era::AnnoDomini;
    return Era::Bare;
}

// The date at token `i`: a day, a month and a year, a month and a year, or
// a year, each with the mark of its era after it. With `inPart` also a day
// and a month or a month alone, which only the date after a joiner can
// complete ("1 JUL - 3 AUG 1035").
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
    if (date.end < n && (date.era = eraOf(tokens[date.end])) != Era::Bare)
        ++date.end;
    return true;
}

// Where a date written without a year stands beside the date it takes
// one from: one of alternatives, or the end or the start of a range.
enum class Beside { Alternative, RangeEnd, RangeStart };

// Days of a year that is no leap year before each month.
constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// How many years on from the year of the date beside it a date written
// without one falls (-1, 0 or 1), as a short year does: among alternatives
// the nearest ("30 DEC 1849 (2 JAN)" is 2 Jan 1850, "JUN 1900 or DEC"
// December 1900, the year beside it where both are as near), at the end of
// a range the first from its start on ("30 DEC 1849 - 2 JAN"), at its start
// the last up to its end ("20 DEC - 5 JAN 1850" from 20 Dec 1849). Told in
// days where both have a day, else in months; beside a year alone, in
// that year.
int yearsOn(const WrittenDate& date, const WrittenDate& beside, Beside where) {
    if (beside.month.isEmpty())
        return 0;
    const int month = MonthNumber(date.month), besideMonth = MonthNumber(beside.month);
    const bool days = !date.day.isEmpty() && !beside.day.isEmpty();
    const int after = days ? kDaysBefore[month - 1] + date.day.toInt() -
                                 (kDaysBefore[besideMonth - 1] + beside.day.toInt())
                           : month - besideMonth;
    const int year = days ? 365 : 12;
    switch (where) {
    case Beside::Alternative:
        return 2 * after > year ? -1 : 2 * after < -year ? 1 : 0;
    case Beside::RangeEnd:
        return after < 0 ? 1 : 0;
    case Beside::RangeStart:
        return after > 0 ? -1 : 0;
    }
    return 0;
}

// A date written without a year takes the year of the date beside it, or
// the year before or after it (yearsOn), counted as a year of our era
// until its era is known (yearBack).
void takeYearBeside(WrittenDate& date, const WrittenDate& beside, Beside where) {
    const int on = yearsOn(date, beside, where);
    date.inPart = false;
    date.year = beside.year + on;
    date.yearShift = beside.yearShift + on;
    date.yearDigits = beside.yearDigits;
}

// A date that took its year beside another, before Christ: a year on is a
// number less ("30 DEC 10 BC (2 JAN)" is 2 Jan 9 BC).
void yearBack(WrittenDate& date) {
    if (date.BeforeChrist())
        date.year -= 2 * date.yearShift;
}

// Dates written without a year before the first date of a run that has
// one ("JAN or FEB or MAR 1850", "1 JUL - 3 AUG 1035") take theirs from
// the date after each, back from the last, which has just been read; each
// takes the era of that date when it has none.
void giveYearsBack(std::vector<WrittenDate>& dates) {
    for (size_t d = dates.size() - 1; d > 0 && dates[d - 1].inPart; --d) {
        takeYearBeside(dates[d - 1], dates[d], dates[d].rangeEnd ? Beside::RangeStart : Beside::Alternative);
        if (dates[d - 1].era == Era::Bare)
            dates[d - 1].era = dates[d].era;
    }
}

// Reads a date beside the one before it in a run of alternatives. A date
// written in part after a date takes its year (takeYearBeside: "12 MAR
// 1850 (15 MAR)", "NOV 1849 or JAN"); one before a date with a month waits
// for it (giveYearsBack: "1 JUL - 3 AUG 1035"), and a number that can be a
// day before a date with a day is that day ("1 - 3 JUL 1035"). A bare
// short year alone takes the leading digits of the year in full before it:
// the nearest year among alternatives (ShortYearBeside: "1030 or 36" is
// 1036, "-1850 (or '60)" 1860 BC), the first from it on at the end of a
// range (ShortYearFrom: "1850 - 45" is 1945). A year with its own era ("44
// BC", "-6", "45 AD") is a year in full. False when the two make no pair.
bool readBeside(WrittenDate& before, WrittenDate& date) {
    if (date.inPart) {
        if (!before.inPart)
            takeYearBeside(date, before, date.rangeEnd ? Beside::RangeEnd : Beside::Alternative);
        return true;
    }
    if (before.inPart)
        return !date.month.isEmpty();
    if (before.YearOnly() && before.yearDigits <= 2 && before.era == Era::Bare && !date.day.isEmpty() &&
        QDate::isValid(date.BeforeChrist() ? -date.year : date.year, MonthNumber(date.month), before.year)) {
        before.day = QString::number(before.year);
        before.month = date.month;
        before.year = date.year;
        before.yearDigits = date.yearDigits;
        return true;
    }
    if (date.YearOnly() && date.era == Era::Bare && TakesLeadingDigits(date.yearDigits, before.yearDigits)) {
        date.year = date.rangeEnd ? ShortYearFrom(before.year, date.year, date.yearDigits)
                                  : ShortYearBeside(before.year, date.year, date.yearDigits);
        date.yearDigits = before.yearDigits;
    }
    return true;
}

// A bare date of a run takes the era of the marked date after it ("18 or
// 26 BC"), or where none is, of the one before it ("716 BC or 725"); a
// minus sign is an era like "BC" ("-1850 (or 1860)" is 1860 to 1850 BC).
// The era of a date in parentheses never reaches the dates before them
// ("1850 (-5)" is 5 BC or AD 1850).
void shareEras(std::vector<WrittenDate>& dates) {
    const auto shared = [](Era era) { return era == Era::Signed ? Era::BeforeChrist : era; };
    Era after = Era::Bare;
    for (auto date = dates.rbegin(); date != dates.rend(); ++date) {
        if (date->era != Era::Bare)
            after = shared(date->era);
        else
            date->era = after;
        if (date->bracketed)
            after = Era::Bare;
    }
    Era before = Era::Bare;
    for (WrittenDate& date : dates) {
        if (date.era != Era::Bare)
            before = shared(date.era);
        else
            date.era = before;
    }
}

// The reading of a date alone, to order the dates of a run; false for a
// day that does not exist ("31 JUN 1900"). A year alone, the most common
// alternative, is ordered by its year as its date text would be (a year
// of one to four digits from 1), without the text.
bool orderOf(const WrittenDate& date, double& order) {
    if (date.YearOnly()) {
        DatePart year;
        year.Year = date.BeforeChrist() ? -date.year : date.year;
        order = year.SortKey('1');
        return date.year >= 1 && date.year <= 9999;
    }
    __VKData value;
    value.ParseLegacyText(ConvertSpelled(date.Text()));
    order = value.SortValue();
    return !value.IsEmpty();
}

// True when the date holds the other one: it is that day, or the month or
// year the other one is in ("1850" holds "12 MAR 1850").
bool holds(const WrittenDate& wider, const WrittenDate& date) {
    if (wider.year != date.year || wider.BeforeChrist() != date.BeforeChrist())
        return false;
    if (wider.month.isEmpty())
        return true;
    if (MonthNumber(wider.month) != MonthNumber(date.month))
        return false;
    return wider.day.isEmpty() || (!date.day.isEmpty() && wider.day.toInt() == date.day.toInt());
}

// The alternative that holds all the others of a run, which is what the
// run says ("12 MAR 1850 (1850?)" is about 1850, "1850 (JUN 1850)" 1850);
// null when none does, or when the run is a range. Only a date written
// least exactly can (one pass, however long the run).
const WrittenDate* holdingAll(const std::vector<WrittenDate>& dates) {
    const auto exactness = [](const WrittenDate& d) { return d.month.isEmpty() ? 0 : d.day.isEmpty() ? 1 : 2; };
    const WrittenDate* wider = &dates.front();
    for (const WrittenDate& date : dates) {
        if (date.rangeEnd)
            return nullptr;
        if (exactness(date) < exactness(*wider))
            wider = &date;
    }
    const bool all = std::all_of(dates.cbegin(), dates.cend(), [&](const WrittenDate& d) { return holds(*wider, d); });
    return all ? wider : nullptr;
}

// A run of dates joined by joiners from token `i` ("1076 OR 1088", "30 APR
// 782 - 783", "1000 OR 1001 OR 1002", "ABT 1183 OR ABT 1195"): its
// earliest and latest date, and the token after it. A bare date takes the
// era of the marked dates beside it (shareEras); an "about" inside the run
// goes to `doubt`. Alternatives of which one holds all the others are that
// one, a mark of doubt beside them "about", as it is on the ends of the
// range alternatives make. False when no run starts there or a date of it
// does not exist, which leaves the phrase unread; `end` is then the token
// after the dates read, which are no run from any of their tokens either.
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
        bool bracketed = false, hyphens = true;
        for (; k < n && IsJoiner(tokens[k]); ++k) {
            bracketed = bracketed || IsBracketJoiner(tokens[k]);
            hyphens = hyphens && TagIs(tokens[k], u"-");
        }
        if (k == joined)
            break;
        bool aboutHere = false;
        while (k < n && IsAboutWord(tokens[k])) {
            ++k;
            aboutHere = true;
        }
        WrittenDate next;
        if (!dateAt(tokens, k, true, next))
            break;
        next.bracketed = bracketed;
        next.rangeEnd = hyphens;
        if (!readBeside(dates.back(), next))
            break;
        about = about || aboutHere;
        const bool waiting = dates.back().inPart && !next.inPart;
        dates.push_back(next);
        if (waiting)
            giveYearsBack(dates);
    }
    if (dates.size() < 2)
        return false;
    // Dates written without a year that no date of the run gives one
    // ("JAN or FEB") are no dates, and a run with a day that does not exist
    // is none: the run is left as written, and the reading goes on after
    // it, so a long one is read once.
    end = dates.back().end;
    if (dates.back().inPart)
        return false;
    shareEras(dates);
    std::for_each(dates.begin(), dates.end(), yearBack);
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
    if (const WrittenDate* wider = holdingAll(dates)) {
        earliest = latest = wider->Text();
        // Alternatives all alike ("1850 or 1850?") are that date, likely.
        const bool narrower =
            std::any_of(dates.cbegin(), dates.cend(), [&](const WrittenDate& d) { return !holds(d, *wider); });
        doubt.about = doubt.about || about || (narrower && doubt.uncertain);
        doubt.uncertain = doubt.uncertain && !narrower;
        return true;
    }
    earliest = dates[first].Text();
    latest = dates[last].Text();
    doubt.about = doubt.about || about;
    return true;
}

// Which date of alternatives a phrase keeps, by the word it begins with:
// before them the latest, after them the earliest, for a range each end's
// own, and without a word both (the range between them).
enum class Keep { Both, Earliest, Latest, ByRangeEnd };

Keep keptBy(QStringView phrase) {
    const QStringView head = phrase.left(3);
    if (TagIs(head, u"BEF") || TagIs(head, u"TO "))
        return Keep::Latest;
    if (TagIs(head, u"AFT"))
        return Keep::Earliest;
    if (TagIs(head, u"FRO") || TagIs(head, u"BET"))
        return Keep::ByRangeEnd;
    return Keep::Both;
}

// Whether a mark of a year before Christ follows each token before the
// end of its part of a range: a pair of years is marked by it.
std::vector<char> markedAhead(const QStringList& tokens) {
    const qsizetype n = tokens.size();
    std::vector<char> marked(size_t(n) + 1, 0);
    for (qsizetype i = n - 2; i >= 0; --i) {
        const QString& next = tokens[i + 1];
        marked[size_t(i)] =
            next == kBeforeChrist || (!TagIs(next, u"AND") && !TagIs(next, u"TO") && marked[size_t(i) + 1]);
    }
    return marked;
}

// The phrase with each pair or run of alternatives as its earliest date
// (`earlier`), as its latest (`later`) and as the date `keep` keeps
// (`kept`: for a range, its start's earliest and its end's latest).
struct Readings {
    QStringList earlier, later, kept;
    bool found = false;  // the phrase holds alternatives
};

Readings readEach(const QStringList& tokens, Keep keep, qsizetype rangeEnd, Doubt& doubt) {
    const qsizetype n = tokens.size();
    const std::vector<char> marked = markedAhead(tokens);
    Readings readings;
    const auto add = [&](qsizetype at, const QString& earliest, const QString& latest) {
        readings.earlier << earliest;
        readings.later << latest;
        const bool latestKept = keep == Keep::Latest || (keep == Keep::ByRangeEnd && rangeEnd >= 0 && at > rangeEnd);
        readings.kept << (latestKept ? latest : earliest);
    };
    for (qsizetype i = 0; i < n;) {
        // A hyphen and two digits may be a year and a month: only a slash
        // or a hyphen between two whole years joins a pair.
        YearPair pair;
        if (ReadYearPair(tokens[i], pair) && (pair.slash || pair.modulus >= pair.firstModulus)) {
            const int low = std::min(pair.first, pair.Second()), high = std::max(pair.first, pair.Second());
            const bool beforeChrist = marked[size_t(i)];
            add(i, QString::number(beforeChrist ? high : low), QString::number(beforeChrist ? low : high));
            readings.found = true;
            ++i;
            continue;
        }
        QString earliest, latest;
        qsizetype end = i;
        if (readRun(tokens, i, earliest, latest, end, doubt)) {
            add(i, earliest, latest);
            readings.found = true;
            i = end;
            continue;
        }
        // A mark of our era has done its work on the dates beside it.
        for (const qsizetype after = std::max(end, i + 1); i < after; ++i)
            if (tokens[i] != kAnnoDomini)
                add(i, tokens[i], tokens[i]);
    }
    return readings;
}

}  // namespace

qsizetype GedcomDateWords::GiveRangeEndItsYear(QStringList& tokens, qsizetype separator) {
    const qsizetype n = tokens.size();
    const auto skipAbout = [&](qsizetype i) { return i < n && IsAboutWord(tokens[i]) ? i + 1 : i; };
    WrittenDate start, end;
    if (!dateAt(tokens, skipAbout(1), true, start) || start.end != separator ||
        !dateAt(tokens, skipAbout(separator + 1), true, end) || end.end != n || start.inPart == end.inPart)
        return separator;
    WrittenDate& lacking = start.inPart ? start : end;
    const WrittenDate& beside = start.inPart ? end : start;
    if ((start.inPart && end.month.isEmpty()) || lacking.era != Era::Bare)
        return separator;
    takeYearBeside(lacking, beside, start.inPart ? Beside::RangeStart : Beside::RangeEnd);
    lacking.era = beside.era;
    yearBack(lacking);
    qsizetype at = lacking.end;
    tokens.insert(at++, QString::number(lacking.year));
    if (lacking.BeforeChrist())
        tokens.insert(at++, kBeforeChrist);
    return start.inPart ? separator + (at - lacking.end) : separator;
}

// Two dates the author could not choose between: two years that make no
// dual year, written as one token ("935/950", "ABT 1103/1105", "1401/8
// B.C."), or dates joined by a run of joiners ("1076 OR 1088", "30 APR 782
// - 783"). Before them is before the latest, after them after the
// earliest; the start of a range is its earliest and the end its latest;
// "about" stays on both ends of the range between them, and a plain run is
// the range itself. Each run is read once, so a phrase of any number of
// them reads in one pass. False when the phrase has none; `reversed` set
// when a range is written backwards.
bool GedcomDateWords::ReadAlternatives(const QString& s, QString& text, Doubt& doubt, bool& reversed) {
    // A parenthesis in the phrase read on is a kBracketJoiner's.
    if (!s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char('-')) && !s.contains(QLatin1Char('&')) &&
        !s.contains(QLatin1Char('?')) && !s.contains(kBracketJoiner.front()) && !s.contains(QLatin1String(" OR ")))
        return false;
    const QStringList tokens = s.split(QLatin1Char(' '));
    const Keep keep = keptBy(s);
    const qsizetype rangeEnd =
        keep == Keep::ByRangeEnd ? std::max(tokens.indexOf(QStringLiteral("TO")), tokens.indexOf(QStringLiteral("AND")))
                                 : -1;
    const Readings readings = readEach(tokens, keep, rangeEnd, doubt);
    if (!readings.found)
        return false;
    if (keep == Keep::Both) {
        text = ConvertSpelled(readings.earlier.join(QLatin1Char(' '))) + QStringLiteral(" - ") +
               ConvertSpelled(readings.later.join(QLatin1Char(' ')));
        return true;
    }
    if (keep != Keep::ByRangeEnd || rangeEnd < 0) {
        text = ConvertSpelled(readings.kept.join(QLatin1Char(' ')));
        return true;
    }
    // A range: from its earliest date to its latest, written in either
    // order ("BET 1950/80 AND 322" is 322 to 1980); backwards when its
    // start's earliest date comes after its end's latest, which only a
    // range of the earliest dates written backwards can be.
    bool earliestReversed = false;
    const QString start = ConvertSpelled(readings.earlier.join(QLatin1Char(' ')), &earliestReversed);
    const QString end = ConvertSpelled(readings.later.join(QLatin1Char(' ')));
    const qsizetype startRange = start.indexOf(QLatin1String(" - ")), endRange = end.indexOf(QLatin1String(" - "));
    const bool bothRanges = startRange >= 0 && endRange >= 0;
    if (!bothRanges || earliestReversed) {
        const QString startToEnd = ConvertSpelled(readings.kept.join(QLatin1Char(' ')), &reversed);
        if (!bothRanges)
            text = startToEnd;
    }
    if (bothRanges)
        text = start.left(startRange) + QStringLiteral(" - ") + end.mid(endRange + 3);
    return true;
}
