#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/ChildProcess.h"
#include "relatives_tree/GraphFolder.h"
#include "relatives_tree/GraphvizLayout.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// How often the wait looks at the tree's abort flag.
constexpr int kAbortPollMs = 50;
}  // namespace

bool RunGraphvizDot(VKDrzewo& tree, const QString& graphFile, const QString& dotPath) {
    QString& message = tree.Ustawienia.Komunikat;
    const QString resultFile = graphFile + QStringLiteral(".plain");
    // dot opens its files by their paths, following links: it is given
    // them through the handle of their folder, which must be this user's
    // and closed to others (the run's own folder), so that no one else can
    // swap it or put a link in it for dot to write through.
    const GraphFolder folder(graphFile, tree.Ustawienia.FolderGrafu);
    int refused = folder.Error();
    if (refused == 0 && !folder.IsPrivate())
        refused = EACCES;
    if (refused != 0) {
        message = SaveFailureMessage(resultFile, refused);
        return false;
    }
    const QByteArray result = folder.Name() + ".plain";
    // dot writes its result beside the graph file it is given: through
    // the folder's handle, it writes where the graph file was made.
    const QString held = folder.PathForChild(folder.Name());
    if (unlinkat(folder.Handle(), result.constData(), 0) != 0 && errno != ENOENT) {
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_NIE_MOZNA_USUNAC_WYNIKU"), resultFile);
        return false;
    }
    if (tree.IsAborted())
        return false;

    QProcess dot;
    dot.setProgram(dotPath);
    dot.setArguments({QStringLiteral("-O"), QStringLiteral("-Tplain"), QStringLiteral("-y"),
                      held});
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

    const auto removeResult = [&] { unlinkat(folder.Handle(), result.constData(), 0); };
    if (aborted || tree.IsAborted()) {
        message.clear();
        removeResult();
        return false;
    }
    if (dot.exitStatus() != QProcess::NormalExit || dot.exitCode() != 0) {
        const QString errors = QString::fromUtf8(dot.readAllStandardError()).trimmed();
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_ZAKONCZYL_Z_BLEDEM"), dot.exitCode());
        if (!errors.isEmpty())
            message += QStringLiteral("\n\n") + errors;
        removeResult();
        return false;
    }
    struct stat status;
    if (fstatat(folder.Handle(), result.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        message = LangManager().FormatText(QStringLiteral("MSG_DOT_NIE_ZAPISAL_UKLADU"), resultFile);
        return false;
    }
    return true;
}
