// The settings window's services for other windows: opening a genealogy
// data file into the model, and the numeric edits' up/down step.
#include <QLineEdit>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"
#include "projects/FormUstawienia.h"
#include "projects/NumericSpin.h"
#include "sources/VK_Baza.h"

bool TFormUstawienia::LoadGenealogyData(const QString& fileName) { return LoadGenealogyData(fileName, GenealogyModel()); }

bool TFormUstawienia::LoadGenealogyData(const QString& fileName, VK_Baza& model) {
    if (fileName.isEmpty()) {
        Msg::ShowError(GetText(QStringLiteral("MSG_NIE_MOZNA_WCZYTAC_DANYCH_Z_PLIKU_BRAK_PLIKU")));
        return false;
    }
    bool ok = false;
    {
        TWaitCursor wait;
        ok = model.Open(fileName, true, DownloadFolder);
    }
    if (!ok)
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_WCZYTAC_DANYCH_Z_PLIKU"), fileName));
    return ok;
}

void TFormUstawienia::SpinNumericEdit(QLineEdit* edit, bool up, double min, double max) {
    const int caret = edit->hasSelectedText() ? int(edit->selectionStart()) : edit->cursorPosition();
    const NumericSpinResult step =
        SpinNumericText(edit->text(), caret, edit->hasFocus(), edit->property("Tag").toInt(), up, min, max);
    edit->setText(step.Text);
    if (!edit->hasFocus())
        edit->setFocus();
    edit->setSelection(step.SelectionStart, step.SelectionLength);
}
