#pragma once
#include <QSet>
#include <QString>

// The characters a font subset must hold, each once, in the order first
// met: sections add whole texts and hand the font the set, never the texts
// themselves (a book's paragraphs run to megabytes).
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(const QString& text) { Add(text); }
    void Add(const QString& text) {
        for (const QChar c : text)
            if (!seen_.contains(c.unicode())) {
                seen_.insert(c.unicode());
                chars_ += c;
            }
    }
    const QString& Text() const { return chars_; }

private:
    QSet<char16_t> seen_;
    QString chars_;
};
