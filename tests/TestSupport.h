#pragma once
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/MessageService.h"

// Records every message box and question the code under test raises and
// answers them from a queue (Yes/No/Cancel values, task-dialog indexes or
// texts); when the queue is empty, each request gets the answer of a run
// where no one is there (Msg::UnattendedReply: No to a Yes/No question,
// Cancel to one that offers it, choices cancelled), or for questions
// `fallback` when one is given (windows tests that close what they changed
// with No). Restores the previous answerer when it goes.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(int fallback = Msg::None);
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    void Push(int result, const QString& text = QString());
    const std::vector<Msg::Request>& Requests() const { return requests_; }
    // The texts of every request, in order (a warning's list with its items,
    // Msg::FullText).
    QStringList Texts() const;

private:
    std::deque<Msg::Reply> queue_;
    std::vector<Msg::Request> requests_;
    int fallback_;
    Msg::Answerer previous_;
};

// Neither an answerer nor the program's boxes for the object's lifetime:
// every request gets Msg::UnattendedReply, as in a run without windows
// (the probe). Puts both back when it goes.
class NoBoxes {
public:
    NoBoxes() : answerer_(Msg::SetAnswerer({})), boxes_(Msg::SetBoxes({})) {}
    ~NoBoxes() {
        Msg::SetBoxes(boxes_);
        Msg::SetAnswerer(answerer_);
    }
    NoBoxes(const NoBoxes&) = delete;
    NoBoxes& operator=(const NoBoxes&) = delete;

private:
    Msg::Answerer answerer_;
    Msg::Answerer boxes_;
};

// Points HOME (and so the config and documents folders) and the registry
// store at a fresh temporary folder for the test's lifetime.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString Path() const { return dir_.path(); }
    QString ConfigFolder() const { return dir_.path() + "/.config"; }
    QString DocumentsFolder() const { return dir_.path() + "/Documents"; }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QString oldRegistryStore_;
};

// The desktop's program entries of the user alone for the object's
// lifetime: XDG_DATA_HOME points at a fresh folder whose "applications"
// holds the entries written with AddEntry, and XDG_DATA_DIRS at an empty
// one, so that no entry of the system is found.
class StandInDesktop {
public:
    StandInDesktop();
    ~StandInDesktop();
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    // Writes "applications/<relativePath>" (folders made as needed) with
    // `text`; its path.
    QString AddEntry(const QString& relativePath, const QString& text);
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray oldDataHome_;
    QByteArray oldDataDirs_;
};

// The page a refusal of the page rule names ("... to W × H cm."), in cm as
// the user reads it; false when the message names none.
bool PageNamedByRefusal(const QString& message, double& width, double& height);
// The last page of a message that follows the words `lead` ("lead W × H cm").
bool PageAfterWords(const QString& message, const QString& lead, double& width, double& height);

// Paths of test data: shared GEDCOM samples (may be absent) and the tree.
QString SharedDataPath(const QString& relative);
bool SharedDataAvailable();
QString SourcePath(const QString& relative);
// A file of the built program's folder (the build directory), such as the
// template pictures that the build enciphers into IMG/.
QString ProgramFolderPath(const QString& relative);

// One test of this test program (`test` as gtest names it, "Suite.Name")
// run in a process of its own with `environment`: its exit code (-1 when it
// did not end by itself within `seconds`) and all it wrote.
struct TestRun {
    int status = -1;
    QString output;
};
TestRun RunTestAlone(const QString& test, const QProcessEnvironment& environment, int seconds = 120);

// One run of the developer probe relavo-dev built beside the program, with
// a fresh home, so that nothing a user has set changes what it prints.
struct ProbeRun {
    int status = -1;  // -1 when it did not run to its end
    QByteArray out;
    QByteArray err;
};
// A run beyond its time or its memory (address space, 0 for no bound) is
// ended and counts as not run to its end: a probe that waits on a pipe or
// reads a device without end fails its test instead of holding it.
struct ProbeBounds {
    int seconds = 60;
    qint64 memoryBytes = 0;
};
QString ProbePath();
bool ProbeBuilt();
ProbeRun RunProbe(const QStringList& args, const ProbeBounds& bounds = {});
// Runs of the probe started together, one per argument list, all with the
// home folder `home` (as one user's programs run side by side).
std::vector<ProbeRun> RunProbesTogether(const QString& home, const std::vector<QStringList>& runs,
                                        const ProbeBounds& bounds = {});

// A stand-in for the desktop's opener: an executable "xdg-open" in a fresh
// folder put first on PATH for the object's lifetime. It records each
// target it is given (one line each) and then runs `behaviour`, a shell
// fragment: "exit 3" fails as the real one does when no program opens the
// file, "exit 0" opens at once, "sleep 10" stays in the foreground like a
// viewer started without a desktop. Beside it stands an "xdg-mime" that
// runs `mimeQuery` (its arguments as "$1".. "$3", e.g. "query" "default"
// "application/pdf"); by default every query fails.
class StandInOpener {
public:
    explicit StandInOpener(const QString& behaviour, const QString& mimeQuery = QStringLiteral("exit 1"));
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The targets given so far, in order.
    QStringList Opened() const;

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};
