#pragma once
#include <QString>

// One step of the up/down arrows beside a centimetre edit of the settings
// windows: the part of the number that the caret stands in (the integer
// part: step 1, the decimals: step 0.1) goes up or down, the result is
// kept within min and max and written with two decimals, and that same
// part is selected again so that the next press steps it once more.
struct NumericSpinResult {
    QString Text;
    int SelectionStart = 0;
    int SelectionLength = 0;
};

// caret: the start of the selection (or the caret), counted from 0. An
// edit without the keyboard focus steps by 0.1, or by 1 when its tag is 1.
NumericSpinResult SpinNumericText(const QString& text, int caret, bool hasFocus, int tag, bool up, double min,
                                  double max);
