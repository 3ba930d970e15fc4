#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/OpenForUser.h"

namespace {
// An empty help.pdf in the folder: its path, or "" when it cannot be made.
QString emptyDocument(const QTemporaryDir& folder) {
    const QString document = folder.filePath(QStringLiteral("help.pdf"));
    QFile file(document);
    return file.open(QIODevice::WriteOnly) ? document : QString();
}
}  // namespace

// A document or page that no program on the system opens is told to the
// user with its path or address, also when the desktop's opener started and
// only then gave up (xdg-open without a PDF viewer or a browser).
TEST(OpenForUser, TellsWhenTheDesktopsOpenerGivesUp) {
    LoadProgramTexts();
    QTemporaryDir folder;
    const QString document = emptyDocument(folder);
    ASSERT_FALSE(document.isEmpty());
    const QString page = QStringLiteral("https://www.orvalis.pl/pomoc");

    const struct {
        const char* behaviour;
        bool opened;
    } cases[] = {{"echo 'xdg-open: no method available' >&2; exit 3", false}, {"exit 0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const StandInOpener opener(QString::fromUtf8(c.behaviour));
        ScriptedAnswers answers;
        // Both return while the opener looks; its verdict comes later.
        EXPECT_TRUE(OpenForUser(document));
        EXPECT_TRUE(OpenForUser(page));
        QElapsedTimer clock;
        clock.start();
        while (QGuiApplication::overrideCursor() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        EXPECT_EQ(opener.Opened(), QStringList({document, page}));
        if (c.opened) {
            EXPECT_TRUE(answers.Requests().empty());
            continue;
        }
        ASSERT_EQ(answers.Requests().size(), 2u);
        EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
        EXPECT_EQ(answers.Requests()[0].text,
                  LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU"), document));
        EXPECT_EQ(answers.Requests()[1].text,
                  LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_ADRESU"), page));
    }
}

// An opener that gives up only after the program stopped waiting for it
// is told when it does.
TEST(OpenForUser, TellsALateFailureWhenItComes) {
    LoadProgramTexts();
    QTemporaryDir folder;
    const QString document = emptyDocument(folder);
    ASSERT_FALSE(document.isEmpty());
    const StandInOpener opener(QStringLiteral("sleep 3; exit 3"));
    ScriptedAnswers answers;
    EXPECT_TRUE(OpenForUser(document));
    EXPECT_TRUE(answers.Requests().empty());
    QElapsedTimer clock;
    clock.start();
    while (answers.Requests().empty() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].text,
              LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU"), document));
}
