#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/KeptAttributes.h"

// For the object's lifetime every file the program saves fails as on a
// full (or otherwise failing) disk: the writes put `allowed` bytes in
// altogether, a block at a time as the system does, then fail with `code`.
class FailingWrites {
public:
    explicit FailingWrites(qint64 allowed = 4096, int code = ENOSPC) {
        left() = allowed;
        error() = code;
        previous_ = Platform::SetFileWriteCall(&failingWrite);
    }
    ~FailingWrites() { Platform::SetFileWriteCall(previous_); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    static qint64& left() {
        static qint64 bytes = 0;
        return bytes;
    }
    static int& error() {
        static int code = ENOSPC;
        return code;
    }
    static ssize_t failingWrite(int fd, const void* data, size_t size) {
        if (left() <= 0) {
            errno = error();
            return -1;
        }
        const size_t taken = std::min<size_t>(size, size_t(left()));
        const ssize_t written = ::write(fd, data, taken);
        if (written > 0)
            left() -= written;
        return written;
    }
    Platform::FileWriteCall previous_ = nullptr;
};

// For the object's lifetime `action` runs before each write of a save
// (the save's temporary file is open then): what another user or program
// does while the program saves.
class DuringWrites {
public:
    explicit DuringWrites(std::function<void()> action) {
        current() = std::move(action);
        previous_ = Platform::SetFileWriteCall(&write);
    }
    ~DuringWrites() {
        Platform::SetFileWriteCall(previous_);
        current() = nullptr;
    }
    DuringWrites(const DuringWrites&) = delete;
    DuringWrites& operator=(const DuringWrites&) = delete;

private:
    static std::function<void()>& current() {
        static std::function<void()> action;
        return action;
    }
    static ssize_t write(int fd, const void* data, size_t size) {
        if (current())
            current()();
        return ::write(fd, data, size);
    }
    Platform::FileWriteCall previous_ = nullptr;
};

// For the object's lifetime `action` runs after each step in which a save
// gives its temporary file the earlier file's attributes (KeptAttributes::
// GiveTo): what another user does while the program saves, between the
// steps.
class BetweenGivingSteps {
public:
    explicit BetweenGivingSteps(std::function<void()> action) {
        current() = std::move(action);
        previous_ = Platform::SetGivingStep(&step);
    }
    ~BetweenGivingSteps() {
        Platform::SetGivingStep(previous_);
        current() = nullptr;
    }
    BetweenGivingSteps(const BetweenGivingSteps&) = delete;
    BetweenGivingSteps& operator=(const BetweenGivingSteps&) = delete;

private:
    static std::function<void()>& current() {
        static std::function<void()> action;
        return action;
    }
    static void step(int) {
        if (current())
            current()();
    }
    Platform::GivingStep previous_ = nullptr;
};

// A small tmpfs (or another memory file system: ramfs keeps no access
// lists) mounted on a folder for the object's lifetime, read-only when
// asked; Mounted() is false where the test cannot mount (not root, no
// right to mount), and the test skips then.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const QString& options, bool readOnly = false, const char* type = "tmpfs")
        : folder_(folder) {
        const QByteArray data = options.toLocal8Bit();
        mounted_ = mount(type, folder.toLocal8Bit().constData(), type, readOnly ? MS_RDONLY : 0, data.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Makes the mounted disk read-only (or writable) again.
    bool Remount(bool readOnly) {
        return mounted_ && mount("tmpfs", folder_.toLocal8Bit().constData(), "tmpfs",
                                 MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

private:
    QString folder_;
    bool mounted_ = false;
};

// A folder shown at `folder` through bindfs (a FUSE file system) for the
// object's lifetime, as a disk that fixes its files' owner or rights shows
// them: a USB stick or an NTFS disk mounted for a user ("-u", "-g" with
// "--chmod-ignore", "--chown-ignore"), a disk mounted for everyone ("-p",
// "0777"), a network share that makes every file one user's
// ("--force-user"). Mounted() is false where bindfs or the right to mount
// is missing, and the test skips then.
class FixedOwnerDisk {
public:
    FixedOwnerDisk(const QString& source, const QString& folder, const QStringList& options) : folder_(folder) {
        QProcess bindfs;
        bindfs.setStandardOutputFile(QProcess::nullDevice());
        bindfs.setStandardErrorFile(QProcess::nullDevice());
        bindfs.start(QStringLiteral("bindfs"), options + QStringList{source, folder});
        mounted_ = bindfs.waitForFinished(20000) && bindfs.exitStatus() == QProcess::NormalExit &&
                   bindfs.exitCode() == 0;
    }
    ~FixedOwnerDisk() {
        if (mounted_)
            umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
    }
    FixedOwnerDisk(const FixedOwnerDisk&) = delete;
    FixedOwnerDisk& operator=(const FixedOwnerDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

// An environment variable set for the object's lifetime (the system's
// temporary folder, the user's runtime folder).
class VariableScope {
public:
    VariableScope(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~VariableScope() {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }
    VariableScope(const VariableScope&) = delete;
    VariableScope& operator=(const VariableScope&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

// The options of a share that shows every file as `user`'s and `group`'s,
// with the rights as they were made (a family disk mounted with a fixed
// owner and group), for FixedOwnerDisk.
inline QStringList ShownAsOnesShare(uid_t user, gid_t group) {
    return {QStringLiteral("--force-user=%1").arg(user), QStringLiteral("--force-group=%1").arg(group)};
}

// A user a child process runs as: "nobody" unless told, with the
// supplementary `groups` only.
struct UserAccount {
    uid_t user = 65534;
    gid_t group = 65534;
    std::vector<gid_t> groups;
};

// Runs `work` in a child process as `account` (when this one is root) and
// gives its exit code; -1 when it could not run so.
inline int RunAsAnotherUser(const std::function<int()>& work, const UserAccount& account = {}) {
    const pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && (setgroups(account.groups.size(), account.groups.data()) != 0 ||
                              setgid(account.group) != 0 || setuid(account.user) != 0))
            _exit(120);
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 120)
        return -1;
    return WEXITSTATUS(status);
}

// A user's rights on this thread for the object's lifetime: an
// administrator's right to write in any folder is set aside (and taken
// back when it goes), so that a folder without the right to write refuses
// whoever runs the test.
class UserRightsOnly {
public:
    UserRightsOnly() { set(false); }
    ~UserRightsOnly() { set(true); }
    UserRightsOnly(const UserRightsOnly&) = delete;
    UserRightsOnly& operator=(const UserRightsOnly&) = delete;

private:
    static void set(bool overriding) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const __u32 rights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective = overriding ? data[0].effective | (rights & data[0].permitted) : data[0].effective & ~rights;
        syscall(SYS_capset, &header, data);
    }
};
