#include "projects/ChartPointers.h"

#include "projects/GFWachlarzProjekt.h"

const YV_Osoba& ChartShownPerson(const GF_WachlarzProjekt& project, const YV_Osoba& box) {
    if (!box.IsRepeat())
        return box;
    const YV_Osoba* first = project.OsobyWykresu.FindPerson(box.NumerPierwszegoWystapienia,
                                                            box.TypPierwszegoWystapienia);
    if (first == nullptr || first->IsRepeat() ||
        project.ChartDrawsAncestorBox(box.NumerPierwszegoWystapienia, box.TypPierwszegoWystapienia))
        return box;
    return *first;
}

const YV_Osoba* ChartPointerBelow(const GF_WachlarzProjekt& project, qint64 number, int kind) {
    // The boxes above a pointer are all empty: the first box below that
    // holds somebody decides.
    for (qint64 below = number / 2; below >= 1; below /= 2) {
        const YV_Osoba* box = project.OsobyWykresu.FindPerson(below, kind);
        if (box == nullptr)
            continue;
        return box->IsRepeat() && &ChartShownPerson(project, *box) == box ? box : nullptr;
    }
    return nullptr;
}
