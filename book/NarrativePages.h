#pragma once
#include <QString>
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
    };
    std::vector<Entry> Entries;      // entries laid out (placeholders too), in order
    std::vector<Caption> Captions;   // every generation caption, continued ones too
    std::vector<QString> Texts;      // the paragraph of each book person, list order ("" skipped)
};

NarrativeDrawing DrawNarrative(GF_WachlarzDraw& engine);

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
