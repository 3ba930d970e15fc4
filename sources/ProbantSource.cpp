#include "sources/ProbantSource.h"

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "sources/DataFile.h"

QString KinmaraDataFile() {
    // The reader never throws: settings it cannot read give no file.
    return IniFile(VKIniPath).ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString());
}

void ProbantSource::TakeKinmaraFile() {
    const QString file = KinmaraDataFile();
    if (file.isEmpty()) {
        Msg::ShowMessage(GetText(QStringLiteral("BRAK_PLIKU_Z_VK")));
        return;
    }
    TakeDataFile(file);
}

void ProbantSource::AskDataFile() {
    const QString file = ::AskDataFile(window_.DataFile());
    if (!file.isEmpty())
        TakeDataFile(file);
}

void ProbantSource::TakeDataFile(const QString& file) {
    const DateDisplayScope windowDates;  // the list's date form is the list's alone
    PersonChooser* picker = ReadyProbantPicker(file);
    if (!picker)
        return;
    window_.SetDataFile(file);
    window_.Forget();
    if (newFile_ == NewFile::ChooseProbant)
        choose(*picker, false);
}

void ProbantSource::Choose() {
    const DateDisplayScope windowDates;
    if (PersonChooser* picker = ReadyProbantPicker(window_.DataFile(), window_.Held()))
        choose(*picker, false);
}

void ProbantSource::ChooseStored(const HeldProbant& stored) {
    const DateDisplayScope windowDates;
    // The stored probant is looked up in the file as it is: the list's own
    // read tells a file that cannot be read.
    if (PersonChooser* picker = OpenProbantPicker(window_.DataFile())) {
        PickStoredProbant(*picker, stored.Xref, stored.Id);
        choose(*picker, true);
    } else {
        window_.Forget();
    }
}

void TellNoProbant(const QString& dataFile, const QString& choose) {
    if (!dataFile.isEmpty())
        if (const QString refusal = DataFileProblem(dataFile); !refusal.isEmpty()) {
            TellDataFileProblem(refusal);
            return;
        }
    Msg::ShowMessage(choose);
}

void ProbantSource::choose(PersonChooser& picker, bool stored) {
    const QString dataFile = window_.DataFile();
    if (!stored)
        picker.ShowForChoice();
    if (!picker.HasChoice())
        return;
    // A person chosen from another file read in the list: that file is the
    // window's from now on, and its probant of the file before is gone.
    if (!stored && picker.FileChosenByHand() && !picker.LoadedFile().isEmpty() &&
        picker.LoadedFile().compare(dataFile, Qt::CaseInsensitive) != 0) {
        window_.SetDataFile(picker.LoadedFile());
        window_.Forget();
    }
    // The stored probant counts as a new choice: he names the project.
    const HeldProbant held = stored ? HeldProbant{} : window_.Held();
    const PickedProbant picked = PickedProbantOf(picker);
    if (!picked.Person) {
        // No choice stays with a person the file does not hold. The stored
        // one is told, unless the list has already said that the file cannot
        // be read.
        if (stored && picker.LoadedFile().compare(dataFile, Qt::CaseInsensitive) == 0)
            Msg::ShowMessage(GetText(QStringLiteral("BRAK_DANYCH_PROBANTA_W_PLIKU")));
        window_.Forget();
        return;
    }
    window_.Take(picked, picked.DiffersFrom(held.Id, held.Xref));
}
