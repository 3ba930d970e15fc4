// A file a save puts in place of another keeps the earlier one's owner,
// group, rights and access list (ACL): a save by root, or by another user
// the file lets write, takes no one's file over and locks no one out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <linux/posix_acl.h>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "platform/AtomicFile.h"

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";
// Users and a group no account of this system has: a file's owner may be
// gone.
constexpr uid_t kOwner = 12345;
constexpr gid_t kGroup = 12345;
constexpr uid_t kGranted = 23456;

struct Standing {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& s, std::ostream* out) {
    *out << s.owner << ":" << s.group << " 0" << std::oct << s.mode << std::dec;
}

Standing standingOf(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

bool makeFile(const QString& path, const Standing& standing) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("wcześniejszy") < 0)
        return false;
    file.close();
    const QByteArray name = QFile::encodeName(path);
    return chown(name.constData(), standing.owner, standing.group) == 0 && chmod(name.constData(), standing.mode) == 0;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// An access list in the form the system stores it: its entries in order
// (the owner, named users, the group, named groups, the mask, the others).
struct Entry {
    quint16 tag;
    quint16 rights;
    quint32 id = quint32(ACL_UNDEFINED_ID);
};

QByteArray accessList(std::initializer_list<Entry> entries) {
    QByteArray list("\x02\0\0\0", 4);
    for (const Entry& e : entries) {
        const char bytes[8] = {char(e.tag),         char(e.tag >> 8),         char(e.rights),
                               char(e.rights >> 8), char(e.id),               char(e.id >> 8),
                               char(e.id >> 16),    char(e.id >> 24)};
        list.append(bytes, 8);
    }
    return list;
}

QByteArray accessListOf(const QString& path) {
    char list[1024];
    const ssize_t size = getxattr(QFile::encodeName(path).constData(), kAccessList, list, sizeof list);
    return size < 0 ? QByteArray() : QByteArray(list, size);
}

bool setAccessList(const QString& path, const QByteArray& list, const char* name = kAccessList) {
    return setxattr(QFile::encodeName(path).constData(), name, list.constData(), size_t(list.size()), 0) == 0;
}

// A folder every user may write in (in the system's temporary folder
// unless given another).
struct SharedFolder {
    QTemporaryDir dir;
    explicit SharedFolder(const QString& in = QString())
        : dir(in.isEmpty() ? QDir::tempPath() + "/XXXXXX" : in + "/XXXXXX") {
        chmod(QFile::encodeName(dir.path()).constData(), 0777);
    }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// A save as `account` in a child process: 0, or errno of the failure.
int saveAs(const UserAccount& account, const QString& path, const QByteArray& bytes = "nowy") {
    return RunAsAnotherUser(
        [&] {
            int error = 0;
            Platform::WriteFileAtomically(path, bytes, &error);
            return error;
        },
        account);
}

// The file systems saves are tried on: the system's temporary folder's
// (ext4 here), tmpfs, and ramfs, which keeps no access lists.
struct FileSystem {
    const char* name;
    const char* type;  // mounted for the test; none: the temporary folder's own
    const char* options;
};
constexpr FileSystem kFileSystems[] = {
    {"the temporary folder's", nullptr, ""},
    {"tmpfs", "tmpfs", "size=16m"},
    {"ramfs, without access lists", "ramfs", ""},
};

// Runs `test` in a folder of each file system that can be mounted here.
void onEachFileSystem(const std::function<void(const QString& root)>& test) {
    for (const FileSystem& system : kFileSystems) {
        SCOPED_TRACE(system.name);
        QTemporaryDir root;
        std::optional<SmallDisk> disk;
        if (system.type) {
            disk.emplace(root.path(), system.options, false, system.type);
            if (!disk->Mounted()) {
                std::cerr << "[ note ] " << system.name << " cannot be mounted here\n";
                continue;
            }
        }
        // Other users pass through to the folders in it.
        chmod(QFile::encodeName(root.path()).constData(), 0755);
        test(root.path());
    }
}

// The temporary files of saves in `folder` (every entry but `name`) that
// the user of `account` can open (for writing: and write into).
int temporariesOpenedBy(const UserAccount& account, const QString& folder, const QString& name, bool forWriting) {
    return RunAsAnotherUser(
        [&] {
            int opened = 0;
            for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                if (entry == name)
                    continue;
                const int fd = ::open(QFile::encodeName(QDir(folder).filePath(entry)).constData(),
                                      (forWriting ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0)
                    continue;
                ++opened;
                if (forWriting && ::write(fd, "cudze", 5) != 5)
                    --opened;
                ::close(fd);
            }
            return opened;
        },
        account);
}

}  // namespace

// A user's project and publication saved by root with the user's home (as
// `sudo -E` runs a program) stay the user's, with their rights - also
// through a link, a file of a user who is gone, a program's set-ID bits -
// and the user's next save replaces them again.
TEST(KeptAttributes, ASaveByRootLeavesTheUsersFilesTheUsers) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    ASSERT_EQ(getpwuid(kOwner), nullptr) << "the test's owner must have no account";
    const UserAccount user{kOwner, kGroup, {}};
    const struct {
        const char* name;
        mode_t mode;
        bool throughALink;
        mode_t saved;
    } cases[] = {
        {"Drzewo.rlz", 0644, false, 0644},
        {"Drzewo.pdf", 0600, false, 0600},
        {"Księga.pdf", 0640, true, 0640},
        {"wspólny.rlz", 0664, false, 0664},
        // A saved file is no program of its owner's.
        {"program", 04755, false, 0755},
        {"program grupy", 02775, true, 0775},
    };
    onEachFileSystem([&](const QString& root) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SharedFolder folder(root);
            const QString path = folder.filePath(c.name);
            ASSERT_TRUE(makeFile(path, {kOwner, kGroup, c.mode}));
            QString saved = path;
            if (c.throughALink) {
                // The owner's link in his own folder: root follows it into
                // his things (a link in the shared folder, which anyone may
                // have put there, it would not follow).
                const QByteArray own = QFile::encodeName(folder.filePath("own"));
                ASSERT_TRUE(mkdir(own.constData(), 0755) == 0 && chown(own.constData(), kOwner, kGroup) == 0);
                saved = folder.filePath("own/link");
                ASSERT_TRUE(QFile::link("../" + QString(c.name), saved));
                ASSERT_EQ(lchown(QFile::encodeName(saved).constData(), kOwner, kGroup), 0);
            }
            const Standing users{kOwner, kGroup, c.saved};
            int error = -1;
            ASSERT_TRUE(Platform::WriteFileAtomically(saved, "od roota", &error)) << error;
            EXPECT_EQ(contentOf(path), "od roota");
            EXPECT_EQ(standingOf(path), users);
            EXPECT_EQ(saveAs(user, saved), 0);
            EXPECT_EQ(contentOf(path), "nowy");
            EXPECT_EQ(standingOf(path), users);
            EXPECT_EQ(folder.Entries().size(), c.throughALink ? 2 : 1) << folder.Entries().join(", ").toStdString();
        }
    });
}

// A user who may write another's file (as a member of its group, or as
// anyone) cannot give it back to its owner: the new file is his, and he
// may write it again. He keeps the group where he belongs to it; where he
// does not, his group gets no more than everyone else had. A set-ID bit
// stays with no one.
TEST(KeptAttributes, AUserKeepsTheGroupHeBelongsToAndMayWriteAgain) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to run as other users";
    const UserAccount member{65534, 65534, {kGroup}};
    const UserAccount stranger{65534, 65534, {}};
    const struct {
        const char* what;
        Standing earlier;
        UserAccount saver;
        Standing saved;
    } cases[] = {
        {"his group may write, its owner only read", {0, kGroup, 0464}, member, {65534, kGroup, 0664}},
        {"everyone may write", {0, 0, 0646}, stranger, {65534, 65534, 0666}},
        {"his own file in his other group", {65534, kGroup, 0640}, member, {65534, kGroup, 0640}},
        {"his own file in a group not his", {65534, kGroup, 0640}, stranger, {65534, 65534, 0600}},
        {"a program of another owner and his group", {0, kGroup, 06774}, member, {65534, kGroup, 0774}},
        {"his own program of a group not his", {65534, kGroup, 06775}, stranger, {65534, 65534, 0755}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder folder;
        const QString path = folder.filePath("Drzewo.rlz");
        ASSERT_TRUE(makeFile(path, c.earlier));
        EXPECT_EQ(saveAs(c.saver, path), 0);
        EXPECT_EQ(contentOf(path), "nowy");
        EXPECT_EQ(standingOf(path), c.saved);
        EXPECT_EQ(saveAs(c.saver, path, "jeszcze raz"), 0);
        EXPECT_EQ(contentOf(path), "jeszcze raz");
        EXPECT_EQ(folder.Entries(), QStringList{"Drzewo.rlz"});
    }
}

// An access list that lets another user write a read-only file, or keeps
// one out of a file everyone may read, stays on the file that root saves
// in its place; the user it lets write still may, again and again, and
// the one it keeps out still cannot read it. A new file that a folder's
// default list would open to others gets no list the earlier file had not.
TEST(KeptAttributes, AnAccessListStaysWithTheFile) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    const UserAccount granted{kGranted, kGranted, {}};
    const auto canRead = [&](const QString& path) {
        return RunAsAnotherUser([&] { return ::open(QFile::encodeName(path).constData(), O_RDONLY) >= 0 ? 0 : 1; },
                                granted) == 0;
    };
    onEachFileSystem([&](const QString& root) {
        {
            SCOPED_TRACE("write granted to one user");
            SharedFolder folder(root);
            const QString path = folder.filePath("Drzewo.rlz");
            ASSERT_TRUE(makeFile(path, {kOwner, kGroup, 0444}));
            const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ},
                                                {ACL_USER, ACL_READ | ACL_WRITE, kGranted},
                                                {ACL_GROUP_OBJ, ACL_READ | ACL_WRITE},
                                                {ACL_MASK, ACL_READ | ACL_WRITE},
                                                {ACL_OTHER, ACL_READ}});
            if (!setAccessList(path, list))
                return;  // this file system keeps no access lists
            const Standing listed{kOwner, kGroup, 0464};
            ASSERT_EQ(standingOf(path), listed);
            ASSERT_TRUE(Platform::WriteFileAtomically(path, "od roota"));
            EXPECT_EQ(standingOf(path), listed);
            EXPECT_EQ(accessListOf(path), list);
            // The user it lets write saves: the file is his now, the list lets
            // him write it again, and his group gets what everyone else had.
            EXPECT_EQ(saveAs(granted, path), 0);
            EXPECT_EQ(contentOf(path), "nowy");
            EXPECT_EQ(standingOf(path), (Standing{kGranted, kGranted, 0664}));
            EXPECT_EQ(accessListOf(path), accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                                      {ACL_USER, ACL_READ | ACL_WRITE, kGranted},
                                                      {ACL_GROUP_OBJ, ACL_READ},
                                                      {ACL_MASK, ACL_READ | ACL_WRITE},
                                                      {ACL_OTHER, ACL_READ}}));
            EXPECT_EQ(saveAs(granted, path, "jeszcze raz"), 0);
            EXPECT_EQ(contentOf(path), "jeszcze raz");
            EXPECT_EQ(folder.Entries(), QStringList{"Drzewo.rlz"});
        }
        {
            SCOPED_TRACE("one user kept out");
            SharedFolder folder(root);
            const QString path = folder.filePath("Drzewo.pdf");
            ASSERT_TRUE(makeFile(path, {kOwner, kGroup, 0644}));
            const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                                {ACL_USER, 0, kGranted},
                                                {ACL_GROUP_OBJ, ACL_READ},
                                                {ACL_MASK, ACL_READ},
                                                {ACL_OTHER, ACL_READ}});
            ASSERT_TRUE(setAccessList(path, list));
            ASSERT_FALSE(canRead(path));
            ASSERT_TRUE(Platform::WriteFileAtomically(path, "od roota"));
            EXPECT_EQ(accessListOf(path), list);
            EXPECT_EQ(standingOf(path), (Standing{kOwner, kGroup, 0644}));
            EXPECT_FALSE(canRead(path));
        }
        {
            SCOPED_TRACE("a folder's default list");
            SharedFolder folder(root);
            const QString path = folder.filePath("Drzewo.rlz");
            ASSERT_TRUE(makeFile(path, {kOwner, kGroup, 0600}));
            ASSERT_TRUE(setAccessList(folder.dir.path(),
                                      accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                                  {ACL_USER, ACL_READ | ACL_WRITE, kGranted},
                                                  {ACL_GROUP_OBJ, ACL_READ | ACL_EXECUTE},
                                                  {ACL_MASK, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                                  {ACL_OTHER, ACL_READ | ACL_EXECUTE}}),
                                      "system.posix_acl_default"));
            ASSERT_TRUE(Platform::WriteFileAtomically(path, "od roota"));
            EXPECT_EQ(accessListOf(path), QByteArray());
            EXPECT_EQ(standingOf(path), (Standing{kOwner, kGroup, 0600}));
            EXPECT_FALSE(canRead(path));
            // A new file gets the list the system gives a file made there.
            const QString made = folder.filePath("zrobiony.rlz");
            ASSERT_TRUE(QFile(made).open(QIODevice::WriteOnly));
            const QString saved = folder.filePath("Nowy.rlz");
            ASSERT_TRUE(Platform::WriteFileAtomically(saved, "nowy"));
            EXPECT_EQ(accessListOf(saved), accessListOf(made));
            EXPECT_TRUE(canRead(saved));
        }
    });
}

// A save that fails on a full disk leaves the earlier file, its owner,
// rights and list as they were, and no temporary file (one already given
// to the file's owner too).
TEST(KeptAttributes, AFailedSaveLeavesTheEarlierFileAsItWas) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    SharedFolder folder;
    const QString path = folder.filePath("Drzewo.rlz");
    const Standing users{kOwner, kGroup, 0640};
    ASSERT_TRUE(makeFile(path, users));
    const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                        {ACL_USER, ACL_READ, kGranted},
                                        {ACL_GROUP_OBJ, ACL_READ},
                                        {ACL_MASK, ACL_READ},
                                        {ACL_OTHER, 0}});
    const bool listed = setAccessList(path, list);
    for (const qint64 allowed : {0, 4096}) {
        SCOPED_TRACE(allowed);
        int error = 0;
        {
            FailingWrites full(allowed);
            EXPECT_FALSE(Platform::WriteFileAtomically(path, QByteArray(600 * 1024, 'n'), &error));
        }
        EXPECT_EQ(error, ENOSPC);
        EXPECT_EQ(contentOf(path), "wcześniejszy");
        EXPECT_EQ(standingOf(path), users);
        if (listed) {
            EXPECT_EQ(accessListOf(path), list);
        }
        EXPECT_EQ(folder.Entries(), QStringList{"Drzewo.rlz"});
    }
}

// While root saves a user's file, the temporary file is root's alone: its
// owner, a user its access list keeps out and everyone else open none of
// the temporary files of many saves, on every file system; the saved file
// has the earlier one's owner, rights and list again.
TEST(KeptAttributes, NoOneElseOpensTheTemporaryFileWhileItIsWritten) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    const UserAccount owner{kOwner, kGroup, {}};
    const UserAccount keptOut{kGranted, kGranted, {}};
    onEachFileSystem([&](const QString& root) {
        SharedFolder folder(root);
        const QString path = folder.filePath("Księga.pdf");
        ASSERT_TRUE(makeFile(path, {kOwner, kGroup, 0644}));
        const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                            {ACL_USER, 0, kGranted},
                                            {ACL_GROUP_OBJ, ACL_READ},
                                            {ACL_MASK, ACL_READ},
                                            {ACL_OTHER, ACL_READ}});
        const bool listed = setAccessList(path, list);
        int opened = 0;
        int tries = 0;
        {
            DuringWrites looking([&] {
                for (const UserAccount* user : {&owner, &keptOut}) {
                    opened += temporariesOpenedBy(*user, folder.dir.path(), "Księga.pdf", false);
                    ++tries;
                }
            });
            for (int save = 0; save < 5; ++save)
                ASSERT_TRUE(Platform::WriteFileAtomically(path, "od roota " + QByteArray::number(save)));
        }
        EXPECT_GE(tries, 10);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(contentOf(path), "od roota 4");
        EXPECT_EQ(standingOf(path), (Standing{kOwner, kGroup, 0644}));
        if (listed) {
            EXPECT_EQ(accessListOf(path), list);
        }
        EXPECT_EQ(folder.Entries(), QStringList{"Księga.pdf"});
    });
}

namespace {

// Whether the user of `account` can open the file at `path` with `flags`
// (nothing is written).
bool opensFile(const UserAccount& account, const QString& path, int flags) {
    return RunAsAnotherUser(
               [&] {
                   const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
                   if (fd < 0)
                       return 1;
                   ::close(fd);
                   return 0;
               },
               account) == 0;
}

// The temporary files in `folder` (every entry but `name`).
QStringList temporariesIn(const QString& folder, const QString& name) {
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    found.removeAll(name);
    return found;
}

}  // namespace

// While root saves a user's file, or a new one under its folder's default
// list, no one opens the temporary file for more than the earlier file (or
// a file the system makes there) lets him: not while it is written, and
// not between the steps that give it the owner, the list and the rights -
// a user the list keeps out reads nothing at any moment, the owner of a
// read-only file never writes it.
TEST(KeptAttributes, TheTemporaryFileIsNeverOpenToMoreThanTheEarlierFile) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    const struct {
        const char* name;
        UserAccount account;
    } users[] = {
        {"the owner", {kOwner, kGroup, {}}},
        {"a user the list names", {kGranted, kGranted, {}}},
        {"a member of the group", {34567, 34567, {kGroup}}},
        {"anyone", {45678, 45678, {}}},
    };
    const QByteArray keepsOneOut = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                               {ACL_USER, 0, kGranted},
                                               {ACL_GROUP_OBJ, ACL_READ},
                                               {ACL_MASK, ACL_READ},
                                               {ACL_OTHER, ACL_READ}});
    const QByteArray letsOneWrite = accessList({{ACL_USER_OBJ, ACL_READ},
                                                {ACL_USER, ACL_READ | ACL_WRITE, kGranted},
                                                {ACL_GROUP_OBJ, ACL_READ},
                                                {ACL_MASK, ACL_READ | ACL_WRITE},
                                                {ACL_OTHER, ACL_READ}});
    const QByteArray defaultKeepsOneOut = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                                      {ACL_USER, 0, kGranted},
                                                      {ACL_GROUP_OBJ, ACL_READ | ACL_EXECUTE},
                                                      {ACL_MASK, ACL_READ | ACL_EXECUTE},
                                                      {ACL_OTHER, ACL_READ | ACL_EXECUTE}});
    const struct {
        const char* what;
        Standing earlier;        // none (owner 0, mode 0): a new file
        QByteArray list;         // the earlier file's
        QByteArray defaultList;  // its folder's
    } cases[] = {
        {"the user's file its list keeps one user out of", {kOwner, kGroup, 0644}, keepsOneOut, {}},
        {"the user's read-only file its list lets one user write", {kOwner, kGroup, 0444}, letsOneWrite, {}},
        {"the user's file of his group", {kOwner, kGroup, 0640}, {}, {}},
        {"the user's private file", {kOwner, kGroup, 0600}, {}, {}},
        {"a new file under a default list that keeps one user out", {}, {}, defaultKeepsOneOut},
    };
    onEachFileSystem([&](const QString& root) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SharedFolder folder(root);
            if (!c.defaultList.isEmpty() &&
                !setAccessList(folder.dir.path(), c.defaultList, "system.posix_acl_default"))
                continue;  // this file system keeps no access lists
            // What the earlier file lets each user do; for a new file,
            // what a file the system makes there lets him.
            const QString path = folder.filePath("Księga.pdf");
            const QString earlier = c.earlier.mode ? path : folder.filePath("zrobiony.pdf");
            if (c.earlier.mode) {
                ASSERT_TRUE(makeFile(path, c.earlier));
                if (!c.list.isEmpty() && !setAccessList(path, c.list))
                    continue;
            } else {
                ASSERT_TRUE(QFile(earlier).open(QIODevice::WriteOnly));
            }
            const Standing earlierStanding = standingOf(earlier);
            const QByteArray earlierList = accessListOf(earlier);
            std::vector<std::pair<QString, int>> looks;  // user and flags
            std::vector<bool> allowed;
            for (const auto& user : users)
                for (const int flags : {O_RDONLY, O_WRONLY}) {
                    looks.push_back({QString(user.name) + (flags == O_RDONLY ? " reads" : " writes"), flags});
                    allowed.push_back(opensFile(user.account, earlier, flags));
                }
            QStringList wider;
            int steps = 0;
            const auto look = [&](const char* when) {
                ++steps;
                for (const QString& temporary : temporariesIn(folder.dir.path(), QFileInfo(path).fileName()))
                    for (size_t i = 0; i < looks.size(); ++i)
                        if (!allowed[i] && opensFile(users[i / 2].account, folder.filePath(temporary), looks[i].second))
                            wider << looks[i].first + " " + when;
            };
            {
                DuringWrites writing([&] { look("while it is written"); });
                BetweenGivingSteps giving([&] { look("between the steps of the commit"); });
                ASSERT_TRUE(Platform::WriteFileAtomically(path, QByteArray(300 * 1024, 'r')));
            }
            EXPECT_GE(steps, 2);
            EXPECT_EQ(wider.join("; ").toStdString(), "");
            EXPECT_EQ(contentOf(path), QByteArray(300 * 1024, 'r'));
            EXPECT_EQ(standingOf(path), earlierStanding);
            EXPECT_EQ(accessListOf(path), earlierList);
            // Each user gets from the saved file what he had.
            for (size_t i = 0; i < looks.size(); ++i)
                EXPECT_EQ(opensFile(users[i / 2].account, path, looks[i].second), bool(allowed[i])) << looks[i].first.toStdString();
        }
    });
}

// A saved file never carries a set-UID or set-GID bit, neither root's
// program nor a user's: a user whom the file lets write cannot get into
// the temporary file either, so no bytes of his end in what root saves.
TEST(KeptAttributes, NoSavedFileCarriesASetIdBit) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to save another user's file";
    const UserAccount user{kOwner, kGroup, {}};
    const struct {
        const char* what;
        Standing earlier;
        bool listLetsTheUserWrite;
        mode_t saved;
    } cases[] = {
        {"root's program its list lets the user write", {0, 0, 04755}, true, 0755},
        {"root's program everyone may write", {0, 0, 04757}, false, 0757},
        {"the user's program of his group", {kOwner, kGroup, 06755}, false, 0755},
        {"root's program of the user's group", {0, kGroup, 02775}, false, 0775},
    };
    onEachFileSystem([&](const QString& root) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SharedFolder folder(root);
            const QString path = folder.filePath("Księga.pdf");
            ASSERT_TRUE(makeFile(path, c.earlier));
            mode_t saved = c.saved;
            if (c.listLetsTheUserWrite) {
                if (!setAccessList(path, accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                                     {ACL_USER, ACL_READ | ACL_WRITE, kOwner},
                                                     {ACL_GROUP_OBJ, ACL_READ | ACL_EXECUTE},
                                                     {ACL_MASK, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                                     {ACL_OTHER, ACL_READ | ACL_EXECUTE}})))
                    continue;  // this file system keeps no access lists
                saved = 0775;  // the mask stands for the group
            }
            int written = 0;
            {
                DuringWrites writing(
                    [&] { written += temporariesOpenedBy(user, folder.dir.path(), "Księga.pdf", true); });
                ASSERT_TRUE(Platform::WriteFileAtomically(path, QByteArray(600 * 1024, 'r')));
            }
            EXPECT_EQ(written, 0);
            EXPECT_EQ(contentOf(path), QByteArray(600 * 1024, 'r'));
            EXPECT_EQ(standingOf(path), (Standing{c.earlier.owner, c.earlier.group, saved}));
            EXPECT_EQ(folder.Entries(), QStringList{"Księga.pdf"});
        }
    });
}

namespace {

int& accessListError() {
    static int code = EIO;
    return code;
}
ssize_t failingListRead(int, void*, size_t) {
    errno = accessListError();
    return -1;
}
int failingListGive(int, const void*, size_t) {
    errno = accessListError();
    return -1;
}
int failingListTakeOff(int) {
    errno = accessListError();
    return -1;
}

}  // namespace

// An earlier file's access list that cannot be read (a failing disk), or
// cannot be given to the new file (a full or failing disk), fails the save
// with the system's error: the earlier file, its rights and its list stay
// as they were, and no temporary file is left. Without its list the new
// file would open to those the earlier one kept out.
TEST(KeptAttributes, AnAccessListThatCannotBeKeptFailsTheSave) {
    SharedFolder folder;
    const QString path = folder.filePath("Drzewo.rlz");
    ASSERT_TRUE(makeFile(path, {getuid(), getgid(), 0640}));
    const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE},
                                        {ACL_USER, 0, kGranted},
                                        {ACL_GROUP_OBJ, ACL_READ},
                                        {ACL_MASK, ACL_READ},
                                        {ACL_OTHER, ACL_READ}});
    if (!setAccessList(path, list))
        GTEST_SKIP() << "the temporary folder keeps no access lists";
    const Standing listed = standingOf(path);
    const struct {
        const char* what;
        bool reading;
        int code;
    } cases[] = {
        {"read, a failing disk", true, EIO},
        {"given, a failing disk", false, EIO},
        {"given, a full disk", false, ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        accessListError() = c.code;
        const Platform::AccessListRead read = Platform::SetAccessListRead(c.reading ? &failingListRead : nullptr);
        const Platform::AccessListGive give = Platform::SetAccessListGive(c.reading ? nullptr : &failingListGive);
        int error = 0;
        EXPECT_FALSE(Platform::WriteFileAtomically(path, "nowy", &error));
        Platform::SetAccessListRead(read);
        Platform::SetAccessListGive(give);
        EXPECT_EQ(error, c.code);
        EXPECT_EQ(contentOf(path), "wcześniejszy");
        EXPECT_EQ(standingOf(path), listed);
        EXPECT_EQ(accessListOf(path), list);
        EXPECT_EQ(folder.Entries(), QStringList{"Drzewo.rlz"});
    }
    EXPECT_TRUE(Platform::WriteFileAtomically(path, "nowy"));
    EXPECT_EQ(accessListOf(path), list);
}

// Where the file system keeps no access lists, or refuses to take one off
// the saver's own new temporary file (a mount that fixes owner and rights
// answers EPERM, one without lists ENOTSUP), the file is saved as long as
// the temporary shows no list; where it shows one (its folder's default
// list) that would open it to others, or the disk fails, the save fails
// with the system's error, and the earlier file stays with no temporary
// left beside it.
TEST(KeptAttributes, AnAccessListThatCannotBeTakenOffFailsOnlyWhereOneStays) {
    const QByteArray defaultList = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                               {ACL_USER, ACL_READ | ACL_WRITE, kGranted},
                                               {ACL_GROUP_OBJ, ACL_READ | ACL_EXECUTE},
                                               {ACL_MASK, ACL_READ | ACL_WRITE | ACL_EXECUTE},
                                               {ACL_OTHER, 0}});
    const struct {
        const char* what;
        int code;
        bool folderHasADefaultList;
        int failure;  // 0: saved
    } cases[] = {
        {"refused, no list there", EPERM, false, 0},
        {"not kept by the file system, no list there", ENOTSUP, false, 0},
        {"refused, the folder's list stays", EPERM, true, EPERM},
        {"not kept, the folder's list stays", EOPNOTSUPP, true, EOPNOTSUPP},
        {"a failing disk", EIO, false, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath("Drzewo.rlz");
        ASSERT_TRUE(makeFile(path, {getuid(), getgid(), 0600}));
        if (c.folderHasADefaultList && !setAccessList(folder.path(), defaultList, "system.posix_acl_default"))
            GTEST_SKIP() << "the temporary folder keeps no access lists";
        accessListError() = c.code;
        const Platform::AccessListTakeOff previous = Platform::SetAccessListTakeOff(&failingListTakeOff);
        int error = -1;
        const bool saved = Platform::WriteFileAtomically(path, "nowy", &error);
        Platform::SetAccessListTakeOff(previous);
        EXPECT_EQ(saved, c.failure == 0);
        EXPECT_EQ(error, c.failure);
        EXPECT_EQ(contentOf(path), c.failure ? "wcześniejszy" : "nowy");
        EXPECT_EQ(standingOf(path), (Standing{getuid(), getgid(), 0600}));
        EXPECT_EQ(accessListOf(path), QByteArray());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Drzewo.rlz"});
    }
}
