/*
 * Checks how IniFile parses lines, looks up keys, converts values and writes them back. Most tests
 * pass text straight to LoadFromLines and stay in memory; the round trip saves with UpdateFile and
 * reads the result through a second object. Each test builds its own IniFile, so none depends on
 * another having run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"
#include "platform/TextCodec.h"

TEST(IniFile, SectionsAndIdentsIgnoreLetterCaseAndFirstWins) {
    IniFile ini;
    // "before" precedes the first header, so it belongs to no section.
    ini.LoadFromLines({"; comment", "before=ignored", "[Ogolne]", "  Autor = Jan Kowalski  ", "autor=second",
                       "[OGOLNE]", "Autor=third", "line without equals"});
    EXPECT_EQ(ini.ReadString("ogolne", "AUTOR", "x"), "Jan Kowalski");
    EXPECT_FALSE(ini.ValueExists("Ogolne", "before"));
    // Repeated headers are listed separately, each in its own spelling, although lookups stop at
    // the first match.
    EXPECT_EQ(ini.Sections(), (QStringList{"Ogolne", "OGOLNE"}));
    EXPECT_EQ(ini.ReadString("Brak", "Autor", "def"), "def");
}

TEST(IniFile, KeepsValuesVerbatim) {
    // Commas, quotes and backslashes stay as written: the language table
    // and the settings rely on it.
    IniFile ini;
    ini.LoadFromLines({"[K]", "PL='a, b'", "Path=C:\\x\\y", "Empty="});
    EXPECT_EQ(ini.ReadString("K", "PL", ""), "'a, b'");
    EXPECT_EQ(ini.ReadString("K", "Path", ""), "C:\\x\\y");
    EXPECT_TRUE(ini.ValueExists("K", "Empty"));
    // A key present with nothing after "=" yields the empty string, not the default.
    EXPECT_EQ(ini.ReadString("K", "Empty", "def"), "");
}

TEST(IniFile, TypedReadsFallBackToDefaults) {
    IniFile ini;
    // "$1F" is hexadecimal, 16 + 15 = 31; F and G cover both decimal separators.
    ini.LoadFromLines({"[S]", "B1=1", "B2=7", "B0=0", "Bx=tak", "I=$1F", "N=-12", "F=2,5", "G=3.25"});
    EXPECT_TRUE(ini.ReadBool("S", "B1", false));
    EXPECT_TRUE(ini.ReadBool("S", "B2", false));
    EXPECT_FALSE(ini.ReadBool("S", "B0", true));
    EXPECT_TRUE(ini.ReadBool("S", "Bx", true));  // not an integer: the default
    EXPECT_EQ(ini.ReadInteger("S", "I", 0), 31);
    EXPECT_EQ(ini.ReadInteger("S", "N", 0), -12);
    EXPECT_EQ(ini.ReadInteger("S", "Bx", 5), 5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "G", 0), 3.25);
}

TEST(IniFile, WritesInPlaceAndRoundTripsThroughEveryEncoding) {
    QTemporaryDir dir;
    for (auto encoding : {Platform::TextEncoding::Utf8, Platform::TextEncoding::Utf8Bom,
                          Platform::TextEncoding::Utf16LE, Platform::TextEncoding::Utf16BE}) {
        // Every pass reuses this path, so UpdateFile must replace what the previous encoding left.
        const QString path = dir.filePath("test.ini");
        IniFile ini;
        ini.SetFileName(path);
        ini.SetEncoding(encoding);
        ini.WriteString("Baza", "gPlikVK", "/dom/Łódź/rodzina.vk8");
        ini.WriteInteger("Baza", "Kolor", 14480120);
        ini.WriteString("baza", "GPLIKVK", "/nowy.vk8");  // replaces, keeps position
        ini.WriteBool("Ogolne", "Flaga", true);
        ASSERT_TRUE(ini.UpdateFile());

        // The reader is not told the encoding: it has to recognise it from the file, including
        // UTF-8 with or without a byte order mark.
        IniFile back(path);
        EXPECT_EQ(back.ReadString("Baza", "gPlikVK", ""), "/nowy.vk8");
        EXPECT_EQ(back.ReadSection("Baza"), (QStringList{"gPlikVK", "Kolor"}));
        EXPECT_EQ(back.ReadInteger("Baza", "Kolor", 0), 14480120);
        EXPECT_TRUE(back.ReadBool("Ogolne", "Flaga", false));
        EXPECT_EQ(back.Encoding(), encoding);
    }
}

TEST(IniFile, EraseAndDelete) {
    IniFile ini;
    ini.LoadFromLines({"[A]", "x=1", "y=2", "[B]", "z=3"});
    ini.DeleteKey("a", "X");
    ini.EraseSection("b");
    // Erasing a section removes its header along with its keys.
    EXPECT_EQ(ini.ToLines(), (QStringList{"[A]", "y=2"}));
}
