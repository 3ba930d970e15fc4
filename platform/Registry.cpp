#include "platform/Registry.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {
QString& storeOverride() {
    static QString path;
    return path;
}
}  // namespace

QString Registry::StoreFile() {
    if (!storeOverride().isEmpty())
        return storeOverride();
    return Platform::AppDataFolder() + "/quorvane/registry.ini";
}

void Registry::SetStoreFile(const QString& path) { storeOverride() = path; }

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
    const IniFile store(StoreFile());
    for (const QString& section : store.Sections())
        if (section.compare(k, Qt::CaseInsensitive) == 0 ||
            section.startsWith(k + '\\', Qt::CaseInsensitive))
            return true;
    return false;
}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    const QString k = normalizeKey(key);
    if (!canCreate && !KeyExists(k))
        return false;
    currentKey_ = k;
    return true;
}

void Registry::CloseKey() { currentKey_.clear(); }

QString Registry::raw(const QString& name, QChar type, bool* found) const {
    *found = false;
    if (currentKey_.isEmpty())
        return QString();
    const IniFile store(StoreFile());
    const QString value = store.ReadString(currentKey_, name, QString());
    if (value.size() < 2 || value[0] != type || value[1] != ':')
        return QString();
    *found = true;
    return value.mid(2);
}

bool Registry::ValueExists(const QString& name) const {
    if (currentKey_.isEmpty())
        return false;
    return IniFile(StoreFile()).ValueExists(currentKey_, name);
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
    const QString file = StoreFile();
    Platform::ForceDirectories(Platform::ExtractFilePath(file));
    IniFile store(file);
    store.SetFileName(file);
    store.WriteString(currentKey_, name, QString(type) + ':' + text);
    return store.UpdateFile();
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
    return writeRaw(name, 'f', QString::number(value, 'g', 17));
}

bool Registry::DeleteValue(const QString& name) {
    if (currentKey_.isEmpty())
        return false;
    const QString file = StoreFile();
    IniFile store(file);
    if (!store.ValueExists(currentKey_, name))
        return false;
    store.DeleteKey(currentKey_, name);
    return store.UpdateFile();
}
