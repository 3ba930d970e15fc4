/*
 * Runs the probe's chart-box command on a small chart project saved in a ChartScope and compares
 * the JSON it prints with worked-out values. SaveChartProject writes the father and the probant to
 * a file, Probe starts the command and parses its output, and the tests read the fields. One test
 * describes a box on screen and in the export, one sends canvas points through the screen view,
 * and the last looks at exit statuses alone. The tests skip when the probe is not built.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ChartTestSupport.h"
#include "projects/ProjectFiles.h"

namespace {

// A saved chart project of the probant view: the probant and the father,
// SkipEmptyFrames on.
QString SaveChartProject(ChartScope& scope) {
    // Works on the project that Projekt() hands out, by reference, so settings and persons stay in
    // it after the return.
    GF_WachlarzProjekt& project = Projekt();
    project.ProbanKsiegaMalzenska = false;
    project.SkipEmptyFrames = true;
    // The arguments are number, kind, surname and sex: number 2 with sex 1 is the father, number 1
    // with sex 0 the probant.
    YV_Osoba father = ChartPerson(2, 1, "Kowalski", 1);
    father.Imie = "Jan";
    father.Zg = true;
    father.UrData.ParseText("1901");
    project.OsobyWykresu.Add(father);
    YV_Osoba probant = ChartPerson(1, 1, "Kowalska", 0);
    probant.Imie = "Anna";
    project.OsobyWykresu.Add(probant);
    const QString path = scope.Path("Kowalscy.qvx");
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT's bare
    // return.
    EXPECT_TRUE(ExchangeChartProjectFile(project, false, path, true));
    return path;
}

// Output that is not JSON parses to an empty object, so the callers' field checks then see default
// values rather than a parse error.
QJsonObject Probe(const QStringList& args, int expectedStatus = 0) {
    const ProbeRun run = RunProbe(QStringList{"chart-box"} + args);
    EXPECT_EQ(run.status, expectedStatus) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

}  // namespace

TEST(ChartBoxProbe, DescribesOneBoxOfASavedChart) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    ChartScope scope;
    const QString file = SaveChartProject(scope);
    const QString png = scope.Path("box.png");
    const QJsonObject father =
        Probe({file, "--kind", "1", "--number", "2", "--box", "300,400,200,80", "--png", png});
    EXPECT_EQ(father["mode"].toString(), "screen");
    EXPECT_TRUE(father["person"].toBool());
    const QJsonObject frame = father["frame"].toObject();
    EXPECT_EQ(frame["number"].toInt(), 2);
    EXPECT_EQ(frame["kind"].toInt(), 1);
    EXPECT_EQ(frame["x"].toDouble(), 300);
    EXPECT_EQ(frame["height"].toDouble(), 80);
    EXPECT_EQ(father["box"].toObject()["generation"].toInt(), 2);
    EXPECT_EQ(father["lines"].toArray().first().toString(), "Jan Kowalski");
    // The picture takes the top 40 %: the text starts at 0.2 of the 48 pt left.
    EXPECT_DOUBLE_EQ(father["size"].toDouble(), 9.6);
    EXPECT_DOUBLE_EQ(father["smallestSize"].toDouble(), 9.6);
    EXPECT_TRUE(father["picture"].toString().endsWith("/IMG/m2.png"));  // the default avatar style
    EXPECT_EQ(father["pictureRect"].toArray().first().toInt(), 300);
    EXPECT_EQ(father["fill"].toObject()["transparency"].toInt(), 50);
    EXPECT_FALSE(father["fill"].toObject()["gradient"].toBool());
    const QJsonObject bubble = father["bubble"].toObject();
    EXPECT_EQ(bubble["number"].toInt(), 2);
    // The bubble's centre lies 4 mm beyond the box's right edge: 300 + 200 + 11.34 = 511.34.
    EXPECT_NEAR(bubble["x"].toDouble(), 500 + 4 / 25.4 * 72, 1e-9);
    const QImage picture(png);
    EXPECT_EQ(picture.size(), QSize(2384, 1684));  // A1 at 72 dpi
    // At 72 dpi one pixel is one point, so (400, 460) lies within the box, which spans 300 to 500
    // across and 400 to 480 down.
    EXPECT_NE(QColor(picture.pixel(400, 460)), QColor(Qt::white));

    // An empty generation-3 slot: a box on screen, nothing in the export.
    const QJsonObject screen = Probe({file, "--kind", "1", "--number", "4"});
    EXPECT_TRUE(screen["drawn"].toBool());
    // Transparency 100 means no visible fill, so on screen the slot is marked by its black outline
    // alone.
    EXPECT_EQ(screen["fill"].toObject()["transparency"].toInt(), 100);
    EXPECT_EQ(screen["outline"].toString(), "#000000");
    const QJsonObject exported = Probe({file, "--kind", "1", "--number", "4", "--export"});
    EXPECT_EQ(exported["mode"].toString(), "export");
    EXPECT_FALSE(exported["drawn"].toBool());
    EXPECT_TRUE(exported["frame"].isNull());
}

TEST(ChartBoxProbe, HitsThroughTheScreenView) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    ChartScope scope;
    const QString file = SaveChartProject(scope);
    // The A1 page in a 1220 x 820 canvas: zoom 0.47506, drawing offset (33.73, 0).
    // The box (300, 400, 200, 80) spans canvas x 10 + 33.73 + 142.5 ... 281.3
    // and y 10 + 190.0 ... 228.0.
    const QJsonObject r = Probe({file, "--kind", "1", "--number", "1", "--box", "300,400,200,80", "--canvas",
                                 "1220,820", "--hit", "180,210", "--hit", "230,210", "--hit", "230,240"});
    // The height decides the zoom: (820 - 2 x 10) / 1684 = 0.47506, whereas the width would allow
    // 1200 / 2384 = 0.50336.
    EXPECT_NEAR(r["view"].toObject()["zoom"].toDouble(), 0.47506, 1e-5);
    const QJsonArray hits = r["hits"].toArray();
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[0].toObject()["frame"].toInt(), -1);  // on the page, left of the box
    EXPECT_EQ(hits[1].toObject()["x"].toInt(), 230);
    // A hit gives the frame's index from 0, not the person's number, and -1 for no frame. The
    // third point misses because y 240 is below the box's end at 238.
    EXPECT_EQ(hits[1].toObject()["frame"].toInt(), 0);
    EXPECT_EQ(hits[2].toObject()["frame"].toInt(), -1);
}

// The file is missing in all four calls, yet only the well-formed one ends with 1. A missing
// number, a --hit without --canvas and a box of three values end with 2, so bad arguments outrank
// the missing file.
TEST(ChartBoxProbe, RefusesBadArguments) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    ChartScope scope;
    EXPECT_EQ(RunProbe({"chart-box", scope.Path("none.qvx"), "--kind", "1", "--number", "2"}).status, 1);
    EXPECT_EQ(RunProbe({"chart-box", scope.Path("none.qvx"), "--kind", "1"}).status, 2);
    EXPECT_EQ(RunProbe({"chart-box", scope.Path("none.qvx"), "--kind", "1", "--number", "2", "--hit", "1,1"}).status,
              2);
    EXPECT_EQ(RunProbe({"chart-box", scope.Path("none.qvx"), "--kind", "1", "--number", "2", "--box", "1,2,3"}).status,
              2);
}
