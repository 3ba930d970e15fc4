#include "platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace Platform {

namespace {

// Entries are a few kilobytes; anything larger is no entry of a program.
constexpr qint64 kEntryBound = 256 * 1024;
// How deep the subfolders of "applications" are searched (vendor folders
// are one level; a link to a folder above must not lead round for ever).
constexpr int kSubfolderDepth = 3;

QStringList dataFolders() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home};
    folders += system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

bool isRegularFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile();  // a folder, pipe or device is not
}

QString findIn(const QString& folder, const QString& desktopId, int depth) {
    const QString direct = folder + QLatin1Char('/') + desktopId;
    if (isRegularFile(direct))
        return direct;
    const qsizetype dash = desktopId.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        QString vendor = desktopId;
        vendor[dash] = QLatin1Char('/');
        if (isRegularFile(folder + QLatin1Char('/') + vendor))
            return folder + QLatin1Char('/') + vendor;
    }
    if (depth >= kSubfolderDepth)
        return {};
    const QStringList subfolders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subfolders) {
        const QString found = findIn(folder + QLatin1Char('/') + sub, desktopId, depth + 1);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The value escapes of desktop entries: \s \n \t \r \\.
QString unescapeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += n; break;  // "\\" and anything else stands for itself
        }
    }
    return out;
}

// The first word of an Exec command: a quoted one ends at its closing
// quote, inside which a backslash takes the next character as it is.
QString firstWord(const QString& command) {
    qsizetype i = 0;
    while (i < command.size() && command[i].isSpace())
        ++i;
    QString word;
    if (i < command.size() && command[i] == QLatin1Char('"')) {
        for (++i; i < command.size() && command[i] != QLatin1Char('"'); ++i) {
            if (command[i] == QLatin1Char('\\') && i + 1 < command.size())
                ++i;
            word += command[i];
        }
        return word;
    }
    for (; i < command.size() && !command[i].isSpace(); ++i)
        word += command[i];
    return word;
}

}  // namespace

QString FindDesktopEntry(const QString& desktopId) {
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/')) || desktopId.startsWith(QLatin1Char('.')))
        return {};
    for (const QString& folder : dataFolders()) {
        const QString found = findIn(folder + QStringLiteral("/applications"), desktopId, 0);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString DesktopEntryProgram(const QString& entryFile) {
    if (!isRegularFile(entryFile))
        return {};
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.read(kEntryBound)).split(QLatin1Char('\n'));
    bool inEntry = false;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !line.startsWith(QLatin1String("Exec")))
            continue;
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        if (key != QLatin1String("Exec"))
            continue;  // "ExecSomething", or no "=" at all
        return firstWord(unescapeValue(line.section(QLatin1Char('='), 1).trimmed()));
    }
    return {};
}

bool ProgramCanStart(const QString& program) {
    if (program.isEmpty())
        return false;
    if (!program.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

bool DesktopProgramCannotStart(const QString& desktopId) {
    const QString entry = FindDesktopEntry(desktopId);
    return !entry.isEmpty() && !ProgramCanStart(DesktopEntryProgram(entry));
}

}  // namespace Platform
