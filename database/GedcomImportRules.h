#pragma once
#include <QString>
#include <QStringList>

#include "core/AsciiCase.h"
#include "sources/GedcomPictureList.h"

struct _Multimedia;

// The small text rules of the GEDCOM import into the family database.

// The text without trailing blanks, line breaks and other control
// characters.
QString TrimTrailingBlanks(const QString& text);
// A media link that stands for a picture: its file's extension (from the
// last full stop, upper-cased) is .JPG, .JPEG, .JFIF, .PNG, .GIF or .BMP, or
// its FORM is exactly "image/jpeg" or "image/png".
bool IsImportedImageLink(const _Multimedia& link);
// Given names into the first and the second given name: the trimmed text up
// to its first blank, then the trimmed rest (at most 200 characters).
void SplitGivenNames(const QString& givenNames, QString& first, QString& second);
// A godparents text "father,mother" into both names (neither trimmed);
// without a comma all of it is the godfather's.
void SplitGodparents(const QString& godparents, QString& godfather, QString& godmother);
// 0 for exactly "F", 1 for exactly "M", 2 for anything else.
int GedcomSexCode(const QString& sex);
