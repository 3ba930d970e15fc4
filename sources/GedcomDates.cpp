// GEDCOM date phrases into the program's date text, which
// __VKData::ParseLegacyText reads.
#include <algorithm>
#include <tuple>
#include <vector>

#include <QDate>
#include <QHash>

#include "core/DateLocale.h"
#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "core/VKData.h"
#include "sources/GedcomDateWords.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomTag.h"

using namespace GedcomDateWords;

bool GedcomDateWords::ReadYearPair(QStringView token, YearPair& pair) {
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
    if (!Digits(year, 3, 4) || !Digits(written, 1, 4) || (!slash && written.size() != 2 && written.size() != 4))
        return false;
    pair.slash = slash;
    pair.first = year.toInt();
    pair.written = written.toInt();
    pair.writtenDigits = written.size();
    pair.modulus = Reach(written.size());
    pair.firstModulus = Reach(year.size());
    return pair.Second() > 0;
}

namespace {

constexpr int kTail = 100;  // longest part taken from a phrase

// The month names the text holds, as bits (bit m for month m + 1).
unsigned monthsIn(const QString& text) {
    unsigned found = 0;
    const QChar* p = text.constData();
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        if (p[i] < QLatin1Char('A') || p[i] > QLatin1Char('Z'))
            continue;
        if (const int m = MonthAt(p + i))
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

void appendYear(QString& out, QStringView year) {
    for (qsizetype i = year.size(); i < 4; ++i)
        out.append(QLatin1Char('0'));
    out.append(year);
}

void appendMonth(QString& out, int month) {
    out.append(QLatin1Char(char('0' + month / 10)));
    out.append(QLatin1Char(char('0' + month % 10)));
}

// The value of a run of decimal digits.
int number(QStringView digits) {
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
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
        const int month = MonthNumber(s.left(first));
        const QStringView year = s.mid(first + 1);
        if (!month || !Digits(year, 1, 4))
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
    const int month = MonthNumber(s.mid(first + 1, second - first - 1));
    const QStringView year = s.mid(second + 1);
    if (!month || !Digits(day, 1, 2) || !Digits(year, 1, 4) || !QDate::isValid(number(year), month, number(day)))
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

// A dual year, written where the year began on 25 March ("1137/1138",
// "1750/51", "1546-1547", "1699/00"), is the later year, which counts from
// 1 January. Only a year and the next one make a dual year.
QString dualYear(QStringView token) {
    YearPair pair;
    return ReadYearPair(token, pair) && pair.Dual() ? QString::number(pair.first + 1) : QString();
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

// True when an end of a range may be written without its year: the word
// before its separator (" TO ", " AND ") or its last word is a month.
bool mayLackYear(QStringView s, QStringView lastWord, QStringView separator) {
    if (MonthNumber(lastWord))
        return true;
    const qsizetype at = s.indexOf(separator);
    return at >= 4 && s[at - 4] == QLatin1Char(' ') && MonthNumber(s.mid(at - 3, 3));
}

// The ends of a range as its author meant them: an end written without its
// year takes it from the other end (GiveRangeEndItsYear: "BET JUN AND DEC
// 1900"); a mark of a year before Christ after the range belongs to both
// ends ("FROM 18 TO 26 BC"), as it does after "or", unless the first end
// has a mark of its own ("A.D.", a sign: "BET 10 AND -5" is 5 BC to AD 10)
// or the mark is of a date in parentheses; a later bare year alone of one
// or two digits is the first year from a first year in full on that ends
// so (ShortYearFrom: "BET OCT 1671 AND 74", "1900 to 10", "FROM 1699 TO
// 02" is 1699 to 1702, "1850 to 45" 1850 to 1945). A later year with a
// mark of its own is a year in full ("FROM 753 BC TO 44 BC", "BET 990 AND
// 85 BC", "BET 10 AND -5").
void completeRangeEnds(QString& s) {
    const bool fromTo = TagIs(QStringView(s).left(5), u"FROM "), between = TagIs(QStringView(s).left(4), u"BET ");
    if (!fromTo && !between)
        return;
    qsizetype last = s.size();
    while (last > 0 && s[last - 1] != QLatin1Char(' '))
        --last;
    const QStringView lastWord = QStringView(s).mid(last);
    const bool lacksYear = mayLackYear(s, lastWord, fromTo ? QStringView(u" TO ") : QStringView(u" AND "));
    if (!lacksYear && lastWord != kBeforeChrist && lastWord != kAnnoDomini && !Digits(lastWord, 1, 2))
        return;
    QStringList tokens = s.split(QLatin1Char(' '));
    qsizetype separator = tokens.indexOf(fromTo ? QStringLiteral("TO") : QStringLiteral("AND"));
    if (separator <= 1 || separator + 1 >= tokens.size())
        return;
    if (lacksYear)
        separator = GiveRangeEndItsYear(tokens, separator);
    const auto isMark = [](const QString& token) { return IsBeforeChristMark(token) || token == kAnnoDomini; };
    const bool firstMarked = std::any_of(tokens.cbegin() + 1, tokens.cbegin() + separator, isMark);
    YearPair pair;
    const QString& lastOfFirst = tokens[separator - 1];
    if (tokens.back() == kBeforeChrist && !firstMarked && tokens.indexOf(kBracketJoiner, separator) < 0 &&
        (IsYearToken(lastOfFirst) || ReadYearPair(lastOfFirst, pair)))
        tokens.insert(separator++, kBeforeChrist);
    const qsizetype n = tokens.size();
    const bool firstBeforeChrist = IsBeforeChristMark(tokens[separator - 1]);
    const qsizetype firstYear = separator - 1 - (isMark(tokens[separator - 1]) ? 1 : 0);
    qsizetype second = separator + 1;
    if (second < n && IsAboutWord(tokens[second]))
        ++second;
    if (second + 1 == n && !firstBeforeChrist && firstYear > 0 && IsYearToken(tokens[firstYear]) &&
        Digits(tokens[second], 1, 2) && TakesLeadingDigits(tokens[second].size(), tokens[firstYear].size())) {
        tokens[second] =
            QString::number(ShortYearFrom(tokens[firstYear].toInt(), tokens[second].toInt(), tokens[second].size()));
    }
    s = tokens.join(QLatin1Char(' '));
}

// The phrase without its marks of our era, which have done their work on
// the years beside them.
QString withoutAnnoDomini(const QString& s) {
    QStringList tokens = s.split(QLatin1Char(' '));
    tokens.removeAll(kAnnoDomini);
    return tokens.join(QLatin1Char(' '));
}

// Full-width letters, digits and signs ("ＡＢＴ １９００", as East Asian
// input writes them) as the ASCII ones they are a width of, and the
// ideographic space as a blank: the fold NFKC makes of these, and only of
// these (NFKC would also make a footnote's superscript "¹" part of a year).
void foldFullWidth(QString& s) {
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = QLatin1Char(' ');
    }
}

// A range from a date to itself ("1900/1900", "1900 or 1900") is that date.
void oneDateForSameEnds(QString& text) {
    const qsizetype range = RangeAt(text);
    if (range >= 0 && QStringView(text).left(range) == QStringView(text).mid(range + 3))
        text.truncate(range);
}

// What an unread phrase gives: the phrase as written, upper-cased, or ""
// when the date texts would read a date in it ("NOT 1694" as 1694) or it
// has four characters (which are a year when they are any date).
QString unread(const QString& written) {
    if (written.size() == 4)
        return QString();
    __VKData date;
    date.ParseLegacyText(written);
    return date.IsEmpty() ? written : QString();
}

// --- What real files write beside the GEDCOM grammar

// What the spellings table gives for a word of doubt ("POSS", "probably").
const QString kDoubtWord = QStringLiteral("POSS");

// Spellings of real files and the GEDCOM words they stand for; an empty
// word is read past (weekdays, the "of" of "5th of May", the Gregorian and
// Julian calendar escapes: the program's dates are read as written);
// kDoubtWord marks the date uncertain. "Post" and "pre" are after and
// before; a word of no clear meaning ("NOT", "WILL") is not here and leaves
// the phrase unread.
const QHash<QString, QString>& spellings() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char* word : {"ABT.", "ABOUT", "CIRCA", "CA", "CA.", "C", "C.", "APPROX", "APPROX."})
            t.insert(QLatin1String(word), QStringLiteral("ABT"));
        for (const auto& [word, as] : {std::pair{"BEF.", "BEF"}, {"BEFORE", "BEF"}, {"BY", "BEF"}, {"AFT.", "AFT"},
                                       {"AFTER", "AFT"}, {"BET.", "BET"}, {"BETWEEN", "BET"}, {"EST.", "EST"},
                                       {"ESTIMATED", "EST"}, {"CAL.", "CAL"}, {"CALCULATED", "CAL"}, {"SEPT", "SEP"},
                                       {"SEPT.", "SEP"}, {"POST", "AFT"}, {"POST.", "AFT"}, {"PRE", "BEF"},
                                       {"PRE.", "BEF"}})
            t.insert(QLatin1String(word), QLatin1String(as));
        for (const char* word : {"POSS", "POSS.", "POSSIBLY", "PROB", "PROB.", "PROBABLY"})
            t.insert(QLatin1String(word), kDoubtWord);
        for (const char* word : {"B.C.", "B.C", "BC", "BCE", "B.C.E.", "B.C.E"})
            t.insert(QLatin1String(word), kBeforeChrist);
        for (const char* word : {"A.D.", "A.D", "AD", "AD.", "CE", "CE.", "C.E.", "C.E"})
            t.insert(QLatin1String(word), kAnnoDomini);
        for (const char* word : {"@#DGREGORIAN@", "@#DJULIAN@", "GREGORIAN", "JULIAN", "MONDAY", "TUESDAY",
                                 "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY",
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

// True when the word names a month ("JUL", "JULY", "SEPT.").
bool isMonthWord(const QString& word) {
    if (MonthNumber(word))
        return true;
    const auto spelled = spellings().constFind(word);
    return spelled != spellings().constEnd() && MonthNumber(*spelled);
}

// "4TH" -> "4": a day written as an ordinal, with its own suffix ("1ST",
// "2ND", "11TH"). A year is no ordinal: "11ST" is left as it stands.
bool readOrdinal(QString& token) {
    const qsizetype n = token.size();
    if (n < 3 || n > 4 || !Digits(QStringView(token).left(n - 2), 1, 2))
        return false;
    const int day = QStringView(token).left(n - 2).toInt();
    const QStringView suffix = day % 10 == 1 && day != 11   ? QStringView(u"ST")
                               : day % 10 == 2 && day != 12 ? QStringView(u"ND")
                               : day % 10 == 3 && day != 13 ? QStringView(u"RD")
                                                            : QStringView(u"TH");
    if (QStringView(token).right(2) != suffix)
        return false;
    token.chop(2);
    return true;
}

// True when a word ends a date, or stands for one, that a hyphen after it
// joins to the date after the hyphen ("1850 -1900", "? -1032").
bool endsDate(const QString& word) {
    YearPair pair;
    if (IsYearToken(word) || TagIs(word, u"?") || ReadYearPair(word, pair) || word == kSignedBeforeChrist)
        return true;
    const QString spelled = spellings().value(word);
    return spelled == kBeforeChrist || spelled == kAnnoDomini;
}

// Two years joined by a hyphen that is no pair of years (ReadYearPair:
// "1546-47", "1900-1910") and no month and year of the program's date
// texts ("10-12"): "18-26", "850-900", "1698-1", which are read as they are
// with blanks around the hyphen.
bool yearsJoined(QStringView token, qsizetype hyphen) {
    const QStringView left = token.left(hyphen), right = token.mid(hyphen + 1);
    if (!Digits(left, 1, 4) || !Digits(right, 1, 4))
        return false;
    YearPair pair;
    if (ReadYearPair(token, pair))
        return false;
    return left.size() != 2 || left.toInt() < 1 || left.toInt() > 12;
}

// The apostrophe of a year written short, typed or typeset.
bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// A short year written after an apostrophe ("'16", "'8"), which a joiner
// before it reads as a later year.
bool isApostropheYear(QStringView token) {
    return token.size() >= 2 && isApostrophe(token[0]) && Digits(token.mid(1), 1, 2);
}

// A year as a mark of doubt or of a later date may be written onto.
bool isWrittenYear(QStringView token) { return IsYearToken(token) || isApostropheYear(token); }

// "-5": a hyphen onto a year. Between a month and a month it is the day of
// the range's end ("1 JUL -3 AUG 1035"), after a date a joiner ("1850
// -1900"), and otherwise, after a month alone too ("9 JAN -8"), the year's
// own sign of a year before Christ, as the program's date texts write one.
bool splitSign(const QString& token, const QString* next, QStringList& out) {
    if (token.front() != QLatin1Char('-') || !IsYearToken(QStringView(token).mid(1)))
        return false;
    const auto isMonth = [](const QString* word) { return word && MonthNumber(*word) != 0; };
    if (!out.isEmpty() && (endsDate(out.back()) || (isMonth(&out.back()) && isMonth(next))))
        out << QStringLiteral("-") << token.mid(1);
    else
        out << token.mid(1) << kSignedBeforeChrist;
    return true;
}

// "&1020", "?522": a joiner before a year, except a "?" with no year before
// it ("?1189 or 1194"), which marks the date uncertain.
bool splitLeadingMark(const QString& token, QStringList& out, Doubt& doubt) {
    const QChar first = token.front();
    if ((first != QLatin1Char('&') && first != QLatin1Char('?')) || !isWrittenYear(QStringView(token).mid(1)))
        return false;
    if (first == QLatin1Char('&') || (!out.isEmpty() && IsYearToken(out.back())))
        out << QString(first);
    else
        doubt.uncertain = true;
    out << token.mid(1);
    return true;
}

// "1850-" (from 1850), "1100+" (1100 or later, kept as "+" after the year)
// and "1023?": a joiner after a year, except a "?" with no date after it
// ("1322?", "5? BC"), which marks the date uncertain.
bool splitTrailingMark(const QString& token, const QString* next, QStringList& out, Doubt& doubt) {
    const QChar last = token.back();
    const QStringView year = QStringView(token).chopped(1);
    if (last == QLatin1Char('-') && IsYearToken(year)) {
        out << year.toString() << QString(last);
        return true;
    }
    if ((last != QLatin1Char('?') && last != QLatin1Char('+')) || !isWrittenYear(year))
        return false;
    out << year.toString();
    if (last == QLatin1Char('+') || (next && !next->isEmpty() && next->front().isDigit()))
        out << QString(last);
    else
        doubt.uncertain = true;
    return true;
}

// "1-3" and "8/9" before a month: the days of a range ("1-3 JULY") or two
// days to choose between ("8/9 JUL"); "18-26", "850-900": two years joined
// by a hyphen, a range.
bool splitDaysOrYears(const QString& token, const QString* next, QStringList& out) {
    qsizetype hyphen = token.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        hyphen = token.indexOf(QLatin1Char('/'));
    if (hyphen <= 0)
        return false;
    if (Digits(QStringView(token).left(hyphen), 1, 2) && Digits(QStringView(token).mid(hyphen + 1), 1, 2) && next &&
        next->size() >= 3 && MonthAt(next->constData())) {
        out << token.left(hyphen) << (token[hyphen] == QLatin1Char('/') ? QStringLiteral("OR") : QStringLiteral("-"))
            << token.mid(hyphen + 1);
        return true;
    }
    if (token[hyphen] == QLatin1Char('-') && yearsJoined(token, hyphen)) {
        out << token.left(hyphen) << QString(token[hyphen]) << token.mid(hyphen + 1);
        return true;
    }
    return false;
}

// A joiner or a mark written onto a year is a word of its own (the steps
// above); other words stay as they are. `next` is the word after it.
void splitJoiner(const QString& token, const QString* next, QStringList& out, Doubt& doubt) {
    const bool marked = std::any_of(token.cbegin(), token.cend(), [](QChar c) {
        return c == QLatin1Char('&') || c == QLatin1Char('?') || c == QLatin1Char('-') || c == QLatin1Char('/') ||
               c == QLatin1Char('+');
    });
    if (!marked || (!splitSign(token, next, out) && !splitLeadingMark(token, out, doubt) &&
                    !splitTrailingMark(token, next, out, doubt) && !splitDaysOrYears(token, next, out)))
        out << token;
}

// True when a token may need reading past or spelling the GEDCOM way.
bool unusual(QStringView token) {
    if (token.isEmpty())
        return false;
    if (IsYearToken(token) || MonthNumber(token))
        return false;
    for (const auto word : {u"ABT", u"BEF", u"AFT", u"CAL", u"EST", u"TO", u"FROM", u"BET", u"AND"})
        if (token == QStringView(word))
            return false;
    return true;
}

// True when a phrase needs the reading of spellAsGedcom: an unusual word,
// a stretch in parentheses, a comma, "TO" without its "FROM" ("1900 TO
// 1910") or "about" after "before" or "after" ("BEF ABT 1270").
bool needsSpelling(const QString& s) {
    if (s.contains(QLatin1Char('(')) || s.contains(QLatin1Char(',')))
        return true;
    QStringView first;
    qsizetype index = 0;
    for (qsizetype from = 0; from < s.size(); ++index) {
        qsizetype to = s.indexOf(QLatin1Char(' '), from);
        if (to < 0)
            to = s.size();
        const QStringView token = QStringView(s).mid(from, to - from);
        if (unusual(token))
            return true;
        if (index == 0)
            first = token;
        else if (TagIs(token, u"TO") && !TagIs(first, u"FROM"))
            return true;
        else if (index == 1 && IsAboutWord(token) && (TagIs(first, u"BEF") || TagIs(first, u"AFT")))
            return true;
        from = to + 1;
    }
    return false;
}

// "OR" and what follows it at the start of a stretch in parentheses, with
// a blank or without ("or '08", "or'08"); a word that begins with the
// letters ("ORDER") is none.
bool startsWithOr(QStringView inside) {
    return inside.size() > 2 && TagIs(inside.left(2), u"OR") && !inside[2].isLetter();
}

// True when a stretch in parentheses reads as a date alone, a year written
// short after an apostrophe too ("'08", as after "or"). One with
// parentheses of its own is none.
bool isDate(QStringView inside) {
    if (inside.contains(QLatin1Char('(')))
        return false;
    if (!inside.isEmpty() && isApostrophe(inside[0]))
        inside = inside.mid(1);
    return IsWholeDateText(GedcomReader::ConvertDate(inside.toString()));
}

// True when a stretch in parentheses is a day and a month or a month
// alone ("15 MAR", "March"), which the date before it gives a year.
bool isDayAndMonth(QStringView inside) {
    const QList<QStringView> words = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2 || !isMonthWord(words.back().toString()))
        return false;
    return words.size() == 1 || Digits(words.front(), 1, 2);
}

// How many digits the last year written in a text has ("1850" of "BEF 4
// MAR 1850 BC"), 0 for none; told character by character as the text is
// written, so a phrase of many stretches in parentheses is read in one
// pass.
class LastYearDigits {
public:
    void Read(QStringView text) {
        for (const QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                ++run_;
            } else if (run_ > 0) {
                last_ = run_;
                run_ = 0;
            }
        }
    }
    qsizetype operator()() const { return run_ > 0 ? run_ : last_; }

private:
    qsizetype run_ = 0, last_ = 0;
};

// The phrase without its stretches in parentheses (one left open runs to
// the end); a "(?)" marks the date uncertain. A stretch that reads as a
// date after a date is an alternative, with "or" or without it ("941 (or
// 926)", "ABT 412 BC (OR ABT 221 BC)", "1402 (or'08)", "1096 (1100)",
// "1096 (c. 1100)", "12 MAR 1850 (15 MAR)"), joined to the date by
// kBracketJoiner: never dropped, unless it is the phrase of an interpreted
// date ("INT 1850 (or so)"). A bare number shorter than the year before it
// ("1923 (85)", "1850 (2)") is an age or a count, no year: it is left out
// and `leftOut` set, so the date before it is read alone and the value
// listed. Other stretches are remarks, read past ("1850 (bapt.)").
QString withoutParentheses(const QString& s, Doubt& doubt, bool& leftOut) {
    if (!s.contains(QLatin1Char('(')))
        return s;
    const bool interpreted = TagIs(QStringView(s).left(4), u"INT ");
    QString out;
    out.reserve(s.size());
    LastYearDigits yearDigits;
    const auto alternative = [&](QStringView date) {
        out += QLatin1Char(' ');
        out += kBracketJoiner;
        out += QLatin1Char(' ');
        out += date;
        out += QLatin1Char(' ');
        yearDigits.Read(date);
    };
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] != QLatin1Char('(')) {
            yearDigits.Read(QStringView(s.constData() + i, 1));
            out += s[i++];
            continue;
        }
        const qsizetype close = s.indexOf(QLatin1Char(')'), i);
        const QStringView inside = QStringView(s).mid(i + 1, (close < 0 ? s.size() : close) - i - 1).trimmed();
        const bool afterDate = !interpreted && !QStringView(out).trimmed().isEmpty();
        if (inside == QLatin1String("?")) {
            doubt.uncertain = true;
        } else if (!interpreted && startsWithOr(inside)) {
            alternative(inside.mid(2));
        } else if (afterDate && Digits(inside, 1, 4) && inside.size() < yearDigits()) {
            leftOut = true;
        } else if (afterDate && (isDate(inside) || isDayAndMonth(inside))) {
            alternative(inside);
        }
        if (close < 0)
            break;
        i = close + 1;
    }
    return out;
}

// True when the day at `i` is 29 February of a year that is a leap year
// of the Julian calendar but not of the Gregorian one ("@#DJULIAN@ 29 FEB
// 1700"). The program's dates are Gregorian days read as written, which
// hold no such day: the date is read as its month and told among the
// file's problems (the day converted alone would come after 1 March,
// which is read as written).
bool julianLeapDay(const QString& day, const QStringList& tokens, qsizetype i) {
    if (day != QLatin1String("29") || i + 2 >= tokens.size() || !isMonthWord(tokens[i + 1]) ||
        !TagIs(QStringView(tokens[i + 1]).left(3), u"FEB") || !IsYearToken(tokens[i + 2]))
        return false;
    const int year = tokens[i + 2].toInt();
    const bool beforeChrist = i + 3 < tokens.size() && (tokens[i + 3] == kSignedBeforeChrist ||
                                                        spellings().value(tokens[i + 3]) == kBeforeChrist);
    // Year n before Christ is year 1 - n of the calendars' count.
    const int counted = beforeChrist ? 1 - year : year;
    const bool julianLeap = counted % 4 == 0;
    const bool gregorianLeap = julianLeap && (counted % 100 != 0 || counted % 400 == 0);
    return julianLeap && !gregorianLeap;
}

// "'16" -> "16": a later year written short with an apostrophe ("1808 or
// '16", "1808 or '6"), which then takes the first year's leading digits.
void shortYear(QString& token) {
    if (isApostropheYear(token))
        token.remove(0, 1);
}

// True when a token can start a date: a year, a day or a month.
bool startsDate(QStringView token) { return IsYearToken(token) || MonthNumber(token); }

bool isBeforeOrAfter(QStringView token) { return TagIs(token, u"BEF") || TagIs(token, u"AFT"); }

// Whether the next word follows a joiner, "TO" or "AND", with qualifiers
// between them or not ("1808 OR '16", "1132 OR BEF '29"): a year there may
// be written short. Told word by word, so a phrase is read in one pass.
class AfterJoiner {
public:
    void Read(QStringView word) {
        if (IsJoiner(word) || TagIs(word, u"TO") || TagIs(word, u"AND"))
            after_ = true;
        else if (!isBeforeOrAfter(word) && !IsAboutWord(word))
            after_ = false;
    }
    bool operator()() const { return after_; }

private:
    bool after_ = false;
};

// What spelling a phrase found beside its words.
struct Spelled {
    bool annoDomini = false;     // a mark of our era is kept in it
    bool contradicts = false;    // it says two things of one date: unread
    bool bracketLeftOut = false;  // a number in parentheses, no year, left out
};

// "C.1851", "ABT.1851": a qualifier written onto its year with its full
// stop; the length of the qualifier, 0 for none.
qsizetype qualifierGlued(const QString& word) {
    // Most words are spared the search: a word, a number or a year.
    if (word.size() < 3 || !word.front().isLetter() || word.back().isLetter() || word.back() == QLatin1Char('.'))
        return 0;
    const qsizetype stop = word.indexOf(QLatin1Char('.'));
    if (stop <= 0 || stop + 1 >= word.size() || !word[stop + 1].isDigit())
        return 0;
    const QString qualifier = spellings().value(word.left(stop + 1));
    return TagIs(qualifier, u"ABT") || TagIs(qualifier, u"EST") || TagIs(qualifier, u"CAL") ||
                   TagIs(qualifier, u"BEF") || TagIs(qualifier, u"AFT")
               ? stop + 1
               : 0;
}

// What programs write for a day or a month they do not know ("__ MAY
// 1724", "__.<>.1980").
bool isPlaceholder(QStringView word) {
    return word == u"__" || word == u"<>" || word == u"_<" || word == u"_>" || word == u"_~";
}

// True when a word may be or hold a placeholder: each has "_" or "<".
bool mayHoldPlaceholder(const QString& word) {
    return std::any_of(word.cbegin(), word.cend(),
                       [](QChar c) { return c == QLatin1Char('_') || c == QLatin1Char('<'); });
}

// A placeholder for a day or a month, before a month, a year or another
// placeholder, is read past ("__ MAY 1724", "MAY __ 1724", "__ __ 1724");
// one for the month, before the year, takes the day before it along ("12
// __ 1850" is 1850): a day without its month is nothing the date can hold.
bool readPastPlaceholder(const QString& word, const QString* next, QStringList& out) {
    if (!isPlaceholder(word) || !next || !(isMonthWord(*next) || IsYearToken(*next) || isPlaceholder(*next)))
        return false;
    if (IsYearToken(*next) && !out.isEmpty() && Digits(out.back(), 1, 2))
        out.removeLast();
    return true;
}

// A date written with dots whose unknown day or month is a placeholder
// ("__.__.1945", "__.<>.1980", "__.05.1980", "<>.1980"), as the words of
// the parts that are written ("1945", "MAY 1980"); a day without its month
// is left out as above. False for any other word, a date written with dots
// in full too.
bool splitPlaceholderDate(const QString& word, QStringList& out) {
    if (word.size() < 4 || !word.contains(QLatin1Char('.')))
        return false;
    const QList<QStringView> parts = QStringView(word).split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 3 || !IsYearToken(parts.back()) ||
        std::none_of(parts.cbegin(), parts.cend() - 1, isPlaceholder) ||
        !std::all_of(parts.cbegin(), parts.cend() - 1,
                     [](QStringView part) { return isPlaceholder(part) || Digits(part, 1, 2); }))
        return false;
    const QStringView month = parts[parts.size() - 2];
    if (!isPlaceholder(month)) {
        const int number = month.toInt();
        if (number < 1 || number > 12)
            return false;
        if (parts.size() == 3 && !isPlaceholder(parts[0]))
            out << parts[0].toString();
        out << QLatin1String(kEnglishMonths[number - 1]);
    }
    out << parts.back().toString();
    return true;
}

// The phrase in words: commas are blanks, a stretch in parentheses read
// (withoutParentheses), placeholders of a day or a month read past
// (readPastPlaceholder, splitPlaceholderDate) and each joiner or mark
// written onto a year a word of its own (splitJoiner).
QStringList splitWords(QString& s, Doubt& doubt, bool& bracketLeftOut) {
    s = withoutParentheses(s, doubt, bracketLeftOut);
    s.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList words = s.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList tokens;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
        if (mayHoldPlaceholder(words[i]) &&
            (readPastPlaceholder(words[i], next, tokens) || splitPlaceholderDate(words[i], tokens)))
            continue;
        if (const qsizetype glued = qualifierGlued(words[i])) {
            tokens << words[i].left(glued);
            splitJoiner(words[i].mid(glued), next, tokens, doubt);
        } else {
            splitJoiner(words[i], next, tokens, doubt);
        }
    }
    return tokens;
}

// The words spelled the GEDCOM way (spellings) with INT, weekdays and the
// calendar escapes read past, ordinal days as days, a year after a joiner
// written short with an apostrophe as a short year, and a Julian leap day
// left out (`leapDayLeftOut`). A mark of a year before Christ after a
// signed year says what its sign says; a mark of our era after one
// contradicts it.
QStringList spellWords(const QStringList& tokens, Doubt& doubt, bool& leapDayLeftOut, Spelled& spelled) {
    QStringList read;
    bool julian = false;
    AfterJoiner afterJoiner;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        QString token = tokens[i];
        if (i == 0 && TagIs(token, u"INT"))
            continue;
        if (TagIs(token, u"JULIAN") || TagIs(token, u"@#DJULIAN@"))
            julian = true;
        else if (TagIs(token, u"GREGORIAN") || TagIs(token, u"@#DGREGORIAN@"))
            julian = false;
        if (QString day = token; readOrdinal(day) && ((i > 0 && isMonthWord(tokens[i - 1])) ||
                                                      (i + 1 < tokens.size() && isMonthWord(tokens[i + 1]))))
            token = day;
        if (julian && julianLeapDay(token, tokens, i)) {
            leapDayLeftOut = true;
            continue;
        }
        if (afterJoiner())
            shortYear(token);
        const auto spelling = spellings().constFind(token);
        if (spelling != spellings().constEnd()) {
            if (*spelling == kDoubtWord) {
                doubt.uncertain = true;
                continue;
            }
            if (spelling->isEmpty())
                continue;
            token = *spelling;
        }
        if (!read.isEmpty() && read.back() == kSignedBeforeChrist && (token == kBeforeChrist || token == kAnnoDomini)) {
            spelled.contradicts = spelled.contradicts || token == kAnnoDomini;
            continue;
        }
        afterJoiner.Read(token);
        read << token;
    }
    return read;
}

// An alternative open to one side, later ("1096 or 1100+", "+" after its
// year) or before ("1132 or by 1129"), opens the date to that side: after
// its earliest date or before its latest, as a qualifier before the whole
// phrase says ("AFT 1096 OR 1100"). False when the phrase then says two
// things: both sides, or another qualifier or a range beside the side.
bool openToOneSide(QStringList& read) {
    QString side;
    bool twoSides = false;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QString& token = read[i];
        const bool later = TagIs(token, u"+") && i > 0 && (IsYearToken(read[i - 1]) || IsBeforeChristMark(read[i - 1]));
        const bool inside = isBeforeOrAfter(token) && i > 0 && IsJoiner(read[i - 1]) && i + 1 < read.size() &&
                            (startsDate(read[i + 1]) || IsAboutWord(read[i + 1]));
        if (!later && !inside) {
            read[kept++] = token;
            continue;
        }
        const QString opens = later ? QStringLiteral("AFT") : token;
        twoSides = twoSides || (!side.isEmpty() && side != opens);
        side = opens;
    }
    if (side.isEmpty())
        return true;
    read.resize(kept);
    if (twoSides || read.isEmpty())
        return false;
    if (read[0] == side)
        return true;
    if (isBeforeOrAfter(read[0]) || TagIs(read[0], u"FROM") || TagIs(read[0], u"TO") || TagIs(read[0], u"BET"))
        return false;
    read.prepend(side);
    return true;
}

// The order of the GEDCOM grammar: "- 1900" up to 1900, "BEF ABT 1270"
// before 1270, "&" or "-" after BET its AND, "1900 TO 1910" from 1900 to
// 1910, "AUG 4 1900" as "4 AUG 1900".
void putInGedcomOrder(QStringList& read) {
    if (read.size() > 1 && TagIs(read[0], u"-") && startsDate(read[1]))
        read[0] = QStringLiteral("TO");
    if (read.size() > 1 && isBeforeOrAfter(read[0]) && IsAboutWord(read[1]))
        read.removeAt(1);
    const qsizetype between = read.indexOf(QStringLiteral("BET"));
    if (between >= 0 && !read.contains(QStringLiteral("AND")))
        for (qsizetype i = between + 2; i < read.size(); ++i)
            if (TagIs(read[i], u"&") || TagIs(read[i], u"-")) {
                read[i] = QStringLiteral("AND");
                break;
            }
    if (!read.isEmpty() && startsDate(read[0]) && read.indexOf(QStringLiteral("TO")) > 0)
        read.prepend(QStringLiteral("FROM"));
    for (qsizetype i = 0; i + 2 < read.size(); ++i)
        if (MonthNumber(read[i]) && Digits(read[i + 1], 1, 2) && IsYearToken(read[i + 2]))
            read.swapItemsAt(i, i + 1);
}

// Joiners after the last year: "ABT 1023 OR ?" is the year alone, "1850
// -" and "1850 - ?" from 1850, "1908 ?" likely.
void readTrailingJoiners(QStringList& read, Doubt& doubt) {
    qsizetype end = read.size();
    while (end > 0 && IsJoiner(read[end - 1]))
        --end;
    if (end == read.size() || end == 0 || (!IsYearToken(read[end - 1]) && !IsBeforeChristMark(read[end - 1])))
        return;
    if (end + 1 == read.size() && TagIs(read[end], u"?"))
        doubt.uncertain = true;
    const auto unknown = [](const QString& t) { return TagIs(t, u"?"); };
    const bool from = TagIs(read[end], u"-") && startsDate(read[0]) &&
                      std::all_of(read.cbegin() + end + 1, read.cend(), unknown);
    read.erase(read.begin() + end, read.end());
    if (from)
        read.prepend(QStringLiteral("FROM"));
}

// The phrase as the GEDCOM grammar writes it: a stretch in parentheses (a
// phrase of INT or a date phrase) and INT itself, commas, weekdays,
// ordinal suffixes and the calendar escapes of the Gregorian and Julian
// calendars read past; whole and dotted month names, qualifiers written out
// ("between", "about", "aft.", "by"), "&" or "-" as the AND of BET, "TO"
// without "FROM" ("1900 to 1910") as FROM ... TO; a month before the day
// ("AUG 4 1900") put after it; a joiner after the last year ("ABT 1023 OR
// ?") dropped; an alternative open to one side as the whole date open to
// it ("1096 or 1100+" after 1096); the mark of a year before Christ written
// "B.C.", a minus sign onto a year as kSignedBeforeChrist. "About" after
// "before" or "after" is read past: the program's dates say no "before
// about". Words of doubt ("POSS", a "?" written onto a year) are taken out
// into `doubt`. Other calendars stay as they are and read as no date. The
// mark of a year of our era is kept as kAnnoDomini. A Julian leap day the
// program's dates cannot hold is read as its month, and `leapDayLeftOut`
// set.
Spelled spellAsGedcom(QString& s, Doubt& doubt, bool& leapDayLeftOut) {
    Spelled spelled;
    if (!needsSpelling(s))
        return spelled;
    QStringList read = spellWords(splitWords(s, doubt, spelled.bracketLeftOut), doubt, leapDayLeftOut, spelled);
    spelled.contradicts = spelled.contradicts || !openToOneSide(read);
    putInGedcomOrder(read);
    readTrailingJoiners(read, doubt);
    s = read.join(QLatin1Char(' '));
    spelled.annoDomini = read.contains(kAnnoDomini);
    return spelled;
}

// A date its author doubted: a range about at both ends, a date alone
// likely ("? 1322", likely about for a date about); the program's dates
// say no doubt of a date before, after, from or to, which stay as they are.
QString markDoubt(const QString& text, const Doubt& doubt) {
    const QString about = QStringLiteral("około ");
    const auto plain = [](QStringView part) {
        return !part.isEmpty() && ((part[0] >= QLatin1Char('0') && part[0] <= QLatin1Char('9')) ||
                                   part[0] == QLatin1Char('-'));
    };
    const qsizetype range = text.indexOf(QLatin1String(" - "));
    if (range >= 0) {
        QString start = text.left(range), end = text.mid(range + 3);
        if (plain(start))
            start.prepend(about);
        if (plain(end))
            end.prepend(about);
        return start + QStringLiteral(" - ") + end;
    }
    if (!doubt.uncertain)
        return plain(text) ? about + text : text;
    if (plain(text))
        return QStringLiteral("? ") + text;
    if (text.startsWith(about))
        return QStringLiteral("? ") + text.mid(about.size());
    return text;
}

// A one-digit day ("1-01-1900") gets its leading zero.
void padDay(QString& text) {
    if (text.size() == 9)
        text.prepend(QLatin1Char('0'));
}

// The parts of a range in order: "BET 1900 AND 1850" is 1850 to 1900. A
// range is backwards only when its start begins after its end is over
// ("FROM JAN 1701 TO 1701" is in order). True when it was written
// backwards, which a range before Christ whose year numbers rise is not:
// "18 to 26 BC" is how such ranges are commonly written, as "18-26 BC".
bool orderRange(QString& first, QString& second) {
    __VKData start, end;
    start.ParseLegacyText(first);
    end.ParseLegacyText(second);
    if (start.IsEmpty() || end.IsEmpty())
        return false;
    const DatePart& a = start.First;
    const DatePart& b = end.First;
    const auto beginning = std::tuple(a.Year, a.Month != 0 ? a.Month : 1, a.Day != 0 ? a.Day : 1);
    const auto ending = std::tuple(b.Year, b.Month != 0 ? b.Month : 12, b.Day != 0 ? b.Day : 31);
    if (beginning <= ending)
        return false;
    std::swap(first, second);
    const bool risingBeforeChrist = a.Year < 0 && b.Year < 0 && a.Year > b.Year;
    return !risingBeforeChrist;
}

// A part of the date text made final: the year padded to four digits, a
// one-digit day padded, and the year of a part marked before Christ
// written with its sign ("12-08--1401").
void finishPart(QString& part) {
    const auto chopMark = [&part](const QString& mark) {
        const bool marked =
            part.endsWith(mark) && part.size() > mark.size() && part[part.size() - mark.size() - 1] == QLatin1Char(' ');
        if (marked)
            part.chop(mark.size() + 1);
        return marked;
    };
    const bool beforeChrist = chopMark(kBeforeChrist) || chopMark(kSignedBeforeChrist);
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

// True when the part of a range begins with "about", which is taken off.
bool takeAbout(QString& part) {
    if (part.size() < 4 || !IsAboutWord(QStringView(part).left(3)) || part[3] != QLatin1Char(' '))
        return false;
    part.remove(0, 4);
    return true;
}

// The dashes of typeset text ("1–3 July 1035") as hyphens.
void readDashes(QString& s) {
    for (QChar& c : s)
        if ((c.unicode() >= 0x2010 && c.unicode() <= 0x2015) || c.unicode() == 0x2212)
            c = QLatin1Char('-');
}

// True when the phrase may hold what foldFullWidth or readDashes change:
// both are above U+2010, and most phrases hold nothing there, so they are
// spared both passes and the copies a pass that writes would make. Upper
// case makes none of these.
bool mayHoldWideOrDash(const QString& phrase) {
    return std::any_of(phrase.cbegin(), phrase.cend(), [](QChar c) { return c.unicode() >= 0x2010; });
}

}  // namespace

QString GedcomDateWords::ConvertSpelled(const QString& s, bool* reversed) {
    QString simple;
    if (s.size() <= 4 && Digits(s, 1, 4)) {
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
    // The qualifier straight in the program's words: no pass of the text
    // per word.
    if (TagIs(head, u"BEF")) {
        prefix = QStringLiteral("przed ");
        first = s.mid(4, kTail);
    } else if (TagIs(head, u"AFT")) {
        prefix = QStringLiteral("po ");
        first = s.mid(4, kTail);
    } else if (TagIs(head, u"ABT") || TagIs(head, u"CAL") || TagIs(head, u"EST")) {
        prefix = QStringLiteral("około ");
        first = s.mid(4, kTail);
    } else if (TagIs(head, u"TO ")) {
        prefix = QStringLiteral("do ");
        first = s.mid(3, kTail);
    } else if (TagIs(head, u"FRO")) {
        const qsizetype to = s.indexOf(QLatin1String("TO"));
        if (to >= 0) {
            second = s.mid(to + 3, kTail);
            first = s.left(to - 1).mid(5, kTail);
        } else {
            prefix = QStringLiteral("od ");
            first = s.mid(5, kTail);
        }
    } else if (TagIs(head, u"BET")) {
        const qsizetype andAt = s.indexOf(QLatin1String("AND"));
        second = s.mid(andAt + 4, kTail);
        first = andAt < 0 ? QString() : s.left(andAt - 1).mid(4, kTail);
    }

    // "BET ABT 1900 AND ABT 1910": a range about at both ends.
    const bool aboutStart = !second.isEmpty() && takeAbout(first);
    const bool about = (!second.isEmpty() && takeAbout(second)) || aboutStart;

    replaceMonths(first);
    if (!second.isEmpty())
        replaceMonths(second);

    finishPart(first);
    finishPart(second);
    if (second.isEmpty())
        return (prefix + first).trimmed();
    if (orderRange(first, second) && reversed)
        *reversed = true;
    if (about)
        return QStringLiteral("około ") + first + QStringLiteral(" - około ") + second;
    return (first + QStringLiteral(" - ") + second).trimmed();
}

QString GedcomReader::ConvertDate(const QString& phrase, DateNotes* notes) {
    if (notes)
        *notes = DateNotes();
    // Blanks are separators only: "ABT  968" is "ABT 968".
    const bool wide = mayHoldWideOrDash(phrase);
    QString s = phrase;
    if (wide)
        foldFullWidth(s);
    s = s.toUpper().simplified();
    if (s.isEmpty())
        return QString();
    // The common phrases first: "1850", "12 DEC 1850", "DEC 1850".
    QString simple;
    if (s.size() <= 4 && Digits(s, 1, 4)) {
        appendYear(simple, s);
        return simple;
    }
    if (simpleDate(s, simple))
        return simple;
    const QString written = s;
    if (wide)
        readDashes(s);
    Doubt doubt;
    bool leapDay = false;
    const Spelled spelled = spellAsGedcom(s, doubt, leapDay);
    if (spelled.contradicts)
        return unread(written);
    readDualYears(s);
    completeRangeEnds(s);
    // A range without its end ("BET 1850 AND") is not read whole.
    if (TagIs(QStringView(s).right(4), u" AND") || TagIs(QStringView(s).right(3), u" TO"))
        return unread(written);
    QString text;
    bool reversed = false;
    if (!ReadAlternatives(s, text, doubt, reversed))
        text = ConvertSpelled(spelled.annoDomini ? withoutAnnoDomini(s) : s, &reversed);
    oneDateForSameEnds(text);
    // What is not read whole (a word of no clear meaning, another
    // calendar, a day that does not exist, only a phrase in parentheses)
    // is no date at all, not the part of it that reads.
    if (!IsWholeDateText(text))
        return unread(written);
    if (notes) {
        notes->leapDayLeftOut = leapDay;
        notes->bracketLeftOut = spelled.bracketLeftOut;
        notes->reversed = reversed;
    }
    return doubt.uncertain || doubt.about ? markDoubt(text, doubt) : text;
}

namespace {

// The phrase as one word in upper case, without blanks, brackets and full
// stops ("<Unknown>" is "UNKNOWN", "Deceased." "DECEASED").
QString asOneWord(const QString& phrase) {
    QString word;
    word.reserve(phrase.size());
    for (const QChar c : phrase)
        if (!c.isSpace() && !QStringView(u"<>()[].").contains(c))
            word += c.toUpper();
    return word;
}

// A phrase that says the date is not known ("<unknown>", "UNKNOWN", "?"):
// no date is its right reading.
bool saysUnknown(const QString& phrase) {
    static const QStringList words = {QStringLiteral("UNKNOWN"), QStringLiteral("UNK"), QStringLiteral("?"),
                                      QStringLiteral("??"),      QStringLiteral("???"), QStringLiteral("NONE"),
                                      QStringLiteral("N/A"),     QStringLiteral("-")};
    return words.contains(asOneWord(phrase));
}

// A death's date that says only that the person died ("DECEASED",
// "STILLBORN"): a death without a date, which the death record tells.
bool saysDied(const QString& phrase) {
    static const QStringList words = {QStringLiteral("DECEASED"), QStringLiteral("STILLBORN"),
                                      QStringLiteral("INFANT"), QStringLiteral("DEAD")};
    return words.contains(asOneWord(phrase));
}

}  // namespace

QString GedcomReader::ShownPhrase(const QString& phrase) {
    if (phrase.size() <= kShownPhraseLength)
        return phrase;
    qsizetype cut = kShownPhraseLength;
    if (phrase[cut - 1].isHighSurrogate())
        --cut;
    return phrase.left(cut) + QChar(0x2026);
}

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
    if (TagIs(tag, u"DEAT") && saysDied(field)) {
        field.clear();
        return;
    }
    DateNotes notes;
    QString text = ConvertDate(field, &notes);
    if (!ReadsAsDate(field, text)) {
        reportProblem(LangManager().FormatText(QStringLiteral("GEDCOM_NIECZYTELNA_DATA"), ShownPhrase(field),
                                               TagWord(tag), owner()));
    } else if (notes.leapDayLeftOut || notes.reversed || notes.bracketLeftOut) {
        __VKData kept;
        kept.ParseLegacyText(text);
        const QString told = kept.ToDisplayText(false, true);
        // The message ends with the date, as the lists show it: the full
        // stop of an abbreviation at its end ("r.", "p.n.e.") ends the
        // sentence too.
        const auto endingWithDate = [&](const char* key) {
            QString message = FormatPrintf(LangManager().GetText(QLatin1String(key)),
                                           {ShownPhrase(field), TagWord(tag), owner(), told});
            if (told.endsWith(QLatin1Char('.')) && message.endsWith(told + QLatin1Char('.')))
                message.chop(1);
            return message;
        };
        if (notes.leapDayLeftOut)
            reportProblem(endingWithDate("GEDCOM_DATA_BEZ_DNIA_JULIANSKIEGO"));
        if (notes.reversed)
            reportProblem(endingWithDate("GEDCOM_ODWROTNY_ZAKRES_DAT"));
        if (notes.bracketLeftOut)
            reportProblem(endingWithDate("GEDCOM_LICZBA_W_NAWIASIE"));
    }
    field = std::move(text);
}
