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

// The local day today, and the local date and time now as a date-time
// number (records stamp their insert and update times with it). Both read
// the C library's local time, which looks the time zone up once per
// process; Qt's current date looks the zone file up again on every call (a
// file status call each), which costs more than what a book does with the
// day for each person it tells of (who counts as deceased) or the loader
// with each union record it makes.
QDate Today();
double NowDateTime();

// Formats a day with the date-format letters (case-insensitive as the
// settings store them): d, dd, m/M, mm/MM, mmm/MMM (abbreviated month name of
// the interface language, core/DateLocale.h), mmmm/MMMM (full name), yy, yyyy (the year without leading zeros); "/" writes
// DateSeparator; text in quotes and every other character is copied.
QString FormatDatePattern(const QString& pattern, const QDate& date);
// The same for a day of which only some parts are known (0 = unknown).
QString FormatDatePattern(const QString& pattern, int year, int month, int day);
