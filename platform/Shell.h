#pragma once
#include <QString>
#include <functional>

// Opening documents and web pages with the user's default programs.
namespace Platform {

// Opens a file path or an address ("http://", "https://", "mailto:") with the
// desktop's opener (xdg-open) and waits a moment for its verdict, the
// window still being painted. False when nothing could open it: no opener,
// or an opener that gave up (xdg-open exits with a failure when no program
// handles the file). An opener still at work after the wait gives true: it
// may be slow to look for a program, or it keeps a viewer it started
// without a desktop in the foreground. Should it give up later after all,
// `failedLater` is called then, on the main thread.
bool ShellOpen(const QString& pathOrUrl, const std::function<void()>& failedLater = {});

// True for an address ("http://", any "scheme://", "mailto:") rather than a
// file path.
bool IsAddress(const QString& pathOrUrl);

// How long ShellOpen waits for the opener's verdict (milliseconds), and how
// long after that a failure still counts as its verdict.
constexpr int kShellOpenVerdictWait = 2000;
constexpr int kShellOpenLateVerdictLimit = 60000;

// Tests replace the opener so that nothing is launched; returns the previous one.
using ShellOpener = std::function<bool(const QString&)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace Platform
