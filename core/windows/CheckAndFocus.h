#pragma once
#include <QString>

class QWidget;

// Returns the condition; when false shows the message and focuses the control.
bool CheckAndFocus(QWidget* control, const QString& message, bool condition);

// Focuses the control when it can take the focus (enabled, shown, focusable).
void FocusIfPossible(QWidget* control);
