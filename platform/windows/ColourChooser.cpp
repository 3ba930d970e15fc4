/*
 * Asks for a colour through a replaceable function or Qt's dialog, converting between packed
 * integers and QColor.
 */
#include "platform/windows/ColourChooser.h"

#include <QColorDialog>

namespace Platform {

namespace {
ColourChooser& chooser() {
    static ColourChooser c;
    return c;
}
}  // namespace

ColourChooser SetColourChooser(ColourChooser c) {
    ColourChooser previous = std::move(chooser());
    chooser() = std::move(c);
    return previous;
}

bool ChooseColour(int initial, int& chosen) {
    if (chooser())
        return chooser()(initial, chosen);
    // Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor colour = QColorDialog::getColor(start);
    // Cancelling leaves `chosen` as it was.
    if (!colour.isValid())
        return false;
    chosen = colour.red() | (colour.green() << 8) | (colour.blue() << 16);
    return true;
}

}  // namespace Platform
