// The line days of every person of a generated genealogy model
// (core/LineDates.h through VK_Baza::FillLineDays), as the loaders make
// them:
// - BM_FillLineDays: a wide family of 50,000 to 200,000 persons over many
//   generations, in which a third of the persons have a birth date, a fifth
//   other dated records only and the rest no date at all, with second
//   unions, and a few loops of bad data;
// - BM_FillLineDaysOfAChain: a line of 25,000 to 200,000 generations of
//   undated men, each married to a woman born in 1800, written from the
//   top down: each man's estimate is carried up the whole line above him;
// - BM_FillLineDaysOfManyUnions: one man in 10,000 to 80,000 unions, each
//   with a wife of its own, a marriage date and an undated child, whose
//   estimate is read from that union's start;
// - BM_FillLineDaysOfGranddaughterMarriages: 4,000 to 16,000 persons in a
//   line of bad data in which every man marries his granddaughter, whose
//   bounds run round for ever: each loop settles in steps linear in it;
// - BM_KinmaraLargeFamily: the open of a Kinmara file of one couple with N
//   children (tools/KinmaraGenerator.h), line days included: its time and
//   memory grow with N alone (run one N per process to read its own
//   peak_RSS_MB).
// The work is linear in the file: the time per person (the inverse of
// items_per_second) is to stay about the same as the file grows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>

#include "platform/ProcessMemory.h"
#include "sources/VK_Baza.h"
#include "tools/KinmaraGenerator.h"

namespace {

VK_Baza generate(int persons) {
    VK_Baza model;
    QRandomGenerator random(46);
    const auto born = [](int generation) { return 1500 + 25 * generation; };
    // Persons of one generation become couples; their children are the
    // next generation.
    std::vector<int> generation;
    std::vector<std::vector<int>> unionsOf;  // by person ID
    int nextId = 1;
    int level = 0;
    const auto person = [&](int level) {
        VK_Osoba p;
        p.ID = nextId++;
        const int kind = random.bounded(15);
        const int year = born(level) + random.bounded(20);
        if (kind < 5) {
            p.DataUr.First.Set(0, 0, year);
            p.Daty.Add(DatedRecords::Birth, p.DataUr);
        } else if (kind < 8) {
            p.Daty.Add(DatedRecords::Event, QDate(year + 30, 6, 1));
        }
        model.AddPerson(std::move(p));
        return model.Osoby.back().ID;
    };
    for (int i = 0; i < 200; ++i)
        generation.push_back(person(level));
    while (int(model.Osoby.size()) < persons) {
        std::vector<int> next;
        for (size_t i = 0; i + 1 < generation.size() && int(model.Osoby.size()) < persons; i += 2) {
            // A second union for one couple in ten, with a spouse from
            // outside the family.
            const int unions = random.bounded(10) == 0 ? 2 : 1;
            for (int u = 0; u < unions; ++u) {
                VK_Rodzina family;
                family.ID = nextId++;
                family.Maz = generation[i];
                family.Zona = u == 0 ? generation[i + 1] : person(level);
                if (random.bounded(2) == 0) {
                    __VKData day;
                    day.First.Set(0, 0, born(level) + 22);
                    family.DataSlubu = day;
                    family.Daty.Add(DatedRecords::Marriage, day);
                }
                const int children = 1 + random.bounded(4);
                for (int c = 0; c < children && int(model.Osoby.size()) < persons; ++c) {
                    const int child = person(level + 1);
                    family.AddChild(child);
                    next.push_back(child);
                }
                for (const int partner : {family.Maz, family.Zona}) {
                    unionsOf.resize(std::max(unionsOf.size(), size_t(partner) + 1));
                    unionsOf[size_t(partner)].push_back(family.ID);
                }
                model.AddFamily(std::move(family));
            }
        }
        if (next.size() < 2)
            break;
        generation = std::move(next);
        ++level;
    }
    for (VK_Osoba& p : model.Osoby)
        if (size_t(p.ID) < unionsOf.size())
            p.IdRodzin = SharedIdList(unionsOf[size_t(p.ID)]);
    model.InvalidateIndexes();
    // Bad data: men made their own fathers' fathers.
    for (int i = 0; i < 10; ++i) {
        VK_Rodzina& family = model.Rodziny[size_t(random.bounded(int(model.Rodziny.size())))];
        if (!family.Dzieci.empty())
            if (const VK_Rodzina* below = model.FindParentsFamily(family.Maz))
                family.Dzieci.push_back(below->Maz);
    }
    model.InvalidateIndexes();
    return model;
}

// Times the model's line days, per person.
void fillLineDays(benchmark::State& state, VK_Baza& model) {
    for (auto _ : state) {
        model.FillLineDays();
        benchmark::DoNotOptimize(model.Osoby.data());
    }
    state.counters["persons"] = model.PersonCount();
    state.SetItemsProcessed(int64_t(state.iterations()) * model.PersonCount());
}

void BM_FillLineDays(benchmark::State& state) {
    VK_Baza model = generate(int(state.range(0)));
    fillLineDays(state, model);
    int dated = 0;
    for (const VK_Osoba& person : model.Osoby)
        dated += person.DzienLinii.isValid() ? 1 : 0;
    state.counters["estimated"] = dated;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_FillLineDays)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A person in the unions given, born in `bornIn` (0: undated).
void addPerson(VK_Baza& model, int id, std::initializer_list<int> unions, int bornIn = 0) {
    VK_Osoba person;
    person.ID = id;
    for (const int unionId : unions)
        person.AddFamilyId(unionId);
    if (bornIn != 0) {
        person.DataUr.First.Set(0, 0, bornIn);
        person.Daty.Add(DatedRecords::Birth, person.DataUr);
    }
    model.AddPerson(std::move(person));
}

// A union of the husband and the wife, with the child (-1: none) and, when
// valid, a marriage on `married`.
void addUnion(VK_Baza& model, int id, int husband, int wife, int child, const QDate& married = QDate()) {
    VK_Rodzina family;
    family.ID = id;
    family.Maz = husband;
    family.Zona = wife;
    if (married.isValid()) {
        family.DataSlubu.First.Set(married.day(), married.month(), married.year());
        family.Daty.Add(DatedRecords::Marriage, family.DataSlubu);
    }
    if (child != -1)
        family.AddChild(child);
    model.AddFamily(std::move(family));
}

// Generation g: the man 2g + 1 (undated) and his wife 2g + 2 (born in
// 1800), parents of the man of generation g + 1.
VK_Baza chain(int generations) {
    VK_Baza model;
    for (int g = 0; g < generations; ++g) {
        addPerson(model, 2 * g + 1, {g + 1});
        addPerson(model, 2 * g + 2, {g + 1}, 1800);
        addUnion(model, g + 1, 2 * g + 1, 2 * g + 2, g + 1 < generations ? 2 * g + 3 : -1);
    }
    model.InvalidateIndexes();
    return model;
}

void BM_FillLineDaysOfAChain(benchmark::State& state) {
    VK_Baza model = chain(int(state.range(0)));
    fillLineDays(state, model);
    state.counters["top_year"] = model.Osoby.front().DzienLinii.year();
}
BENCHMARK(BM_FillLineDaysOfAChain)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The man 1, in union u the wife 2u and the child 2u + 1.
VK_Baza manyUnions(int unions) {
    VK_Baza model;
    addPerson(model, 1, {});
    for (int u = 1; u <= unions; ++u)
        model.Osoby.back().AddFamilyId(u);
    for (int u = 1; u <= unions; ++u) {
        addPerson(model, 2 * u, {u});
        addPerson(model, 2 * u + 1, {});
        addUnion(model, u, 1, 2 * u, 2 * u + 1, QDate(1820 + u % 60, 1 + u % 12, 1));
    }
    model.InvalidateIndexes();
    return model;
}

void BM_FillLineDaysOfManyUnions(benchmark::State& state) {
    VK_Baza model = manyUnions(int(state.range(0)));
    fillLineDays(state, model);
    state.counters["last_child_year"] = model.Osoby.back().DzienLinii.year();
}
BENCHMARK(BM_FillLineDaysOfManyUnions)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Step k: the man 4k + 1 (the first born in 1500), his wife 4k + 2 and
// their son 4k + 3 (union 3k + 1); the son's daughter 4k + 4 (union
// 3k + 2), whom the man marries: their son is the man of step k + 1
// (union 3k + 3).
VK_Baza granddaughterMarriages(int persons) {
    VK_Baza model;
    const int steps = persons / 4;
    for (int k = 0; k < steps; ++k) {
        const int man = 4 * k + 1;
        const int unionId = 3 * k + 1;
        addPerson(model, man, {unionId, unionId + 2}, k == 0 ? 1500 : 0);
        addPerson(model, man + 1, {unionId});
        addPerson(model, man + 2, {unionId + 1});
        addPerson(model, man + 3, {unionId + 2});
        addUnion(model, unionId, man, man + 1, man + 2);
        addUnion(model, unionId + 1, man + 2, -1, man + 3);
        addUnion(model, unionId + 2, man, man + 3, k + 1 < steps ? man + 4 : -1);
    }
    model.InvalidateIndexes();
    return model;
}

void BM_FillLineDaysOfGranddaughterMarriages(benchmark::State& state) {
    VK_Baza model = granddaughterMarriages(int(state.range(0)));
    fillLineDays(state, model);
    state.counters["last_man_year"] = model.Osoby[model.Osoby.size() - 4].DzienLinii.year();
}
BENCHMARK(BM_FillLineDaysOfGranddaughterMarriages)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_KinmaraLargeFamily(benchmark::State& state) {
    const int children = int(state.range(0));
    const QString path = QDir::tempPath() + QStringLiteral("/relavo_bench_kinmara_family_%1.vk8").arg(children);
    {
        QSaveFile file(path);  // benchmarks side by side share the file
        if (!file.open(QIODevice::WriteOnly) || file.write(KinmaraGenerator::LargeFamily(children)) < 0 ||
            !file.commit()) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    int estimated = 0;
    for (auto _ : state) {
        VK_Baza model;
        if (!model.Open(path, false, QString())) {
            state.SkipWithError("the file could not be read");
            return;
        }
        estimated = int(std::count_if(model.Osoby.begin(), model.Osoby.end(),
                                      [](const VK_Osoba& p) { return p.DzienLinii.isValid(); }));
    }
    state.counters["estimated"] = estimated;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_KinmaraLargeFamily)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
