#pragma once
#include <QString>

// Small genealogy text helpers shared by the records, the tree and the
// GEDCOM import. None keeps state or shows a message.

// The surname in the form for the other sex: sex 0 turns feminine endings
// ("ska", "cka", "dzka") masculine, sex 1 the other way; surnames of three
// letters or less, mixed-case endings and other sexes are unchanged. With
// sex 0, a non-empty `other` equal to the surname (ignoring case) gives "".
QString ConvertSurnameGender(int sex, const QString& surname, const QString& other);
// A person's name with its suffix ("Jr.", "III") after it: "John Smith" and
// "Jr." read "John Smith Jr."; the name as it is where there is no suffix.
QString NameWithSuffix(const QString& name, const QString& suffix);
QString AppendWithSeparator(const QString& a, const QString& separator, const QString& b);
QString AppendWithSeparatorPrefix(const QString& a, const QString& separator, const QString& prefix,
                                  const QString& b);
// "hh:mm" or "hh:mm:ss" as a fraction of a day; 0 when not a time.
double ParseTimeText(const QString& text);
// "" for an unset date-time (whole days 10 or less); else formatted.
QString FormatDateIfSet(double dateTime, const QString& pattern);
// Copies a file; an existing target is replaced unless failIfExists. False
// (and an existing target untouched) when the source is no file, the target
// is the source itself or the copy cannot be written.
bool CopyFileTo(const QString& source, const QString& target, bool failIfExists);
