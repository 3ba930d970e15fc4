#pragma once
#include <QLocale>
#include <QString>

// Month names of displayed and typed dates follow the interface language
// (LangManager().Language: "PL", "EN", "DE", "ES"), not the machine's locale,
// so a Polish program shows "maj" on any system. Unknown languages fall back
// to Polish.
QLocale DateLocale();

// The locale of the interface language, for numbers in messages ("1,1 GB"
// in Polish): one form whatever the process's default locale.
QLocale InterfaceLocale();

// Abbreviated month name ("maj"), month 1..12; "" for any other month.
QString ShortMonthName(int month);
// Full month name; inDate gives the form used beside a day number where the
// language declines it ("5 maja 1900"), otherwise the stand-alone form.
QString LongMonthName(int month, bool inDate);

// The English month abbreviations that GEDCOM dates write and typed dates
// accept: "JAN" ... "DEC", month m at index m - 1.
inline constexpr const char* kEnglishMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
