#pragma once
#include <QString>
#include <memory>

// How the graph writer learns the size of a box text: the extent, in
// inches, of a text laid out as a block of lines with the PDF layer's font
// metrics, so that Graphviz leaves room for the boxes the chart draws later.
// The layout opens a measuring session around each graph-writing pass.
// Tests may hand the tree a measurer of their own.
class TreeTextMeasurer {
public:
    virtual ~TreeTextMeasurer() = default;

    // A fresh measuring session (a new PDF instance) / its end.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Width of the widest line and height of the block (lines × line
    // advance), in inches; a blank text measures 0 × 0. Style: 0 regular,
    // 1 bold, 2 italic, 3 bold italic.
    virtual void MeasureText(int style, double size, const QString& text, const QString& fontName, double& width,
                             double& height) = 0;

    // The program's measurer: the chart's drawing session, so boxes are
    // measured with exactly the text layout that draws them.
    static std::unique_ptr<TreeTextMeasurer> Create();
};
