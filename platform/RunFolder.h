#pragma once
#include <QString>

// A temporary folder of one run of the program or a tool (or of one piece
// of work within it: a relatives tree's graph files), in the system's
// temporary folder or in `parent`. Each object has a folder of its own, so
// that runs side by side never share a file. It goes with the object, with
// all it holds; a run that is killed never gets to remove it, so its name
// carries the run's process (its ID and start time) and a later start
// removes the folders of runs that have ended. It is made closed to others
// (0700) in a handle of `parent`, found as a save finds its folder
// (platform/SavePlace.h): a link on the way that a save would not follow
// gets no folder (SystemError EACCES).
namespace Platform {

class RunFolder {
public:
    explicit RunFolder(const QString& parent = QString());
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    // errno of the failed creation (0 when the folder was made).
    int SystemError() const { return error_; }
    QString path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

private:
    QString path_;
    int error_ = 0;
};

// Removes the run folders whose process is gone (no process of that ID, or
// one started at another time: the ID was taken again). Folders of runs
// still going are left alone. `folder` is the system's temporary folder
// unless given.
void RemoveEndedRunFolders(const QString& folder = QString());

}  // namespace Platform
