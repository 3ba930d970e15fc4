#include "sources/GedcomRecords.h"

#include <algorithm>

#include "core/BlankText.h"
#include "core/TextHelpers.h"
#include "sources/GedcomReader.h"

namespace {

QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A NAME without slashes holds no marked surname: it is the given names,
// less the surname a SURN line gave when the value holds it as whole words
// ("Anna Kowalska" with SURN Kowalska is Anna).
QString givenNamesOfUnmarkedName(const QString& name, const QString& surname) {
    const QString whole = name.trimmed();
    const QString s = surname.trimmed();
    if (s.isEmpty())
        return whole;
    for (qsizetype at = whole.lastIndexOf(s, -1, Qt::CaseInsensitive); at >= 0;
         at = at == 0 ? -1 : whole.lastIndexOf(s, at - 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + s.size();
        if ((at == 0 || whole.at(at - 1).isSpace()) && (end == whole.size() || whole.at(end).isSpace()))
            return (whole.left(at).trimmed() + QLatin1Char(' ') + whole.mid(end).trimmed()).trimmed();
    }
    return whole;
}

// The words after the surname's closing slash: the name's suffix ("John
// /Smith/ Jr"), unless the NAME puts the given names there, after the
// surname ("/Kovács/ János" with GIVN János).
QString suffixOfName(QStringView before, QStringView after, const QString& givenNames) {
    const QString suffix = after.trimmed().toString();
    const bool givenAfter = before.trimmed().isEmpty() && !givenNames.isEmpty() &&
                            suffix.simplified().compare(givenNames.simplified(), Qt::CaseInsensitive) == 0;
    return givenAfter ? QString() : suffix;
}

}  // namespace

QString GedcomGivenNames(const QString& text) {
    const QString g = text.trimmed();
    const qsizetype blank = g.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return g;
    return (g.left(blank).trimmed() + QLatin1Char(' ') + g.mid(blank, 200).trimmed()).trimmed();
}

QString _Osoba::PrintedName() const {
    return NameWithSuffix(TrimBlanks(GedcomGivenNames(Imiona) + QLatin1Char(' ') + CurrentSurname()), Sufiks);
}

ChildPedigree _Osoba::PedigreeIn(const QString& familyXref) const {
    ChildPedigree kind = ChildPedigree::Birth;
    for (const auto& [family, pedigree] : Rodowody)
        if (family == familyXref)
            kind = std::max(kind, pedigree);
    return kind;
}

void _Osoba::SplitName() { SplitName(GlobalGedcomReader().AgelongTree); }

void _Osoba::SplitName(bool agelongTree) {
    // "Given /Surname/ Suffix": the parts that no GIVN, SURN or NSFX line gave
    // are taken from the name (a GIVN line alone must not cost the surname).
    // Without slashes the name has no surname ("Frodo", "Anna Maria"): it is
    // all given names.
    const qsizetype slash = Nazwa.indexOf(QLatin1Char('/'));
    if (slash < 0 && Imiona.isEmpty())
        Imiona = givenNamesOfUnmarkedName(Nazwa, Nazwisko);
    if (slash >= 0) {
        if (Imiona.isEmpty())
            Imiona = trimmedRight(Nazwa.left(slash));
        const QStringView after = QStringView(Nazwa).sliced(slash + 1);
        const qsizetype closing = after.indexOf(QLatin1Char('/'));
        if (Nazwisko.isEmpty())
            Nazwisko = (closing < 0 ? after : after.left(closing)).trimmed().toString();
        if (Sufiks.isEmpty() && closing >= 0)
            Sufiks = suffixOfName(QStringView(Nazwa).left(slash), after.sliced(closing + 1), Imiona);
    }
    if (NazwiskoRodowe.isEmpty())
        NazwiskoRodowe = Nazwisko;

    // AgelongTree writes "Given /Surname (Maiden)/"; its layout replaces the
    // above whole.
    if (agelongTree) {
        const qsizetype slash = Nazwa.indexOf(QLatin1Char('/'));
        if (slash < 0 || Nazwa == QLatin1String("//")) {
            Nazwisko.clear();
            Imiona = slash < 0 ? Nazwa.trimmed() : QString();
            NazwiskoRodowe.clear();
            return;
        }
        Imiona = Nazwa.left(slash).trimmed();
        const QString rest = Nazwa.mid(slash + 1, 1000);
        const qsizetype open = rest.indexOf(QLatin1Char('('));
        if (open >= 0) {
            Nazwisko = rest.left(open).trimmed();
            const qsizetype close = rest.indexOf(QLatin1Char(')'), open + 1);
            NazwiskoRodowe = close < 0 ? QString() : rest.mid(open + 1, close - open - 1);
        } else {
            NazwiskoRodowe.clear();
            const qsizetype closing = rest.indexOf(QLatin1Char('/'));
            Nazwisko = closing < 0 ? QString() : rest.left(closing);
        }
    }
}
