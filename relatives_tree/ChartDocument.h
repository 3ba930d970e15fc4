#pragma once
#include <QString>

#include "platform/Progress.h"

class TWidok;

// Flags of a generation run's drawing: while a run draws, the page loop lets
// the window handle events; a cancel request (with the run active) stops
// the drawing and keeps the document from being saved.
extern bool DrawingRunActive;
extern bool DrawingCancelRequested;

// The page names of the chart document: the chart at its own size, or
// reduced to a plotter roll's width ("Ploter_" + width in mm).
inline const char* const kOnePageName = "onepage";
QString RollPageName(int rollMm);

// Writes the view's chart as a one-page PDF: "onepage" at the chart's own
// size times `scale`, or a roll page whose height is the roll width. A side
// beyond 14,400 PDF units is brought within it and the page carries a user
// unit that restores its size. The view needs its chart size
// (PrepareLayout) and its work bitmap. Progress goes to `progress` (may be
// empty). True when the file was written; false when the drawing was
// cancelled or aborted (nothing is written then, an older file stays) or the
// file could not be written (error says why, systemError gives errno of
// the failed call, 0 when none failed).
bool SaveAsPdf(TWidok& view, const ProgressReport& progress, const QString& path, double scale, const QString& pageName,
               QString* error = nullptr, int* systemError = nullptr);

// SaveAsPdf in its two steps. DrawChartDocument opens the drawing session's
// document, sets up its page and draws the chart; false when the drawing
// was cancelled or aborted (the document is released then).
// SaveChartDocument writes the drawn document and releases it.
bool DrawChartDocument(TWidok& view, const ProgressReport& progress, double scale, const QString& pageName);
bool SaveChartDocument(const QString& path, QString* error = nullptr, int* systemError = nullptr);
