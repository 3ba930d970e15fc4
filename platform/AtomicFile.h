#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

#include "platform/KeptAttributes.h"
#include "platform/SavePlace.h"

// The one writer of the files the program saves (projects, settings, tables,
// pictures, publications, the tree's graph file): a file is replaced whole
// or not at all. The save finds the file's folder once (SavePlace: links
// followed only where nobody else steers them) and does everything in that
// folder's handle: the look at the earlier file, a temporary file beside
// it, made when the first bytes come, which takes its place only when every
// byte is on the disk (the folder is synced after, where its file system
// lets it be). The temporary file is its maker's alone (0600, no access
// list) while it is written; the earlier file's owner, group, rights and
// access list (KeptAttributes) - or a new file's usual rights - are given
// to it after its last byte, never set-ID bits. A folder found moved or
// replaced when the file is to take its place gets nothing (ESTALE), a
// link refused on the way to it nothing either (EACCES). On any failure
// the temporary file is removed and the earlier file stays as it was. A
// file the user may not write, or marked read-only (no write right for
// anyone: root too keeps it), is not replaced (EACCES). The failure keeps
// the system's error number (errno) of the call that failed - a full
// disk, a read-only disk, no right to write - so that the message can say
// why (TellSaveFailed, core/SaveFailure.h).
namespace Platform {

class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString& path);
    // An uncommitted file is cancelled: its temporary file goes.
    ~AtomicFile() override;

    // Opens for writing (write only) when the file may be replaced and its
    // folder lets a file be made. A path that names a folder, a pipe or a
    // device is not written (EISDIR, EINVAL); a file that may not be
    // written is kept (EACCES, EROFS).
    bool open(OpenMode mode = WriteOnly) override;
    // Puts the written bytes in place of the file; false (and the file as
    // it was) when any write, the sync, the close or the rename failed.
    bool commit();
    // Drops what was written; the file stays as it was.
    void cancel();
    // The rights (permission bits) the new file gets instead of the earlier
    // one's or a new file's usual ones (a program unpacked, a copy that
    // keeps its original's); its owner, group and access list stay.
    void SetRights(mode_t rights) { rights_ = rights; }
    // errno of the call that failed; 0 while nothing failed.
    int SystemError() const { return error_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool createTemporary();
    bool makeTemporary(mode_t rights);
    // What the new file is to get: the kept attributes, with the rights
    // asked for.
    const KeptAttributes& given();
    bool stillInPlace();
    void syncFolder();
    bool flushBuffer();
    bool fail(int code);
    void removeTemporary();

    QString path_;
    // The file's folder and name, found when the file is opened.
    std::unique_ptr<SavePlace> place_;
    QByteArray temporary_;  // the temporary file's name while it exists
    QByteArray listed_;     // its path as listed for a stop (CleanStop.h)
    QByteArray buffer_;
    // What the new file gets: the earlier one's attributes, or those of a
    // new file in its folder.
    std::optional<KeptAttributes> attributes_;
    std::optional<mode_t> rights_;
    int fd_ = -1;
    // The temporary file's lock, held until it has taken the file's place:
    // no other run takes it for a leftover.
    int lockFd_ = -1;
    int error_ = 0;
};

// Writes `bytes` in place of the file at `path`, whole or not at all;
// `systemError` gets errno of the failure (0 on success).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* systemError = nullptr);

// Writes `bytes` as the file `name` of the folder open as `folder`, which
// the caller holds open as its own (a run's folder: the tree's graph
// file), whole or not at all: a temporary file beside it, its maker's
// alone, takes its place once every byte is written (not synced: a work
// file goes with its run). 0, or errno of the call that failed, and
// nothing is left then.
int WriteFileIn(int folder, const QByteArray& name, const QByteArray& bytes);

// Whether a file written at `path` may take the place of what is there:
// 0 when it may, else errno as the system gives it for the place - the
// folder read-only (EROFS) or closed to this user (EACCES), the file
// itself locked against writing (EACCES) or a program being run
// (ETXTBSY), a folder in its place (EISDIR), a link on the way that a save
// does not follow (EACCES, SavePlace) - found without writing anything. A folder not made yet is no hindrance where the nearest
// folder there lets it be made (the saver makes it, or tells ENOENT).
int ReplaceError(const QString& path);

// Removes the temporary files this writer left in `folder` (a run killed
// part way through a save): those of its name pattern owned by this user,
// older than a minute and locked by no run still going, in the folder's
// handle found as a save finds its folder. Another program's files, and
// the saves still going, are left alone. Each save does it once per run
// for its folder; a start does it for the program's folders.
void RemoveLeftoverTemporaries(const QString& folder);

// The call that puts bytes into a file (::write). Tests put in one that
// fails part way, as a full disk does; nullptr puts ::write back. Returns
// the call it replaced.
using FileWriteCall = ssize_t (*)(int fd, const void* data, size_t size);
FileWriteCall SetFileWriteCall(FileWriteCall call);

// The call that syncs a file (its bytes and the attributes given to it)
// or, after the rename, its folder (fsync). Tests put in one that records or fails; nullptr puts the
// system's back. Returns the call it replaced.
using FileSyncCall = int (*)(int fd, bool folder);
FileSyncCall SetFileSyncCall(FileSyncCall call);

}  // namespace Platform
