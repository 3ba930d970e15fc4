/*
 * Opens, checks, renames and deletes project files together with their media folders. A folder is
 * found through the base name of its project file, so the two have to change names together or the
 * project loses its media. CheckNewProjectName gives a verdict that ProjectNameMessage turns into
 * text; RenameProjectFiles does not depend on that check having run and tests for collisions
 * itself.
 */
#include "projects/ProjectFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "projects/ProjectMedia.h"

QString ProjectFilePathFor(const QString& name) { return ProjectsFolder + '/' + name + '.' + ProjectExtension; }

QString ForbiddenProjectNameCharacters() { return QStringLiteral("\\/:*?\"<>|"); }

namespace {

// The base name of a project file: the key of its media folder.
QString baseName(const QString& projectFile) {
    const QString name = Platform::ExtractFileName(projectFile);
    return name.left(name.size() - Platform::ExtractFileExt(name).size());
}

QString mediaFolderOf(const QString& projectFile) { return ProjectMediaFolder(nullptr, projectFile, false); }

// A real folder, not a link leading somewhere else.
bool isOwnFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink();
}

}  // namespace

bool OpenProjectFile(const QString& fileName) {
    GF_WachlarzProjekt& project = Projekt();
    // Removes what the previous project left, so a field the file does not supply holds a default
    // and not the old project's value.
    project.SetDefaults(true);
    if (!ExchangeProjectFile(project, true, fileName, true)) {
        // Drops whatever a failed load had already moved. The caller is left with a blank project,
        // not the one that was open before.
        project.SetDefaults(true);
        return false;
    }
    // The file's own name is the project's name: the one stored inside is
    // stale after a rename, and saving under it would leave a copy behind.
    // (The chart keeps the whole path, set by its loader.)
    if (!IsEditionYV())
        project.KsiegaFileName = baseName(fileName);
    return true;
}

QString ProjectFileWorkedOn(const GF_WachlarzProjekt& project, const QString& openedFile) {
    const QString& name = project.KsiegaFileName;
    if (!name.isEmpty()) {
        // The name may be a whole path (the chart) or a bare project name, which is looked up in
        // ProjectsFolder. If no such file exists, the opened file is tried, and an empty result
        // means neither is there.
        const QString saved = QFileInfo(name).isAbsolute() ? name : ProjectFilePathFor(name);
        if (QFileInfo(saved).isFile())
            return saved;
    }
    return !openedFile.isEmpty() && QFileInfo(openedFile).isFile() ? openedFile : QString();
}

ProjectNameCheck CheckNewProjectName(const QString& oldName, const QString& newName) {
    // Must come first: the project's own file exists, so an unchanged name would otherwise be
    // reported as taken.
    if (newName == oldName)
        return ProjectNameCheck::Unchanged;
    if (newName.isEmpty())
        return ProjectNameCheck::Empty;
    for (const QChar c : ForbiddenProjectNameCharacters())
        if (newName.contains(c))
            return ProjectNameCheck::InvalidCharacters;
    const QString target = ProjectFilePathFor(newName);
    if (QFileInfo::exists(target))
        return ProjectNameCheck::Exists;
    // A media folder left behind under that name belongs to no project of
    // the list; it is never taken over or replaced.
    if (QFileInfo::exists(mediaFolderOf(target)))
        return ProjectNameCheck::MediaFolderTaken;
    return ProjectNameCheck::Ok;
}

// Ok and Unchanged give an empty text, as there is nothing to tell.
QString ProjectNameMessage(ProjectNameCheck check, const QString& newName) {
    switch (check) {
    case ProjectNameCheck::Empty:
        return GetText(QStringLiteral("MSG_YV_ENTER_PROJECT_NAME"));
    case ProjectNameCheck::InvalidCharacters: {
        QString listed;
        for (const QChar c : ForbiddenProjectNameCharacters())
            listed += QString(c) + ' ';
        return LangManager().FormatText(QStringLiteral("MSG_YV_PROJECT_NAME_INVALID_CHARS"), listed);
    }
    case ProjectNameCheck::Exists:
        return LangManager().FormatText(QStringLiteral("MSG_YV_PROJECT_NAME_EXISTS"), newName);
    case ProjectNameCheck::MediaFolderTaken:
        return LangManager().FormatText(QStringLiteral("MSG_FOLDER_MULTIMEDIOW_JUZ_ISTNIEJE"), newName,
                                        mediaFolderOf(ProjectFilePathFor(newName)));
    default:
        return QString();
    }
}

bool DeleteProjectFiles(const QString& projectFile) {
    // The project file goes first, so a failure here leaves the media untouched. From this point
    // on the result is true, even if part of the folder remains.
    if (!QFile::remove(projectFile))
        return false;
    // Without a base name there is no key to a media folder, so nothing but the file is deleted.
    if (baseName(projectFile).isEmpty())
        return true;
    const QString folder = mediaFolderOf(projectFile);
    if (!isOwnFolder(folder))
        return true;
    QDir dir(folder);
    // Takes the files directly in the folder. Hidden and system files are listed explicitly
    // because a single one left behind would make rmdir fail.
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(file);
    QDir().rmdir(folder);  // fails, and keeps the folder, while subfolders remain
    return true;
}

bool RenameProjectFiles(const QString& projectFile, const QString& newName, QString* error) {
    // The renamed file stays in its present folder, whereas CheckNewProjectName looks in
    // ProjectsFolder; for a project kept elsewhere the tests below are the ones that look in the
    // right place.
    const QString target = Platform::ExtractFilePath(projectFile) + newName + '.' + ProjectExtension;
    const QString oldFolder = mediaFolderOf(projectFile);
    const QString newFolder = mediaFolderOf(target);
    // Settled before anything is renamed, because it asks about the old folder. A linked or absent
    // folder is left out, and the file alone is renamed.
    const bool moveFolder = !baseName(projectFile).isEmpty() && isOwnFolder(oldFolder);
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (QFileInfo::exists(target))
        return fail(LangManager().FormatText(QStringLiteral("MSG_YV_PROJECT_NAME_EXISTS"), newName));
    if (moveFolder && QFileInfo::exists(newFolder))
        return fail(ProjectNameMessage(ProjectNameCheck::MediaFolderTaken, newName));
    if (!QFile::rename(projectFile, target))
        return fail(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_ZMIENIC_NAZWY_PROJEKTU"), projectFile,
                                             Platform::ExtractFileName(target)));
    if (moveFolder && !QDir().rename(oldFolder, newFolder)) {
        // The file was renamed first, so it is moved back when the folder cannot follow; otherwise
        // the new name would point to a media folder that does not exist.
        QFile::rename(target, projectFile);
        return fail(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_ZMIENIC_NAZWY_FOLDERU_MULTIMEDIOW"), oldFolder));
    }
    return true;
}
