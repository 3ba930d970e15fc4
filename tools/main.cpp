#include <QApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/CleanStop.h"
#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/RunFolder.h"
#include "tools/Commands.h"

namespace {
// The commands by name (they register in the order of the link).
void printUsage(FILE* stream) {
    std::vector<const DevCommand*> commands;
    for (const DevCommand& c : DevCommands())
        commands.push_back(&c);
    std::sort(commands.begin(), commands.end(),
              [](const DevCommand* a, const DevCommand* b) { return a->name < b->name; });
    QTextStream out(stream);
    out << "usage: relavo-dev <command> [arguments]\ncommands:\n";
    for (const DevCommand* c : commands)
        out << "  " << c->name << " " << c->usage << "\n";
}
}  // namespace

int main(int argc, char** argv) {
    // Commands draw and measure text (PDF output, layout), which needs the
    // GUI font database; without a display they run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::EndCleanlyOnStop();
    // A run that was killed left its temporary folder behind.
    Platform::RemoveEndedRunFolders();
    Fonts::RegisterApplicationFonts();
    // No box ever waits for a person: messages go to the error stream and
    // questions get the answer the tests give them. Commands that want the
    // messages themselves install their own answerer.
    Msg::SetAnswerer([](const Msg::Request& request) {
        const Msg::Reply reply = Msg::UnattendedReply(request);
        const bool question = request.kind == Msg::Kind::YesNo || request.kind == Msg::Kind::YesNoCancel;
        const char* answer = Msg::IsMessage(request.kind) ? ""
                             : !question                  ? " -> nothing chosen"
                             : reply.result == Msg::No    ? " -> No"
                                                          : " -> Cancel";
        QTextStream(stderr) << "box: " << (request.text.isEmpty() ? request.caption : Msg::FullText(request)) << answer
                            << "\n";
        return reply;
    });
    QStringList args = QCoreApplication::arguments();
    // Help asked for is the usage on the output and success; bad input, a
    // missing or unknown command included, is one error line (then the
    // usage) and status 1.
    if (args.size() < 2) {
        QTextStream(stderr) << "error: no command given\n";
        printUsage(stderr);
        return 1;
    }
    const QString name = args[1];
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printUsage(stdout);
        return 0;
    }
    for (const DevCommand& c : DevCommands())
        if (c.name == name)
            return c.run(args.mid(2));
    QTextStream(stderr) << "error: unknown command: " << name << "\n";
    printUsage(stderr);
    return 1;
}
