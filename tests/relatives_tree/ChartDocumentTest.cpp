/*
 * Saves charts as PDF through SaveAsPdf and judges the files with outside tools: qpdf and pdfinfo
 * for the page, pdftotext and pdffonts for the text, pdftoppm for the picture. A test either sets
 * the chart size by hand or places boxes and lets the fixture's Finish() work the size out.
 * Drawing depends on state shared by the process, namely the drawing session and the run and
 * cancel flags, so the tests check that a save closes the session and reset the flags afterwards.
 * Tests whose tools are not installed are skipped.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "ChartFixture.h"
#include "TreeDrawingTestSupport.h"
#include "pdf/PdfTestTools.h"
#include "relatives_tree/ChartDocument.h"
#include "relatives_tree/PlotterRolls.h"

namespace {

// Points in a millimetre, from 72 points to an inch of 25.4 mm; 400 mm make 1133.86 points.
constexpr double kMm = 72 / 25.4;

// The page dictionary of page 1 of a PDF file.
QString FirstPage(const QString& path) {
    // The listing names the page's object, as in "page 1: 5 0 R", and that number is then passed
    // to --show-object. Without a match the result is empty, which the helpers below turn into an
    // invalid size and a unit of 1.
    const QString pages = RunTool("qpdf", {"--show-pages", path});
    const auto m = QRegularExpression("page 1: (\\d+) 0 R").match(pages);
    return m.hasMatch() ? RunTool("qpdf", {"--show-object=" + m.captured(1), path}) : QString();
}

QSizeF MediaBox(const QString& page) {
    const auto m = QRegularExpression("/MediaBox \\[ ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) \\]").match(page);
    if (!m.hasMatch())
        return QSizeF();
    // The box holds two opposite corners, so its size is their difference; the first corner need
    // not be at zero.
    return QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                  m.captured(4).toDouble() - m.captured(2).toDouble());
}

double UserUnit(const QString& page) {
    const auto m = QRegularExpression("/UserUnit ([\\d.]+)").match(page);
    // A page without the entry has a unit of 1, the default in PDF.
    return m.hasMatch() ? m.captured(1).toDouble() : 1.0;
}

class ChartDocumentTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // A chart of the given size in points: an empty tree with the title panel.
    void Size(int width, int height) {
        chart.view.SzerokoscWykresu = width;
        chart.view.WysokoscWykresu = height;
    }
    void TearDown() override {
        // Done here and not at the end of a test, because a failed ASSERT leaves the test body
        // early and would hand a cancelled state to the next one.
        DrawingRunActive = false;
        DrawingCancelRequested = false;
    }
    ChartFixture chart;
    QTemporaryDir dir;
};

TEST_F(ChartDocumentTest, PageSizesAndTheUserUnit) {
    SKIP_WITHOUT_TOOL("qpdf");
    // The media box is in page units, and the user unit says how many points one of them has. A
    // side may have at most 14400 units, so a chart 20000 high shrinks by 14400 / 20000 = 0.72:
    // 3000 becomes 2160, and the unit 1 / 0.72 restores the real size. On the 914 mm roll the
    // height is 2590.87 points, the scale 2590.87 / 3000 = 0.8636, and the width 5000 * 0.8636 =
    // 4318.
    struct Case {
        int width, height;
        double scale;
        QString pageName;
        QSizeF mediaBox;
        double userUnit;
    } cases[] = {
        {3000, 800, 1.0, kOnePageName, {3000, 800}, 1.0},
        {3000, 20000, 1.0, kOnePageName, {2160, 14400}, 1 / 0.72},
        {5000, 3000, UTILfunRolkiPloter::MmToPoints(914) / 3000, RollPageName(914), {4318, 2591}, 1.0},
        // A page name without a known roll takes the 914 mm roll.
        {5000, 3000, UTILfunRolkiPloter::MmToPoints(914) / 3000, "Ploter_1000", {4318, 2591}, 1.0},
        {2000, 1190, 1190.55 / 1190, RollPageName(420), {2000 * 1190.55 / 1190, 1190.55}, 1.0},
    };
    for (const Case& c : cases) {
        Size(c.width, c.height);
        const QString path = Path("chart.pdf");
        ASSERT_TRUE(SaveAsPdf(chart.view, nullptr, path, c.scale, c.pageName)) << c.width << "x" << c.height;
        const QString page = FirstPage(path);
        const QSizeF box = MediaBox(page);
        // One point of tolerance leaves room for page sizes rounded to whole points, such as 2591
        // for 2590.87.
        EXPECT_NEAR(box.width(), c.mediaBox.width(), 1) << page.toStdString();
        EXPECT_NEAR(box.height(), c.mediaBox.height(), 1) << page.toStdString();
        EXPECT_NEAR(UserUnit(page), c.userUnit, 1e-4) << page.toStdString();
        // UserUnit came with PDF 1.6, and that version is expected for pages that do not need the
        // entry too.
        EXPECT_TRUE(RunTool("pdfinfo", {path}).contains(QRegularExpression("PDF version:\\s+1.6")));
    }
    // The session is closed and the view as it was.
    EXPECT_EQ(DrawingSession().Pdf, nullptr);
    EXPECT_FALSE(DrawingSession().IsPdfOutput());
    EXPECT_FALSE(chart.view.Ustawienia.RysujWszystko);
}

// A laid-out chart with Polish names, saved and read back by poppler: the
// texts are there, every font is an embedded subset, and the title panel's
// separator stands 400 mm from the left edge between the 30 mm margins.
TEST_F(ChartDocumentTest, ChartWithPolishNamesAndTheTitlePanel) {
    SKIP_WITHOUT_TOOL("pdftotext");
    SKIP_WITHOUT_TOOL("pdffonts");
    SKIP_WITHOUT_TOOL("pdftoppm");
    chart.Set("RamkiFontName", "Arial, 10pt, pogrubienie");
    chart.Set("RamkiFontNameBoldOnlyFirstLinex", "Y");
    chart.Set("StartPageHeaderText", "Drzewo");
    chart.Tree().Ustawienia.TekstNaglowka1 = QStringLiteral("Ród Wiśniewskich");
    chart.Tree().Ustawienia.TekstOpisu = QStringLiteral("Liczba osób: 3\nŹródło: księgi parafialne");
    // Positions and sizes are in inches. The parents span 0 to 2 and 3 to 5, and the child below
    // them 1.5 to 3.5, so its centre at 2.5 lies midway between them.
    chart.PersonBox(1, 1, QStringLiteral("Józef Wiśniewski\r\n* 1912 Łódź"), 0, 0, 2, 0.7);
    chart.PersonBox(2, 0, QStringLiteral("Małgorzata Żółkiewska\r\n* 1915 Gdańsk"), 3, 0, 2, 0.7);
    chart.PersonBox(3, 0, QStringLiteral("Jadwiga Ślęzak"), 1.5, 1.5, 2, 0.7);
    // As wide as the layout makes a box for its text with the margins (the
    // fixture's default 0.6 in holds "ślub 1936" in no face but a narrow one).
    chart.FamilyBox(10, 1, 2, {3}, QStringLiteral("ślub 1936"), 2.2, 0.9, 0.8, 0.3);
    // A relation names its boxes by text: the bare id for a person, f_ and the id for a family.
    chart.Relation("1", "f_10");
    chart.Relation("2", "f_10");
    chart.Relation("f_10", "3");
    chart.Tree().Ustawienia.LinieRodzin.AddToLevel(4, "f_10", 1, 2);
    chart.Tree().Ustawienia.LinieRodzin.AddToLevel(11, "f_10", 1, 2);
    // Has to follow the last box, since the tree's size is taken from the boxes: here 3 + 2 = 5
    // inches wide and 1.5 + 0.7 = 2.2 high.
    chart.Finish();
    const QString path = Path("Relavo - Projekt1.pdf");
    ASSERT_TRUE(SaveAsPdf(chart.view, nullptr, path, 1.0, kOnePageName));

    const QString text = RunTool("pdftotext", {path, "-"});
    for (const char* expected : {"Józef Wiśniewski", "Małgorzata Żółkiewska", "Jadwiga Ślęzak", "ślub 1936",
                                 "Ród Wiśniewskich", "Źródło: księgi parafialne"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // The first two rows of the pdffonts output are the column titles and a rule, not fonts.
    const QStringList fonts = RunTool("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_GE(fonts.size(), 2);
    for (const QString& row : fonts) {
        // An embedded subset carries six capitals and a plus sign before the font's name, as in
        // ABCDEF+Name.
        EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(row).hasMatch()) << row.toStdString();
        EXPECT_TRUE(row.contains(QRegularExpression("\\byes\\s+yes\\b"))) << row.toStdString();
    }

    bool ok = false;
    // At 72 dots per inch one pixel is one point, so places in the picture compare directly with
    // chart sizes. With -singlefile the tool adds .png to the given name and no page number.
    RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", path, Path("page")}, &ok);
    ASSERT_TRUE(ok);
    const QImage image(Path("page.png"));
    const double H = chart.view.WysokoscWykresu;
    // Searching a strip six pixels wide, from 1130 to 1135, keeps the boxes and texts elsewhere on
    // the page out of the measurement.
    const QRect separator = InkBox(image, QRect(int(400 * kMm) - 3, 0, 6, image.height()));
    EXPECT_NEAR(separator.center().x(), 1133.86, 1);
    EXPECT_NEAR(separator.top(), 30 * kMm, 1);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the lower edge.
    EXPECT_NEAR(separator.bottom() + 1, H - 30 * kMm, 1);
}

TEST_F(ChartDocumentTest, ACancelledDrawingWritesNothing) {
    Size(600, 400);
    const QString path = Path("chart.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Known content in the target shows that a refused save does not even truncate the file.
    old.write("older chart");
    old.close();

    DrawingRunActive = true;
    DrawingCancelRequested = true;
    EXPECT_FALSE(SaveAsPdf(chart.view, nullptr, path, 1.0, kOnePageName));
    EXPECT_EQ(DrawingSession().Pdf, nullptr);

    // The tree stopped by the user half-way is not saved either.
    DrawingCancelRequested = false;
    // The cancel request is withdrawn first, so the tree's own flag is what has to stop this
    // second save.
    chart.Tree().Ustawienia.Przerwane = true;
    EXPECT_FALSE(SaveAsPdf(chart.view, nullptr, path, 1.0, kOnePageName));

    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older chart");
}

TEST_F(ChartDocumentTest, AChartWithoutTextIsStillWritten) {
    // With the title panel off and no boxes placed, the chart has nothing to write as text.
    chart.Set("StartPageShow", "N");
    Size(300, 200);
    QString error;
    EXPECT_TRUE(SaveAsPdf(chart.view, nullptr, Path("empty.pdf"), 1.0, kOnePageName, &error));
    EXPECT_TRUE(QFile::exists(Path("empty.pdf")));
    // The folders do not exist and are not created; the save fails and leaves a message in error.
    EXPECT_FALSE(SaveAsPdf(chart.view, nullptr, Path("missing/folder/x.pdf"), 1.0, kOnePageName, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
