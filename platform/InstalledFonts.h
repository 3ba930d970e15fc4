#pragma once
#include <QString>

namespace Fonts {

// True when a stored font name (a Windows name such as "Arial" included)
// draws with a font that is installed, compared without regard to letter
// case. Font spec texts naming a font that is not there fall back to
// another name instead of to whatever the system would substitute.
bool IsInstalled(const QString& storedName);

// The installed family that draws a stored name: the family its Windows
// name stands for (FamilyFor) when installed, else the name itself when
// installed (spelt as the system spells it), else the text face. So a
// project naming a face this system lacks keeps the name and draws in a
// known face, the same in the chooser's preview, on screen and in the PDF.
// Without a QGuiApplication (no font database) the name's FamilyFor.
QString DrawingFamily(const QString& storedName);

}  // namespace Fonts
