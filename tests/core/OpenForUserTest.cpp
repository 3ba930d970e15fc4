#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "core/OpenForUser.h"
#include "platform/Shell.h"

namespace {
// An empty help.pdf in the folder: its path, or "" when it cannot be made.
QString emptyDocument(const QTemporaryDir& folder) {
    const QString document = folder.filePath(QStringLiteral("help.pdf"));
    QFile file(document);
    return file.open(QIODevice::WriteOnly) ? document : QString();
}

// Opens the document and the page as the windows do, waits for the openers'
// verdicts and gives the error messages told, sorted: the two openers run
// side by side, so either may give up first.
QStringList toldOnOpeningBoth(const QString& document, const QString& page, const ScriptedAnswers& answers) {
    // Both return while the opener looks; its verdict comes later.
    EXPECT_TRUE(OpenForUser(document));
    EXPECT_TRUE(OpenForUser(page));
    QElapsedTimer clock;
    clock.start();
    while (QGuiApplication::overrideCursor() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    QStringList told;
    for (const Msg::Request& request : answers.Requests()) {
        EXPECT_EQ(request.kind, Msg::Kind::Error);
        told << request.text;
    }
    told.sort();
    return told;
}

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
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
        const QStringList told = toldOnOpeningBoth(document, page, answers);
        // Either opener may be first to write down what it was given.
        EXPECT_EQ(sorted(opener.Opened()), sorted({document, page}));
        if (c.opened)
            EXPECT_TRUE(told.empty());
        else
            EXPECT_EQ(told, sorted({LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU"), document),
                                    LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_ADRESU"), page)}));
    }
}

// A program set for PDF files and web pages whose desktop entry names a
// program that is missing cannot start: the user hears that, with the
// path or address, while a program set that can start and was ended by
// its user (xdg-open exits 4 in both) says nothing.
TEST(OpenForUser, TellsThatTheProgramSetCouldNotStart) {
    LoadProgramTexts();
    QTemporaryDir folder;
    const QString document = emptyDocument(folder);
    ASSERT_FALSE(document.isEmpty());
    const QString page = QStringLiteral("https://www.orvalis.pl/pomoc");
    const QString mimeQuery = QStringLiteral(
        "case \"$2 $3\" in\n"
        "'filetype '*.pdf) echo application/pdf ;;\n"
        "'default application/pdf'|'default x-scheme-handler/https') echo viewer.desktop ;;\n"
        "esac");
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing program" : "program ended");
        StandInDesktop desktop;
        desktop.AddEntry(QStringLiteral("viewer.desktop"),
                         missing ? QStringLiteral("[Desktop Entry]\nExec=/nonexistent/viewer %f\n")
                                 : QStringLiteral("[Desktop Entry]\nExec=sh %f\n"));
        const StandInOpener opener(QStringLiteral("echo 'xdg-open: 811: : Permission denied' >&2; exit 4"), mimeQuery);
        ScriptedAnswers answers;
        const QStringList told = toldOnOpeningBoth(document, page, answers);
        if (!missing) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        const QStringList expected = sorted(
            {LangManager().FormatText(QStringLiteral("MSG_PROGRAM_PLIKU_NIE_URUCHOMIL_SIE"), document),
             LangManager().FormatText(QStringLiteral("MSG_PROGRAM_ADRESU_NIE_URUCHOMIL_SIE"), page)});
        EXPECT_EQ(told, expected);
        EXPECT_TRUE(expected.join(' ').contains(document));
    }
}

// An opener that gives up with 4 while the system's queries about the
// program set for PDF files and web pages hang (they are ended at the
// limit) is still told, with the path and the address: the user learns
// that nothing opened, though no cause is known.
TEST(OpenForUser, TellsAFailureThatCannotBeExplained) {
    LoadProgramTexts();
    QTemporaryDir folder;
    const QString document = emptyDocument(folder);
    ASSERT_FALSE(document.isEmpty());
    const QString page = QStringLiteral("https://www.orvalis.pl/pomoc");
    const int limit = Platform::SetDefaultProgramQueryLimit(300);
    {
        const StandInOpener opener(QStringLiteral("exit 4"), QStringLiteral("exec sleep 30"));
        ScriptedAnswers answers;
        const QStringList told = toldOnOpeningBoth(document, page, answers);
        const QStringList expected =
            sorted({LangManager().FormatText(QStringLiteral("MSG_PLIK_NIE_OTWORZYL_SIE"), document),
                    LangManager().FormatText(QStringLiteral("MSG_ADRES_NIE_OTWORZYL_SIE"), page)});
        EXPECT_EQ(told, expected);
        EXPECT_TRUE(expected.join(' ').contains(document) && expected.join(' ').contains(page));
    }
    Platform::SetDefaultProgramQueryLimit(limit);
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
