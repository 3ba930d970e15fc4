/*
 * Supports input checks that stop at the first wrong field and lead the user back to it.
 */
#include "core/windows/CheckAndFocus.h"

#include <QWidget>

#include "platform/MessageService.h"

bool CheckAndFocus(QWidget* control, const QString& message, bool condition) {
    if (condition)
        return true;
    Msg::ShowMessage(message);
    // Comes after the message, so a box cannot take the focus away again.
    FocusIfPossible(control);
    return false;
}

void FocusIfPossible(QWidget* control) {
    if (control && control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}
