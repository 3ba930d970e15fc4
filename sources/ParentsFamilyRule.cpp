#include "sources/ParentsFamilyRule.h"

#include <tuple>

bool IsTakenBefore(const ParentsFamilyKey& a, const ParentsFamilyKey& b) {
    if (a.partners != b.partners)
        return a.partners > b.partners;
    return std::tie(a.husbandRef, a.husbandId, a.wifeRef, a.wifeId) <
           std::tie(b.husbandRef, b.husbandId, b.wifeRef, b.wifeId);
}
