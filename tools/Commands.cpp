/*
 * Holds the list of subcommands and the steps they share before their own work: starting the
 * program's state, making the data folders, loading a project and setting its probant. The steps
 * that can fail write the reason to the caller's stream and return false, leaving the exit status
 * to the command.
 */
#include "tools/Commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include "core/Globals.h"
#include "core/TextConversion.h"
#include "database/FamilyDatabaseFile.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFiles.h"
#include "relatives_tree/TWidok.h"

std::vector<DevCommand>& DevCommands() {
    // Created on the first call, so registrations in other files can add to it during static
    // initialization, whatever order those files are initialized in.
    static std::vector<DevCommand> commands;
    return commands;
}

void InitializeDevStartup() {
    // The probe always behaves as edition ZT, whatever its own file is named.
    ProgramStartup::InitializeForTools(QCoreApplication::applicationDirPath() + "/relavo");
    RegisterChartViewFactory();
}

bool SetUserDataFolders(QTextStream& err) {
    const QString root = DataRoot.isEmpty() ? Platform::DocumentsFolder() + "/" + ProgramName + "/" : DataRoot;
    QString reason;
    if (ProgramStartup::SetDataFolders(root, &reason))
        return true;
    err << "cannot create the folders of " << root << (reason.isEmpty() ? QString() : ": " + reason) << "\n";
    return false;
}

bool ReadProjectArgument(GF_WachlarzProjekt& project, const QString& file, QTextStream& err) {
    if (file.isEmpty() || (Platform::FileExists(file) && ExchangeProjectFile(project, true, file, true)))
        return true;
    err << "cannot read the project " << file << "\n";
    return false;
}

bool RequestProbant(GF_WachlarzProjekt& project, const QString& probant, QTextStream& err) {
    const bool gedcom = IsGedcomDataFile(project.VKGEDCOMFileName);
    int id = -1;
    // Only a Kinmara probant is parsed; with a GEDCOM file the id stays -1. A failed parse returns
    // before the project is changed.
    if (!gedcom && !TryStrToInt(probant, id)) {
        err << "the probant of a Kinmara file is a person ID\n";
        return false;
    }
    project.ProbantID = id;
    project.GEDCOM_ID = gedcom ? probant : QString();
    project.ZLiniiPolecen = true;
    return true;
}
