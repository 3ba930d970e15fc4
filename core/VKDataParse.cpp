#include "core/VKData.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "core/DateLocale.h"
#include "core/DateSettings.h"
#include "core/DateTime.h"

// What the user types into a date field.

namespace {

// The no-break space is the blank the program shows before the words after
// a year ("990 p.n.e."), so a shown date reads back.
bool isSeparator(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(' ') || c == QLatin1Char('/') ||
           c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x00A0);
}

// Splits at the separators, dropping empty tokens; a quoted stretch is kept
// whole (quotes included), so it never reads as a number.
QStringList splitTokens(const QString& text) {
    QStringList tokens;
    QString current;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (isSeparator(c)) {
            if (!current.isEmpty())
                tokens << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        tokens << current;
    return tokens;
}

// Plain decimal digits only, at most `maxDigits` of them (a year has at
// most four; five digits are a typing error, not a year).
bool tokenNumber(const QString& token, int maxDigits, int& value) {
    if (token.isEmpty() || token.size() > maxDigits)
        return false;
    value = 0;
    for (const QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

bool tokenYear(const QString& token, int& year) { return tokenNumber(token, 4, year) && year > 0 && year < 3000; }

bool tokenMonth(const QString& token, int& month) {
    if (tokenNumber(token, 9, month))
        return month >= 1 && month <= 12;
    if (token.size() < 3)
        return false;
    const QString key = token.left(3).toUpper();
    for (int m = 1; m <= 12; ++m) {
        if (key == ShortMonthName(m).left(3).toUpper() || key == QLatin1String(kEnglishMonths[m - 1]) ||
            key == LongMonthName(m, false).left(3).toUpper() || key == LongMonthName(m, true).left(3).toUpper()) {
            month = m;
            return true;
        }
    }
    return false;
}

bool tokenDay(const QString& token, int month, int year, int& day) {
    return tokenNumber(token, 9, day) && day >= 1 && day <= 31 && QDate::isValid(year, month, day);
}

// `sign` is -1 for a year before Christ.
bool tryDayMonthYear(const QString& d, const QString& m, const QString& y, int sign, DatePart& part) {
    int day = 0;
    int month = 0;
    int year = 0;
    if (!tokenYear(y, year) || !tokenMonth(m, month) || !tokenDay(d, month, sign * year, day))
        return false;
    return part.Set(day, month, sign * year);
}

bool tryMonthYear(const QString& m, const QString& y, int sign, DatePart& part) {
    int month = 0;
    int year = 0;
    if (!tokenYear(y, year) || !tokenMonth(m, month))
        return false;
    return part.Set(0, month, sign * year);
}

// The token that stands for the words after a year before Christ (see
// markBeforeChrist); no separator and nothing anyone types.
const QString kBeforeChristToken = QStringLiteral("#BC#");

// One to three tokens into a part, trying the orders people write in; the
// before-Christ token after them makes the year one before Christ.
bool assignPart(const QStringList& tokens, int from, int to, DatePart& part) {
    int sign = 1;
    if (to > from && tokens[to - 1] == kBeforeChristToken) {
        sign = -1;
        --to;
    }
    const int count = to - from;
    if (count == 1) {
        int year = 0;
        return tokenYear(tokens[from], year) && part.Set(0, 0, sign * year);
    }
    if (count == 2) {
        const QString& a = tokens[from];
        const QString& b = tokens[from + 1];
        return tryMonthYear(a, b, sign, part) || tryMonthYear(b, a, sign, part);
    }
    if (count == 3) {
        const QString& a = tokens[from];
        const QString& b = tokens[from + 1];
        const QString& c = tokens[from + 2];
        return tryDayMonthYear(a, b, c, sign, part) || tryDayMonthYear(b, a, c, sign, part) ||
               tryDayMonthYear(c, b, a, sign, part);
    }
    return false;
}

// The words written after a year before Christ (the interface language's,
// the Polish and the English ones, with or without their dots) become one
// token, since the dots would otherwise split them.
QString markBeforeChrist(const QString& text) {
    static QString word;
    static QRegularExpression words;
    if (word != BeforeChristWord || !words.isValid() || words.pattern().isEmpty()) {
        word = BeforeChristWord;
        QStringList spellings = {QRegularExpression::escape(QStringLiteral("p.n.e.")), QStringLiteral("pne"),
                                 QRegularExpression::escape(QStringLiteral("B.C.E.")),
                                 QRegularExpression::escape(QStringLiteral("B.C.")), QStringLiteral("BCE"),
                                 QStringLiteral("BC")};
        if (!word.trimmed().isEmpty())
            spellings.prepend(QRegularExpression::escape(word.trimmed()));
        words = QRegularExpression(QStringLiteral("(?<!\\p{L})(?:") + spellings.join('|') +
                                       QStringLiteral(")(?!\\p{L})"),
                                   QRegularExpression::CaseInsensitiveOption);
    }
    // Most dates hold none of these words: the pattern is tried only when
    // one of them may be there.
    const QString trimmedWord = word.trimmed();
    const bool maybe = text.contains(QLatin1String("p.n.e"), Qt::CaseInsensitive) ||
                       text.contains(QLatin1String("pne"), Qt::CaseInsensitive) ||
                       text.contains(QLatin1String("bc"), Qt::CaseInsensitive) ||
                       text.contains(QLatin1String("b.c"), Qt::CaseInsensitive) ||
                       (!trimmedWord.isEmpty() && text.contains(trimmedWord, Qt::CaseInsensitive));
    if (!maybe || !text.contains(words))
        return text;
    QString marked = text;
    marked.replace(words, QLatin1Char(' ') + kBeforeChristToken + QLatin1Char(' '));
    return marked;
}

// The about word as a token: written with a dot ("ca."), it is read
// without it, as the dots separate the tokens.
QString aboutToken() {
    QString word = AboutWord;
    while (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    return word;
}

// A symbol written onto the year ("~1840", "<1840") is a word of its own.
void splitLeadingSymbol(QStringList& tokens) {
    if (tokens.isEmpty() || tokens[0].size() < 2)
        return;
    const QChar c = tokens[0].at(0);
    const bool symbol = c == QLatin1Char('~') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
                        c == QLatin1Char('?') || c == QChar(0x02C2) || c == QChar(0x02C3);
    if (!symbol)
        return;
    tokens[0].remove(0, 1);
    tokens.prepend(QString(c));
}

int indexOfKeyword(const QStringList& tokens, const QString& keyword) {
    for (int i = 0; i < tokens.size(); ++i)
        if (tokens[i].compare(keyword, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

namespace {

// The words of ParseQualifierWord, made again only when the about word
// changes: every date text read from a file asks for its first word.
const std::vector<std::pair<QString, char>>& qualifierWords() {
    static QString madeFor;
    static std::vector<std::pair<QString, char>> words;
    if (!words.empty() && madeFor == AboutWord)
        return words;
    madeFor = AboutWord;
    // Later entries win when two of them spell the same word.
    words = {
        {QStringLiteral("do") + AboutWord, '9'},
        {QStringLiteral("od") + AboutWord, '8'},
        {QStringLiteral("do") + aboutToken(), '9'},
        {QStringLiteral("od") + aboutToken(), '8'},
        {QStringLiteral("~"), '7'},
        {QStringLiteral("?"), 'A'},
        {QStringLiteral("about"), '7'},
        {QStringLiteral("from"), '4'},
        {QStringLiteral("to"), '5'},
        {QStringLiteral("before"), '2'},
        {QStringLiteral("<"), '2'},
        {QString(QChar(0x02C2)), '2'},
        {QStringLiteral("after"), '3'},
        {QStringLiteral(">"), '3'},
        {QString(QChar(0x02C3)), '3'},
        // Texts made by the program's own converters (GEDCOM dates) carry the
        // Polish word whatever the interface language is.
        {QStringLiteral("około"), '7'},
        // How genealogists shorten it: "ok. 1840", "ok 1840".
        {QStringLiteral("ok"), '7'},
        {AboutWord, '7'},
        {aboutToken(), '7'},
        {QStringLiteral("od"), '4'},
        {QStringLiteral("do"), '5'},
        {QStringLiteral("przed"), '2'},
        {QStringLiteral("po"), '3'},
    };
    return words;
}

}  // namespace

bool __VKData::ParseQualifierWord(QStringView word, char& qualifier) {
    qualifier = '1';
    for (const auto& [text, code] : qualifierWords())
        if (word == text)
            qualifier = code;
    return qualifier != '1';
}

int __VKData::ParseText(const QString& input) {
    // Two-word qualifiers become one token, so "od około" cannot be taken
    // for "od" followed by a date.
    const QString fromAbout = QStringLiteral("od") + aboutToken();
    const QString toAbout = QStringLiteral("do") + aboutToken();
    QString text = input;
    // The longer spellings first: "ok." is the start of "około".
    for (const QString& about : {AboutWord, QStringLiteral("około"), aboutToken() + '.', aboutToken() + ' ',
                                 QStringLiteral("ok."), QStringLiteral("ok "), QStringLiteral("~")}) {
        if (about.trimmed().isEmpty())
            continue;
        text.replace(QStringLiteral("od ") + about, fromAbout + ' ');
        text.replace(QStringLiteral("do ") + about, toAbout + ' ');
    }

    First.Clear();
    Second.Clear();
    Qualifier = '1';
    // A blank left after "N.N." in an edit field still means N.N.
    if (text.trimmed() == NNDisplayText) {
        NNMark = true;
        return 1;
    }
    NNMark = false;

    QStringList tokens = splitTokens(markBeforeChrist(text));
    if (tokens.isEmpty())
        return 1;
    splitLeadingSymbol(tokens);

    char code = '1';
    const bool qualified = ParseQualifierWord(tokens[0], code);
    int rangeAt = -1;
    if (qualified) {
        if (tokens.size() == 1) {
            Clear();
            return -1;
        }
        if (code == '8') {
            rangeAt = indexOfKeyword(tokens, toAbout);
            if (rangeAt < 0) {
                rangeAt = indexOfKeyword(tokens, QStringLiteral("do"));
                if (rangeAt >= 0)
                    code = '0';
            }
        } else if (code == '4') {
            rangeAt = indexOfKeyword(tokens, QStringLiteral("to"));
            if (rangeAt < 0)
                rangeAt = indexOfKeyword(tokens, QStringLiteral("do"));
        }
        if (rangeAt == 0)
            rangeAt = -1;
        if (rangeAt == 1) {
            Clear();
            return -1;
        }
    }

    Qualifier = code;
    bool ok = false;
    if (!qualified) {
        ok = assignPart(tokens, 0, tokens.size(), First);
    } else if (rangeAt < 0) {
        ok = assignPart(tokens, 1, tokens.size(), First);
    } else {
        ok = assignPart(tokens, 1, rangeAt, First) && assignPart(tokens, rangeAt + 1, tokens.size(), Second);
    }
    if (ok && !First.IsEmpty() && !Second.IsEmpty() && First.SortKey(Qualifier) > Second.SortKey(Qualifier))
        ok = false;
    if (!ok) {
        // Half a range or a stray qualifier must not reach a caller that
        // keeps the value despite the error.
        Clear();
        return -1;
    }
    return 1;
}
