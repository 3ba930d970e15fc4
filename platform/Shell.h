#pragma once
#include <QString>
#include <functional>

// Opening documents and web pages with the user's default programs.
namespace Platform {

// Opens a file path or an address ("http://", "https://", "mailto:") with the
// desktop's opener (xdg-open). False when nothing could open it: no opener,
// or an opener that gave up (xdg-open exits with a failure when no program
// handles the file). An opener still running after a short wait is taking
// it as opened: without a desktop, xdg-open stays in the foreground as long
// as the viewer it started is open.
bool ShellOpen(const QString& pathOrUrl);

// How long ShellOpen waits for the opener's verdict (milliseconds) before it
// takes the document as opened. The window stays painted meanwhile.
constexpr int kShellOpenVerdictWait = 2500;

// Tests replace the opener so that nothing is launched; returns the previous one.
using ShellOpener = std::function<bool(const QString&)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace Platform
