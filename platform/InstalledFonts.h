#pragma once
#include <QString>

namespace Fonts {

// True when a stored font name (a Windows name such as "Arial" included)
// draws with a font that is installed, compared without regard to letter
// case. Font spec texts naming a font that is not there fall back to
// another name instead of to whatever the system would substitute.
bool IsInstalled(const QString& storedName);

}  // namespace Fonts
