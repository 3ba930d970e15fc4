#pragma once
#include <QString>

class GF_WachlarzProjekt;
class YV_Baza;
struct FrameObject;

// What the chart editor does to the project without its window: the
// caption, deleting and moving the persons of boxes, saving the project
// (also under a first name, with its media folder) and where its PDFs go.

// "*" when modified, the project file's name (or the text of TITLE_NO_NAME
// for a project without one), " - " and the program's title.
QString ChartEditorCaption(bool modified, const QString& projectFile);

// Erases the box's person; the row closes up (its persons are numbered
// 1, 2, 3 ... again). False when the box holds no person.
bool DeleteChartPerson(YV_Baza& persons, qint64 number, int kind);

// Exchanges the numbers of the row's person `number` and its neighbour
// above (direction -1) or below (+1). False when either is missing.
bool MoveChartChild(YV_Baza& persons, qint64 number, int direction);

// The person commands of the editor's menus for the selected frame (null:
// none selected).
struct ChartPersonCommands {
    bool Edit = false;
    bool DeleteWithFrameVisible = false;  // "Usuń osobę i ramkę": a child or sibling
    bool DeleteVisible = false;           // "Usuń osobę": an ancestor
    bool DeleteEnabled = false;
    bool Up = false, Down = false;        // the row's order, with more than one in it
};
ChartPersonCommands ChartPersonCommandsFor(const YV_Baza& persons, const FrameObject* selected);

// Writes the project file with its persons. False, after telling the user
// with the file's path, when it cannot be written.
bool SaveChartProject(GF_WachlarzProjekt& project);

// Saves a project that has no name yet under `name` in the projects folder:
// the project takes the file, its media folder (named by its UUID until
// now) is renamed after the file. The project is put back as it was, and
// the user told, when the file cannot be written; a media folder that
// cannot be renamed is told too (the project is saved all the same).
bool SaveChartProjectAs(GF_WachlarzProjekt& project, const QString& name);

// The chart's PDF: the project's name with ".pdf" in the PDF folder, or in
// the Temp folder for a print order. The blank template to fill by hand has
// a file of its own beside the chart's: the name with " - szablon" (the
// text of YV_TEMPLATE_FILE_SUFFIX). A name too long for what follows it is
// cut (FitFileName).
QString ChartPdfPath(const GF_WachlarzProjekt& project, bool printOrder, bool templateToFill = false);

// The media folder of a project that was never saved under a name: its
// files and the folder itself are deleted.
void DeleteUnsavedMediaFolder(const GF_WachlarzProjekt& project);
