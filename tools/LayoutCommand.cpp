// relavo-dev layout DATAFILE --probant ID --type N [--siblings] [--ancestors N]
//                    [--descendants N] [--dot OUT.dot] [--project FILE.rlz]
//
// Loads the data file into the family database as the generation run does,
// builds the relatives tree with the settings of a new project (or of the
// saved project), lets Graphviz lay it out, routes the family lines and
// prints the result as JSON: the tree size, every box in inches, the
// relation count and the count of lines left out of the tracks. With --dot
// the graph file is kept at OUT.dot (its ".plain" result beside it).
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "core/TextConversion.h"
#include "database/ChartLabels.h"
#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeDisplayStyle.h"
#include "relatives_tree/TreeRunSetup.h"
#include "tools/Commands.h"

namespace {

const char* kUsage =
    "DATAFILE --probant ID --type N [--siblings] [--ancestors N] [--descendants N] [--dot OUT.dot] "
    "[--project FILE.rlz]";

bool isGedcom(const QString& file) {
    const QString ext = Platform::ExtractFileExt(file).toUpper();
    return ext == QLatin1String(".GED");
}

QJsonObject boxJson(const VKDrzewoItem& box) {
    QJsonObject o;
    o["name"] = box.Nazwa;
    if (box.IsFamily())
        o["family"] = box.IdRodziny;
    else
        o["person"] = box.IdOsoby;
    o["label"] = box.Opis;
    o["x"] = box.X;
    o["y"] = box.Y;
    o["w"] = box.Szerokosc;
    o["h"] = box.Wysokosc;
    return o;
}

int runLayout(const QStringList& args) {
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: relavo-dev layout " << kUsage << "\n";
        return 2;
    };
    QString dataFile, probantText, dotOut, projectFile;
    std::optional<int> type, ancestors, descendants;
    bool siblings = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const auto number = [&](std::optional<int>& target) {
            int value = 0;
            if (!hasValue || !TryStrToInt(args[i + 1], value))
                return false;
            target = value;
            ++i;
            return true;
        };
        if (a == "--probant" && hasValue)
            probantText = args[++i];
        else if (a == "--type") {
            if (!number(type))
                return usage();
        } else if (a == "--ancestors") {
            if (!number(ancestors))
                return usage();
        } else if (a == "--descendants") {
            if (!number(descendants))
                return usage();
        } else if (a == "--siblings")
            siblings = true;
        else if (a == "--dot" && hasValue)
            dotOut = args[++i];
        else if (a == "--project" && hasValue)
            projectFile = args[++i];
        else if (!a.startsWith("--") && dataFile.isEmpty())
            dataFile = a;
        else
            return usage();
    }

    InitializeDevStartup();
    RegisterChartViewFactory();
    // Messages go to the error stream; questions are answered No.
    const Msg::Answerer previous = Msg::SetAnswerer([&err](const Msg::Request& request) {
        err << request.text << "\n";
        return Msg::Reply{Msg::No, QString()};
    });
    struct Restore {
        Msg::Answerer previous;
        ~Restore() { Msg::SetAnswerer(previous); }
    } restore{previous};

    GF_WachlarzProjekt& project = Projekt();
    project.SetTreeDefaults(true);
    if (!projectFile.isEmpty()) {
        if (!Platform::FileExists(projectFile) || !ExchangeProjectFile(project, true, projectFile, true)) {
            err << "cannot read the project " << projectFile << "\n";
            return 1;
        }
    }
    if (!dataFile.isEmpty())
        project.VKGEDCOMFileName = dataFile;
    if (type)
        project.TypDrzewa = *type;
    if (siblings)
        project.ProbantRodzenstwo = true;
    if (ancestors)
        project.OgraniczPokoleniaPrzodkow = *ancestors;
    if (descendants)
        project.OgraniczPokoleniaPotomkow = *descendants;
    if (!probantText.isEmpty()) {
        int id = -1;
        project.ProbantID = TryStrToInt(probantText, id) ? id : -1;
        project.GEDCOM_ID = probantText;
    }
    if (project.VKGEDCOMFileName.isEmpty() || (project.ProbantID < 0 && project.GEDCOM_ID.isEmpty()) ||
        project.TypDrzewa < 0 || project.TypDrzewa > 4)
        return usage();

    QElapsedTimer clock;
    clock.start();
    gAktualnaBaza = &gBazaGlobalna;
    if (isGedcom(project.VKGEDCOMFileName)) {
        err << "GEDCOM files cannot be loaded into the family database yet (the GEDCOM import is pending)\n";
        return 1;
    }
    gBazaGlobalna.ZGedcom = false;
    if (!DM.LoadDatabase(gBazaGlobalna, project.VKGEDCOMFileName)) {
        err << "cannot load " << project.VKGEDCOMFileName << "\n";
        return 1;
    }
    const qint64 loadMs = clock.restart();

    LinkChildrenToParentFamilies(gBazaGlobalna);
    const int probant = gBazaGlobalna.ZGedcom ? FindPersonByGedcomId(gBazaGlobalna, project.GEDCOM_ID) : project.ProbantID;

    QTemporaryDir temp;
    const QString graphFile = dotOut.isEmpty() ? temp.filePath("vk.dot") : dotOut;
    TWidok view;
    PrepareTreeView(view, project, probant, graphFile);
    view.SetCanvasSize(100, 100);
    FillDisplayStyleFromKeys(gDaneOsobyDisplayStyle, view.Drzewo.Ustawienia);

    VKDrzewo& tree = view.Drzewo;
    if (!tree.BuildWithGraphviz()) {
        err << (tree.Ustawienia.Komunikat.isEmpty() ? QStringLiteral("the layout failed") : tree.Ustawienia.Komunikat)
            << "\n";
        return 1;
    }
    tree.Wysokosc += tree.BuildFamilyLines();
    view.ComputeStatistics();
    const qint64 layoutMs = clock.elapsed();

    QJsonArray boxes;
    for (int i = 0; i < tree.GetPersonCount(); ++i)
        boxes.append(boxJson(tree.GetPerson(i)));
    for (int i = 0; i < tree.GetFamilyCount(); ++i)
        boxes.append(boxJson(tree.GetFamily(i)));
    QJsonObject out;
    out["probant"] = probant;
    out["type"] = tree.Ustawienia.TypDrzewa;
    out["width"] = tree.Szerokosc;
    out["height"] = tree.Wysokosc;
    out["persons"] = tree.GetPersonCount();
    out["families"] = tree.GetFamilyCount();
    out["generations"] = tree.Ustawienia.PoziomyOsob.GetLevelCount();
    out["relations"] = tree.GetRelationCount();
    out["unrouted"] = tree.Ustawienia.LiczbaLiniiPozaTorami;
    out["boxes"] = boxes;
    QTextStream(stdout) << QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Indented));
    err << "load " << loadMs << " ms, layout " << layoutMs << " ms\n";
    return 0;
}

const DevCommandRegistration registration("layout", kUsage, runLayout);

}  // namespace
