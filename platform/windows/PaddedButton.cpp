/*
 * Widens a push button's size hints so that its caption keeps SideMargin() free on both sides,
 * without going below the style's own width.
 */
#include "platform/windows/PaddedButton.h"

#include <algorithm>

PaddedButton::PaddedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

int PaddedButton::SideMargin() const { return fontMetrics().height() * 3 / 4; }

QSize PaddedButton::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    if (!text().isEmpty())
        size.setWidth(std::max(size.width(),
                               fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 2 * SideMargin()));
    return size;
}

QSize PaddedButton::minimumSizeHint() const {
    QSize size = QPushButton::minimumSizeHint();
    // Otherwise a tight layout could squeeze the button below its padded width.
    size.setWidth(std::max(size.width(), sizeHint().width()));
    return size;
}
