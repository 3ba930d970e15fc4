#pragma once
#include <climits>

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

// Stored colours: 0x00BBGGRR as the colour chooser gives them; from
// 0xFF000000 on a system colour by its index, -1 none.
constexpr int LeastColour = int(0xFF000000u), MostColour = 0xFFFFFF;

// Record IDs (-1: none).
constexpr int LeastId = -1, MostId = INT_MAX;

// Generation limits typed into an edit (0: no limit; the relatives tree
// keeps -1 for none): far beyond any data, and never near the integer's end.
constexpr int MostGenerations = 1000000;

// Choices of the settings windows, by the index of their items.
constexpr int MostAlignment = 2;            // left, centre, right
constexpr int MostHeaderLineStyle = 4;      // straight, rounded, three graphic lines
constexpr int MostIndexLineStyle = 1;       // solid, dashed
constexpr int MostPhotoFrame = 2;           // none, square frame, oval frame
constexpr int MostGenerationCaption = 1;    // "1 2 3", "I II III"
constexpr int MostTitlePicture = 8;         // none, ornaments 1-7, own picture
constexpr int MostSchemaLayout = 2;         // generations per schema page
constexpr int MostPhotoGenerations = 6;     // "4" to "10" generations with photos
constexpr int MostChartsPerPage = 2;        // statistics charts per page
constexpr int MostBookType = 1;             // from data, empty book
constexpr int MostSex = 1;                  // woman, man
constexpr int MostAttributeScope = 2;       // everyone, the living, the deceased
constexpr int LeastNameForm = 1, MostNameForm = 3;  // the chart's three name forms
constexpr int MostLineStyle = 1;            // the chart's straight or curved lines
constexpr int MostFillStyle = 1;            // a box filled with a colour or a gradient
constexpr int MostPhotoStyle = 2;           // photo, avatar without photo, always avatar
constexpr int MostTreeType = 4;             // ancestors ... relatives and in-laws

// Percentages: a box's transparency, the background's visibility.
constexpr int LeastPercent = 0, MostPercent = 100;

// The page background: its kind (colour, two colours, texture, none), the
// ten gradients, and the textures (tiles 0-3, 23 the own picture).
constexpr int MostBackgroundKind = 3;
constexpr int MostGradient = 9;
constexpr int MostTexture = 23;

}  // namespace FieldLimits
