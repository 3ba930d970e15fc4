#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "book/PageRoom.h"
#include "core/AncestorNumber.h"

class GF_WachlarzDraw;
class VK_Osoba;

// The pedigree pages of the ancestors book: one page per schema page of the
// book's page tree, each with three or four generations from the page's
// root (left) to its outermost generation (right), brackets joining each
// couple to their child, arrows to the pages where a line continues and
// back to the page where the root stands outermost, small boxes for
// ancestors reached again through another line, a banner under each column
// and, on the first page, the probant's siblings beside the probant.
//
// Positions are PDF points from the top-left corner of the page.

// Draws schema page `pageIndex` (0-based) on the selected page. Page numbers
// printed are the engine's PageNumberOffset plus the 1-based schema page.
void DrawSchemaPage(GF_WachlarzDraw& engine, int pageIndex);

// The box of the book person with the number (or of `person` when given):
// photo above it, shadow, name line, separator and life lines; a repeated
// ancestor is a small white box with the first number and the pages that
// hold it. False (nothing drawn) when the book has no such person.
bool DrawSchemaPersonBox(GF_WachlarzDraw& engine, const AncestorNumber& number, double x, double y, double width,
                         double height, bool withPhoto, double photoHeight, double photoSpan,
                         const VK_Osoba* person = nullptr);

// A schema line of 1/6 mm: horizontal from x = a to x = b at y = c, or
// vertical at x = c from y = a to y = b.
void DrawSchemaLine(GF_WachlarzDraw& engine, double a, double b, double c, bool vertical);

// The bracket of a couple drawn at the mother's box: the column's x and the
// centres of the mother's and the father's rows; its stem ends at the right
// edge of the child's column.
void DrawCoupleConnector(GF_WachlarzDraw& engine, double xColumn, double yMother, double yFather);

// The arrow and page number of a continuation: onward (head to the right)
// at an outer box's top right corner, back (head to the left) under the
// root box's left edge. The number is centred under the arrow, whole.
void DrawPageReference(GF_WachlarzDraw& engine, bool onward, const AncestorNumber& number, double x, double y,
                       int pageNumber);

// The room an onward marker takes right of its box: the arrow and the
// widest page number the book's schema prints, centred under it. The
// schema's columns leave it free, so that the markers stay inside the right
// margin.
double PageReferenceRoom(GF_WachlarzDraw& engine);

// The width the life lines of a box `boxWidth` wide take beside their marks.
double SchemaBoxTextWidth(const GF_WachlarzDraw& engine, double boxWidth);

// The room the schema pages need across the page: their narrowest boxes
// (the layout of the most generations a page shows, the root in a column of
// its own, the probant's siblings beside it when the project adds them) hold
// the widest full date whole at the smallest size their life lines come down
// to, with the continuation markers' room on the right. Nothing for an empty
// book, whose boxes write no dates.
SectionRoom AncestorSchemaRoom(GF_WachlarzDraw& engine);

// Whether a schema box `width` × `height` holds an ancestor number whole at
// the smallest size as the box sets it (in groups of three digits on the
// lines it needs when it is wider than the box): in its name line, above
// one life line when the book writes them, and, when the book has repeated
// ancestors, in a repeat's small box above its line of pages.
bool SchemaBoxHoldsNumber(GF_WachlarzDraw& engine, const QString& number, double width, double height,
                          bool lifeLines, bool repeats);

// Whether the schema's boxes hold the book's longest ancestor number on a
// page size (points), in every layout the book's pages take: the page rule
// refuses a page on which a box would have to cut a number. Measured on the
// engine's run, whose role fonts it selects.
class SchemaNumbersRoom {
public:
    explicit SchemaNumbersRoom(GF_WachlarzDraw& engine);
    bool Holds(double pageWidth, double pageHeight);

private:
    GF_WachlarzDraw& e;
    QString number_;  // as long as the longest, in the widest digit
    bool lifeLines_ = true, repeats_ = false;
    std::vector<std::pair<int, bool>> layouts_;  // generations on a page, the siblings' first page
};

// The banner naming a column's generation (nothing for generation 0 or less).
void DrawGenerationBanner(GF_WachlarzDraw& engine, int generation, double x, double yBottom, double width);

// "(Rodzice)" + line break + "II POKOLENIE"; from generation 5 on only the
// second line.
QString SchemaGenerationCaption(int generation);
// The person list's caption for a generation and number: "(Probant)" (a
// sibling, who also carries number 1: "(Rodzeństwo probanta)"),
// "(Rodzice)", the father's or mother's grandparents and
// great-grandparents; "" from generation 5 on.
QString GenerationCaption(int generation, const AncestorNumber& number, bool sibling = false);
