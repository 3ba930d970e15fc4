/*
 * Opens the person picker on a data file and turns the choice made in it into a person of the
 * genealogy model. OpenProbantPicker checks the file and prepares the picker without loading;
 * ReadyProbantPicker adds the held person and the load, while PickStoredProbant loads an opened
 * picker and sets a stored choice. PickedProbantOf looks the choice up in the shared model, so
 * that model must still hold the picker's file, and the returned Person pointer lasts only while
 * its persons stay in place.
 */
#include "sources/ProbantPicker.h"

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "sources/DataFile.h"
#include "sources/VK_Baza.h"

PersonChooser* OpenProbantPicker(const QString& dataFile) {
    if (dataFile.isEmpty()) {
        Msg::ShowMessage(GetText(QStringLiteral("BRAK_PLIKU_DANYCH")));
        return nullptr;
    }
    if (const QString problem = DataFileProblem(dataFile); !problem.isEmpty()) {
        TellDataFileProblem(problem);
        return nullptr;
    }
    PersonChooser* picker = ProbantChooser();
    if (!picker)
        return nullptr;
    picker->PrepareChoice(dataFile, DownloadFolder);
    // One list, one date form in every edition: the chart's edition keeps
    // the year suffix off for its narrow boxes (its settings cannot turn it
    // on), not for the list, which then writes the suffix as it is by default.
    SetDateFormat(FormatDatyGlobal, FormatDatyAddSuffixR || IsEditionYV());
    return picker;
}

PersonChooser* ReadyProbantPicker(const QString& dataFile, const HeldProbant& held) {
    PersonChooser* picker = OpenProbantPicker(dataFile);
    if (!picker)
        return nullptr;
    picker->HoldPerson(held.Id, held.Xref);
    picker->Load(true);
    // A load counts only when the file now loaded is the one asked for, letter case aside; an
    // empty name fails even if both are empty.
    const bool read = !picker->LoadedFile().isEmpty() &&
                      picker->LoadedFile().compare(picker->RequestedFile(), Qt::CaseInsensitive) == 0;
    return read ? picker : nullptr;
}

void PickStoredProbant(PersonChooser& picker, const QString& gedcomId, int personId) {
    picker.Load(false);
    picker.SetChoice(personId, gedcomId);
}

PickedProbant PickedProbantOf(const PersonChooser& picker) {
    const VK_Baza& model = GenealogyModel();
    PickedProbant picked;
    picked.Gedcom = model.IsGedcomSource();
    picked.Id = picker.ChosenId();
    if (picked.Gedcom) {
        // The signs are removed and put back for the lookup, so "I1" and "@I1@" both search for
        // "@I1@". When nobody is found, Person is null and Id stays as the picker gave it.
        picked.Xref = QString(picker.ChosenXref()).remove(QLatin1Char('@'));
        picked.Person = model.FindPerson(-1, QLatin1Char('@') + picked.Xref + QLatin1Char('@'));
        if (picked.Person)
            picked.Id = picked.Person->ID;
    } else {
        picked.Person = model.FindPerson(picked.Id);
    }
    return picked;
}

QString AskDataFile(const QString& current) {
    return Msg::AskOpenFile(GetText(QStringLiteral("WSKAZ_PLIK_DANYCH_GENEALOGICZNYCH")),
                            GetText(QStringLiteral("PLIKI_DANYCH_FILTR")), current);
}
