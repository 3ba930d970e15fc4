#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// A write follows a link to where it points: a name that stands for a pipe
// (or a device) is not written, so the pipe is never replaced by a file.
TEST(TextCodec, WritesNoFileOverAPipeOrWhereALinkToOneLeads) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("potok.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath("miejsca.txt");
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& path : {pipe, link})
        EXPECT_FALSE(Platform::WriteTextFile(path, "Kraków=w Krakowie", Platform::TextEncoding::Utf8Bom))
            << path.toStdString();
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // A link to a regular file writes that file.
    const QString plain = dir.filePath("plik.txt");
    ASSERT_TRUE(Platform::WriteTextFile(plain, "a", Platform::TextEncoding::Utf8));
    const QString toPlain = dir.filePath("do_pliku.txt");
    ASSERT_TRUE(QFile::link(plain, toPlain));
    EXPECT_TRUE(Platform::WriteTextFile(toPlain, "b", Platform::TextEncoding::Utf8));
    QString text;
    ASSERT_TRUE(Platform::ReadTextFile(plain, text));
    EXPECT_EQ(text, "b");
}

// Lines end at CR LF, at a lone CR and at a lone LF, as the files of other
// systems and editors write them; a break at the end leaves an empty line.
TEST(TextCodec, SplitsLinesAtEveryKindOfBreak) {
    const struct {
        const char16_t* text;
        QStringList lines;
    } cases[] = {
        {u"", {""}},
        {u"a", {"a"}},
        {u"a\r\nb\r\n", {"a", "b", ""}},
        {u"a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {u"\n\r", {"", "", ""}},
        {u"\r\r\n\n", {"", "", "", ""}},
        {u"zażółć=gęślą\r\njaźń", {"zażółć=gęślą", "jaźń"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Platform::SplitTextLines(text), c.lines) << text.toStdString();
        QStringList each;
        Platform::ForEachTextLine(text, [&each](QStringView line) { each << line.toString(); });
        EXPECT_EQ(each, c.lines) << text.toStdString();
    }
}
