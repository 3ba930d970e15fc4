// The data source and the probant of the relatives-tree settings window.
#include <QLabel>
#include <QLineEdit>

#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "relatives_tree/ProbantChoice.h"
#include "sources/ProbantSource.h"
#include "sources/VK_Baza.h"

// Connects the window's data file edit and probant state to ProbantSource. The file and probant
// commands each build a new source through probantSource() and run one step on it. The source
// reaches the window only through five callbacks, which read or set the file, report the held
// probant, forget it through resetProbant or accept one through takeProbant. NazwaZaproponowana
// links the last two: takeProbant records the name it proposed, and a later reset compares the
// edit with it.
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

ProbantSource TFormUtawieniaAffinor::probantSource() {
    ProbantSource::Window window;
    window.DataFile = [this] { return AdvEditPlikVK->text(); };
    window.SetDataFile = [this](const QString& file) { AdvEditPlikVK->setText(file); };
    window.Held = [this] { return HeldProbant{ProbantId, ProbantXref}; };
    window.Forget = [this] { resetProbant(); };
    window.Take = [this](const PickedProbant& picked, bool changed) { takeProbant(picked, changed); };
    return ProbantSource(std::move(window), ProbantSource::NewFile::ChooseProbant);
}

void TFormUtawieniaAffinor::AdvGlowButtonPobierzZVKClick() { probantSource().TakeKinmaraFile(); }

void TFormUtawieniaAffinor::AdvGlowButton8Click() { probantSource().AskDataFile(); }

void TFormUtawieniaAffinor::ChooseProbant(bool automatic) {
    if (automatic)
        probantSource().ChooseStored({Projekt().ProbantID, Projekt().GEDCOM_ID});
    else
        probantSource().Choose();
}

void TFormUtawieniaAffinor::takeProbant(const PickedProbant& picked, bool changed) {
    ProbantZmieniony = changed;
    ProbantId = picked.Id;
    ProbantXref = picked.Xref;
    const VK_Osoba& person = *picked.Person;
    const QString longText = ProbantLongText(person);
    AdvEditProbant->setText(ProbantShortText(person));
    AdvEditProbant->setCursorPosition(0);
    AdvEditProbant->setReadOnly(true);
    LabelDaneOrg->setText(longText);

    // A probant taken as unchanged updates only the fields above; the project name and the flags
    // about it stay as they are.
    if (!ProbantZmieniony)
        return;
    const QString name =
        ProjectNameForNewProbant(ProbantProjectBaseName(ProbantFileText(person), ProbantXref, ProbantId), longText);
    if (name.isEmpty())
        return;
    Projekt().KsiegaFileName = name;
    AdvEditNazwaProjektu->setText(name);
    AdvEditNazwaProjektu->setCursorPosition(0);
    NazwaZmieniona = false;
    ZapamietanaNazwa = name;
    // Recorded last, equal to the edit's text, so that resetProbant can recognise the name and
    // clear it until the user edits it.
    NazwaZaproponowana = name;
}
