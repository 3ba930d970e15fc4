#pragma once

struct DaneOsobyDisplayStyle;
class VKDrzewoSettings;

// The person-box display style as the settings window fills it from a
// project: the seventeen person and union keys, each with the default the
// window shows when the key is absent, and the four texts from the program
// settings (date prefixes, date format, burial-place prefix).
void FillDisplayStyleFromKeys(DaneOsobyDisplayStyle& style, const VKDrzewoSettings& keys);
