#include <QApplication>

#include "ancestors_chart/windows/FormDaneOsobyBasic.h"
#include "ancestors_chart/windows/FormDrzewo.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "book/windows/FormMiejscaSlownik.h"
#include "book/GFWachlarzDraw.h"
#include "book/windows/FormMiejscowosciSlownik.h"
#include "core/Globals.h"
#include "database/windows/TFormDostep.h"
#include "database/windows/TFormGedcomImport.h"
#include "platform/CleanStop.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/windows/MessageBoxes.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormOProgramie.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/windows/FormUstawienia.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "relatives_tree/windows/FormAskForDownloadGraphiviz.h"
#include "relatives_tree/windows/FormGenerowaniePDF.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "relatives_tree/TWidok.h"
#include "sources/windows/FormListaOsobGQ.h"

// The program's entry: the edition follows from the name it was started
// under, so argv[0] is kept as given (a link's own name, not its target);
// the program's files lie beside the file that really runs.
int main(int argc, char** argv) {
    Platform::SetProgramFile(QString::fromLocal8Bit(argv[0]), Platform::RunningExecutable());
    QApplication app(argc, argv);
    Platform::EndCleanlyOnStop();
    Msg::InstallMessageBoxes();
    Fonts::RegisterApplicationFonts();
    ProductCode = QStringLiteral("ZT");
    // Stored views of a Kinmara database become full chart views.
    RegisterChartViewFactory();
    TFormManager::GraphvizDownloadDialog = &TFormAskForDownloadGraphiviz::ShowForMissingDot;
    TFormManager::RelativesTreeWindow = &TFormUtawieniaAffinor::ShowForProject;
    TFormManager::BookWizardWindow = &TFormSzablonWybor::ShowForProject;
    TFormManager::AncestorsChartWindow = &TFormDrzewo::ShowForProject;
    // The publication engine draws for the one project.
    WachlarzDraw().Project = &Projekt();
    return ProgramStartup::RunProgram([&app] {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        TFormManager manager(arguments);
        // A start that ended (no data folder, no Graphviz) is a failed run.
        if (ApplicationTerminated)
            return 1;
        ProgramStartup::TellMissingProgramFiles();
        // The windows live as long as the main window, created once in
        // this order and reused.
        new TFormUstawienia(&manager);
        new TFormMiejscowosciSlownik(&manager);  // asks for a place's phrase during a book run
        new TFormListaOsobGQ(&manager);
        new TFormSzablonWybor(&manager);
        new TFormOProgramie(&manager);
        new TFormSelectFont(&manager);
        new TFormIMG(&manager);
        new TFormMiejscaSlownik(&manager);
        new TFormDrzewo(&manager);
        new TFormDaneOsobyBasic(&manager);
        new TFormUtawieniaAffinor(&manager);
        new TFormPoleTekstowe(&manager);
        new TFormUtawieniaSzablonYV(&manager);
        new TFormGenerowaniePDF(&manager);
        FormDostep();
        new TFormGedcomImport(&manager);
        manager.show();
        if (ApplicationTerminated)
            return 1;
        return app.exec();
    });
}
