// A relatives-tree sized chart page: 8,000 x 3,000 pt with 5,000 person
// boxes, each with a gradient fill, two lines of text and a curved
// connector, from the first drawing call to the finished file on disk.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"

namespace {

// Draws a one-page chart and saves it, both timed together, with a new PdfLibrary in each pass so
// that no drawing carries over. BM_ChartPage first needs the Qt application, created once and
// kept, then passes the document to DrawChart and saves it over the same temporary file, whose
// size becomes a counter.
void EnsureApplication() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication refers to argc and argv for as long as it lives, so they must be static
        // and outlive this lambda.
        static int argc = 1;
        static char name[] = "bench_pdf_chart";
        static char* argv[] = {name, nullptr};
        auto* a = new QGuiApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        return a;
    }();
    (void)app;
}

void DrawChart(PdfLibrary& pdf, int boxes) {
    pdf.SetInformation(0, "1.6");
    pdf.SetPageSize(8000, 3000);
    pdf.SetOrigin(1);
    const QString names = QStringLiteral("Jan Kowalski Żółkiewska ur. 1912 zm. 1987 Łódź Ślęża 0123456789");
    pdf.AddFont("Arial [Bold]");
    const int bold = pdf.SelectedFont();
    pdf.AddFont("Arial");
    const int regular = pdf.SelectedFont();
    const int columns = 100;
    for (int i = 0; i < boxes; ++i) {
        // Row by row, 100 boxes each: i = 4999 is column 99, row 49, so x = 7841, y = 2911, and
        // its connector ends at 2970, within the page height of 3000.
        const double x = 20 + (i % columns) * 79.0;
        const double y = 20 + (i / columns) * 59.0;
        const QString name = "ramka_" + QString::number(i + 1);
        pdf.SetLineColor(0.3, 0.3, 0.3);
        pdf.SetLineWidth(1);
        pdf.SetFillColor(0.9, 0.9, 1.0);
        // The gradient runs in page coordinates, so each box defines its own under a unique name;
        // on a result other than 1 the plain fill set above stays.
        if (pdf.DefineLinearGradient(name, x, y, 1, 1, 1, x, y + 40, 0.75, 0.87, 1.0) == 1)
            pdf.SetFillGradient(name);
        pdf.DrawBox(x, y, 70, 40, 2);
        pdf.SelectFont(bold);
        pdf.SetTextSize(7);
        pdf.SetTextAlign(1);
        pdf.SetTextColor(0, 0, 0);
        pdf.DrawText(x + 35, y + 12, QStringLiteral("Jan Kowalski ") + QString::number(i));
        pdf.SelectFont(regular);
        pdf.SetTextSize(6);
        pdf.DrawText(x + 35, y + 24, QStringLiteral("ur. 1912 Łódź, zm. 1987"));
        pdf.SetLineColor(0.5, 0.1, 0.1);
        pdf.StartPath(x + 35, y + 40);
        pdf.AddCurveToPath(x + 35, y + 48, x + 70, y + 46, x + 74, y + 59);
        pdf.DrawPath(0);
    }
}

void BM_ChartPage(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        PdfLibrary pdf;
        DrawChart(pdf, int(state.range(0)));
        if (!pdf.SaveToFile(dir.filePath("chart.pdf")))
            state.SkipWithError("save failed");
        bytes = QFileInfo(dir.filePath("chart.pdf")).size();
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_ChartPage)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
