#pragma once
#include <QString>
#include <algorithm>
#include <vector>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;
class VK_Osoba;

// The narrative section of a book: under its title every book person,
// generation by generation, as one entry of a label column (ancestor number
// or descendant label), an optional photo and a paragraph of prose with the
// person's life, unions and children and the chosen attributes. Drawn from
// the page the book opened, on the engine's project and book person set.

// What the section drew (pages of the library document).
struct NarrativeDrawing {
    struct Caption {
        int Page = 0;
        QString Text;
        double Y = 0;
    };
    int FirstPage = 0, LastPage = 0;
    struct Entry {
        int Person = -1;  // position in the book person list
        QString Label;    // as the label column shows it
        int Page = 0;     // where the entry starts
        double Y = 0;
        int LastPage = 0; // where its paragraph ends
        double TextX = 0; // where its paragraph's lines start
        double Field = 0; // the width of its label field
        double TextSize = 0; // the size its paragraph is set at
    };
    std::vector<Entry> Entries;      // entries laid out (placeholders too), in order
    std::vector<Caption> Captions;   // every generation caption, continued ones too
    std::vector<QString> Texts;      // the paragraph of each book person, list order ("" skipped)
};

NarrativeDrawing DrawNarrative(GF_WachlarzDraw& engine);

// The label fields of the entries: the column is as wide as the widest
// label of the book and the gap after it (2 mm after a number, 4 mm after a
// descendant label), but never wider than a sixth of the text width; an
// entry whose label is wider gets a field as wide as its own label, up to a
// third of the text width, in which the label wraps. So a deep ancestry's
// numbers of fifty digits neither push every paragraph across the page nor
// leave their field.
class NarrativeLabelFields {
public:
    NarrativeLabelFields(const std::vector<double>& labelWidths, double gap, double textWidth);
    // The field of an entry whose label is that wide (0 for no label).
    double Field(double labelWidth) const;
    // The width the label wraps at in a field.
    double LabelWidth(double field) const { return std::max(field - gap_, gap_ / 2); }
    double Common() const { return common_; }

private:
    double gap_ = 0, common_ = 0, widest_ = 0;
};

// The paragraph texts of every book person in list order, as the section
// prepares them (a placeholder ancestor: "#"; a repeat entry is prepared
// too but never laid out).
std::vector<QString> PrepareNarrativeTexts(GF_WachlarzDraw& engine);

// The attribute lines of a person as the project chooses them, joined by
// its separator ("NL" a line break, "2NL" an empty line), wrapped in its
// start and end marks; with a leading break before them. "" when none apply.
QString AttributeLinesText(const GF_WachlarzProjekt& project, const VK_Osoba& person, bool leadingBreak);
// True when some attribute line names an attribute.
bool HasAttributeLines(const GF_WachlarzProjekt& project);
// The trimmed value of the person's first attribute of that name, or "".
QString PersonAttributeValue(const VK_Osoba& person, const QString& name);

// A line 1/6 mm wide, dashed 2/3 mm on and off unless solid; the line
// width is then 0.5 mm and the dash solid.
void DrawDottedLine(GF_WachlarzDraw& engine, double x1, double y1, double x2, double y2, int colour, bool solid);
