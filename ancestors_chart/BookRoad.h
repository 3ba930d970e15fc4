#pragma once
#include <QString>
#include <vector>

#include "book/BookBuilder.h"

class GF_WachlarzProjekt;

// The road from a book project to its PDF, as the book wizard's "Pokaż
// księgę" runs it after copying its controls into the project: the checks
// of the page and the data file, the book person set, the generation
// statistics and the book itself. Every failure has been told to the user
// when these return. A descendants book without any descendant is made
// only when the user chooses to, after a message that tells so.

// True when the PDF was written to `pdfPath`. `dataFileText` is the text
// of the wizard's data-file edit, named in the message of a missing file.
// The progress, when given, hears of each step ("persons" for the person
// set and its statistics, then the book's own, book/BookBuilder.h).
bool MakeBookPdf(GF_WachlarzProjekt& project, const QString& dataFileText, const QString& pdfPath,
                 const BookProgressReport& progress = {});

// What the last MakeBookPdf did: its phases before the book (the person
// set, the statistics) and the builder's own report.
struct BookRoadReport {
    bool Written = false;
    std::vector<BookBuildReport::Phase> Phases;
    BookBuildReport Book;
};
const BookRoadReport& LastBookRoad();

// A page too small at its margins for what the book's parts need
// (book/PageRoom.h), however little room the margins leave: the message
// naming the page, its margins and the smallest page at those margins; ""
// when the page has room. The person list's numbers are those of the
// project's person set as last built.
QString PageRoomProblem(GF_WachlarzProjekt& project);

// The introduction text made from the probant's data (the wizard's paste
// button); "" when it cannot be made.
QString BookIntroductionText(GF_WachlarzProjekt& project, const QString& dataFile, bool emptyBook, bool siblings,
                             bool families);
