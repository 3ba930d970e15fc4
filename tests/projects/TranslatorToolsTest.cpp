#include <gtest/gtest.h>

#include <string>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "core/windows/FormTranslatorEdytor.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/LocalHttpServer.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "projects/windows/FormManager.h"
#include "projects/MachineTranslation.h"
#include "projects/TranslatorTools.h"

namespace {

// A test that ended the program's start (QApplication::exit) leaves every
// later event loop returning at once; running the application loop once
// clears that, so the waits of these tests are real.
void clearPendingQuit() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

// Points the maker's server (and so the translation service) at a local
// server for the test's lifetime.
class ServiceAt {
public:
    explicit ServiceAt(const QString& url) {
        clearPendingQuit();
        qputenv("QUORVANE_SERVER_URL", url.toUtf8());
    }
    ~ServiceAt() { qunsetenv("QUORVANE_SERVER_URL"); }
};

QUrlQuery formOf(const HttpRequestRecord& request) {
    // Form-urlencoded: "+" would be a blank, so the program never sends one.
    return QUrlQuery(QString::fromUtf8(request.body));
}
QString field(const HttpRequestRecord& request, const QString& name) {
    return formOf(request).queryItemValue(name, QUrl::FullyDecoded);
}

// A service that answers "OK:" + "<LANG>:<TEXT>", and an error for the
// text `failText` in the language `failLanguage`.
LocalHttpServer::Handler echoService(const QString& failLanguage = QString(), const QString& failText = QString()) {
    return [failLanguage, failText](const HttpRequestRecord& r) {
        HttpReplySpec reply;
        reply.contentType = "text/plain; charset=utf-8";
        const QString text = field(r, "TEXT");
        const QString language = field(r, "LANG");
        reply.body = language == failLanguage && text == failText ? QByteArray("ER:no translation")
                                                                  : ("OK:" + language + ":" + text).toUtf8();
        return reply;
    };
}

// The language table as the program holds it before a tool runs.
class TranslatorScope : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationTerminated = false;
        clearPendingQuit();
    }
    void TearDown() override {
        LangManager().Load(BuiltInLanguageTable(), "PL");
        ApplicationTerminated = false;
    }
    QString translatorFolder() const { return home.ConfigFolder() + "/quorvane/TRANSLATOR/YV"; }
    std::unique_ptr<TFormManager> start(bool translatorMode, const QStringList& markers = {}) {
        if (translatorMode)
            QDir().mkpath(translatorFolder());
        for (const QString& marker : markers)
            QFile(translatorFolder() + "/" + marker).open(QIODevice::WriteOnly);
        Platform::SetProgramFile("/opt/relavo/relavo");
        return std::make_unique<TFormManager>();
    }
    static QAction* menuItem(TFormManager& window, const QString& name) {
        return window.findChild<QAction*>(name);
    }

    TempHome home;
    ScriptedAnswers answers;
};

}  // namespace

TEST(MachineTranslation, ReplyCarriesTheTextAfterItsStatus) {
    struct Case {
        const char* body;
        const char* text;
    } cases[] = {
        {"OK:Hello", "Hello"}, {"OK:Hello world\r\nagain", "Hello world\r\nagain"}, {"ER:brak", ""},
        {"OK:see ER: here", ""}, {"OK:", ""}, {"OK", ""}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslationFromReply(QString::fromUtf8(c.body)), QString::fromUtf8(c.text)) << c.body;
}

TEST(MachineTranslation, PostsTheThreeFieldsToTheService) {
    EXPECT_EQ(TranslationServiceUrl().toString(), "http://serwer.quorvane.pl/getTranslate.php");

    LocalHttpServer server(echoService());
    ASSERT_TRUE(server.IsListening());
    ServiceAt service(server.BaseUrl());
    const QString text = "Żółw & kot + pies\r\n= 100%";
    const TranslationReply reply = MachineTranslate("PL", "DE", text);
    EXPECT_TRUE(reply.Sent);
    EXPECT_EQ(reply.Text, "DE:" + text);

    ASSERT_EQ(server.Requests().size(), 1u);
    const HttpRequestRecord& request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/getTranslate.php");
    EXPECT_TRUE(request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.body.startsWith("LANG=DE&LANG_SRC=PL&TEXT="));
    EXPECT_FALSE(request.body.contains('+'));
    EXPECT_EQ(field(request, "TEXT"), text);
}

TEST(MachineTranslation, HttpErrorIsAFailedRequest) {
    LocalHttpServer server([](const HttpRequestRecord&) { return HttpReplySpec{500, "<html>Server error</html>"}; });
    ServiceAt service(server.BaseUrl());
    const TranslationReply reply = MachineTranslate("PL", "EN", "Dom");
    EXPECT_FALSE(reply.Sent);
    EXPECT_FALSE(reply.Error.isEmpty());
    EXPECT_TRUE(reply.Text.isEmpty());
}

TEST_F(TranslatorScope, AutoTranslationFillsOnlyMissingEntriesIntoItsOwnFile) {
    const QStringList table = {
        "[DOM]", "PL='Dom'", "Type='MSG'", "EN=''", "ES='Casa'", "",
        "[FormX_Button_Caption]", "PL='Kot'", "Status='same'", "Type='UI'", "",
        "[PUSTY]", "PL=''", "Type='MSG'", "EN='Empty'", "DE='Leer'", "ES='Vacío'",
    };
    // The program's own table, as the translator has it loaded.
    LangManager().Load({"[UWAGA]", "PL='Uwaga'", "EN='Attention'"}, "EN");
    LangManager().TableFile = home.Path() + "/lang.ini";

    LocalHttpServer server(echoService("DE", "Kot"));
    ServiceAt service(server.BaseUrl());
    const QString file = home.Path() + "/lang_new_text_list.txt";
    QStringList counters;
    ASSERT_TRUE(TranslatorTools::MakeAutoTranslation(
        table, file, [&](int position, int maximum, const QString& counter) {
            if (!counter.isEmpty())
                counters << counter + QString(" %1/%2").arg(position).arg(maximum);
        }));

    // DOM: no German entry only; the empty English entry counts as present.
    // FormX: every language, whatever its type; German answers with an error.
    ASSERT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(field(server.Requests()[0], "TEXT"), "Kot");
    EXPECT_EQ(field(server.Requests()[0], "LANG"), "EN");
    EXPECT_EQ(field(server.Requests()[1], "LANG"), "DE");
    EXPECT_EQ(field(server.Requests()[2], "LANG"), "DE");
    EXPECT_EQ(field(server.Requests()[2], "TEXT"), "Kot");
    EXPECT_EQ(field(server.Requests()[3], "LANG"), "ES");
    EXPECT_TRUE(answers.Requests().empty());  // an error reply is no failure
    EXPECT_EQ(counters.first(), "EN: 1/3 1/3");
    EXPECT_EQ(counters.last(), "ES: 3/3 3/3");

    const IniFile written(file);
    EXPECT_EQ(written.ReadString("DOM", "EN", "-"), "''");
    EXPECT_EQ(written.ReadString("DOM", "DE", ""), "'$DE:Dom'");
    EXPECT_EQ(written.ReadString("DOM", "ES", ""), "'Casa'");
    EXPECT_EQ(written.ReadString("FormX_Button_Caption", "EN", ""), "'$EN:Kot'");
    EXPECT_FALSE(written.ValueExists("FormX_Button_Caption", "DE"));
    EXPECT_EQ(written.ReadString("FormX_Button_Caption", "ES", ""), "'$ES:Kot'");
    EXPECT_EQ(written.ReadString("FormX_Button_Caption", "Status", ""), "'same'");

    // The program goes on with its own table, file and language.
    EXPECT_EQ(LangManager().GetText("UWAGA"), "Attention");
    EXPECT_EQ(LangManager().TableFile, home.Path() + "/lang.ini");
    EXPECT_FALSE(LangManager().SectionNames().contains("DOM"));
}

TEST_F(TranslatorScope, UnreachableServiceCanBeStopped) {
    quint16 port = 0;
    {
        QTcpServer probe;  // a port nobody listens on
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    ServiceAt service(QString("http://127.0.0.1:%1").arg(port));
    const QStringList table = {"[A]", "PL='a'", "Type='MSG'", "", "[B]", "PL='b'", "Type='MSG'"};
    const QString file = home.Path() + "/new.txt";
    answers.Push(Msg::Yes);  // go on after the first failure, stop after the second
    EXPECT_TRUE(TranslatorTools::MakeAutoTranslation(table, file, {}));
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::YesNo);
    EXPECT_TRUE(answers.Requests()[0].text.endsWith("Czy kontynuować tłumaczenie?"));
    // What there is still gets written.
    EXPECT_TRUE(IniFile(file).SectionExists("B"));
}

// The translator's files that cannot be written are told with the path and
// why, in the language table's words: the machine translation's list and,
// in translator mode, the language file made at the start.
TEST_F(TranslatorScope, FilesThatCannotBeWrittenAreToldWithThePathAndWhy) {
    LangManager().Load(BuiltInLanguageTable(), "PL");
    const QString list = home.Path() + "/lang_new_text_list.txt";
    ASSERT_TRUE(QDir().mkpath(list + "/zajety"));  // a folder where the file goes
    EXPECT_FALSE(TranslatorTools::MakeAutoTranslation({"[A]", "PL='a'", "Type='MSG'", "EN='a'", "DE='a'", "ES='a'"},
                                                      list, {}));
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Requests()[0].text, LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", list) + "\r\n\r\n" +
                                              LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", home.Path()));

    // The table's name links into a folder that is not there, told as a
    // link whose target is missing (a folder in its place is no file that
    // failed to be made: it is told as not read).
    const QString table = translatorFolder() + "/lang.ini";
    const QString missing = home.Path() + "/usuniety";
    ASSERT_TRUE(QDir().mkpath(translatorFolder()));
    ASSERT_TRUE(QFile::link(missing + "/lang.ini", table));
    LangManager().Load({}, "PL");  // the start has no table yet
    auto window = start(true);
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[1].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Requests()[1].text,
              LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", table) + "\r\n\r\n" +
                  LangManager().FormatText("ZAPIS_POWOD_DOWIAZANIE_DONIKAD", table, missing + "/lang.ini"));
    EXPECT_EQ(GetText("UWAGA"), "Uwaga");  // the program goes on with its own table
}

TEST_F(TranslatorScope, TranslatorModeReadsItsOwnTableFile) {
    auto window = start(true);
    const QString file = translatorFolder() + "/lang.ini";
    EXPECT_TRUE(window->TranslatorMode);
    EXPECT_EQ(answers.Texts(), QStringList{"Plik został utworzony!"});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(LangManager().TableFile, file);
    EXPECT_EQ(ProgramName, "Relavo");
    EXPECT_TRUE(window->Edytor1->isVisible());
    EXPECT_FALSE(window->LangMenu->menuAction()->isVisible());  // SHOW_MENU is a marker of its own

    // The file is the table from now on.
    IniFile edited(file);
    edited.SetFileName(file);
    edited.WriteString("UWAGA", "PL", "'Baczność'");
    ASSERT_TRUE(edited.UpdateFile());
    window.reset();
    QDir().mkpath(home.ConfigFolder() + "/quorvane/TRANSLATOR/SHOW_MENU");
    window = start(true);
    EXPECT_EQ(answers.Texts().size(), 1);  // no second message
    EXPECT_EQ(GetText("UWAGA"), QStringLiteral("Baczność"));
    EXPECT_TRUE(window->LangMenu->menuAction()->isVisible());
}

// A translator's table file that is a named pipe, a link to a device or a
// folder is not read: the program starts at once on its own texts, tells
// the file's path once, as no regular file, and writes nothing over it.
TEST_F(TranslatorScope, ATableFileThatIsNoRegularFileLeavesTheBuiltInTexts) {
    MemoryCeiling ceiling;
    QDir().mkpath(translatorFolder());
    const QString file = translatorFolder() + "/lang.ini";
    for (const char* kind : {"pipe", "device", "folder"}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<WatchedPipe> pipe;
        if (kind == std::string("pipe"))
            pipe = std::make_unique<WatchedPipe>(file);
        else if (kind == std::string("device"))
            ASSERT_TRUE(QFile::link("/dev/zero", file));
        else
            ASSERT_TRUE(QDir().mkpath(file));
        const qsizetype told = answers.Texts().size();
        auto window = start(true);
        const QStringList texts = answers.Texts().mid(told);
        EXPECT_EQ(texts, QStringList{LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", file)});
        EXPECT_EQ(GetText("UWAGA"), "Uwaga");
        EXPECT_EQ(ProgramName, "Relavo");
        window.reset();
        if (pipe) {
            EXPECT_FALSE(pipe->Opened()) << "the pipe was opened to be read";
            EXPECT_FALSE(QFileInfo(file).isFile()) << "the pipe was written over";
        } else if (kind == std::string("device")) {
            EXPECT_EQ(QFileInfo(file).symLinkTarget(), "/dev/zero");
            QFile::remove(file);
        } else {
            EXPECT_TRUE(QFileInfo(file).isDir());
            QDir(file).removeRecursively();
        }
    }
}

TEST_F(TranslatorScope, MarkerFilesChooseTheLanguage) {
    struct Case {
        QStringList markers;
        const char* language;
    } cases[] = {
        {{}, "PL"}, {{"de.txt"}, "DE"}, {{"en.txt", "es.txt"}, "ES"}, {{"pl.txt", "en.txt", "de.txt", "es.txt"}, "PL"},
    };
    for (const Case& c : cases) {
        QDir(translatorFolder()).removeRecursively();
        LangManager().Language = "PL";
        auto window = start(true, c.markers);
        EXPECT_EQ(LangManager().Language, c.language) << c.markers.join(",").toStdString();
        EXPECT_TRUE(menuItem(*window, QString(c.language) + "1")->isChecked());
    }
    EXPECT_EQ(TranslatorTools::MarkerFileLanguage(home.Path() + "/nowhere"), "");
}

TEST_F(TranslatorScope, MenuSwitchesLanguageAndRunsTheTools) {
    // The translator's own table lacks the English "UWAGA".
    QStringList translatorTable = BuiltInLanguageTable();
    const int uwaga = int(translatorTable.indexOf("[UWAGA]"));
    ASSERT_GE(uwaga, 0);
    for (int i = uwaga + 1; i < translatorTable.size() && !translatorTable[i].startsWith('['); ++i)
        if (translatorTable[i].startsWith("EN="))
            translatorTable.removeAt(i--);
    QDir().mkpath(translatorFolder());
    ASSERT_TRUE(Platform::WriteTextFile(translatorFolder() + "/lang.ini", translatorTable.join("\r\n"),
                                        Platform::TextEncoding::Utf8Bom));
    auto window = start(true, {"en.txt"});
    ASSERT_TRUE(LangManager().ReadRawValue("UWAGA", "EN").isEmpty());
    menuItem(*window, "DE1")->trigger();
    EXPECT_EQ(LangManager().Language, "DE");
    EXPECT_TRUE(menuItem(*window, "DE1")->isChecked());
    EXPECT_FALSE(menuItem(*window, "EN1")->isChecked());
    EXPECT_FALSE(menuItem(*window, "Edytor1")->isCheckable());
    EXPECT_EQ(window->LabelProjekty->text(), GetText("LIST_NAME_PROJEKTY_ZT"));  // refreshed
    EXPECT_FALSE(window->LabelProjekty->text().isEmpty());

    // "Generuj" shows the code of the pressed task-dialog button.
    answers.Push(1);
    menuItem(*window, "Update1")->trigger();
    ASSERT_GE(answers.Requests().size(), 2u);
    const Msg::Request& task = answers.Requests()[answers.Requests().size() - 2];
    EXPECT_EQ(task.caption, "Pobieranie zdjęć z internetu");
    EXPECT_EQ(task.choices, (QStringList{"Tak", "Tak wszystkie", "Nie", "Anuluj"}));
    EXPECT_EQ(answers.Texts().last(), "101");

    // "Make Auto - translate" works on the built-in table, not on the
    // translator's, into a file of its own: one request per text missing
    // there, none for the English "UWAGA" that only the translator lacks.
    XJ_LangManager builtIn;
    builtIn.Load(BuiltInLanguageTable(), "PL");
    QStringList missing;
    for (const char* language : {"EN", "DE", "ES"})
        for (const QString& key : builtIn.SectionNames())
            if (builtIn.ReadRawValue(key, language).isEmpty())
                missing << QString(language) + ":" + builtIn.ReadValue(key, "PL");
    LocalHttpServer server(echoService());
    ServiceAt service(server.BaseUrl());
    window->Autotranslate1->trigger();
    QStringList asked;
    for (const HttpRequestRecord& request : server.Requests())
        asked << field(request, "LANG") + ":" + field(request, "TEXT");
    EXPECT_EQ(asked, missing);
    const IniFile result(TranslatorTools::NewTextListFile());
    EXPECT_EQ(result.Sections(), builtIn.SectionNames());
    EXPECT_EQ(result.ReadString("UWAGA", "EN", ""), builtIn.ReadRawValue("UWAGA", "EN"));
    EXPECT_FALSE(window->Label1->isVisible());
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_TRUE(window->LangMenu->isEnabled());
    EXPECT_EQ(window->ProgressBar1->value(), window->ProgressBar1->maximum());
    EXPECT_EQ(LangManager().TableFile, translatorFolder() + "/lang.ini");
}

TEST_F(TranslatorScope, EditorSavesAndTheWindowTakesTheNewTexts) {
    auto window = start(true, {"en.txt"});
    auto translate = [&](TFormTranslatorEdytor* editor) {
        editor->ButtonWczytajGrupy->click();
        editor->ShowGroup(0);  // the messages
        QTreeWidget* items = editor->ListViewWpisy;
        for (int i = 0; i < items->topLevelItemCount(); ++i)
            if (items->topLevelItem(i)->text(2) == "LIST_NAME_PROJEKTY_ZT")
                items->setCurrentItem(items->topLevelItem(i));
        editor->MemoTlumaczenie->setPlainText("My trees");
        editor->ButtonZapisz->click();
        editor->ButtonZapiszZmiany->click();
        editor->ButtonZamknij->click();
    };
    QTimer::singleShot(0, [&] {
        TFormTranslatorEdytor* editor = window->FormTranslatorEdytor;
        ASSERT_NE(editor, nullptr);
        translate(editor);
        if (editor->isVisible())
            editor->done(0);  // never leave the test waiting
    });
    menuItem(*window, "Edytor1")->trigger();
    EXPECT_EQ(window->LabelProjekty->text(), "My trees");
    EXPECT_FALSE(LangManager().IsModified());
    EXPECT_EQ(IniFile(translatorFolder() + "/lang.ini").ReadString("LIST_NAME_PROJEKTY_ZT", "EN", ""),
              "'My trees'");
}

TEST_F(TranslatorScope, MenuMarkerAloneShowsTheMenuButNoEditorWithoutATableFile) {
    QDir().mkpath(home.ConfigFolder() + "/quorvane/TRANSLATOR/SHOW_MENU");
    auto window = start(false);
    EXPECT_FALSE(window->TranslatorMode);
    EXPECT_TRUE(window->LangMenu->menuAction()->isVisible());
    // The built-in table has no file the editor could save into.
    EXPECT_FALSE(window->Edytor1->isVisible());
    EXPECT_TRUE(LangManager().TableFile.isEmpty());
    EXPECT_TRUE(answers.Texts().isEmpty());  // no "lang.ini" is made
    EXPECT_FALSE(QFile::exists(translatorFolder() + "/lang.ini"));
}
