#pragma once
#include <QString>
#include <functional>
#include <sys/stat.h>

// A temporary folder of one run of the program or a tool (or of one piece
// of work within it: a relatives tree's graph files, the chart's
// background picture), in the system's temporary folder ($TMPDIR, else
// /tmp, as named: its links are judged as a save's) or in `parent`.
// Each object has a folder of its own, so that runs side by side never
// share a file. It goes with the object, with all it holds; a run that is
// killed never gets to remove it, so its name carries the run's process
// (its ID and start time) and a later start removes the folders of runs
// that have ended. It is made closed to others (0700) in a handle of
// `parent`, found as a save finds its folder (platform/SavePlace.h): a
// link on the way that a save would not follow gets no folder (SystemError
// EACCES). It is removed through that handle and its own, never by path: a
// folder swapped for a link meanwhile costs the link's target nothing.
namespace Platform {

class RunFolder {
public:
    enum class Privacy {
        AsMade,    // in `parent`, with the owner and rights its disk gives
        Required,  // its maker's alone, else in the system's private place
    };
    // With Privacy::Required, a folder that cannot be made or opened in
    // `parent` for want of rights (EACCES, EPERM: a link on the way that a
    // save does not follow too), or that `parent`'s disk does not keep as
    // made (a disk that fixes every file's owner or rights: a USB stick or
    // NTFS disk mounted for the user, a disk mounted for everyone, a
    // network share shown as another user's, where the folder made 0700
    // is closed to its maker) is removed again and the run's folder is
    // made in SystemPrivateFolder() instead.
    explicit RunFolder(const QString& parent = QString(), Privacy privacy = Privacy::AsMade);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    // errno of the failed creation (0 when the folder was made), and the
    // folder it failed in (the system's private place where the run's
    // folder was to go there at last).
    int SystemError() const { return error_; }
    QString FailedIn() const { return failedIn_; }
    QString path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    // The folder, open for reading (-1 when none was made): its files are
    // made and removed in it.
    int Handle() const { return folder_; }
    // Whether no one but its maker may enter it.
    bool IsPrivate() const;

private:
    bool makeIn(const QString& parent);
    void remove();

    QString path_;
    QString failedIn_;
    QByteArray name_;
    QByteArray listed_;
    int parent_ = -1;
    int folder_ = -1;
    struct stat made_ {};
    Privacy privacy_;
    int error_ = 0;
};

// Whether a folder of this status is the saver's alone: his own, with no
// right for anyone else.
bool IsPrivateFolder(const struct stat& status);

// The system's place for a user's private work: the user's runtime folder
// ($XDG_RUNTIME_DIR) where it is his own and closed to others, else the
// system's temporary folder (a run folder made there is closed to others).
QString SystemPrivateFolder();

// Removes the run folders whose process is gone (no process of that ID, or
// one started at another time: the ID was taken again), where a folder of
// the saver's own stands under such a name (a link or another user's folder
// is left). Folders of runs still going are left alone. `folder` is the
// system's temporary folder unless given.
void RemoveEndedRunFolders(const QString& folder = QString());

// Tests: called with each ended run's name as it is about to be removed.
void SetBeforeEndedRunRemoval(std::function<void(const QString& name)> hook);

}  // namespace Platform
