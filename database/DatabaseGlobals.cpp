#include "database/DatabaseGlobals.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Globals.h"

VKBaza gBazaGlobalna;
VKBaza* gAktualnaBaza = nullptr;

QString gNazwaPola1, gNazwaPola2, gNazwaPola3, gNazwaPola4;

QString BirthSymbol = QStringLiteral("*");
QString DeathSymbol = QStringLiteral("+");

namespace {
// The sort settings are written when the application object goes, while
// every other program-wide object (the registry store's path among them) is
// still alive; the destruction of static objects comes too late for that.
void saveSortSettingsAtExit() { gBazaGlobalna.SaveSortSettings(); }

const bool sortSettingsWriterRegistered = [] {
    qAddPostRoutine(saveSortSettingsAtExit);
    return true;
}();
}  // namespace

bool SafeFileExists(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString DefaultSilhouettePath(int sex, bool fromReportTemplates) {
    QString path = ProgramFolder;
    if (fromReportTemplates)
        path += QStringLiteral("/RaportySzablony");
    if (sex == 1)
        return path + QStringLiteral("/m2.png");
    if (sex == 0)
        return path + QStringLiteral("/k2.png");
    return path + QStringLiteral("/n2.png");
}

QString ResolveStoredMediaPath(const QString& storedPath, const QString&) { return storedPath; }
