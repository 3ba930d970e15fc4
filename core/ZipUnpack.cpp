#include "core/ZipUnpack.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace {

constexpr qint64 kMostUnpacked = qint64(1) << 30;
constexpr qint64 kMostRatio = 100;

// The entry's path below the folder, "/"-separated; "" when it would leave it.
QString safeRelativePath(QString name) {
    name.replace('\\', '/');
    if (name.isEmpty() || name.startsWith('/') || (name.size() >= 2 && name[1] == ':'))
        return QString();
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return QString();
    return parts.join('/') + (name.endsWith('/') ? "/" : "");
}

// Whether the archive marks the entry executable by its owner (a Unix
// archive's mode bits).
bool isExecutable(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
           system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0100) != 0;
}

// The rights the user's file mask lets a new program have.
mode_t programRights() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0777 & ~mask;
}

// Writes the entry through a temporary file that replaces the target only
// when the entry came out whole: as many bytes as the archive gives for it
// and its checksum right (libzip checks it at the entry's end). `budget`
// is what the archive may still unpack to.
bool extractFile(zip_t* archive, zip_uint64_t index, zip_uint64_t size, const QString& target, qint64& budget) {
    if (!Platform::ForceDirectories(QFileInfo(target).absolutePath()))
        return false;
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return false;
    Platform::AtomicFile out(target);
    if (isExecutable(archive, index))
        out.SetRights(programRights());
    bool ok = out.open();
    zip_uint64_t total = 0;
    char buffer[64 * 1024];
    while (ok) {
        const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else {
            total += zip_uint64_t(n);
            budget -= n;
            ok = total <= size && budget >= 0 && out.write(buffer, n) == n;
        }
    }
    zip_fclose(entry);
    if (!ok || total != size) {
        out.cancel();
        return false;
    }
    return out.commit();
}

}  // namespace

qint64 UnzipLimit(qint64 archiveSize) { return std::min(kMostUnpacked, archiveSize * kMostRatio); }

UnzipResult UnzipArchive(const QByteArray& archive, const QString& targetFolder) {
    UnzipResult result;
    if (archive.isEmpty())
        return result;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return result;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return result;
    }
    struct Entry {
        zip_uint64_t index;
        QString relative;
        zip_uint64_t size;
    };
    std::vector<Entry> entries;
    // The sizes the archive claims decide before anything is written;
    // while unpacking, no entry may give more than it claimed.
    qint64 budget = UnzipLimit(archive.size());
    qint64 claimed = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            continue;
        const QString relative = safeRelativePath(QString::fromUtf8(rawName));
        if (relative.isEmpty())
            continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_uint64_t size = 0;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            size = stat.size;
        else if (!relative.endsWith('/'))
            size = zip_uint64_t(budget) + 1;  // unknown: cannot be allowed
        claimed += qint64(std::min<zip_uint64_t>(size, zip_uint64_t(budget) + 1));
        if (claimed > budget) {
            result.TooLarge = true;
            zip_discard(zip);
            return result;
        }
        entries.push_back({zip_uint64_t(i), relative, size});
    }

    if (!Platform::ForceDirectories(targetFolder)) {
        zip_discard(zip);
        return result;
    }
    const QString root = QDir(targetFolder).absolutePath() + "/";
    for (const Entry& entry : entries) {
        const QString target = root + entry.relative;
        bool written = false;
        if (entry.relative.endsWith('/'))
            written = Platform::ForceDirectories(target);
        else
            written = extractFile(zip, entry.index, entry.size, target, budget);
        if (written)
            ++result.Written;
        else
            result.Failed << entry.relative;
    }
    zip_discard(zip);  // also frees the source
    return result;
}
