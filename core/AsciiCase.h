#pragma once
#include <QString>

// Upper case for the letters a to z only. Names are compared this way where
// the program treats "Kowalska" and "KOWALSKA" alike but keeps a national
// letter's case ("ł" and "Ł" still differ), as the file systems and the
// data files the names come from do.
QString AsciiUpper(QString text);
bool EqualAsciiUpper(const QString& a, const QString& b);
