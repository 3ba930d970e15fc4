#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ChartTestSupport.h"
#include "ImageTestSupport.h"
#include "ancestors_chart/ChartLinks.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "pdf/PdfLibrary.h"

namespace {

// The probant, parents and grandparents of the probant view: boxes with
// texts, silhouettes, bubbles, a deceased corner, straight and curved links.
void DrawFamily(ChartDrawing& d) {
    struct Box {
        qint64 number;
        int generation, sex;
        double x, y;
    };
    const Box boxes[] = {{4, 3, 1, 60, 60}, {5, 3, 0, 60, 260}, {6, 3, 1, 560, 60}, {7, 3, 0, 560, 260},
                         {2, 2, 1, 200, 160}, {3, 2, 0, 420, 160}, {1, 1, 1, 310, 360}};
    for (const Box& b : boxes) {
        YV_Osoba p = ChartPerson(b.number, 1, b.sex == 1 ? "Kowalski" : "Nowak", b.sex);
        p.Imie = b.sex == 1 ? "Jan" : "Maria";
        p.UrData.ParseText("12.03.1901");
        p.UrMsc = "Kraków";
        p.Zg = b.number > 3;
        d.AddPerson(p);
    }
    d.project.ProbanKsiegaMalzenska = false;
    d.project.Tlo.Type = 3;
    d.project.PageSchematGraficznyZdjecia = 1;
    d.project.ZdjeciaOsobyStyle = 2;
    d.Begin(false);
    d.engine.Pdf->SetPageSize(720, 480);
    d.engine.PageWidth = 720;
    d.engine.PageHeight = 480;
    for (const Box& b : boxes)
        DrawPersonBox(d.engine, {b.x, b.y, 100, 60, b.sex, b.generation, b.number, 1});
    d.project.PageSchematGraficznyStylLinii = 0;
    DrawAncestorLinks(d.engine, 2, 1, 2, true);
    d.project.PageSchematGraficznyStylLinii = 1;
    DrawAncestorLinks(d.engine, 2, 1, 3, false);
}

}  // namespace

// The screen shows what the PDF file holds: the picture the view gets and
// poppler's rendering of the written file agree within a pixel.
TEST(ChartPageRender, ScreenPictureMatchesTheWrittenPdf) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    ChartDrawing d;
    DrawFamily(d);
    d.engine.Pdf->FinishDocument();
    QTemporaryDir dir;
    QString reason;
    ASSERT_TRUE(d.engine.SaveDocument(dir.filePath("chart.pdf"), reason)) << reason.toStdString();
    QProcess poppler;
    poppler.start("pdftoppm", {"-r", "72", "-png", "-singlefile", dir.filePath("chart.pdf"), dir.filePath("poppler")});
    ASSERT_TRUE(poppler.waitForFinished(60000));
    const QImage theirs(dir.filePath("poppler.png"));
    const QImage ours = d.engine.Pdf->RenderPage(1, 72);
    ASSERT_EQ(theirs.size(), ours.size());
    ASSERT_EQ(ours.size(), QSize(720, 480));

    // Texts, pictures and bubbles: their dark pixels cover the same boxes.
    std::vector<QRect> regions;
    for (const FrameObject& f : d.engine.Frames) {
        regions.push_back(QRect(int(f.X) + 3, int(f.Y) + 3, int(f.Width) - 6, int(f.Height) - 6));
        regions.push_back(QRect(int(f.X) + 3, int(f.Y) - 60, int(f.Width) - 6, 58));  // a picture above
        regions.push_back(QRect(int(f.X) - 19, int(f.Y) + 3, 16, int(f.Height) - 6));  // a bubble on the left
        regions.push_back(QRect(int(f.X + f.Width) + 3, int(f.Y) + 3, 16, int(f.Height) - 6));
    }
    int compared = 0;
    for (const QRect& region : regions) {
        // Thin lines are drawn lighter or darker by different renderers;
        // anything clearly darker than the light fills counts.
        const QRect a = InkBox(ours, region, 200), b = InkBox(theirs, region, 200);
        ASSERT_EQ(a.isNull(), b.isNull()) << region.x() << "," << region.y();
        if (a.isNull())
            continue;
        ++compared;
        EXPECT_LE(std::abs(a.left() - b.left()), 1) << region.x() << "," << region.y();
        EXPECT_LE(std::abs(a.right() - b.right()), 1) << region.x() << "," << region.y();
        EXPECT_LE(std::abs(a.top() - b.top()), 1) << region.x() << "," << region.y();
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << region.x() << "," << region.y();
    }
    EXPECT_GE(compared, 15);

    // Outlines and links: thin lines come out lighter or darker, but they
    // run through the same pixels.
    struct Scan {
        QPoint from;
        bool across;  // along x, else along y
    };
    std::vector<Scan> scans;
    for (const FrameObject& f : d.engine.Frames) {
        scans.push_back({QPoint(int(f.X) - 3, int(f.MidY()) + 5), true});                 // left edge
        scans.push_back({QPoint(int(f.X + f.Width) - 3, int(f.MidY()) + 5), true});       // right edge
        scans.push_back({QPoint(int(f.X) + 10, int(f.Y + f.Height) - 3), false});         // bottom edge
    }
    scans.push_back({QPoint(272, 250), true});  // the father's elbow
    scans.push_back({QPoint(532, 240), true});  // the mother's curve
    for (const Scan& scan : scans) {
        const auto darkest = [&](const QImage& image) {
            int best = 0, gray = 256;
            for (int i = 0; i < 7; ++i) {
                const QPoint p = scan.from + (scan.across ? QPoint(i, 0) : QPoint(0, i));
                if (qGray(image.pixel(p)) < gray) {
                    gray = qGray(image.pixel(p));
                    best = i;
                }
            }
            return best;
        };
        EXPECT_LE(std::abs(darkest(ours) - darkest(theirs)), 1) << scan.from.x() << "," << scan.from.y();
    }
    ours.save(dir.filePath("ours.png"));
    if (qEnvironmentVariableIsSet("RELAVO_KEEP_RENDERS")) {
        ours.save(qEnvironmentVariable("RELAVO_KEEP_RENDERS") + "/ours.png");
        theirs.save(qEnvironmentVariable("RELAVO_KEEP_RENDERS") + "/poppler.png");
    }
}
