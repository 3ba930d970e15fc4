// relavo-dev tree-pdf DATAFILE OUT.pdf --probant ID --type N [--siblings]
//                     [--ancestors N] [--descendants N] [--dot OUT.dot]
//                     [--project FILE.rlz] [--roll MM]
//
// Lays the relatives tree out as `relavo-dev layout` does (the box texts
// measured by the drawing session), then draws the chart with its title
// panel, relation lines and boxes and saves it as a one-page PDF of the
// chart's size, or, with --roll, reduced so that its height is the width of
// that plotter roll. Prints the chart and page size and the times of the
// layout, the drawing and the saving.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include "core/TextConversion.h"
#include "platform/ProcessMemory.h"
#include "relatives_tree/ChartDocument.h"
#include "relatives_tree/ChartDrawing.h"
#include "relatives_tree/PdfDrawingSession.h"
#include "relatives_tree/PlotterRolls.h"
#include "relatives_tree/SessionTextMeasurer.h"
#include "relatives_tree/TWidok.h"
#include "tools/Commands.h"
#include "tools/TreeLayoutProbe.h"

namespace {

// The layout's usage with the output path after the data file.
const QString kUsage =
    QStringLiteral("DATAFILE OUT.pdf") + QString::fromLatin1(TreeLayoutProbe::kUsage).mid(8) + " [--roll MM]";

int runTreePdf(const QStringList& args) {
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: relavo-dev tree-pdf " << kUsage << "\n";
        return 2;
    };
    // --roll is this command's own; the rest are the layout's.
    QStringList layoutArgs = args;
    int roll = 0;
    const qsizetype at = layoutArgs.indexOf("--roll");
    if (at >= 0) {
        if (at + 1 >= layoutArgs.size() || !TryStrToInt(layoutArgs[at + 1], roll) || roll <= 0)
            return usage();
        layoutArgs.remove(at, 2);
    }
    TreeLayoutProbe probe;
    QStringList positional;
    if (!probe.Parse(layoutArgs, positional) || positional.size() != 2)
        return usage();
    const QString output = positional[1];

    TWidok view;
    const int result = probe.Run(view, err);
    if (result == 2)
        return usage();
    if (result != 0)
        return result;

    // The title texts as stored: the generation run fills their placeholders.
    VKDrzewoSettings& s = view.Drzewo.Ustawienia;
    s.GetTextTo(s.TekstNaglowka1, QStringLiteral("StartPageHeaderText"), QString());
    s.GetTextTo(s.TekstNaglowka2, QStringLiteral("StartPageHeader2Text"), QString());
    s.GetTextTo(s.TekstOpisu, QStringLiteral("StartPageOpis"), QString());
    PrepareLayout(view);

    double scale = 1.0;
    QString pageName = QString::fromLatin1(kOnePageName);
    if (roll > 0) {
        scale = UTILfunRolkiPloter::MmToPoints(roll) / view.WysokoscWykresu;
        pageName = RollPageName(roll);
    }
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!SaveAsPdf(view, nullptr, output, scale, pageName, &error)) {
        err << "cannot write " << output << (error.isEmpty() ? QString() : ": " + error) << "\n";
        return 1;
    }
    const qint64 drawAndSaveMs = clock.elapsed();

    QTextStream out(stdout);
    out << "persons " << view.Drzewo.GetPersonCount() << ", families " << view.Drzewo.GetFamilyCount()
        << ", relations " << view.Drzewo.GetRelationCount() << "\n";
    out << "chart " << view.SzerokoscWykresu << " x " << view.WysokoscWykresu << " pt, page " << pageName
        << ", scale " << QString::number(scale, 'f', 4) << "\n";
    out << "file " << QFileInfo(output).absoluteFilePath() << " (" << QFileInfo(output).size() << " bytes)\n";
    for (const QString& warning : DrawingSession().Ostrzezenia)
        out << "warning: " << warning << "\n";
    err << "load " << probe.LoadMs << " ms, layout " << probe.LayoutMs << " ms, drawing and saving "
        << drawAndSaveMs << " ms, peak memory " << long(Platform::PeakMemoryMb()) << " MB\n";
    return 0;
}

const DevCommandRegistration registration("tree-pdf", kUsage, runTreePdf);

}  // namespace
