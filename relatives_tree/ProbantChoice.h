#pragma once
#include <QString>

class VK_Osoba;

// The probant texts and the project name that the relatives-tree settings
// window derives from the chosen person.

// Given names, surname and the maiden-name part: the probant edit's text,
// saved as ProbantText.
QString ProbantShortText(const VK_Osoba& person);
// Surname, given names and maiden-name part, then the birth date with its
// prefix when known and, for the deceased, the death date with its prefix
// ("?" without one); saved as ProbantOriginalTxt.
QString ProbantLongText(const VK_Osoba& person);

// The long text as a file name holds it: a death date that is not known is
// left out with its sign.
QString ProbantFileText(const VK_Osoba& person);

// The project name of a new probant: the file text, " ID " and the
// cross-reference (or the decimal ID when there is none), made file-safe.
QString ProbantProjectBaseName(const QString& longText, const QString& xref, int personId);
// The projects folder's file of a project name.
QString TreeProjectFilePath(const QString& name);
// The first of base + " (2)" ... " (200)" whose project file does not
// exist; "" when every one does.
QString NextProjectVersionName(const QString& baseName);

// The name a newly chosen probant's project gets. When a project of the
// base name exists the user is asked whether to make another version: Yes
// gives the next free version, No the base name (saving replaces that
// project). "" when every version name is taken, after telling the user.
QString ProjectNameForNewProbant(const QString& baseName, const QString& longText);
