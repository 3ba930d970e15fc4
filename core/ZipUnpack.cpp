#include "core/ZipUnpack.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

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

QFile::Permissions unixPermissions(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return {};
    const unsigned mode = (attributes >> 16) & 0777;
    QFile::Permissions p;
    if (mode & 0400) p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & 0200) p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & 0100) p |= QFile::ExeOwner | QFile::ExeUser;
    if (mode & 0040) p |= QFile::ReadGroup;
    if (mode & 0020) p |= QFile::WriteGroup;
    if (mode & 0010) p |= QFile::ExeGroup;
    if (mode & 0004) p |= QFile::ReadOther;
    if (mode & 0002) p |= QFile::WriteOther;
    if (mode & 0001) p |= QFile::ExeOther;
    return p;
}

bool extractFile(zip_t* archive, zip_uint64_t index, const QString& target) {
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return false;
    QFile out(target);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char buffer[64 * 1024];
    while (ok) {
        const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
            ok = out.write(buffer, n) == n;
    }
    zip_fclose(entry);
    out.close();
    if (!ok) {
        out.remove();
        return false;
    }
    if (const QFile::Permissions p = unixPermissions(archive, index); p != QFile::Permissions())
        out.setPermissions(p);
    return true;
}

}  // namespace

int UnzipArchive(const QByteArray& archive, const QString& targetFolder) {
    if (archive.isEmpty() || !QDir().mkpath(targetFolder))
        return 0;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return 0;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return 0;
    }
    const QString root = QDir(targetFolder).absolutePath() + "/";
    int written = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            continue;
        const QString relative = safeRelativePath(QString::fromUtf8(rawName));
        if (relative.isEmpty())
            continue;
        const QString target = root + relative;
        if (relative.endsWith('/')) {
            if (QDir().mkpath(target))
                ++written;
        } else if (extractFile(zip, zip_uint64_t(i), target)) {
            ++written;
        }
    }
    zip_discard(zip);  // also frees the source
    return written;
}
