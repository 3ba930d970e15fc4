// The person picker refills its list at every keystroke of the search box:
// choosing the rows of a 10,000-person database (search words matched
// against names, identifiers and years) and making their texts must stay
// well under the time between two keystrokes (~50 ms), also without the
// 200-row cap.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "sources/PersonPickerFilter.h"
#include "sources/VK_Baza.h"
#include "tools/KinmaraGenerator.h"

namespace {

constexpr int kPersons = 10000;

VK_Baza& model() {
    static VK_Baza* instance = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/relavo_bench_picker_%1.vk8").arg(kPersons);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(KinmaraGenerator::Generate(kPersons));
        f.close();
        auto* m = new VK_Baza;
        m->DodajImieDrugie = true;
        m->Open(path, true, QString());
        m->SortPersons(2, true);
        return m;
    }();
    return *instance;
}

void BM_SelectPersons(benchmark::State& state, const char* search, bool capped) {
    VK_Baza& m = model();
    PersonPickerCriteria criteria;
    criteria.Szukaj = QString::fromUtf8(search);
    criteria.Tylko200 = capped;
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<int> chosen = SelectPickerPersons(m, criteria);
        rows = chosen.size();
        benchmark::DoNotOptimize(chosen.data());
    }
    state.counters["rows"] = double(rows);
    state.counters["persons"] = double(m.PersonCount());
}
BENCHMARK_CAPTURE(BM_SelectPersons, empty_capped, "", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectPersons, empty_all, "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectPersons, two_words_all, "kow 19", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectPersons, no_match, "xyzq", false)->Unit(benchmark::kMillisecond);

// The texts of every row when the cap is off (the list's own cost aside).
void BM_RowTextsAll(benchmark::State& state) {
    VK_Baza& m = model();
    PersonPickerCriteria criteria;
    criteria.Tylko200 = false;
    const std::vector<int> chosen = SelectPickerPersons(m, criteria);
    for (auto _ : state) {
        int n = 0;
        for (int index : chosen)
            benchmark::DoNotOptimize(PersonPickerRowTexts(m.PersonAt(index), ++n, m));
    }
    state.counters["rows"] = double(chosen.size());
}
BENCHMARK(BM_RowTextsAll)->Unit(benchmark::kMillisecond);

}  // namespace
