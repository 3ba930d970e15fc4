/*
 * Defines the program-wide variables with their values before start-up fills them in, and small
 * helpers for text, numbers and files. The variables are plain globals without a lock or change
 * notice, so a reader sees whatever was assigned last. ResolveDotProgram and SexAvatarPath read
 * them at call time and give useful paths only once the folders are set.
 */
#include "core/Globals.h"

#include <QDir>
#include <QLocale>
#include <QObject>
#include <QStandardPaths>
#include <QUuid>
#include <cmath>

#include "platform/Paths.h"

QString ProductCode;
QString ProgramVersion;
QString ProjectExtension;
QString ProgramName;
QString IniFolderName;

bool IsEditionUQ() { return ProductCode == QLatin1String("UQ"); }
bool IsEditionQJ() { return ProductCode == QLatin1String("QJ"); }
bool IsEditionYV() { return ProductCode == QLatin1String("YV"); }
bool IsEditionZT() { return ProductCode == QLatin1String("ZT"); }

QString VKIniPath;
QString ProgramFolder;
QString SettingsFolder;
QString SettingsIniPath;
QString DefaultDataRoot;
QString DataRoot;
QString ProjectsFolder;
QString PublicationsFolder;
QString TempFolder;
QString DownloadFolder;
QString ThumbnailsFolder;
QString GraphvizFolder;
QString GraphvizDotPath;
QString GraphvizPackageUrl;
QString PlacesFilePath;
QString DataRootCopy;
QString WebExportFolder;
QString MonographDatabaseFile;

bool SprawdzNowaWersja = false;
bool SkalujZdjecia = false;
QString gPlikVK;
QString Autor;
bool gPokazOknoStart = false;
bool PictureTloShow = true;
int PictureTloColor = 14480120;
int PictureTloTransparent = 50;
QString FormatDatyGlobal;
bool FormatDatyAddSuffixR = false;
QString FormatPrefiksDataUrGlobal;
QString FormatPrefiksDataZgGlobal;
QString FormatPrefiksDataZwGlobal;
QString PrefiksMiejscePochowku;
double DefaultPictureWidth = 0;
bool WczytajMscZMiejsc = false;

bool ApplicationTerminated = false;

QString TranslatorRoot() { return Platform::AppDataFolder() + "/quorvane/TRANSLATOR"; }

const QString SuffixCm = QStringLiteral(" cm");
const QString SuffixMm = QStringLiteral(" mm");

QString ResolveDotProgram() {
    if (Platform::FileExists(GraphvizDotPath))
        return GraphvizDotPath;
    return QStandardPaths::findExecutable(QStringLiteral("dot"));
}

QString CreateGuidText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

QString JoinNonEmpty(const QString& a, const QString& separator, const QString& b) {
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    return a + separator + b;
}

// An empty value drops its label too, so no label stands alone. "Jan", ", ", "ur." and "1900" give
// "Jan, ur. 1900"; without the label they give "Jan, 1900".
QString JoinNonEmptyPair(const QString& a, const QString& separator, const QString& label, const QString& value) {
    if (label.isEmpty() || value.isEmpty())
        return JoinNonEmpty(a, separator, value);
    return JoinNonEmpty(a, separator, label + ' ' + value);
}

QString FormatNumber(double value, int decimals) {
    const double p = std::pow(10.0, -decimals);
    // Adding half a step away from zero and then truncating rounds 2.5 to 3 and -2.5 to -3 at 0
    // decimals. Negative `decimals` round to tens or hundreds: 1250 with -2 has p = 100 and gives
    // 1300.
    const double rounded = value >= 0 ? std::trunc(value / p + 0.5) * p : std::trunc(value / p - 0.5) * p;
    QLocale locale;
    // Clears options the default locale may carry, such as one that omits the group separators.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(rounded, 'f', std::max(decimals, 0));
}

QString IntToText(int value) { return QString::number(value); }

bool FindFileData(const QString& path, FileFindRecord& record) {
    // Searched into a local record, so the caller's `record` stays as it was when the answer is
    // false.
    FileFindRecord found;
    if (!Platform::FindFile(path, found) || found.isDirectory || found.name == "." || found.name == "..")
        return false;
    record = found;
    return true;
}

void ListFilesToStrings(const QString& folder, const QString& mask, QStringList& list, bool withDate,
                        bool clearFirst) {
    if (clearFirst)
        list.clear();
    for (const FileFindRecord& r : Platform::FindFiles(folder, mask)) {
        if (withDate)
            list << r.lastWriteTime.toLocalTime().toString("yyyy-MM-dd HH:mm") + " | " + r.name;
        else
            list << r.name;
    }
}

QString SexAvatarPath(int sex) {
    if (sex == 1)
        return ProgramFolder + "/m2.png";
    if (sex == 0)
        return ProgramFolder + "/k2.png";
    return ProgramFolder + "/n2.png";
}

GenTeksty::GenTeksty() : list(new QStringList) {}

GenTeksty::~GenTeksty() {
    // Both pointers belong to this object, which is why the class forbids copying. `owned` may
    // still be null, and deleting null does nothing.
    delete owned;
    delete list;
}

namespace {
// The one holder object of the program-wide globals, made when the program
// starts and freed when it ends.
GenTeksty genTeksty;
}  // namespace
