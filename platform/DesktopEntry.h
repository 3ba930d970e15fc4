#pragma once
#include <QString>

// The desktop's entries of programs (freedesktop.org desktop entry files),
// read the way the desktop's opener reads them to start the program set for
// a type of file or an address.
namespace Platform {

// The entry file of a desktop id ("org.gnome.Evince.desktop"): in the
// "applications" folder of $XDG_DATA_HOME (~/.local/share), then of each
// folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share), under its own
// name, as "vendor/app.desktop" for "vendor-app.desktop", or in a subfolder.
// Only a regular file counts; "" when none is found.
QString FindDesktopEntry(const QString& desktopId);

// The program that the entry's Exec line starts: its first word, quotes
// and escapes taken off. "" when the file has no Exec line in its
// [Desktop Entry] group or cannot be read.
QString DesktopEntryProgram(const QString& entryFile);

// Whether a program can be started: a path names an executable regular
// file, a bare name is found as one on PATH.
bool ProgramCanStart(const QString& program);

// True only when the entry of the desktop id is found and the program it
// names cannot be started (missing, or not executable): then opening a
// file with it fails before anything is shown.
bool DesktopProgramCannotStart(const QString& desktopId);

}  // namespace Platform
