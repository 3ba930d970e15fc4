// The statistics and the narrative of large generated books (the data of
// bench_book_sections: 40 generations of ancestors with pedigree collapse,
// or descendants of one couple with three children each, every child
// married):
// - BM_StatisticsCompute: the generation statistics, totals and ranked
//   charts of the person set (what the book wizard computes before a book);
// - BM_StatisticsSection: the whole statistics section drawn (table,
//   circle, bars, ranked charts) from the computed statistics;
// - BM_Narrative: the narrative section drawn (prose of every person,
//   rich-text layout over the pages).
//
// Goals: statistics computed in under 50 ms at 10,000 persons; the
// narrative of 5,000 persons drawn in under 3 s, 10,000 persons in at most
// 2.2 times that. Counters: entries of the person set, pages drawn, peak
// resident memory of the process so far (run one benchmark alone to read
// its own peak).
#include <benchmark/benchmark.h>


#include "GeneratedBooks.h"
#include "book/GFWachlarzDraw.h"
#include "book/NarrativePages.h"
#include "book/PlacePhrase.h"
#include "book/StatisticsSection.h"
#include "pdf/PdfLibrary.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// The person set of `persons` generated persons in the edition.
void BuildBookSet(const QString& edition, int persons) {
    BuildGeneratedBookSet(edition, persons);
    Projekt().Tlo.Type = 3;
    // Unknown places take their default phrase, nothing is written.
    PlaceDictionary() = PlaceDictionaryState();
    PlaceDictionary().WriteFile = false;
}

void counters(benchmark::State& state, int pages) {
    state.counters["entries"] = double(Projekt().UkladStron.GetPersonCount());
    state.counters["pages"] = double(pages);
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

void BM_StatisticsCompute(benchmark::State& state, const QString& edition) {
    BuildBookSet(edition, int(state.range(0)));
    const OV_Tree& tree = Projekt().UkladStron;
    for (auto _ : state) {
        ComputeBookStatistics(Projekt());
        benchmark::DoNotOptimize(tree.Statystyki.PossibleAncestors);
    }
    counters(state, 0);
}

void BM_StatisticsSection(benchmark::State& state, const QString& edition) {
    BuildBookSet(edition, int(state.range(0)));
    ComputeBookStatistics(Projekt());
    int pages = 0;
    for (auto _ : state) {
        GF_WachlarzDraw engine;
        engine.BeginRun(Projekt());
        newPage(engine);
        DrawStatistics(engine);
        pages = engine.Pdf->PageCount() - 1;
        engine.EndRun();
    }
    counters(state, pages);
}

void BM_Narrative(benchmark::State& state, const QString& edition) {
    BuildBookSet(edition, int(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        GF_WachlarzDraw engine;
        engine.BeginRun(Projekt());
        engine.SetSection(7);
        newPage(engine);
        DrawNarrative(engine);
        pages = engine.Pdf->PageCount() - 1;
        engine.EndRun();
    }
    counters(state, pages);
}

BENCHMARK_CAPTURE(BM_StatisticsCompute, ancestors, QStringLiteral("UQ"))
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticsCompute, descendants, QStringLiteral("QJ"))
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticsSection, ancestors, QStringLiteral("UQ"))
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Narrative, ancestors, QStringLiteral("UQ"))
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_Narrative, descendants, QStringLiteral("QJ"))
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
