#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/BlankText.h"

// The store behind every project file: the file's lines, each
// section + "_" + key + "=" + value, kept in order. One exchange call per
// value moves it between the lines and a variable: the same call sequence
// loads (load = true) or saves (load = false) a project, so an edition's
// file format is the order of its calls.
//
// Files are UTF-16LE with a byte-order mark and CR LF after every line.
// Lookups take the first line whose name (the text before its first "=")
// equals section + "_" + trimmed key, ignoring letter case (found through
// an index of the names, so that a file of many keys reads in linear time).
// A missing key or a malformed number keeps the variable's current value.
class XJ_Settings {
public:
    // Far beyond any project: a chart at the reader's 10,000 boxes, each
    // with a description of a page, is some 40 MB in UTF-16; real projects
    // are some kilobytes. A file of the bound is read in about a second and
    // takes three times its size in memory.
    static constexpr qint64 kLargestProjectFile = 64LL * 1024 * 1024;

    XJ_Settings() = default;

    void Clear();
    // Replaces the lines by the file's; a missing file leaves them as they are.
    // False when the file exists but is not read: a file that is no regular
    // file or is beyond kLargestProjectFile (a pipe, a device) is never
    // opened, and told with its path (as OpenNamedFile tells, core/FileBytes.h);
    // one the system will not open is told with the system's words.
    bool LoadFromFile(const QString& fileName);
    // Writes the lines in place of the file, whole or not at all; false
    // when it cannot be written, and SaveError says why.
    bool SaveToFile(const QString& fileName) const;
    // errno of the last save that failed (0 after one that succeeded), for
    // the message (TellSaveFailed).
    int SaveError() const { return saveError_; }
    // The lines to change: the index of their names is made again at the
    // next lookup (ask for the list again to change it after a lookup).
    QStringList& ActiveList();
    const QStringList& ActiveList() const { return lines_; }

    bool KeyExists(const QString& section, const QString& key) const;
    QString ReadText(const QString& section, const QString& key, const QString& def) const;
    int ReadInt(const QString& section, const QString& key, int def) const;
    qint64 ReadInt64(const QString& section, const QString& key, qint64 def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadDouble(const QString& section, const QString& key, double def) const;

    void ExchangeText(bool load, const QString& section, const QString& key, QString& value);
    void ExchangeTextDefault(bool load, const QString& section, const QString& key, const QString& def,
                             QString& value);
    void ExchangeInt(bool load, const QString& section, const QString& key, int& value);
    void ExchangeIntDefault(bool load, const QString& section, const QString& key, int def, int& value);
    void ExchangeColor(bool load, const QString& section, const QString& key, int& value);
    void ExchangeColorDefault(bool load, const QString& section, const QString& key, int def, int& value);
    void ExchangeInt64(bool load, const QString& section, const QString& key, qint64& value);
    void ExchangeBool(bool load, const QString& section, const QString& key, bool& value);
    void ExchangeDouble(bool load, const QString& section, const QString& key, double& value);

    // The stored text of a double: up to 15 significant digits, no digit
    // grouping, "#" as the decimal mark (2.5 is "2#5"), whatever the locale.
    static QString DoubleToText(double value);
    // "#" read as the locale's decimal mark; false when not a number.
    static bool TextToDouble(const QString& text, double& value);

private:
    // A line's name (the text before its first "=") as the index keys it: a
    // view of the line itself, compared and hashed without letter case, so
    // that indexing a file of millions of lines copies none of its names.
    // Its hash is kept with it: names of other hashes met in a search of the
    // index are told apart without reading their lines.
    struct LineName {
        explicit LineName(QStringView name);
        QStringView text;
        size_t folded;  // the hash of the case-folded name
        friend bool operator==(const LineName& a, const LineName& b) {
            return a.folded == b.folded && a.text.compare(b.text, Qt::CaseInsensitive) == 0;
        }
    };
    friend size_t qHash(const LineName& name, size_t seed) { return qHash(name.folded, seed); }

    // The value of the first matching line; false when none matches.
    bool find(const QString& section, const QString& key, QString& value) const;
    void append(const QString& section, const QString& key, const QString& value);
    // Adds the name of line `index` to the index (the first line of a name
    // is the one kept when the lines are indexed from the last to the first).
    void indexLine(qsizetype index) const;

    QStringList lines_;
    // The first line of each name, viewing the lines' own text; made when
    // first needed, again after the lines were handed out to change.
    mutable QHash<LineName, qsizetype> names_;
    mutable bool namesCurrent_ = false;
    mutable int saveError_ = 0;
};
