/*
 * Compares documents saved by several page writers with the same document saved by one. The plan
 * test builds recordings in memory and checks how PlanParts divides their pages. The fixture's
 * tests draw one 450-page document through PdfLibrary, set the number of workers and any progress
 * callback, and only then save. Most of what they check is read back from the written files with
 * command-line tools, so those tests skip when a tool is not installed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "PdfTestTools.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfPageWriter.h"
#include "platform/HeapReserve.h"

namespace {

using PdfPageWriter::PageRange;

// A document of `pages` pages, each with `weight(i)` short texts.
PdfRecording::Document Recorded(int pages, const std::function<int(int)>& weight) {
    // `weight` is called again on every turn of the inner loop, so it must give the same count for
    // the same page. A count of 0 leaves a page without texts, which still counts as a page.
    PdfRecording::Document doc;
    for (int i = 0; i < pages; ++i) {
        PdfRecording::Page page;
        page.size = QSizeF(100, 100);
        for (int k = 0; k < weight(i); ++k)
            page.ops.push_back(PdfRecording::TextOp{QPointF(0, 0), QStringLiteral("tekst"), 1, 10, 0, 1, true});
        doc.pages.push_back(std::move(page));
    }
    return doc;
}

// Ranges are half open and count from 0: {0, 200} holds indexes 0 to 199, and the next part starts
// at 200.
TEST(PdfPageWriterPlan, PartsAreConsecutiveBalancedAndNeverTooSmall) {
    const auto even = [](int) { return 10; };
    struct Case {
        int pages, workers;
        std::vector<PageRange> parts;
    };
    // Both the least part size and the workers limit the number of parts. With 200 pages as the
    // least, 400 pages allow two parts although four workers are offered, while 1000 would allow
    // five and the workers hold them to four. No pages still give one part, an empty one.
    const Case cases[] = {
        {399, 4, {{0, 399}}},                          // too small to share
        {400, 4, {{0, 200}, {200, 400}}},              // two parts of the least size
        {1000, 4, {{0, 250}, {250, 500}, {500, 750}, {750, 1000}}},
        {1000, 1, {{0, 1000}}},
        {0, 4, {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdfPageWriter::PlanParts(Recorded(c.pages, even), c.workers), c.parts) << c.pages << " pages";

    // Dense pages at the end: the parts there hold fewer pages, but never
    // fewer than the least.
    const auto parts = PdfPageWriter::PlanParts(Recorded(1200, [](int i) { return i < 600 ? 1 : 40; }), 4);
    // The texts number 600 * 1 + 600 * 40 = 24600. A quarter of them, 6150, fills only about 154
    // dense pages, so a split by texts alone would go below the least size.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts.front().first, 0u);
    EXPECT_EQ(parts.back().end, 1200u);
    for (size_t k = 0; k < parts.size(); ++k) {
        EXPECT_GE(parts[k].end - parts[k].first, size_t(PdfPageWriter::kMinPartPages)) << k;
        if (k > 0) {
            EXPECT_EQ(parts[k].first, parts[k - 1].end);
        }
    }
    EXPECT_GT(parts.front().end - parts.front().first, parts.back().end - parts.back().first);
}

// GoogleTest makes a new fixture for each test, so each has its own directory, removed with its
// files when the test ends.
class PdfWrittenInParts : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A book-like document: a background picture and a text on every page,
    // gradients, a clipped drawing, a captured chart drawn on pages far
    // apart, a page of a fractional size and one larger than viewers show.
    void Draw(PdfLibrary& pdf) {
        QImage background(64, 64, QImage::Format_RGB32);
        background.fill(QColor(240, 230, 200));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        background.save(&buffer, "PNG");
        // The page loop selects fonts by the numbers 1 and 2, so these two are added first and in
        // this order.
        pdf.AddFont("Arial");
        pdf.AddFont("Arial [Bold]");
        pdf.SetPageSize(300, 300);
        pdf.SetTextSize(20);
        pdf.DrawText(50, 150, "wykres");
        pdf.AppendPage();
        // The captured page leaves the document, and the one appended above becomes page 1. That
        // is why the loop appends only from its second turn: 1 + 449 = 450 pages.
        const int chart = pdf.CapturePage(1);
        const int picture = pdf.AddImageFromData(png);
        pdf.SetInformation(2, QStringLiteral("Księga próbna"));
        for (int i = 1; i <= kPages; ++i) {
            if (i > 1)
                pdf.AppendPage();
            pdf.SetPageSize(i == 300 ? 420.5 : 595.276, i == 300 ? 297.25 : 841.89);
            if (i == 420)
                pdf.SetPageSize(28800, 3000);
            pdf.SelectImage(picture);
            pdf.DrawImage(0, 0, 200, 200);
            pdf.SelectFont(i % 2 ? 1 : 2);
            pdf.SetTextSize(8 + i % 7);
            pdf.DrawText(60, 300, QStringLiteral("Strona %1: Łódź, Żółć").arg(i));
            if (i % 50 == 0) {
                const QString name = QString::number(i);
                pdf.DefineLinearGradient(name, 60, 400, 1, 1, 1, 60, 460, 0.2, 0.4, 0.9);
                pdf.SetFillGradient(name);
                pdf.DrawBox(60, 400, 200, 60, 2);
                // Page 150, among others, has both a gradient and a clipped box; the plain colour
                // set here replaces the gradient before that box is drawn.
                pdf.SetFillColor(0.5, 0.1, 0.1);
            }
            if (i % 75 == 0) {
                // The clip lasts until the state is restored; without the pair it would also cut
                // the chart drawn afterwards. The box reaches past the clip on every side, so only
                // the 40 by 40 square shows.
                pdf.SaveGraphicsState();
                pdf.StartPath(60, 500);
                pdf.AddBoxToPath(60, 500, 40, 40);
                pdf.SetClippingPath();
                pdf.DrawBox(40, 480, 100, 100, 1);
                pdf.RestoreGraphicsState();
            }
            if (i == 10 || i == 440)
                pdf.DrawCapturedPage(chart, 60, 600, 150, 150);
        }
    }

    // At no fewer than 200 pages a part, 450 pages allow two parts, even for three workers, with
    // the boundary somewhere from 200 to 250. The chart's pages, 10 and 440, then fall in
    // different parts.
    static constexpr int kPages = 450;
    QTemporaryDir dir_;
};

// Given a page range, pdfinfo prints a size for every page instead of the first only; a last page
// beyond the end is cut to the real count.
QString Info(const QString& path) { return RunTool("pdfinfo", {"-f", "1", "-l", "9999", path}); }

// Returns the object numbers of the pictures, so one stored once and drawn on every page counts
// once. The first two rows are the table's heading and rule; column 2 is the type, which leaves
// out masks, and column 10 the object number.
QSet<QString> PictureObjects(const QString& path) {
    QSet<QString> objects;
    const QStringList rows = RunTool("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    for (const QString& row : rows.mid(2)) {
        const QStringList cols = row.simplified().split(' ');
        if (cols.size() > 11 && cols[2] == "image")
            objects << cols[10];
    }
    return objects;
}

// What one writer writes and what several write side by side are the same
// document: pages, sizes, texts, pictures stored once, drawings.
TEST_F(PdfWrittenInParts, GiveTheSameDocumentAsOneWriter) {
    SKIP_WITHOUT_TOOL("pdfinfo");
    SKIP_WITHOUT_TOOL("pdftotext");
    SKIP_WITHOUT_TOOL("pdfimages");
    SKIP_WITHOUT_TOOL("pdftoppm");
    PdfLibrary pdf;
    Draw(pdf);
    pdf.SetSaveWorkers(1);
    ASSERT_TRUE(pdf.SaveToFile(Path("one.pdf"))) << pdf.LastError().toStdString();
    std::vector<int> told;
    bool elsewhere = false;
    pdf.SetSaveProgress([&](int page, int pages) {
        EXPECT_EQ(pages, kPages);
        elsewhere |= QThread::currentThread() != QCoreApplication::instance()->thread();
        told.push_back(page);
    });
    pdf.SetSaveWorkers(3);
    ASSERT_TRUE(pdf.SaveToFile(Path("parts.pdf"))) << pdf.LastError().toStdString();
    EXPECT_FALSE(elsewhere) << "progress is told on the saving thread";
    ASSERT_FALSE(told.empty());
    // Equal neighbours pass as sorted, so a page may be told twice but never a lower one after a
    // higher.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), kPages);

    const QString one = Info(Path("one.pdf")), parts = Info(Path("parts.pdf"));
    // Keeps only the lines that must agree; others, such as the file size, may differ between the
    // two files.
    const auto pageLines = [](const QString& info) {
        QStringList lines;
        for (const QString& line : info.split('\n'))
            if (line.startsWith("Page ") || line.startsWith("Title:") || line.startsWith("Pages:"))
                lines << line;
        return lines;
    };
    EXPECT_EQ(pageLines(parts), pageLines(one));
    EXPECT_TRUE(parts.contains("Pages:           450")) << parts.toStdString();
    EXPECT_TRUE(parts.contains("Księga próbna"));
    EXPECT_EQ(RunTool("pdftotext", {Path("parts.pdf"), "-"}), RunTool("pdftotext", {Path("one.pdf"), "-"}));
    // Only the counts are compared, as the same picture may have another object number in each
    // file.
    EXPECT_EQ(PictureObjects(Path("parts.pdf")).size(), PictureObjects(Path("one.pdf")).size());
    const QStringList fontsOne = EmbeddedFonts(Path("one.pdf")), fontsParts = EmbeddedFonts(Path("parts.pdf"));
    EXPECT_EQ(QSet<QString>(fontsParts.begin(), fontsParts.end()), QSet<QString>(fontsOne.begin(), fontsOne.end()));
    EXPECT_EQ(fontsOne.size(), 2);

    // Pages of every part, with the gradient, the clip and the chart.
    for (const int page : {10, 150, 300, 420, 440}) {
        // Pages 10 and 440 carry the chart, 150 and 300 a gradient and a clip, 300 also the
        // fractional size. Page 420 is the huge one: at 20 dots an inch its 28800 points come to
        // 8000 pixels.
        const QString n = QString::number(page);
        for (const QString& name : {QStringLiteral("one"), QStringLiteral("parts")})
            RunTool("pdftoppm", {"-r", "20", "-f", n, "-l", n, "-png", "-singlefile", Path(name + ".pdf"),
                                 Path(name + n)});
        const QImage a(Path("one" + n + ".png")), b(Path("parts" + n + ".png"));
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a, b) << "page " << page;
    }
}

// Every writer (each takes and frees large blocks for every page) holds its
// heap reserve while it writes: the one writer of a small document is told
// of its pages on the saving thread, between them. Writers side by side
// hold theirs on their own threads; no reserve outlives the save.
TEST_F(PdfWrittenInParts, HoldHeapReservesWhileTheyWrite) {
    PdfLibrary pdf;
    Draw(pdf);
    for (const int workers : {1, 3}) {
        int told = 0, held = 0;
        // The callback refers to counters of this turn, so each turn sets a new one before it
        // saves.
        pdf.SetSaveProgress([&](int, int) {
            ++told;
            held += int(Platform::HeapReservesHeld() >= PdfPageWriter::kWriterHeapReserve);
        });
        pdf.SetSaveWorkers(workers);
        ASSERT_EQ(Platform::HeapReservesHeld(), 0u);
        ASSERT_TRUE(pdf.SaveToFile(Path("reserved.pdf"))) << pdf.LastError().toStdString();
        ASSERT_GT(told, 0) << workers << " writers";
#if defined(__GLIBC__)
        // With one writer every call must find the reserve held. Elsewhere than on glibc only the
        // zeros before and after the save are checked.
        if (workers == 1) {
            EXPECT_EQ(held, told);
        }
#endif
        EXPECT_EQ(Platform::HeapReservesHeld(), 0u) << workers << " writers";
    }
}

TEST_F(PdfWrittenInParts, AreEncryptedAsOneDocument) {
    SKIP_WITHOUT_TOOL("qpdf");
    SKIP_WITHOUT_TOOL("pdftotext");
    PdfLibrary pdf;
    Draw(pdf);
    pdf.SetSaveWorkers(3);
    pdf.EncryptOnSave("owner-secret", "tajne", 3, PdfLibrary::EncodePermissions(true, false, false, false, false,
                                                                                 false, false, true));
    ASSERT_TRUE(pdf.SaveToFile(Path("locked.pdf"))) << pdf.LastError().toStdString();
    bool ok = false;
    RunTool("qpdf", {"--check", Path("locked.pdf")}, &ok);
    EXPECT_FALSE(ok) << "opens without the password";
    const QString check = RunTool("qpdf", {"--password=tajne", "--check", Path("locked.pdf")}, &ok);
    EXPECT_TRUE(ok) << check.toStdString();
    EXPECT_TRUE(check.contains("No syntax or stream encoding errors found")) << check.toStdString();
    EXPECT_EQ(RunTool("qpdf", {"--password=tajne", "--show-npages", Path("locked.pdf")}).trimmed(), "450");
    // Page 450 ends the last part and has no chart, so its own line is all the text to be found.
    const QString last = RunTool("pdftotext", {"-upw", "tajne", "-f", "450", "-l", "450", Path("locked.pdf"), "-"});
    EXPECT_EQ(last.simplified(), QStringLiteral("Strona 450: Łódź, Żółć"));
}

}  // namespace
