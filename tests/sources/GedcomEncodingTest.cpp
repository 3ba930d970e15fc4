// Character sets of GEDCOM files: every letter of the file reaches the
// records, whatever the file is written in.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "GedcomTestSupport.h"
#include "platform/TextCodec.h"
#include "sources/GedcomText.h"

namespace {

// The record must return this name with its slashes still in place, since Nazwa is compared
// against the whole string.
const QString kPolish = QStringLiteral("Łucja /Żółkiewska/");
const QString kPlace = QStringLiteral("Świętochłowice");

// The bytes returned are UTF-8 whatever charLine declares, so a caller can make the header
// disagree with the content. Passing a line other than CHAR, such as "1 SOUR X", gives a file that
// declares no character set.
QByteArray polishFile(const char* charLine) {
    return QStringLiteral("0 HEAD\r\n%1\r\n0 @I1@ INDI\r\n1 NAME %2\r\n1 BIRT\r\n2 PLAC %3\r\n0 TRLR\r\n")
        .arg(QLatin1String(charLine), kPolish, kPlace)
        .toUtf8();
}

// The text makes a round trip through QString, and mark alone decides whether a byte order mark
// precedes it.
QByteArray encoded(const QByteArray& utf8, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(QString::fromUtf8(utf8));
}

struct EncodingCase {
    // Besides labelling failures, this selects the ISO-8859-2 branch in the loop, so renaming that
    // case means changing the comparison too.
    const char* name;
    QByteArray bytes;
    // The character set the reader must report, which can differ from the one on the CHAR line.
    const char* charset;
};

}  // namespace

TEST(GedcomEncoding, PolishLettersSurviveEveryEncoding) {
    const QByteArray utf8 = polishFile("1 CHAR UTF-8");
    const QByteArray undeclared = polishFile("1 SOUR X");
    // Content outranks the declaration in several cases: both UTF-16 files still say CHAR UTF-8,
    // and the two files saying ANSI differ only in their bytes, yet one must be reported as UTF-8
    // and the other as WINDOWS-1250.
    const EncodingCase cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8, "UTF-8"},
        {"UTF-8 without BOM", utf8, "UTF-8"},
        {"UTF-8 declared ANSI", polishFile("1 CHAR ANSI"), "UTF-8"},
        {"UTF-16 LE with BOM", encoded(utf8, QStringConverter::Utf16LE, true), "UTF-16LE"},
        {"UTF-16 BE without BOM", encoded(utf8, QStringConverter::Utf16BE, false), "UTF-16BE"},
        {"ANSI", Platform::EncodeCp1250(QString::fromUtf8(polishFile("1 CHAR ANSI"))), "WINDOWS-1250"},
        {"no CHAR line", Platform::EncodeCp1250(QString::fromUtf8(undeclared)), "WINDOWS-1250"},
        {"ISO-8859-2", Platform::EncodeCp1250(QString::fromUtf8(polishFile("1 CHAR ISO8859-2"))), "ISO-8859-2"},
    };
    GedcomFiles files;
    for (const EncodingCase& c : cases) {
        auto reader = ReadGedcom(files.Write(c.bytes));
        EXPECT_EQ(reader->Kodowanie, c.charset) << c.name;
        // Stops the whole test, later cases included, because the lines below index the first
        // person.
        ASSERT_EQ(reader->Osoby.size(), 1u) << c.name;
        if (QLatin1String(c.name) == QLatin1String("ISO-8859-2")) {
            // Written in Windows-1250, so only the letters both share are right.
            EXPECT_TRUE(reader->Osoby[0].Nazwa.startsWith("Łucja")) << c.name;
            // The place cannot match here: its "Ś" is 0x8C in Windows-1250 but 0xA6 in ISO-8859-2.
            continue;
        }
        EXPECT_EQ(reader->Osoby[0].Nazwa, kPolish) << c.name;
        EXPECT_EQ(reader->Osoby[0].MiejsceUr, kPlace) << c.name;
    }
}

TEST(GedcomEncoding, FixturesInOtherCharacterSets) {
    auto cp1250 = ReadGedcom(GedcomFixture("cp1250.ged"));
    ASSERT_EQ(cp1250->Osoby.size(), 1u);
    EXPECT_EQ(cp1250->Osoby[0].Nazwisko, "Żółkiewska");

    auto utf16 = ReadGedcom(GedcomFixture("utf16le.ged"));
    ASSERT_EQ(utf16->Osoby.size(), 1u);
    EXPECT_EQ(utf16->Osoby[0].MiejsceUr, kPlace);

    auto ansel = ReadGedcom(GedcomFixture("ansel.ged"));
    EXPECT_EQ(ansel->Kodowanie, "ANSEL");
    ASSERT_EQ(ansel->Osoby.size(), 1u);
    EXPECT_EQ(ansel->Osoby[0].Nazwisko, "Müller");
    EXPECT_EQ(ansel->Osoby[0].MiejsceUr, "Łódź");
    EXPECT_EQ(ansel->Osoby[0].MiejsceZg, "Żółć Ręka");
    // Nine counts one UTF-16 unit per letter plus the space. With accents left as separate
    // combining marks, Ż, ó, ć and ę would take two units each and the size would be 13.
    EXPECT_EQ(ansel->Osoby[0].MiejsceZg.size(), 9) << "precomposed letters";
}

TEST(GedcomEncoding, EveryUtf8CharacterIsKept) {
    auto reader = ReadGedcom(GedcomFixture("rodzina.ged"));
    ASSERT_FALSE(reader->Osoby.empty());
    // Three- and four-byte characters: quotation marks, the euro sign, an emoji.
    EXPECT_TRUE(reader->Osoby[0].Notatki.startsWith(QString::fromUtf8("Pisał wiersze 🖋 i listy.\r\n")))
        << reader->Osoby[0].Notatki.toStdString();
    EXPECT_TRUE(reader->Osoby[0].Notatki.contains(QString::fromUtf8("10 €")));
    EXPECT_EQ(reader->Osoby[0].Odwolania.at(0).Tekst, QString::fromUtf8("Akt urodzenia „Jana” Kowalskiego"));
    EXPECT_EQ(reader->Linie.first(), "0 HEAD");
}

// Byte 0xB3 occurs twice: after 0xC3 it completes "ó", while alone before "ad" it must become "ł".
// The fallback therefore has to work byte by byte, not switch the whole file. The "ad" is written
// as \x61\x64 because a hex escape would otherwise swallow those letters as further digits.
TEST(GedcomEncoding, StrayBytesInUtf8AreReadAsWindowsLetters) {
    // A UTF-8 file later edited in a Windows-1250 editor: "ł" as 0xB3.
    const QByteArray bytes = "0 HEAD\r\n1 CHAR UTF-8\r\n1 NOTE Zaż\xC3\xB3\xC5\x82\xC4\x87 \xB3\x61\x64\r\n0 TRLR\r\n";
    QString charset;
    const GedcomLineList lines = GedcomTextToLines(DecodeGedcomBytes(bytes, &charset));
    // Repairing a stray byte must not change the reported character set.
    EXPECT_EQ(charset, "UTF-8");
    EXPECT_EQ(lines.at(2), QString::fromUtf8("1 NOTE Zażółć ład"));
}

TEST(GedcomEncoding, HeaderCharsetIsReadFromTheHeaderOnly) {
    // Extra spaces and lower case are accepted, and the value comes back in capitals.
    EXPECT_EQ(DeclaredGedcomCharset("0 HEAD\n1   CHAR  ansel\n0 TRLR\n"), "ANSEL");
    // The INDI record at level 0 ends the header, so the CHAR line after it is ignored and the
    // result is empty.
    EXPECT_EQ(DeclaredGedcomCharset("0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 CHAR UTF-8\n"), "");
}

TEST(GedcomEncoding, SharedCharacterSetSamples) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    const QString folder = SharedDataPath("gedcom/gedcom7-v5/");
    const char* files[] = {"char_ascii_1.ged",    "char_ascii_2.ged",    "char_utf8-1.ged",     "char_utf8-2.ged",
                           "char_utf8-3.ged",     "char_utf16le-1.ged",  "char_utf16le-2.ged",  "char_utf16be-1.ged",
                           "char_utf16be-2.ged"};
    for (const char* name : files) {
        GedcomReader reader;
        ASSERT_TRUE(reader.LoadFile(folder + name)) << name;
        // A byte order mark left in the text would make this first line differ.
        EXPECT_EQ(reader.Linie.first(), "0 HEAD") << name;
        EXPECT_TRUE(reader.Linie.contains(u"1 NAME Luther Tychonievich")) << name;
        // These take two, three and four bytes in UTF-8, and the last needs a surrogate pair in
        // UTF-16.
        const QString marks = QString::fromUtf8("¶ ☺ 𒍅");
        // ASCII cannot hold these characters, so those samples skip the check; in the others
        // exactly one line must contain the sequence.
        if (!QByteArray(name).startsWith("char_ascii")) {
            EXPECT_EQ(reader.Linie.toList().filter(marks).size(), 1) << name;
        }
    }
}
