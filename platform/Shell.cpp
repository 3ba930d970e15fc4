#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {
ShellOpener& opener() {
    static ShellOpener o;
    return o;
}
}  // namespace

ShellOpener SetShellOpener(ShellOpener o) {
    ShellOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

bool ShellOpen(const QString& pathOrUrl) {
    if (opener())
        return opener()(pathOrUrl);
    const bool isAddress = pathOrUrl.contains("://") || pathOrUrl.startsWith("mailto:");
    const QUrl url = isAddress ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

}  // namespace Platform
