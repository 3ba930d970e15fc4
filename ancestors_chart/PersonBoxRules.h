#pragma once
#include <QString>

// What the person box editor offers for a box, by its number and kind
// (1 and 2 the two sides, 3 the row of children or siblings) and the view:
// the couple view (marital) or the probant view, with or without siblings.
namespace PersonBoxRules {

// The union with the partner is edited everywhere except in the row and,
// outside the couple view, on the probant's own box.
bool UnionGroupShown(qint64 number, int kind, bool marital);

// The sex of a new person: by the slot where the slot decides it (fathers
// even, mothers odd; the husband and wife of the couple view), else 2.
int PresetSex(qint64 number, int kind, bool marital);

// The two sex buttons: hidden where the slot decides the sex; otherwise the
// text keys of their captions (female button, male button).
struct SexButtons {
    bool Shown = false;
    QString FemaleKey, MaleKey;
};
SexButtons SexButtonsFor(qint64 number, int kind, bool marital, bool siblings);

}  // namespace PersonBoxRules
