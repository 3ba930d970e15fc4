/*
 * Runs the relavo-dev book-sections command on the sample family and compares the JSON it prints
 * with known texts, statistics and captions. The fixture's run() makes one book for an edition and
 * a probant and returns the parsed object, which each test then reads by key. One test covers an
 * ancestors book, the other a descendants book, both with the same five sections.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// relavo-dev book-sections with the title, introduction, narrative,
// statistics and extra pages of the sample family.
class BookPartsProbe : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests need no check of their
        // own.
        if (!ProbeBuilt())
            GTEST_SKIP() << "relavo-dev not built";
    }
    // The status is checked with EXPECT because ASSERT works only in functions returning void.
    // After a failed run the test goes on; output that is no JSON object gives an empty one, so
    // the later comparisons fail without a crash.
    QJsonObject run(const QString& edition, const QString& probant) {
        const ProbeRun probe =
            RunProbe({"book-sections", SourcePath("resources/samples/rodzina_nowakow.ged"), "--probant", probant,
                      "--edition", edition, "--sections", "title,intro,narrative,stats,extra", "--out",
                      dir.filePath("book.pdf")});
        EXPECT_EQ(probe.status, 0) << probe.err.toStdString();
        return QJsonDocument::fromJson(probe.out).object();
    }
    // Each test has a fixture of its own and so a folder of its own; the book is deleted with it.
    QTemporaryDir dir;
};

// toString() gives an empty string for a value that is no JSON string, so a cell written as a
// number would not pass for its text.
QStringList Strings(const QJsonArray& array) {
    QStringList out;
    for (const QJsonValue& v : array)
        out << v.toString();
    return out;
}

}  // namespace

TEST_F(BookPartsProbe, AncestorsBookOfPawel) {
    const QJsonObject json = run("UQ", "17");
    QStringList sections;
    for (const QJsonValue& s : json["sections"].toArray())
        sections << s["name"].toString();
    EXPECT_EQ(sections, QStringList({"title", "introduction", "narrative", "statistics", "extra"}));
    // The sentence keeps one-letter words and numbers with the next word by no-break spaces; a
    // plain blank here would not match.
    const QString nb(QChar(0x00A0));
    const QString intro = json["introduction"].toString();
    EXPECT_TRUE(intro.startsWith("Probantem niniejszej księgi jest Paweł Nowak.")) << intro.toStdString();
    EXPECT_TRUE(intro.contains("Księga obejmuje 5 pokoleń i" + nb + "zawiera informację o 10 przodkach z" + nb + "30 możliwych"))
        << intro.toStdString();

    const QJsonArray table = json["statisticsTable"].toArray();
    // Five generations and the row of totals. Generation V has 16 places with 4 filled, which is
    // 25 percent.
    ASSERT_EQ(table.size(), 6);
    EXPECT_EQ(Strings(table[4].toArray()),
              QStringList({"V", "16", "4", "25", "1878", "1960", "82", "62", "75", "67 (4)"}));
    // The places are 1 + 2 + 4 + 8 + 16 = 31, and 11 of them filled is 35 percent. The
    // introduction counts 10 of 30, since it leaves out the probant.
    EXPECT_EQ(Strings(table[5].toArray()), QStringList({"Razem:", "31", "11", "35"}));
    EXPECT_EQ(json["sexAngle"].toInt(), 163);
    const QJsonArray charts = json["charts"].toArray();
    ASSERT_EQ(charts.size(), 3);
    EXPECT_EQ(charts[0]["total"].toInt(), 11);
    EXPECT_EQ(charts[0]["bars"][1].toObject(), QJsonObject({{"name", "Wiśniewski/ska"}, {"count", 2}}));
    EXPECT_EQ(charts[1]["bars"][5].toObject(), QJsonObject({{"name", "Pozostałe wiersze [9]"}, {"count", 9}}));
    EXPECT_EQ(charts[2]["bars"][0].toObject(), QJsonObject({{"name", "Kraków"}, {"count", 5}}));

    QStringList captions;
    for (const QJsonValue& c : json["narrativeCaptions"].toArray())
        captions << c["caption"].toString();
    EXPECT_EQ(captions, QStringList({"POKOLENIE I", "POKOLENIE II", "POKOLENIE III", "POKOLENIE IV", "POKOLENIE V"}));
}

TEST_F(BookPartsProbe, DescendantsBookOfStanislaw) {
    const QJsonObject json = run("QJ", "1");
    const QString intro = json["introduction"].toString();
    EXPECT_TRUE(intro.startsWith("Protoplastą rodu opisanego w" + QString(QChar(0x00A0)) + "niniejszej księdze jest Stanisław Nowak."))
        << intro.toStdString();
    EXPECT_TRUE(intro.contains("Najliczniejszym pokoleniem jest pokolenie II, które obejmuje 2 osoby."))
        << intro.toStdString();
    EXPECT_EQ(json["statisticsTable"].toArray().size(), 6);
    int generations = 0;  // captions that begin a generation (not continued ones)
    // A caption ending in " cd." continues a generation already begun, so it adds 0 and a
    // generation split over pages counts once.
    for (const QJsonValue& c : json["narrativeCaptions"].toArray())
        generations += !c["caption"].toString().endsWith(QLatin1String(" cd."));
    EXPECT_EQ(generations, 5);
}
