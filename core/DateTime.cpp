/*
 * Converts days between QDate, day-count numbers and pattern text. Every number is measured from
 * kEpoch, and Today and NowDateTime both rest on localNow. The QDate form of FormatDatePattern
 * passes its parts to the other form, which walks the pattern once and takes month names from
 * core/DateLocale.h.
 */
#include "core/DateTime.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

#include "core/DateLocale.h"
#include "core/DateSettings.h"

namespace {
const QDate kEpoch(1899, 12, 30);
}

namespace {
// The local day now and the seconds of it gone.
QDate localNow(double& secondOfDay) {
    timeval now{};
    // One clock reading gives both the date and the seconds, so midnight cannot fall between them.
    gettimeofday(&now, nullptr);
    std::tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + now.tv_usec / 1e6;
    // std::tm counts years from 1900 and months from 0.
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
}  // namespace

QDate Today() {
    double secondOfDay = 0;
    return localNow(secondOfDay);
}

double NowDateTime() {
    double secondOfDay = 0;
    const QDate date = localNow(secondOfDay);
    return DateToDateTime(date) + secondOfDay / 86400.0;
}

// Leaves dateTime untouched when it returns false. 1 January 1900 gives 2.
bool TryEncodeDate(int year, int month, int day, double& dateTime) {
    if (year < -9999 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    dateTime = static_cast<double>(kEpoch.daysTo(QDate(year, month, day)));
    return true;
}

// 0 is also the number of 30 December 1899, so a caller that must tell the two apart needs
// TryEncodeDate.
double EncodeDate(int year, int month, int day) {
    double value = 0;
    return TryEncodeDate(year, month, day, value) ? value : 0;
}

// Cuts towards zero: -1.25 gives 29 December 1899, where rounding down would give the 28th.
QDate DateTimeToDate(double dateTime) { return kEpoch.addDays(static_cast<qint64>(std::trunc(dateTime))); }

double DateToDateTime(const QDate& date) { return static_cast<double>(kEpoch.daysTo(date)); }

QString FormatDatePattern(const QString& pattern, const QDate& date) {
    return FormatDatePattern(pattern, date.year(), date.month(), date.day());
}

QString FormatDatePattern(const QString& pattern, int year, int month, int day) {
    // Beside a day number a full month name takes the form the language
    // uses there ("5 maja 1900").
    const bool hasDay = pattern.contains('d', Qt::CaseInsensitive);
    QString out;
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == '\'' || c == '"') {
            const int end = pattern.indexOf(c, i + 1);
            // A quote left open copies the rest of the pattern.
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        if (lower != 'd' && lower != 'm' && lower != 'y') {
            out += c == '/' ? DateSeparator : QString(c);
            ++i;
            continue;
        }
        // The run of one letter, in either case, picks the form: for 5 May 1900 "d" gives 5, "mm"
        // 05 and "yy" 00.
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        if (lower == 'd') {
            out += run >= 2 ? QString::asprintf("%02d", day) : QString::number(day);
        } else if (lower == 'm') {
            if (run >= 4)
                out += LongMonthName(month, hasDay);
            else if (run == 3)
                out += ShortMonthName(month);
            else
                out += run == 2 ? QString::asprintf("%02d", month) : QString::number(month);
        } else {
            // A year of the first millennium shows as written ("794"), not
            // with the zeros that pad it to four digits in stored dates.
            out += run <= 2 ? QString::asprintf("%02d", year % 100) : QString::number(year);
        }
        i += run;
    }
    return out;
}
