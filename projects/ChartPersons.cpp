/*
 * Keeps the person boxes of the ancestors chart in memory: resets and edits a single box, and
 * finds, counts, renumbers and removes boxes in the list Osoby. A box is addressed by number and
 * kind together, and the searches run from the front, so the first of two equal boxes wins. The
 * pointers they return lead into the vector, so they must not be used after a box is added or
 * removed.
 */
#include "projects/ChartPersons.h"

#include <algorithm>

#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectMedia.h"

// The constructor calls this too, so a field added to the class needs its line here, or a cleared
// box keeps the old value.
void YV_Osoba::Clear() {
    ID = -1;
    Numer = -1;
    NumerDokladny = AncestorNumber();
    OsobaID = -1;
    Type = -1;
    Imie.clear();
    Nazwisko.clear();
    Rodowe.clear();
    Sufiks.clear();
    UrData.Clear();
    UrMsc.clear();
    Plec = 0;
    Zg = false;
    cZgData.Clear();
    ZgMsc.clear();
    ZwData.Clear();
    ZwMsc.clear();
    MiejscePochowku.clear();
    Zdjecie.clear();
    Opis.clear();
    Probant = false;
    NumerPierwszegoWystapienia = -1;
    TypPierwszegoWystapienia = -1;
}

QString YV_Osoba::GetPhotoPath(bool raw, const GF_WachlarzProjekt& project) const {
    if (Zdjecie.isEmpty())
        return QString();
    const QString& name = Zdjecie.first();
    if (raw || !name.startsWith(LocalPhotoPrefix, Qt::CaseSensitive))
        return name;
    return ProjectMediaFolder(&project, project.KsiegaFileName, false) + '/' + name;
}

QString YV_Osoba::GetPhotoPath(bool raw) const { return GetPhotoPath(raw, Projekt()); }

void YV_Osoba::AddPhoto(const QString& name) {
    // Empty names are dropped because the chart file's reader passes one for a person without a
    // photo, and GetPhotoPath takes the first entry as a real name.
    if (!name.isEmpty())
        Zdjecie.append(name);
}

void YV_Osoba::RemovePhoto(int i) {
    if (i >= 0 && i < Zdjecie.size())
        Zdjecie.removeAt(i);
}

QString YV_Osoba::GetDescription() const { return Opis.isEmpty() ? QString() : Opis.first(); }

void YV_Osoba::SetDescription(const QString& text) {
    if (Opis.isEmpty())
        Opis.append(text);
    else
        Opis[0] = text;
}

YV_Osoba* YV_Baza::FindPerson(qint64 number, int kind) {
    for (YV_Osoba& person : Osoby)
        if (person.Numer == number && person.Type == kind)
            return &person;
    return nullptr;
}

const YV_Osoba* YV_Baza::FindPerson(qint64 number, int kind) const {
    // The cast is sound because the search itself changes nothing, and the result is const again.
    return const_cast<YV_Baza*>(this)->FindPerson(number, kind);
}

YV_Osoba* YV_Baza::FindChild(qint64 number) { return FindPerson(number, YV_Osoba::KindChildrenRow); }

const YV_Osoba* YV_Baza::FindChild(qint64 number) const { return FindPerson(number, YV_Osoba::KindChildrenRow); }

YV_Osoba YV_Osoba::Pointer(qint64 number, int kind, int sex, qint64 firstNumber, int firstKind) {
    // The fresh box keeps OsobaID at -1, so FindChartNumber passes over it when looking for a
    // data-file person.
    YV_Osoba box;
    box.Numer = number;
    box.Type = kind;
    box.Plec = sex;
    box.NumerPierwszegoWystapienia = firstNumber;
    box.TypPierwszegoWystapienia = firstKind;
    return box;
}

void YV_Baza::AddRepeat(qint64 number, int kind, int sex, qint64 firstNumber, int firstKind) {
    Osoby.push_back(YV_Osoba::Pointer(number, kind, sex, firstNumber, firstKind));
}

int YV_Baza::CountOfKind(int kind) const {
    return int(std::count_if(Osoby.begin(), Osoby.end(), [kind](const YV_Osoba& p) { return p.Type == kind; }));
}

bool YV_Baza::Remove(qint64 number, int kind) {
    const auto it = std::find_if(Osoby.begin(), Osoby.end(),
                                 [&](const YV_Osoba& p) { return p.Numer == number && p.Type == kind; });
    if (it == Osoby.end())
        return false;
    Osoby.erase(it);
    return true;
}

void YV_Baza::Renumber() {
    qint64 next = 1;
    // List order decides, not the old numbers: a row of 1, 3, 4 becomes 1, 2, 3. Other kinds are
    // skipped, since their numbers encode the place in the ancestry.
    for (YV_Osoba& p : Osoby)
        if (p.Type == YV_Osoba::KindChildrenRow)
            p.Numer = next++;
}

qint64 YV_Baza::ProbantRowNumber() const {
    for (const YV_Osoba& p : Osoby)
        if (p.Type == YV_Osoba::KindChildrenRow && p.Probant)
            return p.Numer;
    // The count equals the last number only while the row runs without gaps, as Renumber leaves
    // it.
    return CountChildren();
}

YV_Osoba* YV_Baza::FindChartSpouse(qint64 number, int kind, bool coupleView) {
    if (coupleView && number == 1)
        return FindPerson(1, kind == YV_Osoba::KindProbantSide ? YV_Osoba::KindWifeSide : YV_Osoba::KindProbantSide);
    // So 6 gives 7 and 7 gives 6. Number 1 outside the couple view searches for 0.
    return FindPerson(number % 2 == 0 ? number + 1 : number - 1, kind);
}

qint64 FindChartNumber(const YV_Baza& chartList, int personId) {
    for (const YV_Osoba& person : chartList.Osoby)
        if (person.OsobaID == personId)
            return person.Numer;
    return -1;
}
