// Reading an ancestors-chart project file with many person boxes, as the
// program opens a project: every box is some fifteen keys of section "Data",
// so a file of 10,000 boxes (the reader's limit) has about 150,000 lines.
// Goal: linear in the lines, 10,000 boxes well under 1 s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A project of `count` filled boxes written once, through the program's
// own writer.
QString ChartProjectOf(int count) {
    const QString path = Folder().path() + QStringLiteral("/boxes_%1.qvx").arg(count);
    GF_WachlarzProjekt project;
    for (int i = 0; i < count; ++i) {
        YV_Osoba person;
        person.Numer = i + 2;
        person.Type = 1 + i % 2;
        person.Plec = i % 2;
        person.Imie = QStringLiteral("Stanisław");
        person.Nazwisko = QStringLiteral("Wiśniewski %1").arg(i);
        person.UrMsc = QStringLiteral("Kraków");
        person.ZgMsc = QStringLiteral("Wieliczka");
        person.Zg = true;
        project.OsobyWykresu.Add(person);
    }
    ExchangeChartProjectFile(project, false, path, true);
    return path;
}

void BM_LoadChartProject(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = ChartProjectOf(count);
    for (auto _ : state) {
        GF_WachlarzProjekt project;
        ExchangeChartProjectFile(project, true, path, true);
        if (project.OsobyWykresu.Count() != count)
            state.SkipWithError("not every box was read");
        benchmark::DoNotOptimize(project.OsobyWykresu.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadChartProject)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
