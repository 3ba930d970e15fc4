// relavo-dev chart DATAFILE --probant ID [--project FILE.qvx]
//   [--view couple|children|siblings] [--slots 32] [--template] [--print-order] OUT.pdf:
// an ancestors chart made as the chart editor makes it, offscreen. The
// project is the one a command-line request makes (a Kinmara file takes the
// person's number, a GEDCOM file the cross-reference), or the saved project
// given, with the view and slots asked for; the editor imports the persons
// from the data file (union questions take the first union, in the
// children view all unions), then exports the chart (encrypted), the
// template to fill, or the print order's page. The PDF is copied to OUT.pdf
// and described as JSON: page size (pt), page count, encryption, persons
// per kind and the boxes per kind that point to an ancestor's first box
// (repeats), the empty boxes per side drawn above such a pointer
// (continued), every frame the export recorded (kind, number, x, y, w, h), the print
// length and the size text (numbers written the Polish way). Everything else is written into a temporary
// data folder. A failure is status 1 with the message the editor showed.
#define POINTERHOLDER_TRANSITION 4  // qpdf 11: std::shared_ptr only, no transition warning
#include <qpdf/QPDF.hh>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

#include "ancestors_chart/ChartEditor.h"
#include "ancestors_chart/ChartExport.h"
#include "ancestors_chart/windows/FormDrzewo.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/SaveFailure.h"
#include "pdf/PdfFinishing.h"
#include "platform/AtomicFile.h"
#include "platform/MessageService.h"
#include "platform/RunFolder.h"
#include "platform/Paths.h"
#include "projects/ChartPointers.h"
#include "projects/CommandLineRequest.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFiles.h"
#include "sources/DataFile.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

struct Options {
    QString dataFile, probant, project, view, out;
    bool thirtyTwo = false, templateToFill = false, printOrder = false;
};

bool parse(const QStringList& args, Options& o, QString& error) {
    const auto view = [&o](const QString& v) {
        if (v != "couple" && v != "children" && v != "siblings")
            return false;
        o.view = v;
        return true;
    };
    const auto slotCount = [&o](const QString& v) {
        if (v != "32" && v != "16")
            return false;
        o.thirtyTwo = v == "32";
        return true;
    };
    QStringList plain;
    if (!DevOptions()
             .Flag("--template", o.templateToFill)
             .Flag("--print-order", o.printOrder)
             .Text("--probant", o.probant)
             .Text("--project", o.project)
             .Value("--view", view, "--view takes couple, children or siblings")
             .Value("--slots", slotCount, "--slots takes 16 or 32")
             .Plain(plain)
             .Parse(args, error))
        return false;
    if (plain.size() != 2 || o.probant.isEmpty()) {
        error = "a data file, --probant and the output PDF are needed";
        return false;
    }
    if (o.templateToFill && o.printOrder) {
        error = "--template and --print-order exclude each other";
        return false;
    }
    o.dataFile = QFileInfo(plain[0]).absoluteFilePath();
    o.out = plain[1];
    return true;
}

struct PdfFacts {
    bool read = false, encrypted = false;
    int pages = 0;
    double width = 0, height = 0;
};

PdfFacts readPdf(const QString& path) {
    PdfFacts facts;
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(path.toLocal8Bit().constData(), "");
        facts.encrypted = q.isEncrypted();
        auto pages = q.getAllPages();
        facts.pages = int(pages.size());
        if (!pages.empty()) {
            QPDFObjectHandle box = pages.front().getKey("/MediaBox");
            facts.width = box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue();
            facts.height = box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue();
        }
        facts.read = true;
    } catch (...) {
    }
    return facts;
}

double rounded(double v) { return std::round(v * 100) / 100; }

// The ancestors-chart edition on a data folder of its own, with numbers
// as the Polish user of the program sees them.
void startChartEdition(const Platform::RunFolder& root) {
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/proavix");
    ProgramStartup::SetupSettings();
    ProgramStartup::SetDataFolders(root.path());
    WachlarzDraw().Project = &Projekt();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

// The editor's messages are the failure's; union questions take the first
// union, or all unions for the children.
void answerAsTheEditor(QStringList& messages) {
    Msg::SetAnswerer([&messages](const Msg::Request& r) {
        Msg::Reply reply = Msg::UnattendedReply(r);
        if (Msg::IsMessage(r.kind))
            messages << Msg::FullText(r);
        return reply;
    });
    ProjectPersonSets().AskUnion = [](const UnionChoiceRequest& r) {
        for (size_t i = 0; i < r.Values.size(); ++i)
            if (r.Values[i] == -10)
                return int(i);
        return 0;
    };
}

// The project the editor opens: the saved one given, or a new one, with
// the request of the command line applied. `projectFile` keeps the saved
// project's file name.
bool requestChartProject(const Options& o, QString& projectFile, QTextStream& err) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    if (!o.project.isEmpty() &&
        (!QFileInfo(o.project).isFile() || !ExchangeProjectFile(project, true, o.project, true))) {
        err << "error: cannot read the chart project " << o.project << "\n";
        return false;
    }
    const bool kinmara = !o.dataFile.endsWith(".ged", Qt::CaseInsensitive);
    const bool marital = o.view.isEmpty() ? project.ProbanKsiegaMalzenska : o.view == "couple";
    const bool siblings = o.view.isEmpty() ? project.ProbantAddRodzenstwo : o.view == "siblings";
    QStringList request{"NEWPROJECT", kinmara ? "VK" : "GEDCOM", o.dataFile, o.probant,
                        marital ? "FAMILY" : siblings ? "SIBLINGS" : ""};
    projectFile = project.KsiegaFileName;
    if (ApplyCommandLineRequest(project, request) != CommandLineResult::Applied) {
        err << "error: " << InvalidPersonIdMessage(o.probant) << "\n";
        return false;
    }
    if (o.thirtyTwo)
        project.AddOneGeneration = true;
    project.KsiegaFileName.clear();
    return true;
}

// The editor opens the requested project: the data imported at once.
bool openInEditor(TFormDrzewo& editor, const TFormUtawieniaSzablonYV& settings, const QStringList& messages,
                  QTextStream& err) {
    editor.resize(1220, 860);
    editor.PrepareShow();
    editor.FormActivate();
    if (!settings.OK) {
        err << "error: " << (messages.isEmpty() ? QString("the data was not imported") : messages.join("; ")) << "\n";
        return false;
    }
    return true;
}

// Saved under the output's name, as the user names it before exporting.
bool saveUnderOutputName(const Options& o, const QString& projectFile, QStringList& messages, QTextStream& err) {
    GF_WachlarzProjekt& project = Projekt();
    const QString name = QFileInfo(o.out).completeBaseName();
    project.KsiegaFileName =
        !projectFile.isEmpty() ? ProjectsFolder + "/" + QFileInfo(projectFile).fileName() : ProjectsFolder + "/" + name + ".qvx";
    project.ProjektUUID.clear();
    messages.clear();
    if (!SaveChartProject(project)) {
        // The editor's message: the path and why.
        err << "error: " << messages.join("; ") << "\n";
        return false;
    }
    return true;
}

// The chart, the template or the print order's page exported and copied to
// the output.
bool exportChart(const Options& o, TFormDrzewo& editor, QStringList& messages, QTextStream& err) {
    GF_WachlarzDraw& engine = WachlarzDraw();
    engine.TemplateToFill = o.templateToFill;
    engine.BlankChildRows = 4;
    messages.clear();
    const bool exported = editor.GeneratePdf(o.printOrder, "A1", false);
    engine.TemplateToFill = false;
    if (!exported) {
        err << "error: " << (messages.isEmpty() ? QString("the chart was not exported") : messages.join("; ")) << "\n";
        return false;
    }
    // The output is replaced only by a complete copy; a failure is told as
    // the editions tell a file they could not save.
    QFile made(editor.LastPdfPath);
    int systemError = 0;
    if (!made.open(QIODevice::ReadOnly) || !Platform::WriteFileAtomically(o.out, made.readAll(), &systemError)) {
        err << "error: " << SaveFailureMessage(o.out, systemError) << "\n";
        return false;
    }
    return true;
}

// Persons per kind, and the boxes per kind that point to an ancestor's
// first box.
void countChartPersons(const GF_WachlarzProjekt& project, QJsonObject& result) {
    QJsonObject persons, repeats;
    for (int kind = 1; kind <= 3; ++kind) {
        int pointers = 0;
        for (const YV_Osoba& box : project.OsobyWykresu.Osoby)
            pointers += box.Type == kind && box.IsRepeat();
        persons[QString::number(kind)] = project.OsobyWykresu.CountOfKind(kind) - pointers;
        repeats[QString::number(kind)] = pointers;
    }
    result["persons"] = persons;
    result["repeats"] = repeats;
}

// The empty boxes per side drawn above a pointer, which name its first box.
QJsonObject countContinuedBoxes(const GF_WachlarzProjekt& project, const TFormDrzewo& editor) {
    QJsonObject continued;
    for (int kind = 1; kind <= 2; ++kind) {
        int count = 0;
        for (const FrameObject& f : editor.LastExportFrames)
            count += f.Kind == kind && !project.OsobyWykresu.FindPerson(f.Number, kind) &&
                     ChartPointerBelow(project, f.Number, kind) != nullptr;
        continued[QString::number(kind)] = count;
    }
    return continued;
}

QJsonArray exportFrames(const TFormDrzewo& editor) {
    QJsonArray frames;
    for (const FrameObject& f : editor.LastExportFrames)
        frames.append(QJsonObject{{"kind", f.Kind},
                                  {"number", f.Number},
                                  {"x", rounded(f.X)},
                                  {"y", rounded(f.Y)},
                                  {"w", rounded(f.Width)},
                                  {"h", rounded(f.Height)}});
    return frames;
}

QJsonObject describeChart(const Options& o, const TFormDrzewo& editor, const QStringList& messages) {
    const GF_WachlarzProjekt& project = Projekt();
    const PdfFacts facts = readPdf(o.out);
    QJsonObject result;
    result["pdf"] = o.out;
    result["view"] = project.ProbanKsiegaMalzenska ? "couple" : project.ProbantAddRodzenstwo ? "siblings" : "children";
    result["slots"] = project.ChartSlotCount();
    result["template"] = o.templateToFill;
    result["printOrder"] = o.printOrder;
    result["page"] = QJsonArray{rounded(facts.width), rounded(facts.height)};
    result["pages"] = facts.pages;
    result["encrypted"] = facts.encrypted;
    countChartPersons(project, result);
    result["continued"] = countContinuedBoxes(project, editor);
    result["frames"] = exportFrames(editor);
    result["printLength"] = o.printOrder ? QJsonValue(int(WachlarzDraw().PrintLength)) : QJsonValue();
    result["sizeText"] = PrintOrderSizeText(project);
    if (!messages.isEmpty())
        result["messages"] = QJsonArray::fromStringList(messages);
    return result;
}

int runChart(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    QString error;
    if (!parse(args, o, error)) {
        err << "error: " << error << "\n";
        return 2;
    }
    Platform::RunFolder root;
    startChartEdition(root);
    // A file the editor would refuse is told as it tells it.
    if (const QString problem = DataFileProblem(o.dataFile); !problem.isEmpty()) {
        err << "error: " << problem << "\n";
        return 1;
    }
    QStringList messages;
    answerAsTheEditor(messages);
    QString projectFile;
    if (!requestChartProject(o, projectFile, err))
        return 1;
    TFormUtawieniaSzablonYV settings;
    TFormDrzewo editor;
    if (!openInEditor(editor, settings, messages, err) || !saveUnderOutputName(o, projectFile, messages, err) ||
        !exportChart(o, editor, messages, err))
        return 1;
    out << QJsonDocument(describeChart(o, editor, messages)).toJson(QJsonDocument::Indented);
    return 0;
}

const DevCommandRegistration registration(
    "chart",
    "DATAFILE --probant ID [--project FILE.qvx] [--view couple|children|siblings] [--slots 32] [--template] "
    "[--print-order] OUT.pdf  (an ancestors chart made by the editor offscreen, described as JSON)",
    runChart);

}  // namespace
