// relavo-dev project-file EDITION [IN] [OUT]
//
// Resets the project to the defaults of an edition (ZT, UQ, QJ, YV), loads
// the project file IN when given (a missing file loads nothing, as in the
// program), and writes the project as that edition saves it: to OUT, or as
// text to standard output. Shows what a project file holds and how an
// edition reads a file written by hand.

#include <QFile>
#include "platform/RunFolder.h"
#include <QTextStream>

#include "core/Globals.h"
#include "core/SaveFailure.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "tools/Commands.h"

namespace {

// Saves the project as the edition does; a failure is told as the editions
// tell it: the path and why.
bool saveProject(GF_WachlarzProjekt& project, const QString& path, QTextStream& err) {
    if (ExchangeProjectFile(project, false, path, true))
        return true;
    err << "error: " << SaveFailureMessage(path, project.Ustawienia.SaveError()) << "\n";
    return false;
}

int run(const QStringList& args) {
    QTextStream err(stderr);
    if (args.isEmpty() || args.size() > 3 || !QStringList({"ZT", "UQ", "QJ", "YV"}).contains(args[0].toUpper())) {
        err << "usage: relavo-dev project-file EDITION [IN] [OUT]   (EDITION: ZT, UQ, QJ or YV)\n";
        return 2;
    }
    InitializeDevStartup();
    ProductCode = args[0].toUpper();
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    if (args.size() >= 2 && !ExchangeProjectFile(project, true, args[1], true)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    if (args.size() == 3)
        return saveProject(project, args[2], err) ? 0 : 1;
    Platform::RunFolder dir;
    const QString file = dir.path() + "/project";
    if (!saveProject(project, file, err))
        return 1;
    XJ_Settings written;
    written.LoadFromFile(file);
    QTextStream out(stdout);
    for (const QString& line : written.ActiveList())
        out << line << "\n";
    return 0;
}

DevCommandRegistration registration("project-file", "EDITION [IN] [OUT]", run);

}  // namespace
