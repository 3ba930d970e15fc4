/*
 * Keeps one program-wide chooser pointer, null until set, and never deletes the object.
 */
#include "sources/PersonChooser.h"

namespace {
PersonChooser*& installed() {
    static PersonChooser* picker = nullptr;
    return picker;
}
}  // namespace

PersonChooser* ProbantChooser() { return installed(); }

void SetProbantChooser(PersonChooser* picker) { installed() = picker; }
