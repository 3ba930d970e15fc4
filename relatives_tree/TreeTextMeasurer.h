#pragma once
#include <QString>
#include <functional>
#include <memory>

// How the graph writer learns the size of a box text: the extent, in
// inches, of a text laid out as a block of lines with the PDF layer's font
// metrics, so that Graphviz leaves room for the boxes the chart draws later.
// The layout opens a measuring session around each graph-writing pass.
// The chart's drawing session may install its own measurer through Factory.
class TreeTextMeasurer {
public:
    virtual ~TreeTextMeasurer() = default;

    // A fresh measuring session (a new PDF instance) / its end.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Around the measuring of one box: fonts first embedded there get every
    // character they cover. Nothing to do for a measurer without subsets.
    virtual void BeginBox() {}
    virtual void EndBox() {}
    // Width of the widest line and height of the block (lines × line
    // advance), in inches; a blank text measures 0 × 0. Style: 0 regular,
    // 1 bold, 2 italic, 3 bold italic.
    virtual void MeasureText(int style, double size, const QString& text, const QString& fontName, double& width,
                             double& height) = 0;

    // Makes the measurer of the layout; empty until a drawing session
    // installs one.
    static std::function<std::unique_ptr<TreeTextMeasurer>()> Factory;
    // A measurer from Factory, else the PDF-library measurer below.
    static std::unique_ptr<TreeTextMeasurer> Create();
};

// Measures through a PDF library instance of its own, the way the chart
// draws text: size × 2.5 at scale 2.5, line advance ascent − 1.5 × descent,
// lines broken at the text's own line breaks (and only past 10,000 points).
class PdfTreeTextMeasurer : public TreeTextMeasurer {
public:
    PdfTreeTextMeasurer();
    ~PdfTreeTextMeasurer() override;
    void Start() override;
    void Stop() override;
    void MeasureText(int style, double size, const QString& text, const QString& fontName, double& width,
                     double& height) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
