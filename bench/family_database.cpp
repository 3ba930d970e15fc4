// Family database at the size the container is laid out for (10,000
// persons and their unions): filling, lookups by ID, the parent-family walk,
// emptying, and one description per person.
#include <benchmark/benchmark.h>

#include "core/DateSettings.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "database/VK_OpisOsoby.h"

namespace {

// Fills a database with generated persons and families, then times filling with emptying, lookup
// by ID, the search for parent families and the descriptions. Apart from the filling benchmark,
// each one fills its database once, before the clock runs. The IDs run without gaps from 10001 for
// persons and from 30001 for families, and the loops rely on this.
constexpr int kPersons = 10000;

void fill(VKBaza& db) {
    for (int i = 0; i < kPersons; ++i) {
        auto p = std::make_unique<TDaneOsoby>();
        p->ID = 10001 + i;
        p->ImiePierwsze = "Jan";
        p->Nazwisko = "Kowalski";
        p->DataUr.FromStorageText("#112041900");
        p->Zdjecia = {i};
        // The next person's ID; the last person wraps round to 10001, so the reference always
        // meets an existing person.
        p->IdMatkaCh = 10001 + (i + 1) % kPersons;
        db.AddOsoba(std::move(p));
    }
    // Each family takes four persons in a row: f = 1 has husband 10005, wife 10006 and children
    // 10007 and 10008. Half of the persons are therefore nobody's child here.
    for (int f = 0; f < kPersons / 4; ++f) {
        auto family = std::make_unique<TRodzina>();
        family->ID = 30001 + f;
        family->IdMaz = 10001 + 4 * f;
        family->IdZona = 10002 + 4 * f;
        family->Dzieci.push_back({10003 + 4 * f, 1, 0, 0});
        family->Dzieci.push_back({10004 + 4 * f, 2, 0, 0});
        db.AddRodzina(std::move(family));
    }
}

void BM_FillAndClear(benchmark::State& state) {
    for (auto _ : state) {
        VKBaza db;
        fill(db);
        db.Clear();
        benchmark::DoNotOptimize(db.GetOsobaCount());
    }
}
BENCHMARK(BM_FillAndClear)->Unit(benchmark::kMillisecond);

void BM_FindPersonById(benchmark::State& state) {
    VKBaza db;
    fill(db);
    int id = 10001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.FindPersonById(id));
        // Wraps after 20000, so every lookup asks for an ID that exists.
        id = id == 10000 + kPersons ? 10001 : id + 1;
    }
}
BENCHMARK(BM_FindPersonById);

void BM_FindParentFamilyOfEveryPerson(benchmark::State& state) {
    VKBaza db;
    fill(db);
    for (auto _ : state)
        for (int i = 0; i < kPersons; ++i)
            benchmark::DoNotOptimize(db.FindParentFamily(10001 + i));
}
BENCHMARK(BM_FindParentFamilyOfEveryPerson)->Unit(benchmark::kMillisecond);

void BM_DescriptionOfEveryPerson(benchmark::State& state) {
    VKBaza db;
    fill(db);
    SetDateFormat("dd-MM-yyyy", true);
    const VK_OpisOsoby setting = ListaOpisowOsoby().GetItem(5);
    for (auto _ : state)
        for (int i = 0; i < kPersons; ++i)
            benchmark::DoNotOptimize(db.GetOsobaItem(i)->GetDescription(setting, false));
}
BENCHMARK(BM_DescriptionOfEveryPerson)->Unit(benchmark::kMillisecond);

}  // namespace
