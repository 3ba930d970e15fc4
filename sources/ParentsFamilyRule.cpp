#include "sources/ParentsFamilyRule.h"

namespace {

// Only the digits the writers number with: another script's digits would
// make the order depend on the records' order.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Cross-references in the order their writer numbered them: runs of digits
// compare as numbers ("@I9@" before "@I10@"), the rest character by
// character.
int compareRefs(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && isDigit(a[i]))
                ++i;
            while (j < b.size() && isDigit(b[j]))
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

void AddPartner(ParentsFamilyKey& key, bool husband, const QString& ref, int id) {
    QStringView bare(ref);
    if (bare.size() >= 2 && bare.front() == QLatin1Char('@') && bare.back() == QLatin1Char('@'))
        bare = bare.sliced(1, bare.size() - 2);
    ++key.partners;
    key.wife = key.wife || !husband;
    (husband ? key.husbandRef : key.wifeRef) = bare.toString();
    (husband ? key.husbandId : key.wifeId) = id;
}

bool IsTakenBefore(const ParentsFamilyKey& a, const ParentsFamilyKey& b) {
    if (a.pedigree != b.pedigree)
        return a.pedigree < b.pedigree;
    if (a.partners != b.partners)
        return a.partners > b.partners;
    if (a.wife != b.wife)
        return a.wife;  // with one partner each: the mother alone first
    if (const int order = compareRefs(a.husbandRef, b.husbandRef); order != 0)
        return order < 0;
    if (a.husbandId != b.husbandId)
        return a.husbandId < b.husbandId;
    if (const int order = compareRefs(a.wifeRef, b.wifeRef); order != 0)
        return order < 0;
    return a.wifeId < b.wifeId;
}
