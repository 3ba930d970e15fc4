/*
 * Lays out, measures and draws chart text through the one PDF library instance the session holds.
 * Colour, font and width calls dereference Pdf, so StartInstance or PdfStartMeasuring has to come
 * first, and ReleaseInstance ends that span. LayOutTextBlock does the main work and leaves its
 * font, size and colour set in the library. DrawTextBlock draws that layout if asked and stores
 * its extent, which MeasureText turns into inches.
 */
#include "relatives_tree/PdfDrawingSession.h"

#include "core/BlankText.h"
#include "pdf/PdfFontKey.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"
#include "pdf/StoredColours.h"

namespace {

// The scale of the measuring instance: texts are measured at 2.5 times
// their size, which keeps the metrics of small sizes from rounding.
constexpr double kMeasuringScale = 2.5;
// The box width of MeasureText: lines break only at the text's own breaks.
constexpr int kMeasuringBox = 10000;

// Sets the document set-up that the chart's instances share: version 1.6,
// top-left origin, and the viewer options the chart documents carry.
void SetUpDocument(PdfLibrary& pdf) {
    pdf.SetOrigin(1);
    pdf.SetViewerPreference(3, 1);
    pdf.SetViewerPreference(10, 2);
    pdf.SetViewerPreference(12, 2);
}

// Trailing blanks, line breaks and other control characters.
QString TrimEndBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].unicode() <= 32)
        --n;
    return text.left(n);
}

}  // namespace

PdfDrawingSession::PdfDrawingSession() = default;
// Defined here, where PdfLibrary is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
PdfDrawingSession::~PdfDrawingSession() = default;

PdfDrawingSession& DrawingSession() {
    static PdfDrawingSession session;
    return session;
}

PdfLibrary& PdfDrawingSession::StartInstance(double scale) {
    Pdf = std::make_unique<PdfLibrary>();
    Skala = scale;
    Pdf->SetScale(scale);
    GradientCounter = 1;
    // Font ids belong to the instance that issued them; ids kept from the previous one would
    // select wrongly in the new one.
    fonts_.clear();
    return *Pdf;
}

void PdfDrawingSession::ReleaseInstance() {
    EndPdfOutput();
    Pdf.reset();
    fonts_.clear();
}

double PdfDrawingSession::TextWidth(const QString& text) const { return Pdf->TextWidth(text); }

void PdfDrawingSession::PdfStartMeasuring() {
    PdfLibrary& pdf = StartInstance(kMeasuringScale);
    pdf.SetInformation(0, QStringLiteral("1.6"));
    pdf.SetPageSize(1000, 1000);
    SetUpDocument(pdf);
    BeginPdfOutput();
}

void PdfDrawingSession::PdfStopMeasuring() { ReleaseInstance(); }

// ---- Colours --------------------------------------------------------------------------

void PdfDrawingSession::SetLineColour(int colour) { PdfColours::SetLine(*Pdf, colour); }

void PdfDrawingSession::SetFillColour(int colour) { PdfColours::SetFill(*Pdf, colour); }

void PdfDrawingSession::SetTextColour(int colour) { PdfColours::SetText(*Pdf, colour); }

// ---- Text -------------------------------------------------------------------------------

void PdfDrawingSession::SelectFont(const QString& fontName, int style) {
    const QString key = PdfFontKey(fontName, style);
    // Folding the key lets two spellings that differ only in case share one id; AddFont gets the
    // spelling met first.
    const QString folded = key.toCaseFolded();
    const auto found = fonts_.constFind(folded);
    if (found != fonts_.constEnd()) {
        Pdf->SelectFont(found.value());
        return;
    }
    fonts_.insert(folded, Pdf->AddFont(key));
}

TextBlockLayout PdfDrawingSession::LayOutTextBlock(int x, int y, int hAlign, int vAlign, int style, int colour,
                                                   double size, const QString& text, const QString& fontName,
                                                   int boxWidth, int boxHeight) {
    TextBlockLayout layout;
    // Returns before the library is touched, so the earlier font, size and colour stay selected
    // and Height and Result are 0.
    if (IsBlankText(text))
        return layout;
    PdfLibrary& pdf = *Pdf;
    SelectFont(fontName, style);

    const double s = std::abs(size);
    pdf.SetTextSize(ScaleToPdf(s));
    pdf.SetTextOptions(0);
    pdf.SetTextAlign(hAlign);
    SetTextColour(colour);
    // The line height at size s is measured first, then the size is scaled by s / lineHeight. For
    // size -10 and a measured 12.5, the text is set at 10 * 10 / 12.5 = 8.
    if (size < 0) {
        const double lineHeight = pdf.LineHeight();
        if (lineHeight > 0)
            pdf.SetTextSize(ScaleToPdf(s * s / lineHeight));
    }
    const double a = pdf.TextAscent();
    const double d = pdf.TextDescent();  // negative
    // The descent is negative, so subtracting it adds space: a = 8 and d = -2 give L = 11.
    const double L = a - 1.5 * d;
    layout.Ascent = a;
    layout.LineAdvance = L;
    pdf.SetTextSeparator(QStringLiteral("\n"));

    int anchor = x;
    if (hAlign == 1)
        anchor = x + boxWidth / 2;
    else if (hAlign == 2)
        anchor = x + boxWidth;

    QString block = text;
    // Pairs go first; replacing a lone \r before them would turn each \r\n into two breaks.
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    block.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The library's wrapping with the library's widths.
    const auto width = [this](const QString& piece) { return TextWidth(piece); };
    QString wrapped;
    for (const PdfTextLine& line : LayOutTextLines(block, boxWidth, true, QString(), width))
        wrapped += line.text + QLatin1Char('\n');
    // Trimming removes the \n added after the last line and also trailing blank lines, so n does
    // not count them. Blank lines at the start still count.
    const QStringList lines = TrimEndBlanks(wrapped).split(QLatin1Char('\n'));
    const int n = static_cast<int>(lines.size());

    double y0 = y;
    // Three lines of 11 in a box of 100 start 33.5 below y; a block taller than its box starts
    // above y.
    if (vAlign == 10)
        y0 = y + (boxHeight - n * L) * 0.5;
    layout.Lines.reserve(lines.size());
    for (QString line : lines) {
        // Done after wrapping, so the line breaking still receives the thin space, while the drawn
        // text and WidestLine use an ordinary blank.
        line.replace(QChar(0x2009), QLatin1Char(' '));
        double baseline = y0 + a;
        if (vAlign == 1)
            baseline = y0 + boxHeight / 2 + a * 0.5;
        layout.Lines.push_back({line, double(anchor), baseline});
        y0 += L;
        layout.WidestLine = std::max(layout.WidestLine, width(line));
    }
    layout.Height = n * L;
    // Includes the shift made for vAlign 10: in the example of three lines, Height is 33 but
    // Result is 66.5.
    layout.Result = y0 - y;
    return layout;
}

double PdfDrawingSession::DrawTextBlock(int x, int y, int hAlign, int vAlign, int style, int colour, double size,
                                        const QString& text, const QString& fontName, int boxWidth, int boxHeight,
                                        bool draw) {
    LastTextWidth = 0;
    LastTextHeight = 0;
    const TextBlockLayout layout =
        LayOutTextBlock(x, y, hAlign, vAlign, style, colour, size, text, fontName, boxWidth, boxHeight);
    // Empty lines are not drawn, but the layout has already given them their advance, so the gap
    // remains.
    if (draw)
        for (const TextBlockLine& line : layout.Lines)
            if (!line.Text.isEmpty())
                Pdf->DrawText(line.X, line.Baseline, line.Text);
    LastTextWidth = layout.WidestLine;
    LastTextHeight = layout.Height;
    return layout.Result;
}

void PdfDrawingSession::MeasureText(int style, double size, const QString& text, const QString& fontName,
                                    double& width, double& height) {
    // Top-left alignment at 0, 0 keeps the box height out of the result. The call still overwrites
    // LastTextWidth and LastTextHeight and changes the selected font.
    DrawTextBlock(0, 0, 0, 0, style, 0, size, text, fontName, kMeasuringBox, kMeasuringBox, false);
    // 72 points make an inch, so a width of 144 becomes 2.
    width = LastTextWidth / 72.0;
    height = LastTextHeight / 72.0;
}

// ---- Progress -------------------------------------------------------------------------------

void PdfDrawingSession::ShowProgress(const QString& text, int position, int maximum) {
    ReportProgress(Progress, text, position, maximum);
}

void PdfDrawingSession::ReportWarning(const QString& text) {
    Ostrzezenia.push_back(text);
    ShowProgress(text, 0, 0);
}
