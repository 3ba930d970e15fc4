/*
 * Composes the texts of the person and union boxes in the relatives chart. A label grows piece by
 * piece through aws, joined by a space or a line break, while LabelDateFormat holds the style's
 * pattern in the shared DateFormat for the length of the call. In a person's label the maiden
 * name, birth and death lines get kEmptyLine when there is nothing to show, so that the lines
 * below keep their place. A union's label has no line breaks of its own: the ceremony comes first,
 * then the end of the union.
 */
#include "database/ChartLabels.h"

#include "core/BlankText.h"
#include "core/DateSettings.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"

DaneOsobyDisplayStyle gDaneOsobyDisplayStyle;

namespace {
// Labels show their dates in the style's pattern; the program's own date
// display must be as it was once the label is made. An empty pattern (a
// style never filled) keeps the program's pattern rather than blank dates.
class LabelDateFormat {
public:
    explicit LabelDateFormat(const QString& format) : saved_(DateFormat) {
        if (!format.isEmpty())
            DateFormat = format;
    }
    ~LabelDateFormat() { DateFormat = saved_; }
    // A copy would restore the pattern a second time, at a moment of its own.
    LabelDateFormat(const LabelDateFormat&) = delete;
    LabelDateFormat& operator=(const LabelDateFormat&) = delete;

private:
    QString saved_;
};

QString aws(const QString& a, const QString& separator, const QString& b) { return AppendWithSeparator(a, separator, b); }

// False as well when no database is current; the ID line then shows the number.
bool gedcomDatabase() { return gAktualnaBaza && gAktualnaBaza->ZGedcom; }

const QString kEmptyLine = QString(QChar(0x00A0));  // keeps every box at the same line count
}  // namespace

QString TDaneOsoby::GetChartLabel(const DaneOsobyDisplayStyle& style, bool htmlBreaks, bool sample) const {
    // Has to be a named local: a temporary would put the old pattern back before the first date is
    // formatted.
    const LabelDateFormat dateFormat(style.FormatDaty);
    const QString L = htmlBreaks ? QStringLiteral("<br>") : QStringLiteral("\r\n");

    QString surname = Nazwisko;
    if (style.PokazDaneOsobyImieNazwwiskoTylkoRodowe && !Rodowe.isEmpty())
        surname = Rodowe;

    // Returns before any surname, date or place is added, whatever the other switches say. "Jan"
    // with ID 7, outside a GEDCOM database, gives "J", a break and "ID: 7".
    if (style.PokazDaneOsobyUkryjDane) {
        QString a = aws(QString(), " ", ImiePierwsze.left(1));
        const QString id = (!sample && gedcomDatabase()) ? GedcomRef : QString::number(ID);
        return TrimBlanks(aws(a, L + "ID: ", id));
    }

    // Names: the title always starts the first line.
    const QString given = TrimBlanks(ImiePierwsze + " " + ImieDrugie);
    const QString surnameLine = TrimBlanks(style.PokazDaneOsobySuffix ? surname + " " + Sufiks : surname);
    QString a = style.PokazDaneOsobyTytul ? Tytul : QString();
    // On one line the suffix closes the whole name; on two lines it stays with the surname, which
    // is what surnameLine is for.
    if (style.PokazDaneOsobyImieNazwwiskoLinia) {
        if (style.PokazDaneOsobyImieFirst) {
            a = aws(a, " ", given);
            a = aws(a, " ", surname);
        } else {
            a = aws(a, " ", surname);
            a = aws(a, " ", given);
        }
        if (style.PokazDaneOsobySuffix)
            a = aws(a, " ", Sufiks);
    } else if (style.PokazDaneOsobyImieFirst) {
        a = aws(a, " ", given);
        a = aws(a, L, surnameLine);
    } else {
        a = aws(a, " ", surnameLine);
        a = aws(a, L, given);
    }

    if (!style.PokazDaneOsobyImieNazwwiskoTylkoRodowe)
        a = MatchesKind(3) ? aws(a, L + "z d. ", Rodowe) : aws(a, L, kEmptyLine);

    // Birth: the record's own birth date; a baptism never stands in here.
    const bool birthYearOnly = IsDeceased() ? style.PokazUrTylkoRokZma : style.PokazUrTylkoRokZyj;
    // The living and the deceased have separate year-only switches, so the state of the person
    // decides which one counts.
    QString birth = DataUr.ToDisplayText(birthYearOnly, false);
    if (style.PokazUrMiejsce)
        birth = aws(birth, " ", MiejsceUr);
    // The prefix is added only to existing birth data, so it never stands alone, unlike the death
    // prefix below.
    a = birth.isEmpty() ? aws(a, L, kEmptyLine) : aws(a, L, TrimBlanks(style.FormatPrefiksDataUr + birth));

    QString death;
    if (IsDeceased()) {
        death = DataZg.ToDisplayText(style.PokazZgTylkoRok, false);
        if (style.PokazZgMiejsce)
            death = aws(death, " ", MiejsceZg);
        if (style.PokazPochowekMiejsce && !MiejscePochowku.isEmpty())
            death = aws(death, " ", style.PrefiksMiejscePochowku + MiejscePochowku);
        // A deceased person without any death data still shows the symbol.
        death = TrimBlanks(style.FormatPrefiksDataZg + death);
    }
    // The filler serves the living, and also a deceased person when prefix and data are both
    // empty.
    a = aws(a, L, death.isEmpty() ? kEmptyLine : death);

    if (style.PokazID) {
        // The user identifier replaces the number only in a sample or in a current database that
        // is not from GEDCOM. No filler is needed when the line is off, as it would be the last
        // one.
        QString idLine = gedcomDatabase() ? "ID: " + GedcomRef : "ID: " + QString::number(ID);
        if (style.PokazIDUser && (sample || (gAktualnaBaza && !gAktualnaBaza->ZGedcom)))
            idLine = "Id: " + Identyfikator;
        a = aws(a, L, idLine);
    }
    return TrimBlanks(a);
}

QString TRodzina::GetChartLabel(const DaneOsobyDisplayStyle& style) const {
    const LabelDateFormat dateFormat(style.FormatDaty);
    if (style.PokazDaneOsobyUkryjDane)
        return QStringLiteral("oo");

    const TCeremonial& ceremony = GetCeremonial(1, true);
    QString u = aws(QString(), " ", ceremony.Data.ToDisplayText(style.PokazZwTylkoRok, false));
    if (style.PokazZwMiejsce)
        u = aws(u, " ", ceremony.Miejsce);
    // The mark is added after the data, so it shows even when date and place are both empty.
    u = aws(QStringLiteral("oo"), " ", TrimBlanks(u));

    QString e;
    // A kind of 0 means there is no end to show; with any other kind "o|o" appears even without a
    // date.
    if (style.PokazZwZakonczenie && Koniec.Rodzaj != 0) {
        e = aws(QString(), " ", Koniec.Data.ToDisplayText(style.PokazZwTylkoRok, false));
        if (style.PokazZwMiejsce)
            e = aws(e, " ", Koniec.Miejsce);
        e = aws(QStringLiteral("o|o"), " ", TrimBlanks(e));
    }
    return TrimBlanks(aws(u, " ", e));
}
