#pragma once
#include <QString>
#include <functional>

class IniFile;

// The start-up of the program without its window: which edition runs, its
// texts, date settings, settings ini and data folders. The main window runs
// these steps in its constructor; tools run the same steps to behave as a
// started program.
namespace ProgramStartup {

struct EditionChoice {
    QString code = QStringLiteral("ZT");
    QString language = QStringLiteral("PL");
};

// From the program file's name (argv[0], links not resolved): "ORVALIS" UQ,
// "NESTORIA" QJ, "PROAVIX" YV, four letters "YV" + language YV with that
// language; anything else ZT.
EditionChoice SelectEdition(const QString& programFile);

// Graphviz address, program folder (with a trailing "/" until the folder
// set-up), start date format, edition code, version, project extension and
// the folder of the template files.
void ApplyEdition(const EditionChoice& edition);

// Loads the language table (translator mode when the translator's folder
// exists) and makes the language current. True in translator mode.
bool LoadTexts(const QString& language);
// Translator mode: writes "lang.ini" from the built-in table when missing,
// then reads it and binds the table to it; marker files in the folder
// ("en.txt", "de.txt", "es.txt", "pl.txt") choose the language.
void LoadTranslatorTexts(const QString& folder);
bool TranslatorMenuVisible();

// Resets the project to the edition's defaults, data source included, and
// loads the places file when there is one.
void ResetProject();

// Program name, ini folder name, date words and date symbol switches.
void ApplyTexts();

// The texts of person names in the interface language: the maiden-name
// connector ("z d." in Polish) with the project's no-break spaces, so that a
// name never breaks inside it, and the language code. Returns the connector.
QString ApplyPersonNameTexts();

// Reads (read = true) or writes the program options in a settings ini.
void ExchangeProgramSettings(IniFile& ini, bool read);
// The same on the file SettingsIniPath. A write that fails is told
// (TellSaveFailed: the path and why); a file skipped when it was read (a
// pipe, a device), told then, is left as it is.
void ExchangeProgramSettings(bool read);

// Settings folder, ini path, documents and data root; reads the settings
// ini; applies the date format. Does not create the data folders.
void SetupSettings();

// Recomputes the data folders under `root` (and the places file in the
// projects folder) and creates them, `root` too, but never the folder
// above `root` nor those above it, and nothing through a link whose
// target is missing, anywhere on the way or inside (a documents folder,
// the program's folder or its PDF folder linked to a disk not mounted is
// told by the link's name and where it leads). False when a folder could
// not be created or the folder above is not there; `reason` then gets the
// system's reason as a sentence (FolderFailureReason: a missing folder or
// a file in its place by name, a link, a read-only disk, no right to
// write, no room), or "" when it gave none the program can name.
// A data folder everyone may write in (where another user could put his
// own folders or links in the place of the program's) is refused the same
// way, with its reason, and nothing is made in it - but on a disk whose
// mount gives every file the same rights (a FAT or NTFS disk mounted for
// everyone), where the rights are the mount's.
bool SetDataFolders(const QString& root, QString* reason = nullptr);

// Where the folder dialog offered after SetDataFolders refused `tried`
// opens. Where the refusal was at a link a save does not follow, or of a
// folder everyone may write in, it offers a folder fit for the data: the
// user's documents folder or else his home, whichever is his own and no
// one else may write in (never a sticky one), else "/" - never the folder
// of the link, where one Return would make the data folders. Otherwise it
// opens at `tried` (the nearest folder above it that is there).
QString DataFolderDialogStart(const QString& tried);

// Tells the user when the program folder holds no pictures and templates
// (IMG/), naming the folder looked in: the charts and books would lose
// their silhouettes, backgrounds and ornaments without a word.
void TellMissingProgramFiles();

// What is told of a data root that SetDataFolders refused: a folder that
// is not there "cannot be made", one that is there "cannot hold the data"
// (no right to write in it, no room); then the root in brackets, with
// `kept` the line that the data folder stays as it was, and the `reason`
// SetDataFolders gave, when it gave one.
QString DataFolderRefusal(const QString& root, const QString& reason, bool kept);

// Every step above in the main window's order, with the defaults of a
// first start (no settings file is read or written, no folder created):
// what tools need to behave as the program does.
void InitializeForTools(const QString& programFile);

// The program's run: `body` makes the windows and runs the event loop.
// Gives the process's exit status: the body's own, or 1 when an exception
// ended the run, after the user was told what is known of it.
int RunProgram(const std::function<int()>& body);

// The address of the Graphviz package download.
QString DefaultGraphvizPackageUrl();

}  // namespace ProgramStartup
