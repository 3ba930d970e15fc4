#pragma once
// What the Kinmara reading benchmarks share: the generated database file
// and pugixml's own time to read and parse it, which every reader of the
// file is measured against in the same run.
//
// Warm figures are the benchmarks' own (repeated iterations, the freed
// memory kept by the process). Cold figures come from one iteration of one
// benchmark in a fresh process, e.g.
//   bench_kinmara_open --benchmark_filter='^BM_KinmaraOpen$' --benchmark_min_time=0
// The counter peak_RSS_MB is the process's peak so far: run one benchmark per
// process (as above) to read each one's own.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/ProcessMemory.h"
#include "tools/KinmaraGenerator.h"

namespace KinmaraBench {

// Freed memory stays with the process, so that every iteration, the
// parser's and the readers' alike, measures the work itself and not the
// system handing pages back and forth.
inline const bool kKeepHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();

constexpr int kPersons = 10000;

// The generated file, written once per process before any clock runs.
inline const QString& DatabaseFile() {
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/relavo_bench_kinmara_%1.vk8").arg(kPersons);
        // Replaced whole: benchmarks running side by side share the file.
        QSaveFile f(p);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(KinmaraGenerator::Generate(kPersons));
            f.commit();
        }
        return p;
    }();
    return path;
}

// The parser's own share: reading the file and parsing it in place, as the
// readers do (default options, encoding detected), the fastest way
// pugixml offers.
inline void PugixmlParseOnly(benchmark::State& state) {
    const QString& fileName = DatabaseFile();
    for (auto _ : state) {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        pugi::xml_document doc;
        benchmark::DoNotOptimize(
            doc.load_buffer_inplace(bytes.data(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto));
    }
    state.counters["bytes"] = double(QFile(fileName).size());
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

// The parse alone, the file's bytes in memory already (copied afresh, with
// the clock stopped, for every parse in place).
inline void PugixmlParseInMemory(benchmark::State& state) {
    QFile file(DatabaseFile());
    file.open(QIODevice::ReadOnly);
    const QByteArray original = file.readAll();
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray bytes(original.constData(), original.size());
        state.ResumeTiming();
        pugi::xml_document doc;
        benchmark::DoNotOptimize(
            doc.load_buffer_inplace(bytes.data(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto));
    }
}

}  // namespace KinmaraBench
