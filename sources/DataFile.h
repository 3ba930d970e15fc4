#pragma once
#include <QFile>
#include <QString>

// A genealogy data file (a Kinmara database or a GEDCOM file) is read
// whole, so only a regular file (or a link to one) within kLargestDataFile
// is one: a device such as /dev/zero reads without end, a named pipe waits
// for a writer for ever and a file larger than memory would end the
// program. Every place that checks a data file asks here first, without
// opening it, and every reader opens it through OpenDataFile.

// Far beyond any real family file: a GEDCOM file of 200,000 persons is
// some 70 MB, so a million persons are about 350 MB. What a file within the
// bound takes is the machine's memory: the genealogy model about 17 times
// the file's size (1.2 GB for those 70 MB), the family database's import
// about 40 times.
constexpr qint64 kLargestDataFile = 1LL << 30;

// True when the path names a data file that can be read.
bool DataFileExists(const QString& path);

// "" for a data file that can be read; otherwise what the user is told, with
// the path (`shown` when given: the path as the user wrote it): a missing
// file (language text BRAK_PLIKU), one that is no regular file (a folder, a
// pipe, a device) or one beyond kLargestDataFile with its size
// (SkippedFileText, core/FileBytes.h).
QString DataFileProblem(const QString& path, const QString& shown = QString());

// Opens a data file for reading, checked on the open handle; "" when it is
// open, otherwise the text DataFileProblem gives, or for a file the system
// will not open, the system's words.
QString OpenDataFile(const QString& path, QFile& file);

// What the user hears of a data file a reader could not read, `reason`
// being the reader's own words (its TekstBledu). A file refused before a
// byte was read (missing, no regular file, beyond the bound) is told by its
// refusal alone, which names the file and says all: a heading above it
// would tell the same file twice. Any other failure is `heading` (a text
// naming the file) with the reader's reason below it. Without a heading,
// "Nie można wczytać danych z pliku [...]!" (MSG_NIE_MOZNA_WCZYTAC_DANYCH_Z_PLIKU).
QString DataFileReadFailure(const QString& path, const QString& reason, const QString& heading = QString());

// Shows a data file's refusal or failed read (the text of DataFileProblem,
// OpenDataFile or DataFileReadFailure) as every edition shows it: an error
// box.
void TellDataFileProblem(const QString& text);
