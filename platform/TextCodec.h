#pragma once
#include <QByteArray>
#include <QString>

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
QString DecodeCp1250(const QByteArray& bytes);
QByteArray EncodeCp1250(const QString& text);
// Any code page iconv knows ("WINDOWS-1250", "ISO-8859-2", ...).
QString DecodeCodePage(const QByteArray& bytes, const char* codePage);

// Whole-file helpers; false / empty on failure. A read takes only a regular
// file within kLargestTextFile (platform/RegularFile.h): a pipe or a device
// is never opened, and `refusal` says why nothing was read. A write replaces
// the file whole, where a link leads; a path that names (or links to)
// anything but a regular file is not written.
bool ReadTextFile(const QString& path, QString& text, TextEncoding* found = nullptr,
                  FileRefusal* refusal = nullptr);
bool WriteTextFile(const QString& path, const QString& text, TextEncoding encoding);

}  // namespace Platform
