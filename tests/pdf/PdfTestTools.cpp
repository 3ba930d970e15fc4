#include "PdfTestTools.h"

#include <QProcess>
#include <QStandardPaths>

bool ToolAvailable(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

QString RunTool(const QString& program, const QStringList& args, bool* ok) {
    QProcess process;
    process.start(program, args);
    const bool finished = process.waitForFinished(60000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}
