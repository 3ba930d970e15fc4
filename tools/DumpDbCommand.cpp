// relavo-dev dump-db FILE: loads a Kinmara database file or imports a
// GEDCOM file (.ged) into the family database as the relatives-tree run does
// and prints it as JSON (persons, unions with children and ceremonies, a
// count per record kind).
#include <QTextStream>

#include "database/DatabaseDump.h"
#include "database/DatabaseGlobals.h"
#include "database/FamilyDatabaseFile.h"
#include "platform/MessageService.h"
#include "sources/GedcomReader.h"
#include "tools/Commands.h"

namespace {

int runDumpDb(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: relavo-dev dump-db FILE\n";
        return 2;
    }
    InitializeDevStartup();
    // Messages go to the error stream instead of boxes.
    const Msg::Answerer previous = Msg::SetAnswerer([&err](const Msg::Request& request) {
        err << Msg::FullText(request) << "\n";
        return Msg::Reply{Msg::Ok, QString()};
    });
    gAktualnaBaza = &gBazaGlobalna;
    QString error;
    const bool loaded = LoadFamilyDatabaseFile(gBazaGlobalna, args[0], &error);
    if (!loaded)
        TellFamilyDatabaseFileFailure(args[0], error);
    Msg::SetAnswerer(previous);
    if (!loaded)
        return 1;
    // The silent import shows no box: the reader's problems go to the error
    // stream.
    if (IsGedcomDataFile(args[0]))
        for (const QString& problem : GlobalGedcomReader().Bledy)
            err << problem << "\n";
    QTextStream(stdout) << QString::fromUtf8(DatabaseToJson(gBazaGlobalna));
    return 0;
}

const DevCommandRegistration registration("dump-db", "FILE  (a Kinmara database or a GEDCOM file (.ged) loaded into the family database, as JSON)",
                                          runDumpDb);

}  // namespace
