#include "sources/ParentsFamilyRule.h"

namespace {

// Cross-references in the order their writer numbered them: runs of digits
// compare as numbers ("@I9@" before "@I10@"), the rest character by
// character.
int compareRefs(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            QStringView digitsA = QStringView(a).sliced(startA, i - startA);
            QStringView digitsB = QStringView(b).sliced(startB, j - startB);
            while (digitsA.size() > 1 && digitsA.front() == QLatin1Char('0'))
                digitsA = digitsA.sliced(1);
            while (digitsB.size() > 1 && digitsB.front() == QLatin1Char('0'))
                digitsB = digitsB.sliced(1);
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            if (const int order = digitsA.compare(digitsB); order != 0)
                return order;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b);  // the same numbers written with other leading zeros
}

}  // namespace

bool IsTakenBefore(const ParentsFamilyKey& a, const ParentsFamilyKey& b) {
    if (a.partners != b.partners)
        return a.partners > b.partners;
    if (const int order = compareRefs(a.husbandRef, b.husbandRef); order != 0)
        return order < 0;
    if (a.husbandId != b.husbandId)
        return a.husbandId < b.husbandId;
    if (const int order = compareRefs(a.wifeRef, b.wifeRef); order != 0)
        return order < 0;
    return a.wifeId < b.wifeId;
}
