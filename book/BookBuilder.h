#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;

// The sections of a book, each drawn by its own part of the engine. The book
// builder calls them in the book's order. The parts that draw a section set
// their entry in BookSections.cpp; every entry is set.
struct BookSectionDrawers {
    std::function<void(GF_WachlarzDraw&)> TitlePage;
    std::function<void(GF_WachlarzDraw&)> Introduction;
    // Page i of the page tree (ancestors book), on the page just started.
    std::function<void(GF_WachlarzDraw&, int page)> AncestorsSchemaPage;
    // The whole descendants schema from generation 1; breaks its own pages.
    std::function<void(GF_WachlarzDraw&)> DescendantsSchema;
    // Opens its own pages.
    std::function<void(GF_WachlarzDraw&)> PersonList;
    std::function<void(GF_WachlarzDraw&)> Narrative;
    std::function<void(GF_WachlarzDraw&)> Statistics;
    std::function<void(GF_WachlarzDraw&)> Index;
    std::function<void(GF_WachlarzDraw&, const QString& title, const QString& file)> TextFilePage;
    std::function<void(GF_WachlarzDraw&)> NotesPage;
};

// The program's section table.
BookSectionDrawers& BookSections();

// What one build wrote: per section the first page (1-based, in the
// finished book) and the number of its pages, and the time of each phase.
struct BookBuildReport {
    struct Section {
        QString Name;  // "title", "introduction", "schema", "list", "narrative", "statistics", "index", "extra"
        int FirstPage = 0;
        int PageCount = 0;
    };
    struct Phase {
        QString Name;
        double Seconds = 0;
    };
    std::vector<Section> Sections;
    std::vector<Phase> Phases;
    int PageCount = 0;
    QString Error;  // why the file was not written: the page rule's message (book/PageRoom.h), or
    bool SaveFailed = false;  // the book was drawn, its file not written (Error: the writer's reason)
    int SaveError = 0;        // errno of the failed save (0: no system call failed)
};

// How far a build is, told while it works: the step ("texts" for the texts
// the sections share, a section's name as in BookBuildReport, "save" for
// writing the pages, "join" for joining the written parts into one file,
// "place" for putting the file in place, "finish" for releasing the drawn
// pages) and the book pages written so far; while saving, the pages written
// to the file of Total. A step after "save" is told again a few times a
// second while it lasts. The window that shows the book adds "open".
struct BookProgress {
    QString Step;
    int Pages = 0;
    int Total = 0;
};
using BookProgressReport = std::function<void(const BookProgress&)>;

// Writes the book of the project's person set (the page tree that the
// person-set builder filled, its statistics computed by
// ComputeBookStatistics) to `outputPath`: title page, introduction,
// schema pages, person list (ancestors book), narrative, statistics and
// index (book from data only), text-file and notes pages, then the page
// count completed for two-sided printing, blank pages for two-sheet
// printing, the document information and the file. True when the file was
// written; the report, when given, says what was written or why not. The
// texts the sections share are prepared once (book/BookTexts.h). The
// progress, when given, is told at each step and page.
bool BuildBook(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, const QString& outputPath,
               BookBuildReport* report = nullptr, const BookProgressReport& progress = {});
