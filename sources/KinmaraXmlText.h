#pragma once
#include <QByteArray>

// The bytes of an XML file made ready for the XML parser, which reads UTF-8
// and UTF-16 only: a file whose declaration names another encoding
// (windows-1250, iso-8859-2 ...) is converted to UTF-8, and so is a file
// without a declared encoding whose bytes are not valid UTF-8 (read as the
// Polish Windows code page). UTF-8 and UTF-16 files come back unchanged.
QByteArray XmlBytesForParser(const QByteArray& fileBytes);
