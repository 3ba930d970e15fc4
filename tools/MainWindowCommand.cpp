// relavo-dev main-window [ARGUMENTS...]
//
// The program's start as a user starts it (edition ZT, the user's settings
// and folders) up to its main window shown, then closed as the user closes
// it: what a start costs, the settings written at its end included. The
// arguments are the program's own. Prints the main window's title.

#include <QCoreApplication>
#include <QTextStream>

#include "core/Globals.h"
#include "platform/Paths.h"
#include "projects/windows/FormManager.h"
#include "tools/Commands.h"

namespace {

int run(const QStringList& args) {
    Platform::SetProgramFile(QCoreApplication::applicationDirPath() + "/relavo");
    ProductCode = QStringLiteral("ZT");
    TFormManager manager(args);
    if (ApplicationTerminated) {
        QTextStream(stderr) << "the start ended before the main window\n";
        return 1;
    }
    manager.show();
    QCoreApplication::processEvents();
    const bool shown = manager.isVisible() && !ApplicationTerminated;
    QTextStream(stdout) << manager.windowTitle() << "\n";
    manager.close();
    return shown ? 0 : 1;
}

DevCommandRegistration registration("main-window", "[ARGUMENTS...]", run);

}  // namespace
