#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <map>

#include <sys/inotify.h>
#include <unistd.h>

#include "TestSupport.h"

// The built program started under each of its names, as a user starts it
// from the build folder: the edition follows the link's own name, so each
// start makes its own data folders in a fresh home.
namespace {

struct LinkCase {
    const char* name;
    const char* programName;
    const char* publications;  // the folder of the edition's PDF files
    const char* absent;        // the other edition kind's folder
};

// Waits until the start has made every folder; false as soon as the program
// ends or makes another edition's data root under `documents`.
bool waitForFolders(const QStringList& folders, const QString& documents, const QString& root, QProcess& process) {
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        bool all = true;
        for (const QString& folder : folders)
            all = all && QFileInfo(folder).isDir();
        if (all)
            return true;
        for (const QString& made : QDir(documents).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (made != root)
                return false;
        if (process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

// The surroundings of a start in the fresh home `home`, offscreen.
QProcessEnvironment freshStart(const TempHome& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.Path());
    env.insert("XDG_CONFIG_HOME", home.ConfigFolder());
    env.remove("XDG_DOCUMENTS_DIR");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.Path());  // private (0700): Qt warns of nothing
    // Nothing of a start may reach the maker's server.
    env.insert("QUORVANE_SERVER_URL", "http://127.0.0.1:9");
    return env;
}

// Copies the folder `from` with all it holds to `to`.
bool copyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The files opened in the watched folders, as the system tells of them.
class OpenWatch {
public:
    OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Watch(const QString& folder) {
        const int watch = fd_ < 0 ? -1 : inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
        if (watch >= 0)
            folders_[watch] = folder;
        return watch >= 0;
    }
    // Takes in what was opened since the last call.
    void Read() {
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t size = ::read(fd_, buffer, sizeof buffer);
            if (size <= 0)
                return;
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opened_[folders_[event->wd]];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }
    int Opened(const QString& folder) const {
        const auto found = opened_.find(folder);
        return found == opened_.end() ? 0 : found->second;
    }

private:
    int fd_;
    std::map<int, QString> folders_;
    std::map<QString, int> opened_;
};

}  // namespace

// Started through a link in another folder (as "~/bin/proavix"), the
// program is the edition of the link's name and takes its files from the
// folder where it really lies: it reads its own templates there and never
// a copy of them beside the link, where its name was found.
TEST(ProgramLinks, ALinkInAnotherFolderTakesTheFilesBesideTheProgram) {
    const QString buildDir = QStringLiteral(RELAVO_BUILD_DIR);
    if (!QFileInfo(buildDir + "/relavo").isExecutable())
        GTEST_SKIP() << "the program is not built";
    QTemporaryDir place;
    const QString installed = place.path() + "/program";
    const QString links = place.path() + "/bin";
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(links));
    ASSERT_TRUE(QFile::copy(buildDir + "/relavo", installed + "/relavo"));
    ASSERT_TRUE(QFile::setPermissions(installed + "/relavo", QFile::permissions(buildDir + "/relavo")));
    ASSERT_TRUE(copyFolder(buildDir + "/IMG", installed + "/IMG"));
    ASSERT_TRUE(copyFolder(buildDir + "/IMG", links + "/IMG"));
    ASSERT_TRUE(QFile::link(installed + "/relavo", links + "/proavix"));
    const QString own = installed + "/IMG/Lines", besideTheLink = links + "/IMG/Lines";
    OpenWatch opens;
    ASSERT_TRUE(opens.Watch(own));
    ASSERT_TRUE(opens.Watch(besideTheLink));

    TempHome home;
    QProcess program;
    program.setProcessEnvironment(freshStart(home));
    program.start(links + "/proavix", {});
    ASSERT_TRUE(program.waitForStarted());
    const QString root = home.DocumentsFolder() + "/Proavix/";
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        opens.Read();
        if (opens.Opened(besideTheLink) > 0 || (opens.Opened(own) > 0 && QFileInfo(root + "Projekty").isDir()))
            break;
        QThread::msleep(50);
    }
    program.kill();
    program.waitForFinished();
    opens.Read();
    EXPECT_TRUE(QFileInfo(root + "Projekty").isDir()) << program.readAllStandardError().toStdString();
    EXPECT_GT(opens.Opened(own), 0);
    EXPECT_EQ(opens.Opened(besideTheLink), 0);
}

TEST(ProgramLinks, EachNameStartsItsEditionWithItsOwnFolders) {
    const QString buildDir = QStringLiteral(RELAVO_BUILD_DIR);
    if (!QFileInfo(buildDir + "/relavo").isExecutable())
        GTEST_SKIP() << "the program is not built";
    const LinkCase cases[] = {
        {"relavo", "Relavo", "PDF", "Księgi"},
        {"orvalis", "Orvalis", "Księgi", "PDF"},
        {"nestoria", "Nestoria", "Księgi", "PDF"},
        {"proavix", "Proavix", "PDF", "Księgi"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = buildDir + "/" + c.name;
        ASSERT_TRUE(QFileInfo(link).isExecutable());
        if (QString(c.name) != "relavo") {
            EXPECT_TRUE(QFileInfo(link).isSymLink());
        }

        TempHome home;
        QProcess program;
        program.setProcessEnvironment(freshStart(home));
        program.start(link, {});  // argv[0] is the link's path, as a shell gives it
        ASSERT_TRUE(program.waitForStarted());

        const QString root = home.DocumentsFolder() + "/" + QString::fromUtf8(c.programName) + "/";
        const QString settings = home.ConfigFolder() + "/quorvane/" + QString::fromUtf8(c.programName);
        const bool started =
            waitForFolders({root + "Projekty", root + QString::fromUtf8(c.publications), root + "Temp", settings},
                           home.DocumentsFolder(), QString::fromUtf8(c.programName), program);
        program.kill();
        program.waitForFinished();
        EXPECT_TRUE(started) << program.readAllStandardError().toStdString();
        EXPECT_FALSE(QFileInfo(root + QString::fromUtf8(c.absent)).exists());
        // No other edition's data root was made.
        EXPECT_EQ(QDir(home.DocumentsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{QString::fromUtf8(c.programName)});
    }
}
