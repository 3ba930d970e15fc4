#pragma once
#include <QString>

// Blanks in the program's texts are the space and the control characters
// (codes 1 to 32). The no-break space (U+00A0) is not one: chart labels use
// it to hold an empty line open.

// Every character is a blank (also true for an empty text).
bool IsBlankText(const QString& text);
// The text without blanks at either end.
QString TrimBlanks(const QString& text);
