/*
 * Runs the relavo-dev book-demo command through RunProbe and checks its exit status, the page
 * report it prints and the PDF it writes. Pages() turns the printed report into DemoPage records,
 * so margins, headers and section titles are compared as the exact text printed. The tests skip
 * themselves when the probe is not built, and the PDF is read back only where poppler is
 * installed.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "BookPdfTools.h"
#include "TestSupport.h"

// "relavo-dev book-demo OUT.pdf [--two-sided]" as a reviewer runs it.
namespace {

struct DemoPage {
    int number;
    QString size, left, right, header, section;
};

std::vector<DemoPage> Pages(const QString& out) {
    std::vector<DemoPage> pages;
    // With MultilineOption the anchors hold for each line, so the report's other lines are passed
    // over and a page line in a changed form yields no record. The section part is optional:
    // without it the sixth capture is empty, and so is DemoPage::section.
    static const QRegularExpression re(
        "^page (\\d+): ([\\d.]+ x [\\d.]+) pt, left ([\\d.]+), right ([\\d.]+), header \"([^\"]*)\"(?:, section "
        "\"([^\"]*)\")?$",
        QRegularExpression::MultilineOption);
    for (auto it = re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        pages.push_back({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4), m.captured(5),
                         m.captured(6)});
    }
    return pages;
}

TEST(BookDemoProbe, TwoSidedDemonstrationBook) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    TempHome home;
    const QString pdf = home.Path() + "/demo.pdf";
    const ProbeRun probe = RunProbe({"book-demo", pdf, "--two-sided"});
    ASSERT_EQ(probe.status, 0) << probe.err.toStdString();
    const QString out = QString::fromUtf8(probe.out);
    const std::vector<DemoPage> pages = Pages(out);
    // Thirteen background pages, the pictures and arrows, three narrative pages.
    ASSERT_EQ(pages.size(), 17u) << out.toStdString();
    for (const DemoPage& p : pages) {
        EXPECT_EQ(p.size, "595.28 x 841.89");
        EXPECT_EQ(p.header, QString::fromUtf8("Jan Kowalski – %1").arg(p.number));
        // The wide margin changes sides with the parity of the page: page 1 has 70.87 on the left
        // and 42.52 on the right, page 2 the reverse.
        EXPECT_EQ(p.left, p.number % 2 ? "70.87" : "42.52") << p.number;
        EXPECT_EQ(p.right, p.number % 2 ? "42.52" : "70.87") << p.number;
    }
    // Indexes count from 0 while printed numbers count from 1, so pages[13] is page 14. The size
    // assertion above keeps every fixed index here in range.
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[0].section, "Schemat graficzny");
    EXPECT_EQ(pages[13].section, QString::fromUtf8("Wykaz osób"));
    EXPECT_EQ(pages[14].section, "");  // the narrative's title from its second page on
    EXPECT_FALSE(pages[15].section.isEmpty());
    EXPECT_EQ(pages[16].section, pages[15].section);
    EXPECT_TRUE(out.contains(QRegularExpression("rich text: height [\\d.]+ pt, page broken yes, pages 3")))
        << out.toStdString();
    const auto measured = QRegularExpression("measured: (\\d+) lines").match(out);
    // An assertion, because captured(1) of a failed match would be empty and read as 0 lines.
    ASSERT_TRUE(measured.hasMatch());
    EXPECT_GT(measured.captured(1).toInt(), 100);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (PopplerAvailable()) {
        // Page 14 is the one reported above with the section "Wykaz osób"; its words are read from
        // the file itself, not from the report.
        const auto words = PageWords(pdf, 14);
        EXPECT_NE(FindWord(words, QString::fromUtf8("ośmiokąt")), nullptr);
        const QString info = RunPoppler("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+17"))) << info.toStdString();
    }
}

TEST(BookDemoProbe, OneSidedMarginsStayAndAMissingFolderIsReported) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    TempHome home;
    const ProbeRun probe = RunProbe({"book-demo", home.Path() + "/demo.pdf"});
    ASSERT_EQ(probe.status, 0) << probe.err.toStdString();
    for (const DemoPage& p : Pages(QString::fromUtf8(probe.out))) {
        EXPECT_EQ(p.left, "70.87");
        EXPECT_EQ(p.right, "42.52");
    }
    // Status 1 stands for a run that failed, here on a folder that does not exist; status 2 below
    // stands for a command line without its output file.
    const ProbeRun failed = RunProbe({"book-demo", home.Path() + "/no/folder/demo.pdf"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains("cannot write")) << failed.err.toStdString();
    EXPECT_EQ(RunProbe({"book-demo"}).status, 2);
}

}  // namespace
