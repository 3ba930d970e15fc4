#pragma once
// The words of GEDCOM date phrases as the date reader reads them
// (GedcomReader::ConvertDate, sources/GedcomDates.cpp), once spelled the
// GEDCOM way: upper case, qualifiers as GEDCOM writes them, the mark of a
// year before Christ "B.C."; and the reading of dates the author could not
// choose between (sources/GedcomDateAlternatives.cpp).
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/DateLocale.h"
#include "sources/GedcomTag.h"

namespace GedcomDateWords {

// The mark after a year before Christ, as the phrase is read on.
inline const QString kBeforeChrist = QStringLiteral("B.C.");
// The mark of a year of our era ("A.D.", "CE"), kept while the ends of a
// range and the alternatives are read: a mark of a year before Christ
// beside it is not this year's. Dropped before the dates are read.
inline const QString kAnnoDomini = QStringLiteral("A.D.");
// The mark a minus sign onto a year leaves after it ("-5", "BET 10 AND
// -5"): a year before Christ like one marked "B.C.", but at an end of a
// range a sign is its year's own, never shared with the other end; among
// alternatives a bare one takes its era as it takes "B.C." ("-1850 (or
// '60)").
inline const QString kSignedBeforeChrist = QStringLiteral("B.C.SIGNED");

// A mark of a year before Christ, written or signed.
inline bool IsBeforeChristMark(QStringView token) { return token == kBeforeChrist || token == kSignedBeforeChrist; }

// The month whose English abbreviation the three characters at `p` spell,
// 0 for none.
inline int MonthAt(const QChar* p) {
    for (int m = 0; m < 12; ++m)
        if (p[0] == QLatin1Char(kEnglishMonths[m][0]) && p[1] == QLatin1Char(kEnglishMonths[m][1]) &&
            p[2] == QLatin1Char(kEnglishMonths[m][2]))
            return m + 1;
    return 0;
}

// The number of a month name, 0 when the text is none.
inline int MonthNumber(QStringView text) { return text.size() == 3 ? MonthAt(text.data()) : 0; }

// From `least` to `most` decimal digits and nothing else.
inline bool Digits(QStringView text, qsizetype least, qsizetype most) {
    if (text.size() < least || text.size() > most)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

inline bool IsYearToken(QStringView token) { return Digits(token, 1, 4); }

inline bool IsAboutWord(QStringView token) {
    return TagIs(token, u"ABT") || TagIs(token, u"EST") || TagIs(token, u"CAL");
}

// What a date in parentheses after a date becomes in the phrase read on
// ("1096 (1100)", "941 (or 926)"): an "or" of its own, since the
// alternative in parentheses remarks on the date before it and its era
// never reaches that date ("1850 (5 BC)" is 5 BC or AD 1850). Three
// characters, so the marks of eras ("B.C.", "A.D.") it is compared with
// differ from it by their length.
inline constexpr char16_t kBracketJoinerText[] = u"(OR";
inline const QString kBracketJoiner = QString::fromUtf16(kBracketJoinerText);
inline bool IsBracketJoiner(QStringView token) { return TagIs(token, kBracketJoinerText); }

// Words between two dates that leave the author's choice open: "1076 or
// 1088", "1014 & 1020", "782 - 783", "499 ?522", "1023 or ? - 1032".
inline bool IsJoiner(QStringView token) {
    return TagIs(token, u"OR") || TagIs(token, u"&") || TagIs(token, u"?") || TagIs(token, u"-") ||
           IsBracketJoiner(token);
}

// The power of ten a year written with `digits` digits reaches (100 for
// "51").
inline int Reach(qsizetype digits) {
    int modulus = 1;
    for (qsizetype i = 0; i < digits; ++i)
        modulus *= 10;
    return modulus;
}

// A year written shorter than the year before it, with `digits` digits,
// takes that year's leading digits ("1030 or 36" is 1036).
inline int WithLeadingDigits(int before, int written, qsizetype digits) {
    return before - before % Reach(digits) + written;
}

// Only a year of one or two digits is written short; three or more are a
// year in full ("1050 or 950" is 950), and so is a year written with its
// own era ("753 BC or 44 BC", "BET 12 OCT 1950 AND 92 B.C.", "1850 or
// -6"): the readers shorten only a bare year.
inline bool IsShortYear(qsizetype digits) { return digits <= 2; }

// A year of `digits` digits beside one of `besideDigits` takes that year's
// leading digits: a short year beside a year in full, which has leading
// digits to give ("99 or 1" and "99 or 01" are years 1 and 99).
inline bool TakesLeadingDigits(qsizetype digits, qsizetype besideDigits) {
    return IsShortYear(digits) && !IsShortYear(besideDigits);
}

// A short year among alternatives ("or", "&", "?", "/", a date in
// parentheses) beside a year in full: the nearest year that ends so, the
// year's leading digits ("1181 or 72" is 1172, which may come first) and
// the next decade or century where that would come more than half of one
// before it ("1698 or 01" and "1698/01" are 1701, "1850 or 45" 1845);
// before Christ the same, on the years' numbers ("412 BC or 21" is 421
// BC).
inline int ShortYearBeside(int beside, int written, qsizetype digits) {
    const int year = WithLeadingDigits(beside, written, digits);
    return beside - year > Reach(digits) / 2 ? year + Reach(digits) : year;
}

// A short year ending a range ("to", "and", a hyphen) that starts with a
// year in full: the first year from the start on that ends so, as
// "1675-84" is read ("1850 - 45" and "1850 to 45" are 1850 to 1945, "FROM
// 1995 TO 2" 1995 to 2002, "FROM 1699 TO 99" 1699 alone); on the years'
// numbers, as ranges before Christ are written with their numbers rising.
inline int ShortYearFrom(int start, int written, qsizetype digits) {
    const int year = WithLeadingDigits(start, written, digits);
    return year < start ? year + Reach(digits) : year;
}

// Two years joined by "/" or "-" ("1137/1138", "1750/51", "935/950"): the
// first year, the second as written and the power of ten its digits reach
// (100 for "51"). False for any other token.
struct YearPair {
    int first = 0, written = 0, modulus = 1, firstModulus = 1;
    qsizetype writtenDigits = 0;
    bool slash = false;
    // The second year in full: a short one takes the first year's leading
    // digits ("1519/14" is 1514, "1698/01" 1701: ShortYearBeside).
    int Second() const {
        return modulus >= firstModulus || !IsShortYear(writtenDigits) ? written
                                                                      : ShortYearBeside(first, written, writtenDigits);
    }
    // A dual year: the second year is the next one.
    bool Dual() const { return written == (first + 1) % modulus; }
};


bool ReadYearPair(QStringView token, YearPair& pair);

// What a phrase says beside its dates about how sure its author was: a
// mark of doubt ("?1189", "1322?", "POSS ABT 1500") and an "about" written
// inside it ("1183 or c. 1195").
struct Doubt {
    bool uncertain = false;
    bool about = false;
};

// A phrase spelled the GEDCOM way, without dates to choose between, into
// the program's date text; a range in order, and `reversed` (when given)
// set when it is written backwards ("FROM 1699 TO 1602").
QString ConvertSpelled(const QString& phrase, bool* reversed = nullptr);

// Reads the dates the author could not choose between (two years that
// make no dual year, "935/950"; dates joined by joiners, "1076 OR 1088")
// into the date text; an "about" among them goes to `doubt`, and
// `reversed` is set when a range of them is written backwards. False when
// the phrase has none.
bool ReadAlternatives(const QString& phrase, QString& text, Doubt& doubt, bool& reversed);

// A range of GEDCOM words ("FROM" or "BET" first, "TO" or "AND" at
// `separator`) one of whose ends is a day and month or a month written
// without a year ("BET JUN AND DEC 1900", "BET 01 JAN AND 31 AUG 1977",
// "FROM 30 DEC 1849 TO 2 JAN"): that end takes the year of the other end,
// as the ends share an era, or the year before or after it where that one
// would run the range backwards (the start the last year up to the end,
// the end the first from the start on, as a short year ends a range), with
// the other end's era. Returns where the separator then is.
qsizetype GiveRangeEndItsYear(QStringList& tokens, qsizetype separator);

// True when the date text is one whole date of the program's date text
// (__VKData::ParseLegacyText): a date, a qualifier word and a date, or two
// dates joined by " - ", each part a day, month and year that exist, and
// nothing else. A phrase whose text is not one is unread: a word left in
// it would otherwise be read past.
bool IsWholeDateText(QStringView text);

// Where the " - " between the two dates of a date text is, -1 for none.
inline qsizetype RangeAt(QStringView text) {
    for (qsizetype at = 1; at + 1 < text.size(); ++at)
        if (text[at] == QLatin1Char('-') && text[at - 1] == QLatin1Char(' ') && text[at + 1] == QLatin1Char(' '))
            return at - 1;
    return -1;
}

}  // namespace GedcomDateWords
