/*
 * Loads and saves the user's defaults for new projects by choosing, per edition, the file name and
 * the matching exchange routine. Loading and saving must choose alike, since the formats differ.
 * Data stays out of the file: the tree uses its settings-only routine, the others pass withData
 * false.
 */
#include "projects/UserDefaultsFiles.h"

#include <QFileInfo>

#include "core/Globals.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"

QString UserDefaultsFilePath() {
    const QString name = IsEditionZT() ? QStringLiteral("custom_settings.") : QStringLiteral("szablon.");
    return Platform::IncludeTrailingSeparator(DataRoot) + name + ProjectExtension;
}

bool LoadUserDefaults(GF_WachlarzProjekt& project) {
    const QString file = UserDefaultsFilePath();
    // None is no fault; a folder or a pipe in its place is told by the read.
    if (!QFileInfo::exists(file))
        return true;
    if (IsEditionZT())
        return ExchangeTreeSettingsFile(project, true, file);
    if (IsEditionYV())
        return ExchangeChartProjectFile(project, true, file, false);
    const bool ok = ExchangeBookProjectFile(project, true, file, false);
    // Cleared even after a failed load, so a new book never keeps a name from the defaults file.
    project.KsiegaFileName.clear();
    return ok;
}

bool SaveUserDefaults(GF_WachlarzProjekt& project) {
    const QString file = UserDefaultsFilePath();
    // The result is not looked at here; a folder that could not be made shows up as a failed
    // write.
    Platform::ForceDirectories(Platform::ExtractFilePath(file));
    if (IsEditionZT())
        return ExchangeTreeSettingsFile(project, false, file);
    if (IsEditionYV())
        return ExchangeChartProjectFile(project, false, file, false);
    return ExchangeBookProjectFile(project, false, file, false);
}
