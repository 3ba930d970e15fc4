#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {
QJsonObject runPhrases(const QStringList& args, ProbeRun* run = nullptr) {
    ProbeRun probe = RunProbe(QStringList{"phrases", SourcePath("tests/data/gedcom/rodzina.ged")} + args);
    if (run)
        *run = probe;
    EXPECT_EQ(probe.status, 0) << probe.err.toStdString();
    return QJsonDocument::fromJson(probe.out).object();
}
const QString NB = QString(QChar(0x00A0));
// A text written with "␣" for each no-break space.
QString Nb(const char* text) { return QString::fromUtf8(text).replace(QStringLiteral("␣"), NB); }
}  // namespace

class PhrasesProbe : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProbeBuilt())
            GTEST_SKIP() << "relavo-dev not built";
    }
};

TEST_F(PhrasesProbe, PrintsThePhrasesOfAPersonByCrossReferenceOrId) {
    const QJsonObject byXref = runPhrases({"--person", "I2"});
    EXPECT_EQ(byXref["birthLine"].toString(), "*05-maj-1855" + NB + "r.");
    // Born more than 110 years ago: she has died, though the data does not
    // say when; the life line and the sentence say so alike.
    EXPECT_EQ(byXref["deathLine"].toString(), "+?");
    EXPECT_EQ(byXref["birthDate"].toString(), Nb("5␣maja␣1855␣r."));
    EXPECT_EQ(byXref["deathDate"].toString(), "");
    EXPECT_EQ(byXref["life"].toString(), Nb("<b>Anna Maria Kowalska z␣d.␣Nowak</b> urodziła się 5␣maja␣1855␣r., zmarła "
                                            "w nieznanym czasie i miejscu."));
    EXPECT_TRUE(byXref["unions"].toString().startsWith(
        Nb("Związek małżeński zawarła w okresie od␣1875␣r. do␣1876␣r. w miejscowości Łódź. Jej małżonkiem")));
    EXPECT_EQ(byXref["chart"].toString(), "Anna Maria Kowalska (Nowak)\r\n*05-maj-1855" + NB + "r.");

    const QJsonObject jan = runPhrases({"--person", "@I1@"});
    EXPECT_EQ(jan["deathLine"].toString(), Nb("+od␣01-sty-1900␣r. do␣05-maj-1901␣r. Kraków"));
    EXPECT_TRUE(jan["life"].toString().endsWith(", miejsce pochówku: Cmentarz Rakowicki."));
}

TEST_F(PhrasesProbe, PlacesFileIsReadAndWrittenBackWithTheDefaultsOfNewPlaces) {
    QTemporaryDir dir;
    const QString places = dir.filePath("miejsca.txt");
    {
        QFile file(places);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBFKrak\xC3\xB3w=w Krakowie\r\n");
    }
    const QJsonObject json = runPhrases({"--person", "I1", "--places", places});
    EXPECT_TRUE(
        json["life"].toString().contains(Nb("zmarł w okresie od␣1␣stycznia␣1900␣r. do␣5␣maja␣1901␣r. w Krakowie,")));
    QFile file(places);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFKrak\xC3\xB3w=w Krakowie\r\n"
                                         "\xC5\x81\xC3\xB3\x64\xC5\xBA=w miejscowo\xC5\x9B\x63i \xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"));
}

TEST_F(PhrasesProbe, WithoutPlacesFileNothingIsWrittenAndErrorsAreTold) {
    EXPECT_TRUE(runPhrases({"--person", "I1"})["life"].toString().contains("w miejscowości Kraków"));
    ProbeRun run;
    run = RunProbe({"phrases", SourcePath("tests/data/gedcom/rodzina.ged"), "--person", "I77"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("no person I77"));
    run = RunProbe({"phrases", SourcePath("tests/data/gedcom/rodzina.ged"), "--book", "sideways", "--person", "I1"});
    EXPECT_EQ(run.status, 2);
}

TEST_F(PhrasesProbe, BookEntriesCarryTheirLabels) {
    const QJsonObject ancestors = runPhrases({"--person", "I3", "--book", "ancestors", "--probant", "I3"});
    EXPECT_EQ(ancestors["life"].toString(),
              Nb("<b>Piotr Kowalski</b> urodził się w␣grudniu␣1880␣r., zmarł w nieznanym czasie i miejscu. Jego "
                 "rodzicami byli <b>Jan Józef Kowalski Jr<sup>2</sup></b> i␣<b>Anna Maria Kowalska "
                 "z␣d.␣Nowak<sup>3</sup></b>."));
    const QJsonObject descendants = runPhrases({"--person", "I1", "--book", "descendants", "--probant", "I1"});
    EXPECT_TRUE(descendants["unions"].toString().contains("<b>Piotr Kowalski<sup>2.2</sup></b>"));
    ProbeRun run = RunProbe({"phrases", SourcePath("tests/data/gedcom/rodzina.ged"), "--person", "I1", "--book",
                             "descendants", "--probant", "I3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("not in the book"));
}

// An undated ancestor whom only the estimates of his family date (his
// son's wife's husband born in 1850, down from a father born in 1800 and
// across, or five generations above a wife whose husband was born in
// 1950) is told dead, in his life line and his life, as his son is in his
// union's sentence when the son is dead too; the one born within 110 years
// is not. The order of the file's records changes nothing.
TEST_F(PhrasesProbe, AnAncestorDatedOnlyByHisFamilyIsToldDeadLikeHisSon) {
    const struct {
        const char* person;
        bool deceased;
        bool sonDeceased;
    } cases[] = {
        {"I4", true, true},    // Bogdan: his granddaughter married a man born in 1850
        {"I5", true, true},
        {"I10", true, true},   // Zenon: his granddaughter married the son of a man born in 1800
        {"I11", true, true},
        {"I17", false, false},  // Onufry: about 1918
        {"I18", true, false},   // Orest: about 1905, his son Onufry living
    };
    for (const char* file :
         {"tests/data/gedcom/zmarli_z_lancucha.ged", "tests/data/gedcom/zmarli_z_lancucha_odwrotnie.ged"})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << file << ' ' << c.person);
            const ProbeRun run = RunProbe({"phrases", SourcePath(file), "--person", c.person});
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            const QJsonObject json = QJsonDocument::fromJson(run.out).object();
            EXPECT_EQ(json["deathLine"].toString(), c.deceased ? "+?" : "");
            EXPECT_EQ(json["life"].toString().contains(QString::fromUtf8(" zmarł ")), c.deceased)
                << json["life"].toString().toStdString();
            EXPECT_EQ(json["unions"].toString().contains("</b> +?"), c.sonDeceased)
                << json["unions"].toString().toStdString();
        }
}
