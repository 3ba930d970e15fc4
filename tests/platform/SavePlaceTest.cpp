// A save finds its folder once and follows only the links nobody else
// steers: on a shared machine, where root saves with a user's home, no link
// or folder another user plants or swaps makes the save write where he
// could not.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/SavePlace.h"

namespace {

// Users no account of this system has.
constexpr uid_t kUser = 12345;
constexpr uid_t kOther = 23457;

QByteArray named(const QString& path) { return QFile::encodeName(path); }

bool makeFolder(const QString& path, uid_t owner, mode_t mode) {
    return mkdir(named(path).constData(), 0700) == 0 && chown(named(path).constData(), owner, owner) == 0 &&
           chmod(named(path).constData(), mode) == 0;
}

bool makeFile(const QString& path, uid_t owner, mode_t mode, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return chown(named(path).constData(), owner, owner) == 0 && chmod(named(path).constData(), mode) == 0;
}

// A link of `owner` at `path` to `target`.
bool makeLink(const QString& target, const QString& path, uid_t owner) {
    return symlink(named(target).constData(), named(path).constData()) == 0 &&
           lchown(named(path).constData(), owner, owner) == 0;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

uid_t ownerOf(const QString& path) {
    struct stat status {};
    lstat(named(path).constData(), &status);
    return status.st_uid;
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

// A shared machine in small, in a folder everyone passes through:
//   home/            the user's, with his files and links
//   data/Dokumenty/  the user's folder elsewhere (data/ is root's)
//   root/            root's, with root's plik.ini
//   other/           another user's, with his sekret
//   shared/          a folder everyone may write in (sticky, root's)
struct Machine {
    QTemporaryDir top;
    QString at(const QString& name) const { return top.filePath(name); }
    bool Built() {
        return chmod(named(top.path()).constData(), 0755) == 0 && makeFolder(at("home"), kUser, 0755) &&
               makeFolder(at("data"), 0, 0755) && makeFolder(at("data/Dokumenty"), kUser, 0755) &&
               makeFolder(at("root"), 0, 0755) && makeFile(at("root/plik.ini"), 0, 0644, "roota") &&
               makeFolder(at("other"), kOther, 0700) && makeFile(at("other/sekret"), kOther, 0600, "sekret") &&
               makeFolder(at("shared"), 0, 01777);
    }
    // What the folders of root and of the other users hold, with the
    // contents of their files.
    QString Others() const {
        QString all;
        for (const QString folder : {"root", "other", "shared", "data", "data/Dokumenty"})
            for (const QString& entry : entriesOf(at(folder)))
                all += folder + "/" + entry + "=" + QString::fromUtf8(contentOf(at(folder + "/" + entry))) + "; ";
        return all;
    }
};

// A save as `account` in a child process: 0, or errno of the failure.
int saveAs(const UserAccount& account, const QString& path) {
    return RunAsAnotherUser(
        [&] {
            int error = 0;
            Platform::WriteFileAtomically(path, "od użytkownika", &error);
            return error;
        },
        account);
}

}  // namespace

namespace {

// More users no account of this system has: a team (or a family) of three
// sharing a group.
constexpr uid_t kA = 23461;  // owns the team folder and the family share
constexpr uid_t kB = 23462;
constexpr uid_t kC = 23463;
constexpr gid_t kTeam = 23460;

// What stands in a neighbourhood of users: folders ('d'), files ('f') and
// links ('l', to `target`).
struct Thing {
    char kind;
    const char* path;
    uid_t owner;
    gid_t group = 0;
    mode_t mode = 0;
    const char* target = nullptr;
};

constexpr Thing kNeighbourhood[] = {
    // root's, another user's, and a user whose home is his link elsewhere
    {'d', "root", 0, 0, 0755},
    {'f', "root/plik.ini", 0, 0, 0644},
    {'d', "other", kOther, kOther, 0700},
    {'f', "other/sekret", kOther, kOther, 0600},
    {'d', "home", kUser, kUser, 0755},
    {'d', "data", 0, 0, 0755},
    {'d', "data/u", kUser, kUser, 0755},
    {'d', "homes", 0, 0, 0755},
    {'l', "homes/u", kUser, 0, 0, "../data/u"},
    // a folder everyone may write in (sticky)
    {'d', "tmp", 0, 0, 01777},
    // a team folder of A (group-writable, set-GID): A's link to the second
    // member's v2, and B's own link to it; A's and C's own folders
    {'d', "team", kA, kTeam, 02775},
    {'d', "team/owner", kA, kTeam, 02775},
    {'d', "team/v2", kB, kTeam, 02775},
    {'l', "team/owner/current", kA, 0, 0, "../v2"},
    {'l', "team/latest", kB, 0, 0, "v2"},
    {'d', "team/a", kA, kTeam, 0755},
    {'f', "team/a/a.rlz", kA, kTeam, 0644},
    {'d', "c", kC, kC, 0755},
    {'f', "c/ważny.pdf", kC, kC, 0644},
    // A's family share, its folders linked by A to a group disk, and C's
    // own link in it to his own folder
    {'d', "disk", 0, kTeam, 02775},
    {'d', "disk/PDF", 0, kTeam, 02775},
    {'d', "disk/Księgi", 0, kTeam, 02775},
    {'d', "share", kA, kTeam, 02775},
    {'d', "share/Relavo", kA, kTeam, 02775},
    {'l', "share/Relavo/PDF", kA, 0, 0, "../../disk/PDF"},
    {'l', "share/Relavo/Księgi", kA, 0, 0, "../../disk/Księgi"},
    {'l', "share/moje", kC, 0, 0, "../c"},
    // links in the sticky folder: planted by a user to another's file, A's
    // to his own file, root's to the group disk
    {'l', "tmp/Drzewo.rlz", kUser, 0, 0, "../other/sekret"},
    {'l', "tmp/a.rlz", kA, 0, 0, "../team/a/a.rlz"},
    {'l', "tmp/wspólne", 0, 0, 0, "../disk/PDF"},
    // links in the user's home: his own to root's and another's things
    {'l', "home/Relavo.ini", kUser, 0, 0, "../root/plik.ini"},
    {'l', "home/nowy.rlz", kUser, 0, 0, "../root/nowy.rlz"},
    {'l', "home/Księgi", kUser, 0, 0, "../root"},
    {'l', "home/cudzy.rlz", kUser, 0, 0, "../other/sekret"},
    {'l', "home/a.rlz", kUser, 0, 0, "b.rlz"},
    {'l', "home/b.rlz", kUser, 0, 0, "../root/plik.ini"},
    // links root once made in the user's home (as ~/conflink, to root's
    // file and folder), which he moved where his program saves; and one
    // to his own folder
    {'d', "home/.config", kUser, kUser, 0755},
    {'d', "home/.config/quorvane", kUser, kUser, 0755},
    {'l', "home/.config/quorvane/registry.ini", 0, 0, 0, "../../../root/plik.ini"},
    {'l', "home/Documents", 0, 0, 0, "../root"},
    {'l', "home/dane", 0, 0, 0, "../data/u"},
    // root's own link in its own folder
    {'l', "root/skrót.ini", 0, 0, 0, "plik.ini"},
    // links planted in the team folder into C's own file and folder, and
    // a link of root's another member moved there
    {'l', "team/raport.pdf", kA, 0, 0, "../c/ważny.pdf"},
    {'l', "team/c", kB, 0, 0, "../c"},
    {'l', "team/nowy.pdf", kA, 0, 0, "../c/nowy.pdf"},
    {'l', "team/kopia.pdf", 0, 0, 0, "../c/ważny.pdf"},
    // a folder everyone may write in that is not sticky: a user's link to
    // his own file, A's to the group disk and to C's file
    {'d', "open", 0, 0, 0777},
    {'f', "home/plik.rlz", kUser, kUser, 0644},
    {'l', "open/u.rlz", kUser, 0, 0, "../home/plik.rlz"},
    {'l', "open/wspólne", kA, 0, 0, "../disk/PDF"},
    {'l', "open/c.pdf", kA, 0, 0, "../c/ważny.pdf"},
    // a sticky team folder others may not write in: B's links to his own
    // folder and to C's file
    {'d', "drop", kA, kTeam, 03775},
    {'l', "drop/v2", kB, 0, 0, "../team/v2"},
    {'l', "drop/c.pdf", kB, 0, 0, "../c/ważny.pdf"},
};

bool build(const QString& top) {
    if (chmod(named(top).constData(), 0755) != 0)
        return false;
    for (const Thing& thing : kNeighbourhood) {
        const QByteArray path = named(top + "/" + QString::fromUtf8(thing.path));
        const bool made = thing.kind == 'd'   ? mkdir(path.constData(), 0700) == 0
                          : thing.kind == 'f' ? makeFile(QFile::decodeName(path), thing.owner, 0600, "wcześniejszy")
                                              : symlink(thing.target, path.constData()) == 0;
        if (!made || lchown(path.constData(), thing.owner, thing.kind == 'l' ? thing.owner : thing.group) != 0 ||
            (thing.kind != 'l' && chmod(path.constData(), thing.mode) != 0))
            return false;
    }
    return true;
}

// Everything under `top`, each with its owner, rights and content (a
// link's target).
std::map<QString, QString> everythingUnder(const QString& top) {
    std::map<QString, QString> all;
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        lstat(named(path).constData(), &status);
        QString standing = QString("%1:%2 %3 ").arg(status.st_uid).arg(status.st_gid).arg(status.st_mode, 0, 8);
        if (S_ISLNK(status.st_mode))
            standing += QFile::symLinkTarget(path);
        else if (S_ISREG(status.st_mode))
            standing += QString::fromUtf8(contentOf(path));
        all[path.mid(top.size() + 1)] = standing;
    }
    return all;
}

}  // namespace

// Which links a save follows, for root and for other savers alike: a
// link planted in a sticky folder everyone writes in is not (unless it is
// the saver's or the folder owner's); root follows a link only where one
// user at most could have set it - whoever may change its folder, whoever
// owns it, and the user whose link it is - and only into that user's own
// things (so not its own link a user moved in his home); any other saver
// follows a link someone else set (another user's, or root's in a folder
// another may change) anywhere but into his own files and folders. Folders
// everyone may write in, sticky or not, and a sticky one of a team. Where a link is
// followed, the save, the check before it and a folder made beside the
// file go where it leads and nowhere else; where it is not, each is
// refused with the link named, and nothing is written or made anywhere.
TEST(SavePlace, ALinkIsFollowedByThreeRulesAndNoOthers) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make other users' folders and links";
    const UserAccount root{0, 0, {}};
    const UserAccount user{kUser, kUser, {}};
    const UserAccount a{kA, kA, {kTeam}};
    const UserAccount c{kC, kC, {kTeam}};
    const struct {
        const char* what;
        const UserAccount& saver;
        QString saved;
        QString written;  // where the bytes go; "" when refused
        QString refused;  // the link named
    } cases[] = {
        // followed
        {"a team member, through the owner's link to the second member's folder", c,
         "team/owner/current/Drzewo.rlz", "team/v2/Drzewo.rlz", ""},
        {"a team member, through the second member's link in the owner's folder", c, "team/latest/Drzewo.rlz",
         "team/v2/Drzewo.rlz", ""},
        {"a family member, through the owner's link to the group disk", c, "share/Relavo/Księgi/Księga.pdf",
         "disk/Księgi/Księga.pdf", ""},
        {"a family member, through the owner's other link", c, "share/Relavo/PDF/Drzewo.pdf", "disk/PDF/Drzewo.pdf",
         ""},
        {"a user, through his own link in a share to his own folder", c, "share/moje/Drzewo.rlz", "c/Drzewo.rlz",
         ""},
        {"root, through the user's home that is his link in a root folder", root, "homes/u/Drzewo.rlz",
         "data/u/Drzewo.rlz", ""},
        {"the user, through his home link", user, "homes/u/Drzewo.rlz", "data/u/Drzewo.rlz", ""},
        {"a user, through root's link in the sticky folder", c, "tmp/wspólne/Drzewo.pdf", "disk/PDF/Drzewo.pdf",
         ""},
        {"a user, through his own link in the sticky folder", a, "tmp/a.rlz", "team/a/a.rlz", ""},
        {"root, through its own link in its own folder", root, "root/skrót.ini", "root/plik.ini", ""},
        {"root, through its own link in the user's home to the user's folder", root, "home/dane/Drzewo.rlz",
         "data/u/Drzewo.rlz", ""},
        {"the user, through root's link in his home to his own folder", user, "home/dane/Drzewo.rlz",
         "data/u/Drzewo.rlz", ""},
        {"a user, another's link in a folder everyone may write in, to the group disk", c, "open/wspólne/Drzewo.pdf",
         "disk/PDF/Drzewo.pdf", ""},
        {"a team member, another's link in a sticky team folder, to that one's folder", c, "drop/v2/Drzewo.rlz",
         "team/v2/Drzewo.rlz", ""},
        // planted in the sticky folder
        {"root, a user's link in the sticky folder to another's file", root, "tmp/Drzewo.rlz", "",
         "tmp/Drzewo.rlz"},
        {"root, a user's link in the sticky folder to his own file", root, "tmp/a.rlz", "", "tmp/a.rlz"},
        {"a user, another's link in the sticky folder to that one's file", c, "tmp/a.rlz", "", "tmp/a.rlz"},
        // root and a user's link
        {"root, the user's link to root's file", root, "home/Relavo.ini", "", "home/Relavo.ini"},
        {"root, the user's link to a missing name in root's folder", root, "home/nowy.rlz", "", "home/nowy.rlz"},
        {"root, the user's link to root's folder", root, "home/Księgi/Księga.pdf", "", "home/Księgi"},
        {"root, the user's link to another user's file", root, "home/cudzy.rlz", "", "home/cudzy.rlz"},
        {"root, the user's link to his own link to root's file", root, "home/a.rlz", "", "home/b.rlz"},
        // root and its own links moved by a user
        {"root, its link to its file, moved by the user to his settings", root,
         "home/.config/quorvane/registry.ini", "", "home/.config/quorvane/registry.ini"},
        {"root, its link to its folder, moved by the user to his documents", root,
         "home/Documents/Relavo/Projekty/Drzewo.rlz", "", "home/Documents"},
        // root and links in folders several may change
        {"root, a user's link in a folder everyone may write in, to his own file", root, "open/u.rlz", "",
         "open/u.rlz"},
        {"root, a member's link in a sticky team folder, to his own folder", root, "drop/v2/Drzewo.rlz", "",
         "drop/v2"},
        // a user and another's link into his own
        {"a team member, another's link to his own file", c, "team/raport.pdf", "", "team/raport.pdf"},
        {"a team member, another's link to his own folder", c, "team/c/Drzewo.rlz", "", "team/c"},
        {"a team member, another's link to a missing name in his own folder", c, "team/nowy.pdf", "",
         "team/nowy.pdf"},
        {"a team member, root's link another moved into the team folder, to his own file", c, "team/kopia.pdf", "",
         "team/kopia.pdf"},
        {"a user, another's link in a folder everyone may write in, to his own file", c, "open/c.pdf", "",
         "open/c.pdf"},
        {"a team member, another's link in a sticky team folder, to his own file", c, "drop/c.pdf", "",
         "drop/c.pdf"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        QTemporaryDir top;
        ASSERT_TRUE(build(top.path()));
        const std::map<QString, QString> before = everythingUnder(top.path());
        const QString path = top.filePath(t.saved);
        const bool followed = !t.written.isEmpty();
        const QString made = followed ? QFileInfo(path).path() + "/Nowe" : path + "/Nowe";
        const int expected = followed ? 0 : EACCES;
        EXPECT_EQ(RunAsAnotherUser([&] { return Platform::ReplaceError(path); }, t.saver), expected);
        EXPECT_EQ(saveAs(t.saver, path), expected);
        const QString refusedLink = followed ? QString() : top.filePath(t.refused);
        EXPECT_EQ(RunAsAnotherUser([&] { return Platform::RefusedLinkOn(path) == refusedLink ? 0 : 1; }, t.saver), 0);
        EXPECT_EQ(RunAsAnotherUser(
                      [&] {
                          int error = 0;
                          Platform::ForceDirectories(made, &error);
                          return error;
                      },
                      t.saver),
                  expected);
        std::map<QString, QString> after = everythingUnder(top.path());
        if (followed) {
            EXPECT_EQ(contentOf(top.filePath(t.written)), "od użytkownika");
            after.erase(t.written);
            std::map<QString, QString> others = before;
            others.erase(t.written);
            std::erase_if(after, [](const auto& entry) { return entry.first.endsWith("/Nowe"); });
            EXPECT_EQ(after, others);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// A user's own links in his own folders - to his folder elsewhere, to his
// file, a chain of them - and root's link in root's folder to the user's
// folder work for root and for the user alike.
TEST(SavePlace, TheUsersOwnLinksWorkForHimAndForRoot) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's folders and links";
    const UserAccount user{kUser, kUser, {}};
    const struct {
        const char* what;
        QStringList links;  // "link path=target=owner"
        QString saved;
        QString file;  // where the bytes go
    } cases[] = {
        {"his documents folder elsewhere", {"home/Moje dokumenty=@data/Dokumenty=12345"},
         "home/Moje dokumenty/Drzewo.rlz", "data/Dokumenty/Drzewo.rlz"},
        {"his file, relative", {"home/link.rlz=Dokumenty/Drzewo.rlz=12345"}, "home/link.rlz",
         "home/Dokumenty/Drzewo.rlz"},
        {"a chain of his links",
         {"home/l1.rlz=l2.rlz=12345", "home/l2.rlz=./Dokumenty/../Dokumenty/Drzewo.rlz=12345"},
         "home/l1.rlz",
         "home/Dokumenty/Drzewo.rlz"},
        {"root's link in root's folder to the user's folder", {"dom=home=0"}, "dom/Dokumenty/Drzewo.rlz",
         "home/Dokumenty/Drzewo.rlz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Machine machine;
        ASSERT_TRUE(machine.Built());
        ASSERT_TRUE(makeFolder(machine.at("home/Dokumenty"), kUser, 0755));
        for (const QString& link : c.links) {
            const QStringList parts = link.split('=');
            const QString target = parts[1].startsWith('@') ? machine.at(parts[1].mid(1)) : parts[1];
            ASSERT_TRUE(makeLink(target, machine.at(parts[0]), parts[2].toUInt()));
        }
        const QString file = machine.at(c.file);
        ASSERT_TRUE(makeFile(file, kUser, 0644, "wcześniejszy"));
        const QString path = machine.at(c.saved);
        EXPECT_EQ(Platform::ReplaceError(path), 0);
        int error = -1;
        EXPECT_TRUE(Platform::WriteFileAtomically(path, "od roota", &error));
        EXPECT_EQ(error, 0);
        EXPECT_EQ(contentOf(file), "od roota");
        EXPECT_EQ(ownerOf(file), kUser);
        EXPECT_EQ(saveAs(user, path), 0);
        EXPECT_EQ(contentOf(file), "od użytkownika");
        const QString made = QFileInfo(path).path() + "/Księgi";
        EXPECT_TRUE(Platform::ForceDirectories(made));
        EXPECT_TRUE(QFileInfo(made).isDir());
    }
}

// Root saves a user's file, directly or through the user's link to it,
// and the user swaps its folder - for a link to root's folder, or for a
// new folder of his - after the save has looked at the earlier file or
// while it writes. Neither the folder swapped in nor the one swapped out
// gets a file: the save fails, naming the link or the swap, and the
// earlier file stays as it was.
TEST(SavePlace, AFolderSwappedDuringTheSaveGetsNothing) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's folders and links";
    enum class Swap { ForALink, ForAFolder };
    enum class Moment { AfterTheLook, WhileWriting };
    for (const bool throughALink : {false, true})
        for (const Swap swap : {Swap::ForALink, Swap::ForAFolder})
            for (const Moment moment : {Moment::AfterTheLook, Moment::WhileWriting}) {
                SCOPED_TRACE(std::string(throughALink ? "through a link" : "directly") +
                             (swap == Swap::ForALink ? ", swapped for a link" : ", swapped for a folder") +
                             (moment == Moment::AfterTheLook ? ", after the look" : ", while writing"));
                Machine machine;
                ASSERT_TRUE(machine.Built());
                ASSERT_TRUE(makeFolder(machine.at("home/evil"), kUser, 0755));
                ASSERT_TRUE(makeFile(machine.at("home/evil/bar.sh"), kUser, 0644, "wcześniejszy"));
                ASSERT_TRUE(makeLink("evil/bar.sh", machine.at("home/link.rlz"), kUser));
                const QString others = machine.Others();
                bool swapped = false;
                const auto swapFolder = [&] {
                    if (swapped)
                        return;
                    swapped = true;
                    ASSERT_EQ(rename(named(machine.at("home/evil")).constData(),
                                     named(machine.at("home/evil.old")).constData()),
                              0);
                    if (swap == Swap::ForALink) {
                        ASSERT_TRUE(makeLink(machine.at("root"), machine.at("home/evil"), kUser));
                    } else {
                        ASSERT_TRUE(makeFolder(machine.at("home/evil"), kUser, 0755));
                    }
                };
                const QString path = machine.at(throughALink ? "home/link.rlz" : "home/evil/bar.sh");
                Platform::AtomicFile file(path);
                ASSERT_TRUE(file.open());
                if (moment == Moment::AfterTheLook)
                    swapFolder();
                bool saved = false;
                {
                    std::optional<DuringWrites> during;
                    if (moment == Moment::WhileWriting)
                        during.emplace(swapFolder);
                    saved = file.write(QByteArray(600 * 1024, 'r')) == 600 * 1024 && file.commit();
                }
                EXPECT_TRUE(swapped);
                EXPECT_FALSE(saved);
                if (swap == Swap::ForALink) {
                    EXPECT_EQ(file.SystemError(), EACCES);
                    EXPECT_EQ(Platform::RefusedLinkOn(path), machine.at("home/evil"));
                } else {
                    EXPECT_EQ(file.SystemError(), ESTALE);
                    EXPECT_EQ(entriesOf(machine.at("home/evil")), QStringList());
                }
                EXPECT_EQ(machine.Others(), others);
                EXPECT_EQ(entriesOf(machine.at("home/evil.old")), QStringList{"bar.sh"});
                EXPECT_EQ(contentOf(machine.at("home/evil.old/bar.sh")), "wcześniejszy");
                EXPECT_EQ(ownerOf(machine.at("home/evil.old/bar.sh")), kUser);
            }
}

// A link whose target is missing - a disk not mounted under the data
// folder, its PDF folder or a file, a folder whose parents are gone - is
// followed nowhere: no folder is made through it and no file saved, each
// refused with ENOENT and the link named with its text; nothing appears
// where it leads. A link whose target is there still has folders made in
// it.
TEST(SavePlace, NothingIsMadeThroughALinkWhoseTargetIsMissing) {
    QTemporaryDir top;
    const auto at = [&](const QString& name) { return top.filePath(name); };
    for (const QString folder : {"home/Documents", "home/nas", "share/Relavo", "disk", "there"})
        ASSERT_TRUE(QDir().mkpath(at(folder)));
    const struct {
        const char* link;
        const char* target;
    } links[] = {
        {"home/Documents/Relavo", "../nas/Relavo"},  // the disk's folder, not mounted
        {"share/Relavo/PDF", "../../disk/PDF"},
        {"home/Dokumenty", "gone/Dokumenty"},  // below a folder that is gone
        {"home/Documents/Drzewo.pdf", "../nas/Drzewo.pdf"},
        {"home/gotowy", "../there"},
    };
    for (const auto& link : links)
        ASSERT_TRUE(QFile::link(link.target, at(link.link)));
    const std::map<QString, QString> before = everythingUnder(top.path());
    const struct {
        const char* what;
        const char* path;
        bool folder;       // made (ForceDirectories), else saved
        const char* link;  // the one named
        const char* target;
    } cases[] = {
        {"the data folder", "home/Documents/Relavo/Projekty", true, "home/Documents/Relavo", "../nas/Relavo"},
        {"the data folder itself", "home/Documents/Relavo", true, "home/Documents/Relavo", "../nas/Relavo"},
        {"a file in the data folder", "home/Documents/Relavo/Temp/Drzewo.rlz", false, "home/Documents/Relavo",
         "../nas/Relavo"},
        {"the share's PDF folder", "share/Relavo/PDF", true, "share/Relavo/PDF", "../../disk/PDF"},
        {"a tree's PDF in it", "share/Relavo/PDF/Drzewo.pdf", false, "share/Relavo/PDF", "../../disk/PDF"},
        {"below a folder that is gone", "home/Dokumenty/Relavo/PDF", true, "home/Dokumenty", "gone/Dokumenty"},
        {"a file", "home/Documents/Drzewo.pdf", false, "home/Documents/Drzewo.pdf", "../nas/Drzewo.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = at(c.path);
        int error = 0;
        QString failed;
        if (c.folder) {
            EXPECT_FALSE(Platform::ForceDirectories(path, &error, &failed));
            EXPECT_EQ(failed, path);
        } else {
            EXPECT_FALSE(Platform::WriteFileAtomically(path, "nowy", &error));
            EXPECT_EQ(Platform::ReplaceError(path), ENOENT);
        }
        EXPECT_EQ(error, ENOENT);
        const Platform::LinkStop stop = Platform::LinkStopOn(path);
        EXPECT_EQ(stop.kind, Platform::LinkStop::Kind::Dangling);
        EXPECT_EQ(stop.link, at(c.link));
        EXPECT_EQ(stop.target, c.target);
        EXPECT_EQ(Platform::RefusedLinkOn(path), QString());
        EXPECT_EQ(everythingUnder(top.path()), before);
    }
    EXPECT_TRUE(Platform::ForceDirectories(at("home/gotowy/Relavo/PDF")));
    EXPECT_TRUE(QFileInfo(at("there/Relavo/PDF")).isDir());
}

// A save finds its place once: a path without links is opened by the
// system in one call and not walked at all; one through ten links is
// walked once, a name at a time, each name stepped on as often as one
// finding of the place steps on it - the check before the rename walks
// nothing again.
TEST(SavePlace, ASaveFindsItsPlaceOnceAndWalksItsPathOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("prawdziwy"));
    QString link = "prawdziwy";
    for (int i = 1; i <= 10; ++i) {
        const QString next = QString("l%1").arg(i);
        ASSERT_TRUE(QFile::link(link, dir.filePath(next)));
        link = next;
    }
    using Counts = Platform::SavePlace::Counts;
    const auto since = [](const Counts& before) {
        const Counts now = Platform::SavePlace::CountsSoFar();
        return Counts{now.found - before.found, now.walked - before.walked, now.names - before.names};
    };
    for (const QString& path : {dir.filePath("prawdziwy/Drzewo.rlz"), dir.filePath(link + "/Drzewo.rlz")}) {
        SCOPED_TRACE(path.toStdString());
        const bool links = path.contains("/l10/");
        Counts before = Platform::SavePlace::CountsSoFar();
        { const Platform::SavePlace place(QFile::encodeName(path), Platform::SavePlace::Kind::File); }
        const Counts finding = since(before);
        EXPECT_EQ(finding.found, 1u);
        EXPECT_EQ(finding.walked, links ? 1u : 0u);
        for (const char* content : {"pierwszy", "drugi"}) {
            before = Platform::SavePlace::CountsSoFar();
            ASSERT_TRUE(Platform::WriteFileAtomically(path, content));
            const Counts save = since(before);
            EXPECT_EQ(save.found, 1u);
            EXPECT_EQ(save.walked, finding.walked);
            EXPECT_EQ(save.names, finding.names);
        }
    }
}

// A chain of as many links as the system follows is followed; one more,
// or links that lead to each other, is ELOOP, and nothing is written.
TEST(SavePlace, TooManyLinksOrALoopOfThemAreELOOP) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Drzewo.rlz");
    ASSERT_TRUE(makeFile(file, getuid(), 0644, "wcześniejszy"));
    const auto chain = [&](const QString& name, int links) {
        QString target = "Drzewo.rlz";
        for (int i = 0; i < links; ++i) {
            const QString link = name + QString::number(i);
            if (!QFile::link(target, dir.filePath(link)))
                return QString();
            target = link;
        }
        return dir.filePath(target);
    };
    const QString longest = chain("l", Platform::SavePlace::kMostLinks);
    ASSERT_FALSE(longest.isEmpty());
    EXPECT_TRUE(Platform::WriteFileAtomically(longest, "przez 40 dowiązań"));
    EXPECT_EQ(contentOf(file), "przez 40 dowiązań");
    const QString tooLong = chain("m", Platform::SavePlace::kMostLinks + 1);
    ASSERT_TRUE(QFile::link("a", dir.filePath("b")));
    ASSERT_TRUE(QFile::link("b", dir.filePath("a")));
    for (const QString& path : {tooLong, dir.filePath("a"), dir.filePath("a/Drzewo.rlz")}) {
        SCOPED_TRACE(path.toStdString());
        int error = 0;
        EXPECT_FALSE(Platform::WriteFileAtomically(path, "nowy", &error));
        EXPECT_EQ(error, ELOOP);
        EXPECT_EQ(Platform::ReplaceError(path), ELOOP);
        EXPECT_EQ(contentOf(file), "przez 40 dowiązań");
    }
}

// A file whose name fills a file name (Polish letters take two bytes) is
// saved as any other, and again over itself, with no file left beside it.
TEST(SavePlace, AFileWhoseNameFillsAFileNameIsSaved) {
    QTemporaryDir dir;
    for (const int bytes : {250, 255}) {
        SCOPED_TRACE(bytes);
        QString name = QString::fromUtf8("Księga żółwia ");
        while (name.toUtf8().size() + 2 <= bytes - 4)
            name += QChar(0x017C);  // ż
        while (name.toUtf8().size() < bytes - 4)
            name += 'a';
        name += ".pdf";
        ASSERT_EQ(name.toUtf8().size(), bytes);
        const QString path = dir.filePath(name);
        int error = -1;
        EXPECT_TRUE(Platform::WriteFileAtomically(path, "pierwszy", &error)) << error;
        EXPECT_TRUE(Platform::WriteFileAtomically(path, "drugi", &error)) << error;
        EXPECT_EQ(contentOf(path), "drugi");
        EXPECT_EQ(entriesOf(dir.path()), QStringList{name});
        QFile::remove(path);
    }
}

namespace {

// Makes this process's openat2 fail with ENOSYS, as an older kernel or a
// container's filter does; false where the filter cannot be set.
bool refuseOpenat2() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// Where the system has no openat2, every save walks its path a name at a
// time, and the check before the rename too: a file is saved through links
// and without, and a folder swapped while it is written gets nothing.
TEST(SavePlace, WithoutOpenat2SavesWalkTheirPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("prawdziwy/Dokumenty"));
    ASSERT_TRUE(QFile::link(dir.filePath("prawdziwy"), dir.filePath("dowiązanie")));
    const int result = RunAsAnotherUser(
        [&] {
            if (!refuseOpenat2())
                return 100;
            int failures = 0;
            for (const QString& path : {dir.filePath("prawdziwy/Dokumenty/Drzewo.rlz"),
                                        dir.filePath("dowiązanie/Dokumenty/Drzewo.rlz")}) {
                failures += !Platform::WriteFileAtomically(path, "bez openat2");
                failures += contentOf(dir.filePath("prawdziwy/Dokumenty/Drzewo.rlz")) != "bez openat2";
                QFile::remove(dir.filePath("prawdziwy/Dokumenty/Drzewo.rlz"));
            }
            Platform::AtomicFile file(dir.filePath("prawdziwy/Dokumenty/Drzewo.rlz"));
            failures += !file.open();
            QDir(dir.path()).rename("prawdziwy/Dokumenty", "prawdziwy/Stare");
            QDir(dir.path()).mkpath("prawdziwy/Dokumenty");
            failures += file.write("nowy") != 4 || file.commit();
            failures += file.SystemError() != ESTALE;
            failures += !entriesOf(dir.filePath("prawdziwy/Dokumenty")).isEmpty();
            failures += !entriesOf(dir.filePath("prawdziwy/Stare")).isEmpty();
            return failures;
        },
        {getuid(), getgid(), {}});
    if (result == 100)
        GTEST_SKIP() << "the system lets no filter be set";
    EXPECT_EQ(result, 0);
}
