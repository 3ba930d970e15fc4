#pragma once
#include <QString>

// Names of the files the program writes: checking a name that comes from
// outside, and fitting a name made from data to the file systems' limit.

// The longest file name the file systems take, in bytes of their
// encoding (UTF-8).
constexpr int MaxFileNameBytes = 255;

// A file is saved under a temporary name, its own with "." and six
// characters added, and that file replaces the old one only when it is
// whole (Platform::AtomicFile, platform/AtomicFile.h); a save
// over a file already there always makes that name.
constexpr int SaveTemporaryEndingBytes = 7;

// The bytes a text takes in a file name, in the file systems' encoding.
int FileNameBytes(const QString& text);

// A character no file name may hold: a folder separator or another of
// \ / : * ? " < > |, or a control character.
bool IsForbiddenInFileName(QChar c);

// True for a name that stays in the folder it is joined to: not empty, no
// character IsForbiddenInFileName, and not "." or "..".
bool IsPlainFileName(const QString& name);

// The text with each character IsForbiddenInFileName made "_", and no-break
// spaces made blanks: a name for a file that IsPlainFileName takes (unless
// it is empty, "." or "..").
QString SanitizeFileName(const QString& text);

// " (n)": the suffix that numbers version n (2, 3, ...) of a name.
QString VersionSuffix(int version);

// A name made from data, cut so that `reservedBytes` more (a version
// number, an extension, a prefix) and the save's temporary ending still
// fit in MaxFileNameBytes: every version of the file is saved, and saved
// again, as the first one is. The cut
// falls between characters (a letter with its accents stays whole) before
// the name's " ID ..." ending, which is kept; blanks left at the cut go.
// Names that fit come back unchanged.
QString FitFileName(const QString& name, int reservedBytes);
