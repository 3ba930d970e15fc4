/*
 * Turns the bytes of text files into QString and back. A read passes the file's bytes to
 * DecodeText, which goes by a byte order mark, then tries UTF-8, then falls back to code page
 * 1250; a write encodes the whole text before the file writer is called. Code page conversions in
 * both directions share one iconv loop, and no state is kept between calls.
 */
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>
#include <iconv.h>

#include "platform/AtomicFile.h"

namespace Platform {

bool IsValidUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result becomes a QString, so this must come before
    // hasError().
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QStringList SplitTextLines(QStringView text) {
    qsizetype count = 1;
    ForEachTextLine(text, [&count](QStringView) { ++count; });
    QStringList lines;
    lines.reserve(count - 1);
    ForEachTextLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

namespace {
// Runs iconv over the whole input. An input unit the target cannot take
// (`inStep` bytes) becomes the replacement bytes and the conversion goes on.
QByteArray iconvAll(const char* to, const char* from, QByteArray in, int inStep, const QByteArray& replacement,
                    bool* opened) {
    iconv_t cd = iconv_open(to, from);
    *opened = cd != reinterpret_cast<iconv_t>(-1);
    if (!*opened)
        return {};
    // Four output bytes per input byte, plus four: 3 bytes of a code page get 16, of which plain
    // letters in UTF-16 fill 6.
    QByteArray out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = static_cast<size_t>(in.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        // Even when it fails, iconv has moved the pointers past what it converted, so the loop
        // resumes at the unit that stopped it.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            continue;
        // Ends the loop on a tail shorter than one unit, such as a single byte left of UTF-16,
        // which is dropped.
        if (outLeft < static_cast<size_t>(replacement.size()) || inLeft < static_cast<size_t>(inStep))
            break;
        std::memcpy(outPtr, replacement.constData(), static_cast<size_t>(replacement.size()));
        outPtr += replacement.size();
        outLeft -= static_cast<size_t>(replacement.size());
        inPtr += inStep;
        inLeft -= static_cast<size_t>(inStep);
    }
    iconv_close(cd);
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}
}  // namespace

QString DecodeCodePage(const QByteArray& bytes, const char* codePage) {
    bool opened = false;
    // The length is given because the replacement holds a zero byte: it is one "?" in UTF-16LE.
    const QByteArray utf16 = iconvAll("UTF-16LE", codePage, bytes, 1, QByteArray("?\0", 2), &opened);
    if (!opened)
        return QString::fromLatin1(bytes);
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

QString DecodeCp1250(const QByteArray& bytes) { return DecodeCodePage(bytes, "WINDOWS-1250"); }

QByteArray EncodeCp1250(const QString& text) {
    bool opened = false;
    const QByteArray in(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray out = iconvAll("WINDOWS-1250//TRANSLIT", "UTF-16LE", in, 2, QByteArray("?"), &opened);
    return opened ? out : text.toLatin1();
}

QString DecodeText(const QByteArray& bytes, TextEncoding* found) {
    auto report = [found](TextEncoding e) {
        if (found)
            *found = e;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        report(TextEncoding::Utf8Bom);
        // After a mark nothing falls back to the code page: malformed bytes become replacement
        // characters.
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        report(TextEncoding::Utf16LE);
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        report(TextEncoding::Utf16BE);
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(bytes.mid(2));
    }
    // Reported for code page 1250 text too, so a caller that saves with the found encoding writes
    // UTF-8.
    report(TextEncoding::Utf8);
    // Decoded once: the text of valid UTF-8, else the code page's.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // A lone 0xE8, for example, is an incomplete UTF-8 sequence and is read here as "č".
    return DecodeCp1250(bytes);
}

QByteArray EncodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        // The encoder writes no mark unless asked to, so it is put in front by hand.
        return QByteArray("\xFF\xFE") + QByteArray(e(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(e(text));
    }
    }
    return text.toUtf8();
}

bool ReadTextFile(const QString& path, QString& text, TextEncoding* found, FileRefusal* refusal, qint64 limit) {
    QByteArray bytes;
    const FileRefusal read = ReadRegularFile(path, limit, bytes);
    if (refusal)
        *refusal = read;
    // On a refusal the text is emptied and `found` keeps its earlier value.
    if (read != FileRefusal::None) {
        text.clear();
        return false;
    }
    text = DecodeText(bytes, found);
    return true;
}

bool WriteTextFile(const QString& path, const QString& text, TextEncoding encoding, int* systemError) {
    // A name that stands for a device or a pipe (a place dictionary linked
    // to /dev/zero) is never written: the writer refuses what is no
    // regular file.
    return WriteFileAtomically(path, EncodeText(text, encoding), systemError);
}

}  // namespace Platform
