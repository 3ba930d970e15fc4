#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "core/DatedRecords.h"
#include "core/VKData.h"
#include "sources/ChildPedigree.h"

// A family (union) of the read-only genealogy model: partners and children
// by person ID, -1 for none.
class VK_Rodzina {
public:
    void AddChild(int personId) { Dzieci.push_back(personId); }
    void AddMediaId(int id) { IdMultimediow.push_back(id); }
    int GetChildCount() const { return int(Dzieci.size()); }
    int GetChildId(int i) const { return Dzieci.at(size_t(i)); }
    // The wife for the husband, the husband for the wife, -1 otherwise.
    int GetPartnerId(int personId) const;
    // How the family is the child's (RodowodyDzieci, DzieciAdoptowane):
    // Birth unless the source says otherwise.
    ChildPedigree PedigreeOf(int childId) const;

    int ID = -1;
    int Maz = -1;   // husband
    int Zona = -1;  // wife
    __VKData DataSlubu;
    QString MiejsceSlubu;
    QString RodzajZwiazku;  // kind of union as text
    int Typ = 0;            // union type code (1 marriage)
    int IdZdjecieDomyslne = -1;
    int Koniec = 0;  // how the union ended: 0 not, 1 annulment, 2 divorce, 3 other
    __VKData DataKonca;
    QString MiejsceKonca;
    std::vector<int> Dzieci;  // children in the source's order (adopted ones left out)
    // Adopted children, kept apart: they count only where a child bounds
    // when the parents who raised him were born, and they him (LineDates).
    std::vector<int> DzieciAdoptowane;
    // The children of Dzieci whose family this is other than by birth
    // (GEDCOM's PEDI and ADOP), with the kind; most families have none.
    std::vector<std::pair<int, ChildPedigree>> RodowodyDzieci;
    DatedRecords Daty;        // the union's dated records (engagement, ceremonies, end, events)
    std::vector<int> IdMultimediow;
};
