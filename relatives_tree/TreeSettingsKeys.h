#pragma once
#include <QString>
#include <vector>

#include "projects/ProjectAttributes.h"

// The keys of a relatives-tree project's settings list as the settings
// window writes them: each key's kind, the value the window shows when the
// key is absent and, for number keys, what is written for a text that is no
// number and the range the value is clamped into. The table is in the order
// the window appends the keys, which is the order of the "Atr_" lines of a
// saved project.

enum class TreeKeyKind {
    Bool,    // "Y" / "N"
    Text,    // as entered, may hold line breaks
    Font,    // font spec text ("Liberation Sans, 10pt, pogrubienie")
    Colour,  // 0x00BBGGRR in decimal
    Index,   // index of a combo-box item
    Roll,    // value of a plotter-roll option (0, 1, 420, ...), not an index
    Number,  // window unit (cm, or mm for two keys) × 100, truncated
};

struct TreeKeySpec {
    const char* Name;
    TreeKeyKind Kind;
    // Shown when the key is absent: "Y"/"N", a decimal, a text. The texts of
    // the two title lines and the title picture are resolved by
    // TreeKeyDefaultText, and so are the fonts, whose size and styles are
    // given here ("36pt, pogrubienie").
    const char* Default;
    double Written = 0;  // numbers: written when the edit holds no number
    // Numbers: the written value is kept within Min..Max (in the window's
    // unit); combo boxes (Index) and rolls: the values they offer.
    double Min = 0;
    double Max = 0;
};

// All keys in write order.
const std::vector<TreeKeySpec>& TreeSettingsKeys();
// The key of that name (exact), or null.
const TreeKeySpec* FindTreeKey(const QString& name);
// A stored integer kept within its key's range (numbers: Min..Max times
// 100; combo boxes and rolls: their values; colours: the stored colours),
// as a file no window wrote may hold anything.
int BoundedTreeKeyValue(const TreeKeySpec& key, int stored);
// Keeps every number, choice, roll and colour of a project's tree settings
// within its range (BoundedTreeKeyValue), as the tree takes them from the
// project: the run and the settings window see no value a window could
// not give. (A run's own later values, such as the margins of a plotter
// roll, may go beyond.)
void BoundTreeSettings(XJ_AtrList& list);
// The value shown for an absent key: the language texts of the default
// title and subtitle, the program's title picture, the default fonts,
// the table's default otherwise.
QString TreeKeyDefaultText(const TreeKeySpec& key);
// The default font spec of a font key, with its size and styles: the
// installed faces the other editions' defaults name, the title face for the
// two title lines, the text face for the others. A project that names
// another face keeps it.
QString TreeDefaultFontSpec(const QString& key, const QString& sizeAndStyles);

// The value a number edit's text is written as: the text read with "," or
// "." as decimal mark (the key's Written value when it is no number), made
// positive and kept within the key's range.
double NumberKeyValue(const QString& editText, const TreeKeySpec& key);
// The integer that value is stored as: times 100, truncated, so "2,5" is
// 250 and "0.29" is 28.
int NumberKeyStoredValue(const QString& editText, const TreeKeySpec& key);
// How a number edit shows a value in its unit: two decimals.
QString NumberKeyDisplayText(double value);

// Appends one setting. Each add looks the trimmed name up first: a name
// that is present already adds nothing and the user is told "atrExists - "
// followed by the name as passed.
void AddBoolSetting(XJ_AtrList& list, const QString& name, bool flag);
void AddIntSetting(XJ_AtrList& list, const QString& name, int value);
// value × multiplier, truncated toward zero.
void AddNumberSetting(XJ_AtrList& list, const QString& name, double value, int multiplier);
