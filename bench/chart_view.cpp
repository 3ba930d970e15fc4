// The ancestors chart on screen: (1) a page of the 32-slot couple view, 124
// person boxes with three-line texts, their links and number bubbles on the
// default background, drawn through the publication engine and rendered at
// 72 dpi (goal: under 50 ms); (2) the screen view painting that picture into
// a 1600 x 1000 canvas right after a zoom step and during a drag (goal:
// under 16 ms each). Zooming and panning never draw the page again.
//
// The box positions are those of the chart layout's ancestor columns,
// computed here: the layout itself is not part of this benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "ancestors_chart/AncestorsChart.h"
#include "ancestors_chart/ChartLinks.h"
#include "ancestors_chart/ChartPage.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "ancestors_chart/GFView.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"
#include "platform/Fonts.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

void EnsureApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_chart_view";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        ProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        ProductCode = QStringLiteral("YV");
        return a;
    }();
    (void)app;
}

// The default background of the program's project as the screen page
// draws it: rendered once for the print page (texture and mask) and kept
// as the background's picture file.
void RenderDefaultBackground() {
    static QTemporaryDir folder;
    GF_WachlarzDraw engine;
    GF_WachlarzProjekt& project = Projekt();
    RenderBackgroundImage(engine, project);
    project.Tlo.PlikTymczasowy = folder.filePath(QStringLiteral("background.jpg"));
    engine.BackgroundPicture.save(project.Tlo.PlikTymczasowy, "JPG");
}

// The couple view with 32 slots, every ancestor box filled.
void PrepareProject(GF_WachlarzProjekt& project) {
    project.SetChartDefaults(true);
    RenderDefaultBackground();
    project.ProbanKsiegaMalzenska = true;
    project.AddOneGeneration = true;
    const char* givenNames[] = {"Jan", "Anna", "Józef", "Maria", "Stanisław", "Zofia", "Władysław", "Helena"};
    for (int kind = 1; kind <= 2; ++kind) {
        for (int number = 1; number < 64; ++number) {
            YV_Osoba p;
            p.Numer = number;
            p.Type = kind;
            p.Plec = number % 2 == 0 ? 1 : 0;
            p.Imie = QString::fromUtf8(givenNames[number % 8]);
            p.Nazwisko = kind == 1 ? QStringLiteral("Kowalski") : QStringLiteral("Wiśniewska");
            int generation = 0;
            for (int v = number; v > 1; v >>= 1)
                ++generation;
            p.UrData.ParseText(QStringLiteral("12.03.") + QString::number(1950 - 25 * generation));
            p.UrMsc = QStringLiteral("Kraków");
            p.Zg = number > 1;
            p.cZgData.ParseText(QStringLiteral("1971"));
            p.ZgMsc = QStringLiteral("Łódź");
            project.OsobyWykresu.Add(p);
        }
    }
}

// The ancestor columns of the 32-slot couple view, each pair of boxes
// followed by their links.
int DrawAncestorColumns(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project) {
    const double W = engine.PageWidth, H = engine.PageHeight;
    const int N = 32;
    const int Gc = project.ChartGenerationCount();
    const double T0 = engine.CmToPoints(engine.ExtraHeight / 2 + project.PageMarginTop);
    const double P = (H - 2 * T0) / N;
    const double T = T0;
    const double L = engine.CmToPoints(project.PageMarginLeft + engine.ExtraWidth / 2);
    const double G = engine.MmToPoints(12), B = engine.MmToPoints(130), k = 4.5;
    const double cw = (W / 2 - L - B / 2 - k * G - engine.MmToPoints(10)) / k;
    const double pad = engine.MmToPoints(1);
    struct Column {
        int every;  // rows (i + 1) divisible by it
        double x, rowShift;
    };
    const Column columns[] = {{1, L, 0},
                              {2, L + cw + G, 0.5},
                              {4, L + 2 * cw + 2 * G, 1.5},
                              {8, L + 2.75 * cw + 2 * G, 3.5},
                              {16, L + 3.5 * cw + 2 * G, 7.5}};
    int counters[5] = {};
    int boxes = 0;
    for (int i = 0; i < N; ++i) {
        for (int c = 0; c < 5; ++c) {
            if ((i + 1) % columns[c].every != 0)
                continue;
            const int g = Gc - c;
            const double y = T + (i - columns[c].rowShift) * P + pad;
            const int n = counters[c];
            const qint64 leftNumber = project.ChartSlotIndex(g, true, n);
            const qint64 rightNumber = project.ChartSlotIndex(g, false, n);
            const double x = columns[c].x;
            DrawPersonBox(engine, {x, y, cw, P - 2 * pad, n % 2 == 1 ? 1 : 0, g, leftNumber, 1});
            DrawPersonBox(engine, {W - x - cw, y, cw, P - 2 * pad, n % 2 == 0 ? 1 : 0, g, rightNumber, 2});
            DrawAncestorLinks(engine, g, 1, leftNumber, true);
            DrawAncestorLinks(engine, g, 2, rightNumber, false);
            ++counters[c];
            boxes += 2;
        }
    }
    return boxes;
}

QImage DrawPage(GF_WachlarzDraw& engine, GF_WachlarzProjekt& project, int* boxes = nullptr) {
    BeginChartPage(engine, project, true);
    engine.SmallestFontSize = 999999;
    const int drawn = DrawAncestorColumns(engine, project);
    if (boxes)
        *boxes = drawn;
    QImage page = RenderChartPage(engine);
    engine.EndRun();
    return page;
}

void BM_ChartPageDrawnAndRendered(benchmark::State& state) {
    EnsureApplication();
    GF_WachlarzProjekt& project = Projekt();
    PrepareProject(project);
    GF_WachlarzDraw engine;
    int boxes = 0;
    for (auto _ : state) {
        const QImage page = DrawPage(engine, project, &boxes);
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["boxes"] = boxes;
    state.counters["frames"] = engine.FrameCount();
    if (const QByteArray out = qgetenv("RELAVO_BENCH_PNG"); !out.isEmpty())
        DrawPage(engine, project).save(QString::fromLocal8Bit(out));
}
BENCHMARK(BM_ChartPageDrawnAndRendered)->Unit(benchmark::kMillisecond);

// A view of the page bound to a 1600 x 1000 canvas.
struct ViewOfThePage {
    GF_WachlarzDraw engine;
    GFView view{engine};
    QImage canvas{1600, 1000, QImage::Format_RGB32};
    ViewOfThePage() {
        GF_WachlarzProjekt& project = Projekt();
        PrepareProject(project);
        const QImage page = DrawPage(engine, project);
        view.LoadImages(&page, nullptr);
        view.SetCanvas(true, &canvas, canvas.width(), canvas.height());
        view.Paint();
    }
};

void BM_ViewPaintAfterZoomStep(benchmark::State& state) {
    EnsureApplication();
    ViewOfThePage v;
    bool in = true;
    for (auto _ : state) {
        // In and out by turns around a point, so that every paint follows a
        // new zoom.
        v.view.ZoomStep(in, 700, 400);
        v.view.Paint();
        if (v.view.Zoom() >= v.view.MaxZoom() || v.view.Zoom() <= v.view.FitZoom())
            in = !in;
    }
    state.counters["zoom"] = v.view.Zoom();
}
BENCHMARK(BM_ViewPaintAfterZoomStep)->Unit(benchmark::kMillisecond);

void BM_ViewPaintDuringDrag(benchmark::State& state) {
    EnsureApplication();
    ViewOfThePage v;
    for (int i = 0; i < 4; ++i)
        v.view.ZoomStep(true, 800, 500);
    v.view.Paint();
    v.view.SetDragging(true);
    v.view.SetMouseDownPos(800, 500);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ % 200) - 100;
        v.view.SetMousePos(800 + dx, 500 - dx / 2);
        v.view.UpdateDrag();
        v.view.Paint();
    }
    v.view.SetDragging(false);
}
BENCHMARK(BM_ViewPaintDuringDrag)->Unit(benchmark::kMillisecond);

}  // namespace
