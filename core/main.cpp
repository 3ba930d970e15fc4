#include <QApplication>
#include <exception>

#include "core/Globals.h"
#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/FormManager.h"
#include "relatives_tree/FormAskForDownloadGraphiviz.h"

// The program's entry: the edition follows from the name it was started
// under, so argv[0] is kept as given (a link's own name, not its target).
int main(int argc, char** argv) {
    Platform::SetProgramFile(QString::fromLocal8Bit(argv[0]));
    QApplication app(argc, argv);
    Fonts::RegisterApplicationFonts();
    ProductCode = QStringLiteral("ZT");
    TFormManager::GraphvizDownloadDialog = &TFormAskForDownloadGraphiviz::ShowForMissingDot;
    try {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        TFormManager manager(arguments);
        if (ApplicationTerminated)
            return 0;
        manager.show();
        if (ApplicationTerminated)
            return 0;
        app.exec();
    } catch (const std::exception& e) {
        Msg::ShowError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Msg::ShowError(QString());
    }
    return 0;
}
