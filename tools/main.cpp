#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/RunFolder.h"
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
    // Commands draw and measure text (PDF output, layout), which needs the
    // GUI font database; without a display they run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A run that was killed left its temporary folder behind.
    Platform::RemoveEndedRunFolders();
    Fonts::RegisterApplicationFonts();
    // No box ever waits for a person: messages go to the error stream and
    // questions get the answer the tests give them. Commands that want the
    // messages themselves install their own answerer.
    Msg::SetAnswerer([](const Msg::Request& request) {
        const Msg::Reply reply = Msg::UnattendedReply(request);
        const bool question = request.kind == Msg::Kind::YesNo || request.kind == Msg::Kind::YesNoCancel;
        const char* answer = Msg::IsMessage(request.kind) ? "" : question ? " -> No" : " -> nothing chosen";
        QTextStream(stderr) << "box: " << (request.text.isEmpty() ? request.caption : Msg::FullText(request)) << answer
                            << "\n";
        return reply;
    });
    QStringList args = QCoreApplication::arguments();
    // Bad input, a missing or unknown command included, is one error line
    // (then the usage) and status 1.
    if (args.size() < 2) {
        QTextStream(stderr) << "error: no command given\n";
        printUsage();
        return 1;
    }
    const QString name = args[1];
    for (const DevCommand& c : DevCommands())
        if (c.name == name)
            return c.run(args.mid(2));
    QTextStream(stderr) << "error: unknown command: " << name << "\n";
    printUsage();
    return 1;
}
