#pragma once
#include <QString>
#include <functional>

// Opening documents and web pages with the user's default programs.
namespace Platform {

// Opens a file path or an address ("http://", "https://", "mailto:").
// False when nothing could open it.
bool ShellOpen(const QString& pathOrUrl);

// Tests replace the opener so that nothing is launched; returns the previous one.
using ShellOpener = std::function<bool(const QString&)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace Platform
