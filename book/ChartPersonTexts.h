#pragma once
#include <QString>

class GF_WachlarzProjekt;
class YV_Osoba;

// The texts of an ancestors-chart box, by the chart options of the project
// (PokazNazwiskoForma, PokazUrMiejsce, ..., UrZgOneLine, PokazDaneZw).

// Given names and surname, with the maiden name when it differs from the
// surname (letter case and surrounding blanks ignored): after the maiden-name
// connector in Polish, in parentheses in any other language.
QString ChartPersonName(const YV_Osoba& person);

// The whole box text, lines joined by CR LF: the name line by
// PokazNazwiskoForma, the birth and death lines (one line when UrZgOneLine
// allows), and the marriage line with PokazDaneZw. A box without dates or
// places is the name and one CR LF. A box that points to an ancestor's
// first box (YV_Osoba::IsRepeat) shows the name line of that box and its
// number, with the side's caption when it stands on the couple's other
// side. `layoutKind`, when given, is set to 2.
QString ChartPersonLabel(const GF_WachlarzProjekt& project, const YV_Osoba& person, int* layoutKind = nullptr);

// The text of an empty box above a pointer (ChartPointerBelow): its line
// goes on at the pointer's first box ("dalsi przodkowie: zob. nr 68"), with
// the side's caption when that box is on the other side of a couple's
// chart from `boxKind`.
QString ChartContinuedLabel(const YV_Osoba& pointer, int boxKind);

// One line each: `prefix` and the date's display text (its year alone with
// `yearOnly`), with `withPlace` followed by the place, also without a date;
// appended to `text` after `separator` when `text` is not empty. Birth and
// marriage need a date or place, or `forced` (then the bare prefix); death
// needs the deceased flag and gives "?" for a missing date with
// `questionMark`. Doubled blanks are folded once, left to right.
QString ChartBirthText(const YV_Osoba& person, const QString& text, const QString& separator, const QString& prefix,
                       bool withPlace, bool forced, bool yearOnly);
QString ChartDeathText(const YV_Osoba& person, const QString& text, const QString& separator, const QString& prefix,
                       bool withPlace, bool questionMark, bool yearOnly);
QString ChartMarriageText(const YV_Osoba& person, const QString& text, const QString& separator,
                          const QString& prefix, bool withPlace, bool forced, bool yearOnly);
