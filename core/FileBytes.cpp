#include "core/FileBytes.h"

#include <unistd.h>

#include <atomic>

#include "core/ParallelChunks.h"

namespace {
// Parts smaller than this are not worth a thread of their own.
constexpr size_t kPartBytes = 1024 * 1024;
}  // namespace

bool ReadWholeFile(QFile& file, QByteArray& bytes) {
    const qint64 size = file.size();
    const int descriptor = file.handle();
    // Pipes, devices and files of unknown size are read as a stream.
    if (file.isSequential() || descriptor < 0 || size < qint64(2 * kPartBytes) || file.pos() != 0) {
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    }
    bytes = QByteArray(qsizetype(size), Qt::Uninitialized);
    std::atomic<bool> whole{true};
    ForEachChunk(size_t(size), kPartBytes, [&](size_t begin, size_t end, size_t) {
        for (size_t at = begin; at < end;) {
            const ssize_t got = pread(descriptor, bytes.data() + at, end - at, off_t(at));
            if (got <= 0) {
                whole = false;
                return;
            }
            at += size_t(got);
        }
    });
    if (whole)
        return true;
    // A file that changed meanwhile, or an error: read it the plain way,
    // which tells the error.
    file.seek(0);
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
