#pragma once
#include <QString>

class VKBaza;

// A GEDCOM file by its extension ".ged" (any letter case).
bool IsGedcomDataFile(const QString& path);

// Fills the family database from a data file as a relatives-tree run does:
// a GEDCOM file through the silent GEDCOM import (the program's reader, the
// database emptied first, the import window's options as built), any other
// file through the Kinmara loader DM. On success the database's ZGedcom and
// NazwaPliku follow the file and DM records it as loaded. False when the
// file cannot be read; `error` then gets the reason. The Kinmara loader
// shows its own error message, the GEDCOM import shows none.
bool LoadFamilyDatabaseFile(VKBaza& database, const QString& path, QString* error = nullptr);

// Tells the user once why LoadFamilyDatabaseFile failed for `path`, `error`
// being the reason it gave: the Kinmara loader has told it already (or was
// stopped by the user), a failed GEDCOM import is told here.
void TellFamilyDatabaseFileFailure(const QString& path, const QString& error);
