/*
 * Carries out chart editing steps on the project and its person list, without any window. Deleting
 * and moving work on that list and return whether they succeeded. Saving goes through one function
 * that reports its own failure; the first save under a name builds on it and then moves the media
 * folder.
 */
#include "ancestors_chart/ChartEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ancestors_chart/ChartSettingsRules.h"
#include "book/FrameObject.h"
#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "projects/ProjectMedia.h"

QString ChartEditorCaption(bool modified, const QString& projectFile) {
    const QString name =
        projectFile.isEmpty() ? GetText(QStringLiteral("TITLE_NO_NAME")) : Platform::ExtractFileName(projectFile);
    return (modified ? QStringLiteral("*") : QString()) + name + QStringLiteral(" - ") + ProgramName;
}

bool DeleteChartPerson(YV_Baza& persons, qint64 number, int kind) {
    if (!persons.Remove(number, kind))
        return false;
    // Only the children row is numbered consecutively. An ancestor's number is its place in the
    // tree, with parents at 2n and 2n+1, so renumbering would attach people to the wrong child.
    if (kind == YV_Osoba::KindChildrenRow)
        persons.Renumber();
    return true;
}

bool MoveChartChild(YV_Baza& persons, qint64 number, int direction) {
    YV_Osoba* self = persons.FindChild(number);
    YV_Osoba* other = persons.FindChild(number + direction);
    if (!self || !other || self == other)
        return false;
    // Only the numbers trade places; a direction of 0 was refused above as the same person.
    std::swap(self->Numer, other->Numer);
    return true;
}

ChartPersonCommands ChartPersonCommandsFor(const YV_Baza& persons, const FrameObject* selected) {
    ChartPersonCommands c;
    if (!selected)
        return c;
    c.Edit = true;
    c.DeleteEnabled = true;
    const bool row = selected->Kind == YV_Osoba::KindChildrenRow;
    const bool hasPerson = persons.FindPerson(selected->Number, selected->Kind) != nullptr;
    c.DeleteWithFrameVisible = hasPerson && row;
    c.DeleteVisible = hasPerson && !row;
    const int count = persons.CountChildren();
    // With three in the row, number 1 can only go down, 3 only up and 2 both ways, so
    // MoveChartChild finds a neighbour.
    if (row && count > 1 && selected->Number > 0) {
        c.Up = selected->Number > 1;
        c.Down = selected->Number < count;
    }
    return c;
}

bool SaveChartProject(GF_WachlarzProjekt& project) {
    const QString path = project.KsiegaFileName;
    Platform::ForceDirectories(Platform::ExtractFilePath(path));
    if (ExchangeChartProjectFile(project, false, path, true))
        return true;
    TellSaveFailed(path, project.Ustawienia.SaveError());
    return false;
}

bool SaveChartProjectAs(GF_WachlarzProjekt& project, const QString& name) {
    const QString uuid = project.ProjektUUID;
    const QString oldFile = project.KsiegaFileName;
    // Worked out while the project still has its UUID and old file name, since both are replaced
    // below.
    const QString oldFolder = ProjectMediaFolder(&project, oldFile, false);
    project.ProjektUUID.clear();
    project.KsiegaFileName = ChartProjectPath(name);
    if (!SaveChartProject(project)) {
        project.ProjektUUID = uuid;
        project.KsiegaFileName = oldFile;
        return false;
    }
    // The folder moves only after the file is written, so a failed save leaves it where the
    // restored UUID and name expect it.
    if (!uuid.isEmpty() && QFileInfo(oldFolder).isDir()) {
        const QString newFolder = ProjectMediaFolder(&project, project.KsiegaFileName, false);
        if (!QDir().rename(oldFolder, newFolder))
            Msg::ShowError(
                LangManager().FormatText(QStringLiteral("MSG_YV_FOLDER_ZDJEC_NIE_PRZENIESIONY"), oldFolder, newFolder));
    }
    return true;
}

QString ChartPdfPath(const GF_WachlarzProjekt& project, bool printOrder, bool templateToFill) {
    const QString name = Platform::ChangeFileExt(Platform::ExtractFileName(project.KsiegaFileName), QString());
    // What follows the project's name takes room of the file name's limit.
    QString ending = QStringLiteral(".pdf");
    if (templateToFill)
        ending.prepend(GetText(QStringLiteral("YV_TEMPLATE_FILE_SUFFIX")));
    // With the ending " - szablon.pdf", 14 bytes are reserved, so only the project's name is
    // shortened.
    const QString file = FitFileName(name, FileNameBytes(ending)) + ending;
    const QString folder = printOrder ? TempFolder : PublicationsFolder;
    return Platform::IncludeTrailingSeparator(folder) + file;
}

void DeleteUnsavedMediaFolder(const GF_WachlarzProjekt& project) {
    // SaveChartProjectAs clears the UUID, so a project saved under a name keeps its media folder.
    if (project.ProjektUUID.isEmpty())
        return;
    const QString folder = ProjectMediaFolder(&project, project.KsiegaFileName, false);
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden files are included because rmdir removes only an empty folder.
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(file);
    QDir().rmdir(folder);
}
