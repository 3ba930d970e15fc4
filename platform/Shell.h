#pragma once
#include <QString>
#include <functional>

// Opening documents and web pages with the user's default programs.
namespace Platform {

// Opens a file path or an address ("http://", "https://", "mailto:") with the
// desktop's opener (xdg-open) and returns at once: false only when no opener
// could be started (nor, without xdg-open, a browser of Qt's). While the
// opener looks for a program, the program's windows stay painted and go on
// answering, under the arrow with the hourglass; that cursor goes when the
// opener ends, when another program's window (the viewer) takes the focus,
// or after kShellOpenBusyLimit. Should the opener give up on its own
// account (no program opens the file, no such file, it cannot read it, the
// program set for it cannot be started), `failed` is called then, on the
// main thread, with what went wrong. A program it started that ended badly
// (a viewer closed by a signal or crashing, after which xdg-open exits 4)
// is no failure: the document was shown; a 4 is told only when the system
// names no program set to open the target, or names one whose desktop
// entry starts a program that is missing or not executable. The opener's
// own output (and a viewer's it keeps in the foreground) goes nowhere: its
// warnings are no concern of the terminal the program was started from.
// Without a running application the opener's verdict is awaited for
// kShellOpenVerdictWait instead, and a failure within it gives false.
enum class ShellOpenFailure {
    NotOpened,         // no program opens it, no such file, no opener
    ProgramNotStarted  // the program set for it in the desktop could not start
};
bool ShellOpen(const QString& pathOrUrl, const std::function<void(ShellOpenFailure)>& failed = {});

// True for an address ("http://", any "scheme://", "mailto:") rather than a
// file path.
bool IsAddress(const QString& pathOrUrl);

// How long the busy cursor shows while the opener runs, how long ShellOpen
// waits for a verdict without an application (milliseconds), and how long
// after its start a failure still counts as the opener's verdict.
constexpr int kShellOpenBusyLimit = 15000;
constexpr int kShellOpenVerdictWait = 2000;
constexpr int kShellOpenLateVerdictLimit = 60000;

// Tests replace the opener so that nothing is launched; returns the previous one.
using ShellOpener = std::function<bool(const QString&)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace Platform
