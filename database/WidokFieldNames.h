#pragma once
#include <QString>

class FieldNameList;

// The attribute dictionary of a stored chart view ("Widok" in the database
// file): 77 attribute names, each with the field number that the view's
// SetField understands. The loader hands these numbers to TWidokBase::SetField;
// the relatives tree's full view stores the settings behind them.

// Field numbers the loader itself needs to know.
constexpr int kWidokFieldSzerokoscOrg = 19;          // "SzerokoscOrg", chart box width
constexpr int kWidokFieldSzerokoscOrgPicture = 1900; // "SzerokoscOrgPicture", picture width
constexpr int kWidokFieldOpisZwLiczbaLinii = 151;    // "OpisZwLiczbaLinii", never stored

// Appends the 77 names in the file's documented order; clearFirst empties
// the list first.
void FillWidokFieldNames(FieldNameList& list, bool clearFirst);

// The box width a view stores for the text of "SzerokoscOrg": an integer,
// 250 when unreadable, at least 100.
int WidokSzerokoscOrgFromText(const QString& text);
