#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>
#include <sys/types.h>

#include "platform/KeptAttributes.h"

// The one writer of the files the program saves (projects, settings, tables,
// pictures, publications, the tree's graph file): a file is replaced whole
// or not at all. The bytes go to a temporary file beside the file (where a
// link leads), made when the first bytes come, which takes its place only
// when every byte is on the disk (the folder is synced after, where its
// file system lets it be); on any failure the temporary file is removed
// and the earlier file stays as it was. The new file keeps the earlier
// one's owner, group, rights and access list where the system lets this
// user give them (KeptAttributes). A file the user may not write, or
// marked read-only (no write right for anyone: root too keeps it), is not
// replaced (EACCES). The failure keeps the system's error number (errno)
// of the call that failed - a full disk, a read-only disk, no right to
// write - so that the message can say why (TellSaveFailed,
// core/SaveFailure.h).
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
    // errno of the call that failed; 0 while nothing failed.
    int SystemError() const { return error_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool createTemporary();
    void syncFolder();
    bool flushBuffer();
    bool fail(int code);
    void removeTemporary();

    QString path_;
    QByteArray target_;     // the file replaced, links followed
    QByteArray temporary_;  // the temporary file while it exists
    QByteArray buffer_;
    // What the file taking the earlier one's place keeps of it; none for a
    // new file.
    std::optional<KeptAttributes> earlier_;
    int fd_ = -1;
    // The temporary file's lock, held until it has taken the file's place:
    // no other run takes it for a leftover.
    int lockFd_ = -1;
    int error_ = 0;
};

// Writes `bytes` in place of the file at `path`, whole or not at all;
// `systemError` gets errno of the failure (0 on success).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* systemError = nullptr);

// Whether a file written at `path` may take the place of what is there:
// 0 when it may, else errno as the system gives it for the place - the
// folder read-only (EROFS) or closed to this user (EACCES), the file
// itself locked against writing (EACCES) or a program being run
// (ETXTBSY), a folder in its place (EISDIR) - found without writing
// anything. A folder not made yet is no hindrance where the nearest
// folder there lets it be made (the saver makes it, or tells ENOENT).
int ReplaceError(const QString& path);

// Removes the temporary files this writer left in `folder` (a run killed
// part way through a save): those of its name pattern owned by this user,
// older than a minute and locked by no run still going. Another program's
// files, and the saves still going, are left alone. Each save does it once
// per run for its folder; a start does it for the program's folders.
void RemoveLeftoverTemporaries(const QString& folder);

// The call that puts bytes into a file (::write). Tests put in one that
// fails part way, as a full disk does; nullptr puts ::write back. Returns
// the call it replaced.
using FileWriteCall = ssize_t (*)(int fd, const void* data, size_t size);
FileWriteCall SetFileWriteCall(FileWriteCall call);

// The call that syncs a file or, after the rename, its folder (fdatasync,
// fsync). Tests put in one that records or fails; nullptr puts the
// system's back. Returns the call it replaced.
using FileSyncCall = int (*)(int fd, bool folder);
FileSyncCall SetFileSyncCall(FileSyncCall call);

}  // namespace Platform
