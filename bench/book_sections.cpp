// The book sections of large generated person sets, through the publication
// engine: the shared texts and index entries, the ancestors schema pages,
// the person list, the descendants list and the index of surnames, and the
// saving of the file. Ancestors: 40 generations of couples whose children
// are the couples of the generation below, two each, so that every line
// meets others (pedigree collapse: ancestors repeat, most places of the
// numbering stay empty). Descendants: families of three children, every
// child married, generation after generation.
//
// Goal: each section under 1 s at 5,000 persons; 10,000 take at most 2.2
// times that. The counters are seconds per phase, pages and peak memory.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "GeneratedBooks.h"
#include "book/BookTexts.h"
#include "book/DescendantsList.h"
#include "book/GFWachlarzDraw.h"
#include "book/PersonList.h"
#include "book/SchemaPages.h"
#include "book/SurnameIndex.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"
#include "sources/VK_Baza.h"

namespace {

double seconds(QElapsedTimer& clock) {
    const double s = clock.nsecsElapsed() / 1e9;
    clock.restart();
    return s;
}

void RunBook(benchmark::State& state, const QString& edition) {
    BuildGeneratedBookSet(edition, int(state.range(0)));
    GF_WachlarzProjekt& project = Projekt();
    const bool ancestors = edition == "UQ";

    QTemporaryDir dir;
    double texts = 0, schema = 0, list = 0, index = 0, save = 0;
    int pages = 0;
    for (auto _ : state) {
        GF_WachlarzDraw engine;
        engine.BeginRun(project);
        QElapsedTimer clock;
        clock.start();
        PrepareBookTexts(engine);
        texts += seconds(clock);
        engine.PageNumberOffset = engine.Pdf->PageCount() - 1;
        engine.SetSection(5);
        if (ancestors) {
            for (int i = 0; i < project.UkladStron.PageCount(); ++i) {
                newPage(engine);
                DrawSchemaPage(engine, i);
            }
        } else {
            newPage(engine);
            DrawDescendantSchema(engine);
        }
        schema += seconds(clock);
        if (ancestors) {
            engine.SetSection(6);
            DrawPersonList(engine);
            list += seconds(clock);
        }
        engine.SetSection(9);
        newPage(engine);
        DrawIndex(engine, Indeks());
        index += seconds(clock);
        engine.Pdf->FinishDocument();
        QString reason;
        if (!engine.SaveDocument(dir.filePath("book.pdf"), reason))
            state.SkipWithError("save failed");
        save += seconds(clock);
        pages = engine.Pdf->PageCount();
        engine.EndRun();
    }
    const double n = double(state.iterations());
    state.counters["texts_s"] = texts / n;
    state.counters["schema_s"] = schema / n;
    if (ancestors)
        state.counters["list_s"] = list / n;
    state.counters["index_s"] = index / n;
    state.counters["save_s"] = save / n;
    state.counters["entries"] = double(project.UkladStron.GetPersonCount());
    state.counters["schema_pages"] = double(project.UkladStron.PageCount());
    state.counters["pages"] = double(pages);
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

void BM_AncestorsBookSections(benchmark::State& state) { RunBook(state, QStringLiteral("UQ")); }
void BM_DescendantsBookSections(benchmark::State& state) { RunBook(state, QStringLiteral("QJ")); }

BENCHMARK(BM_AncestorsBookSections)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DescendantsBookSections)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
