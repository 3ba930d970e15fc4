#include <gtest/gtest.h>

#include "platform/TextCodec.h"

using Platform::TextEncoding;

TEST(TextCodec, DecodesByByteOrderMarkOrContent) {
    const QString polish = QStringLiteral("Łódź „cytat” €");
    struct Case {
        QByteArray bytes;
        TextEncoding expected;
    };
    const Case cases[] = {
        {Platform::EncodeText(polish, TextEncoding::Utf8), TextEncoding::Utf8},
        {Platform::EncodeText(polish, TextEncoding::Utf8Bom), TextEncoding::Utf8Bom},
        {Platform::EncodeText(polish, TextEncoding::Utf16LE), TextEncoding::Utf16LE},
        {Platform::EncodeText(polish, TextEncoding::Utf16BE), TextEncoding::Utf16BE},
    };
    for (const Case& c : cases) {
        TextEncoding found = TextEncoding::Utf8;
        EXPECT_EQ(Platform::DecodeText(c.bytes, &found), polish);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(TextCodec, FallsBackToWindows1250ForInvalidUtf8) {
    // "Łódź" in Windows-1250.
    const QByteArray cp1250("\xA3\xF3\x64\x9F");
    EXPECT_EQ(Platform::DecodeText(cp1250), QStringLiteral("Łódź"));
    EXPECT_EQ(Platform::EncodeCp1250(QStringLiteral("Łódź")), cp1250);
}
