#pragma once
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

// Where a save writes, found once: the folder that holds the file, opened
// as a handle that every later step goes through (the look at the earlier
// file, the temporary file, the rename, the folder's sync), so that a
// folder swapped for another one or for a link after it was found gets
// nothing. The path is walked a name at a time from "/" (or the working
// folder) and the system follows no link on the way: the walk follows a
// link itself, by three rules -
// - planted links: in a folder that is sticky and that everyone may write
//   in (/tmp), a link is followed only when its owner is the saver or the
//   folder's owner, as the system's protected_symlinks does;
// - root follows a link only where nobody but one user could have set it,
//   and only into that user's own file or folder (the folder a missing
//   name would be made in counts): whoever may rename things in the
//   link's folder (FolderWriters: its owner, its group, everyone) decides
//   where a link there stands, whoever owns it, and a user's link decides
//   where its text leads. So no user makes root write into root's files
//   or a third one's, not even through a link root once made in his home
//   and he moved; a link in root's own folders that root made leads
//   anywhere;
// - any other saver follows a link someone else set - another user's, or
//   root's in a folder another user may change - anywhere but into his
//   own files or folders, so a link planted in a shared folder never
//   makes him write over his own file; his own links, and root's in
//   folders no one else may change, lead anywhere.
// So a user's own links in his own folders (Documents -> /data/Documents)
// work for him and for root, and the links of a team folder or a family
// share lead its members where its owner or another member made them
// lead. A link refused is EACCES (the kernel's own answer to such a link)
// and is named by LinkStopOn; more than kMostLinks links on the way is
// ELOOP. Nothing is ever made through a link whose target is missing (a
// disk not mounted): neither the folders its text names nor the file it
// names; that is ENOENT, and the link is named too.
namespace Platform {

// A link at which a walk stopped: one it does not follow, or one whose
// target is missing.
struct LinkStop {
    enum class Kind { None, Refused, Dangling };
    Kind kind = Kind::None;
    QString link;    // as the path reaches it
    QString target;  // its text, as written
    uid_t owner = 0;  // the link's
    bool removable = false;  // whether the saver may remove it from its folder
    // The saver's own link the path went through before it ("" where none):
    // his documents folder, say, that leads into a share.
    QString ownLinkBefore;
};

class SavePlace {
public:
    enum class Kind {
        File,    // the last name is the file's; what stands there is looked at
        Folder,  // the path names a folder, which is the place's folder
    };
    // A Folder place with `makeFolders` makes the folders that are missing
    // (in its own folder handles, as the walk reaches them); otherwise a
    // missing folder is ENOENT.
    SavePlace(const QByteArray& path, Kind kind, bool makeFolders = false);
    ~SavePlace();
    SavePlace(const SavePlace&) = delete;
    SavePlace& operator=(const SavePlace&) = delete;

    // errno of the walk; 0 when the place was found.
    int Error() const { return error_; }
    // The folder: open for reading where the saver may read it (so that it
    // can be listed and synced), else a handle for the walk only. After
    // ENOENT of a missing folder (MissingFolder()) the last folder reached,
    // where the missing one would be made.
    int FolderHandle() const { return folder_; }
    const struct stat& FolderStatus() const { return folderStatus_; }
    bool MissingFolder() const { return missingFolder_; }
    // The file's name in the folder (a File place).
    const QByteArray& Name() const { return name_; }
    // What stands at that name now, never a link: a handle that only names
    // it (O_PATH), -1 when nothing does.
    int Existing() const { return existing_; }
    const struct stat& ExistingStatus() const { return existingStatus_; }
    // Where the walk ended, as the path reaches it (links followed): the
    // place's folder when it was found, else the folder that could not be
    // made or entered, or the link refused or leading nowhere.
    const QByteArray& StoppedAt() const { return stoppedAt_; }
    // Whether the walk stopped at a link it may not follow (EACCES), or at
    // one whose target is missing (ENOENT).
    bool LinkRefused() const { return stop_.kind == LinkStop::Kind::Refused; }
    bool LinkDangling() const { return stop_.kind == LinkStop::Kind::Dangling; }
    // That link, with what the message about it tells.
    const LinkStop& Stop() const { return stop_; }
    // Whether the folder found is still the one `path` (the path the place
    // was found for, as `kind`) names: 0; ESTALE where another folder
    // stands there now; else errno of what stands in the way (a link now
    // refused: EACCES). The folder's own path as the walk reached it (no
    // link on it) is opened again refusing every link; the whole path is
    // walked again only where that does not find the same folder.
    int StillNamedBy(const QByteArray& path, Kind kind) const;

    // The most links a walk follows.
    static constexpr int kMostLinks = 40;

    // How many places were found in this process, how many of them were
    // walked a name at a time (the others the system opened in one call)
    // and how many names those walks stepped on: a save finds its place
    // once, and walks its path at most once (tests hold it so).
    struct Counts {
        quint64 found = 0;
        quint64 walked = 0;
        quint64 names = 0;
    };
    static Counts CountsSoFar();

private:
    // A place found only to look at what stands on the way (LinkStopOn),
    // with nothing remembered for a message later.
    enum class Looking { Remembered, Only };
    SavePlace(const QByteArray& path, Kind kind, bool makeFolders, Looking looking);
    friend LinkStop LinkStopOn(const QString& path);
    class Walk;
    friend class Walk;
    bool openWithoutLinks(const QByteArray& path, Kind kind);
    bool fail(int code);

    int error_ = 0;
    int folder_ = -1;
    struct stat folderStatus_ {};
    bool missingFolder_ = false;
    QByteArray name_;
    int existing_ = -1;
    struct stat existingStatus_ {};
    QByteArray stoppedAt_;
    LinkStop stop_;
};

// The link at which the last walk of `path` stopped - a later walk of it
// that found its place forgets it - else the one a walk stops at now;
// kind None when there is none.
LinkStop LinkStopOn(const QString& path);

// The link a save of `path` does not follow (LinkStopOn, Refused), as the
// path reaches it; "" when there is none.
QString RefusedLinkOn(const QString& path);

}  // namespace Platform
