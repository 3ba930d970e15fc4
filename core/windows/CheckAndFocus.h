#pragma once
#include <QString>

class QWidget;

// Returns the condition; when false shows the message and focuses the control.
bool CheckAndFocus(QWidget* control, const QString& message, bool condition);
