/*
 * Decides from a person's number, row kind and the marital flag whether the union group is shown,
 * which sex is preset and which labels the sex buttons carry.
 */
#include "ancestors_chart/PersonBoxRules.h"

#include "projects/ChartPersons.h"

namespace PersonBoxRules {

bool UnionGroupShown(qint64 number, int kind, bool marital) {
    if (kind == YV_Osoba::KindChildrenRow)
        return false;
    return marital || number != 1;
}

// Numbers above 1 go by parity: 2 gives 1 and 3 gives 0. In marital mode number 1 goes by its side
// instead, and 2 is returned when neither rule applies, as for the children's row.
int PresetSex(qint64 number, int kind, bool marital) {
    if (marital && (kind == YV_Osoba::KindProbantSide || kind == YV_Osoba::KindWifeSide)) {
        if (number > 1)
            return number % 2 == 0 ? 1 : 0;
        if (number == 1)
            return kind == YV_Osoba::KindProbantSide ? 1 : 0;
    }
    if (!marital && number > 1 && kind != YV_Osoba::KindChildrenRow)
        return number % 2 == 0 ? 1 : 0;
    return 2;
}

SexButtons SexButtonsFor(qint64 number, int kind, bool marital, bool siblings) {
    if (kind == YV_Osoba::KindChildrenRow) {
        if (marital || !siblings)
            return {true, QStringLiteral("LABEL_CORKA"), QStringLiteral("LABEL_SYN")};
        return {true, QStringLiteral("LABEL_SIOSTRA"), QStringLiteral("LABEL_BRAT")};
    }
    if (!marital && number == 1)
        return {true, QStringLiteral("LABEL_FEMALE"), QStringLiteral("LABEL_MAN")};
    return {};
}

}  // namespace PersonBoxRules
