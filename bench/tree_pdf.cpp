// The relatives tree of a generated 5,000-person database (relatives and
// in-laws of the first person, tree type 4) laid out once by Graphviz, then
// drawn into a chart document and saved: the two steps of the chart
// document timed apart, with the peak memory of the process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "database/ChartLabels.h"
#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "relatives_tree/ChartDocument.h"
#include "relatives_tree/ChartDrawing.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeDisplayStyle.h"
#include "relatives_tree/TreeRunSetup.h"
#include "tools/KinmaraGenerator.h"

namespace {

constexpr int kPersons = 5000;

// The laid-out chart, made once for all runs; null when the layout failed.
struct LaidOutChart {
    // Holds the database, the graph file and the saved document, so it has to live as long as the
    // chart.
    QTemporaryDir dir;
    std::unique_ptr<TWidok> view;
    QString error;

    // The steps depend on each other: the application comes before fonts and applicationDirPath,
    // the database before the links between its families, the project settings before the view
    // prepared from them. A failure returns early with error set and view null.
    LaidOutChart() {
        static int argc = 1;
        static char name[] = "bench_tree_pdf";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/relavo");

        const QString data = dir.filePath("rodzina.vk8");
        QFile file(data);
        if (!file.open(QIODevice::WriteOnly) || file.write(KinmaraGenerator::Generate(kPersons)) < 0) {
            error = "cannot write the database";
            return;
        }
        // Closing flushes buffered data, so the loader finds the complete file.
        file.close();
        gAktualnaBaza = &gBazaGlobalna;
        if (!DM.LoadDatabase(gBazaGlobalna, data)) {
            error = "cannot load the database";
            return;
        }
        LinkChildrenToParentFamilies(gBazaGlobalna);
        GF_WachlarzProjekt& project = Projekt();
        project.SetTreeDefaults(true);
        project.VKGEDCOMFileName = data;
        project.TypDrzewa = 4;
        project.ProbantID = 1;
        view = std::make_unique<TWidok>();
        PrepareTreeView(*view, project, 1, dir.filePath("vk.dot"));
        view->SetCanvasSize(100, 100);
        FillDisplayStyleFromKeys(gDaneOsobyDisplayStyle, view->Drzewo.Ustawienia);
        if (!view->Drzewo.BuildWithGraphviz()) {
            // The message belongs to the view, so it is copied before reset destroys it.
            error = "layout failed (is Graphviz installed?) " + view->Drzewo.Ustawienia.Komunikat;
            view.reset();
            return;
        }
        // BuildFamilyLines returns the height its lines add to the chart; it is added before
        // PrepareLayout works on the view.
        view->Drzewo.Wysokosc += view->Drzewo.BuildFamilyLines();
        PrepareLayout(*view);
    }
};

LaidOutChart& Chart() {
    static LaidOutChart chart;
    return chart;
}

// The first call of Chart() does the whole layout before the loop, so no iteration includes it.
// Each iteration draws the document anew and saves it over the same path.
void BM_TreePdf(benchmark::State& state) {
    LaidOutChart& chart = Chart();
    if (!chart.view) {
        state.SkipWithError(chart.error.toStdString().c_str());
        return;
    }
    const QString path = chart.dir.filePath("Relavo - Projekt1.pdf");
    double drawSeconds = 0, saveSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!DrawChartDocument(*chart.view, nullptr, 1.0, kOnePageName)) {
            state.SkipWithError("drawing failed");
            return;
        }
        // This one reading ends the drawing and starts the saving, so the two times join without a
        // gap or overlap.
        const auto drawn = std::chrono::steady_clock::now();
        if (!SaveChartDocument(path)) {
            state.SkipWithError("saving failed");
            return;
        }
        const auto saved = std::chrono::steady_clock::now();
        drawSeconds += std::chrono::duration<double>(drawn - start).count();
        saveSeconds += std::chrono::duration<double>(saved - drawn).count();
    }
    // Averages per iteration: 1.5 s of drawing over 3 iterations gives 1.5 / 3 * 1000 = 500 ms.
    const double runs = double(state.iterations());
    state.counters["draw_ms"] = drawSeconds / runs * 1000;
    state.counters["save_ms"] = saveSeconds / runs * 1000;
    state.counters["boxes"] = chart.view->Drzewo.GetPersonCount() + chart.view->Drzewo.GetFamilyCount();
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    // The peak covers the whole process so far, including generating, loading and laying out the
    // database, not just drawing and saving.
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}
BENCHMARK(BM_TreePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
