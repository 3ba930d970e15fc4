#pragma once
#include <QString>
#include <vector>

// The main window's two file lists (projects, PDF files): what one row
// shows and which file it stands for, their order and the sort switches of
// the column headers.

struct FileListItem {
    QString Data;   // last write, local time, "yyyy-MM-dd hh:mm"
    QString Nazwa;  // file name without its extension, trimmed
    QString Plik;   // the file itself (full path): commands act on this one,
                    // never on a name rebuilt from the trimmed text
};

// Sort parameters: 1 date ascending, 2 name ascending, 11 and 12 the same
// descending (column tag + 10). Both lists start at 11, newest first.
enum { SortByDate = 1, SortByName = 2, SortDescending = 10 };
constexpr int DefaultFileListSort = SortByDate + SortDescending;

// Every file (not folder) "*." + extension directly in folder, in the
// order of the folder listing.
std::vector<FileListItem> ListFolderFiles(const QString& folder, const QString& extension);

// <0, 0, >0 as the two rows compare under the sort parameter: the "Data"
// or "Nazwa" texts in the user's national order, case-sensitive; any other
// parameter makes all rows equal.
int CompareFileListItems(const FileListItem& a, const FileListItem& b, int sortParameter);
void SortFileList(std::vector<FileListItem>& items, int sortParameter);

// The sort parameter after a click on a column with this tag (0 for the
// hidden column and "LP", 1 "Data", 2 "Nazwa"): the same column again turns
// the direction, another column starts ascending, tag 0 changes nothing.
int NextSortParameter(int current, int tag);

// Edition YV: PDF files left directly in the data root go to the PDF
// folder under their names; a file whose name is taken there stays.
void MovePdfFilesToPublicationsFolder();
