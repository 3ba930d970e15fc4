#pragma once
#include <QString>

class VK_Osoba;

// How the book wizard names a book project after its probant. A book's
// project file and its PDF carry the same name; a name already taken by a
// project file may be numbered " (2)", " (3)" ... after asking the user.

// The probant's data label: surname, given names and maiden-name part, then
// " ur. " and the birth date, " zm. " and the death date ("?" for a
// deceased person without one).
QString BookProbantDataLabel(const VK_Osoba& person);

// The project name of a probant from a data file: the data label, " ID "
// and the cross-reference (the decimal ID for a Kinmara file), made
// file-safe. When that project exists the user is asked whether to make
// another version: No keeps the name (saving replaces that project), Yes
// numbers it after the person's decimal ID. "" when every numbered name up
// to (200) is taken, after telling the user. A long label is cut so that
// the numbered name with its extension fits a file name; " ID ..." stays.
QString BookProjectNameForProbant(const QString& dataLabel, const QString& xref, int personId);

// The project name of an empty book: the probant name typed, file-safe,
// numbered up to (100) in the same way.
QString BookProjectNameForEmptyBook(const QString& probantName);
