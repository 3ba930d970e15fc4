/*
 * Builds a key for each of two families from the child's pedigree and the partners found in the
 * database, and lets IsTakenBefore choose between them.
 */
#include "database/ParentsFamilyChoice.h"

#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "sources/ParentsFamilyRule.h"

namespace {

ParentsFamilyKey keyOf(const VKBaza& db, const TRodzina& family, int childId) {
    ParentsFamilyKey key;
    key.pedigree = family.PedigreeOf(childId);
    if (const TDaneOsoby* husband = db.FindPersonById(family.IdMaz))
        AddPartner(key, true, husband->GedcomRef, husband->ID);
    if (const TDaneOsoby* wife = db.FindPersonById(family.IdZona))
        AddPartner(key, false, wife->GedcomRef, wife->ID);
    return key;
}

}  // namespace

void KeepParentsFamily(const VKBaza& db, int childId, const TRodzina*& chosen, const TRodzina* family) {
    // The first family offered wins unopposed; offering the chosen one again changes nothing.
    if (!chosen ||
        (family != chosen && IsTakenBefore(keyOf(db, *family, childId), keyOf(db, *chosen, childId))))
        chosen = family;
}
