#pragma once
#include <QString>

// The person list as the choice of a probant uses it. The window layer's
// list (sources/windows/FormListaOsobGQ.h) makes itself the program's one
// when it is created at start (`SetProbantChooser`); without one no
// list opens, and a choice that needs it is not made.
class PersonChooser {
public:
    virtual ~PersonChooser() = default;

    // Prepares one choice from `dataFile`, with the photos of `photoFolder`;
    // the file is read when the list is next loaded or shown.
    virtual void PrepareChoice(const QString& dataFile, const QString& photoFolder) = 0;
    // The person the list opens on (-1 and "": none).
    virtual void HoldPerson(int id, const QString& xref) = 0;
    // Reads the prepared file as showing the list would. `asShown` also
    // tells a file without persons and clears the filters, as the shown
    // list does; without it the word is left to the one who looks up the
    // person.
    virtual void Load(bool asShown) = 0;
    // Shows the list for the user's choice and waits for it.
    virtual void ShowForChoice() = 0;

    // The file asked for and the file read (empty when none could be).
    virtual QString RequestedFile() const = 0;
    virtual QString LoadedFile() const = 0;
    // Whether the user chose another file in the list himself.
    virtual bool FileChosenByHand() const = 0;

    // Whether a person is chosen; his ID (only then) and the GEDCOM
    // cross-reference of the choice (with its "@").
    virtual bool HasChoice() const = 0;
    virtual int ChosenId() const = 0;
    virtual QString ChosenXref() const = 0;
    // Makes a person the choice without showing the list.
    virtual void SetChoice(int id, const QString& xref) = 0;
};

// The program's person list; null before the window layer made it.
PersonChooser* ProbantChooser();
void SetProbantChooser(PersonChooser* picker);
