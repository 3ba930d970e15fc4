// Line splitting, continuation lines, the forward scans and the clean-up of
// a loaded file.
#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "ProgramTexts.h"

namespace {

// Drives GedcomReader one stage at a time: single lines are split into level, tag and value,
// nested lines are searched by index, and whole files are loaded into Linie and parsed into Osoby.
// Each SplitCase row pairs a raw line with the three parts expected back. Several tests reuse one
// reader or one set of output strings on purpose, so the order of rows and calls is part of what
// they check.
struct SplitCase {
    const char* line;
    const char* level;
    const char* tag;
    const char* value;
};

}  // namespace

TEST(GedcomLines, SplitLineFollowsTheLinesBefore) {
    // Each line is split after the ones above it: continuation lines take
    // their level and tag from the line before.
    const SplitCase cases[] = {
        {"0 @I1@ INDI", "0", "@I1@", "INDI"},
        {"1  NAME John /Smith/", "1", "NAME", "John /Smith/"},
        {"1 BIRT", "1", "BIRT", ""},
        {"1 NOTE The first", "1", "NOTE", "The first"},
        {"three word text", "2", "CONC", "three word text"},  // wrapped note text
        {"more", "2", "CONC", "more"},
        {"2 CONT a line", "2", "CONT", "a line"},
        {"wrapped line", "2", "CONT", "wrapped line"},  // another line of the text
        {"1 PLAC Warszawa", "1", "PLAC", "Warszawa"},
        {"1850 he moved", "1", "PLAC", "1850 he moved"},  // a year is not a level
        {"0 @N1@ NOTE Head text", "0", "@N1@", "NOTE Head text"},
        {"its continuation", "1", "CONC", "its continuation"},
        {"12 TAG value", "12", "TAG", "value"},
    };
    GedcomReader reader;
    QString level, tag, value;
    // The rows share the reader and the output strings, so reordering them changes the expected
    // results. After "1 NOTE The first", an unnumbered line becomes 2 CONC, one level deeper; the
    // next one, "more", stays at 2 CONC instead of sinking to 3.
    for (const SplitCase& c : cases) {
        reader.SplitLine(QString::fromUtf8(c.line), level, tag, value);
        EXPECT_EQ(level, c.level) << c.line;
        EXPECT_EQ(tag, c.tag) << c.line;
        EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.line;
    }

    // An empty line leaves level and tag as they were.
    level = "7";
    tag = "X";
    reader.SplitLine("", level, tag, value);
    EXPECT_EQ(level, "7");
    EXPECT_EQ(tag, "X");
    // The last row left "value" in this string, so finding it empty shows that the call clears it.
    EXPECT_TRUE(value.isEmpty());
}

TEST(GedcomLines, LongValuesAreKeptWhole) {
    GedcomReader reader;
    QString level, tag, value;
    // Far beyond the 255 characters GEDCOM 5.5.1 allows a line, so cutting at that limit would
    // fail here.
    const QString text(3000, QLatin1Char('x'));
    reader.SplitLine("1 NOTE " + text, level, tag, value);
    EXPECT_EQ(value, text);
}

TEST(GedcomLines, AppendingJoinsAsTheJoinDoes) {
    // The empty text stands on either side and on both, the pairs where the separator needs a
    // decision.
    const char* const texts[] = {"", "a", "b c"};
    for (const char* first : texts)
        for (const char* second : texts) {
            // GedcomAppend changes its first argument in place, so each pair starts from a fresh
            // copy.
            QString appended = QString::fromUtf8(first);
            GedcomAppend(appended, "\r\n", QString::fromUtf8(second));
            EXPECT_EQ(appended, GedcomJoin(first, "\r\n", second)) << first << " + " << second;
        }
}

TEST(GedcomLines, ScansBelowALine) {
    GedcomReader reader;
    const QStringList lines = {"0 @I1@ INDI",  "1 BIRT",        "1 DEAT",       "2 PLAC Kraków",
                               "2 NOTE Pierwsza", "3 CONC  i dalej", "3 CONT Druga", "1 SEX M"};
    // From below BIRT, the scan stops at the DEAT line.
    EXPECT_EQ(reader.FindSubTagValue(lines, 2, 1, "PLAC"), "");
    // Index 3 is the line after DEAT, so the scan begins inside that record and meets PLAC before
    // any level 1 line.
    EXPECT_EQ(reader.FindSubTagValue(lines, 3, 1, "PLAC"), "Kraków");
    EXPECT_EQ(reader.FindSubTagValue(lines, 3, 1, "SEX"), "M") << "a line at the stop level is still tested";
    // CONC joins directly, its second blank being kept as text: "Pierwsza" and " i dalej". CONT
    // puts a line break before "Druga".
    EXPECT_EQ(reader.ReadNoteText(lines, 3, 1, 2), "Pierwsza i dalej\r\nDruga");
    EXPECT_EQ(reader.ReadNoteText(lines, 2, 1, 2), "") << "DEAT at the stop level ends the search";
}

TEST(GedcomLines, LoadedLinesAreCleaned) {
    GedcomFiles files;
    // Old Mac line ends, a blank line, a tab, a NUL and a DEL byte.
    const QString path = files.Write(QByteArrayLiteral("0 HEAD\r1 CHAR UTF-8\r\r0 @I1@ INDI\r1\tNAME Jan\0Nowak\x7F\r   \r0 TRLR"));
    GedcomReader reader;
    ASSERT_TRUE(reader.LoadFile(path));
    // The empty line and the blanks-only line are gone, the tab has become a space, the NUL a
    // question mark, and the DEL is dropped.
    EXPECT_EQ(reader.Linie.toList(), QStringList({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Jan?Nowak", "0 TRLR"}));
}

TEST(GedcomLines, BareLineFeedsJoinWrappedText) {
    auto reader = ReadGedcom(GedcomFixture("lf-wrapped.ged"));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].Notatki, "Urodzony w roku 1850 w Łodzi");
    EXPECT_EQ(reader->Osoby[0].DataUr, "01-01-1900") << "an indented line with a level starts a new line";
    EXPECT_TRUE(reader->Bledy.isEmpty());
}

TEST(GedcomLines, FilesThatCannotBeReadFail) {
    LoadProgramTexts();
    GedcomFiles files;
    GedcomReader reader;
    // A leftover line, so that the emptiness check below proves a failed load discards earlier
    // content.
    reader.Linie = QStringList{"0 HEAD"};
    EXPECT_FALSE(reader.LoadFile(files.Folder() + "/brak.ged"));
    EXPECT_TRUE(reader.TekstBledu.contains("brak.ged"));
    EXPECT_TRUE(reader.Linie.isEmpty());

    // No bytes, a PNG signature and lines without level numbers: these files exist, so the refusal
    // comes from their content.
    for (const QByteArray& bytes : {QByteArray(), QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0"), QByteArray("HEAD\r\nINDI\r\n")}) {
        EXPECT_FALSE(reader.LoadFile(files.Write(bytes, "inny.ged"))) << bytes.toHex().toStdString();
        EXPECT_TRUE(reader.TekstBledu.contains("nie jest plikiem GEDCOM"));
    }
}

TEST(GedcomLines, ExporterFlagBelongsToTheFile) {
    GedcomFiles files;
    GedcomReader reader;
    reader.PokazBledy = false;
    const QString agelong = files.WriteLines({"0 HEAD", "1 SOUR AgelongTree", "0 @I1@ INDI",
                                              "1 NAME Anna /Kowalska (Nowak)/", "0 TRLR"}, "a.ged");
    ASSERT_TRUE(reader.LoadFile(agelong));
    reader.Parse();
    EXPECT_TRUE(reader.AgelongTree);
    EXPECT_EQ(reader.Osoby[0].Nazwisko, "Kowalska");
    EXPECT_EQ(reader.Osoby[0].NazwiskoRodowe, "Nowak");

    reader.Clear();
    ASSERT_TRUE(reader.LoadFile(files.WriteLines(GedcomLines({"0 @I1@ INDI", "1 NAME Anna /Kowalska (Nowak)/"}), "b.ged")));
    // Tested before Parse, because the flag decides how the name is read: with it "Kowalska
    // (Nowak)" gives surname and birth surname, without it the brackets stay in the surname.
    EXPECT_FALSE(reader.AgelongTree);
    reader.Parse();
    EXPECT_EQ(reader.Osoby[0].Nazwisko, "Kowalska (Nowak)");
}

TEST(GedcomLines, Tables) {
    GedcomReader reader;
    EXPECT_EQ(reader.TabelaZdarzen.size(), 19u);
    EXPECT_TRUE(reader.IsEventTag(u"CENS"));
    EXPECT_FALSE(reader.IsEventTag(u"cens"));
    EXPECT_EQ(reader.EventTagLabel(u"MARB"), "Zapowiedzi");
    // A tag outside the event table gives an empty label, whereas HeaderTagLabel hands an unlisted
    // tag such as SUBM back unchanged.
    EXPECT_EQ(reader.EventTagLabel(u"BIRT"), "");
    EXPECT_EQ(GedcomReader::HeaderTagLabel("CHAR"), "Kodowanie znaków");
    EXPECT_EQ(GedcomReader::HeaderTagLabel("SUBM"), "SUBM");
}
