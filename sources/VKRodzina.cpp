/*
 * Tells, from a family's own fields alone, who a person's partner in it is and how a child belongs
 * to it.
 */
#include "sources/VKRodzina.h"

#include <algorithm>

int VK_Rodzina::GetPartnerId(int personId) const {
    // Without this test -1 would match an absent husband or wife and return the other partner.
    if (personId == -1)
        return -1;
    if (personId == Maz)
        return Zona;
    if (personId == Zona)
        return Maz;
    return -1;
}

ChildPedigree VK_Rodzina::PedigreeOf(int childId) const {
    ChildPedigree kind = ChildPedigree::Birth;
    // Several entries may name one child; the greatest ChildPedigree value wins, whatever their
    // order.
    for (const auto& [child, pedigree] : RodowodyDzieci)
        if (child == childId)
            kind = std::max(kind, pedigree);
    if (std::find(DzieciAdoptowane.begin(), DzieciAdoptowane.end(), childId) != DzieciAdoptowane.end())
        kind = std::max(kind, ChildPedigree::Adopted);
    return kind;
}
