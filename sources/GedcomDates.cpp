// GEDCOM date phrases into the program's date text, which
// __VKData::ParseLegacyText reads.
#include <algorithm>
#include <vector>

#include "core/DateLocale.h"
#include "core/TextConversion.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

namespace {

constexpr int kTail = 100;  // longest part taken from a phrase

// The month names the text holds, as bits (bit m for month m + 1).
unsigned monthsIn(const QString& text) {
    unsigned found = 0;
    const QChar* p = text.constData();
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        if (p[i] < QLatin1Char('A') || p[i] > QLatin1Char('Z'))
            continue;
        for (int m = 0; m < 12; ++m)
            if (p[i] == QLatin1Char(kEnglishMonths[m][0]) && p[i + 1] == QLatin1Char(kEnglishMonths[m][1]) &&
                p[i + 2] == QLatin1Char(kEnglishMonths[m][2]))
                found |= 1u << m;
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
int monthNumber(QStringView text) {
    if (text.size() != 3)
        return 0;
    for (int m = 0; m < 12; ++m)
        if (text[0] == QLatin1Char(kEnglishMonths[m][0]) && text[1] == QLatin1Char(kEnglishMonths[m][1]) &&
            text[2] == QLatin1Char(kEnglishMonths[m][2]))
            return m + 1;
    return 0;
}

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

// Two years that make no dual year ("935/950", "ABT 1103/1105"): the author
// does not know which, so the date lies between them. The phrase once with
// the earlier year and once with the later one; false without such a pair.
bool splitYearPair(const QString& phrase, QString& earlier, QString& later, qsizetype& pairToken) {
    QStringList tokens = phrase.split(QLatin1Char(' '));
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        // A hyphen and two digits may be a year and a month: only a slash
        // or a hyphen between two whole years joins a pair.
        YearPair pair;
        if (!yearPair(tokens[t], pair) || (!pair.slash && pair.modulus < pair.firstModulus))
            continue;
        const int first = pair.first, second = pair.Second();
        tokens[t] = QString::number(std::min(first, second));
        earlier = tokens.join(QLatin1Char(' '));
        tokens[t] = QString::number(std::max(first, second));
        later = tokens.join(QLatin1Char(' '));
        pairToken = t;
        return true;
    }
    return false;
}

// A one-digit day ("1-01-1900") gets its leading zero.
void padDay(QString& text) {
    if (text.size() == 9)
        text.prepend(QLatin1Char('0'));
}

}  // namespace

QString GedcomReader::ConvertDate(const QString& phrase) {
    // Blanks are separators only: "ABT  968" is "ABT 968".
    QString s = phrase.toUpper().simplified();
    readDualYears(s);
    if (s.isEmpty())
        return QString();
    QString earlier, later;
    qsizetype pairToken = 0;
    if (splitYearPair(s, earlier, later, pairToken)) {
        // Before the pair is before its later year, after it after the
        // earlier one; the start of a range is its earlier year and the end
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
        QString year;
        appendYear(year, s);
        return year;
    }
    if (s.size() == 4) {
        int year = 0;
        return TryStrToInt(s, year) ? s : QString();
    }

    QString simple;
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

    padYear(first);
    padYear(second);
    padDay(first);
    padDay(second);
    const QString result = second.isEmpty() ? prefix + first : first + QStringLiteral(" - ") + second;
    return result.trimmed();
}
