#pragma once

class TRodzina;
class VKBaza;

// The family database's side of the rule of which family a child's parents'
// is (sources/ParentsFamilyRule.h): of `chosen` (null for none yet) and
// `family`, both listing the child `childId`, keeps the one the rule takes.
void KeepParentsFamily(const VKBaza& db, int childId, const TRodzina*& chosen, const TRodzina* family);
