// Person sets of the books on generated data: persons in 200 generations,
// every person's parents a couple of the generation above, chosen at random,
// so that lines meet again and again (heavy pedigree collapse, ancestor
// numbers of 200 bits). Measured: the ancestors of a last-generation person
// with schema pages and no generation limit, the descendants of a founder
// with spouse entries, and a book index of 100,000 entries filled and
// sorted. First argument: the number of persons (see MeasureBuilds for the
// second). The counter peak_MB is the
// process's peak resident memory so far (run one benchmark alone to read
// its own peak).
#include <benchmark/benchmark.h>

#include <QLocale>
#include <optional>
#include <random>

#include "core/Globals.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"

namespace {

constexpr int kGenerations = 200;

// Persons 1 ... n, generation by generation; in every generation the men
// and women of the generation above form couples, and each person is the
// child of one couple picked at random.
struct Generated {
    explicit Generated(int persons) {
        const int perGeneration = std::max(2, persons / kGenerations);
        std::mt19937 random(20240601);
        int nextFamily = persons + 1;
        std::vector<int> couplesAbove;  // family IDs of the generation above
        for (int g = 0; g < kGenerations; ++g) {
            std::vector<int> couples;
            const int first = g * perGeneration + 1;
            for (int i = 0; i < perGeneration; ++i) {
                VK_Osoba p;
                p.ID = first + i;
                p.Imie = i % 2 == 0 ? QStringLiteral("Jan") : QStringLiteral("Anna");
                p.Nazwisko = i % 2 == 0 ? QStringLiteral("Lipski") : QStringLiteral("Lipska");
                p.Plec = i % 2 == 0 ? 1 : 0;
                model.AddPerson(p);
            }
            for (int i = 0; i + 1 < perGeneration; i += 2) {
                VK_Rodzina f;
                f.ID = nextFamily++;
                f.Maz = first + i;
                f.Zona = first + i + 1;
                model.PersonAt(f.Maz - 1).AddFamilyId(f.ID);
                model.PersonAt(f.Zona - 1).AddFamilyId(f.ID);
                couples.push_back(int(model.Rodziny.size()));
                model.AddFamily(f);
            }
            if (!couplesAbove.empty()) {
                std::uniform_int_distribution<size_t> pick(0, couplesAbove.size() - 1);
                for (int i = 0; i < perGeneration; ++i)
                    model.Rodziny[size_t(couplesAbove[pick(random)])].AddChild(first + i);
            }
            couplesAbove = std::move(couples);
        }
        lastPerson = model.PersonCount();
        model.InvalidateIndexes();
    }
    VK_Baza model;
    int lastPerson = 0;
};

// The second argument: 0 times rebuilds of one project, as the program
// keeps one project whose lists keep their room from build to build (an
// untimed build comes first); 1 times the first build of a new project,
// its lists growing from empty. The model's lookups are made before (as
// after opening the data), so every iteration does the same work.
template <typename Setup>
void MeasureBuilds(benchmark::State& state, VK_Baza& model, int probantId, Setup setup) {
    const bool firstBuilds = state.range(1) != 0;
    model.FindParentsFamily(probantId);
    std::optional<GF_WachlarzProjekt> project;
    std::optional<PersonSetBuilder> builder;
    auto newProject = [&] {
        builder.reset();
        project.reset();
        project.emplace();
        setup(*project);
        builder.emplace(model, *project);
        builder->OpenDataFile = [](const QString&) { return true; };
    };
    auto build = [&] { builder->BuildProjectPersons(true, QStringLiteral("bench"), probantId, QString(), true, 1); };
    newProject();
    if (!firstBuilds)
        build();
    for (auto _ : state) {
        if (firstBuilds) {
            state.PauseTiming();
            newProject();
            state.ResumeTiming();
        }
        build();
    }
    state.counters["entries"] = double(project->UkladStron.GetPersonCount());
    state.counters["generations"] = double(project->UkladStron.MaxPokolenie);
    if (project->UkladStron.PageCount() > 0)
        state.counters["pages"] = double(project->UkladStron.PageCount());
    state.counters["peak_MB"] = Platform::PeakMemoryMb();
}

void BM_AncestorsWithPages(benchmark::State& state) {
    ProductCode = QStringLiteral("UQ");
    Generated data(int(state.range(0)));
    MeasureBuilds(state, data.model, data.lastPerson, [](GF_WachlarzProjekt& project) {
        project.ShowPageSchematGraficzny = true;
        project.PageSchematGraficznyLiczbaPokolen = 2;
    });
}
BENCHMARK(BM_AncestorsWithPages)
    ->ArgsProduct({{50000, 100000}, {0, 1}})
    ->ArgNames({"persons", "first"})
    ->Unit(benchmark::kMillisecond);

void BM_DescendantsOfAFounder(benchmark::State& state) {
    ProductCode = QStringLiteral("QJ");
    Generated data(int(state.range(0)));
    MeasureBuilds(state, data.model, 1,
                  [](GF_WachlarzProjekt& project) { project.PageSchematNarracyjnyPokazWspolmalzonkow = true; });
}
BENCHMARK(BM_DescendantsOfAFounder)
    ->ArgsProduct({{50000, 100000}, {0, 1}})
    ->ArgNames({"persons", "first"})
    ->Unit(benchmark::kMillisecond);

void BM_IndexAddAndSort(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const int entries = int(state.range(0));
    const QStringList surnames = {"Lipski", "Lipska", "Grudzki", "Grudzka", "Nowak", "Żak", "Zając", "Wrona",
                                  "Dolecki", "Dolecka", "Łoś", "Kowalski", "Kowalska", "Ślusarz"};
    const QStringList names = {"Jan", "Anna", "Piotr", "Zofia", "Łucja", "Adam", "Ewa", "Józef"};
    std::mt19937 random(7);
    std::vector<std::pair<QString, QString>> people;
    for (int i = 0; i < entries; ++i)
        people.emplace_back(surnames[int(random() % surnames.size())] + QString::number(random() % 2000),
                            names[int(random() % names.size())]);
    for (auto _ : state) {
        KR_Indeks index;
        for (int i = 0; i < entries; ++i)
            index.AddEntry(people[size_t(i)].first, people[size_t(i)].second, i, QString::number(i + 1), 3,
                           QStringLiteral("*1900"), QString(), double(i % 997));
        index.Sort();
        benchmark::DoNotOptimize(index.Count());
    }
    state.counters["peak_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_IndexAddAndSort)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
