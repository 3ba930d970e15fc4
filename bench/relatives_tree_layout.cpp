// The relatives-tree layout of a generated 5,000-person family network,
// tree type 4 (relatives and in-laws): the walk, the writing of the graph
// file (both passes, with the PDF layer's text measuring), Graphviz's own
// run, the reading of its plain result and the family-line routing. The
// steps of the program together should take less than dot alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "FixedTreeMeasurer.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "platform/Fonts.h"
#include "relatives_tree/GraphvizLayout.h"
#include "relatives_tree/RelationLines.h"
#include "relatives_tree/SessionTextMeasurer.h"
#include "relatives_tree/TreeRunSetup.h"
#include "relatives_tree/TreeTextMeasurer.h"
#include "relatives_tree/VKDrzewo.h"

namespace {

// Person IDs run from 1 without gaps, and past the 24 founders each new person is made only while
// nextPerson <= kPersons, so no ID exceeds this.
constexpr int kPersons = 5000;

// The static's initialiser runs once, so every caller may ask again. The platform variable must be
// set before the application is constructed, and argc and argv are static because QGuiApplication
// keeps referring to them while it lives.
void ensureApplication() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_relatives_tree_layout";
        static char* argv[] = {name, nullptr};
        auto* a = new QGuiApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        return a;
    }();
    (void)app;
}

// Generations of couples: children of different families marry each other,
// the rest marry newcomers without parents, so that everyone is linked to
// everyone through parents, children and marriages.
struct Network {
    VKBaza db;
    int probant = -1;

    Network() {
        // A fixed seed repeats the same draws on every run, which keeps timings comparable.
        // next(n) gives 0 .. n - 1 and needs n > 0; the shift drops the low bits, which repeat
        // after short periods in a generator modulo 2^32.
        quint32 seed = 2024;
        const auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(n));
        };
        int nextPerson = 1;
        int nextFamily = 100000;
        const auto person = [&](int sex, int year) {
            auto p = std::make_unique<TDaneOsoby>();
            p->ID = nextPerson++;
            p->Plec = sex;
            p->Nazwisko = sex == 1 ? "Kowalski" : "Kowalska";
            p->ImiePierwsze = sex == 1 ? "Stanisław" : "Józefa";
            p->ImieDrugie = "Maria";
            p->MiejsceUr = "Łódź";
            // Day 5, month 3 and year 1725 give "#105031725". Days stop at 28, so every month has
            // the drawn date.
            p->DataUr.FromStorageText(QStringLiteral("#1%1%2%3")
                                          .arg(1 + next(28), 2, 10, QChar('0'))
                                          .arg(1 + next(12), 2, 10, QChar('0'))
                                          .arg(year));
            return db.AddOsoba(std::move(p))->ID;
        };
        // Links the couple both ways: their IDs in the family, the family's ID in each of them.
        // Both persons must already be in db, and f->ID has to be read before the move empties f.
        const auto marry = [&](int husband, int wife) {
            auto f = std::make_unique<TRodzina>();
            f->ID = nextFamily++;
            f->IdMaz = husband;
            f->IdZona = wife;
            db.FindPersonById(husband)->Rodziny.push_back(f->ID);
            db.FindPersonById(wife)->Rodziny.push_back(f->ID);
            return db.AddRodzina(std::move(f));
        };
        std::vector<TRodzina*> families;
        for (int i = 0; i < 12; ++i)
            families.push_back(marry(person(1, 1700), person(0, 1702)));
        // One round per generation, born 25 years after the last. If the children use up the
        // limit, no marriage loop runs, families stays empty and the break ends the work; if
        // newcomers use it up, the loop condition does.
        for (int generation = 1; nextPerson <= kPersons; ++generation) {
            std::vector<int> sons, daughters;
            for (TRodzina* f : families) {
                const int children = 1 + next(4);
                for (int c = 0; c < children && nextPerson <= kPersons; ++c) {
                    const int sex = next(2);
                    const int id = person(sex, 1700 + 25 * generation);
                    f->Dzieci.push_back({id, c + 1, 0, 0});
                    (sex == 1 ? sons : daughters).push_back(id);
                }
            }
            families.clear();
            // Sons marry daughters of other families in a shuffled order;
            // the others marry newcomers.
            for (size_t i = daughters.size(); i > 1; --i)
                std::swap(daughters[i - 1], daughters[size_t(next(int(i)))]);
            // With 30 sons and 26 daughters, 26 couples form by index and the last 4 sons marry
            // newcomers. Since pairs is the shorter length, at most one of the two newcomer loops
            // has work.
            const size_t pairs = std::min(sons.size(), daughters.size());
            for (size_t i = 0; i < pairs && nextPerson <= kPersons; ++i)
                families.push_back(marry(sons[i], daughters[i]));
            for (size_t i = pairs; i < sons.size() && nextPerson <= kPersons; ++i)
                families.push_back(marry(sons[i], person(0, 1700 + 25 * generation)));
            for (size_t i = pairs; i < daughters.size() && nextPerson <= kPersons; ++i)
                families.push_back(marry(person(1, 1700 + 25 * generation), daughters[i]));
            if (families.empty())
                break;
            // The husband of the first couple formed in generation 4 becomes the tree's starting
            // person, so there are older generations as well as younger ones around him. The test
            // on probant keeps the first choice.
            if (probant < 0 && generation == 4)
                probant = families.front()->IdMaz;
        }
        LinkChildrenToParentFamilies(db);
    }
};

// Built on the first call and kept for the whole process. Each call also points gAktualnaBaza at
// it, which resetMarks relies on.
Network& network() {
    static Network n;
    gAktualnaBaza = &n.db;
    return n;
}

// Every Layout has its own directory, so benchmarks with a Layout of their own never overwrite the
// graph file of the shared one. They do share the network and the marks on its families.
struct Layout {
    QTemporaryDir dir;
    VKDrzewo tree;
    explicit Layout(std::shared_ptr<TreeTextMeasurer> measurer) {
        ensureApplication();
        Network& n = network();
        tree.Ustawienia.Probant = n.probant;
        tree.Ustawienia.TypDrzewa = 4;
        tree.Ustawienia.PlikGrafu = dir.filePath("vk.dot");
        tree.SetTextMeasurer(std::move(measurer));
    }
    // The marks sit on the database's families, not on the tree, so they outlast a run and have to
    // be cleared before a new one.
    void resetMarks() {
        for (const auto& f : gAktualnaBaza->Rodziny)
            f->DrzewoTryb = f->DrzewoOdOsoby = 0;
    }
    // The measuring pass comes first, the writing pass second. Marks and NajwyzszaRamkaOsoby are
    // reset only before the first, so the second starts from what the first left in them.
    bool bothPasses() {
        resetMarks();
        tree.Ustawienia.PrzebiegPomiarowy = true;
        tree.Ustawienia.NajwyzszaRamkaOsoby = 0;
        tree.Measurer().Start();
        bool ok = tree.CreateTree();
        tree.Measurer().Stop();
        tree.Ustawienia.PrzebiegPomiarowy = false;
        tree.Measurer().Start();
        // A failed first pass skips the second CreateTree, yet each Start still gets its Stop.
        ok = ok && tree.CreateTree();
        tree.Measurer().Stop();
        return ok;
    }
};

// One laid-out graph shared by the reading and routing benchmarks.
Layout& laidOut() {
    // Made by the first benchmark that asks, before its timed loop. It is never deleted, so the
    // returned reference holds until the process ends.
    static Layout* layout = [] {
        auto* l = new Layout(std::make_shared<SessionTextMeasurer>());
        const QString dot = QStandardPaths::findExecutable("dot");
        // The checks run in order: both passes must have written the graph file before dot can
        // read it. qFatal ends the program, so no caller sees an unfinished layout.
        if (!l->bothPasses() || dot.isEmpty() || !RunGraphvizDot(l->tree, l->tree.Ustawienia.PlikGrafu, dot))
            qFatal("cannot lay out the benchmark tree");
        return l;
    }();
    return *layout;
}

// Times one CreateTree per iteration, with the fixed measurer and without the Start and Stop
// around each pass in bothPasses.
void BM_Walk(benchmark::State& state) {
    Layout l(std::make_shared<FixedTreeMeasurer>());
    for (auto _ : state) {
        l.resetMarks();
        benchmark::DoNotOptimize(l.tree.CreateTree());
    }
    state.counters["persons"] = l.tree.Ustawienia.ZapisaneOsoby.Count();
    // A family reached twice in one wave is written twice.
    state.counters["family_nodes"] = l.tree.Ustawienia.ZapisaneRodziny.Count();
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

void BM_DotWritingBothPasses(benchmark::State& state) {
    Layout l(std::make_shared<SessionTextMeasurer>());
    for (auto _ : state)
        benchmark::DoNotOptimize(l.bothPasses());
}
BENCHMARK(BM_DotWritingBothPasses)->Unit(benchmark::kMillisecond);

void BM_GraphvizDot(benchmark::State& state) {
    Layout& l = laidOut();
    // Looked up outside the loop, so that only the run of dot is timed.
    const QString dot = QStandardPaths::findExecutable("dot");
    for (auto _ : state)
        benchmark::DoNotOptimize(RunGraphvizDot(l.tree, l.tree.Ustawienia.PlikGrafu, dot));
}
BENCHMARK(BM_GraphvizDot)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlainReading(benchmark::State& state) {
    Layout& l = laidOut();
    for (auto _ : state) {
        // Empties the tree so that boxes do not pile up over the iterations; the counters below
        // then describe one reading.
        l.tree.Clear();
        benchmark::DoNotOptimize(l.tree.ReadPlainLayout(l.tree.Ustawienia.PlikGrafu + ".plain"));
    }
    state.counters["persons"] = l.tree.GetPersonCount();
    state.counters["families"] = l.tree.GetFamilyCount();
}
BENCHMARK(BM_PlainReading)->Unit(benchmark::kMillisecond);

void BM_Routing(benchmark::State& state) {
    Layout& l = laidOut();
    for (auto _ : state) {
        // Routing needs freshly read boxes each time, not ones an earlier iteration has already
        // routed, so the clearing and reading are repeated with the clock stopped.
        state.PauseTiming();
        l.tree.Clear();
        l.tree.ReadPlainLayout(l.tree.Ustawienia.PlikGrafu + ".plain");
        state.ResumeTiming();
        benchmark::DoNotOptimize(l.tree.BuildFamilyLines());
    }
    state.counters["unrouted"] = l.tree.Ustawienia.LiczbaLiniiPozaTorami;
}
BENCHMARK(BM_Routing)->Unit(benchmark::kMillisecond);

// The routing and the line geometry of a man in N unions laid out in a row,
// each union with a wife of its own and three children shared with the
// next unions (union k has children k .. k+2): his line to each union needs
// the places of all his unions, and every union line a routing entry of its
// level. Graphviz is left out; its boxes are placed here.
void BM_ManyUnionsRouting(benchmark::State& state) {
    ensureApplication();
    const int unions = int(state.range(0));
    VKBaza db;
    const auto person = [&db](int id, int sex) {
        auto p = std::make_unique<TDaneOsoby>();
        p->ID = id;
        p->Plec = sex;
        db.AddOsoba(std::move(p));
    };
    // The ID ranges stay apart while unions + 2 is at most 100,000; the largest argument used is
    // 20,000.
    constexpr int kHusband = 1, kWives = 100000, kChildren = 200000, kUnions = 300000;
    person(kHusband, 1);
    for (int k = 0; k < unions; ++k)
        person(kWives + k, 0);
    // Two more children than unions: of 1,000 unions the last, k = 999, has children 999 .. 1001,
    // which makes 1,002.
    for (int c = 0; c < unions + 2; ++c)
        person(kChildren + c, c % 2);
    for (int k = 0; k < unions; ++k) {
        auto f = std::make_unique<TRodzina>();
        f->ID = kUnions + k;
        f->IdMaz = kHusband;
        f->IdZona = kWives + k;
        for (int c = 0; c < 3; ++c)
            f->Dzieci.push_back({kChildren + k + c, c + 1, 0, 0});
        db.FindPersonById(kHusband)->Rodziny.push_back(f->ID);
        db.FindPersonById(kWives + k)->Rodziny.push_back(f->ID);
        db.AddRodzina(std::move(f));
    }
    LinkChildrenToParentFamilies(db);
    gAktualnaBaza = &db;
    // Fills a box as soon as it is added, so no reference to it is held across later additions.
    const auto place = [](VKDrzewoItem& box, double x, double y) {
        box.X = x;
        box.Y = box.BazoweY = y;
        box.Szerokosc = 1;
        box.Wysokosc = 0.5;
    };
    for (auto _ : state) {
        state.PauseTiming();
        VKDrzewo tree;
        // For 1,000 unions he stands at x = 1000, between the wives at 999 and 1001. An odd number
        // of unions would put him on a wife's place.
        place(tree.AddPersonItem(*db.FindPersonById(kHusband)), unions, 0);
        for (int k = 0; k < unions; ++k) {
            const QString family = QStringLiteral("f_%1").arg(kUnions + k);
            place(tree.AddPersonItem(*db.FindPersonById(kWives + k)), 2.0 * k + 1, 0);
            place(tree.AddFamilyItem(*db.FindFamilyById(kUnions + k)), 2.0 * k, 1);
            // Relations name their ends by key: a bare number for a person, "f_" and the ID for a
            // family, such as "f_300000". Each union adds five, two from the partners and three to
            // the children.
            tree.AddRelation(QString::number(kHusband), family);
            tree.AddRelation(QString::number(kWives + k), family);
            for (int c = 0; c < 3; ++c)
                tree.AddRelation(family, QString::number(kChildren + k + c));
        }
        for (int c = 0; c < unions + 2; ++c)
            place(tree.AddPersonItem(*db.FindPersonById(kChildren + c)), 2.0 * c, 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(tree.BuildFamilyLines());
        // Built once for all relations, and only after BuildFamilyLines has routed the tree it is
        // given.
        const RelationLines lines(tree);
        for (int i = 0; i < tree.GetRelationCount(); ++i)
            benchmark::DoNotOptimize(lines.ComputeGeometry(tree.GetRelation(i)));
    }
    // db is local and dies on return, so the global must not go on pointing at it.
    gAktualnaBaza = nullptr;
    state.counters["unions"] = unions;
}
BENCHMARK(BM_ManyUnionsRouting)->Arg(1000)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
