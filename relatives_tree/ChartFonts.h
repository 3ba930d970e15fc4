#pragma once
#include <QString>

#include "relatives_tree/FontSpec.h"

// A font of the chart drawing from its stored spec text and colour, with
// the chart's fallback, the text face (Fonts::TextFace), at 12 points. A size piece that reads as 0
// ("pt" alone) takes the fallback size too: a text of size 0 would have no
// size at all on the page.
FontInfo ParseChartFont(const QString& spec, int colour);
