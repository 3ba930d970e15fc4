// A 300-page text book: every page with a running header, a footer with
// its number and a full column of wrapped Polish prose, from the first
// drawing call to the finished file on disk.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"

namespace {

void EnsureApplication() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_pdf_book";
        static char* argv[] = {name, nullptr};
        auto* a = new QGuiApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        return a;
    }();
    (void)app;
}

QString Prose() {
    const QString sentence = QStringLiteral(
        "Grzegorz Brzęczyszczykiewicz urodził się 12 marca 1887 r. w Chrząszczyżewoszycach w powiecie "
        "łękołodzkim jako syn Jana i Zofii z domu Żółkiewskiej; w 1911 r. poślubił w Łodzi Marię Ślęzak. ");
    QString text;
    for (int i = 0; i < 18; ++i)
        text += sentence;
    return text;
}

void DrawBook(PdfLibrary& pdf, int pages) {
    const QString prose = Prose();
    pdf.SetInformation(0, "1.6");
    pdf.AddFont("Times New Roman");
    const int body = pdf.SelectedFont();
    pdf.AddFont("Times New Roman [Italic]");
    const int header = pdf.SelectedFont();
    for (int page = 1; page <= pages; ++page) {
        pdf.AppendPage();
        pdf.SetMeasurementUnits(0);
        pdf.SetPageSize(595.28, 841.89);
        pdf.SetOrigin(1);
        pdf.SelectFont(header);
        pdf.SetTextSize(9);
        pdf.SetTextAlign(1);
        pdf.DrawTextBox(57, 40, 481, 30, QStringLiteral("Księga przodków rodu Brzęczyszczykiewiczów"), 1);
        pdf.SetLineColor(0.4, 0.4, 0.4);
        pdf.SetLineWidth(0.5);
        pdf.DrawLine(57, 54, 538, 54);
        pdf.DrawLine(57, 790, 538, 790);
        pdf.DrawTextBox(57, 794, 481, 30, QString::number(page), 1);
        pdf.SelectFont(body);
        pdf.SetTextSize(11);
        pdf.SetTextAlign(0);
        pdf.DrawTextBox(57, 70, 481, 710, prose, 1);
    }
    pdf.FinishDocument();
}

void BM_TextBook(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        PdfLibrary pdf;
        DrawBook(pdf, int(state.range(0)));
        if (!pdf.SaveToFile(dir.filePath("book.pdf")))
            state.SkipWithError("save failed");
        bytes = QFileInfo(dir.filePath("book.pdf")).size();
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_TextBook)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
