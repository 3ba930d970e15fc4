#include "relatives_tree/TreeTextMeasurer.h"

#include <QHash>
#include <cmath>

#include "core/BlankText.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextLayout.h"

std::function<std::unique_ptr<TreeTextMeasurer>()> TreeTextMeasurer::Factory;

std::unique_ptr<TreeTextMeasurer> TreeTextMeasurer::Create() {
    if (Factory) {
        if (auto measurer = Factory())
            return measurer;
    }
    return std::make_unique<PdfTreeTextMeasurer>();
}

namespace {
constexpr double kMeasuringScale = 2.5;
constexpr double kMeasuringBoxWidth = 10000;

QString fontKey(const QString& name, int style) {
    switch (style) {
    case 1:
        return name + QStringLiteral(" [Bold]");
    case 2:
        return name + QStringLiteral(" [Italic]");
    case 3:
        return name + QStringLiteral(" [BoldItalic]");
    default:
        return name;
    }
}
}  // namespace

struct PdfTreeTextMeasurer::Private {
    std::unique_ptr<PdfLibrary> pdf;
    QHash<QString, int> fonts;  // case-folded font key -> font id

    void start() {
        pdf = std::make_unique<PdfLibrary>();
        pdf->SetInformation(0, QStringLiteral("1.6"));
        pdf->SetScale(kMeasuringScale);
        pdf->SetPageSize(1000, 1000);
        pdf->SetOrigin(1);
        pdf->SetViewerPreference(3, 1);
        pdf->SetViewerPreference(10, 2);
        pdf->SetViewerPreference(12, 2);
        fonts.clear();
    }

    void selectFont(const QString& name, int style, const QString& text) {
        const QString key = fontKey(name, style);
        const QString folded = key.toCaseFolded();
        const auto found = fonts.constFind(folded);
        if (found != fonts.constEnd()) {
            pdf->SelectFont(found.value());
            return;
        }
        const int id = key == QLatin1String("Wingdings") ? pdf->AddWholeFont(QStringLiteral("Wingdings {0}"), 0)
                                                         : pdf->AddSubsetFont(key, text, 2);
        fonts.insert(folded, id);
        pdf->SelectFont(id);
    }
};

PdfTreeTextMeasurer::PdfTreeTextMeasurer() : d(std::make_unique<Private>()) {}
PdfTreeTextMeasurer::~PdfTreeTextMeasurer() = default;

void PdfTreeTextMeasurer::Start() { d->start(); }

void PdfTreeTextMeasurer::Stop() {
    d->pdf.reset();
    d->fonts.clear();
}

void PdfTreeTextMeasurer::MeasureText(int style, double size, const QString& text, const QString& fontName,
                                      double& width, double& height) {
    width = 0;
    height = 0;
    if (IsBlankText(text))
        return;
    if (!d->pdf)
        d->start();
    PdfLibrary& pdf = *d->pdf;
    d->selectFont(fontName, style, text);
    const double s = std::fabs(size);
    pdf.SetTextSize(s * kMeasuringScale);
    if (size < 0) {
        // A negative size asks for a line height of |size|.
        const double lineHeight = pdf.LineHeight();
        if (lineHeight > 0)
            pdf.SetTextSize(s * s / lineHeight * kMeasuringScale);
    }
    const double advance = pdf.TextAscent() - 1.5 * pdf.TextDescent();

    QString block = text;
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    block.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Blanks and line breaks at the end add no line.
    qsizetype end = block.size();
    while (end > 0 && block.at(end - 1).unicode() <= 32)
        --end;
    block.truncate(end);
    const std::vector<PdfTextLine> lines = LayOutTextLines(
        block, kMeasuringBoxWidth, true, QString(), [&pdf](const QString& line) { return pdf.TextWidth(line); });
    double widest = 0;
    for (const PdfTextLine& line : lines) {
        QString shown = line.text;
        shown.replace(QChar(0x2009), QLatin1Char(' '));
        widest = std::max(widest, pdf.TextWidth(shown));
    }
    width = widest / 72.0;
    height = static_cast<double>(lines.size()) * advance / 72.0;
}
