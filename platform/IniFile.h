#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/TextCodec.h"

// An ini document with the semantics of the Windows profile files that the
// program's settings and tables use: sections and idents compare without
// letter case (the first of equal names wins), the order of sections and
// lines is kept, values are trimmed, and nothing is escaped or split.
// Held in memory; UpdateFile writes it back.
class IniFile {
public:
    // The bound of the files read so: the program's settings are some
    // kilobytes, its language table of four languages some 220 KB, and a
    // start reads the settings file several times.
    static constexpr qint64 kLargestIniFile = 8LL * 1024 * 1024;

    IniFile() = default;
    // Reads the file when it exists (UTF-8, UTF-8 with BOM, UTF-16 with BOM)
    // and is a text file within kLargestIniFile (Platform::ReadTextFile);
    // ReadRefusal says why nothing was read. A file skipped so (a pipe, a
    // device, a file beyond the bound) is never written over by this
    // document.
    explicit IniFile(const QString& fileName);
    Platform::FileRefusal ReadRefusal() const { return readRefusal_; }

    void LoadFromText(const QString& text);
    void LoadFromLines(const QStringList& lines);
    QStringList ToLines() const;
    QString ToText() const;

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    void SetEncoding(Platform::TextEncoding encoding) { encoding_ = encoding; }
    Platform::TextEncoding Encoding() const { return encoding_; }
    // Writes the document to its file, whole or not at all; false when it
    // cannot be written, with errno of the failure in `systemError`.
    bool UpdateFile(int* systemError = nullptr) const;
    bool SaveToFile(const QString& fileName, int* systemError = nullptr) const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QStringList Sections() const;
    // The idents of a section, in order.
    QStringList ReadSection(const QString& section) const;

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    // True for any non-zero integer, as the profile functions read it.
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    double ReadFloat(const QString& section, const QString& ident, double def) const;

    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value);
    void WriteFloat(const QString& section, const QString& ident, double value);

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    void Clear();

private:
    struct Line {
        QString ident;  // empty for a line without "="
        QString value;  // the whole line when there is no "="
        bool hasEquals = false;
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };

    // One line of the file into the document; `current` is the section it
    // belongs to (none before the first).
    void addLine(QStringView line, Section*& current);
    const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    const Line* findLine(const Section& s, const QString& ident) const;
    void rebuildIndex();

    QString fileName_;
    QString readFrom_;  // the file the constructor read, or skipped
    Platform::FileRefusal readRefusal_ = Platform::FileRefusal::Missing;
    Platform::TextEncoding encoding_ = Platform::TextEncoding::Utf8;
    std::vector<Section> sections_;
    QHash<QString, int> index_;  // lower-case name -> first section of that name
};
