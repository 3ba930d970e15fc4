#include "sources/KinmaraXmlText.h"

#include <QRegularExpression>

#include "platform/TextCodec.h"

namespace {

bool startsWithUtf16(const QByteArray& b) {
    if (b.size() < 2)
        return false;
    const auto c0 = uchar(b[0]), c1 = uchar(b[1]);
    return (c0 == 0xFF && c1 == 0xFE) || (c0 == 0xFE && c1 == 0xFF) || (c0 == 0 && c1 == '<') ||
           (c0 == '<' && c1 == 0);
}

// The encoding named in the XML declaration, "" when none.
QByteArray declaredEncoding(const QByteArray& b) {
    if (!b.startsWith("<?xml"))
        return QByteArray();
    const qsizetype end = b.indexOf("?>");
    if (end < 0 || end > 1024)
        return QByteArray();
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(b.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

}  // namespace

QByteArray XmlBytesForParser(const QByteArray& fileBytes) {
    if (fileBytes.startsWith("\xEF\xBB\xBF") || startsWithUtf16(fileBytes))
        return fileBytes;
    const QByteArray encoding = declaredEncoding(fileBytes).toUpper();
    if (encoding == "UTF-8" || encoding == "UTF8" || encoding.startsWith("UTF-16"))
        return fileBytes;
    if (encoding.isEmpty())
        return Platform::IsValidUtf8(fileBytes) ? fileBytes : Platform::DecodeCp1250(fileBytes).toUtf8();
    return Platform::DecodeCodePage(fileBytes, encoding.constData()).toUtf8();
}
