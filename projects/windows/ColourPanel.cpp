/*
 * A click goes from mouseReleaseEvent through ChooseColour to SetColour, which keeps the number
 * and repaints the background through the palette.
 */
#include "projects/windows/ColourPanel.h"

#include <QMouseEvent>

#include "platform/windows/ColourChooser.h"

TColourPanel::TColourPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFixedSize(40, 20);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    SetColour(0);
}

void TColourPanel::SetColour(int colour) {
    colour_ = colour;
    QPalette p = palette();
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    p.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    setPalette(p);
}

void TColourPanel::ChooseColour() {
    int chosen = colour_;
    if (!Platform::ChooseColour(colour_, chosen))
        return;
    SetColour(chosen);
    emit ColourChosen();
}

void TColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A press released outside the panel opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ChooseColour();
    QFrame::mouseReleaseEvent(event);
}
