// relavo-dev new-project-request EDITION ARGS...
//
// What the program does with the command line ARGS at start-up ("NEWPROJECT
// VK file 25 FAMILY"): the new project of the edition (ZT, UQ, QJ, YV) with
// the request applied, shown as its data source and probant fields; or why
// nothing is created.

#include <QTextStream>

#include "core/Globals.h"
#include "projects/CommandLineRequest.h"
#include "projects/GFWachlarzProjekt.h"
#include "tools/Commands.h"

namespace {

int run(const QStringList& args) {
    QTextStream err(stderr);
    if (args.isEmpty() || !QStringList({"ZT", "UQ", "QJ", "YV"}).contains(args[0].toUpper())) {
        err << "usage: relavo-dev new-project-request EDITION ARGS...\n";
        return 2;
    }
    InitializeDevStartup();
    ProductCode = args[0].toUpper();
    QTextStream out(stdout);
    QStringList parameters = CommandLineParameters(args.mid(1));
    if (parameters.isEmpty()) {
        out << "fewer than four arguments: nothing happens\n";
        return 0;
    }
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    const QString person = parameters.at(3);
    switch (ApplyCommandLineRequest(project, parameters)) {
    case CommandLineResult::NoRequest:
        out << "not a NEWPROJECT request: the new-project window opens with the defaults\n";
        return 0;
    case CommandLineResult::InvalidPersonId:
        out << InvalidPersonIdMessage(person) << "\n";
        return 1;
    case CommandLineResult::Applied:
        break;
    }
    out << "VKGEDCOMFileName=" << project.VKGEDCOMFileName << "\n"
        << "ProbantID=" << project.ProbantID << "\n"
        << "GEDCOM_ID=" << project.GEDCOM_ID << "\n"
        << "ProbanKsiegaMalzenska=" << int(project.ProbanKsiegaMalzenska) << "\n"
        << "ProbantAddRodzenstwo=" << int(project.ProbantAddRodzenstwo) << "\n"
        << "ZLiniiPolecen=" << int(project.ZLiniiPolecen) << "\n"
        << "ProjektUUID=" << project.ProjektUUID << "\n";
    return 0;
}

DevCommandRegistration registration("new-project-request", "EDITION ARGS...", run);

}  // namespace
