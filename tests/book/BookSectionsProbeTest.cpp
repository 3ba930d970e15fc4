/*
 * Checks the relavo-dev book-sections command by the JSON it prints about a book: which pages each
 * section took, what the schema pages and the index refer to, and how descendants are labelled.
 * The fixture's run() expects success and hands back the parsed object. The last test calls
 * RunProbe directly, since it needs the failing exit statuses.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

class BookSectionsProbe : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProbeBuilt())
            GTEST_SKIP() << "relavo-dev not built";
    }
    // The extra arguments go after the common ones, so a test can narrow the sections without
    // repeating the rest. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    QJsonObject run(const QString& edition, const QString& probant, const QStringList& more = {}) {
        const ProbeRun probe = RunProbe(QStringList{"book-sections", SourcePath("resources/samples/rodzina_nowakow.ged"),
                                                    "--probant", probant, "--edition", edition, "--out", pdf()} +
                                        more);
        EXPECT_EQ(probe.status, 0) << probe.err.toStdString();
        return QJsonDocument::fromJson(probe.out).object();
    }
    QString pdf() const { return dir.filePath("book.pdf"); }
    QTemporaryDir dir;
};

// Writes each section as name, first page and page count in one line for easy comparison: "list
// 3+3" is the list on pages 3 to 5.
QString sections(const QJsonObject& json) {
    QStringList out;
    for (const QJsonValue& s : json["sections"].toArray())
        out << QString("%1 %2+%3").arg(s["name"].toString()).arg(s["firstPage"].toInt()).arg(s["pageCount"].toInt());
    return out.join(", ");
}

}  // namespace

TEST_F(BookSectionsProbe, AncestorsBookSectionsAndWhatTheyDrew) {
    const QJsonObject json = run("UQ", "17");
    EXPECT_EQ(sections(json), "schema 1+2, list 3+3, index 6+1");
    // The sections follow each other without a gap: 2 schema pages, 3 list pages and 1 index page
    // make 6.
    EXPECT_EQ(json["pageCount"].toInt(), 6);
    EXPECT_TRUE(QFileInfo(pdf()).size() > 0);
    const QJsonArray pages = json["schemaPages"].toArray();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0]["root"].toString(), "1");
    EXPECT_EQ(pages[0]["from"].toString(), "4");
    EXPECT_EQ(pages[0]["to"].toString(), "7");
    // The two markers point at each other: number 4 goes onward from page 1 to page 2, and page 2
    // leads back from the same number to page 1.
    EXPECT_EQ(pages[0]["markers"].toArray()[0].toObject(),
              QJsonObject({{"kind", "onward"}, {"number", "4"}, {"page", 2}}));
    EXPECT_EQ(pages[1]["markers"].toArray()[0].toObject(), QJsonObject({{"kind", "back"}, {"number", "4"}, {"page", 1}}));
    // Set once the group is found; without it a missing "Nowak" group would leave the checks
    // inside the loop unrun and the test passing.
    bool nowak = false;
    for (const QJsonValue& group : json["index"].toArray())
        if (group["key"].toString() == "Nowak") {
            nowak = true;
            EXPECT_EQ(group["count"].toInt(), 9);
            EXPECT_EQ(group["page"].toInt(), 6);
            // The eighth of the group's nine entries. His references name both schema pages, as he
            // is the number 4 at which the first page hands over to the second.
            const QJsonObject tadeusz = group["entries"].toArray()[7].toObject();
            EXPECT_EQ(tadeusz["name"].toString(), "Nowak, Tadeusz Marian");
            EXPECT_EQ(tadeusz["number"].toString(), "III.4");
            EXPECT_EQ(tadeusz["references"].toString(), "str. 1, 2");
        }
    EXPECT_TRUE(nowak);
    EXPECT_EQ(json["personList"].toArray().size(), 6);
}

TEST_F(BookSectionsProbe, DescendantsBookEntriesAndChosenSections) {
    const QJsonObject json = run("QJ", "1", {"--sections", "schema"});
    EXPECT_EQ(sections(json), "schema 1+1");
    QStringList labels;
    for (const QJsonValue& entry : json["descendants"].toArray()) {
        labels << entry["label"].toString();
        EXPECT_EQ(entry["page"].toInt(), 1);
    }
    // The order is depth first: the line runs down from 1 to 5.1 before 4.2, 3.2 and 2.2 follow.
    // The first figure is the generation, the second the place within it.
    EXPECT_EQ(labels, QString("1 2.1 3.1 4.1 5.1 4.2 3.2 2.2").split(' '));
    // The index was not among the chosen sections, so the report has no groups for it.
    EXPECT_TRUE(json["index"].toArray().isEmpty());
}

TEST_F(BookSectionsProbe, BadArgumentsAndMissingPersons) {
    // Status 2 answers a wrong edition or section name, whatever the data file; a well-formed call
    // for a person the data lacks gives 1 and names that person.
    EXPECT_EQ(RunProbe({"book-sections", "x.ged", "--probant", "1", "--edition", "ZT", "--out", pdf()}).status, 2);
    EXPECT_EQ(RunProbe({"book-sections", "x.ged", "--probant", "1", "--edition", "UQ", "--out", pdf(), "--sections",
                        "bogus"})
                  .status,
              2);
    const ProbeRun missing = RunProbe({"book-sections", SourcePath("resources/samples/rodzina_nowakow.ged"),
                                       "--probant", "I999", "--edition", "UQ", "--out", pdf()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("I999"));
}
