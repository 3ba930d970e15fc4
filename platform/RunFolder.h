#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary folder of one run of the program or a tool, in the system's
// temporary folder. It goes with the object; a run that is killed never
// gets to remove it, so its name carries the run's process (its ID and
// start time) and every start removes the folders of runs that have ended.
namespace Platform {

class RunFolder {
public:
    RunFolder();
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Removes the run folders whose process is gone (no process of that ID, or
// one started at another time: the ID was taken again). Folders of runs
// still going are left alone. `folder` is the system's temporary folder
// unless given.
void RemoveEndedRunFolders(const QString& folder = QString());

}  // namespace Platform
