#pragma once
#include <QString>

// A genealogy data file (a Kinmara database or a GEDCOM file) is read
// whole, so only a regular file (or a link to one) is one: a device such as
// /dev/zero reads without end and a named pipe waits for a writer for ever.
// Every place that checks or opens a data file asks here first, without
// opening it.

// True when the path names a regular file.
bool DataFileExists(const QString& path);

// "" for a data file that can be read; otherwise the text of a missing file
// (language text BRAK_PLIKU with the path), also for a device or a pipe.
QString DataFileProblem(const QString& path);
