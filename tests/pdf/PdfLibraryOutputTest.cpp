/*
 * Draws small documents through PdfLibrary, saves them and reads the results back with command
 * line tools, so that the checks rest on what other programs find in the file. The helpers at the
 * top turn the tools' printed output into page sizes, page texts and page dictionaries. The tests
 * cover fonts, page order, page sizes, encryption, document information, saving, captured pages,
 * gradients and pictures. Tests that need a tool are skipped, wholly or from that point on, where
 * it is absent.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "PdfTestTools.h"
#include "ProgramTexts.h"
#include "core/LangManager.h"
#include "pdf/PdfLibrary.h"

namespace {

// Letters such as Ł, Ś and ę lie outside Latin-1, so this text comes back whole only if the file
// maps its glyphs to the right Unicode characters.
const QString kPolish = QStringLiteral("Łódź, Żółć, Ślęża");

// "Page    2 size:  300 x 200 pts" -> (300, 200) for every page.
QList<QSizeF> PageSizes(const QString& pdfPath) {
    // The page range makes pdfinfo print a numbered size line for each page. Without it only the
    // first page's size is printed, in a line without a number, which the pattern below would not
    // match.
    const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "999", pdfPath});
    QList<QSizeF> sizes;
    const QRegularExpression re("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts");
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// The text of one page with line breaks, the closing form feed and runs of spaces folded into
// single spaces, so that texts drawn on two lines compare as "first again".
QString PageText(const QString& pdfPath, int page) {
    const QString n = QString::number(page);
    return RunTool("pdftotext", {"-f", n, "-l", n, pdfPath, "-"}).simplified();
}

// The page dictionary of page n as qpdf shows it.
QString PageObject(const QString& pdfPath, int page) {
    const QString pages = RunTool("qpdf", {"--show-pages", pdfPath});
    // The object number in a line such as "page 1: 5 0 R" is what --show-object takes. A page that
    // is not listed gives an empty string, on which the callers' checks fail.
    const auto m = QRegularExpression(QString("page %1: (\\d+) 0 R").arg(page)).match(pages);
    if (!m.hasMatch())
        return QString();
    return RunTool("qpdf", {"--show-object=" + m.captured(1), pdfPath});
}

// Gives each test a temporary folder of its own, deleted with its files when the test ends, so
// equal file names in different tests cannot meet.
class PdfOutput : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(PdfOutput, PolishTextInEveryFontIsEmbeddedAsSubsets) {
    SKIP_WITHOUT_TOOL("pdffonts");
    SKIP_WITHOUT_TOOL("pdftotext");
    PdfLibrary pdf;
    pdf.SetTextSize(12);
    double y = 40;
    for (const char* key : {"Arial", "Times New Roman [Bold]", "Courier New [Italic]", "Segoe UI", "Tahoma",
                               "Verdana [BoldItalic]", "Georgia"}) {
        pdf.AddFont(QString::fromUtf8(key));
        pdf.DrawText(40, y, kPolish);
        y += 20;
    }
    ASSERT_TRUE(pdf.SaveToFile(Path("fonts.pdf"))) << pdf.LastError().toStdString();

    // The first two rows of the table are its column titles and a line of dashes.
    const QStringList rows = RunTool("pdffonts", {Path("fonts.pdf")}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_GE(rows.size(), 6);  // families mapped to one installed font share it
    for (const QString& row : rows) {
        const QStringList cols = row.simplified().split(' ');
        ASSERT_GE(cols.size(), 7) << row.toStdString();
        // Columns are counted from the end, because a font type such as "CID TrueType" holds a
        // space and shifts those after it. A row ends with embedded, subset, Unicode map, object
        // number and generation, so the fifth from the end is "embedded" and the fourth "subset".
        EXPECT_EQ(cols[cols.size() - 5], "yes") << "embedded: " << row.toStdString();
        EXPECT_EQ(cols[cols.size() - 4], "yes") << "subset: " << row.toStdString();
        // A subset font's name starts with a tag of six capitals and a plus sign, as in
        // ABCDEF+Name.
        EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(cols[0]).hasMatch()) << row.toStdString();
    }
    const QStringList lines = RunTool("pdftotext", {Path("fonts.pdf"), "-"}).split('\n', Qt::SkipEmptyParts);
    // Seven fonts draw the same text 20 points apart, and each must come back as a line equal to
    // it from end to end.
    EXPECT_EQ(lines.count(kPolish), 7);
}

// Letter pairs that fonts join into one ligature glyph ("fi", "fl") are
// written as their letters, so that the text is found and copied as typed.
TEST_F(PdfOutput, TextIsWrittenWithoutLigatures) {
    SKIP_WITHOUT_TOOL("pdftotext");
    // The words hold "fi", "fl" and "ffi", the groups that fonts commonly join.
    const QString text = QStringLiteral("Zofia Identyfikator flota ffi");
    PdfLibrary pdf;
    pdf.SetTextSize(12);
    double y = 40;
    for (const char* key : {"Tahoma", "Tahoma [Bold]", "Segoe Print", "Arial", "Times New Roman [Italic]"}) {
        pdf.AddFont(QString::fromUtf8(key));
        pdf.DrawText(40, y, text);
        y += 20;
    }
    ASSERT_TRUE(pdf.SaveToFile(Path("ligatures.pdf"))) << pdf.LastError().toStdString();
    const QStringList lines = RunTool("pdftotext", {Path("ligatures.pdf"), "-"}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.count(text), 5) << lines.join("\n").toStdString();
}

// Pages can be appended, selected again after later pages were drawn and
// inserted before others; the blank first page goes only when it is blank.
TEST_F(PdfOutput, PagesKeepTheirOrderSizesAndDrawings) {
    SKIP_WITHOUT_TOOL("pdfinfo");
    SKIP_WITHOUT_TOOL("pdftotext");
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    EXPECT_EQ(pdf.PageCount(), 1);
    // Page 1 is left blank on purpose, so that finishing the document has a page to remove.
    EXPECT_EQ(pdf.AppendPage(), 2);
    pdf.SetPageSize(300, 200);
    pdf.DrawText(20, 50, "first");
    EXPECT_EQ(pdf.AppendPage(), 3);
    EXPECT_DOUBLE_EQ(pdf.PageWidth(), 300);  // a new page takes the selected page's size
    pdf.SetPageSize(500, 400);
    pdf.DrawText(20, 50, "second");
    // Going back to an earlier page must add to its drawing, not replace it: page 2 has to read
    // "first again" in the end.
    ASSERT_TRUE(pdf.SelectPage(2));
    pdf.DrawText(20, 100, "again");
    // The new page takes number 2 and is selected, as the size and text set next must fall on it.
    // The order is now blank, inserted, "first again", "second".
    EXPECT_EQ(pdf.InsertPages(2, 1), 2);
    pdf.SetPageSize(100, 150);
    pdf.DrawText(10, 50, "inserted");
    EXPECT_EQ(pdf.PageCount(), 4);
    EXPECT_FALSE(pdf.SelectPage(5));
    // The last page is selected before the blank one goes, to show that the selection follows its
    // page: number 4 becomes number 3.
    pdf.SelectPage(4);
    pdf.FinishDocument();
    EXPECT_EQ(pdf.PageCount(), 3);
    EXPECT_EQ(pdf.SelectedPage(), 3);
    pdf.FinishDocument();  // page 1 is drawn on now: it stays
    EXPECT_EQ(pdf.PageCount(), 3);
    ASSERT_TRUE(pdf.SaveToFile(Path("pages.pdf")));

    EXPECT_EQ(PageSizes(Path("pages.pdf")), QList<QSizeF>({{100, 150}, {300, 200}, {500, 400}}));
    EXPECT_EQ(PageText(Path("pages.pdf"), 1), "inserted");
    EXPECT_EQ(PageText(Path("pages.pdf"), 2), "first again");
    EXPECT_EQ(PageText(Path("pages.pdf"), 3), "second");
}

TEST_F(PdfOutput, FractionalPageSizesAreKept) {
    SKIP_WITHOUT_TOOL("pdfinfo");
    PdfLibrary pdf;
    pdf.SetMeasurementUnits(1);  // millimetres
    pdf.SetPageSize(210, 297);
    pdf.DrawBox(0, 0, 210, 297, 0);
    ASSERT_TRUE(pdf.SaveToFile(Path("a4.pdf")));
    const QList<QSizeF> sizes = PageSizes(Path("a4.pdf"));
    ASSERT_EQ(sizes.size(), 1);
    // 210 mm is 210 * 72 / 25.4 = 595.28 points and 297 mm is 841.89. The narrow tolerance rejects
    // a size rounded to whole points, such as 595 by 842.
    EXPECT_NEAR(sizes[0].width(), 595.28, 0.01);
    EXPECT_NEAR(sizes[0].height(), 841.89, 0.01);
}

TEST_F(PdfOutput, LargeChartIsWrittenScaledWithAUserUnit) {
    SKIP_WITHOUT_TOOL("qpdf");
    PdfLibrary pdf;
    // The scale and the user unit cancel out: a width of 30000 is written as 30000 / 3 = 10000
    // units, which a viewer multiplies by 3 again. The caller goes on working in the full
    // coordinates, as the page width checked below shows.
    pdf.SetPageUserUnit(3);
    pdf.SetScale(1.0 / 3);
    pdf.SetPageSize(30000, 10000);
    pdf.SetLineWidth(3);
    pdf.DrawBox(29000, 9000, 900, 900, 0);
    EXPECT_NEAR(pdf.PageWidth(), 30000, 1e-6);
    ASSERT_TRUE(pdf.SaveToFile(Path("chart.pdf")));
    const QString page = PageObject(Path("chart.pdf"), 1);
    EXPECT_TRUE(page.contains("/UserUnit 3")) << page.toStdString();
    const auto box = QRegularExpression("/MediaBox \\[ ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) \\]").match(page);
    ASSERT_TRUE(box.hasMatch()) << page.toStdString();
    // The size is the difference of the corners, so the check does not depend on where the box
    // starts.
    EXPECT_NEAR(box.captured(3).toDouble() - box.captured(1).toDouble(), 10000, 0.01);
    EXPECT_NEAR(box.captured(4).toDouble() - box.captured(2).toDouble(), 3333.33, 0.01);
}

// A page larger than viewers show is written smaller with a magnification
// that gives back its size, instead of a page nobody can open whole.
TEST_F(PdfOutput, OversizedPageGetsAUserUnitOfItsOwn) {
    SKIP_WITHOUT_TOOL("qpdf");
    PdfLibrary pdf;
    // No user unit is set here, so the library has to choose one: 28800 is written as 14400 units
    // of 2.
    pdf.SetPageSize(28800, 3000);
    pdf.DrawLine(0, 0, 28800, 3000);
    ASSERT_TRUE(pdf.SaveToFile(Path("wide.pdf")));
    const QString page = PageObject(Path("wide.pdf"), 1);
    EXPECT_TRUE(page.contains("/UserUnit 2")) << page.toStdString();
    EXPECT_TRUE(page.contains("14400")) << page.toStdString();
}

TEST_F(PdfOutput, EncryptionKeepsOnlyThePermissionsGiven) {
    SKIP_WITHOUT_TOOL("qpdf");
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.DrawText(50, 50, kPolish);
    // Only the first and the last flag are given. In qpdf's listing high-resolution printing must
    // then be allowed, while assembly, extraction and annotations stay denied.
    pdf.EncryptOnSave("owner-secret", "tajne", 3,
                      PdfLibrary::EncodePermissions(true, false, false, false, false, false, false, true));
    ASSERT_TRUE(pdf.SaveToFile(Path("locked.pdf")));

    bool ok = false;
    // Without a password qpdf cannot open the file and the run fails, so ok must come back false
    // here and true in the next run.
    RunTool("qpdf", {"--check", Path("locked.pdf")}, &ok);
    EXPECT_FALSE(ok) << "opens without the password";
    const QString shown = RunTool("qpdf", {"--password=tajne", "--show-encryption", Path("locked.pdf")}, &ok);
    ASSERT_TRUE(ok) << shown.toStdString();
    // Strength 3 gives revision 6 of the standard security handler, the one with 256-bit AES.
    // Strength 2, used for the encrypted copy further down, gives revision 4 with AESv2.
    EXPECT_TRUE(shown.contains("R = 6")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("print high resolution: allowed")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("modify document assembly: not allowed"));
    EXPECT_TRUE(shown.contains("extract for any purpose: not allowed"));
    EXPECT_TRUE(shown.contains("modify annotations: not allowed"));
    if (ToolAvailable("pdftotext")) {
        EXPECT_EQ(RunTool("pdftotext", {"-upw", "tajne", Path("locked.pdf"), "-"}).simplified(), kPolish);
    }
}

// A file anybody opens (empty user password) keeps its permissions only
// when nobody holds the owner password; an empty one would hand every
// reader the owner's rights.
TEST_F(PdfOutput, FileWithoutPasswordsStillHoldsItsPermissions) {
    SKIP_WITHOUT_TOOL("qpdf");
    for (const int strength : {2, 3}) {
        PdfLibrary pdf;
        pdf.DrawBox(10, 10, 100, 100, 1);
        pdf.EncryptOnSave("", "", strength,
                          PdfLibrary::EncodePermissions(true, false, false, false, false, false, false, true));
        const QString path = Path(QString("open%1.pdf").arg(strength));
        ASSERT_TRUE(pdf.SaveToFile(path)) << pdf.LastError().toStdString();
        bool ok = false;
        // No password is passed, so qpdf opens the file as any reader would, with the empty one,
        // and reports which rights that gives.
        const QString shown = RunTool("qpdf", {"--show-encryption", path}, &ok);
        ASSERT_TRUE(ok) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Supplied password is user password")) << strength << shown.toStdString();
        EXPECT_TRUE(shown.contains("modify anything: not allowed")) << strength;
        EXPECT_TRUE(shown.contains("print high resolution: allowed")) << strength;
    }
}

TEST_F(PdfOutput, EncryptFileWritesAnEncryptedCopy) {
    SKIP_WITHOUT_TOOL("qpdf");
    PdfLibrary pdf;
    pdf.DrawBox(10, 10, 100, 100, 1);
    ASSERT_TRUE(pdf.SaveToFile(Path("plain.pdf")));
    const int permissions = PdfLibrary::EncodePermissions(true, false, false, false, false, false, false, true);
    // The call is static and works from path to path, so the document object above serves only to
    // make the source. It returns 1 when the copy was written and 0 when not.
    EXPECT_EQ(PdfLibrary::EncryptFile(Path("plain.pdf"), Path("copy.pdf"), "o", "u", 2, permissions), 1);
    bool ok = false;
    const QString shown = RunTool("qpdf", {"--password=u", "--show-encryption", Path("copy.pdf")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(shown.contains("R = 4")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("AESv2")) << shown.toStdString();

    EXPECT_EQ(PdfLibrary::EncryptFile(Path("missing.pdf"), Path("x.pdf"), "o", "u", 3, permissions), 0);
    QFile junk(Path("junk.pdf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf at all");
    junk.close();
    EXPECT_EQ(PdfLibrary::EncryptFile(Path("junk.pdf"), Path("y.pdf"), "o", "u", 3, permissions), 0);
    // Neither a missing source nor one that is not a PDF may leave a file at the target path.
    EXPECT_FALSE(QFile::exists(Path("x.pdf")) || QFile::exists(Path("y.pdf")));
}

// The copy is made only of a regular file within the bound: a pipe is not
// opened, a file larger than memory not read, and each is told by the text
// the caller shows.
TEST_F(PdfOutput, EncryptFileTakesOnlyARegularFileWithinItsBound) {
    MemoryCeiling ceiling;
    LoadProgramTexts();
    WatchedPipe pipe(Path("potok.pdf"));
    ASSERT_TRUE(pipe.Created());
    // 50LL << 30 is 53,687,091,200 bytes, told to the user as 50 GB. The LL matters: the same
    // shift on a 32-bit int would overflow.
    ASSERT_TRUE(MakeSparseFile(Path("ogromny.pdf"), 50LL << 30));
    const struct {
        QString path;
        QString told;
    } cases[] = {
        {pipe.Path(), LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", pipe.Path())},
        {Path("ogromny.pdf"), LangManager().FormatText("PLIK_ZA_DUZY", Path("ogromny.pdf"), "50 GB", "4 GB")},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that the message of the first cannot pass for that of
        // the second.
        QString skipped;
        EXPECT_EQ(PdfLibrary::EncryptFile(c.path, Path("copy.pdf"), "o", "u", 3, 0, &skipped), 0);
        EXPECT_EQ(skipped, c.told);
        EXPECT_FALSE(QFile::exists(Path("copy.pdf")));
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}

TEST_F(PdfOutput, DocumentInformationAndViewerPreferences) {
    SKIP_WITHOUT_TOOL("pdfinfo");
    PdfLibrary pdf;
    pdf.SetInformation(0, "1.6");
    pdf.SetInformation(2, QStringLiteral("Księga rodu"));
    pdf.SetInformation(5, "www.example.pl");
    // An empty value removes the entry altogether: pdfinfo must show no Producer line, not an
    // empty one.
    pdf.SetInformation(6, "");
    EXPECT_TRUE(pdf.SetViewerPreference(3, 1));
    EXPECT_TRUE(pdf.SetViewerPreference(12, 2));
    // An unknown preference is refused with false and does not keep the document from being saved.
    EXPECT_FALSE(pdf.SetViewerPreference(99, 1));
    ASSERT_TRUE(pdf.SaveToFile(Path("info.pdf")));
    const QString info = RunTool("pdfinfo", {Path("info.pdf")});
    EXPECT_TRUE(info.contains(QStringLiteral("Księga rodu"))) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Creator:\\s+www.example.pl").match(info).hasMatch());
    EXPECT_FALSE(info.contains("Producer:"));
    // Version 1.6 was asked for; 1.7 is accepted as well.
    EXPECT_TRUE(QRegularExpression("PDF version:\\s+1.[67]").match(info).hasMatch()) << info.toStdString();
    if (ToolAvailable("qpdf")) {
        // The viewer preferences are kept in the document catalog, which is reached through the
        // /Root reference of the trailer.
        const QString root = RunTool("qpdf", {"--show-object=trailer", Path("info.pdf")});
        const auto m = QRegularExpression("/Root (\\d+) 0 R").match(root);
        ASSERT_TRUE(m.hasMatch());
        const QString catalog = RunTool("qpdf", {"--show-object=" + m.captured(1), Path("info.pdf")});
        EXPECT_TRUE(catalog.contains("/PageLayout /OneColumn")) << catalog.toStdString();
        EXPECT_TRUE(catalog.contains("/FitWindow true")) << catalog.toStdString();
    }
}

// The finished file goes straight to its place as it is written: the file
// and the bytes are the same document, and the folder holds nothing but
// the file afterwards, also when an older file was replaced.
TEST_F(PdfOutput, SavedFileAndBytesAreTheSameDocumentAndLeaveNothingBehind) {
    SKIP_WITHOUT_TOOL("pdftotext");
    QFile old(Path("book.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older book");
    old.close();
    PdfLibrary pdf;
    pdf.AddFont(QStringLiteral("Arial"));
    // The 30 pages are appended behind the blank first page, which FinishDocument then drops, so
    // the saved file must have 30 pages and not 31.
    for (int page = 1; page <= 30; ++page) {
        pdf.AppendPage();
        pdf.SetTextSize(11);
        pdf.DrawText(40, 60, kPolish + QStringLiteral(" %1").arg(page));
    }
    pdf.FinishDocument();
    ASSERT_TRUE(pdf.SaveToFile(Path("book.pdf"))) << pdf.LastError().toStdString();
    // Saving does not use the document up: it can be written again after SaveToFile.
    const QByteArray bytes = pdf.SaveToBytes();
    QFile saved(Path("book.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();
    EXPECT_TRUE(file.startsWith("%PDF-1.6"));
    EXPECT_TRUE(file.trimmed().endsWith("%%EOF"));
    QFile copy(Path("bytes.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    // Two saves differ in their time stamps and in the tags of their font
    // subsets, which are packed with other objects: the same document
    // unpacked comes out the same size.
    if (ToolAvailable("qpdf")) {
        // The unpacked files need a folder of their own, because the last check of this test
        // allows exactly two files in the fixture's folder. The fixed identifier of --static-id
        // keeps the random one out of the comparison.
        QTemporaryDir unpacked;
        for (const QString name : {"book.pdf", "bytes.pdf"})
            RunTool("qpdf", {"--qdf", "--object-streams=disable", "--static-id", Path(name), unpacked.filePath(name)});
        EXPECT_EQ(QFileInfo(unpacked.filePath("book.pdf")).size(), QFileInfo(unpacked.filePath("bytes.pdf")).size());
        EXPECT_GT(QFileInfo(unpacked.filePath("book.pdf")).size(), 0);
    }
    EXPECT_EQ(PageSizes(Path("book.pdf")).size(), 30);
    EXPECT_EQ(PageText(Path("book.pdf"), 30), PageText(Path("bytes.pdf"), 30));
    EXPECT_EQ(PageText(Path("book.pdf"), 30), kPolish + QStringLiteral(" 30"));
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"book.pdf", "bytes.pdf"}));
}

TEST_F(PdfOutput, SavingIntoAMissingFolderFailsWithAReason) {
    PdfLibrary pdf;
    // Missing folders are not created on the way; the save fails and LastError tells why.
    EXPECT_FALSE(pdf.SaveToFile(Path("no/such/folder/x.pdf")));
    EXPECT_FALSE(pdf.LastError().isEmpty());
}

// A captured page leaves the document and can be drawn scaled elsewhere.
TEST_F(PdfOutput, CapturedPageIsDrawnOnAnotherPage) {
    SKIP_WITHOUT_TOOL("pdftotext");
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetPageSize(400, 400);
    pdf.SetTextSize(20);
    pdf.DrawText(200, 200, "chart");
    EXPECT_EQ(pdf.CapturePage(1), 0);  // the only page cannot go
    pdf.AppendPage();
    pdf.SetPageSize(800, 800);
    // The captured page leaves the document, so the page of 800 by 800 moves up from number 2 to
    // number 1 and stays selected. The number returned names the capture, not a page.
    const int capture = pdf.CapturePage(1);
    ASSERT_GT(capture, 0);
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(pdf.SelectedPage(), 1);
    // The captured page is 400 by 400, so the first drawing shows it at full size and the second
    // at half. The text at x = 200 lands at 200 in the first and at 400 + 200 / 2 = 500 in the
    // second.
    EXPECT_TRUE(pdf.DrawCapturedPage(capture, 0, 0, 400, 400));
    EXPECT_TRUE(pdf.DrawCapturedPage(capture, 400, 400, 200, 200));
    // A number that no capture was given is refused.
    EXPECT_FALSE(pdf.DrawCapturedPage(capture + 1, 0, 0, 10, 10));
    ASSERT_TRUE(pdf.SaveToFile(Path("capture.pdf")));
    const QString bbox = RunTool("pdftotext", {"-bbox", Path("capture.pdf"), "-"});
    const QRegularExpression re("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">chart<");
    QList<double> widths, lefts;
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        lefts << m.captured(1).toDouble();
        widths << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    ASSERT_EQ(widths.size(), 2) << bbox.toStdString();
    EXPECT_NEAR(widths[1], widths[0] / 2, 0.5);
    EXPECT_NEAR(lefts[0], 200, 0.5);
    EXPECT_NEAR(lefts[1], 500, 0.5);
}

// A gradient left as the painter's brush would be written out again with
// every later change of state (each text, each transparency): the file
// must grow by the gradients alone, whatever is drawn after them.
TEST_F(PdfOutput, GradientFillsCostTheSameWhateverIsDrawnAfterThem) {
    // Returns the size in bytes of a document with 100 boxes in a grid of ten by ten, with
    // gradient or plain fills and with or without four texts under each box. Subtracting two such
    // sizes leaves the cost of the gradients alone.
    auto size = [](bool gradient, bool texts) {
        PdfLibrary pdf;
        pdf.SetPageSize(1000, 1000);
        pdf.AddFont("Arial");
        pdf.SetTextSize(8);
        for (int i = 0; i < 100; ++i) {
            const double x = (i % 10) * 100, y = (i / 10) * 100;
            const QString name = QString::number(i);
            // The gradient is defined in the plain variant too, so the variants differ only in
            // whether it is used.
            pdf.DefineLinearGradient(name, x, y, 1, 1, 1, x, y + 60, 0.2, 0.4, 0.9);
            if (gradient)
                pdf.SetFillGradient(name);
            else
                pdf.SetFillColor(0.2, 0.4, 0.9);
            pdf.DrawBox(x, y, 90, 60, 2);
            for (int k = 0; texts && k < 4; ++k) {
                // The transparency alternates between 0 and 30, so there is a change of state
                // before each text but the first of a box.
                pdf.SetTransparency(k % 2 ? 30 : 0);
                pdf.DrawText(x + 2, y + 70 + k * 7, "Jan Kowalski");
            }
            pdf.SetTransparency(0);
        }
        const QByteArray bytes = pdf.SaveToBytes();
        EXPECT_FALSE(bytes.isEmpty()) << pdf.LastError().toStdString();
        return double(bytes.size());
    };
    const double gradientsAlone = size(true, false) - size(false, false);
    const double gradientsAmongTexts = size(true, true) - size(false, true);
    ASSERT_GT(gradientsAlone, 0);
    // If gradients were repeated with the texts, the second difference would grow with the 400
    // texts; half as much again is the slack allowed.
    EXPECT_LT(gradientsAmongTexts, 1.5 * gradientsAlone);
}

// One radial shading in the file, whatever area it fills, and a viewer
// shows it as the page picture does.
TEST_F(PdfOutput, RadialGradientIsOneShading) {
    PdfLibrary pdf;
    pdf.SetPageSize(400, 300);
    pdf.DefineRadialGradient("r", 200, 150, 1, 1, 1, 400, 0.2, 0.4, 0.9);
    pdf.SetFillGradient("r");
    pdf.DrawBox(0, 0, 400, 300, 1);
    ASSERT_TRUE(pdf.SaveToFile(Path("radial.pdf")));
    // The skip comes after the save, so a machine without the tool still checks that the document
    // can be written.
    SKIP_WITHOUT_TOOL("qpdf");
    // Unpacked streams and objects leave the shading's dictionary as plain text that can be
    // counted.
    const QString objects = RunTool("qpdf", {"--qdf", "--object-streams=disable", Path("radial.pdf"), "-"});
    EXPECT_EQ(objects.count("/ShadingType 3"), 1);
    SKIP_WITHOUT_TOOL("pdftoppm");
    // At 72 dpi one pixel is one point, the same scale as RenderPage below, so equal coordinates
    // can be compared. With -singlefile the output is named radial.png, without a page number.
    RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", Path("radial.pdf"), Path("radial")});
    const QImage shown(Path("radial.png"));
    ASSERT_FALSE(shown.isNull());
    const QImage drawn = pdf.RenderPage(1, 72);
    // The centre, a point a quarter of the way out (100 of 400) and one near the corner, about 243
    // of 400 out. The three channels together may differ by 12.
    for (const QPoint p : {QPoint(200, 150), QPoint(100, 150), QPoint(5, 5)}) {
        const QColor a = shown.pixelColor(p), b = drawn.pixelColor(p);
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 12)
            << p.x() << "," << p.y();
    }
    // The gradient starts in white, so the centre must be nearly white; comparing the two pictures
    // alone would also pass if both were wrong in the same way.
    EXPECT_GE(shown.pixelColor(200, 150).red(), 250);
}

TEST_F(PdfOutput, PicturesComeFromFilesAndMemoryAndAreStoredOnce) {
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(200, 60, 40));
    ASSERT_TRUE(picture.save(Path("photo.jpg"), "JPG"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Scaling ignores the proportions by default, so the picture becomes exactly 30 by 50 and
    // cannot be mistaken for the one of 120 by 80.
    picture.scaled(30, 50).save(&buffer, "PNG");

    PdfLibrary pdf;
    EXPECT_EQ(pdf.AddImageFromFile(Path("missing.jpg")), 0);
    EXPECT_EQ(pdf.AddImageFromData("garbage"), 0);
    const int first = pdf.AddImageFromFile(Path("photo.jpg"), 6);
    ASSERT_GT(first, 0);
    EXPECT_EQ(pdf.ImageWidth(), 120);
    EXPECT_EQ(pdf.ImageHeight(), 80);
    pdf.DrawImage(0, 0, 120, 80);
    const int bufferId = pdf.CreateBuffer(int(png.size()));
    EXPECT_TRUE(pdf.CopyToBuffer(bufferId, png));
    const int fromMemory = pdf.AddImageFromBuffer(bufferId, 6);
    // The picture must not depend on the buffer it came from: it is drawn after the release, while
    // a new picture from the released buffer is refused with 0.
    pdf.ReleaseBuffer(bufferId);
    EXPECT_EQ(pdf.AddImageFromBuffer(bufferId, 6), 0);
    ASSERT_GT(fromMemory, 0);
    EXPECT_EQ(pdf.ImageWidth(), 30);
    EXPECT_EQ(pdf.ImageHeight(), 50);
    pdf.DrawImageInBox(200, 0, 100, 100, 1, 1, 0);
    // The same file again, on another page.
    pdf.AppendPage();
    ASSERT_TRUE(pdf.SelectImage(pdf.AddImageFromFile(Path("photo.jpg"))));
    pdf.DrawImage(0, 0, 60, 40);
    ASSERT_TRUE(pdf.SaveToFile(Path("pictures.pdf")));
    // Only the count of stored pictures needs the tool, so the checks above stand without it.
    if (!ToolAvailable("pdfimages"))
        return;
    const QStringList rows = RunTool("pdfimages", {"-list", Path("pictures.pdf")}).split('\n', Qt::SkipEmptyParts);
    QSet<QString> objects;
    // The first two rows are headings. Column 2 is the type and column 10 the object number;
    // drawings that share a stored picture show the same number, which the set counts once.
    for (const QString& row : rows.mid(2)) {
        const QStringList cols = row.simplified().split(' ');
        if (cols.size() > 11 && cols[2] == "image")
            objects << cols[10];  // the object number
    }
    // Two drawings are on the first page and one on the second, where the photo from the file is
    // used again.
    EXPECT_EQ(rows.size() - 2, 3);   // three drawings
    EXPECT_EQ(objects.size(), 2);    // of two stored pictures
}

}  // namespace
