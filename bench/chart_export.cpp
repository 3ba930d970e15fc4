// The ancestors chart at its largest: the couple view with 32 slots, every
// ancestor box and seven children filled with generated Polish names,
// silhouettes, curved lines, number bubbles and the default background.
// (1) BuildAncestorsChart in export mode to the encrypted PDF file (goal:
// under 1 s); (2) the screen rebuild the editor runs after every change,
// BuildAncestorsChart in screen mode (goal: 100 ms); (3) the export with a
// distinct 1-megapixel JPEG photo in every box (each is decoded and encoded
// again for the file). Counters: frames, file size and the process's peak
// memory (run one benchmark at a time with --benchmark_filter for its own
// peak).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ancestors_chart/AncestorsChart.h"
#include "ancestors_chart/GFView.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Miniatury.h"
#include "platform/Fonts.h"
#include "platform/ProcessMemory.h"
#include "projects/FileTemplates.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

void EnsureApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_chart_export";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        ProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        FileTemplates().Folder = ProgramFolder + QStringLiteral("/IMG/");
        FileTemplates().Haslo = QString::fromLatin1(TemplatePassPhrase());
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        ProductCode = QStringLiteral("YV");
        TempFolder = Folder().path() + QStringLiteral("/");
        Miniatury().Folder.clear();
        return a;
    }();
    (void)app;
}

const char* const kMen[] = {"Jan", "Józef", "Stanisław", "Władysław", "Tadeusz", "Kazimierz", "Antoni", "Franciszek"};
const char* const kWomen[] = {"Maria", "Anna", "Zofia", "Helena", "Jadwiga", "Stanisława", "Janina", "Krystyna"};
const char* const kSurnames[] = {"Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kamiński", "Lewandowski",
                                 "Zieliński", "Szymański", "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski"};
const char* const kPlaces[] = {"Kraków", "Łódź", "Wieliczka", "Tarnów", "Rzeszów", "Częstochowa", "Gdańsk"};

// A distinct 1200 × 900 photo: a gradient and a disc in the box's colours.
QString MakePhoto(int index) {
    const QString path = Folder().filePath(QStringLiteral("photo_%1.jpg").arg(index));
    if (QFileInfo::exists(path))
        return path;
    QImage image(1200, 900, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1200, 900);
    g.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 230));
    g.setColorAt(1, QColor::fromHsv((index * 91) % 360, 200, 90));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor::fromHsv((index * 53) % 360, 255, 255));
    p.drawEllipse(QPointF(600 + index % 200, 450), 300, 250);
    p.end();
    image.save(path, "JPG", 90);
    return path;
}

void AddPerson(GF_WachlarzProjekt& project, qint64 number, int kind, int sex, int generation, int index,
               bool photos) {
    YV_Osoba p;
    p.Numer = number;
    p.Type = kind;
    p.Plec = sex;
    p.Imie = QString::fromUtf8(sex == 1 ? kMen[index % 8] : kWomen[index % 8]);
    QString surname = QString::fromUtf8(kSurnames[(index / 3) % 12]);
    if (sex == 0 && surname.endsWith(QStringLiteral("ski")))
        surname.replace(surname.size() - 1, 1, QStringLiteral("a"));
    p.Nazwisko = surname;
    p.UrData.ParseText(QStringLiteral("%1.%2.%3").arg(1 + index % 28).arg(1 + index % 12).arg(1990 - 27 * generation));
    p.UrMsc = QString::fromUtf8(kPlaces[index % 7]);
    p.Zg = generation > 1;
    if (p.Zg) {
        p.cZgData.ParseText(QString::number(2040 - 27 * generation));
        p.ZgMsc = QString::fromUtf8(kPlaces[(index + 3) % 7]);
    }
    if (photos)
        p.AddPhoto(MakePhoto(index));
    project.OsobyWykresu.Add(p);
}

// The couple view with 32 slots: 2 × 63 ancestors and 7 children.
void PrepareProject(GF_WachlarzProjekt& project, bool photos) {
    project.SetChartDefaults(true);
    project.ProbanKsiegaMalzenska = true;
    project.ProbantAddRodzenstwo = false;
    project.AddOneGeneration = true;
    project.PageSchematGraficznyStylLinii = 1;  // curved
    int index = 0;
    for (int kind = 1; kind <= 2; ++kind)
        for (qint64 number = 1; number < 64; ++number) {
            int generation = 0;
            for (qint64 v = number; v > 0; v >>= 1)
                ++generation;
            const int sex = number == 1 ? (kind == 1 ? 1 : 0) : number % 2 == 0 ? 1 : 0;
            AddPerson(project, number, kind, sex, generation, index++, photos);
        }
    for (int n = 1; n <= 7; ++n)
        AddPerson(project, n, YV_Osoba::KindChildrenRow, n % 2, 0, index++, photos);
}

// What the editor does once: the page background rendered for the screen.
void RenderBackground(GF_WachlarzDraw& engine) {
    RenderBackgroundImage(engine, *engine.Project);
    ScreenView().LoadImages(nullptr, &engine.BackgroundPicture);
}

void Export(benchmark::State& state, bool photos) {
    EnsureApplication();
    GF_WachlarzProjekt& project = Projekt();
    PrepareProject(project, photos);
    GF_WachlarzDraw engine;
    engine.Project = &project;
    const QString path = Folder().filePath(photos ? QStringLiteral("photos.pdf") : QStringLiteral("chart.pdf"));
    for (auto _ : state) {
        if (!BuildAncestorsChart(engine, ChartExportMode, path))
            state.SkipWithError("the chart was not written");
    }
    state.counters["frames"] = engine.FrameCount();
    state.counters["file_KB"] = double(QFileInfo(path).size() / 1024);
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

void BM_ChartExportEncrypted(benchmark::State& state) { Export(state, false); }
BENCHMARK(BM_ChartExportEncrypted)->Unit(benchmark::kMillisecond);

void BM_ChartScreenRebuild(benchmark::State& state) {
    EnsureApplication();
    GF_WachlarzProjekt& project = Projekt();
    PrepareProject(project, false);
    GF_WachlarzDraw engine;
    engine.Project = &project;
    RenderBackground(engine);
    for (auto _ : state) {
        engine.StartFontSize = 0;
        engine.SmallestFontSize = 999999;
        BuildAncestorsChart(engine, ChartScreenMode);
        benchmark::DoNotOptimize(engine.ChartPicture.constBits());
    }
    state.counters["frames"] = engine.FrameCount();
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
    if (const QByteArray out = qgetenv("RELAVO_BENCH_PNG"); !out.isEmpty())
        engine.ChartPicture.save(QString::fromLocal8Bit(out));
}
BENCHMARK(BM_ChartScreenRebuild)->Unit(benchmark::kMillisecond);

void BM_ChartExportWithAPhotoInEveryBox(benchmark::State& state) { Export(state, true); }
BENCHMARK(BM_ChartExportWithAPhotoInEveryBox)->Unit(benchmark::kMillisecond);

}  // namespace
