#include "relatives_tree/GraphvizPackage.h"

#include <QFile>
#include <QFileInfo>

#include "core/OnlineHelpers.h"

bool InstallGraphvizPackage(const QString& packageUrl, const QString& targetFolder, const QString& dotPath) {
    if (!DownloadAndUnzip(PackageDownloadUrl(packageUrl), targetFolder))
        return false;
    const QFileInfo dot(dotPath);
    if (!dot.isFile())
        return false;
    if (!dot.isExecutable())
        QFile::setPermissions(dotPath, QFile::permissions(dotPath) | QFile::ExeOwner | QFile::ExeUser |
                                           QFile::ExeGroup | QFile::ExeOther);
    return true;
}
