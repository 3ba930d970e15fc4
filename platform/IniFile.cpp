/*
 * Keeps an INI document in memory as an ordered list of sections, each with its ordered lines, so
 * that it is written back in the order it was read. Loading feeds each line to addLine and then
 * builds index_, which maps a lower-case section name to its place in the list; lookups by section
 * go through that index. Writes and deletions change only the memory until UpdateFile or
 * SaveToFile is called. Code that adds or removes sections has to keep index_ in step.
 */
#include "platform/IniFile.h"

#include <QFile>

#include "platform/AtomicFile.h"

// When the file cannot be read the document stays empty and readRefusal_ holds the reason, which
// SaveToFile looks at before it writes. The encoding found here is the one used for saving.
IniFile::IniFile(const QString& fileName) : fileName_(fileName), readFrom_(fileName) {
    QString text;
    Platform::TextEncoding found = Platform::TextEncoding::Utf8;
    if (Platform::ReadTextFile(fileName, text, &found, &readRefusal_, kLargestIniFile)) {
        encoding_ = found;
        LoadFromText(text);
    }
}

void IniFile::LoadFromText(const QString& text) {
    Clear();
    // Points into sections_, which may move its elements as it grows; addLine sets it anew after
    // each section it adds, so an old address is not used.
    Section* current = nullptr;
    Platform::ForEachTextLine(text, [this, &current](QStringView line) { addLine(line, current); });
    rebuildIndex();
}

void IniFile::LoadFromLines(const QStringList& lines) {
    Clear();
    Section* current = nullptr;
    for (const QString& line : lines)
        addLine(line, current);
    rebuildIndex();
}

void IniFile::addLine(QStringView raw, Section*& current) {
    const QStringView line = raw.trimmed();
    // Blank lines and comments are not stored, so a document that is loaded and saved loses them.
    if (line.isEmpty() || line.startsWith(u';'))
        return;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
        // "[ Main ]" gives the name "Main". A name seen before still gets a section of its own
        // here; nothing is merged.
        sections_.push_back(Section{line.mid(1, line.size() - 2).trimmed().toString(), {}});
        current = &sections_.back();
        return;
    }
    if (!current)
        return;  // lines before the first section are ignored
    // Only the first '=' divides the line: "path = a=b" gives the name "path" and the value "a=b".
    // A line without one is kept whole as a value, so that saving writes it back, but lookups by
    // name pass over it.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        current->lines.push_back(Line{QString(), line.toString(), false});
    else
        current->lines.push_back(Line{line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString(), true});
}

void IniFile::rebuildIndex() {
    index_.clear();
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i) {
        const QString key = sections_[i].name.toLower();
        // Of several sections with the same name the first is the one that lookups reach; the
        // others are still listed and saved.
        if (!index_.contains(key))
            index_.insert(key, i);
    }
}

QStringList IniFile::ToLines() const {
    QStringList out;
    bool first = true;
    for (const Section& s : sections_) {
        if (!first)
            out << QString();
        first = false;
        out << '[' + s.name + ']';
        for (const Line& l : s.lines)
            out << (l.hasEquals ? l.ident + '=' + l.value : l.value);
    }
    return out;
}

QString IniFile::ToText() const {
    QStringList lines = ToLines();
    if (lines.isEmpty())
        return QString();
    return lines.join("\r\n") + "\r\n";
}

bool IniFile::UpdateFile(int* systemError) const { return SaveToFile(fileName_, systemError); }

bool IniFile::SaveToFile(const QString& fileName, int* systemError) const {
    if (systemError)
        *systemError = 0;
    // The error was cleared above, so an empty file name shows as false with error 0.
    if (fileName.isEmpty())
        return false;
    // What was left unread is not replaced by what little this document holds.
    if (Platform::IsSkipped(readRefusal_) && fileName == readFrom_) {
        if (systemError)
            *systemError = Platform::ReplaceError(fileName);  // a folder there: EISDIR
        return false;
    }
    return Platform::WriteTextFile(fileName, ToText(), encoding_, systemError);
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto it = index_.constFind(name.toLower());
    return it == index_.constEnd() ? nullptr : &sections_[*it];
}

// Finds the section or adds it at the end. The reference holds only until sections are next added
// or removed.
IniFile::Section& IniFile::sectionForWrite(const QString& name) {
    const auto it = index_.constFind(name.toLower());
    if (it != index_.constEnd())
        return sections_[*it];
    sections_.push_back(Section{name, {}});
    index_.insert(name.toLower(), static_cast<int>(sections_.size()) - 1);
    return sections_.back();
}

// Takes the first line of that name, in any case, so a repeated name further down is hidden by it.
const IniFile::Line* IniFile::findLine(const Section& s, const QString& ident) const {
    for (const Line& l : s.lines)
        if (l.hasEquals && l.ident.compare(ident, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

bool IniFile::SectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool IniFile::ValueExists(const QString& section, const QString& ident) const {
    const Section* s = findSection(section);
    return s && findLine(*s, ident);
}

QStringList IniFile::Sections() const {
    QStringList out;
    for (const Section& s : sections_)
        out << s.name;
    return out;
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (l.hasEquals)
                out << l.ident;
    return out;
}

// The default stands in only for a missing section or name; a name stored with nothing after its
// '=' gives an empty string.
QString IniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    const Section* s = findSection(section);
    if (!s)
        return def;
    const Line* l = findLine(*s, ident);
    return l ? l->value : def;
}

namespace {
// Reads decimal, or hexadecimal after "$" or "0x", with an optional sign before it: "-$10" is -16.
// On failure `value` is not touched.
bool parseProfileInt(const QString& text, int& value) {
    QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t = t.mid(1);
    }
    if (t.startsWith('$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("0x", Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    // The full unsigned 32-bit range is let through and wraps into int, so "$FFFFFFFF" reads as
    // -1.
    if (!ok || v > 0xFFFFFFFFLL)
        return false;
    value = static_cast<int>(negative ? -v : v);
    return true;
}
}  // namespace

int IniFile::ReadInteger(const QString& section, const QString& ident, int def) const {
    int value = def;
    return parseProfileInt(ReadString(section, ident, QString()), value) ? value : def;
}

bool IniFile::ReadBool(const QString& section, const QString& ident, bool def) const {
    // A number other than 0 counts as true; a word such as "true" is no number and gives the
    // default.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& ident, double def) const {
    QString text = ReadString(section, ident, QString()).trimmed();
    if (text.isEmpty())
        return def;
    bool ok = false;
    double v = text.toDouble(&ok);
    if (!ok) {
        // A decimal comma is tried only after the plain reading failed: "1,5" becomes 1.5, while
        // "1,234.5" turns into "1.234.5", fails again and gives the default.
        text.replace(',', '.');
        v = text.toDouble(&ok);
    }
    return ok ? v : def;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    Section& s = sectionForWrite(section);
    for (Line& l : s.lines) {
        if (l.hasEquals && l.ident.compare(ident, Qt::CaseInsensitive) == 0) {
            // The line keeps its place and the spelling of its name; only the value changes.
            l.value = value;
            return;
        }
    }
    s.lines.push_back(Line{ident, value, true});
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void IniFile::WriteFloat(const QString& section, const QString& ident, double value) {
    // Fifteen significant digits bring a decimal number of up to that length back unchanged, and
    // hide binary rounding: 0.1 is stored as "0.1".
    WriteString(section, ident, QString::number(value, 'g', 15));
}

void IniFile::EraseSection(const QString& section) {
    const QString key = section.toLower();
    // Removes every section of that name, repeated ones too. Those behind them move up, which
    // makes the stored positions wrong until the index is rebuilt.
    std::erase_if(sections_, [&](const Section& s) { return s.name.toLower() == key; });
    rebuildIndex();
}

void IniFile::DeleteKey(const QString& section, const QString& ident) {
    const auto it = index_.constFind(section.toLower());
    if (it == index_.constEnd())
        return;
    auto& lines = sections_[*it].lines;
    for (auto l = lines.begin(); l != lines.end(); ++l) {
        if (l->hasEquals && l->ident.compare(ident, Qt::CaseInsensitive) == 0) {
            // Only the first match goes, so a repeated name further down becomes the one that is
            // read. The loop must end here, as erasing makes its iterator invalid.
            lines.erase(l);
            return;
        }
    }
}

void IniFile::Clear() {
    sections_.clear();
    index_.clear();
}
