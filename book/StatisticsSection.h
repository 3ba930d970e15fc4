#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "book/PageRoom.h"

class GF_WachlarzDraw;
class GF_WachlarzProjekt;
class KR_StatWykres;
class OV_Tree;
struct GenerationStatistics;

// The statistics section of a book: the title, the generation table, the
// page of the sex circle and the generation bars, and the ranked charts of
// surnames, given names and birth places. Drawn from a freshly started page
// on the engine's project and its book person set (UkladStron), whose
// statistics were computed before (ComputeBookStatistics).

// What the section drew, for the developer probe and the tests. Pages are
// pages of the library document; y in points.
struct StatisticsDrawing {
    struct Block {
        QString Title;
        int Page = 0;
        double Top = 0;     // the title's top
        double Bottom = 0;  // the line under the total row
        double NameWidth = 0;  // the room of the names, left of the count column
        // The name column of each row as drawn: the bars' rows, the others
        // row and the total row, in this order.
        struct Name {
            QString Text;
            QStringList Lines;
            double Size = 0;
        };
        std::vector<Name> Names;
    };
    int FirstPage = 0;
    std::vector<int> TableHeaderPages;  // every page whose table part has a header
    int ChartsPage = 0;                 // the sex and generation page, 0 none
    double BarLabelSize = 0;            // the generation labels' size
    double BarWidth = 0;                // the width of one generation bar
    int BarsDrawn = 0;                  // generation bars with a segment
    std::vector<int> LabelledGenerations;  // the generations whose label is drawn
    int SegmentCountsDrawn = 0;         // counts drawn inside the bars' segments
    int TotalsDrawn = 0;                // generation totals drawn above the bars
    bool TotalsTurned = false;          // the totals turned along their bars
    // Each generation's total as drawn, from the first: its text and box
    // (the text alone for one left out).
    struct Count {
        QString Text;
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    std::vector<Count> Totals;
    // The segments' counts drawn beside their bars, their segments being too
    // low to hold them (counted in SegmentCountsDrawn too).
    std::vector<Count> CountsBeside;
    // Each generation's bar as drawn, from the first: across, and from its
    // top down to the axis; the heights of its women's and men's segments
    // (0 for nobody).
    struct Bar {
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
        double Women = 0, Men = 0;
    };
    std::vector<Bar> Bars;
    std::vector<Block> Charts;          // the ranked charts
};

// The section's fixed layout: margins and widths in points, fonts with
// their sizes and colours, and the header texts of the table.
struct StatisticsContext {
    double T = 0, B = 0;  // top and bottom margins
    double R = 0;         // table row height (12 mm)
    double M = 0;         // 1 mm
    double Y0 = 0;        // top of the title, and of the table on later pages
    double W0 = 0;        // width of the generation column
    double L = 0, Rr = 0; // the current page's margins
    double CW = 0;        // content width
    double W = 0;         // width of each number column
    // The column groups side by side in one part of the table: all three
    // on a page wide enough, otherwise the table is drawn as parts of
    // fewer groups one under the other.
    int FirstGroup = 0, Groups = 3;
    int RowFont = 0, HeaderFont = 0;
    double RowSize = 0, HeaderSize = 0;
    int RowColour = 0, HeaderColour = 0;
    QStringList Header;   // the 16 header texts
};

// The statistics a book tells, computed once before its sections are drawn
// (the introduction and this section read them): the page tree's generation
// statistics with their totals, and its ranked charts (FillStatisticsCharts).
void ComputeBookStatistics(GF_WachlarzProjekt& project);

StatisticsDrawing DrawStatistics(GF_WachlarzDraw& engine);
// The room the section needs at the project's fonts and margins: across, the
// table's narrowest form (the generation column and one group of three
// columns), the sex circle at its smallest and the ranked charts' names of
// the others and total rows whole; down, the start of a part of the table
// and the chart page with the circle and the bars the project shows.
SectionRoom StatisticsRoom(GF_WachlarzDraw& engine);

// The narrowest number column of the table: its widest single word of a
// sub-caption at the sub-caption size, in the header font as selected.
double StatisticsColumnNeed(GF_WachlarzDraw& engine, const QStringList& header, int headerFont);
// How many of the three column groups stand side by side in a content
// width: the most whose columns are at least `columnNeed` wide, at least 1.
int StatisticsGroupsSideBySide(double contentWidth, double generationColumn, double columnNeed);

// The 16 header texts of the table, in the edition's words.
QStringList StatisticsHeaderTexts(bool ancestors);
// The cell texts of the table, row by row: one row per generation (10
// cells) and the total row ("Razem:" and three sums). The statistics must
// be computed.
std::vector<QStringList> StatisticsTableRows(const GenerationStatistics& stats, bool ancestors, int currentYear);

// --- Ranked charts
// Refills the page tree's charts from its persons as the project's
// switches ask: surnames (maiden name first, folded), given names (the
// first name and the others as one value), birth places.
void FillStatisticsCharts(GF_WachlarzProjekt& project);
// Rows per chart and block height share of `PageStatystykaStatNumPerPage`.
int ChartRowsPerChart(int setting);
// A chart's rows as drawn: name as shown (with the feminine ending), count,
// and whether it is the row standing for all remaining bars.
struct ShownBar {
    QString Name;
    int Count = 0;
    bool Others = false;
};
std::vector<ShownBar> ChartRows(const KR_StatWykres& chart, int rowsPerChart);

// --- Sex circle
// Women take the sector from 0 to Angle, men from there to UnknownFrom,
// and persons of unknown sex, when there are any, the rest of the circle,
// so that the circle counts every person of the table.
struct SexCircleFigures {
    int Women = 0, Men = 0, Unknown = 0;
    int Angle = 0;         // the women's sector, whole degrees
    int UnknownFrom = 360; // at least one degree before 360 for any unknown
    double RadiusWomenMm = 25, RadiusMenMm = 25;
    int Total() const { return Women + Men + Unknown; }
};
SexCircleFigures SexCircle(const GenerationStatistics& stats);

// Steps of DrawStatistics, on the section context.
void DrawSexAndGenerationCharts(GF_WachlarzDraw& engine, const StatisticsContext& c, StatisticsDrawing& drawn);
// The page of the sex circle and the generation bars: the width of the circle
// at its smallest, and the printable height the page needs for it and for the
// bars (their titles in the header font and size, the legends' rows of the
// table's row height); nothing when neither is shown.
SectionRoom SexAndGenerationChartsRoom(GF_WachlarzDraw& engine, int headerFont, double headerSize,
                                       double rowHeight);
void DrawRankedCharts(GF_WachlarzDraw& engine, const StatisticsContext& c, StatisticsDrawing& drawn);
// The content width the ranked charts need so that their others row (with
// a count of five digits) and total row stand whole, each word on a line,
// in the row font at the smallest size their names come down to.
double RankedChartsWidthNeeded(GF_WachlarzDraw& engine, int rowFont);
