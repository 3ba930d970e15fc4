#pragma once
#include <QString>

// Before a publication (tree, book, chart) is made into `path`: a PDF
// there stays until the new one is complete and replaces it, so it is
// never deleted first. True when nothing is there or that file can be
// replaced; otherwise the user is told that the file is open in another
// program (MSG_PYTANIE_PDF_IS_OPEN, with the path) and false.
bool PdfTargetReplaceable(const QString& path);
