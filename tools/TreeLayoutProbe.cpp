/*
 * Turns command-line options into a laid-out relatives tree that a probe command can measure or
 * draw. Parse only stores the options; Run then layers them over the project, loads the family
 * database into the global gBazaGlobalna, and builds the tree inside the caller's view. Parse
 * therefore has to come first, and the results are read from the view and the probe's public
 * fields after Run returns 0. Run also replaces the process-wide message answerer, which the
 * destructor puts back.
 */
#include "tools/TreeLayoutProbe.h"

#include <QElapsedTimer>
#include <QTextStream>

#include "core/TextConversion.h"
#include "database/ChartLabels.h"
#include "database/DatabaseGlobals.h"
#include "database/FamilyDatabaseFile.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeDisplayStyle.h"
#include "relatives_tree/TreeRunSetup.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

const char* const TreeLayoutProbe::kUsage =
    "DATAFILE --probant ID --type N [--siblings] [--ancestors N] [--descendants N] [--dot OUT.dot] "
    "[--project FILE.rlz]";

TreeLayoutProbe::TreeLayoutProbe() = default;

// The answerer set by Run holds a reference to the caller's `err`, so that stream must outlive the
// probe.
TreeLayoutProbe::~TreeLayoutProbe() {
    if (previous_)
        Msg::SetAnswerer(previous_);
}

bool TreeLayoutProbe::Parse(const QStringList& args, QStringList& positional) {
    if (!DevOptions()
             .Text("--probant", probantText_)
             .Number("--type", type_)
             .Number("--ancestors", ancestors_)
             .Number("--descendants", descendants_)
             .Flag("--siblings", siblings_)
             .Text("--dot", dotOut_)
             .Text("--project", projectFile_)
             .Plain(positional)
             .Parse(args))
        return false;
    DataFile = positional.value(0);
    return true;
}

int TreeLayoutProbe::Run(TWidok& view, QTextStream& err) {
    InitializeDevStartup();
    RegisterChartViewFactory();
    // Messages go to the error stream; questions get the unattended answer.
    previous_ = Msg::SetAnswerer([&err](const Msg::Request& request) {
        err << Msg::FullText(request) << "\n";
        return Msg::UnattendedReply(request);
    });

    // Later settings win: tree defaults, then the saved project, then the options. An option not
    // given leaves its optional empty and the project's value stands, while `--type 0` still
    // counts as given.
    GF_WachlarzProjekt& project = Projekt();
    project.SetTreeDefaults(true);
    if (!projectFile_.isEmpty()) {
        if (!Platform::FileExists(projectFile_) || !ExchangeProjectFile(project, true, projectFile_, true)) {
            err << "cannot read the project " << projectFile_ << "\n";
            return 1;
        }
    }
    if (!DataFile.isEmpty())
        project.VKGEDCOMFileName = DataFile;
    if (type_)
        project.TypDrzewa = *type_;
    if (siblings_)
        project.ProbantRodzenstwo = true;
    if (ancestors_)
        project.OgraniczPokoleniaPrzodkow = *ancestors_;
    if (descendants_)
        project.OgraniczPokoleniaPotomkow = *descendants_;
    // Both forms are stored because the file kind is known only after loading: "12" gives
    // ProbantID 12 and GEDCOM_ID "12", "I12" gives -1 and "I12".
    if (!probantText_.isEmpty()) {
        int id = -1;
        project.ProbantID = TryStrToInt(probantText_, id) ? id : -1;
        project.GEDCOM_ID = probantText_;
    }
    if (project.VKGEDCOMFileName.isEmpty() || (project.ProbantID < 0 && project.GEDCOM_ID.isEmpty()) ||
        project.TypDrzewa < 0 || project.TypDrzewa > 4)
        return 2;

    QElapsedTimer clock;
    clock.start();
    gAktualnaBaza = &gBazaGlobalna;
    QString loadError;
    if (!LoadFamilyDatabaseFile(gBazaGlobalna, project.VKGEDCOMFileName, &loadError)) {
        // Told through the answerer, with the path and why.
        TellFamilyDatabaseFileFailure(project.VKGEDCOMFileName, loadError);
        return 1;
    }
    // restart() also zeroes the clock, so LayoutMs excludes loading but includes linking the
    // children.
    LoadMs = clock.restart();

    LinkChildrenToParentFamilies(gBazaGlobalna);
    Probant = gBazaGlobalna.ZGedcom ? FindPersonByGedcomId(gBazaGlobalna, project.GEDCOM_ID) : project.ProbantID;

    const QString graphFile = dotOut_.isEmpty() ? temp_.filePath("vk.dot") : dotOut_;
    PrepareTreeView(view, project, Probant, graphFile);
    if (dotOut_.isEmpty())
        view.Drzewo.Ustawienia.FolderGrafu = temp_.Handle();
    view.SetCanvasSize(100, 100);
    FillDisplayStyleFromKeys(gDaneOsobyDisplayStyle, view.Drzewo.Ustawienia);

    VKDrzewo& tree = view.Drzewo;
    if (!tree.BuildWithGraphviz()) {
        err << (tree.Ustawienia.Komunikat.isEmpty() ? QStringLiteral("the layout failed") : tree.Ustawienia.Komunikat)
            << "\n";
        return 1;
    }
    // Routing the family lines returns extra height, so Wysokosc is complete only after this step.
    tree.Wysokosc += tree.BuildFamilyLines();
    view.ComputeStatistics();
    LayoutMs = clock.elapsed();
    return 0;
}
