#pragma once
#include <QString>

#include "sources/PersonChooser.h"

class VK_Osoba;

// The choice of one probant from a data file with the person list, as the
// settings windows of the tree, the chart and the book make it.

// The open dialog of a data file (Kinmara or GEDCOM), titled as the
// question it asks, starting at `current`; "" when cancelled.
QString AskDataFile(const QString& current);

// The person list prepared for one choice from the data file, with the
// program's date format and the list's year suffix (see ProbantSource,
// which puts the window's date form back when the choice is over). Tells the user and gives null when no file is
// named or it is not there; null also without a person list window.
PersonChooser* OpenProbantPicker(const QString& dataFile);

// The probant a window holds: its ID and, from a GEDCOM file, its
// cross-reference (without "@"); -1 and "" when it holds none.
struct HeldProbant {
    int Id = -1;
    QString Xref;
};

// The person list prepared as above with the file read as the list's
// showing would read it (the list filled, its filters cleared), before it
// shows, opening on the probant the window holds. Null, after the picker's
// message that names the file, when the file cannot be read: a window
// takes a new data file only when this gives the list, and so keeps the
// file and the probant it had instead of showing an empty list.
PersonChooser* ReadyProbantPicker(const QString& dataFile, const HeldProbant& held = {});

// Takes the stored probant (a GEDCOM cross-reference, or the person ID)
// as the list's choice without showing it; the activation loads the file.
void PickStoredProbant(PersonChooser& picker, const QString& gedcomId, int personId);

// The person the list chose, found in the genealogy model: in a GEDCOM
// source by cross-reference, in a Kinmara file by ID.
struct PickedProbant {
    int Id = -1;                     // the list's ID; the person's own when found by cross-reference
    QString Xref;                    // the cross-reference without "@"; empty outside GEDCOM
    bool Gedcom = false;
    const VK_Osoba* Person = nullptr;  // null when the model does not hold it

    // Another person than the one held as id and xref.
    bool DiffersFrom(int id, const QString& xref) const { return Gedcom ? Xref != xref : Id != id; }
};
// Call only when the list has a choice.
PickedProbant PickedProbantOf(const PersonChooser& picker);
