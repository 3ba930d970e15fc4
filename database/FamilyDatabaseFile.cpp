/*
 * Loads a family database from a GEDCOM file or from the program's own format, chosen by the
 * ending of the file name.
 */
#include "database/FamilyDatabaseFile.h"

#include "database/GedcomImport.h"
#include "database/TDM.h"
#include "database/VKBaza.h"
#include "sources/DataFile.h"
#include "sources/GedcomReader.h"

bool IsGedcomDataFile(const QString& path) { return path.endsWith(QLatin1String(".ged"), Qt::CaseInsensitive); }

bool LoadFamilyDatabaseFile(VKBaza& database, const QString& path, QString* error) {
    if (!IsGedcomDataFile(path)) {
        const bool loaded = DM.LoadDatabase(database, path);
        if (loaded)
            database.ZGedcom = false;
        else if (error)
            *error = DM.LastError;
        return loaded;
    }
    GedcomImport import(database, GlobalGedcomReader());
    if (!import.ImportGedcomFile(true, true, path)) {
        if (error)
            *error = import.LastError;
        return false;
    }
    // The import does not go through DM.LoadDatabase, so the file name and DM's state are set
    // here, and only after it succeeded.
    database.ZGedcom = true;
    database.NazwaPliku = path;
    DM.LastLoadedFile = path;
    DM.Loaded = true;
    return true;
}

void TellFamilyDatabaseFileFailure(const QString& path, const QString& error) {
    // Failures of other files bring no message from here.
    if (!IsGedcomDataFile(path))
        return;
    // Without an error text, a general message for the path is shown.
    TellDataFileProblem(error.isEmpty() ? DataFileReadFailure(path, QString()) : error);
}
