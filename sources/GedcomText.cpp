#include "sources/GedcomText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "platform/AnselCodec.h"
#include "platform/TextCodec.h"

namespace {

// The header is never this long; a file without CHAR is not read through.
constexpr qsizetype kHeaderLimit = 64 * 1024;

// The first byte above 0x7F at or after `from`, `size` when none; eight
// bytes are looked at a time.
qsizetype nextByteAbove7F(const char* bytes, qsizetype from, qsizetype size) {
    qsizetype i = from;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

bool hasNonAscii(const QByteArray& bytes) { return nextByteAbove7F(bytes.constData(), 0, bytes.size()) < bytes.size(); }

// Length of the valid UTF-8 sequence at i, 0 when the byte starts none.
int utf8SequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
    const unsigned b = at(i);
    const auto cont = [&](qsizetype k, unsigned low = 0x80, unsigned high = 0xBF) {
        const unsigned c = at(k);
        return c >= low && c <= high;
    };
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned low = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = b == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, low, high) && cont(i + 2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned low = b == 0xF0 ? 0x90 : 0x80;
        const unsigned high = b == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, low, high) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// UTF-8 in which stray bytes (a file edited in a one-byte editor) are taken
// as Windows-1250 letters instead of being lost.
QString decodeUtf8Mending(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    text.clear();
    QString out;
    out.reserve(bytes.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8SequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        out += QString::fromUtf8(bytes.constData() + run, i - run);
        out += Platform::DecodeCp1250(bytes.mid(i, 1));
        run = ++i;
    }
    out += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
    return out;
}

// A code page named in CHAR in a form iconv knows, "" for any other value.
QString namedCodePage(const QString& declared) {
    static const QRegularExpression windows(QStringLiteral("^(?:WINDOWS|CP|MS)[- ]?(125[0-8])$"));
    static const QRegularExpression iso(QStringLiteral("^ISO[-_ ]?8859[-_ ]?([0-9]{1,2})$"));
    static const QRegularExpression dos(QStringLiteral("^(?:CP|IBM)[- ]?(437|850|852)$"));
    // "LATIN1" as programs on Windows write it: the Windows page that holds
    // every Latin-1 letter and the quotation marks they put in 0x80-0x9F.
    static const QRegularExpression latin1(QStringLiteral("^(?:ISO[-_ ]?)?LATIN[-_ ]?1$"));
    if (latin1.match(declared).hasMatch())
        return QStringLiteral("WINDOWS-1252");
    if (const auto m = windows.match(declared); m.hasMatch())
        return QStringLiteral("WINDOWS-") + m.captured(1);
    if (const auto m = iso.match(declared); m.hasMatch())
        return QStringLiteral("ISO-8859-") + m.captured(1);
    if (const auto m = dos.match(declared); m.hasMatch())
        return QStringLiteral("CP") + m.captured(1);
    return QString();
}

// Values of CHAR that mean the DOS code page of the system that wrote the
// file; "ANSI", "ASCII" and the rest mean its Windows code page.
bool namesDosCodePage(const QString& declared) {
    static const QRegularExpression dos(QStringLiteral("^(?:IBM[-_ ]?PC|IBM DOS|MS-?DOS|DOS)$"));
    return dos.match(declared).hasMatch();
}

// The tags whose values are names of people and places.
bool isNameOrPlaceTag(QByteArrayView tag) {
    static constexpr QByteArrayView tags[] = {"NAME", "GIVN", "SURN", "SPFX", "NPFX", "NSFX",
                                              "NICK", "_MARNM", "PLAC", "CITY", "STAE", "CTRY"};
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

struct CodePageChoice {
    Platform::CodePage page;
    bool byLetters;
};

// The code page of a file in one it does not name exactly: the letters of
// its names and places decide, where they fit either region alike those of
// the rest of its text, and where that fits either the system's language
// (the Central European page where the language is of neither region).
// Each line is looked at once.
CodePageChoice chooseCodePage(const QByteArray& bytes, Platform::CodePageKind kind) {
    Platform::CodePageEvidence names(kind);
    Platform::CodePageEvidence rest(kind);
    const char* b = bytes.constData();
    const qsizetype n = bytes.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto lineBreak = [](char c) { return c == '\r' || c == '\n'; };
    // Only the lines with a byte above 0x7F are weighed; the rest are
    // passed over eight bytes at a time.
    for (qsizetype i = nextByteAbove7F(b, 0, n); i < n; i = nextByteAbove7F(b, i, n)) {
        qsizetype start = i;
        while (start > 0 && !lineBreak(b[start - 1]))
            --start;
        qsizetype end = i;
        while (end < n && !lineBreak(b[end]))
            ++end;
        i = end;
        // level [xref] tag value; a line without a level continues the one before
        qsizetype k = start;
        while (k < end && blank(b[k]))
            ++k;
        const qsizetype digits = k;
        while (k < end && b[k] >= '0' && b[k] <= '9')
            ++k;
        if (k == digits) {
            rest.AddText(b + start, end - start);
            continue;
        }
        while (k < end && blank(b[k]))
            ++k;
        if (k < end && b[k] == '@') {
            while (k < end && !blank(b[k]))
                ++k;
            while (k < end && blank(b[k]))
                ++k;
        }
        const qsizetype tag = k;
        while (k < end && !blank(b[k]))
            ++k;
        const bool name = isNameOrPlaceTag(QByteArrayView(b + tag, k - tag));
        (name ? names : rest).AddText(b + k, end - k);
    }
    for (const Platform::CodePageEvidence* evidence : {&names, &rest})
        if (const auto region = evidence->Decided())
            return {evidence->BestOf(*region), true};
    const auto region = Platform::SystemLetterRegion().value_or(Platform::LetterRegion::CentralEuropean);
    return {names.BestOf(region), false};
}

}  // namespace

QString DeclaredGedcomCharset(const QByteArray& bytes) {
    const QByteArray head = bytes.left(kHeaderLimit);
    qsizetype start = 0;
    bool first = true;
    while (start < head.size()) {
        qsizetype end = start;
        while (end < head.size() && head[end] != '\r' && head[end] != '\n')
            ++end;
        const QByteArray line = head.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "0" && !first)
            break;  // the header has ended
        first = false;
        if (words.size() >= 3 && words[1] == "CHAR")
            return QString::fromLatin1(words.mid(2).join(' ')).toUpper();
    }
    return QString();
}

QString DecodeGedcomBytes(const QByteArray& bytes, QString* charset,
                          std::optional<Platform::CodePage>* chosenByLetters) {
    if (chosenByLetters)
        chosenByLetters->reset();
    const auto found = [charset](const QString& name) {
        if (charset)
            *charset = name;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        found(QStringLiteral("UTF-8"));
        return decodeUtf8Mending(bytes.mid(3));
    }
    const bool le = bytes.startsWith("\xFF\xFE") || (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0);
    const bool be = bytes.startsWith("\xFE\xFF") || (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0);
    if (le || be) {
        found(le ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE"));
        QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const bool mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
        return decoder(mark ? bytes.mid(2) : bytes);
    }

    const QString declared = DeclaredGedcomCharset(bytes);
    if (declared == QLatin1String("UTF-8") || declared == QLatin1String("UTF8") ||
        declared == QLatin1String("UNICODE")) {
        found(QStringLiteral("UTF-8"));
        return decodeUtf8Mending(bytes);
    }
    if (!hasNonAscii(bytes)) {
        found(declared.isEmpty() ? QStringLiteral("ASCII") : declared);
        return QString::fromLatin1(bytes);
    }
    if (Platform::IsValidUtf8(bytes)) {
        found(QStringLiteral("UTF-8"));
        return QString::fromUtf8(bytes);
    }
    if (declared == QLatin1String("ANSEL")) {
        found(declared);
        return Platform::DecodeAnsel(bytes);
    }
    const QString codePage = namedCodePage(declared);
    if (!codePage.isEmpty()) {
        found(codePage);
        return Platform::DecodeCodePage(bytes, codePage.toLatin1().constData());
    }
    const CodePageChoice choice = chooseCodePage(
        bytes, namesDosCodePage(declared) ? Platform::CodePageKind::Dos : Platform::CodePageKind::Windows);
    found(QString::fromLatin1(Platform::CodePageName(choice.page)));
    if (chosenByLetters && choice.byLetters)
        *chosenByLetters = choice.page;
    return Platform::DecodeCodePage(bytes, Platform::CodePageName(choice.page));
}

GedcomLineList GedcomTextToLines(QString text) {
    // The text is cleaned where it stands: what is written never overtakes
    // what is read, and each line is recorded by where it lies.
    QChar* d = text.data();
    const qsizetype n = text.size();
    std::vector<GedcomLineList::Span> spans;
    spans.reserve(size_t(n / 24 + 1));  // lines are seldom shorter; the list grows when they are

    // After a bare LF: does a level number follow?
    const auto levelFollows = [&](qsizetype k) {
        while (k < n && (d[k] == QLatin1Char(' ') || d[k] == QLatin1Char('\t')))
            ++k;
        qsizetype digits = 0;
        while (k < n && d[k] >= QLatin1Char('0') && d[k] <= QLatin1Char('9') && digits < 3) {
            ++k;
            ++digits;
        }
        return digits >= 1 && digits <= 2 && k < n && (d[k] == QLatin1Char(' ') || d[k] == QLatin1Char('\t'));
    };
    // Blanks at the end of a line stay: a text split over CONC lines may
    // need them between its words.
    qsizetype lineStart = 0;
    qsizetype w = 0;
    const auto endLine = [&] {
        qsizetype start = lineStart;
        while (start < w && d[start].isSpace())
            ++start;
        if (start < w)
            spans.push_back({start, w - start});
        lineStart = w;
    };

    qsizetype r = 0;
    if (n > 0 && d[0] == QChar(0xFEFF))
        r = w = lineStart = 1;  // a byte-order mark that survived decoding
    for (; r < n; ++r) {
        const QChar c = d[r];
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
            d[w++] = c;
            continue;
        }
        switch (c.unicode()) {
        case '\r':
            endLine();
            if (r + 1 < n && d[r + 1] == QLatin1Char('\n'))
                ++r;
            break;
        case '\n':
            // A bare LF; near the end of the text it ends the line as well.
            if (r + 2 >= n || levelFollows(r + 1))
                endLine();
            break;
        case '\t':
            d[w++] = QLatin1Char(' ');
            break;
        case 0x7F:
            break;
        default:
            d[w++] = QLatin1Char('?');
        }
    }
    endLine();
    return GedcomLineList::FromText(std::move(text), std::move(spans));
}
