#include "ancestors_chart/BookProjectNames.h"

#include <algorithm>

#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/ProjectFileCommands.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VKOsoba.h"

namespace {

constexpr int kLastProbantVersion = 200;
constexpr int kLastEmptyBookVersion = 100;

bool projectExists(const QString& name) { return Platform::FileExists(ProjectFilePathFor(name)); }

// A name made from data, cut to leave room for the largest version number
// and for the longer of the project's and the PDF's extensions.
QString fittedName(const QString& name, int lastVersion) {
    const int version = FileNameBytes(VersionSuffix(lastVersion));
    const int extension =
        std::max(FileNameBytes(QStringLiteral(".pdf")), FileNameBytes(QLatin1Char('.') + ProjectExtension));
    return FitFileName(SanitizeFileName(name), version + extension);
}

// base when free or kept by No; base + " (n)" for the first free n from 2
// on Yes; "" when every n up to `last` is taken.
QString nameWithVersion(const QString& name, const QString& numberedBase, const QString& shownName, int last) {
    if (!projectExists(name))
        return name;
    if (Msg::AskYesNo(LangManager().FormatText(QStringLiteral("MSG_PYTANIE_KSIEGE_NOWA_WERSJA"), shownName)) !=
        Msg::Yes)
        return name;
    for (int i = 2; i <= last; ++i) {
        const QString numbered = numberedBase + VersionSuffix(i);
        if (!projectExists(numbered))
            return numbered;
    }
    Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_KSIEGA_WERSJE_WYCZERPANE"), shownName, last));
    return QString();
}

}  // namespace

QString BookProbantDataLabel(const VK_Osoba& person) {
    QString text = person.FormatName(3);
    text = AppendPersonBirthText(text, person, QString(), QStringLiteral(" ur. "), false, false);
    return AppendPersonDeathText(text, person, QString(), QStringLiteral(" zm. "), false, true);
}

QString BookProjectNameForProbant(const QString& dataLabel, const QString& xref, int personId) {
    const QString idText = xref.isEmpty() ? QString::number(personId) : xref;
    const QString name = fittedName(dataLabel + QStringLiteral(" ID ") + idText, kLastProbantVersion);
    const QString numberedBase =
        fittedName(dataLabel + QStringLiteral(" ID ") + QString::number(personId), kLastProbantVersion);
    return nameWithVersion(name, numberedBase, dataLabel, kLastProbantVersion);
}

QString BookProjectNameForEmptyBook(const QString& probantName) {
    const QString name = fittedName(probantName, kLastEmptyBookVersion);
    return nameWithVersion(name, name, probantName, kLastEmptyBookVersion);
}
