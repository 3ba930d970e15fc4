#pragma once
#include <QString>
#include <QTreeWidget>

#include "sources/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

// Chooses a person in the person picker as a user would with "Wybierz": the
// row of the person ID in a Kinmara file, of the cross-reference ("I12",
// without "@") in a GEDCOM file.
inline void PickListedPerson(TFormListaOsobGQ& picker, const QString& person) {
    const bool gedcom = GenealogyModel().IsGedcomSource();
    picker.ListViewOsoby->clearSelection();
    for (int row = 0; row < picker.ListViewOsoby->topLevelItemCount(); ++row) {
        const VK_Osoba& p = picker.RowPerson(row);
        if (gedcom ? p.GedcomId == "@" + person + "@" : QString::number(p.ID) == person)
            picker.ListViewOsoby->topLevelItem(row)->setSelected(true);
    }
    picker.wybierzOsobe();
}

// The same with the number of the person: the ID in a Kinmara file, the
// cross-reference "I<number>" in a GEDCOM file.
inline void PickListedPerson(TFormListaOsobGQ& picker, int number) {
    const QString n = QString::number(number);
    PickListedPerson(picker, GenealogyModel().IsGedcomSource() ? "I" + n : n);
}
