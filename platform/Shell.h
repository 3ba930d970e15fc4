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
// or after kShellOpenBusyLimit; it shows again while the system is asked
// which program is set for the target (below), until the answer. Should the opener give up on its own
// account (no program opens the file, no such file, it cannot read it, the
// program set for it cannot be started), `failed` is called then, on the
// main thread, with what went wrong. A program it started that ended badly
// (a viewer closed by a signal or crashing, after which xdg-open exits 4)
// is no failure: the document was shown. So a 4 is not told when the system
// names a program set to open the target that can start; it is told when
// the system names none, or one whose desktop entry starts a program that
// is missing or not executable, and when the system cannot say (xdg-mime
// missing, failing or not answering within kDefaultProgramQueryLimit):
// a failure left unexplained is still a failure. The opener's
// own output (and a viewer's it keeps in the foreground) goes nowhere: its
// warnings are no concern of the terminal the program was started from.
// Without a running application the opener's verdict is awaited for
// kShellOpenVerdictWait instead, and a failure within it gives false.
enum class ShellOpenFailure {
    NotOpened,          // no program opens it, no such file, no opener
    ProgramNotStarted,  // the program set for it in the desktop could not start
    Unexplained         // the opener failed and the system could not say why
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
// How long, after the opener's 4, the system may take to name the program
// set for the target (milliseconds); tests shorten it, and get the previous
// limit back.
constexpr int kDefaultProgramQueryLimit = 5000;
int SetDefaultProgramQueryLimit(int milliseconds);
// The same for kShellOpenBusyLimit.
int SetShellOpenBusyLimit(int milliseconds);

// Tests replace the opener so that nothing is launched; returns the previous one.
using ShellOpener = std::function<bool(const QString&)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace Platform
