#pragma once
#include <QString>

#include "database/VKBaza.h"

// The program's one family database and the pointer through which its
// users reach it. gAktualnaBaza stays null until the first relatives-tree
// run points it at gBazaGlobalna; code that may run before (record setters,
// the import) checks it for null.
extern VKBaza gBazaGlobalna;
extern VKBaza* gAktualnaBaza;

// Captions of the database's four user fields (root attributes "Pole1".."Pole4").
extern QString gNazwaPola1, gNazwaPola2, gNazwaPola3, gNazwaPola4;

// Marks before the birth and death parts of person texts ("*", "+").
extern QString BirthSymbol;
extern QString DeathSymbol;

// True when a file exists at the path; false for a missing file and for an
// empty or malformed path.
bool SafeFileExists(const QString& path);
// The picture shown for a person without a photo: ProgramFolder, with
// fromReportTemplates "/RaportySzablony", then "/m2.png" (sex 1),
// "/k2.png" (sex 0) or "/n2.png" (any other code). Not tested for existence.
QString DefaultSilhouettePath(int sex, bool fromReportTemplates);
// The path under which a stored media file is opened: the stored path
// itself ("[#]" paths are resolved by VKBaza::ResolveMultimediaPath).
QString ResolveStoredMediaPath(const QString& storedPath, const QString& target);
