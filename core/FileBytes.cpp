#include "core/FileBytes.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <atomic>
#include <cmath>
#include <iterator>

#include "core/DateLocale.h"
#include "core/LangManager.h"
#include "core/ParallelChunks.h"
#include "platform/MessageService.h"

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

namespace {
// A size as the user reads it: "50 GB", "1,5 MB" (the interface language's
// decimal mark, whatever locale the process runs with).
// A size over a bound is rounded up at the digits shown, so that it never
// reads as the bound itself ("1,1 GB" for a byte over 1 GB, not "1,0 GB").
enum class Rounding { Nearest, Up };
QString sizeText(qint64 bytes, Rounding rounding = Rounding::Nearest) {
    static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes);
    int unit = 0;
    while (value >= 1024 && unit + 1 < int(std::size(kUnits))) {
        value /= 1024;
        ++unit;
    }
    const bool whole = unit == 0 || value >= 10 || value == std::floor(value);
    if (rounding == Rounding::Up) {
        const double scale = whole ? 1 : 10;
        value = std::ceil(value * scale) / scale;
    }
    return InterfaceLocale().toString(value, 'f', whole ? 0 : 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}
}  // namespace

QString SkippedFileText(const QString& path, Platform::FileRefusal refusal, qint64 limit, const QString& shown) {
    const QString named = shown.isEmpty() ? path : shown;
    if (refusal != Platform::FileRefusal::TooLarge)
        return LangManager().FormatText(QStringLiteral("PLIK_NIE_JEST_ZWYKLYM"), named);
    qint64 size = limit + 1;
    Platform::RegularFileStatus(path, limit, &size);
    return LangManager().FormatText(QStringLiteral("PLIK_ZA_DUZY"), named, sizeText(size, Rounding::Up),
                                    sizeText(limit));
}

// Each skipped file is told once in a run where asked: a chart drawn again
// after every change would otherwise repeat the message.
void TellSkippedFile(const QString& path, Platform::FileRefusal refusal, qint64 limit, SkipNotice notice) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        QMutexLocker lock(&mutex);
        if (told.contains(path) && notice == SkipNotice::OncePerRun)
            return;
        told.insert(path);
    }
    const auto tell = [text = SkippedFileText(path, refusal, limit)] { Msg::ShowError(text); };
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        tell();
    else  // boxes belong to the main thread
        QMetaObject::invokeMethod(application, tell, Qt::QueuedConnection);
}

bool OpenNamedFile(const QString& path, qint64 limit, QFile& file) {
    const Platform::FileRefusal refusal = Platform::OpenRegularFile(path, limit, file);
    if (Platform::IsSkipped(refusal))
        TellSkippedFile(path, refusal, limit);
    return refusal == Platform::FileRefusal::None;
}

Platform::FileRefusal ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes, SkipNotice notice,
                                    QString* error) {
    const Platform::FileRefusal refusal = Platform::ReadRegularFile(path, limit, bytes, error);
    if (Platform::IsSkipped(refusal))
        TellSkippedFile(path, refusal, limit, notice);
    return refusal;
}

bool ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes) {
    return ReadNamedFile(path, limit, bytes, SkipNotice::OncePerRun) == Platform::FileRefusal::None;
}

bool NamedFileReadable(const QString& path, qint64 limit) {
    QFile file;
    return OpenNamedFile(path, limit, file);
}
