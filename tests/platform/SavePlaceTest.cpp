// A save finds its folder once and follows only the links nobody else
// steers: on a shared machine, where root saves with a user's home, no link
// or folder another user plants or swaps makes the save write where he
// could not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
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

// A link another user planted, or one a user made into what is not his, is
// not followed by root: the save, the check before it and the making of
// its folders are refused with the link named, and nothing is written or
// made anywhere.
TEST(SavePlace, ALinkAnotherUserSteersIsNotFollowed) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make other users' folders and links";
    const struct {
        const char* what;
        QStringList links;  // "link path=target=owner"
        QString saved;
        QString refused;  // the link named
    } cases[] = {
        {"planted in a shared folder, to another user's file",
         {"shared/Drzewo.rlz=../other/sekret=12345"},
         "shared/Drzewo.rlz",
         "shared/Drzewo.rlz"},
        {"the user's, to root's file", {"home/Relavo.ini=../root/plik.ini=12345"}, "home/Relavo.ini",
         "home/Relavo.ini"},
        {"the user's, to a missing name in root's folder", {"home/nowy.rlz=../root/nowy.rlz=12345"}, "home/nowy.rlz",
         "home/nowy.rlz"},
        {"the user's, to root's folder", {"home/Księgi=@root=12345"}, "home/Księgi/Księga.pdf", "home/Księgi"},
        {"the user's, to another user's file", {"home/cudzy.rlz=../other/sekret=12345"}, "home/cudzy.rlz",
         "home/cudzy.rlz"},
        {"root's, standing in the user's folder, to root's file", {"home/systemowy.ini=../root/plik.ini=0"},
         "home/systemowy.ini", "home/systemowy.ini"},
        {"the user's, to his own link to root's file",
         {"home/a.rlz=b.rlz=12345", "home/b.rlz=../root/plik.ini=12345"},
         "home/a.rlz",
         "home/b.rlz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Machine machine;
        ASSERT_TRUE(machine.Built());
        for (const QString& link : c.links) {
            const QStringList parts = link.split('=');
            const QString target = parts[1].startsWith('@') ? machine.at(parts[1].mid(1)) : parts[1];
            ASSERT_TRUE(makeLink(target, machine.at(parts[0]), parts[2].toUInt()));
        }
        const QString others = machine.Others();
        const QStringList home = entriesOf(machine.at("home"));
        const QString path = machine.at(c.saved);
        int error = 0;
        EXPECT_FALSE(Platform::WriteFileAtomically(path, "od roota", &error));
        EXPECT_EQ(error, EACCES);
        EXPECT_EQ(Platform::ReplaceError(path), EACCES);
        EXPECT_EQ(Platform::RefusedLinkOn(path), machine.at(c.refused));
        QString failed;
        EXPECT_FALSE(Platform::ForceDirectories(path + "/Nowe", &error, &failed));
        EXPECT_EQ(error, EACCES);
        EXPECT_EQ(failed, path + "/Nowe");
        EXPECT_EQ(machine.Others(), others);
        EXPECT_EQ(entriesOf(machine.at("home")), home);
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
