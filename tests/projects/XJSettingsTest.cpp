/*
 * Exercises a settings store that keeps its data as an ordered list of text lines of the form
 * Section_Key=value. One set of Exchange methods serves both directions: with false as first
 * argument they append a line from the variable, with true they look the line up and fill the
 * variable. The tests go through real UTF-16 files in a temporary folder or set the lines directly
 * through ActiveList(), which is also how they inspect the result. Lookups must agree with the
 * current lines after each kind of change, including a copy of the store and a change of the
 * default locale.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <limits>
#include <memory>

#include "projects/XJSettings.h"

namespace {

class SettingsStore : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so a Polish locale set by one test would
    // otherwise carry over into the tests after it.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QByteArray readBytes(const QString& name) const {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // The QFile closes when it goes out of scope, which flushes the bytes, so a load straight
    // after this call finds them in the file.
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // QString::size() counts 16-bit units, hence the two bytes for each. The units come in the
    // byte order of the machine; on a little-endian one CR LF becomes 0D 00 0A 00, which agrees
    // with the FF FE mark. The constructor copies the bytes, so a temporary string may be passed.
    static QByteArray utf16(const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    // A store holding the given lines.
    static XJ_Settings lines(const QStringList& list) {
        XJ_Settings s;
        s.ActiveList() = list;
        return s;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(SettingsStore, EveryValueTypeRoundTripsThroughAUtf16File) {
    QString text = "Zażółć gęślą jaźń = ok";
    int number = -123456;
    int colour = 0x00E0EEF8;
    // 2^40 + 1 needs more than 32 bits; cut to an int it would come back as 1.
    qint64 big = (qint64(1) << 40) + 1;
    // The lowest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    qint64 smallest = std::numeric_limits<qint64>::min();
    bool yes = true, no = false;
    // The values cover exact fractions, a negative number, one that takes an exponent, one with 15
    // significant digits, and zero.
    double values[] = {2.5, -0.125, 84.1, 1e-7, 123456789012345.0, 0.0};

    XJ_Settings out;
    out.ExchangeText(false, "Project", "HeaderText", text);
    out.ExchangeInt(false, "Project", "ProbantID", number);
    out.ExchangeColor(false, "Project", "HeaderFontColor", colour);
    out.ExchangeInt64(false, "Data", "Numer_1", big);
    out.ExchangeInt64(false, "Data", "Numer_2", smallest);
    out.ExchangeBool(false, "Project", "ShowStat1", yes);
    out.ExchangeBool(false, "Project", "ShowStat2", no);
    for (int i = 0; i < 6; ++i)
        out.ExchangeDouble(false, "Project", QString("D%1").arg(i), values[i]);
    ASSERT_TRUE(out.SaveToFile(path("p.ovb")));

    // The raw bytes are checked as well as the reading back, since a mistake made alike in saving
    // and loading would cancel out in a round trip.
    const QByteArray bytes = readBytes("p.ovb");
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_TRUE(bytes.endsWith(utf16("\r\n")));
    EXPECT_TRUE(bytes.contains(utf16("Project_D0=2#5\r\n")));
    EXPECT_TRUE(bytes.contains(utf16("Data_Numer_1=1099511627777\r\n")));
    EXPECT_TRUE(bytes.contains(utf16("Project_ShowStat1=1\r\nProject_ShowStat2=0\r\n")));

    XJ_Settings in;
    ASSERT_TRUE(in.LoadFromFile(path("p.ovb")));
    EXPECT_EQ(in.ActiveList(), out.ActiveList());
    // Each start value differs from the one expected, so a read that leaves its variable untouched
    // is noticed. That is why f starts as true and d below as 99.
    QString t;
    int n = 0, c = 0;
    qint64 b = 0, m = 0;
    bool y = false, f = true;
    in.ExchangeText(true, "Project", "HeaderText", t);
    in.ExchangeInt(true, "Project", "ProbantID", n);
    in.ExchangeColor(true, "Project", "HeaderFontColor", c);
    in.ExchangeInt64(true, "Data", "Numer_1", b);
    in.ExchangeInt64(true, "Data", "Numer_2", m);
    in.ExchangeBool(true, "Project", "ShowStat1", y);
    in.ExchangeBool(true, "Project", "ShowStat2", f);
    EXPECT_EQ(t, text);
    EXPECT_EQ(n, number);
    EXPECT_EQ(c, colour);
    EXPECT_EQ(b, big);
    EXPECT_EQ(m, smallest);
    EXPECT_TRUE(y);
    EXPECT_FALSE(f);
    for (int i = 0; i < 6; ++i) {
        double d = 99;
        in.ExchangeDouble(true, "Project", QString("D%1").arg(i), d);
        EXPECT_DOUBLE_EQ(d, values[i]) << i;
    }
}

TEST_F(SettingsStore, DoublesUseTheHashMarkWhateverTheLocale) {
    // Polish writes a decimal comma and groups digits, so text made with the default locale would
    // differ from the expected 2#5.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(XJ_Settings::DoubleToText(2.5), "2#5");
    EXPECT_EQ(XJ_Settings::DoubleToText(12345.75), "12345#75");  // no digit grouping
    EXPECT_EQ(XJ_Settings::DoubleToText(-3), "-3");
    EXPECT_EQ(XJ_Settings::DoubleToText(1e-7), "1E-7");
    XJ_Settings s = lines({"Project_PageMarginLeft=2#5", "Project_Big=12345#75"});
    EXPECT_DOUBLE_EQ(s.ReadDouble("Project", "PageMarginLeft", 0), 2.5);
    EXPECT_DOUBLE_EQ(s.ReadDouble("Project", "Big", 0), 12345.75);
    // The same lines are read again under another locale: a file saved on one machine must give
    // the same numbers on another.
    QLocale::setDefault(QLocale::c());
    EXPECT_DOUBLE_EQ(s.ReadDouble("Project", "PageMarginLeft", 0), 2.5);
}

TEST_F(SettingsStore, HandWrittenFilesWithAnyLineEndRead) {
    // With and without the byte-order mark; CR LF, lone CR and lone LF; a
    // NUL character ends the text.
    writeBytes("a.rlz", "\xFF\xFE" + utf16("Project_A=1\r\nProject_B=2\rProject_C=3\nProject_D=4\r\n"));
    // The NUL is joined on as a QChar because one inside the literal would end the C string there.
    // Project_B=2 has no line end before it and still counts as a line, while Project_C is
    // dropped.
    writeBytes("b.rlz", utf16(QString("Project_A=1\r\nProject_B=2") + QChar(0) + "Project_C=3\r\n"));
    XJ_Settings a, b;
    ASSERT_TRUE(a.LoadFromFile(path("a.rlz")));
    ASSERT_TRUE(b.LoadFromFile(path("b.rlz")));
    EXPECT_EQ(a.ActiveList(), QStringList({"Project_A=1", "Project_B=2", "Project_C=3", "Project_D=4"}));
    EXPECT_EQ(b.ActiveList(), QStringList({"Project_A=1", "Project_B=2"}));
}

TEST_F(SettingsStore, EmptyAndMissingFiles) {
    XJ_Settings s;
    ASSERT_TRUE(s.SaveToFile(path("empty.qvx")));
    // A store without lines still writes the byte-order mark, so the file is two bytes long and
    // not empty.
    EXPECT_EQ(readBytes("empty.qvx"), QByteArray("\xFF\xFE"));
    s.ActiveList() = {"Project_A=1"};
    // Loading a missing file counts as success and keeps the lines already held. Saving is
    // stricter: missing folders are not created and the call returns false.
    EXPECT_TRUE(s.LoadFromFile(path("missing.qvx")));
    EXPECT_EQ(s.ActiveList(), QStringList({"Project_A=1"}));
    EXPECT_FALSE(s.SaveToFile(path("no/such/folder/x.qvx")));
}

TEST_F(SettingsStore, LookupRules) {
    XJ_Settings s = lines({"no equals sign", "project_pagemarginleft=3", "Project_HeaderText=a=b",
                           "Project_HeaderText=second", "Project_Empty=", "Project_ShowStat1=true",
                           "Project_ShowStat2=1", "Project_Bad=12x", "Project_Blank=", "Project_Hex=$1F"});
    EXPECT_DOUBLE_EQ(s.ReadDouble("Project", "PageMarginLeft", 0), 3.0);  // letter case ignored
    EXPECT_EQ(s.ReadText("Project", "HeaderText   ", "x"), "a=b");        // trimmed key, first line wins
    // A key that is present with an empty value gives the empty text; the default is for a missing
    // key.
    EXPECT_EQ(s.ReadText("Project", "Empty", "x"), "");
    // The word true does not read as true, and the default passed here does not step in, because
    // the key exists.
    EXPECT_FALSE(s.ReadBool("Project", "ShowStat1", true));
    EXPECT_TRUE(s.ReadBool("Project", "ShowStat2", false));
    EXPECT_TRUE(s.KeyExists("PROJECT", "headertext"));
    EXPECT_FALSE(s.KeyExists("Project", "no equals sign"));

    // The same variable runs through the reads below, so each one must leave the 7 alone. Neither
    // 12x, which is not taken as 12, nor an empty value, nor a missing key may change it.
    int kept = 7;
    s.ExchangeInt(true, "Project", "Bad", kept);
    EXPECT_EQ(kept, 7);
    s.ExchangeInt(true, "Project", "Blank", kept);
    EXPECT_EQ(kept, 7);
    s.ExchangeInt(true, "Project", "Missing", kept);
    EXPECT_EQ(kept, 7);
    // Unlike ExchangeInt, this form overwrites the variable with its default when the key is
    // missing.
    s.ExchangeIntDefault(true, "Project", "Missing", 5, kept);
    EXPECT_EQ(kept, 5);
    // A leading dollar sign marks hexadecimal, as in Pascal: 1 * 16 + 15 = 31.
    s.ExchangeInt(true, "Project", "Hex", kept);
    EXPECT_EQ(kept, 31);
    double d = 1.5;
    s.ExchangeDouble(true, "Project", "Bad", d);
    EXPECT_DOUBLE_EQ(d, 1.5);
}

TEST_F(SettingsStore, SavingAppendsInCallOrderWithTrimmedKeys) {
    XJ_Settings s;
    QString a = "x", b = "y";
    s.ExchangeText(false, "Project", "  HeaderText   ", a);
    // Writing a key twice does not replace the earlier line. As lookups take the first match, a
    // read of this store would give x, so a caller that saves again has to start from cleared
    // lines.
    s.ExchangeText(false, "Project", "HeaderText", b);
    EXPECT_EQ(s.ActiveList(), QStringList({"Project_HeaderText=x", "Project_HeaderText=y"}));
}

// Lookups stay true to the lines as they change between them: lines
// appended, replaced through the list, loaded from a file or cleared.
TEST_F(SettingsStore, LookupsFollowTheLinesAsTheyChange) {
    XJ_Settings s = lines({"Project_A=1", "Project_B=2"});
    // This read comes before any change on purpose: whatever the store remembers from a lookup is
    // now in place, and the later reads show whether it is renewed.
    EXPECT_EQ(s.ReadText("Project", "A", "-"), "1");
    QString value = "3";
    s.ExchangeText(false, "Project", "C", value);
    value = "4";
    s.ExchangeText(false, "Project", "a", value);  // after a line of the name: not the one found
    EXPECT_EQ(s.ReadText("Project", "C", "-"), "3");
    EXPECT_EQ(s.ReadText("Project", "A", "-"), "1");

    s.ActiveList() = {"Project_B=5", "Project_D=6"};
    EXPECT_EQ(s.ReadText("Project", "A", "-"), "-");
    EXPECT_EQ(s.ReadText("Project", "B", "-"), "5");
    // A change made in place through the returned reference moves the older lines down by one. The
    // new Project_D=7 now stands before Project_D=6 and wins.
    s.ActiveList().prepend("Project_D=7");
    EXPECT_EQ(s.ReadText("Project", "D", "-"), "7");

    writeBytes("c.qvx", utf16("Project_B=8\r\n"));
    // Loading replaces the lines instead of adding to them, so Project_D is gone afterwards.
    ASSERT_TRUE(s.LoadFromFile(path("c.qvx")));
    EXPECT_EQ(s.ReadText("Project", "B", "-"), "8");
    EXPECT_FALSE(s.KeyExists("Project", "D"));
    s.Clear();
    EXPECT_FALSE(s.KeyExists("Project", "B"));
}

// The index of the names looks into the lines' own text: a copy keeps
// finding its lines when the original changes them or goes, and letter case
// is ignored beyond ASCII too.
TEST_F(SettingsStore, ACopyFindsItsOwnLinesWhateverBecomesOfTheOriginal) {
    // Held by pointer so that the original can be destroyed in the middle of the test while the
    // copy lives on.
    auto original = std::make_unique<XJ_Settings>(lines({"Atr_Źródło=1", "Project_B=2"}));
    // Looking up before the copy is made matters: the copy is then taken from a store whose index
    // is already built.
    EXPECT_EQ(original->ReadText("atr", "źRÓDŁO", "-"), "1");
    const XJ_Settings copy = *original;
    // A copied QStringList shares its data until one side writes, so this assignment is the moment
    // at which the two stores part.
    original->ActiveList()[0] = "Atr_Inne=3";
    EXPECT_EQ(original->ReadText("Atr", "Źródło", "-"), "-");
    EXPECT_EQ(original->ReadText("Atr", "Inne", "-"), "3");
    // From here on, a reference from the copy into the original's text would dangle.
    original.reset();
    EXPECT_EQ(copy.ReadText("ATR", "źródło", "-"), "1");
    EXPECT_EQ(copy.ReadText("Project", "b", "-"), "2");
}
