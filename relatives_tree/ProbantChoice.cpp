/*
 * Builds the texts that describe a chosen person and turns them into the name of a project file.
 * The base name is made file-safe and kept short enough for the largest version suffix and the
 * extension, which lets NextProjectVersionName append a suffix without shortening it again. The
 * file system is asked at each step, so a name counts as free only at the moment of the check.
 */
#include "relatives_tree/ProbantChoice.h"

#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VKOsoba.h"

namespace {
constexpr int kLastVersion = 200;
}

QString ProbantShortText(const VK_Osoba& person) { return person.FormatName(4); }

QString ProbantLongText(const VK_Osoba& person) {
    QString text = person.FormatName(3);
    text = AppendPersonBirthText(text, person, QStringLiteral(" "), FormatPrefiksDataUrGlobal, false, false);
    text = AppendPersonDeathText(text, person, QStringLiteral(" "), FormatPrefiksDataZgGlobal, false, true);
    return text;
}

QString ProbantFileText(const VK_Osoba& person) {
    QString text = person.FormatName(3);
    text = AppendPersonBirthText(text, person, QStringLiteral(" "), FormatPrefiksDataUrGlobal, false, false);
    if (!person.DataZg.ToDisplayText(false, true).isEmpty())
        text = AppendPersonDeathText(text, person, QStringLiteral(" "), FormatPrefiksDataZgGlobal, false, false);
    return text;
}

QString ProbantProjectBaseName(const QString& longText, const QString& xref, int personId) {
    const QString id = xref.isEmpty() ? QString::number(personId) : xref;
    // Room for the largest version number and the extension.
    const int reserved =
        FileNameBytes(VersionSuffix(kLastVersion)) + FileNameBytes(QLatin1Char('.') + ProjectExtension);
    return FitFileName(SanitizeFileName(longText + QStringLiteral(" ID ") + id), reserved);
}

QString TreeProjectFilePath(const QString& name) {
    return ProjectsFolder + QLatin1Char('/') + name + QLatin1Char('.') + ProjectExtension;
}

QString NextProjectVersionName(const QString& baseName) {
    // The base name itself counts as the first version, hence the start at 2. The lowest gap is
    // taken: with (2) and (4) present the result is (3).
    for (int n = 2; n <= kLastVersion; ++n) {
        const QString name = baseName + VersionSuffix(n);
        if (!Platform::FileExists(TreeProjectFilePath(name)))
            return name;
    }
    return QString();
}

QString ProjectNameForNewProbant(const QString& baseName, const QString& longText) {
    if (!Platform::FileExists(TreeProjectFilePath(baseName)))
        return baseName;
    const int answer =
        Msg::AskYesNo(LangManager().FormatText(QStringLiteral("MSG_PYTANIE_DRZEWO_NOWA_WERSJA_ZT"), longText));
    // Any answer other than Yes keeps the base name, although its file exists.
    if (answer != Msg::Yes)
        return baseName;
    const QString name = NextProjectVersionName(baseName);
    // The empty name is still returned after the message, so the caller has to test for it before
    // building a path.
    if (name.isEmpty())
        Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_ISTNIEJA_WSZYSTKIE_WERSJE_PROJEKTU"), kLastVersion));
    return name;
}
