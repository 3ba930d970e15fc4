#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Progress.h"

class PdfLibrary;

// A point of the chart in points (two doubles).
struct PdfPoint {
    double X = 0;
    double Y = 0;
};

// One line of a text block as it will be drawn: aligned at X (start, centre
// or end, as the block's horizontal alignment says), baseline at Baseline.
struct TextBlockLine {
    QString Text;
    double X = 0;
    double Baseline = 0;
};

// A text laid out in its box: its lines, the line advance and ascent used,
// the height the block takes (what DrawTextBlock returns) and the width of
// its widest line, all in the chart's units.
struct TextBlockLayout {
    std::vector<TextBlockLine> Lines;
    double Ascent = 0;
    double LineAdvance = 0;
    double Height = 0;      // block height n × L (the last text height)
    double Result = 0;      // the value DrawTextBlock returns
    double WidestLine = 0;  // the last text width
};

// Everything the relatives-tree chart puts on paper goes into one PDF
// library instance held here: the measuring instance of the graph passes or
// the document being drawn. The session also keeps what the primitives share:
// the scale (text sizes are multiplied by it, because the library scales
// coordinates but not text), the font cache, the gradient counter, the connector points of the line
// being drawn, the page extent and the progress panel.
class PdfDrawingSession {
public:
    PdfDrawingSession();
    ~PdfDrawingSession();
    PdfDrawingSession(const PdfDrawingSession&) = delete;
    PdfDrawingSession& operator=(const PdfDrawingSession&) = delete;

    // The instance drawn into; null between sessions.
    std::unique_ptr<PdfLibrary> Pdf;
    double Skala = 1.0;           // session scale k
    int GradientCounter = 1;      // number of the next named gradient ("ramka_" + n)
    PdfPoint ConnectorStart;      // start of the routed connector being drawn
    PdfPoint ConnectorBend;       // its first bend
    double LastTextWidth = 0;     // of the latest DrawTextBlock
    double LastTextHeight = 0;
    double PageWidth = 0;         // page extent of the chart document, chart units
    double PageHeight = 0;
    // Where the steps and positions go: the generation window's panel
    // (`ProgressPanelReport`). Empty: progress is not shown. The session
    // outlives windows, so a closed panel simply stops the display.
    ProgressReport Progress;
    // Warnings met while drawing (a picture without room, ...): they are
    // shown in the progress panel and kept here for the run's summary
    // instead of stopping the drawing with a box.
    QStringList Ostrzezenia;

    // --- Session state
    void BeginPdfOutput() { output_ = true; }
    void EndPdfOutput() { output_ = false; }
    bool IsPdfOutput() const { return output_; }
    double ScaleToPdf(double value) const { return value * Skala; }

    // A new library instance becomes the session's one, at scale k (also
    // the library's drawing scale); the gradient counter restarts at 1 and
    // the font cache empties. Document and page set-up are the caller's.
    PdfLibrary& StartInstance(double scale);
    // Releases the instance; PDF output goes off.
    void ReleaseInstance();

    // --- The measuring session of the graph passes (nothing is saved)
    void PdfStartMeasuring();
    void PdfStopMeasuring();

    // --- Colours (0x00BBGGRR, -1 none is white) into the library
    void SetLineColour(int colour);
    void SetFillColour(int colour);
    void SetTextColour(int colour);

    // --- Text
    // Selects (embedding on first use) the font of the name and style
    // (0 regular, 1 bold, 2 italic, 3 bold italic).
    void SelectFont(const QString& fontName, int style);
    // Lays the text out in the box with x, y its top-left corner: hAlign 0
    // left, 1 centred, 2 right; vAlign 0 top, 1 first baseline half an ascent
    // below the box middle, 10 the block centred in the box height. A
    // negative size asks for a line height of |size|. Selects the font, size
    // and colour in the library; a blank text gives an empty layout.
    TextBlockLayout LayOutTextBlock(int x, int y, int hAlign, int vAlign, int style, int colour, double size,
                                    const QString& text, const QString& fontName, int boxWidth, int boxHeight);
    // LayOutTextBlock, drawing the lines when `draw` is set; sets the last
    // text width and height and returns the block's height (for vAlign 10
    // counted from y, so including the centring offset).
    double DrawTextBlock(int x, int y, int hAlign, int vAlign, int style, int colour, double size,
                         const QString& text, const QString& fontName, int boxWidth, int boxHeight, bool draw);
    // Width of a text in the selected font and size, from the library's
    // measuring (which keeps the widths of the words a document repeats).
    double TextWidth(const QString& text) const;
    // Extent of the text in inches (lines broken only at its own breaks).
    void MeasureText(int style, double size, const QString& text, const QString& fontName, double& width,
                     double& height);

    // --- Progress: the step text and, for a position above 0, the bar;
    // pending window events run so that "Przerwij" can act.
    void ShowProgress(const QString& text, int position, int maximum);
    // A warning of the drawing: into Ostrzezenia and the progress panel.
    void ReportWarning(const QString& text);

private:
    bool output_ = false;
    QHash<QString, int> fonts_;  // case-folded font key -> font id of the current instance
};

// The program's one drawing session.
PdfDrawingSession& DrawingSession();
