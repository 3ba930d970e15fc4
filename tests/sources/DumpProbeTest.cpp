// "relavo-dev dump FILE" as a reviewer runs it: the genealogy model of a
// Kinmara or GEDCOM file as JSON, persons and families in ID order, dates in
// their stored form; status 1 and a message on stderr for a file that cannot
// be read. The probe is built beside the program; without it there is
// nothing to run.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include "GedcomTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"

namespace {

// Runs the probe on a file and compares its JSON with values written in the tests or, for the
// shared samples, with a count taken from the file's own text. Each test starts in dump(), which
// gathers exit status, output and stderr into one DumpRun; ids() and withId() then pull ID lists
// and single records out of its arrays. The fixture skips a test when the probe is not built.
struct DumpRun {
    int status = -1;
    QByteArray out;
    QString err;
    QJsonObject json;
};

// Output that does not parse leaves json an empty object, so status and err are what explain a
// failed run.
DumpRun dump(const QString& file) {
    const ProbeRun probe = RunProbe({"dump", file});
    DumpRun run;
    run.status = probe.status;
    run.out = probe.out;
    run.err = QString::fromUtf8(probe.err);
    run.json = QJsonDocument::fromJson(run.out).object();
    return run;
}

// Takes an array of records or one of bare numbers. The order is kept, not sorted, so a comparison
// also catches records in the wrong order.
std::vector<int> ids(const QJsonArray& array) {
    std::vector<int> out;
    for (const QJsonValue& v : array)
        out.push_back(v.isObject() ? v.toObject().value("id").toInt() : v.toInt());
    return out;
}

// An absent ID gives an empty object whose fields read as "" or 0, so a check for a real value
// fails instead of crashing.
QJsonObject withId(const QJsonArray& records, int id) {
    for (const QJsonValue& v : records)
        if (v.toObject().value("id").toInt() == id)
            return v.toObject();
    return {};
}

// The INDI records of a GEDCOM file, counted from its text without the reader.
int individualsIn(const QString& path) {
    QFile file(path);
    // No array size equals -1, so a file that cannot be opened fails the comparison.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    // A byte order mark decides first. Without one, a zero among the first two bytes means UTF-16:
    // the "0" of "0 HEAD" is 00 30 in big-endian order and 30 00 in little-endian.
    if (const auto found = QStringConverter::encodingForData(bytes))
        encoding = *found;
    else if (bytes.size() > 1 && (bytes[0] == 0 || bytes[1] == 0))
        encoding = bytes[0] == 0 ? QStringConverter::Utf16BE : QStringConverter::Utf16LE;
    // One-byte code pages are decoded as UTF-8 too; their letters may be spoilt, but the ASCII of
    // an INDI line survives, and only that is counted.
    QStringDecoder decoder(encoding);
    const QString text = decoder(bytes);
    // The trailing \s* takes the CR of a CR LF line end, so "0 @I1@ INDI\r" counts.
    static const QRegularExpression indi(QStringLiteral("^\\s*0\\s+@[^@]+@\\s+INDI\\s*$"),
                                         QRegularExpression::MultilineOption);
    int count = 0;
    for (auto it = indi.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

class DumpProbe : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProbeBuilt())
            GTEST_SKIP() << "relavo-dev not built";
    }
};

}  // namespace

TEST_F(DumpProbe, KinmaraDatabaseInIdOrderWithStoredDates) {
    const DumpRun run = dump(SourcePath("tests/data/rodzina.vk8"));
    // Stops here on failure, as the checks below mean nothing on empty JSON.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The keys in the documented order, one record per line.
    EXPECT_TRUE(run.out.contains(R"({"id":3,"xref":"","given":"Jan Maria","surname":"Kowalski","maiden":"",)"
                                 R"("sex":1,"birth":"#312041880","death":"#105091939",)"))
        << run.out.toStdString();
    const QJsonArray persons = run.json.value("persons").toArray();
    EXPECT_EQ(ids(persons), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const QJsonObject jan = withId(persons, 3);
    EXPECT_EQ(jan.value("birthPlace").toString(), QString::fromUtf8("Łódź, ul. Piotrkowska"));
    EXPECT_EQ(ids(jan.value("families").toArray()), (std::vector<int>{101, 102}));
    EXPECT_EQ(withId(persons, 4).value("birth").toString(), "#401011885#31121886");
    EXPECT_EQ(withId(persons, 9).value("sex").toInt(), 2);

    const QJsonArray families = run.json.value("families").toArray();
    EXPECT_EQ(ids(families), (std::vector<int>{100, 101, 102, 103}));
    const QJsonObject f101 = withId(families, 101);
    EXPECT_EQ(f101.value("husband").toInt(), 3);
    EXPECT_EQ(f101.value("wife").toInt(), 4);
    EXPECT_EQ(ids(f101.value("children").toArray()), (std::vector<int>{6, 8}));
    EXPECT_EQ(f101.value("marriage").toString(), "#100001908");
    // -1 stands for no wife; a missing family or key would read as 0 and fail.
    EXPECT_EQ(withId(families, 102).value("wife").toInt(), -1);
}

TEST_F(DumpProbe, GedcomFileAsTheSameModel) {
    const DumpRun run = dump(GedcomFixture("rodzina.ged"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray persons = run.json.value("persons").toArray();
    // Must be an assertion, because persons[0] and persons[1] are indexed below.
    ASSERT_EQ(ids(persons), (std::vector<int>{1, 2, 3, 4}));
    const QJsonObject jan = persons[0].toObject();
    EXPECT_EQ(jan.value("xref").toString(), "@I1@");
    EXPECT_EQ(jan.value("given").toString(), QString::fromUtf8("Jan Józef"));
    EXPECT_EQ(jan.value("birth").toString(), "#700001850");
    EXPECT_EQ(jan.value("death").toString(), "#401011900#05051901");
    EXPECT_EQ(ids(jan.value("families").toArray()), std::vector<int>{5});
    EXPECT_EQ(persons[1].toObject().value("maiden").toString(), "Nowak");
    const QJsonObject family = run.json.value("families").toArray().at(0).toObject();
    EXPECT_EQ(family.value("id").toInt(), 5);
    // Children are not sorted by ID: 4 comes before 3, unlike in the persons array.
    EXPECT_EQ(ids(family.value("children").toArray()), (std::vector<int>{4, 3}));
}

TEST_F(DumpProbe, UnreadableFilesGiveStatusOneAndAMessage) {
    GedcomFiles files;
    const QString cases[] = {
        files.Folder() + "/brak.vk8",
        files.Write("to nie jest XML", "tekst.vk8"),
        files.Write("<?xml version=\"1.0\"?><Inna/>", "inny.vk8"),
        files.Folder() + "/brak.ged",
        files.Write("<?xml version=\"1.0\"?><BazaVK8/>", "xml.ged"),
    };
    for (const QString& file : cases) {
        const DumpRun run = dump(file);
        // A refused file must leave stdout empty, so no partial JSON can pass for a model.
        EXPECT_EQ(run.status, 1) << file.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << file.toStdString();
        EXPECT_TRUE(run.err.contains(QFileInfo(file).fileName())) << run.err.toStdString();
    }
}

// Files written by other programs: each loads with no problem reported but
// the dates that cannot be read or ranges written backwards, and every INDI
// record becomes a person.
TEST_F(DumpProbe, SharedGedcomSamples) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared test data";
    LoadProgramTexts();
    QDirIterator it(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const DumpRun run = dump(path);
        EXPECT_EQ(run.status, 0) << path.toStdString();
        // Only warning lines are judged; mid(9) cuts the nine characters of "warning: " to leave
        // the problem's text.
        for (const QString& line : run.err.split('\n', Qt::SkipEmptyParts))
            if (line.startsWith("warning: ")) {
                EXPECT_TRUE(IsDateProblem(line.mid(9))) << path.toStdString() << line.toStdString();
            }
        EXPECT_EQ(run.json.value("persons").toArray().size(), individualsIn(path)) << path.toStdString();
        ++files;
    }
    // Keeps an empty folder from passing with the loop never entered.
    EXPECT_GE(files, 5);
}
