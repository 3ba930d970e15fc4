// Opening a generated 10,000-person Kinmara database through the genealogy
// model, next to what pugixml alone needs to read and parse the same file.
// The model's open should stay within twice the parser's time.
#include "bench/KinmaraFileBaseline.h"
#include "platform/ProcessMemory.h"
#include "sources/VK_Baza.h"

#include <memory>

namespace {

using KinmaraBench::DatabaseFile;
using KinmaraBench::kPersons;

BENCHMARK(KinmaraBench::PugixmlParseOnly)->Name("BM_PugixmlParseOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(KinmaraBench::PugixmlParseInMemory)->Name("BM_PugixmlParseInMemory")->Unit(benchmark::kMillisecond);

void BM_KinmaraOpen(benchmark::State& state) {
    DatabaseFile();
    int persons = 0, families = 0;
    for (auto _ : state) {
        // A fresh model each time, released with the clock stopped: what
        // the user waits for is the open; releasing a model is measured
        // below.
        auto model = std::make_unique<VK_Baza>();
        model->DodajImieDrugie = true;
        if (!model->Open(DatabaseFile(), true, QString()))
            state.SkipWithError("the generated file could not be read");
        persons = model->PersonCount();
        families = int(model->Rodziny.size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["persons"] = persons;
    state.counters["families"] = families;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_KinmaraOpen)->Unit(benchmark::kMillisecond);

// The same open with the release of the model it made.
void BM_KinmaraOpenAndRelease(benchmark::State& state) {
    DatabaseFile();
    for (auto _ : state) {
        VK_Baza model;
        model.DodajImieDrugie = true;
        if (!model.Open(DatabaseFile(), true, QString()))
            state.SkipWithError("the generated file could not be read");
    }
}
BENCHMARK(BM_KinmaraOpenAndRelease)->Unit(benchmark::kMillisecond);

void BM_KinmaraOpenWithPlaces(benchmark::State& state) {
    DatabaseFile();
    for (auto _ : state) {
        VK_Baza model;
        model.DodajImieDrugie = true;
        model.WczytajMscZMiejsc = true;
        model.Open(DatabaseFile(), true, QString());
    }
}
BENCHMARK(BM_KinmaraOpenWithPlaces)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
    VK_Baza model;
    model.Open(DatabaseFile(), true, QString());
    bool ascending = true;
    for (auto _ : state) {
        model.SortPersons(2, ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_FindEveryPerson(benchmark::State& state) {
    VK_Baza model;
    model.Open(DatabaseFile(), true, QString());
    for (auto _ : state)
        for (int id = 1; id <= kPersons; ++id)
            benchmark::DoNotOptimize(model.FindPerson(id));
}
BENCHMARK(BM_FindEveryPerson)->Unit(benchmark::kMillisecond);

}  // namespace
