#pragma once

// The ranges of the settings windows' numeric fields. A value read from a
// project file passes the same range as one typed in its window, so that a
// file no window could have written never reaches the layout.
namespace FieldLimits {

// Centimetre edits (page size, margins, spacings): their up/down arrows'
// range, which a typed value is kept within too.
constexpr double LeastCm = 0;
constexpr double MostCm = 9999;

// The narrative's photo box ("Maks. 6cm x 8cm").
constexpr double LeastPhotoWidthCm = 1, MostPhotoWidthCm = 6;
constexpr double LeastPhotoHeightCm = 1, MostPhotoHeightCm = 8;

// The ancestors chart's frames: widths 15-120 cm, heights 10-120 cm; an
// inner frame is never larger than the outer one.
constexpr double LeastFrameWidthCm = 15, MostFrameWidthCm = 120;
constexpr double LeastFrameHeightCm = 10, MostFrameHeightCm = 120;

// "Maksymalny rozmiar czcionki" of the chart's person boxes.
constexpr int LeastChartBoxFontSize = 6, MostChartBoxFontSize = 20;

// The size of a font spec, in points (the font chooser's range).
constexpr int LeastFontSize = 1, MostFontSize = 400;

// The book's notes pages ("Dodatkowe strony").
constexpr int LeastNotesPages = 0, MostNotesPages = 10;

// The generations of an empty book: the wizard's list "5 (~ 15)" to
// "12 (~1900 stron)".
constexpr int LeastEmptyBookGenerations = 5, MostEmptyBookGenerations = 12;

}  // namespace FieldLimits
