#include "projects/ChartPointers.h"

#include <bit>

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
    int up = 1;
    for (qint64 below = number / 2; below >= 1; below /= 2, ++up) {
        const YV_Osoba* box = project.OsobyWykresu.FindPerson(below, kind);
        if (box == nullptr)
            continue;
        if (!box->IsRepeat() || &ChartShownPerson(project, *box) != box)
            return nullptr;
        // The place of this box in the line above the first box: the line
        // goes on there only when the chart draws somebody in it.
        const qint64 first = box->NumerPierwszegoWystapienia;
        if (int(std::bit_width(quint64(first))) + up > project.ChartGenerationCount())
            return nullptr;
        const qint64 there = (first << up) | (number - (below << up));
        const bool drawn = project.ChartDrawsAncestorBox(there, box->TypPierwszegoWystapienia) &&
                           project.OsobyWykresu.FindPerson(there, box->TypPierwszegoWystapienia) != nullptr;
        return drawn ? box : nullptr;
    }
    return nullptr;
}
