/*
 * Checks the program's contact with the maker's server and its help commands: when the periodic
 * check runs, what it sends, how it reads the reply and which page or document gets opened. A
 * local HTTP server plays the maker's server through QUORVANE_SERVER_URL, and a replaced shell
 * opener records targets instead of starting a browser. The next check day lives in the settings
 * ini as a day number, so tests place it relative to today and read it back afterwards. Much of
 * this is global state, which has to be set before the tested call and put back after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <climits>

#include "TestSupport.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/LocalHttpServer.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/windows/FormManager.h"
#include "projects/Help.h"
#include "projects/ProjectTestSupport.h"
#include "projects/UpdateCheck.h"

namespace {

// Marks a case with no stored day. Zero and negative numbers are real offsets from today, so the
// marker has to lie far outside them.
constexpr int kNoStoredDay = INT_MIN;

// Edition ZT 1.3.0.0 with its settings ini in a fresh home, the maker's
// server at `serverUrl` and the browser replaced by a recorder.
class UpdateCheckScope {
public:
    // The old version and ini path are saved in the initialiser list, before the body overwrites
    // both globals. The ini path lies in the folder of `edition_`, which must therefore be
    // constructed first.
    explicit UpdateCheckScope(const QString& serverUrl)
        : edition_("ZT"), version_(ProgramVersion), ini_(SettingsIniPath) {
        ProgramVersion = "1.3.0.0";
        SettingsIniPath = edition_.Path("Relavo.ini");
        qputenv("QUORVANE_SERVER_URL", serverUrl.toUtf8());
        // The recorder captures `this` and reports success, so the program takes the page as
        // opened and shows no error.
        previousOpener_ = Platform::SetShellOpener([this](const QString& url) {
            Opened << url;
            return true;
        });
    }
    // The opener must go back before the object dies, since the recorder writes into `Opened`.
    // `edition_` is destroyed after this body, when the ini path no longer points into its folder.
    ~UpdateCheckScope() {
        Platform::SetShellOpener(previousOpener_);
        qunsetenv("QUORVANE_SERVER_URL");
        ProgramVersion = version_;
        SettingsIniPath = ini_;
    }

    // The day must reach the disk through UpdateFile, because the program and StoredDay read the
    // file through objects of their own.
    void StoreDay(int day) {
        IniFile ini(SettingsIniPath);
        ini.WriteInteger("Aktualizacja", "Sprawdz", day);
        ini.UpdateFile();
    }
    // Opens the ini anew on each call, so it sees what the program wrote in the meantime. A
    // missing entry reads as 0.
    int StoredDay() const { return IniFile(SettingsIniPath).ReadInteger("Aktualizacja", "Sprawdz", 0); }

    QStringList Opened;

private:
    EditionScope edition_;
    QString version_, ini_;
    Platform::ShellOpener previousOpener_;
};

// Port 0 lets the system pick a free port. The probe closes when the function returns, so a
// connection to that port is then refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

// The check is due when the stored day lies before today. A missing day is set to today + 4
// without a request; a different version moves it to today + 7 whether the user says Yes or No.
// After an unusable reply or the same version the day stays, so the next start checks again.
TEST(UpdateCheck, PeriodicCheckFollowsTheScheduleAndTheReply) {
    const int today = TodayDayNumber();
    struct Case {
        const char* name;
        int stored;  // offset from today, or kNoStoredDay
        int status;
        QByteArray reply;
        int answer;
        bool asked, opened;
        // For example, -1 means yesterday's day was left untouched and 7 means a week from now.
        int storedAfter;  // offset from today
    } cases[] = {
        {"first start only schedules", kNoStoredDay, 200, "OK:1.3.1.0", Msg::Yes, false, false, 4},
        {"due today is not yet due", 0, 200, "OK:1.3.1.0", Msg::Yes, false, false, 0},
        {"newer version, Yes", -1, 200, "OK:1.3.1.0", Msg::Yes, true, true, 7},
        {"newer version, No", -1, 200, "OK:1.3.1.0", Msg::No, true, false, 7},
        {"same version", -1, 200, "OK:1.3.0.0", Msg::Yes, false, false, -1},
        {"empty version", -1, 200, "OK:", Msg::Yes, false, false, -1},
        {"error reply", -1, 200, "ERROR", Msg::Yes, false, false, -1},
        {"server error", -1, 500, "OK:1.3.1.0", Msg::Yes, false, false, -1},
    };
    for (const Case& c : cases) {
        LocalHttpServer server([&](const HttpRequestRecord&) { return HttpReplySpec{c.status, c.reply, "text/html"}; });
        UpdateCheckScope scope(server.BaseUrl());
        // Without this call the ini has no entry at all, which is the state of a first start.
        if (c.stored != kNoStoredDay)
            scope.StoreDay(today + c.stored);
        ScriptedAnswers answers;
        // Pushed in cases without a question too; there the request count shows that nobody asked
        // for it.
        answers.Push(c.answer);

        RunPeriodicUpdateCheck();

        // Strictly before today: offset 0 sends no request, offset -1 sends one. The server error
        // case sends a valid version with status 500, so the status alone must make the check
        // fail.
        const bool due = c.stored != kNoStoredDay && c.stored < 0;
        EXPECT_EQ(server.Requests().size(), due ? 1u : 0u) << c.name;
        // An ASSERT, because the block below reads the first request and must not run on an empty
        // list.
        ASSERT_EQ(answers.Requests().size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::YesNoCancel);
            EXPECT_EQ(answers.Requests()[0].text, GetText("NOWA_WERSJA"));
        }
        EXPECT_EQ(scope.StoredDay(), today + c.storedAfter) << c.name;
        if (c.opened)
            EXPECT_EQ(scope.Opened, QStringList{server.Url("/update.php?id=ZT&ver=1.3.0.0")}) << c.name;
        else
            EXPECT_TRUE(scope.Opened.isEmpty()) << c.name;
    }
}

TEST(UpdateCheck, RequestNamesTheEditionAndVersion) {
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, "OK:1.2.9.0", "text/html"}; });
    UpdateCheckScope scope(server.BaseUrl());

    EXPECT_TRUE(CheckForNewVersion()) << "an older version also counts as another one";

    ASSERT_EQ(server.Requests().size(), 1u);
    const HttpRequestRecord& r = server.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    // The recorded path includes the query, so this also fixes the order of its parameters.
    EXPECT_EQ(r.path, "/akt.php?akc=check&id=ZT&ver=1.3.0.0");
    EXPECT_EQ(r.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(r.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // RunPeriodicUpdateCheck is not involved here, so the new day is written by CheckForNewVersion
    // itself.
    EXPECT_EQ(scope.StoredDay(), TodayDayNumber() + 7);
}

TEST(UpdateCheck, UnreachableServerChangesNothing) {
    UpdateCheckScope scope(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    // Three days overdue, so the check really tries to connect. The failure stays silent and keeps
    // the day, leaving the check due at the next start.
    scope.StoreDay(TodayDayNumber() - 3);
    ScriptedAnswers answers;
    RunPeriodicUpdateCheck();
    EXPECT_TRUE(answers.Requests().empty());
    EXPECT_EQ(scope.StoredDay(), TodayDayNumber() - 3);
}

// The prefix "OK:" is needed in full and in capitals; without it the version is empty. Longer
// texts are cut to 100 characters, as the reply with 120 digits shows.
TEST(UpdateCheck, NewestVersionIsTheTextAfterOk) {
    const QByteArray longVersion(120, '7');
    const std::pair<QByteArray, QString> cases[] = {
        {"OK:1.3.1.0", "1.3.1.0"},
        {"OK:", ""},
        {"OK", ""},
        {"ok:1.3.1.0", ""},
        {"ERROR", ""},
        {"", ""},
        {"OK:" + longVersion, QString(100, '7')},
    };
    for (const auto& [reply, version] : cases)
        EXPECT_EQ(NewestVersionFromReply(reply), version) << reply.constData();
}

// ZT and UQ share one site while YV has its own. The tutorial address differs from the help
// address in its last part alone.
TEST(Help, DocumentsFollowTheEdition) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZT", "https://www.relavo.pl/pomoc"},
        {"YV", "https://www.proavix.pl/pomoc"},
        {"UQ", "https://www.relavo.pl/pomoc"},
    };
    for (const auto& [code, url] : cases) {
        EditionScope edition(code);
        EXPECT_EQ(OnlineHelpUrl(), url) << code;
        EXPECT_EQ(VideoTutorialUrl(), QString::fromLatin1(url).replace("/pomoc", "/poradnik")) << code;
    }
}

// A document or page the system cannot open is told to the user with its
// path or address: a missing manual, a manual without a PDF viewer, a page
// without a browser.
TEST(Help, WhatCannotBeOpenedIsToldWithThePathOrAddress) {
    // The messages are compared with Polish literals below, so the language must not depend on
    // what an earlier test loaded.
    LangManager().Load(BuiltInLanguageTable(), "PL");
    QTemporaryDir folder;
    const QString previousFolder = ProgramFolder;
    ProgramFolder = folder.path();
    // Taken after ProgramFolder was switched, because the path is built from that folder.
    const QString manualPath = HelpFilePath();
    QStringList opened;
    auto previous = Platform::SetShellOpener([&](const QString& target) {
        opened << target;
        return false;  // no program on the system opens it
    });
    ScriptedAnswers answers;
    // The missing file is noticed before the opener is called: this adds a message but no entry in
    // `opened`.
    OpenHelpFile();  // no help.pdf there: nothing to open
    // An empty file is enough, since the program checks that it exists and leaves its content to
    // the opener.
    QFile manual(HelpFilePath());
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    OpenHelpFile();
    OpenOnlineHelp();
    OpenVideoTutorial();
    // Restored before the checks below, because a failing ASSERT leaves the test at once and the
    // opener refers to the local list.
    Platform::SetShellOpener(previous);
    ProgramFolder = previousFolder;

    // Three targets against four messages: the first call never reached the opener.
    EXPECT_EQ(opened.join("|"), QStringList({manualPath, OnlineHelpUrl(), VideoTutorialUrl()}).join("|"));
    const QStringList texts = answers.Texts();
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "Plik nie istnieje:\r\n" + manualPath);
    // The path is followed by a line break, so the message goes on after it; that remainder is not
    // compared.
    EXPECT_TRUE(texts[1].startsWith(QString::fromUtf8("Nie można otworzyć pliku:\r\n") + manualPath + "\r\n"))
        << texts[1].toStdString();
    EXPECT_TRUE(texts[2].startsWith(QString::fromUtf8("Nie można otworzyć strony:\r\n") + OnlineHelpUrl()));
    EXPECT_TRUE(texts[3].contains(VideoTutorialUrl()));
    for (const Msg::Request& r : answers.Requests())
        EXPECT_EQ(r.kind, Msg::Kind::Error);
}

// Both runs have a check due since yesterday and differ in the setting "SprawdzNowaWersja" alone.
// They share one server, so a total of one request proves that the run with the check switched off
// sent none.
TEST(UpdateCheck, MainWindowChecksAtFirstActivationWhenAllowed) {
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, "OK:9.9.9.9", "text/html"}; });
    for (const bool allowed : {true, false}) {
        TempHome home;
        const QString ini = home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini";
        // Filled in memory and saved under the path in the temporary home, before the window is
        // built and reads its settings.
        IniFile settings;
        settings.WriteInteger("Aktualizacja", "Sprawdz", TodayDayNumber() - 1);
        settings.WriteBool("Ogolne", "SprawdzNowaWersja", allowed);
        ASSERT_TRUE(QDir().mkpath(home.ConfigFolder() + "/quorvane/Relavo"));
        ASSERT_TRUE(settings.SaveToFile(ini));
        qputenv("QUORVANE_SERVER_URL", server.BaseUrl().toUtf8());
        ScriptedAnswers answers;  // No to the question
        ApplicationTerminated = false;
        Platform::SetProgramFile("/opt/relavo/relavo");
        {
            // The inner block destroys the window while the server address is still set, so
            // nothing it does can reach another server.
            TFormManager window;
            window.show();  // dot is installed, so the start goes on to the check
            window.close();
        }
        qunsetenv("QUORVANE_SERVER_URL");
        EXPECT_EQ(answers.Texts().contains(GetText("NOWA_WERSJA")), allowed) << allowed;
    }
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The name of the program file selects the edition, and with it whether the online help item is
// visible. The window is not shown, so the check at first activation does not take part.
TEST(UpdateCheck, HelpMenuFollowsTheEditionAndOpensAtOnce) {
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{200, "OK:9.9.9.9", "text/html"}; });
    const struct {
        const char* program;
        bool online;  // "Pomoc do programu (online)" rather than the manual
    } cases[] = {{"relavo", true}, {"orvalis", false}};
    for (const auto& c : cases) {
        TempHome home;
        qputenv("QUORVANE_SERVER_URL", server.BaseUrl().toUtf8());
        ApplicationTerminated = false;
        Platform::SetProgramFile(QStringLiteral("/opt/relavo/") + c.program);
        TFormManager window;
        // Set after the window is built, so the constructor cannot change it again. The menu
        // command has to work regardless.
        SprawdzNowaWersja = false;
        QStringList opened;
        const auto previous = Platform::SetShellOpener([&](const QString& target) {
            opened << target;
            return true;
        });
        ScriptedAnswers answers;
        // The manual, where the program folder holds it.
        QTemporaryDir programFolder;
        const QString startFolder = ProgramFolder;
        ProgramFolder = programFolder.path();
        // The manual must exist for the edition that opens it; otherwise the command would end in
        // an error message and `opened` would be one entry short.
        QFile manual(HelpFilePath());
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        manual.close();
        auto item = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
        // The items are found by object name. Checking the pointers first keeps a renamed action
        // from crashing the test.
        ASSERT_TRUE(item("Wywietlpomoc1") && item("Pomocdoprogramuonline1") &&
                    item("Sprawdczyjestnowawersjaprogramu1"));
        EXPECT_EQ(item("Pomocdoprogramuonline1")->isVisible(), c.online) << c.program;
        EXPECT_TRUE(item("Wywietlpomoc1")->isVisible()) << c.program;  // every edition has its guide

        item(c.online ? "Pomocdoprogramuonline1" : "Wywietlpomoc1")->trigger();
        // The menu command opens the update page although the periodic
        // check is off, without asking the server first.
        item("Sprawdczyjestnowawersjaprogramu1")->trigger();
        // The opener writes into a list local to this pass, so it is removed before the ASSERT
        // below can leave the test.
        Platform::SetShellOpener(previous);
        qunsetenv("QUORVANE_SERVER_URL");

        ASSERT_EQ(opened.size(), 2) << c.program;
        EXPECT_EQ(opened[0], c.online ? OnlineHelpUrl() : HelpFilePath()) << c.program;
        EXPECT_EQ(opened[1], server.Url(QStringLiteral("/update.php?id=%1&ver=%2").arg(ProductCode, ProgramVersion)))
            << c.program;
        EXPECT_TRUE(answers.Requests().empty()) << c.program;
        ProgramFolder = startFolder;
    }
    // Covers both editions: the update address was handed to the opener, and the program itself
    // requested nothing from the server.
    EXPECT_TRUE(server.Requests().empty());
}
