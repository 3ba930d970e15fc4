#include "tools/Commands.h"

#include <QCoreApplication>

#include "projects/ProgramStartup.h"
#include "relatives_tree/TWidok.h"

std::vector<DevCommand>& DevCommands() {
    static std::vector<DevCommand> commands;
    return commands;
}

void InitializeDevStartup() {
    // The probe always behaves as edition ZT, whatever its own file is named.
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/relavo");
    RegisterChartViewFactory();
}
