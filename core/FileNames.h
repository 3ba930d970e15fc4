#pragma once
#include <QString>

// Names of the files the program writes: checking a name that comes from
// outside, and fitting a name made from data to the file systems' limit.

// The longest file name the file systems take, in bytes of UTF-8.
constexpr int MaxFileNameBytes = 255;

// The bytes a text takes in a file name (UTF-8).
int FileNameBytes(const QString& text);

// True for a name that stays in the folder it is joined to: not empty, no
// folder separator or other character a project name may not hold
// (\ / : * ? " < > |), no control character, and not "." or "..".
bool IsPlainFileName(const QString& name);

// A name made from data, cut so that `reservedBytes` more (a version
// number, an extension, a prefix) still fit in MaxFileNameBytes. The cut
// falls between characters (a letter with its accents stays whole) before
// the name's " ID ..." ending, which is kept; blanks left at the cut go.
// Names that fit come back unchanged.
QString FitFileName(const QString& name, int reservedBytes);
