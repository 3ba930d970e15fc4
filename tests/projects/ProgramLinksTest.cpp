#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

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

}  // namespace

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.Path());
        env.insert("XDG_CONFIG_HOME", home.ConfigFolder());
        env.remove("XDG_DOCUMENTS_DIR");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", home.Path());  // private (0700): Qt warns of nothing
        // Nothing of a start may reach the maker's server.
        env.insert("QUORVANE_SERVER_URL", "http://127.0.0.1:9");
        program.setProcessEnvironment(env);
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
