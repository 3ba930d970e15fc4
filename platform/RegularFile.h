#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// Files that a user, a project or a data file names may be anything a path
// can name. They are read only when they are a regular file (or a link to
// one) within a bound: a named pipe would wait for a writer for ever and a
// device such as /dev/zero never ends. The reader says why it read nothing;
// telling the user is the caller's, in the language table's words.
namespace Platform {

enum class FileRefusal {
    None,        // opened (read)
    Missing,     // nothing at the path (or no path)
    NotRegular,  // a folder, a pipe, a device or a socket: never opened
    TooLarge,    // a regular file beyond the bound
    Unreadable,  // there, but the system would not open or read it
};

// A file that is there and was left unread on purpose: what a caller tells
// as skipped.
constexpr bool IsSkipped(FileRefusal refusal) {
    return refusal == FileRefusal::NotRegular || refusal == FileRefusal::TooLarge;
}

// What OpenRegularFile would say of the path, from its status alone
// (nothing is opened): for a check before the file is asked for. `size`
// gets the size of a regular file.
FileRefusal RegularFileStatus(const QString& path, qint64 limit, qint64* size = nullptr);

// Opens the file for reading when it is a regular file of at most `limit`
// bytes; the open handle is checked again, so what is opened is that file. The program's own resources (":/...") are in memory and read as
// they are. `error` gets the system's words when the file is unreadable.
FileRefusal OpenRegularFile(const QString& path, qint64 limit, QFile& file, QString* error = nullptr);
// The whole of such a file; one that grew since it was asked is read to
// its bound only.
FileRefusal ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error = nullptr);

// The bound of text files (the ini files, text pages, the place dictionary).
constexpr qint64 kLargestTextFile = 64LL * 1024 * 1024;

}  // namespace Platform
