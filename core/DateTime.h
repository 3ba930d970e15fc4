#pragma once
#include <QDate>
#include <QString>

// The program's date-time numbers: days since 30 December 1899, the time of
// day as the fraction. Years run from 9999 before Christ (-9999) to 9999;
// there is no year 0 (-1 is 1 BC), as in QDate.
bool TryEncodeDate(int year, int month, int day, double& dateTime);
double EncodeDate(int year, int month, int day);  // 0 when the day does not exist
QDate DateTimeToDate(double dateTime);
double DateToDateTime(const QDate& date);

// Formats a day with the date-format letters (case-insensitive as the
// settings store them): d, dd, m/M, mm/MM, mmm/MMM (abbreviated month name of
// the interface language, core/DateLocale.h), mmmm/MMMM (full name), yy, yyyy (the year without leading zeros); "/" writes
// DateSeparator; text in quotes and every other character is copied.
QString FormatDatePattern(const QString& pattern, const QDate& date);
// The same for a day of which only some parts are known (0 = unknown).
QString FormatDatePattern(const QString& pattern, int year, int month, int day);
