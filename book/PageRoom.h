#pragma once
#include <QString>
#include <memory>

class GF_WachlarzProjekt;

// The smallest page a book can be drawn on: its fixed parts, at the fonts
// the project sets, must fit between the margins. Those parts are the
// footers (both texts side by side with a four-digit page number) and the
// section headings, each drawn down to half its size on a narrow page; the
// title page, drawn down to half its sizes on a small page (the probant's
// name wrapped as it is drawn); the person list's entries with their texts
// and numbers (PersonListRoom); the room a section needs under its heading;
// and the room the sections shown report they need (SectionRoom): the
// descendants schema's columns, the ancestors schema's narrowest boxes
// holding a date whole, and the statistics' table in its narrowest form
// with a chart page tall enough for the sex circle and the bars and
// ranked charts whose others and total rows stand whole.
// The printable room one section needs on a page (points), reported by the
// section from the sizes it draws with; the page rule gathers them.
struct SectionRoom {
    double Width = 0, Height = 0;
};

struct BookPageRoom {
    // cm: the project's page when it fits; otherwise the page of least
    // area the book is made on, at the project's margins (to its hundredth
    // of a centimetre).
    double Width = 0, Height = 0;
    bool Fits = true;  // the project's page leaves the book room
};

// Measured on a document of its own: any engine run is left alone. The
// person list's numbers are those of the person set in the project's page
// tree (short ones while it is empty).
BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& project);

// "" when the project's page leaves room for the book, otherwise the
// message that names the page and its margins, the parts that find no room
// there (in the book's order) and which side is short, the lowest page of
// the width asked for (and the narrowest of the height) that makes the
// book, margins of 1 cm when they make it on this page, and the page of
// least area. Each page named is the least at its hundredth of a
// centimetre on which the book is made.
QString BookPageRoomProblem(GF_WachlarzProjekt& project);

// The rule for one project, its margins and its book as they stand, kept
// to answer for many pages: whether the book is made on a page of this
// size (cm). The answer goes one way: a page at least as wide and as tall
// as one that makes the book makes it too.
class BookPageRule {
public:
    explicit BookPageRule(GF_WachlarzProjekt& project);
    ~BookPageRule();
    bool Made(double width, double height);

private:
    struct Search;
    std::unique_ptr<Search> search_;
};
