#pragma once
#include <QString>
#include <QVariant>

// Stands in for the current user's registry: typed values kept in one ini
// file, "registry.ini" under the maker's folder in the user's config folder.
// A key path such as "\Software\Quorvane\Drzewo" is a section; each value is
// stored as its type letter, ":" and its text (s: text, i: integer,
// b: truth value, f: decimal number).
//
// The store is kept in memory (read again when another program changed the
// file). Writes change the memory copy; the file is written once for a
// batch of changes: when the Registry object that made them goes, or at
// Flush. It is then read afresh, the changes are applied and the whole file
// is replaced through a temporary file, so values another program wrote
// meanwhile stay and a crash never leaves half a file. A value written as
// it stands is no change.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = default;
    Registry& operator=(const Registry&) = default;
    ~Registry();

    // Writes the changes not yet in the file. False when it cannot be written
    // (the changes are kept for the next try).
    static bool Flush();
    // How many times the file has been written in this process.
    static int FileWrites();

    // The store's file; tests point it elsewhere with SetStoreFile.
    static QString StoreFile();
    static void SetStoreFile(const QString& path);

    // Opens a key; with canCreate a missing key is created. False when the
    // key does not exist and may not be created.
    bool OpenKey(const QString& key, bool canCreate);
    void CloseKey();
    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& name) const;

    // Readers return the default when the value is missing or of another type.
    QString ReadString(const QString& name, const QString& def = QString()) const;
    int ReadInteger(const QString& name, int def = 0) const;
    bool ReadBool(const QString& name, bool def = false) const;
    double ReadFloat(const QString& name, double def = 0) const;

    // Writers need an open key; the file is written with the batch.
    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, int value);
    bool WriteBool(const QString& name, bool value);
    bool WriteFloat(const QString& name, double value);

    bool DeleteValue(const QString& name);

private:
    static QString normalizeKey(const QString& key);
    QString raw(const QString& name, QChar type, bool* found) const;
    bool writeRaw(const QString& name, QChar type, const QString& text);

    QString currentKey_;
};
