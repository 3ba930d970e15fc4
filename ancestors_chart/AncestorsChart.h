#pragma once
#include <QString>

class GF_WachlarzDraw;
class GF_WachlarzProjekt;

// The ancestors chart: one page with a header block, the ancestors of one
// or two persons in columns running from the page edges to the centre, and
// the centre group (the probant or the couple, with parents, children or
// siblings). One layout serves the screen and the export:
// - screen (ChartScreenMode): the page rendered into the engine's
//   ChartPicture, which the screen view shows;
// - export (ChartExportMode): a PDF file, the page framed by the project's
//   outer frame (encrypted: anybody opens it, only printing is allowed) or,
//   for a print order (the project's EksportZlecenia), fitted to a plotter
//   roll and left open for the print service.
// Both refill the engine's frame list with the same rectangles in the same
// order; the add frame of the children's row (kind 3, number -1), which only
// the screen draws, comes last.

constexpr int ChartScreenMode = 0;
constexpr int ChartExportMode = 1;

// The quantities of one layout, in points of the drawing page.
struct ChartLayout {
    double W = 0, H = 0;    // the drawing page
    int N = 16;             // slots of the outermost column
    int Gc = 0;             // generations of the chart
    bool Marital = false;   // the couple view
    bool Siblings = false;  // the probant with siblings
    double A = 0;           // width of the centre frame outside the couple view
    double B = 0;           // width of the union frame and of the children's band
    double C = 0;           // width of a parent box outside the couple view
    double D = 0;           // height of the centre frame
    double T0 = 0;          // top margin
    double P = 0;           // pitch of one slot
    double X = 0;           // room above the grid for the pictures of the top boxes
    double T = 0;           // top of the slot grid
    double L = 0;           // left edge of the outermost column
    double G = 0;           // gap between columns
    double K = 0;           // columns' share of the half page (3.5 or 4.5)
    double Cw = 0;          // column width
    double Pad = 0;         // space above and below a box within its slot
    int Rows = 0;           // rows of children (ruled rows of a template)
    int MaxKids = 0;        // rows before the centre stops moving up
    double ChildArea = 0;   // height of the children's band
    double Mid = 0;         // vertical centre of the centre group
    double Xin = 0;         // inner anchor of the parents' boxes
};

// The layout of the engine's current page for the project.
ChartLayout ComputeChartLayout(const GF_WachlarzDraw& engine, const GF_WachlarzProjekt& project);

// Lays out and draws the chart of the engine's project (set before the
// call) in the mode; the export writes `path`.
// False, after telling the user, when a print-order page fits no plotter
// roll or the file cannot be written; the frame list then still holds the
// chart's boxes.
bool BuildAncestorsChart(GF_WachlarzDraw& engine, int mode, const QString& path = QString());

// Renders the project's page background alone, washed with the mask, into
// the engine's BackgroundPicture.
void RenderBackgroundImage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project);
