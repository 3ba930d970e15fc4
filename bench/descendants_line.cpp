// The descendants schema of a deep line: 250, 500 and 1,000 generations of
// a couple with 23 children, the first of whom carries the line on
// (makeDescendantLine). Every generation's connector runs down over the
// pages of all the generations below it, so each page is crossed by the
// lines of the generations before it.
//
// Goal: the time of the schema and its save and the peak memory grow with
// the pages, not with pages times generations: twice the generations take
// at most 2.2 times as long (a page draws a line for each generation
// crossing it until the lines touch and make one band). The counters are
// seconds per phase, pages and peak memory (of the process so far: the
// arguments run in rising order).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "GeneratedBooks.h"
#include "book/BookTexts.h"
#include "book/DescendantsList.h"
#include "book/GFWachlarzDraw.h"
#include "pdf/PdfLibrary.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kPersonsPerGeneration = 25;

void BM_DescendantsLineSchema(benchmark::State& state) {
    const int generations = int(state.range(0));
    BuildBookSet(QStringLiteral("QJ"),
                 [&](VK_Baza& model) { makeDescendantLine(model, generations, kPersonsPerGeneration); });
    GF_WachlarzProjekt& project = Projekt();
    QTemporaryDir dir;
    double schema = 0, save = 0;
    int pages = 0;
    for (auto _ : state) {
        GF_WachlarzDraw engine;
        engine.BeginRun(project);
        PrepareBookTexts(engine);
        engine.SetSection(5);
        const int before = engine.Pdf->PageCount();
        QElapsedTimer clock;
        clock.start();
        newPage(engine);
        DrawDescendantSchema(engine);
        schema += clock.nsecsElapsed() / 1e9;
        pages = engine.Pdf->PageCount() - before;
        engine.Pdf->FinishDocument();
        clock.restart();
        QString reason;
        if (!engine.SaveDocument(dir.filePath("book.pdf"), reason))
            state.SkipWithError("save failed");
        save += clock.nsecsElapsed() / 1e9;
        engine.EndRun();
    }
    const double n = double(state.iterations());
    state.counters["schema_s"] = schema / n;
    state.counters["save_s"] = save / n;
    state.counters["schema_pages"] = double(pages);
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

BENCHMARK(BM_DescendantsLineSchema)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
