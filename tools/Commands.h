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
