#pragma once
#include <QString>

#include "sources/ChildPedigree.h"

// Which of the families that list a person as their child is his parents',
// step by step:
// 1. the family he was born to before any other (ChildPedigree: birth, or
//    no word on it, before adopted, foster and sealing), whatever the
//    partners of each;
// 2. then the one with both partners, else the one with more of them;
// 3. between a father alone and a mother alone, the mother's: her
//    motherhood is the surer of the two;
// 4. then the one whose partners come first by keys that the order of the
//    file's records does not change (the GEDCOM cross-reference, its
//    numbers as numbers, else the file's own ID).
// Families alike in all of these keep their order (the same couple
// recorded twice). Both genealogy models choose by it, so that the books,
// the tree and the chart name the same parents, and a file with its
// records reordered the same ones.
struct ParentsFamilyKey {
    ChildPedigree pedigree = ChildPedigree::Birth;  // how the family is the child's
    int partners = 0;  // how many of husband and wife are persons of the file
    bool wife = false;  // the wife is a person of the file
    QString husbandRef;
    int husbandId = -1;
    QString wifeRef;
    int wifeId = -1;
};

// Counts a partner into the key: his cross-reference without the "@" marks
// around it (one model keeps them, the other not) and his ID.
void AddPartner(ParentsFamilyKey& key, bool husband, const QString& ref, int id);

// True when the family of `a` is taken before that of `b`.
bool IsTakenBefore(const ParentsFamilyKey& a, const ParentsFamilyKey& b);
