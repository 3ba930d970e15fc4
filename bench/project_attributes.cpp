// Reading the tree settings of a project file: every "Atr_" line becomes an
// attribute after a check that its name is not there already. Files written
// by other programs or by hand may hold very many lines.
#include <benchmark/benchmark.h>

#include "projects/ProjectAttributes.h"

namespace {

void BM_LoadAttributeLines(benchmark::State& state) {
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i)
        lines << QStringLiteral("Atr_Klucz%1=wartość %1").arg(i);
    for (auto _ : state) {
        XJ_AtrList list;
        ExchangeAttributeList(list, true, lines);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAttributeLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
