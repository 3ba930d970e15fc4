#include "projects/ProgramStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <exception>

#include "core/DateSettings.h"
#include "core/FileBytes.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Miniatury.h"
#include "core/SaveFailure.h"
#include "core/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/FolderWriters.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/RunFolder.h"
#include "platform/SavePlace.h"
#include "projects/FileTemplates.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VK_Baza.h"
#include "projects/TranslatorTools.h"

namespace ProgramStartup {

namespace {
QString hashToBlank(QString text) { return text.replace('#', ' '); }
QString blankToHash(QString text) { return text.replace(' ', '#'); }

QString formatPictureWidth(double value) {
    const double rounded = value >= 0 ? std::trunc(value * 100 + 0.5) / 100 : std::trunc(value * 100 - 0.5) / 100;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'g', 15);
}
}  // namespace

int RunProgram(const std::function<int()>& body) {
    QString known;
    try {
        return body();
    } catch (const std::exception& e) {
        known = QString::fromLocal8Bit(e.what()).trimmed();
    } catch (...) {
    }
    if (known.isEmpty())
        known = GetText(QStringLiteral("MSG_BLAD_PROGRAMU_NIEZNANY"));
    Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_BLAD_PROGRAMU"), known));
    return 1;
}

QString DefaultGraphvizPackageUrl() {
    return QStringLiteral("https://gitlab.com/api/v4/projects/4207231/packages/generic/graphviz-releases/7.1.0/"
                          "windows_10_cmake_Release_graphviz-install-7.1.0-win64.zip");
}

EditionChoice SelectEdition(const QString& programFile) {
    EditionChoice choice;
    QString name = Platform::ExtractFileName(programFile);
    const int dot = name.lastIndexOf('.');
    if (dot > 0)
        name = name.left(dot);
    name = name.toUpper();
    if (name == QLatin1String("ORVALIS"))
        choice.code = "UQ";
    if (name == QLatin1String("NESTORIA"))
        choice.code = "QJ";
    if (name == QLatin1String("PROAVIX"))
        choice.code = "YV";
    if (name.size() == 4 && name.startsWith(QLatin1String("YV"))) {
        choice.code = "YV";
        choice.language = name.mid(2, 2);
    }
    return choice;
}

void ApplyEdition(const EditionChoice& edition) {
    GraphvizPackageUrl = DefaultGraphvizPackageUrl();
    ProgramFolder = Platform::ProgramFileFolder() + '/';
    SetDateFormat(QStringLiteral("d-MM-yyyy"), false);
    ProductCode = edition.code;
    if (IsEditionUQ()) {
        ProgramVersion = "2.9.0.0";
        ProjectExtension = "ovb";
    } else if (IsEditionQJ()) {
        ProgramVersion = "2.9.0.0";
        ProjectExtension = "nsb";
    } else if (IsEditionYV()) {
        ProgramVersion = "1.4.2.0";
        ProjectExtension = "qvx";
    } else {
        ProgramVersion = "1.3.0.0";
        ProjectExtension = "rlz";
    }
    FileTemplates().Folder = Platform::IncludeTrailingSeparator(ProgramFolder) + "IMG/";
    FileTemplates().Haslo = QString::fromLatin1(TemplatePassPhrase());
}

void ResetProject() {
    Projekt().SetDefaults(true);
    // A missing file is no fault; anything else but a file there is told.
    Projekt().FrazyMiejsc.LoadFromFile(PlacesFilePath);
}

void LoadTranslatorTexts(const QString& folder) {
    const QString file = Platform::IncludeTrailingSeparator(folder) + "lang.ini";
    bool told = false;  // a file that could not be made is told once
    // Made only where nothing is: a folder or a pipe in its place is told
    // below as a file that was not read.
    if (!QFileInfo::exists(file)) {
        int error = 0;
        if (Platform::WriteTextFile(file, BuiltInLanguageTable().join("\r\n"), Platform::TextEncoding::Utf8Bom,
                                    &error)) {
            Msg::ShowMessage(QStringLiteral("Plik został utworzony!"));
        } else {
            // Told in the program's own table: the translator's is not there.
            LangManager().Load(BuiltInLanguageTable(), LangManager().Language);
            TellSaveFailed(file, error);
            told = true;
        }
    }
    // A file that cannot be read never leaves the program without texts.
    QString text;
    QStringList lines;
    Platform::FileRefusal refusal = Platform::FileRefusal::None;
    if (Platform::ReadTextFile(file, text, nullptr, &refusal, IniFile::kLargestIniFile)) {
        lines = Platform::SplitTextLines(text);
    } else {
        lines = BuiltInLanguageTable();
    }
    LangManager().Load(lines, LangManager().Language);
    LangManager().TableFile = file;
    if (Platform::IsSkipped(refusal) && !told)  // told in the texts just loaded
        TellSkippedFile(file, refusal, IniFile::kLargestIniFile, SkipNotice::EveryTime);
    const QString marked = TranslatorTools::MarkerFileLanguage(folder);
    if (!marked.isEmpty())
        LangManager().Language = marked;
}

bool LoadTexts(const QString& language) {
    const QString translatorFolder = TranslatorRoot() + "/YV";
    if (Platform::DirectoryExists(translatorFolder)) {
        LangManager().Language = language;
        LoadTranslatorTexts(translatorFolder);
        return true;
    }
    LangManager().Load(BuiltInLanguageTable(), language);
    LangManager().Language = language;
    return false;
}

bool TranslatorMenuVisible() { return Platform::DirectoryExists(TranslatorRoot() + "/SHOW_MENU"); }

void ApplyTexts() {
    ProgramName = GetText("PROGRAM_NAME_" + ProductCode);
    IniFolderName = GetText("PROGRAM_INI_FOLDER_" + ProductCode);
    AboutWord = GetText("LABEL_OKOLO");
    BeforeWord = GetText("LABEL_PRZED");
    AfterWord = GetText("LABEL_PO");
    LikelyWord = GetText("LABEL_PRAWDOPODOBNIE");
    BeforeChristWord = GetText("LABEL_PNE");
    DateSymbolMode = IsEditionYV();
    DateSymbolsAscii = IsEditionYV();
    QCoreApplication::setApplicationName(ProgramName);
}

QString ApplyPersonNameTexts() {
    const QString space = Projekt().TwardaSpacja;
    VK_Osoba::MaidenPrefix = LangManager().FormatText(QStringLiteral("LABEL_Z_DOMU"), space, space);
    VK_Osoba::LanguageCode = LangManager().Language;
    return VK_Osoba::MaidenPrefix;
}

void ExchangeProgramSettings(IniFile& ini, bool read) {
    if (read) {
        const QString root = ini.ReadString("Foldery", "DokumentyPathStart", DataRoot);
        DataRoot = Platform::NormalizePath(root);
        SprawdzNowaWersja = ini.ReadBool("Ogolne", "SprawdzNowaWersja", true);
        SkalujZdjecia = ini.ReadBool("Ogolne", "SkalujZdjecia", true);
        gPlikVK = ini.ReadString("Baza", "gPlikVK", gPlikVK);
        Autor = ini.ReadString("Ogolne", "Autor", Autor);
        gPokazOknoStart = ini.ReadBool("Ogolne", "gPokazOknoStart", true);
        PictureTloShow = ini.ReadBool("Ogolne", "PictureTloShow", true);
        PictureTloColor = ini.ReadInteger("Baza", "PictureTloColor", PictureTloColor);
        PictureTloTransparent = ini.ReadInteger("Baza", "PictureTloTransparent", PictureTloTransparent);
        FormatDatyGlobal = ini.ReadString("Domyslne", "FormatDatyGlobal", "dd-MMM-yyyy");
        FormatDatyAddSuffixR = ini.ReadBool("Domyslne", "FormatDatyAddSuffixR", true);
        FormatPrefiksDataUrGlobal = hashToBlank(ini.ReadString("Domyslne", "FormatPrefiksDataUrGlobal", "*"));
        FormatPrefiksDataZgGlobal = hashToBlank(ini.ReadString("Domyslne", "FormatPrefiksDataZgGlobal", "+"));
        FormatPrefiksDataZwGlobal = hashToBlank(ini.ReadString("Domyslne", "FormatPrefiksDataZwGlobal2", "oo#"));
        PrefiksMiejscePochowku = hashToBlank(ini.ReadString("Domyslne", "PrefiksMiejscePochowku", "mp.#"));
        DefaultPictureWidth = StrToFloatBounded(ini.ReadString("Domyslne", "DefaultPictureWidth", QString()), 3.0,
                                                true, false, false, 0, 0);
        WczytajMscZMiejsc = ini.ReadBool("Ogolne", "WczytajMscZMiejsc", false);
        // The Kinmara reader always appends the second given name.
        GenealogyModel().DodajImieDrugie = true;
        return;
    }
    ini.WriteString("Foldery", "DokumentyPathStart", DataRoot);
    ini.WriteString("Ogolne", "Wersja", ProgramVersion);
    ini.WriteString("Ogolne", "Exe", Platform::ProgramFile());
    ini.WriteBool("Ogolne", "SprawdzNowaWersja", SprawdzNowaWersja);
    ini.WriteBool("Ogolne", "SkalujZdjecia", SkalujZdjecia);
    ini.WriteBool("Ogolne", "WczytajMscZMiejsc", WczytajMscZMiejsc);
    ini.WriteString("Baza", "gPlikVK", gPlikVK);
    ini.WriteString("Ogolne", "Autor", Autor);
    ini.WriteBool("Ogolne", "gPokazOknoStart", gPokazOknoStart);
    ini.WriteBool("Ogolne", "PictureTloShow", PictureTloShow);
    ini.WriteInteger("Baza", "PictureTloColor", PictureTloColor);
    ini.WriteInteger("Baza", "PictureTloTransparent", PictureTloTransparent);
    ini.WriteString("Domyslne", "FormatDatyGlobal", FormatDatyGlobal);
    ini.WriteBool("Domyslne", "FormatDatyAddSuffixR", FormatDatyAddSuffixR);
    ini.WriteString("Domyslne", "DefaultPictureWidth", formatPictureWidth(DefaultPictureWidth));
    ini.WriteString("Domyslne", "FormatPrefiksDataUrGlobal", blankToHash(FormatPrefiksDataUrGlobal));
    ini.WriteString("Domyslne", "FormatPrefiksDataZgGlobal", blankToHash(FormatPrefiksDataZgGlobal));
    ini.WriteString("Domyslne", "FormatPrefiksDataZwGlobal2", blankToHash(FormatPrefiksDataZwGlobal));
    ini.WriteString("Domyslne", "PrefiksMiejscePochowku", blankToHash(PrefiksMiejscePochowku));
}

void ExchangeProgramSettings(bool read) {
    if (SettingsIniPath.isEmpty())
        return;
    IniFile ini(SettingsIniPath);
    ini.SetFileName(SettingsIniPath);
    // A settings file that is a pipe or a device gives the defaults; the
    // document never writes over it.
    if (read && Platform::IsSkipped(ini.ReadRefusal()))
        TellSkippedFile(SettingsIniPath, ini.ReadRefusal(), IniFile::kLargestIniFile, SkipNotice::EveryTime);
    ExchangeProgramSettings(ini, read);
    // A file skipped at the start was told then, and is never written.
    int error = 0;
    if (!read && !ini.UpdateFile(&error) && !Platform::IsSkipped(ini.ReadRefusal()))
        TellSaveFailed(SettingsIniPath, error);
}

void SetupSettings() {
    DateSeparator = "-";
    const QString appData = Platform::AppDataFolder();
    Platform::FileRefusal userDirs = Platform::FileRefusal::None;
    const QString documents = Platform::DocumentsFolder(&userDirs);
    if (Platform::IsSkipped(userDirs))
        TellSkippedFile(Platform::UserDirsFile(), userDirs, Platform::kLargestUserDirsFile);
    VKIniPath = appData + "/quorvane/vk/vk8.ini";
    SettingsFolder = appData + "/quorvane/" + IniFolderName + "/";
    Platform::ForceDirectories(SettingsFolder);
    SettingsIniPath = SettingsFolder + ProgramName + ".ini";
    ProgramFolder = Platform::ProgramFileFolder();
    DefaultDataRoot = documents + "/" + ProgramName + "/";
    DataRoot = DefaultDataRoot;
    ExchangeProgramSettings(true);
    if (IsEditionYV())
        FormatDatyAddSuffixR = false;
    SetDateFormat(FormatDatyGlobal, FormatDatyAddSuffixR);
}

namespace {

// Makes `folder` when nothing at all stands at its name (no link either)
// and the folder above it is there: one level, in that folder's handle.
void MakeMissingFolderIn(const QString& folder) {
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (lstat(path.constData(), &status) == 0 || errno != ENOENT)
        return;
    const QFileInfo info(folder);
    const Platform::SavePlace home(QFile::encodeName(info.absolutePath()), Platform::SavePlace::Kind::Folder);
    if (home.Error() == 0)
        mkdirat(home.FolderHandle(), QFile::encodeName(info.fileName()).constData(), 0777);
}

// Whether everyone may write in the folder `place` found: no place for the
// data, where another user could make his own folders or links in the
// names of the program's before it does, or put them in their place. On a
// disk whose mount gives every file the same rights (a FAT or NTFS disk
// mounted for everyone) the rights are the mount's, which its user cannot
// narrow: such a disk is taken as before, and the saves there keep to the
// rules of links. A sticky folder (/tmp) is never the mount's doing.
bool openToEveryone(const Platform::SavePlace& place) {
    const mode_t mode = place.FolderStatus().st_mode;
    return (mode & S_IWOTH) && ((mode & S_ISVTX) || !Platform::RightsFixedByMount(place.FolderHandle()));
}

bool openToEveryone(const QString& folder) {
    const Platform::SavePlace place(QFile::encodeName(folder), Platform::SavePlace::Kind::Folder);
    return place.Error() == 0 && openToEveryone(place);
}

// Whether `folder` is a place the user may keep his data in that no one
// else may change: his own (root's data goes to the user whose home it
// has), no one else may write in it, not sticky.
bool fitForData(const QString& folder) {
    const Platform::SavePlace place(QFile::encodeName(folder), Platform::SavePlace::Kind::Folder);
    if (place.Error() != 0 || (place.FolderStatus().st_mode & S_ISVTX))
        return false;
    const uid_t writers = Platform::FolderWriters(place.FolderHandle(), place.FolderStatus());
    return geteuid() == 0 ? writers != Platform::kSeveralWriters : writers == geteuid();
}

}  // namespace

QString DataFolderDialogStart(const QString& tried) {
    if (Platform::RefusedLinkOn(tried).isEmpty() && !openToEveryone(tried))
        return tried;
    for (const QString& offered : {Platform::DocumentsFolder(), QDir::homePath()})
        if (fitForData(offered))
            return offered;
    return QDir::rootPath();
}

bool SetDataFolders(const QString& root, QString* reason) {
    DataRoot = Platform::NormalizePath(root);
    if (!DataRoot.endsWith('/'))
        DataRoot += '/';
    TempFolder = DataRoot + "Temp/";
    ProjectsFolder = DataRoot + GetText("PROJEKTY");
    PublicationsFolder = DataRoot + GetText("KSIEGI");
    DownloadFolder = DataRoot + "Download/";
    // The place dictionary of the books lies with their projects.
    PlacesFilePath = ProjectsFolder + "/miejsca.txt";
    ThumbnailsFolder.clear();
    bool created = true;
    // The data folder is made where the folder above it is; that one (the
    // documents folder and those above) is not made through a link: a
    // documents folder that is a link to a disk not mounted would be made
    // on the local disk, and hidden by the disk once it is mounted. One that
    // is not there is told by its name, and nothing is made - except the
    // user's documents folder missing altogether from a home that is there,
    // as in a new account, which is made as it always was.
    const QString dataFolder = Platform::ExcludeTrailingSeparator(DataRoot);
    const QString above = QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(dataFolder))).absolutePath();
    if (above == QDir::cleanPath(Platform::DocumentsFolder()))
        MakeMissingFolderIn(above);
    const Platform::SavePlace parent(QFile::encodeName(above), Platform::SavePlace::Kind::Folder);
    bool mayMake = parent.Error() == 0;
    if (!mayMake) {
        if (reason)
            *reason = FolderFailureReason(dataFolder, parent.Error());
        created = false;
    } else if (openToEveryone(dataFolder)) {
        // Nothing is made in a data folder everyone may write in.
        if (reason)
            *reason = LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_FOLDER_DLA_WSZYSTKICH"),
                                               QDir::toNativeSeparators(dataFolder));
        mayMake = false;
        created = false;
    }
    // The first folder that cannot be made says why.
    const auto make = [&created, reason, mayMake](const QString& folder) {
        if (!mayMake)
            return;
        int error = 0;
        QString failed;
        if (Platform::ForceDirectories(folder, &error, &failed))
            return;
        if (created && reason)
            *reason = FolderFailureReason(failed, error);
        created = false;
    };
    if (IsEditionYV() || IsEditionZT()) {
        PublicationsFolder = DataRoot + GetText("PDF");
        ThumbnailsFolder = DataRoot + "Thumbnails/";
        make(ThumbnailsFolder);
    }
    // The book editions keep no thumbnails: their cache folder stays empty.
    Miniatury().Folder = ThumbnailsFolder;
    DataRootCopy = DataRoot;
    for (const QString& folder : {ProjectsFolder, PublicationsFolder, TempFolder, DownloadFolder}) {
        make(folder);
        // What the saves of a killed run left there.
        if (mayMake)
            Platform::RemoveLeftoverTemporaries(folder);
    }
    // The run folders of killed runs (trees, background pictures).
    if (mayMake)
        Platform::RemoveEndedRunFolders(TempFolder);
    GraphvizFolder = DataRoot;
    GraphvizDotPath = DataRoot + "Graphviz/bin/dot";
    return created;
}

QString DataFolderRefusal(const QString& root, const QString& reason, bool kept) {
    QString told;
    if (Platform::DirectoryExists(root))
        told = LangManager().FormatText(kept ? QStringLiteral("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE_BEZ_ZMIAN")
                                             : QStringLiteral("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE"),
                                        root);
    else if (kept)
        told = LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_UTWORZYC_FOLDERU_DANYCH_BEZ_ZMIAN"), root);
    else
        told = QStringLiteral("Nie można utworzyć folderu do przechowywania danych!\r\n[") + root + "]";
    return reason.isEmpty() ? told : told + QStringLiteral("\r\n\r\n") + reason;
}

void TellMissingProgramFiles() {
    const QString folder = Platform::IncludeTrailingSeparator(ProgramFolder) + QStringLiteral("IMG");
    if (!Platform::DirectoryExists(folder))
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_BRAK_PLIKOW_PROGRAMU"), folder));
}

void InitializeForTools(const QString& programFile) {
    Platform::SetProgramFile(programFile);
    const EditionChoice edition = SelectEdition(programFile);
    ApplyEdition(edition);
    LangManager().Load(BuiltInLanguageTable(), edition.language);
    ApplyTexts();
    DateSeparator = "-";
    ProgramFolder = Platform::ProgramFileFolder();
    IniFile defaults;  // a first start: every option at its default
    ExchangeProgramSettings(defaults, true);
    if (IsEditionYV())
        FormatDatyAddSuffixR = false;
    SetDateFormat(FormatDatyGlobal, FormatDatyAddSuffixR);
    ResetProject();
}

}  // namespace ProgramStartup
