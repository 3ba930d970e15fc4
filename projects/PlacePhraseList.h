#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// The place phrases of the book narrative: lines "place=phrase", kept
// sorted without regard to letter case; a line equal (ignoring case) to one
// already present is not added. Shared by every book through the places
// file "miejsca.txt" (UTF-8).
class PlacePhraseList {
public:
    // False when an equal line is present already.
    bool Add(const QString& line);
    void Clear() {
        lines_.clear();
        byName_.clear();
    }
    int Count() const { return int(lines_.size()); }
    const QString& Line(int index) const { return lines_.at(index); }
    const QStringList& Lines() const { return lines_; }
    // The text before the first "=" and the text after it.
    QString Name(int index) const;
    QString Phrase(int index) const;
    // The first line (in sorted order) with this place name, ignoring case;
    // -1 when none. Looked up in an index of case-folded names, made anew
    // after a change.
    int IndexOfName(const QString& name) const;

    // Adds the file's lines (UTF-8; a byte-order mark is skipped; CR, LF or
    // CR LF end a line). A missing file adds nothing; false when it cannot be read.
    bool LoadFromFile(const QString& path);
    // Writes every line, CR LF after each, as UTF-8 with a byte-order mark,
    // in place of the file whole or not at all; errno of a failure goes to
    // `systemError`.
    bool SaveToFile(const QString& path, int* systemError = nullptr) const;

private:
    QStringList lines_;
    mutable QHash<QString, int> byName_;  // case-folded name -> first line; empty when out of date

};
