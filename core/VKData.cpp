#include "core/VKData.h"

#include "core/DateSettings.h"
#include "core/DateTime.h"

namespace {

// Stored years are capped here; later years are taken for typing errors.
constexpr int kLatestStoredYear = 3000;

// Reads `count` decimal digits at `pos`; false on anything else (a sign or
// a blank included, so no negative day or month can slip in).
bool readDigits(const QString& text, int pos, int count, int& value) {
    value = 0;
    for (int i = pos; i < pos + count; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

// The sign that marks a year before Christ in stored forms and date texts.
constexpr char16_t kBeforeChrist = u'-';

// One part of the stored form from `pos`: DDMMYYYY, or DDMM-YYYY for a year
// before Christ.
bool readStoredPart(const QString& text, int pos, bool beforeChrist, DatePart& part) {
    int day = 0;
    int month = 0;
    int year = 0;
    const int yearAt = pos + (beforeChrist ? 5 : 4);
    if (!readDigits(text, pos, 2, day) || !readDigits(text, pos + 2, 2, month) || !readDigits(text, yearAt, 4, year))
        return false;
    if (beforeChrist) {
        if (year == 0)
            return false;
        year = -year;
    } else if (year > kLatestStoredYear) {
        year = kLatestStoredYear;
    }
    return part.Set(day, month, year);
}

void appendTwoDigits(QString& out, int value) {
    if (value >= 0 && value < 10)
        out += QLatin1Char('0');
    out += QString::number(value);
}

void appendStoredPart(QString& out, const DatePart& part) {
    appendTwoDigits(out, part.Day);
    appendTwoDigits(out, part.Month);
    if (part.Year < 0)
        out += QChar(kBeforeChrist);
    const QString year = QString::number(qAbs(part.Year));
    out += QString(qMax(0, 4 - year.size()), QLatin1Char('0'));
    out += year;
}

// Where the parts of a stored text begin and whether their years are
// before Christ. The forms of later years are 10 and 19 characters long,
// read as they always were; a part before Christ is one character longer.
struct StoredLayout {
    bool valid = false;
    bool range = false;
    bool firstBeforeChrist = false;
    bool secondBeforeChrist = false;
    int secondAt = 11;
};

StoredLayout storedLayout(const QString& text) {
    StoredLayout layout;
    const qsizetype length = text.size();
    if (length < 10 || text[0] != QLatin1Char('#'))
        return layout;
    if (length == 10 || length == 19) {
        layout.valid = true;
        layout.range = length == 19;
        return layout;
    }
    const auto signAt = [&](qsizetype i) { return i < length && text[i] == QChar(kBeforeChrist); };
    const auto hashAt = [&](qsizetype i) { return i < length && text[i] == QLatin1Char('#'); };
    layout.firstBeforeChrist = signAt(6);
    const int firstEnd = layout.firstBeforeChrist ? 11 : 10;
    if (length == firstEnd) {
        layout.valid = layout.firstBeforeChrist;
        return layout;
    }
    layout.secondAt = firstEnd + 1;
    layout.secondBeforeChrist = signAt(layout.secondAt + 4);
    layout.range = true;
    layout.valid = hashAt(firstEnd) && (layout.firstBeforeChrist || layout.secondBeforeChrist) &&
                   length == layout.secondAt + (layout.secondBeforeChrist ? 9 : 8);
    return layout;
}

bool toInt(QStringView text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// A plain date text by its length: "DD-MM-YYYY", "MM-YYYY" or "YYYY", and
// the same with a sign before the year of a year before Christ ("-0990",
// "30-04--0782"); the separators are not looked at. Anything else leaves
// the part empty.
void readLegacyPart(QStringView text, DatePart& part) {
    const qsizetype length = text.size();
    const bool beforeChrist =
        (length == 5 || length == 8 || length == 11) && text[length - 5] == QChar(kBeforeChrist);
    // The length without the sign; the year is the last four characters.
    const qsizetype unsignedLength = beforeChrist ? length - 1 : length;
    const QStringView yearText = text.right(4);
    const int sign = beforeChrist ? -1 : 1;
    int day = 0;
    int month = 0;
    int year = 0;
    double dateTime = 0;
    // A year is written without a sign of its own: the sign above is the
    // only way to a year before Christ.
    const auto encode = [&](int m, int d) { return year >= 1 && TryEncodeDate(sign * year, m, d, dateTime); };
    if (unsignedLength == 10) {
        if (toInt(text.mid(0, 2), day) && toInt(text.mid(3, 2), month) && toInt(yearText, year) &&
            encode(month, day)) {
            part.Day = day;
            part.Month = month;
            part.Year = sign * year;
            part.DateTime = dateTime;
        }
    } else if (unsignedLength == 7) {
        if (toInt(text.mid(0, 2), month) && toInt(yearText, year) && encode(month, 1)) {
            part.Month = month;
            part.Year = sign * year;
        }
    } else if (unsignedLength == 4) {
        if (toInt(yearText, year) && encode(1, 1))
            part.Year = sign * year;
    }
}

}  // namespace

// --- DatePart

void DatePart::Clear() {
    Day = 0;
    Month = 0;
    Year = 0;
}

bool DatePart::Set(int day, int month, int year) {
    double dateTime = 0;
    const bool complete = day != 0 && month != 0 && year != 0;
    if (complete && !TryEncodeDate(year, month, day, dateTime))
        return false;
    Day = day;
    Month = month;
    Year = year;
    if (complete)
        DateTime = dateTime;
    return true;
}

int DatePart::SortKey(char qualifier) const {
    if (IsYearOnly()) {
        switch (qualifier) {
        case '1':
            return Year * 440 - 1;
        case '2':
            return Year * 440 - 2;
        case '3':
            return Year * 440 + 417;
        default:
            return Year * 440 + 416;
        }
    }
    return Year * 440 + Month * 32 + Day;
}

// --- __VKData: the value

void __VKData::Clear() {
    First.Clear();
    Second.Clear();
    Qualifier = '1';
    NNMark = false;
}

bool __VKData::IsEmpty() const { return First.IsEmpty() && !NNMark; }

bool __VKData::IsRange() const {
    return (Qualifier == '0' || Qualifier == '4' || Qualifier == '8') && !Second.IsEmpty();
}

int __VKData::FirstPartField(int n) const {
    switch (n) {
    case 1:
        return First.Day;
    case 2:
        return First.Month;
    case 3:
        return First.Year;
    default:
        return 0;
    }
}

int __VKData::SecondPartField(int n) const {
    switch (n) {
    case 1:
        return Second.Day;
    case 2:
        return Second.Month;
    case 3:
        return Second.Year;
    default:
        return 0;
    }
}

int __VKData::Year() const { return First.Year == 0 ? -1 : First.Year; }

double __VKData::ListOrder() const {
    // Below the earliest sort value a year can have (9999 BC).
    constexpr double kBeforeEveryDate = 1e9;
    const double value = SortValue();
    return NNMark || IsEmpty() ? value - kBeforeEveryDate : value;
}

int YearsBetween(int from, int to) { return to - from - (from < 0 && to > 0 ? 1 : 0); }

double __VKData::SortValue() const {
    if (NNMark)
        return -1;
    if (IsEmpty())
        return -2;
    return First.SortKey(Qualifier);
}

// --- Stored form

QString __VKData::ToStorageText() const {
    if (NNMark)
        return NNStoredText;
    if (IsEmpty())
        return QString();
    QString out;
    out.reserve(19);
    out += QLatin1Char('#');
    out += QLatin1Char(Qualifier);
    appendStoredPart(out, First);
    if (!Second.IsEmpty()) {
        out += QLatin1Char('#');
        appendStoredPart(out, Second);
    }
    return out;
}

void __VKData::FromStorageText(const QString& text) {
    Clear();
    NNMark = text == NNStoredText;
    const StoredLayout layout = storedLayout(text);
    if (!layout.valid) {
        ParseLegacyText(text);
        return;
    }
    const QChar code = text[1];
    if (code.unicode() < 128 && readStoredPart(text, 2, layout.firstBeforeChrist, First)) {
        Qualifier = static_cast<char>(code.unicode());
    } else {
        Clear();
    }
    if (layout.range && !readStoredPart(text, layout.secondAt, layout.secondBeforeChrist, Second))
        Second.Clear();
}

int __VKData::ParseLegacyText(const QString& written) {
    First.Clear();
    Second.Clear();
    Qualifier = '1';
    const QStringView text(written);
    if (text.isEmpty())
        return 1;
    const qsizetype rangeAt = text.indexOf(QLatin1String(" - "));
    if (rangeAt >= 0) {
        Qualifier = '4';
        QStringView start = text.left(rangeAt).trimmed(), end = text.mid(rangeAt + 3, 100).trimmed();
        // "około 1103 - około 1105": a range between two dates about.
        const auto withoutAbout = [](QStringView& half) {
            const qsizetype blank = half.indexOf(QLatin1Char(' '));
            char code = '1';
            if (blank < 0 || !ParseQualifierWord(half.left(blank), code) || (code != '6' && code != '7'))
                return false;
            half = half.mid(blank + 1).trimmed();
            return true;
        };
        if (withoutAbout(start)) {
            Qualifier = '8';
            withoutAbout(end);
        }
        readLegacyPart(start, First);
        readLegacyPart(end, Second);
        // A range with an unreadable end is its readable end alone: up to
        // the end it gives, or from the start.
        if (First.IsEmpty() && !Second.IsEmpty()) {
            First = Second;
            Second.Clear();
            Qualifier = Qualifier == '8' ? '9' : '5';
        }
        return 1;
    }
    const qsizetype blankAt = text.indexOf(QLatin1Char(' '));
    if (blankAt >= 0) {
        char code = '1';
        if (ParseQualifierWord(text.left(blankAt).trimmed(), code))
            Qualifier = code;
        readLegacyPart(text.mid(blankAt + 1, 100).trimmed(), First);
        return 1;
    }
    readLegacyPart(text.trimmed(), First);
    return 1;
}
