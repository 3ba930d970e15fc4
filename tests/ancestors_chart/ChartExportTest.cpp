/*
 * Exports ancestor charts to PDF files in a temporary folder and checks them from outside: qpdf
 * reads page size, encryption and permissions, and poppler's tools turn the page into pixels or
 * text. ExportRun prepares the program's shared project and an engine, and its Export calls the
 * same BuildAncestorsChart that makes the screen picture, so the frame list left in the engine can
 * be compared with the file. Project and engine settings have to be changed before Export is
 * called. Pixel checks are left out where pdftoppm is not installed.
 */
#include <gtest/gtest.h>
// Has to come before the qpdf headers, which read the macro while they are being included.
#define POINTERHOLDER_TRANSITION 4  // qpdf 11: std::shared_ptr only, no transition warning
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ChartTestSupport.h"
#include "ancestors_chart/AncestorsChart.h"
#include "ancestors_chart/ChartExport.h"
#include "book/GFWachlarzDraw.h"
#include "projects/FileTemplates.h"
#include "projects/ProjectFiles.h"

namespace {

// What a written chart PDF holds, read back with qpdf (no password given).
struct PdfFacts {
    // Stays false when the file is missing, unreadable or asks for a password. The other fields
    // then keep their defaults, so a false permission means something only once this is true.
    bool opened = false;
    bool encrypted = false;
    bool print = false, printHighQuality = false, modify = false, extract = false;
    int pages = 0;
    double width = 0, height = 0;
    QString creator;
};

// Does not throw: an exception ends the reading, and whatever was set before it is returned. Since
// opened is set right after processFile, a failure in a later step leaves it true with the
// remaining facts at their defaults.
PdfFacts ReadPdf(const QString& path) {
    PdfFacts facts;
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(path.toLocal8Bit().constData(), "");
        facts.opened = true;
        facts.encrypted = q.isEncrypted();
        facts.print = q.allowPrintLowRes();
        facts.printHighQuality = q.allowPrintHighRes();
        facts.modify = q.allowModifyAll();
        facts.extract = q.allowExtractAll();
        auto pages = q.getAllPages();
        facts.pages = int(pages.size());
        if (!pages.empty()) {
            // The box lists left, bottom, right and top, so the size is taken as differences and
            // stays right for a page whose origin is not 0. The unit is the point, 1/72 inch.
            QPDFObjectHandle box = pages.front().getKey("/MediaBox");
            facts.width = box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue();
            facts.height = box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue();
        }
        QPDFObjectHandle info = q.getTrailer().getKey("/Info");
        if (info.isDictionary() && info.hasKey("/Creator"))
            facts.creator = QString::fromStdString(info.getKey("/Creator").getUTF8Value());
    } catch (...) {
    }
    return facts;
}

bool Poppler() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

// With -singlefile, pdftoppm writes the first page to stem + ".png", without a page number in the
// name. If the tool fails to produce the file, the returned image is null, which a check of its
// size reveals.
QImage RenderWithPoppler(const QString& pdf, const QString& stem, int dpi) {
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem});
    p.waitForFinished(120000);
    return QImage(stem + ".png");
}

QString TextOf(const QString& pdf) {
    QProcess p;
    // The "-" sends the text to standard output instead of a file beside the PDF.
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The A1 couple chart of the defaults, exported by an engine of the
// test's own; Polish number format.
struct ExportRun {
    ChartScope scope;
    GF_WachlarzDraw engine;
    GF_WachlarzProjekt& project = Projekt();
    QTemporaryDir dir;
    ScriptedAnswers answers;
    // Copies the default locale in force when the run is created. Members are initialised before
    // the constructor's body sets the Polish locale, so the destructor can put the old one back.
    QLocale previousLocale;

    ExportRun() {
        engine.Project = &project;
        project.ProbanKsiegaMalzenska = true;
        project.ProbantAddRodzenstwo = false;
        FileTemplates().Folder = ProgramFolderPath("IMG/");
        FileTemplates().Haslo = QString::fromLatin1(TemplatePassPhrase());
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    // Runs also when an ASSERT leaves the test early. The locale and the print order flag outlive
    // the run, so they are reset here and do not reach the next test.
    ~ExportRun() {
        QLocale::setDefault(previousLocale);
        project.EksportZlecenia = false;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // The print order flag is on just for the duration of the build. Afterwards engine.Frames
    // holds the exported chart's boxes, also when the export was refused, and the tests read them
    // from there.
    bool Export(const QString& path, bool printOrder = false) {
        project.EksportZlecenia = printOrder;
        const bool ok = BuildAncestorsChart(engine, ChartExportMode, path);
        project.EksportZlecenia = false;
        return ok;
    }
    // Centimetres: 84.1 x 59.4 is A1 lying on its side. Outer and inner frame get the same size,
    // so no border is left between them.
    void SetFrame(double w, double h) {
        project.FrameOutW = project.FrameInW = w;
        project.FrameOutH = project.FrameInH = h;
    }
    // The number counts within a kind: 1 and 2 are the two sides of the couple chart, 3 the
    // children. The same pair finds the person's box in the engine's frame list.
    void AddPerson(qint64 number, int kind, const QString& given, const QString& surname, int sex) {
        YV_Osoba p = ChartPerson(number, kind, surname, sex);
        p.Imie = given;
        p.UrData.ParseText("12.03.1901");
        p.UrMsc = "Kraków";
        project.OsobyWykresu.Add(p);
    }
};

}  // namespace

TEST(ChartExport, OnePageEncryptedForPrintingOnly) {
    ExportRun r;
    ASSERT_TRUE(BuildAncestorsChart(r.engine, ChartScreenMode));
    // A copy, because the export below runs on the same engine and lays its frames out anew.
    const std::vector<FrameObject> onScreen = r.engine.Frames;
    const QString pdf = r.Path("chart.pdf");
    ASSERT_TRUE(r.Export(pdf));
    EXPECT_TRUE(r.answers.Requests().empty());

    const PdfFacts facts = ReadPdf(pdf);
    ASSERT_TRUE(facts.opened);  // no password asked
    EXPECT_TRUE(facts.encrypted);
    EXPECT_TRUE(facts.print);
    EXPECT_TRUE(facts.printHighQuality);
    EXPECT_FALSE(facts.modify);
    EXPECT_FALSE(facts.extract);
    EXPECT_EQ(facts.pages, 1);
    // A1 in points: 841 mm / 25.4 x 72 = 2383.94 and 594 mm / 25.4 x 72 = 1683.78.
    EXPECT_NEAR(facts.width, 2383.94, 0.01);
    EXPECT_NEAR(facts.height, 1683.78, 0.01);
    EXPECT_EQ(facts.creator, "www.proavix.pl");

    // The export's frame list is the screen's: the add frame comes last.
    ASSERT_EQ(r.engine.FrameCount(), 63);
    ASSERT_EQ(onScreen.size(), 63u);
    EXPECT_EQ(r.engine.Frames.back().Kind, 3);
    EXPECT_EQ(r.engine.Frames.back().Number, -1);
    // Boxes are paired by kind and number, not by their place in the list. A box the export left
    // out shows up as a null pointer here.
    for (const FrameObject& f : onScreen) {
        const FrameObject* e = r.engine.GetFrame(r.engine.FindFrameIndex(f.Kind, f.Number));
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->X, f.X);
        EXPECT_DOUBLE_EQ(e->Y, f.Y);
    }
}

// In these cases one side of the frame has to fit across 84.1 cm of paper, and the other becomes
// the length. A 70 x 100 frame is put on a page 84.1 cm wide (2383.94 points) and 100 cm long
// (2834.65 points); 100 x 120 has no side that fits and is refused.
TEST(ChartExport, PrintOrderPagesFitAPlotterRoll) {
    struct Case {
        double w, h;
        bool fits;
        double pageW, pageH;
        int length;
        QString size;
    };
    // Columns follow Case: the frame in centimetres, whether it fits, the page in points, the
    // length in whole centimetres and the size text. The page columns of the refused case are
    // zeros that are not read. The paper name is expected for the lying A1 and A0, not for 59.4 x
    // 84.1, which is A1 standing up.
    const Case cases[] = {
        {84.1, 59.4, true, 2383.94, 1683.78, 59, "84,10cm x 59,40 cm (A1)"},
        {70, 100, true, 2383.94, 2834.65, 100, "70,00cm x 100,00 cm"},
        {59.4, 84.1, true, 1683.78, 2383.94, 59, "59,40cm x 84,10 cm"},
        {100, 120, false, 0, 0, 0, "100,00cm x 120,00 cm"},
        {118.9, 84.1, true, 3370.39, 2383.94, 118, "118,90cm x 84,10 cm (A0)"},
    };
    for (const Case& c : cases) {
        // A fresh run for each case, so that messages and frames of the previous one are not
        // counted again.
        ExportRun r;
        r.SetFrame(c.w, c.h);
        const QString pdf = r.Path("order.pdf");
        const std::string what = std::to_string(c.w) + " x " + std::to_string(c.h);
        EXPECT_EQ(PrintOrderSizeText(r.project), c.size) << what;
        ASSERT_EQ(r.Export(pdf, true), c.fits) << what;
        if (!c.fits) {
            EXPECT_FALSE(QFile::exists(pdf)) << what;
            ASSERT_EQ(r.answers.Texts().size(), 1) << what;
            EXPECT_EQ(r.answers.Texts().front(), GetText("YV_BRAK_DOPASOWANIA_DO_ROLKI_PLOTERA")) << what;
            EXPECT_EQ(r.engine.FrameCount(), 62) << what;  // the boxes are there, the add frame is not
            continue;
        }
        EXPECT_TRUE(r.answers.Requests().empty()) << what;
        const PdfFacts facts = ReadPdf(pdf);
        // A print order is written without encryption, unlike the ordinary export.
        EXPECT_FALSE(facts.encrypted) << what;
        EXPECT_EQ(facts.pages, 1) << what;
        EXPECT_NEAR(facts.width, c.pageW, 0.01) << what;
        EXPECT_NEAR(facts.height, c.pageH, 0.01) << what;
        // The cast drops the fraction: a side of 118.9 cm counts as 118, one of 59.4 cm as 59.
        EXPECT_EQ(int(r.engine.PrintLength), c.length) << what;
    }
}

TEST(ChartExport, CutMarksRunBesideANarrowFrame) {
    if (!Poppler())
        GTEST_SKIP() << "pdftoppm is not installed";
    ExportRun r;
    r.SetFrame(70, 100);
    const QString pdf = r.Path("order.pdf");
    ASSERT_TRUE(r.Export(pdf, true));
    // At 72 dpi one pixel is one point, so page coordinates serve as pixel coordinates. The page
    // of 2383.94 x 2834.65 points is rounded up to 2384 x 2835 pixels.
    const QImage page = RenderWithPoppler(pdf, r.Path("order"), 72);
    ASSERT_EQ(page.size(), QSize(2384, 2835));
    // Dashed grey lines at x 199.84 and 2183.09 over the whole height,
    // white paper beside them.
    const auto inkRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < page.height(); ++y)
            rows += qGray(page.pixel(x, y)) < 235;
        return rows;
    };
    for (const int x : {199, 2183}) {
        EXPECT_GT(inkRows(x), page.height() / 2) << x;
        EXPECT_LT(inkRows(x), page.height() * 9 / 10) << x;  // dashes, not a solid line
    }
    // Columns well inside the two strips of paper outside the lines: nothing of the chart may
    // reach them.
    EXPECT_EQ(inkRows(100), 0);
    EXPECT_EQ(inkRows(2290), 0);
}

// The folder in the path does not exist. The export has to return false and give one message that
// names the full path, so the user learns which file failed.
TEST(ChartExport, AFileThatCannotBeWrittenFailsTheExport) {
    ExportRun r;
    const QString pdf = r.Path("no/such/folder/chart.pdf");
    EXPECT_FALSE(r.Export(pdf));
    ASSERT_EQ(r.answers.Texts().size(), 1);
    EXPECT_TRUE(r.answers.Texts().front().contains(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(ChartExport, TemplateToFillShowsNoPersonsButKeepsItsFrames) {
    ExportRun r;
    r.AddPerson(1, 1, "Jan", "Kowalski", 1);
    r.AddPerson(2, 1, "Piotr", "Kowalski", 1);
    r.AddPerson(1, 3, "Zofia", "Kowalska", 0);
    // The persons stay in the project while this is set; the export has to leave them out by
    // itself. The four blank rows take the place of the children.
    r.engine.TemplateToFill = true;
    r.engine.BlankChildRows = 4;
    const QString pdf = r.Path("template.pdf");
    ASSERT_TRUE(r.Export(pdf));
    // Cleared now so that the second export, at the end of the test, writes the names. The frame
    // list still belongs to the template until then.
    r.engine.TemplateToFill = false;
    EXPECT_EQ(r.engine.FindFrameIndex(3, -1), -1);  // no add frame
    EXPECT_EQ(r.engine.FindFrameIndex(3, 1), -1);   // no child
    EXPECT_NE(r.engine.FindFrameIndex(1, 2), -1);   // the boxes keep their frames (and links)
    // 2 x 30 ancestors and the couple; the child and the add frame are missing from the usual
    // list.
    EXPECT_EQ(r.engine.FrameCount(), 62);
    // A plain return instead of a skip, because the frame checks above have already run and should
    // count.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return;
    const QString text = TextOf(pdf);
    // The stem without its ending catches both Kowalski and Kowalska.
    EXPECT_FALSE(text.contains("Kowalsk")) << text.toStdString();
    EXPECT_FALSE(text.contains("Zofia"));
    EXPECT_TRUE(text.contains(r.project.HeaderText));

    // The union frame is ruled every 5 mm below the couple for 4 rows.
    if (Poppler()) {
        const QImage page = RenderWithPoppler(pdf, r.Path("template"), 72);
        const double mm = 72 / 25.4;
        // Height of one of 16 slots between margins of 85.04 points (30 mm): (1683.78 - 170.08) /
        // 16 = 94.61. A child row takes this plus 2 mm, 100.28 points, so four rows are 401.10
        // points high and hold int(401.10 / 14.17) = 28 lines.
        const double P = (1683.78 - 2 * 85.04) / 16;
        const int lines = int(4 * (P + 2 * mm) / (5 * mm));
        const double yb = 1683.78 / 2 + 35 * mm + 4 * (P + 2 * mm) + 16 * mm;
        int ruled = 0;
        // Lines are counted upwards from the frame's bottom yb. Three pixel rows around the
        // computed height are searched, as rounding may move a line by one; more than 60 inked
        // pixels of the 780 make it a line.
        for (int k = 1; k <= lines; ++k) {
            const int y = int(yb - 5 * k * mm);
            int ink = 0;
            for (int x = 1060; x < 1320; ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    ink += qGray(page.pixel(x, y + dy)) < 240 ? 1 : 0;
            ruled += ink > 60 ? 1 : 0;
        }
        // One line may go uncounted, for instance where rounding or the frame's edge hides it.
        EXPECT_GE(ruled, lines - 1) << lines;
    }

    // The same chart with its data names the persons.
    ASSERT_TRUE(r.Export(r.Path("filled.pdf")));
    EXPECT_TRUE(TextOf(r.Path("filled.pdf")).contains("Kowalski"));
}

// The editor shows the page the export writes: with a plain background and
// no photos, the screen picture and poppler's rendering of the file agree
// everywhere but in the add frame, which only the screen shows.
TEST(ChartExport, ScreenPictureIsTheExportedPage) {
    if (!Poppler())
        GTEST_SKIP() << "pdftoppm is not installed";
    ExportRun r;
    r.project.Tlo.Type = 0;
    r.project.Tlo.ColorFrom = 0xE0F0FF;
    r.project.PageSchematGraficznyZdjecia = 0;
    r.AddPerson(1, 1, "Jan", "Kowalski", 1);
    r.AddPerson(1, 2, "Anna", "Nowak", 0);
    r.AddPerson(2, 1, "Piotr", "Kowalski", 1);
    r.AddPerson(1, 3, "Zofia", "Kowalska", 0);
    ASSERT_TRUE(BuildAncestorsChart(r.engine, ChartScreenMode));
    // Both pictures are brought to the same pixel format, so the grey values compared below are
    // computed alike.
    const QImage screen = r.engine.ChartPicture.convertToFormat(QImage::Format_RGB32);
    const QString pdf = r.Path("chart.pdf");
    ASSERT_TRUE(r.Export(pdf));
    const QImage file = RenderWithPoppler(pdf, r.Path("poppler"), 72).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(file.size(), screen.size());
    // Outlines and texts are anti-aliased differently: 8 × 8 blocks
    // are compared, by their mean grey.
    const FrameObject add = r.engine.Frames.back();
    // The add frame is the last in the list. The area left out is 8 points, one block, larger on
    // each side, so the frame's soft edges do not count as differences.
    const QRect plus = QRectF(add.X, add.Y, add.Width, add.Height).toAlignedRect().adjusted(-8, -8, 8, 8);
    const auto block = [](const QImage& image, int bx, int by) {
        int sum = 0;
        for (int y = by; y < by + 8; ++y)
            for (int x = bx; x < bx + 8; ++x)
                sum += qGray(image.pixel(x, y));
        return sum / 64.0;
    };
    double worst = 0, total = 0;
    int blocks = 0;
    // Whole blocks are compared: a page 1684 pixels high gives 210 rows of blocks, and the last 4
    // pixel rows are not looked at.
    for (int by = 0; by + 8 <= screen.height(); by += 8)
        for (int bx = 0; bx + 8 <= screen.width(); bx += 8) {
            if (plus.intersects(QRect(bx, by, 8, 8)))
                continue;
            const double d = std::abs(block(screen, bx, by) - block(file, bx, by));
            worst = std::max(worst, d);
            total += d;
            ++blocks;
        }
    // Two limits, since they catch different faults: the worst block reveals a missing box or
    // text, the mean a slight difference spread over the page.
    EXPECT_LT(worst, 24);
    EXPECT_LT(total / blocks, 2.0);  // colour rounding: one level over the whole page
    // The variable holds a folder, which has to exist already: QImage::save does not create it.
    if (qEnvironmentVariableIsSet("RELAVO_KEEP_RENDERS")) {
        screen.save(qEnvironmentVariable("RELAVO_KEEP_RENDERS") + "/screen.png");
        file.save(qEnvironmentVariable("RELAVO_KEEP_RENDERS") + "/export.png");
    }
}

// A chart file with frame sizes and fonts no settings window gives: the
// export draws the chart within the window's ranges, every box a box.
TEST(ChartExport, AFileWithSizesNoWindowGivesExportsWithinTheirRanges) {
    ExportRun r;
    const QString file = r.Path("wrogi.qvx");
    XJ_Settings hand;
    // The entries are written by hand as a settings list, which gets values into the project that
    // its settings window would not accept.
    hand.ActiveList() = {"Project_FrameInW=1E300", "Project_FrameInH=1E300", "Project_HeaderFont=Tahoma, 2147483647pt",
                         "Project_MaxFontSize=2147483647"};
    ASSERT_TRUE(hand.SaveToFile(file));
    ASSERT_TRUE(ExchangeChartProjectFile(r.project, true, file, false));
    const QString pdf = r.Path("wykres.pdf");
    ASSERT_TRUE(r.Export(pdf));
    // Without this, the loop below would pass on an empty list.
    ASSERT_GT(r.engine.FrameCount(), 1);
    for (const FrameObject& f : r.engine.Frames) {
        // The comparison is false for NaN too, so a size spoilt by overflow fails here as well as
        // a zero or negative one.
        EXPECT_GT(f.Width, 0) << f.Kind << " " << f.Number;
        EXPECT_GT(f.Height, 0) << f.Kind << " " << f.Number;
    }
    // The page is the outer frame (A1 of the defaults), the chart within it.
    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_NEAR(facts.width, 2383.94, 0.01);
    EXPECT_NEAR(facts.height, 1683.78, 0.01);
    // The huge inner sizes have to end up no larger than the outer frame, which the file did not
    // set.
    EXPECT_LE(r.project.FrameInW, r.project.FrameOutW);
    EXPECT_LE(r.project.FrameInH, r.project.FrameOutH);
}
