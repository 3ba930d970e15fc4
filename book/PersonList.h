#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/AncestorNumber.h"

class GF_WachlarzDraw;
class VK_Osoba;

// The person list of the ancestors book: ruled record sheets, one entry for
// the probant and each sibling (two per page, with a photo box and five
// writing lines), one for each ancestor couple (large with photos, two per
// page, up to the last photo generation; then compact, four per page), each
// with framed ancestor numbers and the parents' numbers beside them. An
// empty book prints the same sheets without texts, for filling in by hand.
// The entries are drawn at A4 sizes; on a smaller page each entry is drawn
// smaller as a whole (photos, rows, fonts, number fields) to keep to its slot,
// or smaller still where its numbers need it (PersonListRoom::Scales), its
// texts no larger than their rows and captions' room hold and never under
// 5 pt (the page rule refuses a page where they find no room:
// PersonListRoom). Numbers keep to their end of the line, beside the
// generation caption and between the entries' rows, in groups of three
// digits on more lines when one line does not hold them. A name or
// place too long for its row wraps inside its own column (a couple's father
// in the left half, the mother in the right) onto the lines its row holds,
// smaller down to 5 pt before it ends with an ellipsis where they hold no
// more.

// Entry kinds and their slots: single (upper half -1, lower half 0), large
// couple (upper -1 or 1, lower 0 or 2), compact couple (quarters 1 to 4).
enum PersonListKind { PersonListSingle = 1, PersonListLargeCouple = 2, PersonListCompactCouple = 3 };

// The whole section, opening its own pages as its entries need them.
void DrawPersonList(GF_WachlarzDraw& engine);

// The scale of each kind of entry on a page: the share of its A4 sizes
// (photos, rows, fonts, number fields) it is drawn at (PersonListRoom).
struct PersonListScales {
    double single = 1, largeCouple = 1, compactCouple = 1;
    double Of(int kind) const;
};

// One entry on the selected page. Couples show `first` (2n) and `second`
// (2n + 1); a single entry shows its number in both fields and takes its
// data from the model's person `personId` (the entry's when the model has
// none). `sibling`: a sibling of the probant (number 1 as well). `scale`:
// the entry's (PersonListRoom::Scales), the page's own when 0.
void DrawPersonListEntry(GF_WachlarzDraw& engine, int generation, const AncestorNumber& first,
                         const AncestorNumber& second, int slot, int kind, int personId, bool sibling = false,
                         double scale = 0);

// The room of one end's number fields: `side` the share of the line they
// may take from their end, `above` and `below` how far from the line their
// wrapped lines may reach. The default is unbounded.
struct AncestorNumberRoom {
    double side = 1e9, above = 1e9, below = 1e9;
};

// The framed number centred on y (starting at x, or ending at x), with the
// numbers of the person's father above and mother below the line beside it.
// The field widens to its number, up to half its end's share beside the
// parents' numbers (all of it without them); the parents' numbers take the
// rest. A number too wide for its room is set smaller, down to 5 pt, and
// one that still does not stand on one line is written in groups of three
// digits on as many lines as the room holds (FitNumberLines). `scale`: of
// the field's sizes and fonts, below 1 on a page too small for the A4
// sheet's entries (its fonts not under 5 pt).
void DrawAncestorNumberField(GF_WachlarzDraw& engine, const AncestorNumber& number, double x, double y,
                             bool leftAnchored, double scale = 1, const AncestorNumberRoom& room = {});

// Whether the person list's entries hold their texts on a page of this
// size (points, at the project's margins), no text under 5 pt: each row a
// line of its text, the generation captions the gap above their line and
// the room above the entry's first row, and the number fields with the
// parents' numbers their end of the line, for the longest numbers of each
// kind of entry the book shows; a compact couple's numbers above the name
// in their column, as each entry of the book's person set draws it.
// `generations`: the depth of the book's person set, 0 while there is none
// (every kind is then taken, with short numbers and names of the most lines).
// Measured on the engine's run, whose role fonts it selects.
//
// Each kind is drawn at the page's own scale (its A4 sizes, smaller on a
// smaller page) where it holds its texts there; where it does not (a
// larger page's larger fonts and fields leave long numbers less room), at
// the largest step of a ladder of smaller scales at which it does, as a
// smaller page would draw it. At one scale a page at least as wide and as
// tall leaves every part of an entry at least as much room, so such a page
// holds whatever a page holds: the answer goes one way.
class PersonListRoom {
public:
    PersonListRoom(GF_WachlarzDraw& engine, int generations);
    bool Holds(double pageWidth, double pageHeight) { return Scales(pageWidth, pageHeight).has_value(); }
    // The scale of each kind on a page of this size (points); none when
    // some kind holds its texts at no scale the page allows.
    std::optional<PersonListScales> Scales(double pageWidth, double pageHeight);

private:
    struct Numbers {
        QString own, father, mother;  // "" for a parent not shown
    };
    // The compact couples' number fields at either end of their line whose
    // numbers are as long as these, and the names in their columns, which
    // the numbers keep above.
    struct End {
        Numbers numbers;
        QStringList names;
    };
    struct Kind {
        int kind = 0;
        QString caption, relation;     // the widest of each
        std::vector<Numbers> numbers;  // the longest ones, with and without parents
        std::vector<End> ends;         // the compact couples of the book's person set
        // The lowest step of the ladder at which its rows hold their texts
        // (0: not measured yet); no page holds the kind below it.
        int lowestStep = 0;
        // By step, the pages (points) measured to hold the kind and not to.
        struct Page {
            double width, height;
        };
        std::vector<std::vector<Page>> holds, misses;
    };
    struct Measured;
    std::vector<End> compactEnds(int from, int to);
    std::optional<double> scaleOf(Kind& k, double pageWidth, double pageHeight, double most);
    bool fitsAtStep(Kind& k, double pageWidth, double pageHeight, int step);
    bool fits(const Kind& k, double pageWidth, double pageHeight, double scale);
    bool textsFit(const Kind& k, const Measured& m);
    bool rowsHold(const Kind& k, double scale);
    bool numbersFit(const Kind& k, const Measured& m);
    GF_WachlarzDraw& e;
    std::vector<Kind> kinds_;
};

// The medium `photoId` (or the person's default photo), else the person's
// avatar when the project shows avatars; true when a picture was drawn.
bool DrawPersonListPhoto(GF_WachlarzDraw& engine, int photoId, const VK_Osoba* person, double x, double y,
                         double width, double height);

// Row 1 the name, 2 the birth and 3 the death line of a person; "" for
// other rows and in an empty book.
QString PersonListRowText(const VK_Osoba& person, int row, const QString& birthPrefix, const QString& deathPrefix,
                          bool emptyBook);
