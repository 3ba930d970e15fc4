// Loading a generated 10,000-person Kinmara database into the family
// database, next to what pugixml alone needs to read and parse the same
// file. The load should stay within twice the parser's time.
#include "bench/KinmaraFileBaseline.h"
#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "database/VKBaza.h"

namespace {

using KinmaraBench::DatabaseFile;

BENCHMARK(KinmaraBench::PugixmlParseOnly)->Name("BM_PugixmlParseOnly")->Unit(benchmark::kMillisecond);

// The whole load, the old content of the database going with it.
void BM_LoadDatabase(benchmark::State& state) {
    DatabaseFile();
    VKBaza database;
    gAktualnaBaza = &database;
    TDM loader;
    for (auto _ : state)
        if (!loader.LoadDatabase(database, DatabaseFile()))
            state.SkipWithError("the generated file could not be loaded");
    state.counters["persons"] = database.GetOsobaCount();
    state.counters["families"] = database.GetRodzinaCount();
    gAktualnaBaza = nullptr;
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
