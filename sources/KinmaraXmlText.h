#pragma once
#include <QByteArray>
#include <QString>
#include <cstring>
#include <string>
#include <vector>

class __VKData;

// The bytes of an XML file made ready for the XML parser, which reads UTF-8
// and UTF-16 only: a file whose declaration names another encoding
// (windows-1250, iso-8859-2 ...) is converted to UTF-8, and so is a file
// without a declared encoding whose bytes are not valid UTF-8 (read as the
// Polish Windows code page). UTF-8 and UTF-16 files come back unchanged.
QByteArray XmlBytesForParser(QByteArray fileBytes);

// --- Reading the parser's attributes
// A database file has hundreds of thousands of attributes, so the readers
// look their names up from the parser's UTF-8 bytes and share the strings
// of values that repeat, rather than making a QString for every name and
// value.

// A zero-terminated UTF-8 text of the parser, measured and hashed once.
struct Utf8Key {
    const char* data = nullptr;
    size_t size = 0;
    quint64 hash = 0;

    static Utf8Key Of(const char* text) { return Of(text, std::strlen(text)); }
    static Utf8Key Of(const char* text, size_t size) {
        // A word at a time: names and values are short, and this runs for
        // every attribute of the file.
        quint64 h = 0x9E3779B97F4A7C15ull ^ size;
        if (size >= 8) {
            for (size_t i = 0; i + 8 < size; i += 8)
                h = mix(h ^ load8(text + i));
            h = mix(h ^ load8(text + size - 8));
        } else if (size > 0) {
            h = mix(h ^ shortWord(text, size));
        }
        return Utf8Key{text, size, h};
    }
    // Compared here rather than by memcmp: the texts are a few bytes long
    // and a library call costs more than the comparison.
    bool Equals(const char* other, size_t otherSize) const {
        if (size != otherSize)
            return false;
        if (size < 8)
            return shortWord(data, size) == shortWord(other, size);
        for (size_t i = 0; i + 8 < size; i += 8)
            if (load8(data + i) != load8(other + i))
                return false;
        return load8(data + size - 8) == load8(other + size - 8);
    }

private:
    static quint64 load8(const char* at) {
        quint64 w;
        std::memcpy(&w, at, 8);
        return w;
    }
    static quint32 load4(const char* at) {
        quint32 w;
        std::memcpy(&w, at, 4);
        return w;
    }
    // Every byte of a text of 1 to 7 bytes in one word (the loads overlap
    // rather than read past the text); equal sizes and words mean equal
    // texts.
    static quint64 shortWord(const char* text, size_t size) {
        if (size >= 4)
            return load4(text) | quint64(load4(text + size - 4)) << 32;
        return quint8(text[0]) | quint64(quint8(text[size / 2])) << 8 | quint64(quint8(text[size - 1])) << 16;
    }
    static quint64 mix(quint64 h) {
        h *= 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 32);
    }
};

// Elements of one kind mostly carry their attributes in the same order, so
// each name is first compared with the name that came next in the element
// before (or the one after it, for an attribute that element has and this
// one lacks); a match spares measuring, hashing and looking the name up.
// Names stay pointers into the parsed document.
class AttributeOrder {
public:
    // Call before the first attribute of every element.
    void NextElement() {
        previous_.swap(current_);
        current_.clear();
        cursor_ = 0;
    }
    // Call when the numbers that lookUp gives change.
    void Forget() {
        previous_.clear();
        current_.clear();
        cursor_ = 0;
    }
    // The number of the element's next attribute name, from the element
    // before or else from lookUp(name).
    template <typename LookUp>
    int Find(const char* name, LookUp&& lookUp) {
        int value;
        if (cursor_ < previous_.size() && sameName(name, previous_[cursor_].name)) {
            value = previous_[cursor_++].value;
        } else if (cursor_ + 1 < previous_.size() && sameName(name, previous_[cursor_ + 1].name)) {
            value = previous_[cursor_ + 1].value;
            cursor_ += 2;
        } else {
            value = lookUp(name);
        }
        current_.push_back(Seen{name, value});
        return value;
    }

private:
    static bool sameName(const char* a, const char* b) {
        for (; *a == *b; ++a, ++b)
            if (!*a)
                return true;
        return false;
    }
    struct Seen {
        const char* name;
        int value;
    };
    std::vector<Seen> previous_, current_;
    size_t cursor_ = 0;
};

// Names with a number each (attribute name -> slot or field ID), matched
// byte for byte; the names are copied in.
class Utf8NameTable {
public:
    // The number stored for the name, null when it is not in the table.
    const int* Find(const Utf8Key& key) const {
        if (entries_.empty())
            return nullptr;
        for (size_t i = key.hash & mask();; i = (i + 1) & mask()) {
            const Entry& e = entries_[i];
            if (!e.used)
                return nullptr;
            if (e.hash == key.hash && key.Equals(e.name.data(), e.name.size()))
                return &e.value;
        }
    }
    // Stores the number for the name unless the name is there; returns the
    // number the name has now.
    int Insert(const Utf8Key& key, int value);
    void Clear() {
        entries_.clear();
        used_ = 0;
    }

private:
    struct Entry {
        std::string name;
        quint64 hash = 0;
        int value = 0;
        bool used = false;
    };
    size_t mask() const { return entries_.size() - 1; }
    void grow();

    std::vector<Entry> entries_;  // a power of two in size, at most half used
    size_t used_ = 0;
};

// The attribute values of one reading as QStrings: a short value met
// lately comes back as the string made for it then (strings are shared
// until changed), so that the places, given names, occupations ... that
// repeat through a file are converted and stored once.
//
// A direct-mapped cache, arranged so that the one-off values among them
// (identifiers, e-mail addresses, dates) cost little: a slot first takes a
// value by its bytes alone and keeps a string for it only when the value
// comes again; and a value asked for again since the slot's last miss
// keeps the slot once more. Slots hold their value's bytes: comparing with
// the value's first place in the file would reach back into memory long
// out of the processor's cache.
class XmlTextPool {
public:
    XmlTextPool() : slots_(kSlots), empty_(QString::fromUtf8("", 0)) {}
    // The same text as QString::fromUtf8(utf8); the reference is good until
    // the next call (the caller copies, which only shares the string).
    const QString& Text(const char* utf8) {
        if (!*utf8)
            return empty_;
        const size_t size = std::strlen(utf8);
        if (size > kLongest)
            return unpooled(utf8, size);
        const Utf8Key key = Utf8Key::Of(utf8, size);
        Slot& slot = slots_[key.hash & (kSlots - 1)];
        if (slot.hash == key.hash && key.Equals(slot.bytes, slot.size)) {
            if (slot.text.isNull()) {
                // The same attribute read twice is no repetition.
                if (slot.source == utf8)
                    return unpooled(utf8, size);
                slot.text = QString::fromUtf8(utf8, qsizetype(size));
            }
            slot.askedAgain = true;
            return slot.text;
        }
        if (slot.askedAgain) {
            slot.askedAgain = false;
            return unpooled(utf8, size);
        }
        if (!slot.text.isNull())
            slot.text = QString();
        std::memcpy(slot.bytes, utf8, size);
        slot.size = quint32(size);
        slot.hash = key.hash;
        slot.source = utf8;
        return unpooled(utf8, size);
    }

private:
    // Names, places and occupations are short; notes and other long texts
    // seldom repeat.
    static constexpr size_t kLongest = 32;
    static constexpr size_t kSlots = 4096;
    struct Slot {
        quint64 hash = 0;
        quint32 size = 0;
        bool askedAgain = false;
        char bytes[kLongest];
        const char* source = nullptr;  // where the value was met first
        QString text;                  // null until the value came a second time
    };
    const QString& unpooled(const char* utf8, size_t size) {
        // Dates and numbers are read from the string and not kept: when no
        // one kept the last one, an ASCII value goes into its buffer.
        if (other_.isDetached() && isAscii(utf8, size)) {
            other_.resize(qsizetype(size));
            QChar* out = other_.data();
            for (size_t i = 0; i < size; ++i)
                out[i] = QChar(char16_t(utf8[i]));
        } else {
            other_ = QString::fromUtf8(utf8, qsizetype(size));
        }
        return other_;
    }
    static bool isAscii(const char* text, size_t size) {
        for (size_t i = 0; i < size; ++i)
            if (quint8(text[i]) >= 0x80)
                return false;
        return true;
    }

    std::vector<Slot> slots_;
    QString empty_;
    QString other_;  // the last value not kept in a slot
};

// Reads a stored date from the parser's bytes: the same as
// date.FromStorageText(QString::fromUtf8(utf8)), without a string on the
// heap for the plain ASCII forms that dates have.
void ReadStoredDate(__VKData& date, const char* utf8);
