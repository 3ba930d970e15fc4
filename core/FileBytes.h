#pragma once
// Reading a whole file into memory, a large one in parts on every core:
// opening a database file of many megabytes starts by waiting for its
// bytes.
#include <QByteArray>
#include <QFile>

// The remaining bytes of an open file from its start; false when reading
// fails (the file's errorString says why).
bool ReadWholeFile(QFile& file, QByteArray& bytes);
