#pragma once
#include <QString>

// One part of a genealogical date: a day, a month and a year, each 0 when
// not given. DateTime (days since 30 December 1899) is meaningful only when
// the part is complete; test IsComplete() before reading it.
struct DatePart {
    double DateTime = 0;
    int Day = 0;    // 1..31, 0 = not given
    int Month = 0;  // 1..12, 0 = not given
    int Year = 0;   // 0 = not given; negative before Christ (-1 is 1 BC, there is no year 0)

    // Day, month and year to 0 (DateTime is left as it is).
    void Clear();
    bool IsEmpty() const { return Day == 0 && Month == 0 && Year == 0; }
    bool IsComplete() const { return Day != 0 && Month != 0 && Year != 0; }
    bool IsYearOnly() const { return Day == 0 && Month == 0 && Year != 0; }
    bool IsMonthYear() const { return Day == 0 && Month != 0 && Year != 0; }
    // Sets day, month and year and, when they form a calendar day, DateTime.
    // False (and nothing changed) when all three are given but the day does
    // not exist.
    bool Set(int day, int month, int year);

    // The ordering key: year * 440 + month * 32 + day; a year-only part is
    // placed by the qualifier: '2' before (-2), '1' plain (-1), '3' after
    // every day of the year (+417), any other qualifier just before it (+416).
    int SortKey(char qualifier) const;
};

// A genealogical date: possibly incomplete, qualified (before, after,
// about, likely), a range (from ... to), or marked "not ascertainable"
// (N.N.). A plain value, copied freely.
//
// Qualifier codes: '1' plain, '2' before, '3' after, '4' from (from ... to
// with a second part), '5' to, '6' and '7' about, '8' from about (from about
// ... to about with a second part), '9' to about, '0' from about ... to,
// 'A' likely.
//
// Stored form: "#NN#" for N.N., "" for an empty date, otherwise "#" + the
// qualifier + DDMMYYYY of the first part, and for a range "#" + DDMMYYYY of
// the second part ("#105051900", "#400001900#00001910"). A part of a year
// before Christ is DDMM-YYYY ("#70000-0990"): its text is never 10 or 19
// characters long, so a reader that knows only the forms of later years
// takes it for no date rather than for a wrong one.
class __VKData {
public:
    DatePart First;        // the date, or the start of a range
    DatePart Second;       // the end of a range; empty otherwise
    char Qualifier = '1';  // one of the codes above
    bool NNMark = false;   // not ascertainable: stored "#NN#", shown NNDisplayText

    __VKData() = default;

    // --- Value
    // Day, month and year of both parts to 0, qualifier '1', N.N. mark clear.
    void Clear();
    // First part empty and N.N. mark clear.
    bool IsEmpty() const;
    bool IsQualified() const { return Qualifier != '1'; }
    // Qualifier '0', '4' or '8' with a non-empty second part.
    bool IsRange() const;
    bool IsComplete() const { return First.IsComplete(); }
    bool IsYearOnly() const { return First.IsYearOnly(); }
    bool IsMonthYear() const { return First.IsMonthYear(); }
    bool IsSecondComplete() const { return Second.IsComplete(); }
    bool IsSecondYearOnly() const { return Second.IsYearOnly(); }
    bool IsSecondMonthYear() const { return Second.IsMonthYear(); }
    // Day for n = 1, month for 2, year for 3; 0 for any other n.
    int FirstPartField(int n) const;
    int SecondPartField(int n) const;
    // The first part's year, -1 when not given.
    int Year() const;
    // -1 when marked N.N., -2 when empty, else First.SortKey(Qualifier).
    double SortValue() const;
    // The order of the date in a list: SortValue, with the dates that are
    // empty or marked N.N. before every date, those of years before Christ
    // (negative sort values) included.
    double ListOrder() const;

    // --- Stored form
    QString ToStorageText() const;
    // Reads the stored form; any other text goes to ParseLegacyText. A
    // malformed text gives an empty or partly filled date, never an error.
    void FromStorageText(const QString& text);
    // Reads the plain date texts made from GEDCOM dates: "DD-MM-YYYY",
    // "MM-YYYY" or "YYYY" (a year before Christ with a sign: "-0990",
    // "30-04--0782"), optionally after a qualifier word and a blank, or
    // two such dates joined by " - " (qualifier '4'; '8' when both are
    // about dates). A range with one half unreadable is its other half: the
    // end alone reads "to" ('5', about: '9'), the start alone "from". Keeps
    // the N.N. mark. Returns 1.
    int ParseLegacyText(const QString& text);

    // --- What the user types
    // Fills the date from user text: NNDisplayText, a date (day month year
    // in several orders, with "-", ".", "/", blanks; month by number or
    // name; a year before Christ followed by BeforeChristWord, "p.n.e." or
    // "BC"), optionally after a qualifier word, or a range ("od 1900 do
    // 1910", "from 1900 to 1910", "od około 1900 do około 1910"). Returns 1
    // on success (an empty or blank text is an empty date), -1 when the text
    // is not a date or the range runs backwards.
    int ParseText(const QString& text);
    // The qualifier code of a single word ("przed", "po", AboutWord, "od",
    // "do", "~", "?", "<", ">", the English words, "od"/"do" + AboutWord
    // written together); true when it is not '1'. Case-sensitive.
    static bool ParseQualifierWord(QStringView word, char& qualifier);
    static bool ParseQualifierWord(const QString& word, char& qualifier) {
        return ParseQualifierWord(QStringView(word), qualifier);
    }

    // --- Display (reads the program-wide settings of core/DateSettings.h)
    // The text shown for the date: NNDisplayText when marked; with yearOnly
    // the qualifier and the year alone; else the qualifier, the first part
    // (complete dates by DateFormat, incomplete ones by DateFormatKind) and
    // a range's second part. withSuffix adds U+00A0 "r." after years when
    // DateSuffixR is on; a year before Christ is followed by U+00A0 and
    // BeforeChristWord ("990 r. p.n.e.").
    QString ToDisplayText(bool yearOnly, bool withSuffix) const;
    // "~ " and the first part alone (a range shown briefly).
    QString FirstPartDisplayText(bool withSuffix) const;
    // The qualifier as a word or, in DateSymbolMode, a symbol; "" when plain.
    QString QualifierText() const;
    // The text between the two parts of a range ("" for other qualifiers).
    QString RangeSeparatorText() const;
    // "PRZED" for '2', '5', '9'; "PO" for '3', '4', '8'; "OKOLO" for '6',
    // '7', 'A'; "" otherwise (builds keys such as "LABEL_MSC_OKOLO_1").
    QString QualifierClassUpper() const;
    // BeforeWord, AfterWord, AboutWord or LikelyWord + " " + AboutWord by
    // the same classes; "" otherwise.
    QString QualifierClassText() const;
};

// Years as every date text shows them: a year before Christ by its number
// of years and BeforeChristWord after it.
// The year's number without a sign: 990 for 990 and for 990 BC.
QString YearNumberText(int year);
// `space` and BeforeChristWord after a year before Christ, else "".
QString BeforeChristText(int year, const QString& space);
// Both, joined by a no-break space: "1900", "990 p.n.e.".
QString YearText(int year);
// The whole years from one year to another, across the era (there is no
// year 0: from 10 BC to 10 AD are 19 years).
int YearsBetween(int from, int to);
