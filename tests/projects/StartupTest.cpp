#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "SaveTestSupport.h"
#include "TestSupport.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Miniatury.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "projects/windows/FormManager.h"
#include "projects/ProgramStartup.h"
#include "projects/UpdateCheck.h"
#include "sources/VK_Baza.h"

namespace {
// Starts the main window as the program would when run under `programName`,
// with a fresh home folder.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { ApplicationTerminated = false; }
    void TearDown() override {
        ApplicationTerminated = false;
        LangManager().Language = "PL";
    }

    std::unique_ptr<TFormManager> start(const QString& programName) {
        Platform::SetProgramFile("/opt/relavo/" + programName);
        return std::make_unique<TFormManager>();
    }

    // Settings of the tree edition whose data root lies below a plain file,
    // where it cannot be made: held in `ini` and written to the settings
    // file, whose path is returned.
    QString nameDataRootBelowAFile(IniFile& ini) {
        const QString iniPath = home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini";
        QDir().mkpath(home.ConfigFolder() + "/quorvane/Relavo");
        QFile blocker(home.Path() + "/plik");
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ini.SetFileName(iniPath);
        ini.WriteString("Foldery", "DokumentyPathStart", home.Path() + "/plik/dane/");
        EXPECT_TRUE(ini.UpdateFile());
        return iniPath;
    }

    TempHome home;
    ScriptedAnswers answers;
};
}  // namespace

TEST_F(Startup, EditionFollowsTheProgramName) {
    struct Case {
        const char* name;
        const char* code;
        const char* language;
    } cases[] = {
        {"orvalis", "UQ", "PL"},        {"ORVALIS.EXE", "UQ", "PL"}, {"Orvalis (2).exe", "ZT", "PL"},
        {"nestoria", "QJ", "PL"},       {"proavix", "YV", "PL"},     {"YVEN.exe", "YV", "EN"},
        {"yvde", "YV", "DE"},           {"YV.exe", "ZT", "PL"},      {"YVENG.exe", "ZT", "PL"},
        {"relavo", "ZT", "PL"},         {"anything", "ZT", "PL"},
    };
    for (const Case& c : cases) {
        const auto edition = ProgramStartup::SelectEdition(QString("/x/") + c.name);
        EXPECT_EQ(edition.code, c.code) << c.name;
        EXPECT_EQ(edition.language, c.language) << c.name;
    }
}

// The program's name is the application's name and never a display name:
// a display name is appended by the window system to every window's title,
// which would show "Relavo - Ustawienia projektu — Relavo".
TEST_F(Startup, WindowTitlesStayAsTheWindowsGiveThem) {
    auto window = start("relavo");
    EXPECT_EQ(QCoreApplication::applicationName(), "Relavo");
    QCoreApplication::setApplicationName("Inna nazwa");
    // Unset, the display name follows the application's name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Inna nazwa");
    QCoreApplication::setApplicationName("Relavo");
}

// Qt's own dialogs (the file dialog, the standard buttons) speak the
// interface language from the start.
TEST_F(Startup, QtDialogsSpeakTheInterfaceLanguage) {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    auto window = start("relavo");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Szukaj w:");
    // Their dates and sizes too, whatever locale the system started in.
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
    window->ZmienJezyk("DE");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QLocale().language(), QLocale::German);
    window->ZmienJezyk("PL");
}

// The settings file as a named pipe, a link to a device or a file beyond
// what a settings file holds (a start read it several times over): the
// program starts at once on its defaults and tells the file's path; neither
// the end of the run nor the update check's schedule writes over it.
TEST_F(Startup, ASettingsFileThatIsNoRegularFileGivesTheDefaultsAndStaysAsItIs) {
    MemoryCeiling ceiling;
    const QString pipeFile = home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini";
    const QString deviceFile = home.ConfigFolder() + "/quorvane/Orvalis/Orvalis.ini";
    const QString largeFile = home.ConfigFolder() + "/quorvane/Nestoria/Nestoria.ini";
    for (const QString& file : {pipeFile, deviceFile, largeFile})
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    WatchedPipe pipe(pipeFile);
    ASSERT_TRUE(pipe.Created());
    ASSERT_TRUE(QFile::link("/dev/zero", deviceFile));
    const qint64 largeSize = IniFile::kLargestIniFile + (1 << 20);
    ASSERT_TRUE(MakeSparseFile(largeFile, largeSize));
    const struct {
        const char* program;
        QString file;
        const char* name;
    } cases[] = {{"relavo", pipeFile, "Relavo"}, {"orvalis", deviceFile, "Orvalis"}, {"nestoria", largeFile, "Nestoria"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const qsizetype told = answers.Texts().size();
        auto window = start(c.program);
        EXPECT_EQ(SettingsIniPath, c.file);
        const QStringList texts = answers.Texts().mid(told);
        ASSERT_EQ(texts.size(), 1) << texts.join("\n").toStdString();
        EXPECT_TRUE(texts.first().contains("[" + c.file + "]")) << texts.first().toStdString();
        EXPECT_EQ(DataRoot, home.DocumentsFolder() + "/" + c.name + "/");
        EXPECT_EQ(DateFormat, "dd-MMM-yyyy");
        EXPECT_FALSE(ApplicationTerminated);
        RunPeriodicUpdateCheck();
        window->close();
        EXPECT_EQ(answers.Texts().size(), told + 1) << "a skipped file is told once";
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
    EXPECT_FALSE(QFileInfo(pipeFile).isFile()) << "the pipe was written over";
    EXPECT_EQ(QFileInfo(deviceFile).symLinkTarget(), "/dev/zero");
    EXPECT_EQ(QFileInfo(largeFile).size(), largeSize);
    EXPECT_TRUE(answers.Texts().contains(LangManager().FormatText("PLIK_ZA_DUZY", largeFile, "9 MB", "8 MB")))
        << answers.Texts().join("\n").toStdString();
}

// Folders where the places file and the user's own defaults should be, and
// Qt's list of the user's folders as a named pipe (which Qt would wait on
// for ever): the program starts at once, opens none of them and tells each
// once, with its path, as no regular file.
TEST_F(Startup, OddFilesInThePlacesOfItsFilesAreToldOnceEach) {
    MemoryCeiling ceiling;
    const QString root = home.DocumentsFolder() + "/Orvalis/";
    const QString places = root + "Projekty/miejsca.txt";
    const QString defaults = root + "szablon.ovb";
    ASSERT_TRUE(QDir().mkpath(places) && QDir().mkpath(defaults));
    WatchedPipe userDirs(home.ConfigFolder() + "/user-dirs.dirs");
    ASSERT_TRUE(userDirs.Created());
    const auto told = [](const QString& path) { return LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", path); };

    auto window = start("orvalis");
    EXPECT_FALSE(ApplicationTerminated);
    EXPECT_EQ(DataRoot, root);
    EXPECT_EQ(PlacesFilePath, places);
    EXPECT_EQ(answers.Texts(), (QStringList{told(userDirs.Path()), told(places)}));
    window->AdvGlowButtonNowyProjektClick();
    EXPECT_EQ(answers.Texts().count(told(defaults)), 1) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(answers.Texts().count(told(places)), 1);
    EXPECT_FALSE(userDirs.Opened()) << "Qt read the list of the user's folders";
    window->close();
}

TEST_F(Startup, BookEditionCreatesItsFolders) {
    auto window = start("orvalis");
    EXPECT_EQ(ProductCode, "UQ");
    EXPECT_EQ(ProgramVersion, "2.9.0.0");
    EXPECT_EQ(ProjectExtension, "ovb");
    EXPECT_EQ(ProgramName, "Orvalis");
    const QString root = home.DocumentsFolder() + "/Orvalis/";
    EXPECT_EQ(DataRoot, root);
    EXPECT_EQ(ProjectsFolder, root + "Projekty");
    EXPECT_EQ(PublicationsFolder, root + QStringLiteral("Księgi"));
    EXPECT_TRUE(QDir(root + "Projekty").exists());
    EXPECT_TRUE(QDir(root + QStringLiteral("Księgi")).exists());
    EXPECT_TRUE(QDir(root + "Temp").exists());
    EXPECT_FALSE(QDir(root + "Thumbnails").exists());
    EXPECT_TRUE(ThumbnailsFolder.isEmpty());
    EXPECT_TRUE(Miniatury().Folder.isEmpty());
    EXPECT_EQ(SettingsIniPath, home.ConfigFolder() + "/quorvane/Orvalis/Orvalis.ini");
    EXPECT_EQ(VKIniPath, home.ConfigFolder() + "/quorvane/vk/vk8.ini");
    EXPECT_EQ(PlacesFilePath, root + "Projekty/miejsca.txt");
    EXPECT_EQ(window->windowTitle(), "Orvalis v. 2.9.0.0");
    EXPECT_FALSE(ApplicationTerminated);
    // The book editions show dates with words and the suffix the ini asks for.
    EXPECT_FALSE(DateSymbolMode);
    EXPECT_EQ(DateFormat, "dd-MMM-yyyy");
    EXPECT_TRUE(DateSuffixR);
}

TEST_F(Startup, RelativesTreeHasPdfAndThumbnailFolders) {
    auto window = start("relavo");
    EXPECT_EQ(ProductCode, "ZT");
    EXPECT_EQ(window->windowTitle(), "Relavo v. 1.3.0.0");
    const QString root = home.DocumentsFolder() + "/Relavo/";
    EXPECT_EQ(PublicationsFolder, root + "PDF");
    EXPECT_TRUE(QDir(root + "PDF").exists());
    EXPECT_FALSE(QDir(root + QStringLiteral("Księgi")).exists());
    EXPECT_EQ(ThumbnailsFolder, root + "Thumbnails/");
    EXPECT_TRUE(QDir(ThumbnailsFolder).exists());
    EXPECT_EQ(GraphvizDotPath, root + "Graphviz/bin/dot");
    EXPECT_EQ(Miniatury().Folder, ThumbnailsFolder);
    EXPECT_TRUE(GenealogyModel().DodajImieDrugie);
    EXPECT_EQ(AboutWord, QStringLiteral("około"));
}

TEST_F(Startup, ChartEditionUnderLanguageNameUsesSymbolsAndThatLanguage) {
    QDir().mkpath(home.ConfigFolder() + "/quorvane/Proavix");
    IniFile ini(home.ConfigFolder() + "/quorvane/Proavix/Proavix.ini");
    ini.SetFileName(home.ConfigFolder() + "/quorvane/Proavix/Proavix.ini");
    ini.WriteString("Domyslne", "FormatDatyAddSuffixR", "1");
    ASSERT_TRUE(ini.UpdateFile());

    auto window = start("YVEN");
    EXPECT_EQ(ProductCode, "YV");
    EXPECT_EQ(LangManager().Language, "EN");
    EXPECT_TRUE(DateSymbolMode);
    EXPECT_TRUE(DateSymbolsAscii);
    EXPECT_FALSE(DateSuffixR);  // never in this edition, whatever the ini says
    EXPECT_EQ(ProjectsFolder, DataRoot + GetText("PROJEKTY"));
    EXPECT_NE(GetText("PROJEKTY"), "Projekty");  // the English folder name

    window->close();
    const IniFile written(home.ConfigFolder() + "/quorvane/Proavix/Proavix.ini");
    EXPECT_EQ(written.ReadString("Domyslne", "FormatDatyAddSuffixR", ""), "0");
}

TEST_F(Startup, SettingsReadAndWrittenOnClose) {
    const QString iniPath = home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini";
    QDir().mkpath(home.ConfigFolder() + "/quorvane/Relavo");
    const QString customRoot = home.Path() + "/Dane";
    IniFile ini(iniPath);
    ini.SetFileName(iniPath);
    ini.WriteString("Foldery", "DokumentyPathStart", customRoot);  // no trailing separator
    ini.WriteString("Ogolne", "SprawdzNowaWersja", "0");
    ini.WriteString("Ogolne", "Autor", "Jan Kowalski");
    ini.WriteString("Domyslne", "FormatPrefiksDataZwGlobal2", "oo#");
    ini.WriteString("Domyslne", "DefaultPictureWidth", "-4");
    ini.WriteString("Domyslne", "FormatDatyGlobal", "yyyy");
    ASSERT_TRUE(ini.UpdateFile());

    auto window = start("relavo");
    EXPECT_EQ(DataRoot, customRoot + "/");
    EXPECT_FALSE(SprawdzNowaWersja);
    EXPECT_TRUE(SkalujZdjecia);  // absent: true
    EXPECT_EQ(Autor, "Jan Kowalski");
    EXPECT_EQ(FormatPrefiksDataZwGlobal, "oo ");
    EXPECT_EQ(PrefiksMiejscePochowku, "mp. ");
    EXPECT_DOUBLE_EQ(DefaultPictureWidth, 4.0);
    EXPECT_EQ(DateFormat, "yyyy");
    EXPECT_TRUE(QDir(customRoot + "/PDF").exists());

    Autor = "Anna Nowak";
    window->close();
    const IniFile written(iniPath);
    EXPECT_EQ(written.ReadString("Ogolne", "Autor", ""), "Anna Nowak");
    EXPECT_EQ(written.ReadString("Domyslne", "FormatPrefiksDataZwGlobal2", ""), "oo#");
    EXPECT_EQ(written.ReadString("Domyslne", "PrefiksMiejscePochowku", ""), "mp.#");
    EXPECT_EQ(written.ReadString("Domyslne", "DefaultPictureWidth", ""), "4");
    EXPECT_EQ(written.ReadString("Ogolne", "Wersja", ""), "1.3.0.0");
    EXPECT_EQ(written.ReadString("Ogolne", "Exe", ""), "/opt/relavo/relavo");
    EXPECT_EQ(written.ReadString("Foldery", "DokumentyPathStart", ""), customRoot + "/");
}

// Settings that cannot be written when the main window closes (their
// folder was removed while the program ran) are told with the path and
// the reason.
TEST_F(Startup, SettingsThatCannotBeWrittenOnCloseAreTold) {
    auto window = start("relavo");
    const QString iniPath = SettingsIniPath;
    ASSERT_TRUE(QDir(QFileInfo(iniPath).path()).removeRecursively());
    const qsizetype told = answers.Texts().size();
    window->close();
    ASSERT_EQ(answers.Texts().size(), told + 1) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", iniPath) + "\r\n\r\n" +
                                          LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", QFileInfo(iniPath).path()));
    EXPECT_FALSE(QFileInfo::exists(iniPath));
}

TEST_F(Startup, PictureWidthReadings) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"2,5", 2.5}, {"2.5", 2.5}, {"-4", 4}, {"", 3}, {"abc", 3}};
    for (const Case& c : cases) {
        IniFile ini;
        ini.LoadFromLines({"[Domyslne]", QString("DefaultPictureWidth=") + c.text});
        ProgramStartup::ExchangeProgramSettings(ini, true);
        EXPECT_DOUBLE_EQ(DefaultPictureWidth, c.value) << c.text;
    }
}

TEST_F(Startup, UnusableDataFolderOffersAnotherOrEnds) {
    // A data root below a plain file cannot be created.
    IniFile ini;
    const QString iniPath = nameDataRootBelowAFile(ini);

    {
        answers.Push(Msg::Ok);                                 // the error box
        answers.Push(Msg::Ok, home.Path() + "/wybrany");       // the folder dialog
        auto window = start("relavo");
        EXPECT_FALSE(ApplicationTerminated);
        EXPECT_EQ(DataRoot, home.Path() + "/wybrany/");
        EXPECT_TRUE(QDir(home.Path() + "/wybrany/PDF").exists());
        ASSERT_GE(answers.Texts().size(), 2);
        EXPECT_TRUE(answers.Texts()[0].startsWith(QStringLiteral("Nie można utworzyć folderu do przechowywania danych!")));
        EXPECT_EQ(answers.Requests()[1].kind, Msg::Kind::Folder);
    }

    // The next start (the ini still names the broken folder): cancelling
    // the dialog ends the program, and nothing is written.
    ASSERT_TRUE(ini.UpdateFile());
    answers.Push(Msg::Ok);
    answers.Push(Msg::Cancel);
    auto window = start("relavo");
    EXPECT_TRUE(ApplicationTerminated);
    window->close();
    EXPECT_EQ(IniFile(iniPath).ReadString("Foldery", "DokumentyPathStart", ""), home.Path() + "/plik/dane/");
}

// The first start cannot make its data folder in the documents folder: the
// message says why, in the words of a failed save (a read-only disk, a full
// one), and cancelling the folder dialog that follows ends the program.
TEST_F(Startup, ADataFolderThatCannotBeMadeIsToldWithTheSystemsReason) {
    const QString documents = home.DocumentsFolder();
    const struct {
        const char* what;
        QString options;
        bool readOnly;
        QString reasonKey;  // names the documents folder when it has a %s
    } cases[] = {
        {"read-only", "size=64k", true, "ZAPIS_POWOD_TYLKO_DO_ODCZYTU"},
        {"full", "size=64k,nr_inodes=1", false, "ZAPIS_POWOD_BRAK_MIEJSCA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk(documents, c.options, c.readOnly);
        if (!disk.Mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        const qsizetype before = answers.Texts().size();
        answers.Push(Msg::Ok);      // the error box
        answers.Push(Msg::Cancel);  // the folder dialog
        auto window = start("relavo");
        EXPECT_TRUE(ApplicationTerminated);
        ASSERT_GT(answers.Texts().size(), before);
        const QString reason = GetText(c.reasonKey).contains("%s")
                                   ? LangManager().FormatText(c.reasonKey, documents)
                                   : GetText(c.reasonKey);
        EXPECT_EQ(answers.Texts()[before], "Nie można utworzyć folderu do przechowywania danych!\r\n[" + documents +
                                               "/Relavo/]\r\n\r\n" + reason);
        EXPECT_EQ(answers.Requests()[size_t(before)].kind, Msg::Kind::Error);
        window->close();
        ApplicationTerminated = false;
    }
}

// The first start in a documents folder the user may not write in: the
// refusal speaks of that folder (no file is involved), and closing the
// folder dialog that follows (Return or Escape on an empty choice) ends
// the program with a word that says why, never silently.
TEST_F(Startup, ADocumentsFolderWithoutTheRightToWriteIsToldAndTheEndSaysWhy) {
    const QString documents = home.DocumentsFolder();
    ASSERT_TRUE(QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner));
    std::unique_ptr<TFormManager> window;
    {
        UserRightsOnly user;
        answers.Push(Msg::Ok);      // the error box
        answers.Push(Msg::Cancel);  // the folder dialog
        window = start("relavo");
    }
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ApplicationTerminated);
    ASSERT_EQ(answers.Requests().size(), 3u) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Texts()[0], "Nie można utworzyć folderu do przechowywania danych!\r\n[" + documents +
                                      "/Relavo/]\r\n\r\n" +
                                      LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER", documents));
    EXPECT_FALSE(answers.Texts()[0].contains("pliku"));
    EXPECT_EQ(answers.Requests()[1].kind, Msg::Kind::Folder);
    EXPECT_EQ(answers.Requests()[2].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Texts()[2], GetText("MSG_BRAK_FOLDERU_DANYCH_KONIEC"));
    EXPECT_FALSE(QFileInfo::exists(documents + "/Relavo"));
}

// A folder chosen in the dialog that cannot be used either is told with
// its reason, and the dialog is offered again until a usable folder is
// chosen or none.
TEST_F(Startup, AChosenFolderThatCannotBeUsedIsToldAndAnotherAskedFor) {
    IniFile ini;
    nameDataRootBelowAFile(ini);

    answers.Push(Msg::Ok);                                   // the data root's error
    answers.Push(Msg::Ok, home.Path() + "/plik/inne");       // a folder under a file
    answers.Push(Msg::Ok);                                   // its error
    answers.Push(Msg::Ok, home.Path() + "/wybrany");         // a usable one
    auto window = start("relavo");
    EXPECT_FALSE(ApplicationTerminated);
    EXPECT_EQ(DataRoot, home.Path() + "/wybrany/");
    EXPECT_TRUE(QDir(home.Path() + "/wybrany/PDF").exists());
    ASSERT_GE(answers.Requests().size(), 4u);
    const Msg::Kind kinds[] = {Msg::Kind::Error, Msg::Kind::Folder, Msg::Kind::Error, Msg::Kind::Folder};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(answers.Requests()[i].kind, kinds[i]) << i;
    EXPECT_TRUE(answers.Texts()[2].startsWith("Nie można utworzyć folderu do przechowywania danych!\r\n[" +
                                              home.Path() + "/plik/inne/]"))
        << answers.Texts()[2].toStdString();
    for (const QString& told : answers.Texts())
        EXPECT_NE(told, GetText("MSG_BRAK_FOLDERU_DANYCH_KONIEC"));
}

// A folder chosen that is there but takes no data (no right to write in
// it) is told as such, not as a folder that cannot be made; each folder
// dialog opens where the folder just tried is, also one that is not there.
TEST_F(Startup, AFolderThatIsThereButTakesNoDataIsToldSoAndTheDialogOpensAtTheFolderTried) {
    IniFile ini;
    nameDataRootBelowAFile(ini);
    const QString unwritable = home.Path() + "/tylko do odczytu";
    ASSERT_TRUE(QDir().mkpath(unwritable));
    ASSERT_TRUE(QFile::setPermissions(unwritable, QFile::ReadOwner | QFile::ExeOwner));
    std::unique_ptr<TFormManager> window;
    {
        UserRightsOnly user;
        answers.Push(Msg::Ok);                // the data root's error
        answers.Push(Msg::Ok, unwritable);    // a folder without the right to write
        answers.Push(Msg::Ok);                // its error
        answers.Push(Msg::Cancel);            // the dialog again, closed
        window = start("relavo");
    }
    QFile::setPermissions(unwritable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ApplicationTerminated);
    ASSERT_EQ(answers.Requests().size(), 5u) << answers.Texts().join("|").toStdString();
    const QString belowAFile = home.Path() + "/plik/dane/";
    EXPECT_TRUE(answers.Texts()[0].startsWith("Nie można utworzyć folderu do przechowywania danych!\r\n[" +
                                              belowAFile + "]"))
        << answers.Texts()[0].toStdString();
    EXPECT_EQ(answers.Requests()[1].kind, Msg::Kind::Folder);
    EXPECT_EQ(answers.Requests()[1].initial, belowAFile);
    EXPECT_EQ(answers.Texts()[2],
              LangManager().FormatText("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE", unwritable + "/") +
                  "\r\n\r\n" + LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER", unwritable));
    EXPECT_EQ(answers.Requests()[3].kind, Msg::Kind::Folder);
    EXPECT_EQ(answers.Requests()[3].initial, unwritable + "/");
    EXPECT_EQ(answers.Texts()[4], GetText("MSG_BRAK_FOLDERU_DANYCH_KONIEC"));
}

// A program folder without its pictures and templates is told, with the
// folder looked in; the build folder, which holds them, is not.
TEST_F(Startup, MissingProgramFilesAreToldWithTheFolderLookedIn) {
    const QString saved = ProgramFolder;
    const QString empty = home.Path() + "/program";
    ASSERT_TRUE(QDir().mkpath(empty));
    const struct {
        QString folder;
        bool told;
    } cases[] = {{empty, true}, {QStringLiteral(RELAVO_BUILD_DIR), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        ProgramFolder = c.folder;
        const qsizetype before = answers.Texts().size();
        ProgramStartup::TellMissingProgramFiles();
        const QStringList told = answers.Texts().mid(before);
        if (!c.told) {
            EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
        EXPECT_EQ(told[0], LangManager().FormatText("MSG_BRAK_PLIKOW_PROGRAMU", c.folder + "/IMG"));
    }
    ProgramFolder = saved;
}

TEST_F(Startup, FirstActivationChecksGraphvizInTheTreeEdition) {
    auto window = start("relavo");
    window->show();  // dot is installed: the start goes on
    EXPECT_FALSE(ApplicationTerminated);
    EXPECT_FALSE(window->PierwszaAktywacja);
    EXPECT_EQ(window->LabelProjekty->text(), GetText("LIST_NAME_PROJEKTY_ZT"));
    EXPECT_TRUE(window->MemoLog->toPlainText().startsWith("FormActivate - Koniec"));
    window->close();

    // Without any dot program the download dialog is offered; when dot is
    // still missing afterwards the program ends.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    QString offeredUrl;
    TFormManager::GraphvizDownloadDialog = [&](const QString& url, const QString&) { offeredUrl = url; };
    auto second = start("relavo");
    second->show();
    qputenv("PATH", path);
    TFormManager::GraphvizDownloadDialog = nullptr;
    EXPECT_EQ(offeredUrl, GraphvizPackageUrl);
    EXPECT_TRUE(ApplicationTerminated);
}

// The process's exit status says how the run ended: the event loop's own
// status, or a failure after an error, which the user is told about with
// what is known of it (never an empty box).
TEST(ProgramRun, TheExitStatusSaysHowTheRunEnded) {
    LoadProgramTexts();
    LangManager().Language = "PL";
    const QString failure = GetText(QStringLiteral("MSG_BLAD_PROGRAMU")).section('%', 0, 0).trimmed();
    ASSERT_FALSE(failure.isEmpty());
    const struct {
        const char* name;
        std::function<int()> body;
        int status;
        const char* told;  // "" when nothing is told
    } cases[] = {
        {"a closed main window", [] { return 0; }, 0, ""},
        {"a loop ended with a status", [] { return 3; }, 3, ""},
        {"an exception", []() -> int { throw std::runtime_error("Brak miejsca na liście osób"); }, 1,
         "Brak miejsca na liście osób"},
        {"an exception without words", []() -> int { throw std::runtime_error(""); }, 1, ""},
        {"something not an exception", []() -> int { throw 42; }, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAnswers answers;
        EXPECT_EQ(ProgramStartup::RunProgram(c.body), c.status);
        if (c.status == 0 || c.status == 3) {
            EXPECT_TRUE(answers.Requests().empty());
            continue;
        }
        ASSERT_EQ(answers.Requests().size(), 1u);
        EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
        const QString text = answers.Requests()[0].text;
        EXPECT_TRUE(text.startsWith(failure)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.told))) << text.toStdString();
        EXPECT_GT(text.trimmed().size(), failure.size()) << text.toStdString();  // more than the heading
    }
}

// A link whose target is missing - the documents folder, the program's
// folder in it or its PDF folder linked to a disk not mounted, the
// documents folder linked below a folder that is gone - is told by its
// own name and where it leads, and nothing is made, neither where it
// leads nor above; a file in the documents folder's place is told as a
// file. The folder dialog is offered.
TEST_F(Startup, ALinkWhoseTargetIsMissingOnTheDataFoldersWayOrInItIsToldAndNothingIsMade) {
    const QString documents = home.DocumentsFolder();
    const QString relavo = documents + "/Relavo";
    const QString nas = home.Path() + "/nas";
    const QString cannotMake = "Nie można utworzyć folderu do przechowywania danych!\r\n[" + relavo + "/]";
    const QString cannotKeep = "Nie można przechowywać danych w folderze!\r\n[" + relavo + "/]";
    const struct {
        const char* what;
        QString link;        // "" : the documents folder is a file
        QString linkTarget;
        QString heading;
    } cases[] = {
        {"the documents folder, to a disk not mounted", documents, nas + "/Documents", cannotMake},
        {"the documents folder, below a folder that is gone", documents, home.Path() + "/nowhere/Documents",
         cannotMake},
        {"the documents folder is a file", "", "", cannotMake},
        {"the program's folder, to a disk not mounted", relavo, nas + "/Relavo", cannotMake},
        {"its PDF folder, to a disk not mounted", relavo + "/PDF", nas + "/PDF", cannotKeep},
    };
    ASSERT_TRUE(QDir().mkpath(nas));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(documents).removeRecursively() || QFile::remove(documents));
        if (c.link.isEmpty()) {
            QFile file(documents);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(c.link).path()));
            ASSERT_TRUE(QFile::link(c.linkTarget, c.link));
        }
        const qsizetype before = answers.Texts().size();
        answers.Push(Msg::Ok);      // the error box
        answers.Push(Msg::Cancel);  // the folder dialog
        auto window = start("relavo");
        EXPECT_TRUE(ApplicationTerminated);
        ASSERT_GE(answers.Texts().size(), before + 2);
        const QString reason = c.link.isEmpty()
                                   ? LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", documents)
                                   : LangManager().FormatText("ZAPIS_POWOD_DOWIAZANIE_DONIKAD", c.link, c.linkTarget);
        EXPECT_EQ(answers.Texts()[before], c.heading + "\r\n\r\n" + reason) << answers.Texts()[before].toStdString();
        EXPECT_EQ(answers.Requests()[size_t(before) + 1].kind, Msg::Kind::Folder);
        EXPECT_EQ(answers.Requests()[size_t(before) + 1].initial, relavo + "/");
        EXPECT_EQ(QDir(nas).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        EXPECT_FALSE(QFileInfo::exists(home.Path() + "/nowhere"));
        window->close();
        ApplicationTerminated = false;
        QFile::remove(c.link.isEmpty() ? documents : c.link);
    }
    QFile::remove(documents);
    QDir(documents).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(documents));
}

// A new account may have no documents folder at all: it is made in the
// home folder, one level, and the program starts; so is the data root in a
// home the settings name, while a folder above it that is missing is not.
TEST_F(Startup, ADocumentsFolderMissingAltogetherIsMadeInTheHome) {
    const QString documents = home.DocumentsFolder();
    ASSERT_TRUE(QDir(documents).removeRecursively());
    auto window = start("relavo");
    EXPECT_FALSE(ApplicationTerminated);
    EXPECT_EQ(answers.Texts(), QStringList());
    EXPECT_TRUE(QFileInfo(documents + "/Relavo/Temp").isDir());
    window->close();

    IniFile ini(home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini");
    ini.WriteString("Foldery", "DokumentyPathStart", home.Path() + "/gone/Dokumenty/Relavo/");
    ASSERT_TRUE(ini.UpdateFile());
    answers.Push(Msg::Ok);      // the error box
    answers.Push(Msg::Cancel);  // the folder dialog
    window = start("relavo");
    EXPECT_TRUE(ApplicationTerminated);
    EXPECT_FALSE(QFileInfo::exists(home.Path() + "/gone"));
}

// A data folder everyone may write in is refused, with the reason, and
// nothing is made in it; on a disk mounted for everyone, whose rights the
// mount gives every file (bindfs stands in for a FAT or NTFS disk mounted
// so), the same folder is the data folder, as before.
TEST_F(Startup, ADataFolderEveryoneMayWriteInIsRefusedButOnADiskMountedForEveryone) {
    const QString open = home.Path() + "/otwarty";
    const QString source = home.Path() + "/zrodlo", disk = home.Path() + "/dysk";
    for (const QString& folder : {open, source, disk})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
    IniFile ini(home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini");
    QDir().mkpath(home.ConfigFolder() + "/quorvane/Relavo");
    ini.WriteString("Foldery", "DokumentyPathStart", open + "/");
    ASSERT_TRUE(ini.UpdateFile());
    answers.Push(Msg::Ok);      // the error box
    answers.Push(Msg::Cancel);  // the folder dialog
    auto window = start("relavo");
    EXPECT_TRUE(ApplicationTerminated);
    ASSERT_GE(answers.Texts().size(), 2);
    EXPECT_EQ(answers.Texts()[0], LangManager().FormatText("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE", open + "/") +
                                      "\r\n\r\n" +
                                      LangManager().FormatText("ZAPIS_POWOD_FOLDER_DLA_WSZYSTKICH", open));
    EXPECT_EQ(QDir(open).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    window->close();
    ApplicationTerminated = false;

    FixedOwnerDisk mounted(source, disk, {"-p", "0777"});
    if (!mounted.Mounted())
        GTEST_SKIP() << "needs bindfs and the right to mount";
    ini.WriteString("Foldery", "DokumentyPathStart", disk + "/");
    ASSERT_TRUE(ini.UpdateFile());
    const qsizetype told = answers.Texts().size();
    window = start("relavo");
    EXPECT_FALSE(ApplicationTerminated);
    EXPECT_EQ(answers.Texts().size(), told);
    EXPECT_TRUE(QFileInfo(disk + "/PDF").isDir());
    window->close();
}

// A data folder refused at a link another user steers: the message names
// the link and says what to do, and the folder dialog offers a folder fit
// for the data - the user's documents folder, or his home where that one
// is open to others - never the folder of the link, where one Return would
// make the data folders. A folder everyone may write in, sticky or not, is
// refused as a data folder with the reason, nothing is made in it, and the
// dialog offers the fit folder again.
TEST_F(Startup, AfterARefusalAtALinkTheDialogOffersAFolderFitForTheData) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    const QString documents = home.DocumentsFolder();
    const QString user = home.Path() + "/u";
    ASSERT_EQ(mkdir(QFile::encodeName(user).constData(), 0755), 0);
    ASSERT_EQ(chown(QFile::encodeName(user).constData(), 12345, 12345), 0);
    const QString rootFolder = home.Path() + "/rootdir";
    ASSERT_TRUE(QDir().mkpath(rootFolder));
    const QString link = user + "/Dane";
    ASSERT_TRUE(QFile::link(rootFolder, link));
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), 12345, 12345), 0);
    const QString open = home.Path() + "/wspólny", sticky = home.Path() + "/tmp";
    ASSERT_EQ(mkdir(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(mkdir(QFile::encodeName(sticky).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    IniFile ini(home.ConfigFolder() + "/quorvane/Relavo/Relavo.ini");
    QDir().mkpath(home.ConfigFolder() + "/quorvane/Relavo");
    ini.WriteString("Foldery", "DokumentyPathStart", link + "/Relavo/");
    ASSERT_TRUE(ini.UpdateFile());

    for (const bool documentsOpen : {false, true}) {
        SCOPED_TRACE(documentsOpen ? "documents folder open to everyone" : "documents folder the user's");
        ASSERT_EQ(chmod(QFile::encodeName(documents).constData(), documentsOpen ? 0777 : 0755), 0);
        const QString offered = documentsOpen ? home.Path() : documents;
        const qsizetype before = answers.Texts().size();
        answers.Push(Msg::Ok);        // the error box
        answers.Push(Msg::Ok, open);  // the folder dialog: a folder everyone may write in
        answers.Push(Msg::Ok);        // its error
        answers.Push(Msg::Ok, sticky);
        answers.Push(Msg::Ok);
        answers.Push(Msg::Cancel);
        auto window = start("relavo");
        EXPECT_TRUE(ApplicationTerminated);
        const QStringList texts = answers.Texts().mid(before);
        const std::vector<Msg::Request> requests(answers.Requests().begin() + before, answers.Requests().end());
        ASSERT_EQ(requests.size(), 7u) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[0].endsWith(LangManager().FormatText("ZAPIS_POWOD_OBCE_DOWIAZANIE", link)))
            << texts[0].toStdString();
        EXPECT_TRUE(GetText("ZAPIS_POWOD_OBCE_DOWIAZANIE").contains("Wybierz inny folder albo usuń to dowiązanie"));
        for (const size_t dialog : {1u, 3u, 5u}) {
            EXPECT_EQ(requests[dialog].kind, Msg::Kind::Folder);
            EXPECT_EQ(requests[dialog].initial, offered);
        }
        for (const auto& [told, folder] : {std::pair{2, open}, std::pair{4, sticky}})
            EXPECT_EQ(texts[told], LangManager().FormatText("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE", folder + "/") +
                                       "\r\n\r\n" +
                                       LangManager().FormatText("ZAPIS_POWOD_FOLDER_DLA_WSZYSTKICH", folder));
        EXPECT_EQ(texts[6], GetText("MSG_BRAK_FOLDERU_DANYCH_KONIEC"));
        for (const QString& folder : {rootFolder, open, sticky})
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        window->close();
        ApplicationTerminated = false;
    }
    ASSERT_EQ(chmod(QFile::encodeName(documents).constData(), 0755), 0);
}
