#pragma once
#include <QColor>
#include <QString>
#include <functional>

// The colour dialog, replaceable like the message boxes so that tests and
// probes never wait for a person.
namespace ColorChoice {

// Returns the chosen colour, or an invalid colour when the user cancels.
using Chooser = std::function<QColor(const QColor& initial, const QString& caption)>;

// Installs a chooser in place of the real dialog; an empty function puts the
// dialog back. Returns the previous chooser.
Chooser SetChooser(Chooser chooser);

// The chosen colour, or an invalid colour when cancelled.
QColor Ask(const QColor& initial, const QString& caption = QString());

}  // namespace ColorChoice
