#include "relatives_tree/GraphvizPackage.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/OnlineHelpers.h"
#include "platform/SavePlace.h"

bool InstallGraphvizPackage(const QString& packageUrl, const QString& targetFolder, const QString& dotPath) {
    if (!DownloadAndUnzip(PackageDownloadUrl(packageUrl), targetFolder))
        return false;
    // dot as a save finds its file, given its rights through its own
    // handle: a link planted there gets none.
    const Platform::SavePlace dot(QFile::encodeName(dotPath), Platform::SavePlace::Kind::File);
    if (dot.Error() != 0 || dot.Existing() < 0 || !S_ISREG(dot.ExistingStatus().st_mode))
        return false;
    const mode_t rights = dot.ExistingStatus().st_mode & 0777;
    if (rights & S_IXUSR)
        return true;
    const int program = openat(dot.FolderHandle(), dot.Name().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (program < 0)
        return false;
    fchmod(program, rights | S_IXUSR | S_IXGRP | S_IXOTH);
    close(program);
    return true;
}
