/*
 * Steps the number of an edit by 1 or 0.1, chosen by the side of the decimal separator the caret
 * is on, and returns the new text with the part to select.
 */
#include "projects/NumericSpin.h"

#include <QLocale>

#include "core/Globals.h"
#include "core/Utils.h"

namespace {
// 1-based position of the first "." (else ",") in the text; its length when
// it has neither.
int separatorPosition(const QString& text) {
    int p = int(text.indexOf('.'));
    if (p < 0)
        p = int(text.indexOf(','));
    return p < 0 ? int(text.size()) : p + 1;
}
}  // namespace

NumericSpinResult SpinNumericText(const QString& text, int caret, bool hasFocus, int tag, bool up, double min,
                                  double max) {
    double value = StrToFloatBounded(text, 0, true, false, false, 0, 0);
    // A start outside the range is first pulled to its bound: with max 50, a step of 1 down from
    // 80 gives 49.
    if (value < min)
        value = min;
    if (value > max)
        value = max;

    // In "12.50" the separator position is 3: a caret at 0 to 2 steps by 1, from 3 on by 0.1.
    double step = caret < separatorPosition(text) ? 1.0 : 0.1;
    if (!hasFocus)
        step = tag == 1 ? 1.0 : 0.1;
    if (up)
        value = value + step > max ? max : value + step;
    else
        value = value - step < min ? min : value - step;

    NumericSpinResult result;
    // Without digit grouping: a grouped "1 000,00" would read back as 0.
    result.Text = FormatNumber(value, 2).remove(QLocale().groupSeparator());
    const int p = separatorPosition(result.Text);
    if (step == 1.0) {
        result.SelectionStart = 0;
        result.SelectionLength = p - 1;
    } else {
        // The 1-based separator position is also the 0-based index of the first decimal.
        result.SelectionStart = p;
        result.SelectionLength = int(result.Text.size()) - p;
    }
    return result;
}
