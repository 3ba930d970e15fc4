// Reading a project file and the program's settings ini as the program does
// (opening a project; the start), for files far beyond what the program
// writes: a real project or settings file with lines added up to a size,
// as a damaged file or one made by hand may be. Each is read at a size and
// at twice that size, the second about the largest its reader takes
// (XJ_Settings::kLargestProjectFile, IniFile::kLargestIniFile).
// Goal: time and memory linear in the size; the largest file in a second or
// two. (A 100 MB book project took 4-12 s and 0.4 GB, and a start with a
// 60 MB settings file 7.6 s, while the lines were split after a replace of
// the line breaks, whose time grew with the square of the size.)
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"
#include "platform/ProcessMemory.h"
#include "platform/TextCodec.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFiles.h"
#include "relatives_tree/TreeSettingsKeys.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {

// Freed memory stays with the process, so that every iteration measures the
// work itself and not the system handing pages back and forth.
const bool kKeepHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();

constexpr qint64 kMegabyte = 1024 * 1024;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// The file `start` (UTF-16, as the program writes projects, or UTF-8 for
// the ini) with lines made by `line` appended while it stays within `bytes`
// (the lines are ASCII but for a few letters).
template <typename Line>
QString Grown(const QString& name, const QString& start, qint64 bytes, Platform::TextEncoding encoding,
              Line line) {
    const QString path = Folder().filePath(name);
    if (QFile::exists(path))
        return path;
    const qint64 width = encoding == Platform::TextEncoding::Utf16LE ? 2 : 1;
    const qint64 room = bytes - 2 - (width == 1 ? bytes / 8 : 0);  // the mark, the letters of two bytes
    QString text = start;
    text.reserve(qsizetype(bytes / width));
    for (int n = 0;; ++n) {
        const QString next = line(n) + QStringLiteral("\r\n");
        if ((text.size() + next.size()) * width > room)
            break;
        text += next;
    }
    Platform::WriteTextFile(path, text, encoding);
    return path;
}

// A file the program wrote, as text.
QString WrittenText(const QString& path) {
    QString text;
    Platform::ReadTextFile(path, text);
    return text;
}

// A book project with the program's own keys, and then keys of no field.
QString BookProjectOf(qint64 bytes) {
    const QString written = Folder().filePath(QStringLiteral("written.ovb"));
    GF_WachlarzProjekt project;
    project.SetDefaults(true);
    ExchangeBookProjectFile(project, false, written, true);
    return Grown(QStringLiteral("book_%1.ovb").arg(bytes), WrittenText(written), bytes,
                 Platform::TextEncoding::Utf16LE,
                 [](int n) { return QStringLiteral("Project_Wypelnienie%1=wartość numer %1").arg(n); });
}

// A relatives-tree project with every tree setting, and then settings of no
// key of the tree.
QString TreeProjectOf(qint64 bytes) {
    const QString written = Folder().filePath(QStringLiteral("written.rlz"));
    GF_WachlarzProjekt project;
    project.SetDefaults(true);
    for (const TreeKeySpec& key : TreeSettingsKeys())
        project.Atrybuty.push_back({QString::fromLatin1(key.Name), TreeKeyDefaultText(key)});
    ExchangeTreeProjectFile(project, false, written);
    return Grown(QStringLiteral("tree_%1.rlz").arg(bytes), WrittenText(written), bytes,
                 Platform::TextEncoding::Utf16LE,
                 [](int n) { return QStringLiteral("Atr_Wypelnienie%1=wartość numer %1").arg(n); });
}

// The program's settings, and then a section of many keys.
QString SettingsIniOf(qint64 bytes) {
    IniFile settings;
    ProgramStartup::ExchangeProgramSettings(settings, false);
    return Grown(QStringLiteral("settings_%1.ini").arg(bytes), settings.ToText() + QStringLiteral("[Wypelnienie]\r\n"),
                 bytes, Platform::TextEncoding::Utf8,
                 [](int n) { return QStringLiteral("Klucz%1=wartość numer %1").arg(n); });
}

void report(benchmark::State& state, qint64 bytes) {
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = double(bytes) / kMegabyte;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

void BM_ReadBookProject(benchmark::State& state) {
    const qint64 bytes = state.range(0) * kMegabyte;
    const QString path = BookProjectOf(bytes);
    for (auto _ : state) {
        GF_WachlarzProjekt project;
        if (!ExchangeBookProjectFile(project, true, path, true))
            state.SkipWithError("the project was not read");
        benchmark::DoNotOptimize(project.Szerokosc);
    }
    report(state, bytes);
}
BENCHMARK(BM_ReadBookProject)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The project, and every tree setting looked up in it as the settings
// window and the run take them.
void BM_ReadTreeProject(benchmark::State& state) {
    const qint64 bytes = state.range(0) * kMegabyte;
    const QString path = TreeProjectOf(bytes);
    for (auto _ : state) {
        GF_WachlarzProjekt project;
        if (!ExchangeTreeProjectFile(project, true, path))
            state.SkipWithError("the project was not read");
        VKDrzewoSettings settings;
        settings.Atrybuty = project.Atrybuty;
        BoundTreeSettings(settings.Atrybuty);
        QString value;
        for (const TreeKeySpec& key : TreeSettingsKeys())
            settings.GetTextTo(value, QString::fromLatin1(key.Name), QString());
        benchmark::DoNotOptimize(value);
    }
    report(state, bytes);
}
BENCHMARK(BM_ReadTreeProject)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ReadSettingsIni(benchmark::State& state) {
    const qint64 bytes = state.range(0) * kMegabyte;
    const QString path = SettingsIniOf(bytes);
    for (auto _ : state) {
        IniFile ini(path);
        ProgramStartup::ExchangeProgramSettings(ini, true);
        benchmark::DoNotOptimize(ini.Sections().size());
    }
    report(state, bytes);
}
BENCHMARK(BM_ReadSettingsIni)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
