/*
 * Serves typed values from one process-wide Store that Registry objects share under its mutex; an
 * object itself holds just its open key. Readers and writers both go through current(), which
 * reloads the memory copy when the file's stamp differs. A write changes that copy and queues a
 * Change, and writePending() replays the queue on a freshly read file. Flush, the destructor and a
 * switch of store file set that off.
 */
#include "platform/Registry.h"

#include <QDateTime>
#include <QFileInfo>
#include <mutex>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

QString& storeOverride() {
    static QString path;
    return path;
}

// What the file looked like when it was last read or written.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;  // ms since the epoch
    bool operator==(const FileStamp&) const = default;
};

// A missing file gives the default stamp, so one that appears or vanishes later compares as
// changed.
FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// A change not yet in the file: a value set, or taken out.
struct Change {
    QString key, name, value;
    bool erase = false;
    void ApplyTo(IniFile& ini) const {
        if (erase)
            ini.DeleteKey(key, name);
        else
            ini.WriteString(key, name, value);
    }
};

// The memory copy of one store file.
struct Store {
    // Held by the Registry methods around each use of the store. The methods below take no lock
    // themselves, and a Registry method must not call another locking one while holding it: the
    // mutex is not recursive and would deadlock.
    std::mutex lock;
    QString path;
    bool loaded = false;
    FileStamp stamp;
    IniFile ini;  // the file with the pending changes applied
    // Kept in order: on replay a later change to the same value wins.
    std::vector<Change> pending;
    int writes = 0;

    // The file with the changes applied; false when it cannot be written.
    bool writePending() {
        // Objects that only read thus leave the file alone when they go.
        if (pending.empty())
            return true;
        IniFile fresh(path);
        fresh.SetFileName(path);
        for (const Change& change : pending)
            change.ApplyTo(fresh);
        Platform::ForceDirectories(Platform::ExtractFilePath(path));
        ++writes;
        if (!fresh.UpdateFile())
            return false;
        pending.clear();
        ini = std::move(fresh);
        // Without the new stamp, current() would take our own write for a foreign one and read the
        // file again.
        stamp = stampOf(path);
        return true;
    }

    // The memory copy of the current store file, read again when the file
    // changed; changes meant for an earlier file are written there first.
    IniFile& current() {
        const QString file = Registry::StoreFile();
        if (loaded && file != path) {
            writePending();
            // What the earlier file would not take is dropped here, so that it cannot end up in
            // the new one.
            pending.clear();
            loaded = false;
        }
        // Taken before the read: a write that slips in between leaves an older stamp here, and the
        // next call reads again.
        const FileStamp now = stampOf(file);
        if (!loaded || now != stamp) {
            ini = IniFile(file);
            ini.SetFileName(file);
            // Values not yet in the file stay visible after a reload.
            for (const Change& change : pending)
                change.ApplyTo(ini);
            path = file;
            stamp = now;
            loaded = true;
        }
        return ini;
    }

    void change(Change c) {
        // current() comes before the queueing: it may write out and empty the queue for an earlier
        // file, and a change queued sooner would land there.
        c.ApplyTo(current());
        pending.push_back(std::move(c));
    }
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

// Writes the changes of other objects too, as the queue is shared. After a failure they stay in
// the store, which outlives this object.
Registry::~Registry() { Flush(); }

bool Registry::Flush() {
    Store& s = store();
    std::lock_guard guard(s.lock);
    return s.writePending();
}

int Registry::FileWrites() {
    Store& s = store();
    std::lock_guard guard(s.lock);
    return s.writes;
}

QString Registry::StoreFile() {
    if (!storeOverride().isEmpty())
        return storeOverride();
    return Platform::AppDataFolder() + "/quorvane/registry.ini";
}

void Registry::SetStoreFile(const QString& path) {
    Store& s = store();
    std::lock_guard guard(s.lock);
    s.writePending();
    s.pending.clear();
    s.loaded = false;
    storeOverride() = path;
}

// "/Software/Quorvane/" becomes "Software\Quorvane"; a path of separators alone becomes "", which
// counts as no open key.
QString Registry::normalizeKey(const QString& key) {
    QString k = key;
    k.replace('/', '\\');
    while (k.startsWith('\\'))
        k.remove(0, 1);
    while (k.endsWith('\\'))
        k.chop(1);
    return k;
}

bool Registry::KeyExists(const QString& key) const {
    const QString k = normalizeKey(key);
    Store& s = store();
    std::lock_guard guard(s.lock);
    // A key also exists through a key below it: "A\B" proves "A". The added separator keeps "AB"
    // from doing so.
    for (const QString& section : s.current().Sections())
        if (section.compare(k, Qt::CaseInsensitive) == 0 || section.startsWith(k + '\\', Qt::CaseInsensitive))
            return true;
    return false;
}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    const QString k = normalizeKey(key);
    if (!canCreate && !KeyExists(k))
        return false;
    // A refused open returns earlier and leaves the previous key open. Creating queues no change
    // by itself; only writing a value does.
    currentKey_ = k;
    return true;
}

void Registry::CloseKey() { currentKey_.clear(); }

QString Registry::raw(const QString& name, QChar type, bool* found) const {
    *found = false;
    if (currentKey_.isEmpty())
        return QString();
    Store& s = store();
    std::lock_guard guard(s.lock);
    const QString value = s.current().ReadString(currentKey_, name, QString());
    // "i:42" asked for as 'i' gives "42", asked for as 's' counts as not found; "s:" is a found,
    // empty string.
    if (value.size() < 2 || value[0] != type || value[1] != ':')
        return QString();
    *found = true;
    return value.mid(2);
}

bool Registry::ValueExists(const QString& name) const {
    if (currentKey_.isEmpty())
        return false;
    Store& s = store();
    std::lock_guard guard(s.lock);
    return s.current().ValueExists(currentKey_, name);
}

QString Registry::ReadString(const QString& name, const QString& def) const {
    bool found = false;
    const QString v = raw(name, 's', &found);
    return found ? v : def;
}

int Registry::ReadInteger(const QString& name, int def) const {
    bool found = false;
    const QString v = raw(name, 'i', &found);
    bool ok = false;
    const int n = v.toInt(&ok);
    // Text that does not fit an int, such as "i:3000000000", gives the default as well.
    return found && ok ? n : def;
}

bool Registry::ReadBool(const QString& name, bool def) const {
    bool found = false;
    const QString v = raw(name, 'b', &found);
    return found ? v == "1" : def;
}

double Registry::ReadFloat(const QString& name, double def) const {
    bool found = false;
    const QString v = raw(name, 'f', &found);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return found && ok ? d : def;
}

bool Registry::writeRaw(const QString& name, QChar type, const QString& text) {
    if (currentKey_.isEmpty())
        return false;
    const QString value = QString(type) + ':' + text;
    Store& s = store();
    std::lock_guard guard(s.lock);
    IniFile& ini = s.current();
    // Nothing is queued for an equal value, which spares a file write. The new text is compared
    // trimmed, so "s:abc " over a stored "s:abc" is no change.
    if (ini.ValueExists(currentKey_, name) && ini.ReadString(currentKey_, name, QString()) == value.trimmed())
        return true;
    s.change({currentKey_, name, value, false});
    return true;
}

bool Registry::WriteString(const QString& name, const QString& value) {
    // A line break would end the ini line: it is stored as a blank.
    QString text = value;
    text.replace('\n', ' ').replace('\r', ' ');
    return writeRaw(name, 's', text);
}

bool Registry::WriteInteger(const QString& name, int value) { return writeRaw(name, 'i', QString::number(value)); }
bool Registry::WriteBool(const QString& name, bool value) { return writeRaw(name, 'b', value ? "1" : "0"); }
bool Registry::WriteFloat(const QString& name, double value) {
    // 17 significant digits bring every finite double back exactly.
    return writeRaw(name, 'f', QString::number(value, 'g', 17));
}

bool Registry::DeleteValue(const QString& name) {
    if (currentKey_.isEmpty())
        return false;
    Store& s = store();
    std::lock_guard guard(s.lock);
    if (!s.current().ValueExists(currentKey_, name))
        return false;
    s.change({currentKey_, name, QString(), true});
    return true;
}
