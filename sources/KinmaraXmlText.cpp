/*
 * Prepares an XML file's bytes for the parser, and holds the slower paths for reading its names
 * and dates. The conversion looks at byte marks first, then at the declared encoding, and tests
 * the bytes themselves only when none is declared. The name table probes linearly, so insertion,
 * growth and lookup must all step through the slots alike.
 */
#include "sources/KinmaraXmlText.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/VKData.h"
#include "platform/TextCodec.h"

namespace {

// Without a byte order mark, a zero byte beside the opening "<" still shows UTF-16.
bool startsWithUtf16(const QByteArray& b) {
    if (b.size() < 2)
        return false;
    const auto c0 = uchar(b[0]), c1 = uchar(b[1]);
    return (c0 == 0xFF && c1 == 0xFE) || (c0 == 0xFE && c1 == 0xFF) || (c0 == 0 && c1 == '<') ||
           (c0 == '<' && c1 == 0);
}

const QRegularExpression& encodingAttribute() {
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    return re;
}

// The encoding named in the XML declaration, "" when none.
QByteArray declaredEncoding(const QByteArray& b) {
    if (!b.startsWith("<?xml"))
        return QByteArray();
    const qsizetype end = b.indexOf("?>");
    // A declaration not closed within 1024 bytes counts as naming no encoding.
    if (end < 0 || end > 1024)
        return QByteArray();
    // Latin-1 gives every byte a character, so this works before the encoding is known.
    const QRegularExpressionMatch m = encodingAttribute().match(QString::fromLatin1(b.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Converted text as UTF-8 bytes whose declaration says so: the parser itself
// acts on some declared encodings (ISO-8859-1) and would decode the bytes a
// second time.
QByteArray declaredUtf8(QString text) {
    if (text.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = text.indexOf(QLatin1String("?>"));
        // Matching stops at the declaration's end, so an "encoding=" in the content stays
        // untouched.
        if (end > 0)
            if (const QRegularExpressionMatch m = encodingAttribute().match(QStringView(text).left(end)); m.hasMatch())
                text.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("UTF-8"));
    }
    return text.toUtf8();
}

}  // namespace

QByteArray XmlBytesForParser(QByteArray fileBytes) {
    if (fileBytes.startsWith("\xEF\xBB\xBF") || startsWithUtf16(fileBytes))
        return fileBytes;
    const QByteArray encoding = declaredEncoding(fileBytes).toUpper();
    if (encoding == "UTF-8" || encoding == "UTF8" || encoding.startsWith("UTF-16"))
        return fileBytes;
    if (encoding.isEmpty())
        return Platform::IsValidUtf8(fileBytes) ? fileBytes : Platform::DecodeCp1250(fileBytes).toUtf8();
    return declaredUtf8(Platform::DecodeCodePage(fileBytes, encoding.constData()));
}

int Utf8NameTable::Insert(const Utf8Key& key, int value) {
    if (const int* found = Find(key))
        return *found;
    // Counts the new name too: with 64 slots the 33rd name doubles them. An empty table also grows
    // here, before mask() is used, and the free slots left end every probe.
    if (2 * (used_ + 1) > entries_.size())
        grow();
    size_t i = key.hash & mask();
    while (entries_[i].used)
        i = (i + 1) & mask();
    entries_[i] = Entry{std::string(key.data, key.size), key.hash, value, true};
    ++used_;
    return value;
}

void Utf8NameTable::grow() {
    // Doubling zero would stay zero, hence the minimum; both keep the size a power of two for
    // mask().
    std::vector<Entry> old(std::max<size_t>(64, 2 * entries_.size()));
    old.swap(entries_);
    for (Entry& e : old) {
        if (!e.used)
            continue;
        // The stored hash is reused, but the wider mask can give another slot.
        size_t i = e.hash & mask();
        while (entries_[i].used)
            i = (i + 1) & mask();
        entries_[i] = std::move(e);
    }
}

void ReadStoredDate(__VKData& date, const char* utf8) {
    // The stored forms are 10 or 19 characters; longer texts are legacy ones.
    constexpr size_t kLongest = 32;
    char16_t wide[kLongest];
    size_t size = 0;
    for (; utf8[size]; ++size) {
        // Tested before writing, so 32 characters still fit and a 33rd takes the QString path.
        // Non-ASCII bytes need real decoding, not widening one by one.
        if (size == kLongest || quint8(utf8[size]) >= 0x80) {
            date.FromStorageText(QString::fromUtf8(utf8));
            return;
        }
        wide[size] = char16_t(utf8[size]);
    }
    // The reading only looks at the text, so it may borrow the buffer.
    date.FromStorageText(QString::fromRawData(reinterpret_cast<const QChar*>(wide), qsizetype(size)));
}
