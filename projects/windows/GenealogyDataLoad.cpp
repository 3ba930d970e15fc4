// The settings window's service for other windows: the numeric edits'
// up/down step (opening a data file is projects/GenealogyDataLoad.h).
#include <QLineEdit>

#include "projects/windows/FormUstawienia.h"
#include "projects/NumericSpin.h"

void TFormUstawienia::SpinNumericEdit(QLineEdit* edit, bool up, double min, double max) {
    const int caret = edit->hasSelectedText() ? int(edit->selectionStart()) : edit->cursorPosition();
    const NumericSpinResult step =
        SpinNumericText(edit->text(), caret, edit->hasFocus(), edit->property("Tag").toInt(), up, min, max);
    edit->setText(step.Text);
    if (!edit->hasFocus())
        edit->setFocus();
    edit->setSelection(step.SelectionStart, step.SelectionLength);
}
