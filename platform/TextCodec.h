#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/RegularFile.h"

// Text file encodings the program meets: UTF-8 (with or without BOM), UTF-16
// with BOM, and the Polish Windows code page for files that declare none.
namespace Platform {

enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE };

// Decodes file bytes: a BOM decides; otherwise UTF-8 when the bytes are valid
// UTF-8, else Windows-1250.
QString DecodeText(const QByteArray& bytes, TextEncoding* found = nullptr);
QByteArray EncodeText(const QString& text, TextEncoding encoding);

bool IsValidUtf8(const QByteArray& bytes);

// The lines of a text, split at CR LF, a lone CR and a lone LF in one pass;
// a text that ends with a line break ends with an empty line. (Replacing
// the breaks before a split moves the rest of the text at every thousand
// breaks: a large file took time that grew with the square of its size.)
QStringList SplitTextLines(QStringView text);
// The same, one line at a time, without a list.
template <typename LineFunction>
void ForEachTextLine(QStringView text, LineFunction&& line) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c != u'\n' && c != u'\r')
            continue;
        line(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    line(text.mid(start));
}
QString DecodeCp1250(const QByteArray& bytes);
QByteArray EncodeCp1250(const QString& text);
// Any code page iconv knows ("WINDOWS-1250", "ISO-8859-2", ...).
QString DecodeCodePage(const QByteArray& bytes, const char* codePage);

// Whole-file helpers; false / empty on failure. A read takes only a regular
// file within `limit` (platform/RegularFile.h): a pipe or a device is never
// opened, and `refusal` says why nothing was read. A write replaces the file
// whole or not at all, where a link leads (Platform::WriteFileAtomically,
// platform/AtomicFile.h); a path that names (or links to) anything but a
// regular file is not written. `systemError` gets errno of a failed write.
bool ReadTextFile(const QString& path, QString& text, TextEncoding* found = nullptr,
                  FileRefusal* refusal = nullptr, qint64 limit = kLargestTextFile);
bool WriteTextFile(const QString& path, const QString& text, TextEncoding encoding, int* systemError = nullptr);

}  // namespace Platform
