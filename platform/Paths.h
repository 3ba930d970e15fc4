#pragma once
#include <QString>

#include "platform/RegularFile.h"

// Where the program finds itself and the user's folders. Paths use "/" as the
// separator; folder values that callers keep with a trailing separator get it
// from the caller, not from here.
namespace Platform {

// The program file as it was started (argv[0] made absolute, links NOT
// resolved: the edition is chosen by the name of the link), and the file
// that runs, whose folder holds the program's own files: started through a
// link in another folder, the program still finds them beside itself.
// Without `runningFile` the started file stands for it (a tool naming an
// edition's program in the folder of those files).
void SetProgramFile(const QString& argv0, const QString& runningFile = QString());
QString ProgramFile();
// Folder of the running file, without a trailing separator.
QString ProgramFileFolder();
// The executable of this process with its links resolved, as the system
// names it (/proc/self/exe); "" when it does not.
QString RunningExecutable();

// The user's application-data folder (GenericConfigLocation), no trailing "/".
QString AppDataFolder();
// The desktop's list of the user's folders ("user-dirs.dirs" in the
// application-data folder), which Qt reads to find the documents folder.
QString UserDirsFile();
// It holds some ten lines.
constexpr qint64 kLargestUserDirsFile = 1024 * 1024;
// The user's documents folder, or the home folder when there is none. Qt
// reads UserDirsFile for it as it finds it: a named pipe there would hold
// the program for ever, a device would be read without end. So Qt is asked
// only when that file is missing or a regular file within its bound;
// otherwise the folder is the one Qt names without the file ("Documents"
// in the home folder), and `passedOver` says why the file was not read.
QString DocumentsFolder(FileRefusal* passedOver = nullptr);

// Backslashes become "/"; doubled separators are folded.
QString NormalizePath(const QString& path);
// Creates the folder with its parents; true when it exists afterwards.
// Otherwise `systemError` gets errno of the creation that failed (EACCES,
// EROFS, ENOSPC, ENOTDIR below a file, ...) and `failedFolder` the folder
// that could not be made, so that the message can say why. The folders are
// made as a save finds its folder (SavePlace, platform/SavePlace.h): a link
// on the way that a save would not follow makes nothing (EACCES), nor does
// one whose target is missing (ENOENT); `failedFolder` is then `folder`,
// whose link the message names.
bool ForceDirectories(const QString& folder, int* systemError = nullptr, QString* failedFolder = nullptr);
bool DirectoryExists(const QString& folder);
bool FileExists(const QString& path);

// The folder part of a path including its trailing "/" ("" when none).
QString ExtractFilePath(const QString& path);
// The name part of a path.
QString ExtractFileName(const QString& path);
// The extension including its dot, "" when none.
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& ext);
// Path with exactly one "/" at its end.
QString IncludeTrailingSeparator(const QString& folder);
QString ExcludeTrailingSeparator(const QString& folder);

}  // namespace Platform
