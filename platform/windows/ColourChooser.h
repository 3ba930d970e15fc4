#pragma once
#include <functional>

// The colour dialog of the settings windows. Colours are window-system
// values, 0x00BBGGRR. Tests replace the chooser so that nothing waits.
namespace Platform {

// Shows the colour dialog preset with `initial`; true with the chosen
// colour in `chosen` on OK, false when cancelled.
bool ChooseColour(int initial, int& chosen);

using ColourChooser = std::function<bool(int initial, int& chosen)>;
ColourChooser SetColourChooser(ColourChooser chooser);

}  // namespace Platform
