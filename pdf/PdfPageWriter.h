#pragma once
#include <QSizeF>
#include <QString>
#include <QTemporaryFile>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "pdf/PdfRecording.h"

// Writes the pages of a recorded document with Qt's PDF writer. Qt's writer
// spends its time on every glyph it writes, so a book of thousands of pages
// would keep one processor busy for a minute while the others wait: a large
// document is cut into parts of consecutive pages, each written by a writer
// of its own on a thread of its own, and the finishing joins the parts into
// one file. A small document is one part, written on the calling thread.
namespace PdfPageWriter {

// PDF viewers do not show page sides beyond this many units; larger pages
// are written smaller with a page magnification that restores their size.
constexpr double kMaxPageSide = 14400.0;
// Fewer pages than this are not worth a part of their own: every part
// embeds its own subsets of the fonts.
constexpr int kMinPartPages = 200;
// More parts gain little on most machines and cost a font subset each.
constexpr int kMaxWorkers = 4;
// Each writer holds this much free memory in its thread's heap while it
// writes (Platform::HeapReserve): Qt's writer takes two blocks of 10 MB and
// a compressor's tables of about 0.3 MB for every page, and the small blocks
// the drawing of a page leaves in the reserve take some of the rest.
constexpr std::size_t kWriterHeapReserve = std::size_t(24) << 20;

// Consecutive pages [first, end).
struct PageRange {
    size_t first = 0;
    size_t end = 0;
    bool operator==(const PageRange&) const = default;
};

// The parts a document is written in: at most `workers`, each of at least
// `minPages` pages, with about the same amount of drawing in each. A
// document too small to share is one part.
std::vector<PageRange> PlanParts(const PdfRecording::Document& doc, int workers, int minPages = kMinPartPages);

// What the writers wrote: one file per part, in page order, and the exact
// size and magnification of every page (Qt rounds sizes to whole points).
struct Written {
    std::vector<std::unique_ptr<QTemporaryFile>> parts;
    std::vector<QSizeF> pageSizes;
    std::vector<double> userUnits;
};

// Writes every page. `workers` 0 takes as many as the machine has
// processors, at most kMaxWorkers. `progress` is told, on the calling
// thread, how many pages are written. False with a reason on failure.
bool WritePages(const PdfRecording::Document& doc, const QString& creator, int workers,
                const std::function<void(int page, int pages)>& progress, Written& written, QString& error);

}  // namespace PdfPageWriter
