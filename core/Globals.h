#pragma once
#include <QString>
#include <QStringList>

#include "platform/FileFind.h"

// Program-wide state: the edition, the version and folders that the main
// window fills in at start, and the user's options from the settings ini.
// Folder values use "/" and end with "/" where noted.

// --- Edition and program -------------------------------------------------
extern QString ProductCode;       // "ZT", "UQ", "QJ" or "YV"
extern QString ProgramVersion;    // "1.3.0.0" ZT, "2.9.0.0" UQ/QJ, "1.4.2.0" YV
extern QString ProjectExtension;  // "rlz", "ovb", "nsb", "qvx" (no dot)
extern QString ProgramName;       // text of "PROGRAM_NAME_" + code; application title
extern QString IniFolderName;     // text of "PROGRAM_INI_FOLDER_" + code

bool IsEditionUQ();
bool IsEditionQJ();
bool IsEditionYV();
bool IsEditionZT();

// --- Files and folders ---------------------------------------------------
extern QString VKIniPath;           // Kinmara's vk8.ini
extern QString ProgramFolder;       // folder of the program file that runs (no trailing "/" once started)
extern QString SettingsFolder;      // the edition's settings folder, ends with "/"
extern QString SettingsIniPath;     // SettingsFolder + ProgramName + ".ini"
extern QString DefaultDataRoot;     // documents + "/" + ProgramName + "/"
extern QString DataRoot;            // the data root, ends with one "/"
extern QString ProjectsFolder;      // DataRoot + text of "PROJEKTY", no "/" at the end
extern QString PublicationsFolder;  // DataRoot + text of "KSIEGI" (UQ, QJ) or "PDF" (YV, ZT)
extern QString TempFolder;          // DataRoot + "Temp/"
extern QString DownloadFolder;      // DataRoot + "Download/"
extern QString ThumbnailsFolder;    // DataRoot + "Thumbnails/" in YV and ZT, else ""
extern QString GraphvizFolder;      // DataRoot, under which Graphviz is unpacked
extern QString GraphvizDotPath;     // GraphvizFolder + "Graphviz/bin/dot"
extern QString GraphvizPackageUrl;  // where the Graphviz package is downloaded from
extern QString PlacesFilePath;      // ProjectsFolder + "/miejsca.txt"
extern QString DataRootCopy;        // second copy of DataRoot, read by the tree drawing
extern QString WebExportFolder;     // base of web-export media paths (never set)
extern QString MonographDatabaseFile;  // base of the monograph folder (never set)

// --- User options (settings ini) ----------------------------------------
extern bool SprawdzNowaWersja;
extern bool SkalujZdjecia;
extern QString gPlikVK;
extern QString Autor;
extern bool gPokazOknoStart;
extern bool PictureTloShow;
extern int PictureTloColor;
extern int PictureTloTransparent;
extern QString FormatDatyGlobal;
extern bool FormatDatyAddSuffixR;
extern QString FormatPrefiksDataUrGlobal;
extern QString FormatPrefiksDataZgGlobal;
extern QString FormatPrefiksDataZwGlobal;
extern QString PrefiksMiejscePochowku;
extern double DefaultPictureWidth;
extern bool WczytajMscZMiejsc;

// Set when start-up ends the program (a cancelled folder choice, Graphviz
// still missing); the entry point then never shows the main window.
extern bool ApplicationTerminated;

// The translator's marker folder: "<config>/quorvane/TRANSLATOR"; its
// subfolder "YV" switches translator mode on, "SHOW_MENU" shows the
// language menu.
QString TranslatorRoot();

// Unit suffixes of measurement edits.
extern const QString SuffixCm;  // " cm"
extern const QString SuffixMm;  // " mm"

// The dot program to run: GraphvizDotPath when that file exists, otherwise
// "dot" found on PATH; "" when there is neither.
QString ResolveDotProgram();

// --- Helpers --------------------------------------------------------------
QString CreateGuidText();
QString JoinNonEmpty(const QString& a, const QString& separator, const QString& b);
QString JoinNonEmptyPair(const QString& a, const QString& separator, const QString& label, const QString& value);
// Rounded half away from zero, written in the user's number format with
// thousands separators and exactly `decimals` decimals.
QString FormatNumber(double value, int decimals);
QString IntToText(int value);
// The find record of an existing file (not a folder); false otherwise.
bool FindFileData(const QString& path, FileFindRecord& record);
// Appends the names of `folder` + `mask` to the list; `folder` ends with "/".
void ListFilesToStrings(const QString& folder, const QString& mask, QStringList& list, bool withDate,
                        bool clearFirst);
// ProgramFolder + "/m2.png" (1), "/k2.png" (0), "/n2.png" (anything else).
QString SexAvatarPath(int sex);
// The program's built-in texts by number; "" for an unknown number.
QString GetResourceText(int identifier);

// Holder object of the program-wide globals (one, in core/Globals.cpp);
// nothing reads its fields.
class QObject;
class GenTeksty {
public:
    GenTeksty();
    ~GenTeksty();
    GenTeksty(const GenTeksty&) = delete;
    GenTeksty& operator=(const GenTeksty&) = delete;

    QObject* owned = nullptr;
    QString text1, text2, text3, text4;
    QStringList* list = nullptr;
};
