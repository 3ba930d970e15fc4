// A whole book with the edition's defaults and every section the program
// draws, offscreen, from the person set to the saved file, as "Pokaż
// księgę" makes it (MakeBookPdf): a descendants book of a generated
// Kinmara file of N persons (the founder's descendants and their spouses,
// about N book entries), and an ancestors book of a collapsed pedigree of G
// generations (each generation four persons, the children of the two
// couples above marrying each other), an ancestors book of a full pedigree
// of G generations (2^G - 1 persons, none twice), an ancestors book of a
// single line of G generations (one couple each, numbers of G binary
// digits), a descendants book of a father of N children (and of a couple of
// N children in a Kinmara file whose children list their parents' family
// among their own), one of a man in N
// unions (a child each, three children listed in every union, or those
// with one wife in every union), and ancestors
// books of a royal house's file of about 300, 1,000 and 3,000 pages, made
// with the heap reserves of the PDF save's writers and without them (each
// case is best run in a process of its own, as a user's first book is
// made: the C library slides its heap limits after the first large blocks
// a process frees). Counters: the seconds of each phase,
// the pages, the book entries and the process's peak memory (run one
// benchmark per process to read it, e.g. --benchmark_filter=BM_Descendants/5000).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>

#include "ancestors_chart/BookRoad.h"
#include "book/PlacePhrase.h"
#include "core/Globals.h"
#include "platform/Fonts.h"
#include "platform/HeapReserve.h"
#include "platform/MessageService.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"
#include "tools/CollapsedPedigree.h"
#include "tools/DeepLinePedigree.h"
#include "tools/FullPedigree.h"
#include "tools/KinmaraGenerator.h"
#include "tools/LargeFamily.h"
#include "tools/RoyalPedigree.h"

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

void Start(const QString& programName) {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_book_build";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        Msg::SetAnswerer([](const Msg::Request& r) {
            return r.kind == Msg::Kind::RadioChoice ? Msg::Reply{r.defaultChoice, QString()} : Msg::UnattendedReply(r);
        });
        return a;
    }();
    (void)app;
    ProgramStartup::InitializeForTools(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + programName));
    ProgramStartup::SetDataFolders(Folder().path() + "/" + programName + "/");
    PlaceDictionary().Prompt = nullptr;
    PlaceDictionary().WriteFile = false;
    GenealogyModel().PobieranieWlaczone = false;
    GlobalGedcomReader().PokazBledy = false;
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Folder().path() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void MakeBook(benchmark::State& state, const QString& programName, const QString& dataFile, int probant,
              const QString& xref) {
    Start(programName);
    const QString pdf = Folder().path() + "/ksiega.pdf";
    // The wizard knows a GEDCOM probant by both the cross-reference and the ID.
    if (!xref.isEmpty()) {
        const VK_Osoba* person = GenealogyModel().Open(dataFile, false, DownloadFolder)
                                     ? GenealogyModel().FindPerson(-1, xref)
                                     : nullptr;
        if (!person) {
            state.SkipWithError("no probant");
            return;
        }
        probant = person->ID;
    }
    for (auto _ : state) {
        GF_WachlarzProjekt& project = Projekt();
        project.SetDefaults(true);
        project.VKGEDCOMFileName = dataFile;
        project.ProbantID = probant;
        project.GEDCOM_ID = xref;
        project.ProbantText = QStringLiteral("Probant");
        GenealogyModel().OtwartyPlik.clear();  // every iteration reads the file, as a first build does
        if (!MakeBookPdf(project, dataFile, pdf)) {
            state.SkipWithError("the book was not made");
            return;
        }
    }
    const BookRoadReport& road = LastBookRoad();
    for (const BookBuildReport::Phase& phase : road.Phases)
        state.counters[phase.Name.toStdString() + "_s"] = phase.Seconds;
    for (const BookBuildReport::Phase& phase : road.Book.Phases)
        state.counters[phase.Name.toStdString() + "_s"] = phase.Seconds;
    state.counters["pages"] = road.Book.PageCount;
    state.counters["entries"] = Projekt().UkladStron.GetPersonCount();
    state.counters["peak_MB"] = Platform::PeakMemoryMb();
}

void BM_Descendants(benchmark::State& state) {
    const int persons = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("potomkowie_%1.vk8").arg(persons), KinmaraGenerator::Generate(persons));
    MakeBook(state, QStringLiteral("nestoria"), file, 1, QString());
}

void BM_CollapsedPedigree(benchmark::State& state) {
    const int generations = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("przodkowie_%1.ged").arg(generations), CollapsedPedigree::Generate(generations));
    MakeBook(state, QStringLiteral("orvalis"), file, -1, QStringLiteral("P"));
}

// Every ancestor of G generations, none twice (2^G - 1 persons).
void BM_FullPedigree(benchmark::State& state) {
    const int generations = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("rodowod_%1.ged").arg(generations), FullPedigree::Generate(generations));
    MakeBook(state, QStringLiteral("orvalis"), file, -1, QStringLiteral("I1"));
}

// The descendants of a father of N children.
void BM_LargeFamily(benchmark::State& state) {
    const int children = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("rodzina_%1.ged").arg(children), LargeFamily::Generate(children));
    MakeBook(state, QStringLiteral("nestoria"), file, -1, QStringLiteral("P"));
}

// The descendants of a couple of N children in a Kinmara file whose children
// name their parents' family among their own: N + 2 entries.
void BM_KinmaraLargeFamily(benchmark::State& state) {
    const int children = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("rodzina_%1.vk8").arg(children), KinmaraGenerator::LargeFamily(children));
    MakeBook(state, QStringLiteral("nestoria"), file, 1, QString());
}

// The descendants of a man in N unions, each with a child of its own
// (shape 0), all with the same three children (shape 1), and those with the
// same wife too (shape 2).
void BM_ManyUnions(benchmark::State& state) {
    const int unions = int(state.range(0));
    const int shape = int(state.range(1));
    const QString file = WriteFile(QStringLiteral("zwiazki_%1_%2.ged").arg(unions).arg(shape),
                                   LargeFamily::ManyUnions(unions, shape != 0, shape == 2));
    MakeBook(state, QStringLiteral("nestoria"), file, -1, QStringLiteral("P"));
}

// One couple in each of G generations: ancestor numbers of G binary digits.
void BM_SingleLine(benchmark::State& state) {
    const int generations = int(state.range(0));
    const QString file = WriteFile(QStringLiteral("linia_%1.ged").arg(generations), DeepLinePedigree::Generate(generations));
    MakeBook(state, QStringLiteral("orvalis"), file, -1, QStringLiteral("P"));
}

// An ancestors book of a royal house's file: persons, ancestors at most in a
// generation and generations, for a book of about `pages` pages (ancestors
// standing in the line many times, long names and titles, places of three
// parts). The save's writers hold heap reserves unless `reserve` is 0.
void BM_RoyalAncestry(benchmark::State& state) {
    struct Shape {
        int pages, persons, width, generations;
    };
    static const Shape shapes[] = {{300, 3000, 22, 17}, {1000, 3000, 60, 22}, {3000, 5000, 19, 164}};
    const int pages = int(state.range(0));
    const auto shape = std::find_if(std::begin(shapes), std::end(shapes), [&](const Shape& s) { return s.pages == pages; });
    if (shape == std::end(shapes)) {
        state.SkipWithError("no royal file of that size");
        return;
    }
    const QString file = WriteFile(QStringLiteral("royal_%1.ged").arg(pages),
                                   RoyalPedigree::Generate(shape->persons, shape->width, shape->generations));
    Platform::AllowHeapReserves(state.range(1) != 0);
    MakeBook(state, QStringLiteral("orvalis"), file, -1, QStringLiteral("I1"));
    Platform::AllowHeapReserves(true);
}

}  // namespace

BENCHMARK(BM_Descendants)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CollapsedPedigree)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FullPedigree)->Arg(12)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LargeFamily)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KinmaraLargeFamily)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ManyUnions)
    ->ArgNames({"unions", "shape"})
    ->ArgsProduct({{1000, 2000, 20000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SingleLine)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RoyalAncestry)
    ->ArgNames({"pages", "reserve"})
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->MeasureProcessCPUTime()  // the writers' threads too
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
