#pragma once
#include <QString>
#include <functional>

#include "sources/ProbantPicker.h"

// The data file and the probant of a settings window (the relatives tree,
// the ancestors chart, the book): "Plik z VK", "Zmień ...", "Wybierz /
// Zmień ..." and the stored probant taken without the list. The steps, the
// checks and the messages are the same in every window; the window gives
// what it shows through its `Window` and keeps what follows from the person
// (texts, the project's name) to itself.
class ProbantSource {
public:
    struct Window {
        std::function<QString()> DataFile;  // the data-file edit
        std::function<void(const QString&)> SetDataFile;
        std::function<HeldProbant()> Held;  // the probant the window holds
        // The probant is gone: his ID, texts and what the window made of him.
        std::function<void()> Forget;
        // The person chosen; `changed` when he is another than the one held.
        std::function<void(const PickedProbant&, bool changed)> Take;
    };
    // What a new data file from "Plik z VK" or "Zmień ..." does after it is
    // taken: open the list for the probant at once, or leave that to the user.
    enum class NewFile { ChooseProbant, LeaveProbantToUser };

    ProbantSource(Window window, NewFile newFile) : window_(std::move(window)), newFile_(newFile) {}

    // "Plik z VK": the file Kinmara has open (KinmaraDataFile); told when
    // it names none.
    void TakeKinmaraFile();
    // "Zmień ...": a file from the open dialog, starting at the current one.
    void AskDataFile();
    // A new data file, taken only when it reads: the window keeps the file
    // and the probant it had otherwise, after the picker's message naming it.
    // The probant of the file before is forgotten.
    void TakeDataFile(const QString& file);
    // "Wybierz / Zmień ...": the list of the data file, opened on the
    // probant held. Closed without a choice, it changes nothing in the
    // window, even when another file was read in it; a person chosen from
    // such a file makes that file the window's.
    void Choose();
    // The project's stored probant taken as if chosen, without the list (a
    // project made from the command line). A person the file does not hold
    // is told and forgotten; so is he when the file cannot be read (its
    // refusal is told): the window holds nothing of a file it has not read.
    void ChooseStored(const HeldProbant& stored);

private:
    void choose(PersonChooser& picker, bool stored);

    Window window_;
    NewFile newFile_;
};

// What a window asked to go on without a probant tells: the refusal of the
// data file it names when that cannot be read (which is why no probant was
// chosen), as every refusal is told (TellDataFileProblem), else `choose`,
// its own "Wybierz osobę ..." text.
void TellNoProbant(const QString& dataFile, const QString& choose);

// The data file Kinmara has open (its settings' "Dane", "Baza"); "" when it
// names none or its settings cannot be read.
QString KinmaraDataFile();
