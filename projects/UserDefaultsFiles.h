#pragma once
#include <QString>

class GF_WachlarzProjekt;

// The user's own defaults for new projects, one file per edition in the data
// root: "custom_settings." + extension (relatives tree: its settings alone)
// or "szablon." + extension (books and ancestors chart: the layout without
// data source, probant, persons or chart texts).
QString UserDefaultsFilePath();
// Applies the file to a project that has just been reset to the edition's
// defaults; a missing file changes nothing. A book project stays unnamed.
// False when the file exists but cannot be read.
bool LoadUserDefaults(GF_WachlarzProjekt& project);
// Saves the project's layout as the user's defaults; false when the file
// cannot be written.
bool SaveUserDefaults(GF_WachlarzProjekt& project);
