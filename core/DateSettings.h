#pragma once
#include <QString>

// The program-wide date display settings and date words. The main window
// sets them at start from the language texts and the user's options; every
// displayed date reads them.
extern QString NNDisplayText;   // "N.N."
extern QString NNStoredText;    // "#NN#"
extern QString AboutWord;       // "około"
extern QString BeforeWord;      // "przed"
extern QString AfterWord;       // "po"
extern QString LikelyWord;      // "prawdopodobnie"
extern QString BeforeChristWord;  // "p.n.e.", after a year before Christ
extern bool DateSymbolMode;     // qualifiers shown as symbols
extern bool DateSymbolsAscii;   // "<" and ">" instead of U+02C2 / U+02C3
extern QString DateFormat;      // pattern for complete dates
extern int DateFormatKind;      // form of incomplete dates
extern bool DateSuffixR;        // " r." after dates when the caller asks
// The program-wide date separator that "/" in a pattern stands for.
extern QString DateSeparator;

// Sets DateFormat and DateSuffixR together.
void SetDateFormat(const QString& format, bool addSuffix);

// Keeps the date display settings (symbols, the form of incomplete dates,
// the pattern, the " r." switch) and puts them back when it goes, on every
// path out of a section that changes them for its own drawing.
class DateDisplayScope {
public:
    DateDisplayScope()
        : symbols_(DateSymbolMode), ascii_(DateSymbolsAscii), kind_(DateFormatKind), suffix_(DateSuffixR),
          format_(DateFormat) {}
    ~DateDisplayScope() {
        DateSymbolMode = symbols_;
        DateSymbolsAscii = ascii_;
        DateFormatKind = kind_;
        DateSuffixR = suffix_;
        DateFormat = format_;
    }
    DateDisplayScope(const DateDisplayScope&) = delete;
    DateDisplayScope& operator=(const DateDisplayScope&) = delete;

private:
    bool symbols_, ascii_;
    int kind_;
    bool suffix_;
    QString format_;
};
