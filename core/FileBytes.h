#pragma once
// Reading a whole file into memory, a large one in parts on every core:
// opening a database file of many megabytes starts by waiting for its
// bytes.
#include <QByteArray>
#include <QFile>

#include "platform/RegularFile.h"

// The remaining bytes of an open file from its start; false when reading
// fails (the file's errorString says why).
bool ReadWholeFile(QFile& file, QByteArray& bytes);

// Files that a project names or a program folder holds (pictures, the title
// picture and logo, text pages, the place dictionary, templates, the project
// files themselves) may be anything a path can name. They are read through
// Platform::OpenRegularFile: only a regular file (or a link to one) of at
// most `limit` bytes is opened. A file that is there but skipped for that is
// told with the path the caller gives, never where a link leads: one that is
// no regular file as such (language text PLIK_NIE_JEST_ZWYKLYM), one beyond
// its bound with its size and the bound (PLIK_ZA_DUZY). A missing file is
// left out without a word.

// How often a skipped file is told.
enum class SkipNotice {
    OncePerRun,  // files of drawings made again after every change
    EveryTime,   // a file the user asked for (a project to open)
};
// The text that tells a file skipped so (Platform::IsSkipped(refusal)),
// `limit` the bound it was read with; it names `shown` when given (the path
// as the user wrote it), else `path`.
QString SkippedFileText(const QString& path, Platform::FileRefusal refusal, qint64 limit,
                        const QString& shown = QString());
void TellSkippedFile(const QString& path, Platform::FileRefusal refusal, qint64 limit,
                     SkipNotice notice = SkipNotice::OncePerRun);

bool OpenNamedFile(const QString& path, qint64 limit, QFile& file);
// The whole of such a file; false when it is missing, skipped or unreadable.
bool ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes);
// The same, saying what became of the file; `error` gets the system's words
// for one it would not read.
Platform::FileRefusal ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes, SkipNotice notice,
                                    QString* error = nullptr);
// Whether OpenNamedFile opens the file (closed again at once): a photo
// checked before it is copied or scaled. A skipped file is told.
bool NamedFileReadable(const QString& path, qint64 limit);

// Bounds of the named files, by kind (text pages and the place dictionary
// are text files: Platform::kLargestTextFile).
constexpr qint64 kLargestPictureFile = 512LL * 1024 * 1024;  // beyond the decoders' own limit anyway
constexpr qint64 kLargestTemplateFile = 64LL * 1024 * 1024;  // ornaments and header lines
