/*
 * Builds the texts of a chart box from one person's record and the project's display options.
 * ChartPersonLabel puts together a whole box: a repeat box goes to repeatLabel, any other gets its
 * name line and then the birth, death and marriage lines. Those three lines come from functions
 * that share dateAndPlace for the wording and appendLine for the joining, and that can also extend
 * a text handed in by the caller. Nothing is kept between calls, but prefixes, language code and
 * label texts are read from globals, so these must be set beforehand.
 */
#include "book/ChartPersonTexts.h"

#include "core/BlankText.h"
#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "core/LangManager.h"
#include "core/VKData.h"
#include "projects/ChartPersons.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKOsoba.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Trimming and upper-casing serve the comparison alone: " kowalska" and "Kowalska" count as equal,
// while callers print Rodowe as stored.
bool maidenDiffers(const YV_Osoba& person) {
    return !person.Rodowe.isEmpty() && TrimBlanks(person.Rodowe).toUpper() != TrimBlanks(person.Nazwisko).toUpper();
}

// The given names and the surname, the suffix after them.
QString givenAndSurname(const YV_Osoba& person) {
    // The trim removes the joining blank when either name is empty.
    return NameWithSuffix(TrimBlanks(person.Imie + ' ' + person.Nazwisko), person.Sufiks);
}

QString dateAndPlace(const __VKData& date, const QString& place, bool withPlace, bool yearOnly) {
    QString text = date.ToDisplayText(yearOnly, true);
    // With no date the trim leaves the bare place; with neither, the result is empty, which the
    // callers test for.
    if (withPlace)
        text = TrimBlanks(text + ' ' + place);
    return text;
}

QString appendLine(QString text, const QString& separator, const QString& part) {
    if (!text.isEmpty())
        text += separator;
    text += part;
    // The folding runs over the whole text, earlier lines included, and in a single pass: two
    // blanks become one, but three become two.
    return text.replace(QLatin1String("  "), QLatin1String(" "));
}

QString nameLine(const GF_WachlarzProjekt& project, const YV_Osoba& person) {
    const bool differs = maidenDiffers(person);
    // Form 2 drops the surname and the suffix when the maiden name differs. A value outside 1 to 3
    // gives an empty name line.
    switch (project.PokazNazwiskoForma) {
    case 1:
        return givenAndSurname(person);
    case 2:
        return differs ? person.Imie + QStringLiteral(" (") + person.Rodowe + ')' : givenAndSurname(person);
    case 3:
        return differs ? givenAndSurname(person) + QStringLiteral(" (") + person.Rodowe + ')'
                       : givenAndSurname(person);
    default:
        return QString();
    }
}

// The caption of the couple's side where the first box stands, on a line of
// its own, when a box on the other side names it; else nothing.
QString otherSideCaption(const YV_Osoba& pointer, int boxKind) {
    if (pointer.TypPierwszegoWystapienia == boxKind)
        return QString();
    if (pointer.TypPierwszegoWystapienia == YV_Osoba::KindProbantSide)
        return kCrLf + GetText(QStringLiteral("LABEL_ANCESTORS_HUSBAND"));
    if (pointer.TypPierwszegoWystapienia == YV_Osoba::KindWifeSide)
        return kCrLf + GetText(QStringLiteral("LABEL_ANCESTORS_WIFE"));
    return QString();
}

// A box that points to an ancestor's first box: the name shown there and
// the first box's number ("zob. nr 46"), with the side's caption when that
// box is on the other side of a couple's chart.
QString repeatLabel(const GF_WachlarzProjekt& project, const YV_Osoba& box) {
    const YV_Osoba* first = project.OsobyWykresu.FindPerson(box.NumerPierwszegoWystapienia,
                                                            box.TypPierwszegoWystapienia);
    // The lookup may find nothing or another repeat box; the name is then left empty, no chain is
    // followed, and appendLine puts no line break before the number.
    QString label = first && !first->IsRepeat() ? nameLine(project, *first) : QString();
    label = appendLine(label, kCrLf,
                       LangManager().FormatText(QStringLiteral("LABEL_YV_POWTORZONY_PRZODEK"),
                                                QString::number(box.NumerPierwszegoWystapienia)));
    // The caption brings its own leading CR LF, so it is joined directly.
    return label + otherSideCaption(box, box.Type);
}

}  // namespace

QString ChartPersonName(const YV_Osoba& person) {
    QString name = givenAndSurname(person);
    if (!maidenDiffers(person))
        return name;
    if (VK_Osoba::LanguageCode == QLatin1String("PL"))
        return name + ' ' + VK_Osoba::MaidenPrefix + person.Rodowe;
    return name + QStringLiteral(" (") + person.Rodowe + ')';
}

QString ChartBirthText(const YV_Osoba& person, const QString& text, const QString& separator, const QString& prefix,
                       bool withPlace, bool forced, bool yearOnly) {
    const QString d = dateAndPlace(person.UrData, person.UrMsc, withPlace, yearOnly);
    if (d.isEmpty() && !forced)
        return text;
    // With text "A", separator ", ", prefix "*" and date "1900" this gives "A, *1900".
    return appendLine(text, separator, prefix + d);
}

QString ChartDeathText(const YV_Osoba& person, const QString& text, const QString& separator, const QString& prefix,
                       bool withPlace, bool questionMark, bool yearOnly) {
    if (!person.Zg)
        return text;
    const QString d = dateAndPlace(person.cZgData, person.ZgMsc, withPlace, yearOnly);
    // Unlike birth and marriage, an empty result does not return early: the prefix is still
    // appended. The "?" appears only when the place is missing or not shown as well.
    return appendLine(text, separator, prefix + (d.isEmpty() && questionMark ? QStringLiteral("?") : d));
}

QString ChartMarriageText(const YV_Osoba& person, const QString& text, const QString& separator,
                          const QString& prefix, bool withPlace, bool forced, bool yearOnly) {
    const QString d = dateAndPlace(person.ZwData, person.ZwMsc, withPlace, yearOnly);
    if (d.isEmpty() && !forced)
        return text;
    return appendLine(text, separator, prefix + d);
}

QString ChartContinuedLabel(const YV_Osoba& pointer, int boxKind) {
    return LangManager().FormatText(QStringLiteral("LABEL_YV_DALSI_PRZODKOWIE"),
                                    QString::number(pointer.NumerPierwszegoWystapienia)) +
           otherSideCaption(pointer, boxKind);
}

QString ChartPersonLabel(const GF_WachlarzProjekt& project, const YV_Osoba& person, int* layoutKind) {
    // Set before the repeat check, so that both ways out fill it.
    if (layoutKind)
        *layoutKind = 2;
    if (person.IsRepeat())
        return repeatLabel(project, person);
    const QString name = nameLine(project, person);
    QString birth;
    if (!person.UrData.IsEmpty() || !person.UrMsc.isEmpty())
        birth = ChartBirthText(person, QString(), QString(), FormatPrefiksDataUrGlobal, project.PokazUrMiejsce, false,
                               project.PokazUrTylkoRok);
    QString death;
    // This check keeps a bare prefix out of the box when neither date nor place of death is known,
    // since ChartDeathText would append it.
    if (person.Zg && (!person.cZgData.IsEmpty() || !person.ZgMsc.isEmpty()))
        death = ChartDeathText(person, QString(), QString(), FormatPrefiksDataZgGlobal, project.PokazZgMiejsce, false,
                               project.PokazZgTylkoRok);
    const bool noPlaces = person.UrMsc.isEmpty() && (!person.Zg || person.ZgMsc.isEmpty());
    // One line needs either no recorded places or both place options off. A recorded birth place
    // with only PokazZgMiejsce on still gives two lines, though no birth place is shown.
    const bool oneLine =
        project.UrZgOneLine && (noPlaces || (!project.PokazUrMiejsce && !project.PokazZgMiejsce));

    QString label;
    // The last branch also serves a person with neither text, so the label then ends in CR LF.
    if (!birth.isEmpty() && !death.isEmpty())
        label = name + kCrLf + birth + (oneLine ? QStringLiteral(" ") : kCrLf) + death;
    else if (!birth.isEmpty())
        label = name + kCrLf + birth;
    else
        label = name + kCrLf + death;

    if (project.PokazDaneZw && (!person.ZwData.IsEmpty() || !person.ZwMsc.isEmpty())) {
        // A marriage place alone, with places not shown, leaves no line.
        const QString marriage = ChartMarriageText(person, QString(), QString(), FormatPrefiksDataZwGlobal,
                                                   project.PokazZwMiejsce, false, project.PokazZwTylkoRok);
        if (!marriage.isEmpty())
            label += kCrLf + marriage;
    }
    return label;
}
