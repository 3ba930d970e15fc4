// A text book of 300 or 1,000 pages: every page with a running header, a
// footer with its number and a full column of wrapped Polish prose, from the
// first drawing call to the finished file on disk, with the save's writers
// holding heap reserves and without them (reserve 0). Besides the peak, the
// heap the process keeps after the save (run under MALLOC_ARENA_MAX=1, all
// threads on one heap, to see what the writers leave in it).
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "platform/HeapReserve.h"
#include "platform/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
    Platform::AllowHeapReserves(state.range(1) != 0);
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        PdfLibrary pdf;
        DrawBook(pdf, int(state.range(0)));
        if (!pdf.SaveToFile(dir.filePath("book.pdf")))
            state.SkipWithError("save failed");
        bytes = QFileInfo(dir.filePath("book.pdf")).size();
    }
    Platform::AllowHeapReserves(true);
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_after_MB"] = double(heap.arena + heap.hblkhd) / 1e6;
#endif
}
BENCHMARK(BM_TextBook)
    ->ArgNames({"pages", "reserve"})
    ->ArgsProduct({{300, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
