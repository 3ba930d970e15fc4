// Loading a generated 10,000-person Kinmara database into the family
// database, next to what pugixml alone needs to read and parse the same
// file. The load should stay within twice the parser's time.
#include "bench/KinmaraFileBaseline.h"
#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "database/VKBaza.h"
#include "platform/ProcessMemory.h"

namespace {

using KinmaraBench::DatabaseFile;

BENCHMARK(KinmaraBench::PugixmlParseOnly)->Name("BM_PugixmlParseOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(KinmaraBench::PugixmlParseInMemory)->Name("BM_PugixmlParseInMemory")->Unit(benchmark::kMillisecond);

// Loading into an empty database, as when the program starts with a file:
// the database is emptied again with the clock stopped.
void BM_LoadDatabase(benchmark::State& state) {
    DatabaseFile();
    VKBaza database;
    gAktualnaBaza = &database;
    TDM loader;
    for (auto _ : state) {
        if (!loader.LoadDatabase(database, DatabaseFile()))
            state.SkipWithError("the generated file could not be loaded");
        state.PauseTiming();
        state.counters["persons"] = database.GetOsobaCount();
        state.counters["families"] = database.GetRodzinaCount();
        database.Clear();
        state.ResumeTiming();
    }
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
    gAktualnaBaza = nullptr;
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

// Loading over a loaded database: its old content goes with the load.
void BM_LoadDatabaseOverLoaded(benchmark::State& state) {
    DatabaseFile();
    VKBaza database;
    gAktualnaBaza = &database;
    TDM loader;
    for (auto _ : state)
        if (!loader.LoadDatabase(database, DatabaseFile()))
            state.SkipWithError("the generated file could not be loaded");
    gAktualnaBaza = nullptr;
}
BENCHMARK(BM_LoadDatabaseOverLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
