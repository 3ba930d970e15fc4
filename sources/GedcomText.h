#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/CodePageChoice.h"

#include "sources/GedcomLineList.h"

// The bytes of a GEDCOM file as text. A byte-order mark decides (UTF-8,
// UTF-16 LE/BE); UTF-16 without one is recognised by the zero bytes of its
// first character. Otherwise the header's CHAR value does: UTF-8 (also
// "UNICODE" without a mark), ANSEL, a code page named as such (ISO-8859-n,
// WINDOWS-125n, CP125n, CP852, ...; LATIN1 as Windows-1252). "IBMPC" (or "MS-DOS") means a DOS code
// page, and ANSI, ASCII, any other value and a file without CHAR line a
// Windows one: the Central European or the Western European page, whichever
// the letters of the file's names and places fit (else those of the rest of
// its text, else the system's language; Windows-1250 / DOS 852 last; see
// platform/CodePageChoice.h). Whatever the file declares, bytes that are
// valid UTF-8 with letters beyond ASCII are read as UTF-8, since no one-byte
// code page text is. Bytes of a UTF-8 file that are not UTF-8 are read as
// Windows-1250 letters, so nothing is lost. `charset` receives the name of
// what was used, `chosenByLetters` the code page taken because the file's
// letters fit it (none when the file named its encoding or the system's
// language chose).
QString DecodeGedcomBytes(const QByteArray& bytes, QString* charset = nullptr,
                          std::optional<Platform::CodePage>* chosenByLetters = nullptr);

// The value of the header's CHAR line ("ANSI", "IBM PC"), upper-cased; ""
// when the header has none. Only the header (up to the second level-0 line)
// is looked at.
QString DeclaredGedcomCharset(const QByteArray& bytes);

// GEDCOM text as lines: control characters other than line ends become "?"
// (a tab a blank, DEL is dropped), lines end at CR LF, CR or LF, lose their
// leading blanks, and blank ones are dropped. A bare LF (not after CR) ends a line only
// when the next line begins with a level (one or two digits and a blank,
// blanks before it allowed) or the text ends; otherwise the next line is
// joined on directly, as programs that break long values with LF expect.
GedcomLineList GedcomTextToLines(QString text);
