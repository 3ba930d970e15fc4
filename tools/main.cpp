#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "tools/Commands.h"

namespace {
void printUsage() {
    QTextStream err(stderr);
    err << "usage: relavo-dev <command> [arguments]\ncommands:\n";
    for (const DevCommand& c : DevCommands())
        err << "  " << c.name << " " << c.usage << "\n";
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        printUsage();
        return 2;
    }
    const QString name = args[1];
    for (const DevCommand& c : DevCommands())
        if (c.name == name)
            return c.run(args.mid(2));
    printUsage();
    return 2;
}
