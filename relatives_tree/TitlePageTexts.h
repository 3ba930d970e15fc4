#pragma once
#include <QString>
#include <memory>

struct DaneOsobyDisplayStyle;
class TDaneOsoby;

// The texts of the title panel's settings: the default print record, the
// placeholders that the placeholder menu inserts and the generation run
// fills, and the person-box preview of the settings window.

// The 21 lines of the default print record, joined by CR LF.
QString DefaultPrintRecord();

// Placeholder menu tags: 1-16 one placeholder each, 100 all sixteen, 200
// "Usuń aktualną wartość".
enum : int { kPlaceholderAll = 100, kPlaceholderClear = 200 };
// The text an item inserts, trimmed: its placeholder, all sixteen on their
// own lines for 100, nothing for 200 or an unknown tag.
QString PlaceholderInsertText(int tag);
// A title or subtitle edit after inserting `inserted`: appended after one
// blank, or alone in an empty edit; a blank insert keeps the edit.
QString AppendToTitle(const QString& current, const QString& inserted);

// The bold-first-line box makes sense only for a bold box font.
bool BoldFirstLineAllowed(const QString& fontSpec);

// Which controls of a frame group (fill style 0 colour, 1 gradient,
// 2 none) are visible.
struct FrameFillVisibility {
    bool Colour1 = true;      // the first colour panel
    bool Colour2 = false;     // the second, for a gradient only
    bool Border = true;       // the edge label and panel
};
FrameFillVisibility FrameFillVisibilityFor(int fillStyle);

// The fixed sample of the preview: a deceased woman with title, suffix, two
// given names, a maiden name, birth and death in one town and a burial place.
std::unique_ptr<TDaneOsoby> PreviewSamplePerson();
// The preview's HTML: the sample's box text in the style, lines joined by
// "<br>", centred.
QString PersonPreviewHtml(const DaneOsobyDisplayStyle& style);
