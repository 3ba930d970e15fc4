// GEDCOM date phrases into the program's date text, which
// __VKData::ParseLegacyText reads.
#include <algorithm>
#include <vector>

#include <QHash>

#include "core/DateLocale.h"
#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "core/VKData.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

constexpr int kTail = 100;  // longest part taken from a phrase

// The month whose English abbreviation the three characters at `p` spell,
// 0 for none.
int monthAt(const QChar* p) {
    for (int m = 0; m < 12; ++m)
        if (p[0] == QLatin1Char(kEnglishMonths[m][0]) && p[1] == QLatin1Char(kEnglishMonths[m][1]) &&
            p[2] == QLatin1Char(kEnglishMonths[m][2]))
            return m + 1;
    return 0;
}

// The month names the text holds, as bits (bit m for month m + 1).
unsigned monthsIn(const QString& text) {
    unsigned found = 0;
    const QChar* p = text.constData();
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        if (p[i] < QLatin1Char('A') || p[i] > QLatin1Char('Z'))
            continue;
        if (const int m = monthAt(p + i))
            found |= 1u << (m - 1);
    }
    return found;
}

// "12 DEC 1850" -> "12-12-1850", "DEC 1850" -> "12-1850": every month
// within the text first, then every month at the start of a part.
void replaceMonths(QString& text) {
    struct Replacement {
        QString within, withinBy, start, startBy;
    };
    static const std::vector<Replacement> replacements = [] {
        std::vector<Replacement> list;
        for (int m = 0; m < 12; ++m) {
            const QString name = QLatin1String(kEnglishMonths[m]);
            const QString number = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            list.push_back({QLatin1Char(' ') + name + QLatin1Char(' '), QLatin1Char('-') + number + QLatin1Char('-'),
                            name + QLatin1Char(' '), number + QLatin1Char('-')});
        }
        return list;
    }();
    const unsigned found = monthsIn(text);
    if (!found)
        return;
    for (int m = 0; m < 12; ++m)
        if (found & (1u << m))
            text.replace(replacements[size_t(m)].within, replacements[size_t(m)].withinBy);
    for (int m = 0; m < 12; ++m)
        if (found & (1u << m))
            text.replace(replacements[size_t(m)].start, replacements[size_t(m)].startBy);
}

// The number of a month name, 0 when the text is none.
int monthNumber(QStringView text) { return text.size() == 3 ? monthAt(text.data()) : 0; }

void appendYear(QString& out, QStringView year) {
    for (qsizetype i = year.size(); i < 4; ++i)
        out.append(QLatin1Char('0'));
    out.append(year);
}

void appendMonth(QString& out, int month) {
    out.append(QLatin1Char(char('0' + month / 10)));
    out.append(QLatin1Char(char('0' + month % 10)));
}

bool digits(QStringView text, qsizetype least, qsizetype most) {
    if (text.size() < least || text.size() > most)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The common phrases "12 DEC 1850" and "DEC 1850" (upper case, four-digit
// year) straight to their text, as the general rules would make them.
bool simpleDate(QStringView s, QString& out) {
    const qsizetype first = s.indexOf(QLatin1Char(' '));
    if (first < 0)
        return false;
    const qsizetype second = s.indexOf(QLatin1Char(' '), first + 1);
    if (second < 0) {
        // "DEC 1850"
        const int month = monthNumber(s.left(first));
        const QStringView year = s.mid(first + 1);
        if (!month || !digits(year, 1, 4))
            return false;
        out.clear();
        out.reserve(7);
        appendMonth(out, month);
        out.append(QLatin1Char('-'));
        appendYear(out, year);
        return true;
    }
    // "12 DEC 1850"
    const QStringView day = s.left(first);
    const int month = monthNumber(s.mid(first + 1, second - first - 1));
    const QStringView year = s.mid(second + 1);
    if (!month || !digits(day, 1, 2) || !digits(year, 1, 4))
        return false;
    out.clear();
    out.reserve(10);
    if (day.size() == 1)
        out.append(QLatin1Char('0'));
    out.append(day);
    out.append(QLatin1Char('-'));
    appendMonth(out, month);
    out.append(QLatin1Char('-'));
    appendYear(out, year);
    return true;
}

// A year of one to three digits ("794", the end of "12-05-999") gets the
// leading zeros of the four-digit year the date texts hold.
void padYear(QString& text) {
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] >= QLatin1Char('0') && text[start - 1] <= QLatin1Char('9'))
        --start;
    const qsizetype length = text.size() - start;
    if (length == 0 || length >= 4 || (start > 0 && text[start - 1] != QLatin1Char('-')))
        return;
    text.insert(start, QString(4 - length, QLatin1Char('0')));
}

// Two years joined by "/" or "-" ("1137/1138", "1750/51", "935/950"): the
// first year, the second as written and the power of ten its digits reach
// (100 for "51"). False for any other token.
struct YearPair {
    int first = 0, written = 0, modulus = 1, firstModulus = 1;
    bool slash = false;
    // The second year in full: an abbreviated one takes the first year's
    // leading digits ("1519/14" is 1514).
    int Second() const { return modulus >= firstModulus ? written : first - first % modulus + written; }
    // A dual year: the second year is the next one.
    bool Dual() const { return written == (first + 1) % modulus; }
};

bool yearPair(QStringView token, YearPair& pair) {
    qsizetype mark = -1;
    for (qsizetype i = 0; i < token.size(); ++i)
        if (token[i] == QLatin1Char('/') || token[i] == QLatin1Char('-')) {
            if (mark >= 0)
                return false;
            mark = i;
        }
    if (mark < 0)
        return false;
    const QStringView year = token.left(mark);
    const QStringView written = token.mid(mark + 1);
    const bool slash = token[mark] == QLatin1Char('/');
    if (!digits(year, 3, 4) || !digits(written, 1, 4) || (!slash && written.size() != 2 && written.size() != 4))
        return false;
    pair.slash = slash;
    pair.first = year.toInt();
    pair.written = written.toInt();
    pair.modulus = pair.firstModulus = 1;
    for (qsizetype i = 0; i < written.size(); ++i)
        pair.modulus *= 10;
    for (qsizetype i = 0; i < year.size(); ++i)
        pair.firstModulus *= 10;
    return pair.Second() > 0;
}

// A dual year, written where the year began on 25 March ("1137/1138",
// "1750/51", "1546-1547", "1699/00"), is the later year, which counts from
// 1 January. Only a year and the next one make a dual year.
QString dualYear(QStringView token) {
    YearPair pair;
    return yearPair(token, pair) && pair.Dual() ? QString::number(pair.first + 1) : QString();
}

// The phrase with every dual year read as one year.
void readDualYears(QString& phrase) {
    if (!phrase.contains(QLatin1Char('/')) && !phrase.contains(QLatin1Char('-')))
        return;
    QStringList tokens = phrase.split(QLatin1Char(' '));
    bool changed = false;
    for (QString& token : tokens)
        if (const QString year = dualYear(token); !year.isEmpty()) {
            token = year;
            changed = true;
        }
    if (changed)
        phrase = tokens.join(QLatin1Char(' '));
}

// --- What real files write beside the GEDCOM grammar

// The mark after a year before Christ, as the phrase is read on.
const QString kBeforeChrist = QStringLiteral("B.C.");

bool isYearToken(QStringView token) { return digits(token, 1, 4); }

// Words between two years that leave the author's choice open: "1076 or
// 1088", "1014 & 1020", "782 - 783", "499 ?522", "1023 or ? - 1032".
bool isJoiner(QStringView token) {
    return TagIs(token, u"OR") || TagIs(token, u"&") || TagIs(token, u"?") || TagIs(token, u"-");
}

// Spellings of real files and the GEDCOM words they stand for; an empty
// word is read past (weekdays, "A.D.", the "of" of "5th of May", the
// Gregorian and Julian calendar escapes: the program's dates are read as
// written).
const QHash<QString, QString>& spellings() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char* word : {"ABT.", "ABOUT", "CIRCA", "CA", "CA.", "C.", "APPROX", "APPROX."})
            t.insert(QLatin1String(word), QStringLiteral("ABT"));
        for (const auto& [word, as] : {std::pair{"BEF.", "BEF"}, {"BEFORE", "BEF"}, {"AFT.", "AFT"}, {"AFTER", "AFT"},
                                       {"BET.", "BET"}, {"BETWEEN", "BET"}, {"EST.", "EST"}, {"ESTIMATED", "EST"},
                                       {"CAL.", "CAL"}, {"CALCULATED", "CAL"}, {"SEPT", "SEP"}, {"SEPT.", "SEP"}})
            t.insert(QLatin1String(word), QLatin1String(as));
        for (const char* word : {"B.C.", "B.C", "BC", "BCE", "B.C.E.", "B.C.E"})
            t.insert(QLatin1String(word), kBeforeChrist);
        for (const char* word : {"A.D.", "A.D", "AD", "CE", "C.E.", "@#DGREGORIAN@", "@#DJULIAN@", "GREGORIAN",
                                 "JULIAN", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY",
                                 "SUNDAY", "MON", "TUE", "TUES", "WED", "THU", "THUR", "THURS", "FRI", "SAT", "SUN", "OF"}) {
            t.insert(QLatin1String(word), QString(""));
            t.insert(QLatin1String(word) + QLatin1Char('.'), QString(""));
        }
        const char* const fullNames[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                           "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
        for (int m = 0; m < 12; ++m) {
            const QString abbreviation = QLatin1String(kEnglishMonths[m]);
            t.insert(QLatin1String(fullNames[m]), abbreviation);
            t.insert(abbreviation + QLatin1Char('.'), abbreviation);
        }
        return t;
    }();
    return table;
}

// "4TH" -> "4".
bool readOrdinal(QString& token) {
    const qsizetype n = token.size();
    if (n < 3 || n > 4 || !digits(QStringView(token).left(n - 2), 1, 2))
        return false;
    const QStringView suffix = QStringView(token).right(2);
    if (!TagIs(suffix, u"ST") && !TagIs(suffix, u"ND") && !TagIs(suffix, u"RD") && !TagIs(suffix, u"TH"))
        return false;
    token.chop(2);
    return true;
}

// A joiner written onto a year ("&1020", "?522", "1023?") is a word of its own.
void splitJoiner(const QString& token, QStringList& out) {
    const QChar first = token.front(), last = token.back();
    if ((first == QLatin1Char('&') || first == QLatin1Char('?')) && isYearToken(QStringView(token).mid(1))) {
        out << QString(first) << token.mid(1);
    } else if (last == QLatin1Char('?') && isYearToken(QStringView(token).chopped(1))) {
        out << token.chopped(1) << QString(last);
    } else {
        out << token;
    }
}

// True when a token may need reading past or spelling the GEDCOM way.
bool unusual(QStringView token) {
    if (token.isEmpty())
        return false;
    if (isYearToken(token) || monthNumber(token))
        return false;
    for (const auto word : {u"ABT", u"BEF", u"AFT", u"CAL", u"EST", u"TO", u"FROM", u"BET", u"AND"})
        if (token == QStringView(word))
            return false;
    return true;
}

// The phrase as the GEDCOM grammar writes it: a stretch in parentheses (a
// phrase of INT or a date phrase) and INT itself, commas, weekdays,
// ordinal suffixes and the calendar escapes of the Gregorian and Julian
// calendars read past; whole and dotted month names, qualifiers written out
// ("between", "about", "aft."), "&" or "-" as the AND of BET; a month
// before the day ("AUG 4 1900") put after it; a joiner after the last year
// ("ABT 1023 OR ?") dropped; the mark of a year before Christ written
// "B.C.". Other calendars stay as they are and read as no date.
void spellAsGedcom(QString& s) {
    bool any = s.contains(QLatin1Char('(')) || s.contains(QLatin1Char(','));
    for (qsizetype from = 0; !any && from < s.size();) {
        qsizetype to = s.indexOf(QLatin1Char(' '), from);
        if (to < 0)
            to = s.size();
        any = unusual(QStringView(s).mid(from, to - from));
        from = to + 1;
    }
    if (!any)
        return;
    for (qsizetype open = s.indexOf(QLatin1Char('(')); open >= 0; open = s.indexOf(QLatin1Char('('), open)) {
        const qsizetype close = s.indexOf(QLatin1Char(')'), open);
        s.remove(open, close < 0 ? s.size() - open : close - open + 1);
    }
    s.replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList tokens;
    for (const QString& token : s.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        splitJoiner(token, tokens);
    QStringList read;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        QString token = tokens[i];
        if (i == 0 && TagIs(token, u"INT"))
            continue;
        readOrdinal(token);
        const auto spelled = spellings().constFind(token);
        if (spelled != spellings().constEnd()) {
            if (spelled->isEmpty())
                continue;
            token = *spelled;
        }
        read << token;
    }
    // BET ... & ...: the AND of BET.
    const qsizetype between = read.indexOf(QStringLiteral("BET"));
    if (between >= 0 && !read.contains(QStringLiteral("AND")))
        for (qsizetype i = between + 2; i < read.size(); ++i)
            if (TagIs(read[i], u"&") || TagIs(read[i], u"-")) {
                read[i] = QStringLiteral("AND");
                break;
            }
    // "AUG 4 1900" -> "4 AUG 1900".
    for (qsizetype i = 0; i + 2 < read.size(); ++i)
        if (monthNumber(read[i]) && digits(read[i + 1], 1, 2) && isYearToken(read[i + 2]))
            read.swapItemsAt(i, i + 1);
    // "ABT 1023 OR ?": the year alone.
    qsizetype end = read.size();
    while (end > 0 && isJoiner(read[end - 1]))
        --end;
    if (end < read.size() && end > 0 && (isYearToken(read[end - 1]) || read[end - 1] == kBeforeChrist))
        read.erase(read.begin() + end, read.end());
    s = read.join(QLatin1Char(' '));
}

// The reading of a date alone, to order the two dates of a pair.
double orderOf(const QString& phrase) {
    __VKData date;
    date.ParseLegacyText(GedcomReader::ConvertDate(phrase));
    return date.SortValue();
}

// Two dates the author could not choose between. The phrase once with the
// earlier and once with the later date, and the token of the pair; false
// without a pair. A pair is two years that make no dual year, written as
// one token ("935/950", "ABT 1103/1105", "1401/8 B.C."), or two dates
// joined by a run of joiners ("1076 OR 1088", "30 APR 782 - 783"); a mark
// of a year before Christ after the later one marks both.
bool splitPair(const QString& phrase, QString& earlier, QString& later, qsizetype& pairToken) {
    // No pair without a slash, a hyphen or another joiner.
    if (!phrase.contains(QLatin1Char('/')) && !phrase.contains(QLatin1Char('-')) &&
        !phrase.contains(QLatin1Char('&')) && !phrase.contains(QLatin1Char('?')) &&
        !phrase.contains(QLatin1String(" OR ")))
        return false;
    QStringList tokens = phrase.split(QLatin1Char(' '));
    const qsizetype n = tokens.size();
    for (qsizetype t = 0; t < n; ++t) {
        // A hyphen and two digits may be a year and a month: only a slash
        // or a hyphen between two whole years joins a pair.
        YearPair pair;
        if (!yearPair(tokens[t], pair) || (!pair.slash && pair.modulus < pair.firstModulus))
            continue;
        // The mark of the pair's own date: before the end of a range.
        bool beforeChrist = false;
        for (qsizetype i = t + 1; i < n && !TagIs(tokens[i], u"AND") && !TagIs(tokens[i], u"TO"); ++i)
            beforeChrist = beforeChrist || tokens[i] == kBeforeChrist;
        const int first = pair.first, second = pair.Second();
        tokens[t] = QString::number(beforeChrist ? std::max(first, second) : std::min(first, second));
        earlier = tokens.join(QLatin1Char(' '));
        tokens[t] = QString::number(beforeChrist ? std::min(first, second) : std::max(first, second));
        later = tokens.join(QLatin1Char(' '));
        pairToken = t;
        return true;
    }
    for (qsizetype t = 0; t < n; ++t) {
        if (!isYearToken(tokens[t]))
            continue;
        qsizetype leftEnd = t + 1;
        const bool leftBeforeChrist = leftEnd < n && tokens[leftEnd] == kBeforeChrist;
        if (leftBeforeChrist)
            ++leftEnd;
        qsizetype right = leftEnd;
        while (right < n && isJoiner(tokens[right]))
            ++right;
        if (right == leftEnd || right == n)
            continue;
        // The date after the joiners: a year, a month and a year, or a day,
        // a month and a year.
        qsizetype rightEnd = right;
        if (isYearToken(tokens[right]) && !(right + 1 < n && monthNumber(tokens[right + 1])))
            rightEnd = right + 1;
        else if (monthNumber(tokens[right]) && right + 1 < n && isYearToken(tokens[right + 1]))
            rightEnd = right + 2;
        else if (digits(tokens[right], 1, 2) && right + 2 < n && monthNumber(tokens[right + 1]) &&
                 isYearToken(tokens[right + 2]))
            rightEnd = right + 3;
        else
            continue;
        const bool rightBeforeChrist = rightEnd < n && tokens[rightEnd] == kBeforeChrist;
        if (rightBeforeChrist)
            ++rightEnd;
        // The date before them: the year, after a month and a day.
        qsizetype left = t;
        if (left > 0 && monthNumber(tokens[left - 1])) {
            --left;
            if (left > 0 && digits(tokens[left - 1], 1, 2))
                --left;
        }
        QStringList leftDate = tokens.mid(left, leftEnd - left);
        const QStringList rightDate = tokens.mid(right, rightEnd - right);
        if (rightBeforeChrist && !leftBeforeChrist)
            leftDate << kBeforeChrist;
        const QStringList head = tokens.mid(0, left), tail = tokens.mid(rightEnd);
        QString a = (head + leftDate + tail).join(QLatin1Char(' '));
        QString b = (head + rightDate + tail).join(QLatin1Char(' '));
        if (orderOf(leftDate.join(QLatin1Char(' '))) > orderOf(rightDate.join(QLatin1Char(' '))))
            std::swap(a, b);
        earlier = a;
        later = b;
        pairToken = left;
        return true;
    }
    return false;
}

// A one-digit day ("1-01-1900") gets its leading zero.
void padDay(QString& text) {
    if (text.size() == 9)
        text.prepend(QLatin1Char('0'));
}

// A part of the date text made final: the year padded to four digits, a
// one-digit day padded, and the year of a part marked before Christ
// written with its sign ("12-08--1401").
void finishPart(QString& part) {
    const QString mark = QLatin1Char(' ') + kBeforeChrist;
    const bool beforeChrist = part.endsWith(mark);
    if (beforeChrist)
        part.chop(mark.size());
    padYear(part);
    padDay(part);
    if (!beforeChrist)
        return;
    qsizetype year = part.size();
    while (year > 0 && part[year - 1] >= QLatin1Char('0') && part[year - 1] <= QLatin1Char('9'))
        --year;
    if (year < part.size())
        part.insert(year, QLatin1Char('-'));
}

}  // namespace

QString GedcomReader::ConvertDate(const QString& phrase) {
    // Blanks are separators only: "ABT  968" is "ABT 968".
    QString s = phrase.toUpper().simplified();
    if (s.isEmpty())
        return QString();
    // The common phrases first: "1850", "12 DEC 1850", "DEC 1850".
    QString simple;
    if (s.size() <= 4 && digits(s, 1, 4)) {
        appendYear(simple, s);
        return simple;
    }
    if (simpleDate(s, simple))
        return simple;
    const QString written = s;
    spellAsGedcom(s);
    readDualYears(s);
    // Nothing of a date left (a phrase in parentheses): as written.
    if (s.isEmpty())
        return written;
    QString earlier, later;
    qsizetype pairToken = 0;
    if (splitPair(s, earlier, later, pairToken)) {
        // Before the pair is before its later date, after it after the
        // earlier one; the start of a range is its earlier date and the end
        // its later one; "about" stays on both ends of the range between
        // them, and a plain pair is the range itself.
        const QStringView head = QStringView(s).left(3);
        if (TagIs(head, u"BEF") || TagIs(head, u"TO "))
            return ConvertDate(later);
        if (TagIs(head, u"AFT"))
            return ConvertDate(earlier);
        if (TagIs(head, u"FRO") || TagIs(head, u"BET")) {
            const QStringList tokens = s.split(QLatin1Char(' '));
            const qsizetype end = std::max(tokens.indexOf(QStringLiteral("TO")), tokens.indexOf(QStringLiteral("AND")));
            return ConvertDate(end >= 0 && pairToken > end ? later : earlier);
        }
        return ConvertDate(earlier) + QStringLiteral(" - ") + ConvertDate(later);
    }
    if (s.size() <= 4 && digits(s, 1, 4)) {
        appendYear(simple, s);
        return simple;
    }
    if (s.size() == 4) {
        int year = 0;
        return TryStrToInt(s, year) ? s : QString();
    }
    if (simpleDate(s, simple))
        return simple;

    QString prefix;
    QString first = s;
    QString second;
    const QStringView head = QStringView(s).left(3);
    if (TagIs(head, u"ABT") || TagIs(head, u"BEF") || TagIs(head, u"AFT") || TagIs(head, u"CAL") || TagIs(head, u"EST")) {
        prefix = head.toString() + QLatin1Char(' ');
        first = s.mid(4, kTail);
    } else if (TagIs(head, u"TO ")) {
        prefix = QStringLiteral("TO ");
        first = s.mid(3, kTail);
    } else if (TagIs(head, u"FRO")) {
        const qsizetype to = s.indexOf(QLatin1String("TO"));
        if (to >= 0) {
            second = s.mid(to + 3, kTail);
            first = s.left(to - 1).mid(5, kTail);
        } else {
            prefix = QStringLiteral("FROM ");
            first = s.mid(5, kTail);
        }
    } else if (TagIs(head, u"BET")) {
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

    finishPart(first);
    finishPart(second);
    const QString result = second.isEmpty() ? prefix + first : first + QStringLiteral(" - ") + second;
    return result.trimmed();
}

namespace {

// A phrase that says the date is not known ("<unknown>", "UNKNOWN", "?"):
// no date is its right reading.
bool saysUnknown(const QString& phrase) {
    QString word;
    word.reserve(phrase.size());
    for (const QChar c : phrase)
        if (!c.isSpace() && !QStringView(u"<>()[].").contains(c))
            word += c.toUpper();
    static const QStringList words = {QStringLiteral("UNKNOWN"), QStringLiteral("UNK"), QStringLiteral("?"),
                                      QStringLiteral("??"),      QStringLiteral("???"), QStringLiteral("NONE"),
                                      QStringLiteral("N/A"),     QStringLiteral("-")};
    return words.contains(word);
}

}  // namespace

bool GedcomReader::ReadsAsDate(const QString& phrase, const QString& text) {
    if (phrase.trimmed().isEmpty())
        return true;
    __VKData date;
    date.ParseLegacyText(text);
    return !date.IsEmpty() || saysUnknown(phrase);
}

void GedcomReader::readDate(QString& field, QStringView tag, const std::function<QString()>& owner) {
    if (field.isEmpty())
        return;
    QString text = ConvertDate(field);
    if (!ReadsAsDate(field, text))
        reportProblem(
            LangManager().FormatText(QStringLiteral("GEDCOM_NIECZYTELNA_DATA"), field, TagWord(tag), owner()));
    field = std::move(text);
}
