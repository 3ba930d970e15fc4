#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// What the book sections drew, recorded while the engine's Trace points at
// one: the developer probe prints it and the tests compare it. Numbers are
// exact decimal texts; positions are PDF points; pages are pages of the
// library document (the blank first page included), so page − 1 is the
// page of the finished book.
struct BookTrace {
    struct SchemaBox {
        QString Number;
        QRectF Box;
        bool WithPhoto = false;
        double PhotoHeight = 0, PhotoSpan = 0;
        QRectF Photo;      // the photo's rectangle; empty without one
        bool PhotoDrawn = false;
        bool Drawn = false;
        bool Repeat = false;
        QString Text;      // a repeat box's text
        QStringList NameLines;  // the name's lines as drawn (a repeat's: its number and pages)
        double NameSize = 0, TextSize = 0;
        QStringList Lines;  // the life lines drawn, each with its mark
    };
    struct SchemaColumn {
        double X = 0, Width = 0, RowHeight = 0;
        int Rows = 0;
        int Generation = -1;  // the generation its banner names; -1 no banner
    };
    struct SchemaMarker {
        bool Onward = true;
        QString Number;
        int Page = 0;  // the page number printed
        double X = 0, Y = 0;
    };
    struct SchemaPage {
        int PageIndex = 0;
        int LibraryPage = 0;
        QString Root, From, To;
        int Generations = 0;  // as laid out
        std::vector<SchemaColumn> Columns;
        std::vector<SchemaBox> Boxes;
        std::vector<SchemaMarker> Markers;
        QStringList Banners;
    };
    struct ListEntry {
        int LibraryPage = 0;
        int Kind = 0;  // 1 single, 2 large couple, 3 compact couple
        int Slot = 0;
        int Generation = 0;
        QString First, Second;  // the number fields' texts
        QString Caption;        // the generation caption under the line
    };
    struct DescendantEntry {
        QString Label;
        int LibraryPage = 0;
        double Y = 0;
        QString UnionMark;     // "#2": the parent's union the entry comes from; "" none
        QStringList UnionLines;  // the entry's own union lines
    };
    struct ConnectorMark {
        int LibraryPage = 0;
        QString Label;
        bool Top = true;  // at the top of the page (the parent's label), else at its bottom
        double X = 0;     // the line it labels
    };
    // A vertical line of the descendants schema joining a parent to its
    // children.
    struct ConnectorLine {
        int LibraryPage = 0;
        double X = 0, Top = 0, Bottom = 0;
    };
    struct IndexGroup {
        QString Key;
        int Count = 0;
        int LibraryPage = 0;
    };
    struct IndexRow {
        QString Group;
        QString Number;
        QString Name;
        QString References;
        int LibraryPage = 0;
        double Size = 0;    // the name's size
        bool Wrapped = false;
    };

    std::vector<SchemaPage> SchemaPages;
    // The schema page being drawn; none before the first.
    SchemaPage* CurrentSchemaPage() { return SchemaPages.empty() ? nullptr : &SchemaPages.back(); }
    std::vector<ListEntry> ListEntries;
    std::vector<DescendantEntry> DescendantEntries;
    std::vector<ConnectorMark> ConnectorMarks;
    // The labels a page had no room for.
    std::vector<ConnectorMark> ConnectorMarksLeftOut;
    std::vector<ConnectorLine> ConnectorLines;
    double DescendantIndent = 0;  // points per generation
    std::vector<IndexGroup> IndexGroups;
    std::vector<IndexRow> IndexRows;
    std::vector<double> IndexColumns;  // number, name, birth, death, references (widths)

    // The introduction's text as printed.
    QString Introduction;
    // The statistics: the table's cell texts row by row (the total row
    // last), each ranked chart's rows as shown with its total, the women's
    // sector of the sex circle in degrees.
    std::vector<QStringList> StatisticsRows;
    struct ChartRow {
        QString Name;
        int Count = 0;
    };
    struct Chart {
        QString Title;
        std::vector<ChartRow> Rows;
        int Total = 0;
        int LibraryPage = 0;
    };
    std::vector<Chart> Charts;
    int SexAngle = -1;
    // Every generation caption of the narrative with its page.
    struct NarrativeCaption {
        int LibraryPage = 0;
        QString Text;
    };
    std::vector<NarrativeCaption> NarrativeCaptions;
};
