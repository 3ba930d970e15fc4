#pragma once
// Reading a whole file into memory, a large one in parts on every core:
// opening a database file of many megabytes starts by waiting for its
// bytes.
#include <QByteArray>
#include <QFile>

// The remaining bytes of an open file from its start; false when reading
// fails (the file's errorString says why).
bool ReadWholeFile(QFile& file, QByteArray& bytes);

// Files that a project names or a program folder holds (pictures, the title
// picture and logo, text pages, the place dictionary, templates) may be
// anything a path can name. Only a regular file (or a link to one) of at
// most `limit` bytes is opened: a named pipe would wait for a writer for
// ever and a device such as /dev/zero never ends. A file that is there but
// not opened for that is skipped, and the user is told once (language text
// PLIK_POMINIETY with its path); a missing file is left out without a word.
bool OpenNamedFile(const QString& path, qint64 limit, QFile& file);
// The whole of such a file; false when it is missing, skipped or unreadable.
bool ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes);

// Bounds of the named files, by kind.
constexpr qint64 kLargestPictureFile = 512LL * 1024 * 1024;  // beyond the decoders' own limit anyway
constexpr qint64 kLargestTextFile = 64LL * 1024 * 1024;      // text pages, the place dictionary
constexpr qint64 kLargestTemplateFile = 64LL * 1024 * 1024;  // ornaments and header lines
