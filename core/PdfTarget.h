#pragma once
#include <QString>

// Before a publication (tree, book, chart) is made into `path`: a PDF
// there stays until the new one is complete and replaces it, so it is
// never deleted first. True when nothing is there or that file can be
// replaced (Platform::ReplaceError). Otherwise the user is told why, from
// the system's error: a file in use (ETXTBSY) is open in another program
// (MSG_PYTANIE_PDF_IS_OPEN, with the path); any other cause is told as a
// failed save (TellSaveFailed with `headingKey`); and false.
bool PdfTargetReplaceable(const QString& path,
                          const QString& headingKey = QStringLiteral("MSG_NIE_MOZNA_ZAPISAC_PLIKU"));
