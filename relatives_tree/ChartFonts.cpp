/*
 * Reads a chart font through the general spec parser and guarantees that its size is above zero.
 */
#include "relatives_tree/ChartFonts.h"

#include "platform/Fonts.h"

namespace {
const int kFallbackSize = 12;
}

FontInfo ParseChartFont(const QString& spec, int colour) {
    FontInfo font;
    ParseFontSpec(font, spec, colour, Fonts::TextFace(), kFallbackSize);
    if (font.Rozmiar <= 0)
        font.Rozmiar = kFallbackSize;
    return font;
}
