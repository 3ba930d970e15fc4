#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include "core/LangManager.h"
#include "platform/ChildProcess.h"
#include "relatives_tree/GraphvizLayout.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// How often the wait looks at the tree's abort flag.
constexpr int kAbortPollMs = 50;
}  // namespace

bool RunGraphvizDot(VKDrzewo& tree, const QString& graphFile, const QString& dotPath) {
    QString& message = tree.Ustawienia.Komunikat;
    const QString resultFile = graphFile + QStringLiteral(".plain");
    if (QFile::exists(resultFile) && !QFile::remove(resultFile)) {
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_NIE_MOZNA_USUNAC_WYNIKU"), resultFile);
        return false;
    }
    if (tree.IsAborted())
        return false;

    QProcess dot;
    dot.setProgram(dotPath);
    dot.setArguments({QStringLiteral("-O"), QStringLiteral("-Tplain"), QStringLiteral("-y"), graphFile});
    dot.setStandardInputFile(QProcess::nullDevice());
    // A run killed half way must not leave dot laying out a large tree for
    // no one.
    Platform::EndWithThisProgram(dot);
    dot.start();
    if (!dot.waitForStarted(-1)) {
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_NIE_MOZNA_URUCHOMIC"), dotPath);
        return false;
    }

    // dot may run for minutes on a large tree; the window stays alive and
    // "Przerwij" ends the process.
    bool aborted = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kAbortPollMs);
    QObject::connect(&dot, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (tree.IsAborted() && !aborted) {
            aborted = true;
            dot.kill();
        }
    });
    poll.start();
    if (dot.state() != QProcess::NotRunning)
        loop.exec();
    poll.stop();
    if (dot.state() != QProcess::NotRunning)
        dot.waitForFinished(-1);

    if (aborted || tree.IsAborted()) {
        message.clear();
        QFile::remove(resultFile);
        return false;
    }
    if (dot.exitStatus() != QProcess::NormalExit || dot.exitCode() != 0) {
        const QString errors = QString::fromUtf8(dot.readAllStandardError()).trimmed();
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_ZAKONCZYL_Z_BLEDEM"), dot.exitCode());
        if (!errors.isEmpty())
            message += QStringLiteral("\n\n") + errors;
        QFile::remove(resultFile);
        return false;
    }
    if (!QFile::exists(resultFile)) {
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_NIE_ZAPISAL_UKLADU"), resultFile);
        return false;
    }
    return true;
}
