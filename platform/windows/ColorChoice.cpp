/*
 * Sends colour questions to an installed function or, while that is empty, to Qt's dialog over the
 * active window.
 */
#include "platform/windows/ColorChoice.h"

#include <QApplication>
#include <QColorDialog>
#include <utility>

namespace ColorChoice {

namespace {
Chooser& installed() {
    // Built on first use, so it is ready even for a caller running during static initialisation.
    static Chooser chooser;
    return chooser;
}
}  // namespace

Chooser SetChooser(Chooser chooser) { return std::exchange(installed(), std::move(chooser)); }

QColor Ask(const QColor& initial, const QString& caption) {
    if (installed())
        return installed()(initial, caption);
    return QColorDialog::getColor(initial, QApplication::activeWindow(), caption);
}

}  // namespace ColorChoice
