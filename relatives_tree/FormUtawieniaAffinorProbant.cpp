// The data source and the probant of the relatives-tree settings window.
#include <QLabel>
#include <QLineEdit>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/FormUtawieniaAffinor.h"
#include "relatives_tree/ProbantChoice.h"
#include "sources/FormListaOsobGQ.h"
#include "sources/ProbantPicker.h"
#include "sources/VK_Baza.h"

void TFormUtawieniaAffinor::resetProbant() {
    AdvEditProbant->clear();
    ProbantId = -1;
    ProbantXref.clear();
    // The name proposed for the probant goes with him; a name the user
    // typed, or the name of a loaded project, stays.
    if (!NazwaZaproponowana.isEmpty() && AdvEditNazwaProjektu->text() == NazwaZaproponowana) {
        AdvEditNazwaProjektu->clear();
        Projekt().KsiegaFileName.clear();
        NazwaZmieniona = false;
    }
    NazwaZaproponowana.clear();
}

void TFormUtawieniaAffinor::AdvGlowButtonPobierzZVKClick() {
    const QString file = IniFile(VKIniPath).ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString());
    if (file.isEmpty()) {
        Msg::ShowMessage(GetText(QStringLiteral("BRAK_PLIKU_Z_VK")));
        return;
    }
    takeDataFile(file);
}

void TFormUtawieniaAffinor::AdvGlowButton8Click() {
    const QString file = AskDataFile(AdvEditPlikVK->text());
    if (file.isEmpty())
        return;
    takeDataFile(file);
}

void TFormUtawieniaAffinor::takeDataFile(const QString& file) {
    // A file that cannot be read is not taken: the window keeps the file,
    // the probant and the name it had, and the picker has said which file
    // failed.
    TFormListaOsobGQ* picker = ReadyProbantPicker(file);
    if (!picker)
        return;
    AdvEditPlikVK->setText(file);
    resetProbant();
    chooseProbant(*picker, false);
}

void TFormUtawieniaAffinor::ChooseProbant(bool automatic) {
    // The stored probant is looked up in the file as it is; the list is
    // shown only for a file that reads.
    const QString dataFile = AdvEditPlikVK->text();
    if (TFormListaOsobGQ* picker =
            automatic ? OpenProbantPicker(dataFile) : ReadyProbantPicker(dataFile, {ProbantId, ProbantXref}))
        chooseProbant(*picker, automatic);
}

void TFormUtawieniaAffinor::chooseProbant(TFormListaOsobGQ& picker, bool automatic) {
    const QString dataFile = AdvEditPlikVK->text();
    if (automatic) {
        const GF_WachlarzProjekt& project = Projekt();
        PickStoredProbant(picker, project.GEDCOM_ID, project.ProbantID);
        ProbantId = -1;
        ProbantXref.clear();
    } else {
        picker.exec();
        // Another file opened in the picker is the project's data file from
        // now on: the probant is picked from it, and the run loads it.
        if (picker.PlikWybranyRecznie && !picker.PlikWczytany.isEmpty() &&
            picker.PlikWczytany.compare(dataFile, Qt::CaseInsensitive) != 0) {
            AdvEditPlikVK->setText(picker.PlikWczytany);
            resetProbant();
        }
    }
    if (picker.WybraneId.empty())
        return;

    const PickedProbant picked = PickedProbantOf(picker);
    ProbantZmieniony = picked.DiffersFrom(ProbantId, ProbantXref);
    ProbantId = picked.Id;
    ProbantXref = picked.Xref;
    const VK_Osoba* person = picked.Person;
    if (!person) {
        // A request from the command line for a person the file does not
        // hold: the user is told (unless the picker has already said that the
        // file cannot be read) and picks the probant, rather than finding an
        // unnamed project whose tree cannot be made.
        if (automatic) {
            if (picker.PlikWczytany.compare(dataFile, Qt::CaseInsensitive) == 0)
                Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_ZT_PROBANT_BRAK_W_PLIKU"), dataFile,
                                                          picked.Gedcom ? picked.Xref : QString::number(picked.Id)));
            resetProbant();
        }
        return;
    }
    const QString longText = ProbantLongText(*person);
    AdvEditProbant->setText(ProbantShortText(*person));
    AdvEditProbant->setCursorPosition(0);
    AdvEditProbant->setReadOnly(true);
    LabelDaneOrg->setText(longText);

    if (!ProbantZmieniony)
        return;
    const QString name =
        ProjectNameForNewProbant(ProbantProjectBaseName(ProbantFileText(*person), ProbantXref, ProbantId), longText);
    if (name.isEmpty())
        return;
    Projekt().KsiegaFileName = name;
    AdvEditNazwaProjektu->setText(name);
    AdvEditNazwaProjektu->setCursorPosition(0);
    NazwaZmieniona = false;
    ZapamietanaNazwa = name;
    NazwaZaproponowana = name;
}
