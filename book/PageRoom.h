#pragma once
#include <QString>

class GF_WachlarzProjekt;

// The smallest page a book can be drawn on: its fixed parts, at the fonts
// the project sets, must fit between the margins. Those parts are the
// footers (both texts side by side with a four-digit page number) and the
// section headings, each drawn down to half its size on a narrow page; the
// title page, drawn down to half its sizes on a small page; the room a
// section needs under its heading; the descendants schema's columns; and,
// when the statistics are shown, their table in its narrowest form and a
// chart page tall enough for the sex circle and the generation bars.
struct BookPageRoom {
    double Width = 0, Height = 0;  // cm, the smallest page at the project's margins
    bool Fits = true;              // the project's page is at least that large
};

// Measured on a document of its own: any engine run is left alone.
BookPageRoom MeasureBookPageRoom(GF_WachlarzProjekt& project);

// "" when the project's page leaves room for the book, otherwise the
// message that names the page, its margins and the smallest page.
QString BookPageRoomProblem(GF_WachlarzProjekt& project);
