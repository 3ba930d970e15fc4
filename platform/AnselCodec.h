#pragma once
#include <QByteArray>
#include <QString>

namespace Platform {

// Decodes ANSEL (ANSI Z39.47, the 8-bit character set of older GEDCOM
// files): bytes below 0x80 are ASCII, 0xA1-0xC8 are spacing letters and
// signs (Ł, Ø, Æ, ...), 0xE0-0xFE are combining diacritics written BEFORE
// the letter they belong to. The result is in composed form (NFC), so that
// "\xE2e" gives "é" and "\xE2n" gives "ń". Bytes that ANSEL leaves undefined
// become "?"; the non-sorting markers 0x88 / 0x89 are dropped.
QString DecodeAnsel(const QByteArray& bytes);

}  // namespace Platform
