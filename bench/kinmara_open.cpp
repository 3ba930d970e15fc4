// Opening a generated 10,000-person Kinmara database through the genealogy
// model, next to what pugixml alone needs to read and parse the same file.
// The model's open should stay within twice the parser's time.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>

#include "sources/VKBaza.h"
#include "tools/KinmaraGenerator.h"

namespace {

constexpr int kPersons = 10000;

// Freed memory stays with the process, so that every iteration measures the
// work itself and not the system handing pages back and forth.
const bool kKeepHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();

const QString& databaseFile() {
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/relavo_bench_kinmara_%1.vk8").arg(kPersons);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(KinmaraGenerator::Generate(kPersons));
        return p;
    }();
    return path;
}

// The parser's own share: reading the file and parsing it in place, the
// fastest way pugixml offers.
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

void BM_KinmaraOpen(benchmark::State& state) {
    databaseFile();
    int persons = 0, families = 0;
    for (auto _ : state) {
        // A fresh model each time: the time includes releasing it again, as
        // the parser's time includes releasing its document.
        VK_Baza model;
        model.DodajImieDrugie = true;
        if (!model.Open(databaseFile(), true, QString()))
            state.SkipWithError("the generated file could not be read");
        persons = model.PersonCount();
        families = int(model.Rodziny.size());
    }
    state.counters["persons"] = persons;
    state.counters["families"] = families;
}
BENCHMARK(BM_KinmaraOpen)->Unit(benchmark::kMillisecond);

void BM_KinmaraOpenWithPlaces(benchmark::State& state) {
    databaseFile();
    for (auto _ : state) {
        VK_Baza model;
        model.DodajImieDrugie = true;
        model.WczytajMscZMiejsc = true;
        model.Open(databaseFile(), true, QString());
    }
}
BENCHMARK(BM_KinmaraOpenWithPlaces)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
    VK_Baza model;
    model.Open(databaseFile(), true, QString());
    bool ascending = true;
    for (auto _ : state) {
        model.SortPersons(2, ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_FindEveryPerson(benchmark::State& state) {
    VK_Baza model;
    model.Open(databaseFile(), true, QString());
    for (auto _ : state)
        for (int id = 1; id <= kPersons; ++id)
            benchmark::DoNotOptimize(model.FindPerson(id));
}
BENCHMARK(BM_FindEveryPerson)->Unit(benchmark::kMillisecond);

}  // namespace
