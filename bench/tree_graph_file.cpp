// Writing the relatives tree's graph file for one large family: a couple
// with very many children, each child once or one child listed over and
// over (as some files list it). The file's rank group holds the children,
// so its writing must stay linear in their number. And a man in N unions,
// each with a wife and a child of its own or all with the same three
// children: linear in the unions.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "FixedTreeMeasurer.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "relatives_tree/TreeRunSetup.h"
#include "relatives_tree/VKDrzewo.h"

namespace {

void ensureApplication() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_tree_graph_file";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// Person `id` of the generated families ("Osoba<id> Nowak").
void addPerson(VKBaza& db, int id, int sex) {
    auto p = std::make_unique<TDaneOsoby>();
    p->ID = id;
    p->Plec = sex;
    p->Nazwisko = QStringLiteral("Nowak");
    p->ImiePierwsze = QStringLiteral("Osoba%1").arg(id);
    db.AddOsoba(std::move(p));
}

// Parents 1 and 2; their children are 3, 4, ... or, repeated, 3 only.
struct LargeFamily {
    VKBaza db;
    LargeFamily(int children, bool repeated) {
        const auto person = [this](int id, int sex) { addPerson(db, id, sex); };
        person(1, 1);
        person(2, 0);
        auto family = std::make_unique<TRodzina>();
        family->ID = 10;
        family->IdMaz = 1;
        family->IdZona = 2;
        for (int i = 0; i < children; ++i) {
            const int child = repeated ? 3 : 3 + i;
            if (!repeated || i == 0)
                person(child, i % 2);
            family->Dzieci.push_back({child, i + 1, 0, 0});
        }
        db.FindPersonById(1)->Rodziny.push_back(10);
        db.FindPersonById(2)->Rodziny.push_back(10);
        db.AddRodzina(std::move(family));
        LinkChildrenToParentFamilies(db);
    }
};

// Writes the graph file of the tree of person 1 of `db` again and again.
void writeGraphFiles(benchmark::State& state, VKBaza& db) {
    ensureApplication();
    gAktualnaBaza = &db;
    QTemporaryDir dir;
    VKDrzewo tree;
    tree.Ustawienia.Probant = 1;
    tree.Ustawienia.TypDrzewa = 2;
    tree.Ustawienia.PlikGrafu = dir.filePath("vk.dot");
    tree.SetTextMeasurer(std::make_shared<FixedTreeMeasurer>());
    for (auto _ : state) {
        for (const auto& f : db.Rodziny)
            f->DrzewoTryb = f->DrzewoOdOsoby = 0;
        benchmark::DoNotOptimize(tree.CreateTree());
    }
    state.counters["graph_file_KB"] = double(QFileInfo(tree.Ustawienia.PlikGrafu).size()) / 1024;
    gAktualnaBaza = nullptr;
}

void graphFile(benchmark::State& state, bool repeated) {
    LargeFamily family(int(state.range(0)), repeated);
    writeGraphFiles(state, family.db);
}

// A man (1) in N unions, each with a wife of its own; the children are one
// per union or, shared, the same three in every union.
struct ManyUnions {
    VKBaza db;
    ManyUnions(int unions, bool shared) {
        const auto person = [this](int id, int sex) { addPerson(db, id, sex); };
        person(1, 1);
        const int firstChild = 2 + unions;
        for (int c = 0; c < (shared ? 3 : unions); ++c)
            person(firstChild + c, c % 2);
        for (int u = 0; u < unions; ++u) {
            const int wife = 2 + u;
            person(wife, 0);
            auto family = std::make_unique<TRodzina>();
            family->ID = 1000000 + u;
            family->IdMaz = 1;
            family->IdZona = wife;
            if (shared)
                for (int c = 0; c < 3; ++c)
                    family->Dzieci.push_back({firstChild + c, c + 1, 0, 0});
            else
                family->Dzieci.push_back({firstChild + u, 1, 0, 0});
            db.FindPersonById(1)->Rodziny.push_back(family->ID);
            db.FindPersonById(wife)->Rodziny.push_back(family->ID);
            db.AddRodzina(std::move(family));
        }
        LinkChildrenToParentFamilies(db);
    }
};

void unionsGraphFile(benchmark::State& state, bool shared) {
    ManyUnions unions(int(state.range(0)), shared);
    writeGraphFiles(state, unions.db);
}

void BM_GraphFileOfManyChildren(benchmark::State& state) { graphFile(state, false); }
BENCHMARK(BM_GraphFileOfManyChildren)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GraphFileOfOneChildListedOften(benchmark::State& state) { graphFile(state, true); }
BENCHMARK(BM_GraphFileOfOneChildListedOften)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GraphFileOfManyUnions(benchmark::State& state) { unionsGraphFile(state, state.range(1) != 0); }
BENCHMARK(BM_GraphFileOfManyUnions)
    ->ArgNames({"unions", "shared"})
    ->ArgsProduct({{1000, 2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
