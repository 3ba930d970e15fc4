#include "pdf/PdfPageWriter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "pdf/PdfTextShapes.h"
#include "platform/HeapReserve.h"

using namespace PdfRecording;

namespace PdfPageWriter {

namespace {

// How much drawing a list of operations holds, roughly as the writer's
// time goes: every operation, and every character of its text.
double Weight(const Document& doc, const Page& page, int depth = 0) {
    double weight = 1.0 + double(page.ops.size());
    for (const Op& op : page.ops) {
        if (const auto* text = std::get_if<TextOp>(&op)) {
            weight += double(text->text.size());
        } else if (const auto* capture = std::get_if<CaptureOp>(&op)) {
            if (depth < 4 && capture->capture >= 1 && capture->capture <= int(doc.captures.size()))
                weight += Weight(doc, doc.captures[size_t(capture->capture - 1)], depth + 1);
        }
    }
    return weight;
}

// Pages larger than a viewer shows are written smaller by this much.
double Shrink(const Page& page) {
    const double side = std::max(page.size.width(), page.size.height());
    return side > kMaxPageSide ? side / kMaxPageSide : 1.0;
}

int WorkerCount(int requested) {
    if (requested > 0)
        return requested;
    return std::clamp(QThread::idealThreadCount(), 1, kMaxWorkers);
}

// A path keeps its bounds in a cache that its first reader fills. Writers
// on several threads may read one path (a capture drawn on pages of two
// parts), so every cache is filled before they start and only read after.
void SettlePaths(const std::vector<Page>& pages) {
    for (const Page& page : pages) {
        for (const Op& op : page.ops) {
            const QPainterPath* path = nullptr;
            if (const auto* p = std::get_if<PathOp>(&op))
                path = &p->path;
            else if (const auto* c = std::get_if<ClipOp>(&op))
                path = &c->path;
            if (path) {
                path->boundingRect();
                path->controlPointRect();
            }
        }
    }
}

// Writes the pages of one part with a writer of its own into `file`.
// `pageDone` is called after every page and returns false to stop (with no
// error of the part's own).
bool WritePart(const Document& doc, PageRange range, const QString& creator, const Written& sizes, QFileDevice& file,
               const std::function<bool()>& pageDone, QString& error) {
    // Qt's writer takes and frees its large blocks for every page: they come
    // out of the reserve, which outlives the writer, and go back into it.
    const Platform::HeapReserve reserve(kWriterHeapReserve);
    QPdfWriter writer(&file);
    writer.setResolution(72);  // painter units are PDF points
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer.setCreator(creator);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    PdfTextShapes shapes;
    for (size_t i = range.first; i < range.end; ++i) {
        const QSizeF size = sizes.pageSizes[i];
        const double shrink = Shrink(doc.pages[i]);
        writer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        if (i == range.first) {
            if (!painter.begin(&writer)) {
                error = QStringLiteral("The PDF writer could not start.");
                return false;
            }
        } else if (!writer.newPage()) {
            error = QStringLiteral("The PDF writer could not start a page.");
            return false;
        }
        painter.resetTransform();
        painter.setClipping(false);
        if (shrink != 1.0)
            painter.scale(1.0 / shrink, 1.0 / shrink);
        PlayPage(doc, doc.pages[i], painter, shapes);
        if (!pageDone())
            return false;
    }
    if (!painter.end()) {
        error = QStringLiteral("The PDF writer could not finish.");
        return false;
    }
    if (!file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

std::vector<PageRange> PlanParts(const Document& doc, int workers, int minPages) {
    const size_t pages = doc.pages.size();
    minPages = std::max(minPages, 1);
    const size_t count = std::max<size_t>(1, std::min<size_t>(size_t(std::max(workers, 1)), pages / size_t(minPages)));
    if (count == 1)
        return {PageRange{0, pages}};
    std::vector<double> before(pages + 1, 0.0);  // weight of the pages before each page
    for (size_t i = 0; i < pages; ++i)
        before[i + 1] = before[i] + Weight(doc, doc.pages[i]);
    std::vector<PageRange> parts;
    size_t first = 0;
    for (size_t k = 1; k <= count; ++k) {
        size_t end = pages;
        if (k < count) {
            const double target = before[pages] * double(k) / double(count);
            end = size_t(std::lower_bound(before.begin(), before.end(), target) - before.begin());
            // Every part keeps its least pages, and leaves the rest theirs.
            end = std::clamp(end, first + size_t(minPages), pages - (count - k) * size_t(minPages));
        }
        parts.push_back({first, end});
        first = end;
    }
    return parts;
}

namespace {

// The size and magnification every page is written at, and one temporary
// file for each part.
bool PrepareWritten(const Document& doc, size_t partCount, Written& written, QString& error) {
    written = Written();
    for (const Page& page : doc.pages) {
        const double shrink = Shrink(page);
        written.pageSizes.push_back(page.size / shrink);
        written.userUnits.push_back(page.userUnit * shrink);
    }
    for (size_t i = 0; i < partCount; ++i) {
        // Qt's writer writes to a file rather than to memory, and the
        // finishing reads it from there: a large book's unfinished file is
        // not held in memory beside its drawing.
        auto file = std::make_unique<QTemporaryFile>();
        if (!file->open()) {
            error = file->errorString();
            return false;
        }
        written.parts.push_back(std::move(file));
    }
    return true;
}

// The writers of the parts, each on a thread of its own, and how far they
// are: the calling thread waits for them and tells the progress.
class SideBySideWriters {
public:
    SideBySideWriters(const Document& doc, const std::vector<PageRange>& parts, const QString& creator,
                      Written& written)
        : doc_(doc), parts_(parts), creator_(creator), written_(written), errors_(parts.size()),
          running_(parts.size()) {}

    void Start() {
        for (size_t i = 0; i < parts_.size(); ++i)
            threads_.emplace_back([this, i] { writePart(i); });
    }

    // Until every writer has ended; `progress` is called from here, so a
    // window showing it is painted from the calling thread.
    void Wait(const std::function<void(int page, int pages)>& progress) {
        const int total = int(doc_.pages.size());
        {
            std::unique_lock lock(mutex_);
            while (running_ > 0) {
                finished_.wait_for(lock, std::chrono::milliseconds(50));
                const int now = done_.load(std::memory_order_relaxed);
                if (progress && now != reported_) {
                    lock.unlock();
                    progress(now, total);
                    reported_ = now;
                    lock.lock();
                }
            }
        }
        for (std::thread& t : threads_)
            t.join();
        if (progress && !failed_ && reported_ != total)
            progress(total, total);
    }

    // False with the first part's reason when a writer failed.
    bool Succeeded(QString& error) const {
        if (!failed_)
            return true;
        for (const QString& e : errors_)
            if (!e.isEmpty()) {
                error = e;
                return false;
            }
        error = QStringLiteral("The PDF writer failed.");
        return false;
    }

private:
    void writePart(size_t i) {
        bool ok = false;
        try {
            const auto pageDone = [this] {
                done_.fetch_add(1, std::memory_order_relaxed);
                return !failed_.load(std::memory_order_relaxed);
            };
            ok = WritePart(doc_, parts_[i], creator_, written_, *written_.parts[i], pageDone, errors_[i]);
        } catch (const std::exception& e) {
            errors_[i] = QString::fromLocal8Bit(e.what());
        }
        if (!ok)
            failed_ = true;
        const std::lock_guard lock(mutex_);
        --running_;
        finished_.notify_all();
    }

    const Document& doc_;
    const std::vector<PageRange>& parts_;
    const QString& creator_;
    Written& written_;
    std::vector<QString> errors_;
    std::atomic<int> done_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
    size_t running_;
    int reported_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace

bool WritePages(const Document& doc, const QString& creator, int workers,
                const std::function<void(int page, int pages)>& progress, Written& written, QString& error) {
    const std::vector<PageRange> parts = PlanParts(doc, WorkerCount(workers));
    if (!PrepareWritten(doc, parts.size(), written, error))
        return false;
    if (parts.size() == 1) {
        int done = 0;
        const int total = int(doc.pages.size());
        const auto pageDone = [&] {
            if (progress)
                progress(++done, total);
            return true;
        };
        return WritePart(doc, parts.front(), creator, written, *written.parts.front(), pageDone, error);
    }
    SettlePaths(doc.pages);
    SettlePaths(doc.captures);
    SideBySideWriters writers(doc, parts, creator, written);
    writers.Start();
    writers.Wait(progress);
    return writers.Succeeded(error);
}

}  // namespace PdfPageWriter
