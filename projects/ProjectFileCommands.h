#pragma once
#include <QString>

class GF_WachlarzProjekt;

// Deleting and renaming a project file of the main window's list together
// with its media folder (DataRoot + "Multimedia/files_" + the file's base
// name). Only the folder named after that very file is ever touched.

// ProjectsFolder + "/" + name + "." + ProjectExtension.
QString ProjectFilePathFor(const QString& name);

// Resets the program's project to the edition's defaults and loads the
// project file into it, data source included. False when the file is there
// but was not read (told to the user by the reader): the project is then
// not opened, and keeps the defaults.
bool OpenProjectFile(const QString& fileName);

// The file of the project a project window has just worked on: the one its
// name names once saved there (a book's name may change in the window, a
// chart keeps the whole path), else the file it was opened from; "" when
// neither is there (a new project never saved).
QString ProjectFileWorkedOn(const GF_WachlarzProjekt& project, const QString& openedFile);

// The nine characters a project name may not hold.
QString ForbiddenProjectNameCharacters();  // "\\/:*?\"<>|"

// What a typed new name of a project means.
enum class ProjectNameCheck {
    Unchanged,          // equal to the old name: nothing to do
    Empty,              // MSG_YV_ENTER_PROJECT_NAME
    InvalidCharacters,  // MSG_YV_PROJECT_NAME_INVALID_CHARS
    Exists,             // MSG_YV_PROJECT_NAME_EXISTS
    MediaFolderTaken,   // a media folder of that name is there already
    Ok,
};
// newName is taken as typed (the caller trims it).
ProjectNameCheck CheckNewProjectName(const QString& oldName, const QString& newName);
// The message for a refused name ("" for Unchanged and Ok).
QString ProjectNameMessage(ProjectNameCheck check, const QString& newName);

// Deletes the project file and then the files directly in its media folder
// and the folder itself (kept when it still holds subfolders). False, with
// nothing deleted, when the project file cannot be deleted.
bool DeleteProjectFiles(const QString& projectFile);

// Renames the project file to newName in its folder and its media folder
// with it. On any failure everything is left (or put back) as it was and
// `error` tells the user why.
bool RenameProjectFiles(const QString& projectFile, const QString& newName, QString* error = nullptr);
