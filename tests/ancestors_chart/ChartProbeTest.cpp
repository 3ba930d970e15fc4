// relavo-dev chart: an ancestors chart made by the editor offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "ChartTestSupport.h"
#include "ProgramTexts.h"
#include "SaveTestSupport.h"
#include "core/SaveFailure.h"
#include "projects/ProjectFiles.h"

namespace {

// Runs the chart command once in its constructor and keeps the exit status, the output and the
// parsed JSON. The PDF path is added as the last argument and lies in the probe's own temporary
// folder, so a test can look at the file only while the probe is in scope.
struct ChartProbe {
    QTemporaryDir dir;
    ProbeRun run;
    QJsonObject json;

    ChartProbe(const QStringList& args, int expectedStatus = 0) {
        run = RunProbe(QStringList{"chart"} + args + QStringList{dir.filePath("chart.pdf")});
        EXPECT_EQ(run.status, expectedStatus) << run.err.toStdString();
        // Output that is no JSON object gives an empty object here, so after a failed run the
        // lookups yield zeros, false and empty lists.
        json = QJsonDocument::fromJson(run.out).object();
    }
    QJsonArray Frames() const { return json["frames"].toArray(); }
    // Returns the first frame with this kind and number, or an empty object when there is none;
    // the tests call isEmpty() on it to tell whether a box was drawn.
    QJsonObject Frame(int kind, int number) const {
        for (const QJsonValue& v : Frames())
            if (v["kind"].toInt() == kind && v["number"].toInt() == number)
                return v.toObject();
        return {};
    }
};

QString Sample(const QString& extension) { return SourcePath("resources/samples/rodzina_nowakow." + extension); }

}  // namespace

TEST(ChartProbe, CoupleChartOfAKinmaraFile) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    // Barbara (11) is the wife: her husband Tadeusz stands on side 1.
    ChartProbe p({Sample("vk8"), "--probant", "11", "--view", "couple"});
    EXPECT_TRUE(QFile::exists(p.dir.filePath("chart.pdf")));
    // The page is measured in points: 84.10 cm / 2.54 * 72 = 2383.94, and 59.40 cm gives 1683.78.
    // The size text below names the same sheet in centimetres.
    EXPECT_NEAR(p.json["page"].toArray()[0].toDouble(), 2383.94, 0.001);
    EXPECT_NEAR(p.json["page"].toArray()[1].toDouble(), 1683.78, 0.001);
    EXPECT_EQ(p.json["pages"].toInt(), 1);
    EXPECT_TRUE(p.json["encrypted"].toBool());
    EXPECT_EQ(p.json["persons"].toObject(), (QJsonObject{{"1", 7}, {"2", 1}, {"3", 2}}));
    const QJsonArray frames = p.Frames();
    // The two children and the add frame are three of these, which leaves 62 for the other boxes.
    ASSERT_EQ(frames.size(), 65);
    const QJsonObject add = frames.last().toObject();  // the add frame, below two children
    EXPECT_EQ(add["kind"].toInt(), 3);
    EXPECT_EQ(add["number"].toInt(), -1);
    // The add frame is centred on the page: 1170.71 + 42.52 / 2 = 1191.97, half of the width
    // 2383.94.
    EXPECT_NEAR(add["x"].toDouble(), 1170.71, 0.001);
    EXPECT_NEAR(add["w"].toDouble(), 42.52, 0.001);
    EXPECT_NEAR(p.Frame(1, 1)["x"].toDouble(), 1016.22, 0.001);
    EXPECT_EQ(p.json["sizeText"].toString(), "84,10cm x 59,40 cm (A1)");
    // The length is given only with --print-order, as in the next test.
    EXPECT_TRUE(p.json["printLength"].isNull());
}

TEST(ChartProbe, PrintOrderTemplateAndOtherViewsOfAGedcomFile) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const QString file = SourcePath("tests/data/gedcom/wykres_przodkow.ged");
    ChartProbe order({file, "--probant", "I1", "--view", "couple", "--print-order"});
    EXPECT_FALSE(order.json["encrypted"].toBool());
    EXPECT_EQ(order.json["printLength"].toInt(), 59);
    EXPECT_EQ(order.json["persons"].toObject()["3"].toInt(), 5);  // the first union's children

    // The probant's number is taken with the GEDCOM signs around it as well as without them.
    ChartProbe children({file, "--probant", "@I1@", "--view", "children", "--slots", "32"});
    EXPECT_EQ(children.json["slots"].toInt(), 32);
    EXPECT_EQ(children.json["persons"].toObject()["3"].toInt(), 7);  // all unions, at most 7
    // 127 = 2^7 - 1 is the last ancestor number of the seventh generation, which 32 slots add.
    EXPECT_FALSE(children.Frame(1, 127).isEmpty());
    EXPECT_FALSE(children.Frame(3, 7).isEmpty());

    ChartProbe blank({file, "--probant", "I1", "--view", "siblings", "--template"});
    EXPECT_TRUE(blank.json["template"].toBool());
    // The siblings' boxes stand empty, without an add frame below them.
    EXPECT_EQ(blank.Frames().size(), 60 + 2 + 6);
    EXPECT_FALSE(blank.Frame(3, 6).isEmpty());
    EXPECT_TRUE(blank.Frame(3, -1).isEmpty());
}

TEST(ChartProbe, ASavedProjectGivesItsSettings) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    ChartScope scope;
    GF_WachlarzProjekt& project = Projekt();
    project.ProbanKsiegaMalzenska = false;
    project.ProbantAddRodzenstwo = false;
    // Outer and inner frame get one size in centimetres; the height comes back below as 100 / 2.54
    // * 72 = 2834.65 points.
    project.FrameOutW = project.FrameInW = 70;
    project.FrameOutH = project.FrameInH = 100;
    const QString path = scope.Path("Nowakowie.qvx");
    ASSERT_TRUE(ExchangeChartProjectFile(project, false, path, true));
    // No --view is given, so the view must come from the saved project: neither couple nor
    // siblings, hence "children".
    ChartProbe p({Sample("vk8"), "--probant", "10", "--project", path, "--print-order"});
    EXPECT_EQ(p.json["view"].toString(), "children");
    EXPECT_NEAR(p.json["page"].toArray()[1].toDouble(), 2834.65, 0.001);
    EXPECT_EQ(p.json["printLength"].toInt(), 100);
    EXPECT_EQ(p.json["sizeText"].toString(), "70,00cm x 100,00 cm");
}

TEST(ChartProbe, FailuresExitWithTheEditorsMessage) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const QString file = SourcePath("tests/data/gedcom/wykres_przodkow.ged");
    ChartProbe noUnion({file, "--probant", "C1", "--view", "couple"}, 1);
    EXPECT_TRUE(noUnion.run.err.contains("Widok małżeński probant musi mieć przynajmniej jeden związek"));
    ChartProbe missing({file, "--probant", "I999"}, 1);
    EXPECT_TRUE(missing.run.err.contains("error:"));
    ChartProbe noProject({Sample("vk8"), "--probant", "10", "--project", "/no/such.qvx"}, 1);
    // Without --probant the call itself is wrong, which gives status 2; a chart that cannot be
    // made gives 1.
    ChartProbe usage({Sample("vk8")}, 2);
}

// An output the chart cannot be written to is told as the editions tell a
// file they could not save: the path and why.
TEST(ChartProbe, AnOutputThatCannotBeWrittenIsToldWithWhy) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    LoadProgramTexts();
    // One disk refuses writing from the start, the other is too small for the PDF, so the two
    // errors arise at different moments of the save.
    const struct {
        const char* what;
        QString options;
        bool readOnly;
        int error;
    } cases[] = {{"read-only", "size=64k", true, EROFS}, {"full", "size=16k", false, ENOSPC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // Declared after the folder it is mounted on, so it is destroyed before the folder.
        SmallDisk disk(dir.path(), c.options, c.readOnly);
        if (!disk.Mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        const QString out = dir.filePath("chart.pdf");
        const ProbeRun run = RunProbe({"chart", Sample("vk8"), "--probant", "11", out});
        EXPECT_EQ(run.status, 1);
        // The whole error output is compared, so a second message or a warning would fail the test
        // too.
        EXPECT_EQ(QString::fromUtf8(run.err).trimmed(), "error: " + SaveFailureMessage(out, c.error))
            << run.err.toStdString();
        // A PDF cut short by the full disk must not stay behind.
        EXPECT_FALSE(QFile::exists(out));
    }
}
