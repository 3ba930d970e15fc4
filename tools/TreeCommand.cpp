// relavo-dev tree DATAFILE --probant ID --type N [--siblings] [--ancestors N]
//                  [--descendants N] [--dot OUT.dot] [--project FILE.rlz]
//
// Makes a relatives tree as a user does: the project (a new one, or the
// saved one) gets the data file, probant, type and limits, the settings
// window saves it as "Zapisz i utwórz" does (in the projects folder of the
// data root), and the real generation window runs offscreen. Prints the PDF
// path and the summary, and on the error stream each message the run
// showed ("message: ..."); a failure exits with status 1 and the message the
// window would have shown. The probant is a person ID in a Kinmara file and
// a cross-reference ("I12") in a GEDCOM file. With --dot the run's graph
// file is kept at OUT.dot (its ".plain" layout beside it).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include "core/Globals.h"
#include "platform/MessageService.h"
#include "platform/ProcessMemory.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/windows/FormGenerowaniePDF.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

const char* const kUsage =
    "DATAFILE --probant ID --type N [--siblings] [--ancestors N] [--descendants N] [--dot OUT.dot] "
    "[--project FILE.rlz]";

struct Options {
    QString dataFile, probant, project, dot;
    int type = -1, ancestors = -2, descendants = -2;
    bool siblings = false;
};

bool parse(const QStringList& args, Options& o) {
    return DevOptions()
        .Text("--probant", o.probant)
        .Text("--project", o.project)
        .Text("--dot", o.dot)
        .Number("--type", o.type)
        .Number("--ancestors", o.ancestors)
        .Number("--descendants", o.descendants)
        .Flag("--siblings", o.siblings)
        .Plain(o.dataFile)
        .Parse(args);
}

// Messages are what the window would show; questions get the unattended
// answer.
void answerAsTheWindow(QStringList& messages) {
    Msg::SetAnswerer([&messages](const Msg::Request& request) {
        if (Msg::IsMessage(request.kind))
            messages << Msg::FullText(request);
        return Msg::UnattendedReply(request);
    });
}

// The project (a new one, or the saved one) with the data file, probant,
// type and limits asked for: 0, or the exit status of the failure.
int prepareTreeProject(const Options& o, const QStringList& messages, QTextStream& err) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetTreeDefaults(true);
    if (!ReadProjectArgument(project, o.project, err)) {
        for (const QString& message : messages)
            err << message << "\n";
        return 1;
    }
    if (!o.dataFile.isEmpty())
        project.VKGEDCOMFileName = o.dataFile;
    if (o.type >= 0)
        project.TypDrzewa = o.type;
    if (o.siblings)
        project.ProbantRodzenstwo = true;
    if (o.ancestors > -2)
        project.OgraniczPokoleniaPrzodkow = o.ancestors;
    if (o.descendants > -2)
        project.OgraniczPokoleniaPotomkow = o.descendants;
    if (!o.probant.isEmpty() && !RequestProbant(project, o.probant, err))
        return 2;
    if (project.VKGEDCOMFileName.isEmpty() || (project.ProbantID < 0 && project.GEDCOM_ID.isEmpty())) {
        err << "usage: relavo-dev tree " << kUsage << "\n";
        return 2;
    }
    return 0;
}

// "Zapisz i utwórz", the generation window's "Zamknij" clicked as soon as
// the run enables it; false when it never was (the run did not end).
bool generateTree(TFormUtawieniaAffinor& settings, TFormGenerowaniePDF& generation, qint64& totalMs) {
    bool finished = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (generation.isVisible() && generation.AdvGlowButtonAnuluj->isEnabled()) {
            finished = true;
            generation.AdvGlowButtonAnuluj->click();
        }
    });
    watch.start(20);
    QElapsedTimer clock;
    clock.start();
    settings.WybierzTypWidoku();
    totalMs = clock.elapsed();
    watch.stop();
    return finished;
}

// The graph file and its layout, kept where --dot asked.
bool graphKept(const QString& dot, QTextStream& err) {
    if (dot.isEmpty())
        return true;
    for (const QString& suffix : {QString(), QStringLiteral(".plain")}) {
        if (!QFileInfo::exists(dot + suffix)) {
            err << "cannot write " << dot + suffix << "\n";
            return false;
        }
    }
    return true;
}

// The project, the PDF and the generation window's summary; on the error
// stream what the run told and its times.
void printTreeRun(const TFormGenerowaniePDF& generation, const QStringList& messages, qint64 totalMs,
                  QTextStream& out, QTextStream& err) {
    const TreeGeneration& run = generation.Przebieg;
    const TreeRunSummary& s = run.Summary;
    out << "project " << ProjectsFolder << "/" << Projekt().KsiegaFileName << "." << ProjectExtension << "\n";
    out << "pdf " << run.PdfPath << "\n";
    for (const auto& [title, value] : std::initializer_list<std::pair<const char*, QString>>{
             {"Probant:", generation.AdvEditProbant->text()},
             {"Typ drzewa:", generation.AdvEditTypDrzewa->text()},
             {"Liczba pokoleń:", generation.AdvEditLiczbaPokolen->text()},
             {"Liczba osób:", generation.AdvEditLiczbaOsob->text()},
             {"Liczba kobiet / mężczyzn:", generation.AdvEditLiczbaKobietMen->text()},
             {"Liczba osób żyjących / zmarłych:", generation.AdvEditLiczbaZyjacychZmarlych->text()},
             {"Najwcześniejszy rok urodzenia:", generation.AdvEditMinimalnyRokUrodzenia->text()},
             {"Najstarsza osoba:", generation.LabelNajstarszaOsoba->text()},
             {"Najmłodsza osoba:", generation.LabelNajmlodszaOsoba->text()},
             {"Szerokość:", generation.LabelSzerokosc->text()},
             {"Wysokość:", generation.LabelWysokosc->text()},
             {"Skala wydruku:", generation.LabelSkala->text()},
             {"Liczba przejść między pokoleniami:", generation.LabelLiczbaPrzejscPomiedzyPokoleniami->text()},
             {"Nazwa pliku PDF:", generation.LabelNazwaPlikuPDF->text()},
         })
        out << QString::fromUtf8(title) << " " << value << "\n";
    out << "page " << s.PageName << ", print length " << run.DlugoscWydruku << " cm\n";
    // What the run told (files it skipped, say), as the window shows it.
    for (const QString& message : messages)
        err << "message: " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\n', ' ')
            << "\n";
    err << "total " << totalMs << " ms (load " << s.LoadMs << ", layout with dot " << s.LayoutMs
        << ", drawing and saving " << s.DrawMs << "), peak memory " << long(Platform::PeakMemoryMb()) << " MB\n";
}

int runTree(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    if (!parse(args, o)) {
        err << "usage: relavo-dev tree " << kUsage << "\n";
        return 2;
    }
    InitializeDevStartup();
    if (!SetUserDataFolders(err))
        return 1;
    QStringList messages;
    answerAsTheWindow(messages);
    if (const int status = prepareTreeProject(o, messages, err))
        return status;

    TFormListaOsobGQ picker;
    TFormSelectFont fonts;
    TFormUtawieniaAffinor settings;
    TFormGenerowaniePDF generation;
    generation.Przebieg.GraphCopy = o.dot;
    settings.Generowanie = &generation;
    settings.PrepareShow();
    settings.show();  // the activation loads the controls and the probant
    if (settings.ProbantId < 0) {
        err << (messages.isEmpty() ? QStringLiteral("the probant was not found in the data file") : messages.join("\n"))
            << "\n";
        return 1;
    }
    qint64 totalMs = 0;
    if (!generateTree(settings, generation, totalMs)) {
        err << (messages.isEmpty() ? QStringLiteral("the tree was not made") : messages.join("\n")) << "\n";
        return 1;
    }
    if (!graphKept(o.dot, err))
        return 1;
    printTreeRun(generation, messages, totalMs, out, err);
    return 0;
}

const DevCommandRegistration registration("tree", kUsage, runTree);

}  // namespace
