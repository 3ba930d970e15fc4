// Loading a generated 10,000-person Kinmara database into the family
// database, next to what pugixml alone needs to read and parse the same
// file. The load should stay within twice the parser's time.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>

#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "database/VKBaza.h"
#include "tools/KinmaraGenerator.h"

namespace {

constexpr int kPersons = 10000;

const QString& databaseFile() {
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/relavo_bench_database_%1.vk8").arg(kPersons);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(KinmaraGenerator::Generate(kPersons));
        return p;
    }();
    return path;
}

// The parser's own share: reading the file and parsing it in place.
void BM_PugixmlParseOnly(benchmark::State& state) {
    databaseFile();  // written before the clock runs
    for (auto _ : state) {
        QFile file(databaseFile());
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer_inplace(bytes.data(), size_t(bytes.size())));
    }
    state.counters["bytes"] = double(QFile(databaseFile()).size());
}
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

// The whole load, the old content of the database going with it.
void BM_LoadDatabase(benchmark::State& state) {
    databaseFile();
    VKBaza database;
    gAktualnaBaza = &database;
    TDM loader;
    for (auto _ : state)
        if (!loader.LoadDatabase(database, databaseFile()))
            state.SkipWithError("the generated file could not be loaded");
    state.counters["persons"] = database.GetOsobaCount();
    state.counters["families"] = database.GetRodzinaCount();
    gAktualnaBaza = nullptr;
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
