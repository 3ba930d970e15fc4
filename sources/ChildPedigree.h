#pragma once
#include <cstdint>

// How a family that lists a person as its child is his, in the order in
// which the rule of his parents' family (sources/ParentsFamilyRule.h) takes
// them: the family he was born to first (GEDCOM's PEDI "birth", or no PEDI
// at all); then a kind this program does not know (a PEDI of another word:
// it says neither that he was born to them nor that he was not); then the
// family that adopted him (PEDI "adopted", a FAMC below an ADOP or ADOPT
// record, a child the Kinmara file marks as adopted), the foster family and
// the one he was sealed to. A family named twice for one child counts as
// the kind that comes later in this order.
enum class ChildPedigree : std::uint8_t { Birth, Other, Adopted, Foster, Sealing };
