#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A subcommand of relavo-dev. Each lives in its own file and registers
// itself with a static DevCommandRegistration.
struct DevCommand {
    QString name;
    QString usage;
    std::function<int(const QStringList& args)> run;
};

std::vector<DevCommand>& DevCommands();

struct DevCommandRegistration {
    DevCommandRegistration(const QString& name, const QString& usage, std::function<int(const QStringList&)> run) {
        DevCommands().push_back({name, usage, std::move(run)});
    }
};

// Starts the program's state as a ZT start with default settings (no
// settings file read, no folder created), so commands behave as the program.
void InitializeDevStartup();

class GF_WachlarzProjekt;
class QTextStream;

// The projects and PDF folders of the user's data root (the program's
// default in the documents folder), made as the program makes them; false
// after telling err when they cannot be made.
bool SetUserDataFolders(QTextStream& err);

// Reads a saved project into `project` unless `file` is empty; false after
// telling err when it cannot be read.
bool ReadProjectArgument(GF_WachlarzProjekt& project, const QString& file, QTextStream& err);

// Sets the probant as a command-line request does, so that the window
// derives the probant's texts and the project name from the person: a
// person ID with a Kinmara data file, a cross-reference with a GEDCOM one.
// False after telling err when a Kinmara probant is not a number.
bool RequestProbant(GF_WachlarzProjekt& project, const QString& probant, QTextStream& err);
