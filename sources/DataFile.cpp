#include "sources/DataFile.h"

#include <QFileInfo>

#include "core/LangManager.h"

bool DataFileExists(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    // A status query: nothing is opened, so a pipe does not block here.
    return QFileInfo(path).isFile();
}

QString DataFileProblem(const QString& path) {
    if (DataFileExists(path))
        return QString();
    return LangManager().FormatText(QStringLiteral("BRAK_PLIKU"), path);
}
