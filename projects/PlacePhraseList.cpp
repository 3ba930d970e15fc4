/*
 * Keeps a sorted list of lines and finds them by name through a hash built on demand. Loading
 * passes each non-empty line through Add, so a file need not be sorted and its repeated lines are
 * dropped. Add empties the hash, and the next IndexOfName refills it.
 */
#include "projects/PlacePhraseList.h"

#include <QFileInfo>
#include <algorithm>

#include "core/FileBytes.h"
#include "platform/TextCodec.h"

namespace {
int compareLines(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
}
}  // namespace

bool PlacePhraseList::Add(const QString& line) {
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), line,
                                     [](const QString& a, const QString& b) { return compareLines(a, b) < 0; });
    // Collation may rank different texts as equal, so the whole run of equal-ranked lines is
    // compared before the line counts as new.
    for (auto it = at; it != lines_.end() && compareLines(*it, line) == 0; ++it)
        if (it->compare(line, Qt::CaseInsensitive) == 0)
            return false;
    lines_.insert(at, line);
    byName_.clear();
    return true;
}

QString PlacePhraseList::Name(int index) const {
    const QString& line = lines_.at(index);
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? line : line.left(eq);
}

QString PlacePhraseList::Phrase(int index) const {
    const QString& line = lines_.at(index);
    const qsizetype eq = line.indexOf('=');
    // "a=b=c" gives the name "a" and the phrase "b=c"; a line without "=" is all name.
    return eq < 0 ? QString() : line.mid(eq + 1);
}

int PlacePhraseList::IndexOfName(const QString& name) const {
    if (byName_.isEmpty() && !lines_.isEmpty()) {
        byName_.reserve(lines_.size());
        // Goes backwards because insert replaces the value of a key: with one name at 3 and 4,
        // index 3 is stored last and stays.
        for (int i = int(lines_.size()) - 1; i >= 0; --i)
            byName_.insert(Name(i).toCaseFolded(), i);
    }
    return byName_.value(name.toCaseFolded(), -1);
}

bool PlacePhraseList::LoadFromFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    if (!ReadNamedFile(path, Platform::kLargestTextFile, bytes))
        return false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    Platform::ForEachTextLine(text, [this](QStringView line) {
        if (!line.isEmpty())
            Add(line.toString());
    });
    return true;
}

bool PlacePhraseList::SaveToFile(const QString& path, int* systemError) const {
    QString text;
    for (const QString& line : lines_)
        text += line + QLatin1String("\r\n");
    return Platform::WriteTextFile(path, text, Platform::TextEncoding::Utf8Bom, systemError);
}
