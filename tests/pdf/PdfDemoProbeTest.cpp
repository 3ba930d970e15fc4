#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include "PdfTestTools.h"
#include "TestSupport.h"

// "relavo-dev pdf-demo OUT.pdf --password PW" as a reviewer runs it: the
// demonstration document through the whole layer, read back with poppler
// and qpdf. The probe is built beside the program; without it there is
// nothing to run.
namespace {

TEST(PdfDemoProbe, WritesTheEncryptedDemonstrationAndItsFirstPagePicture) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    SKIP_WITHOUT_TOOL("pdfinfo");
    SKIP_WITHOUT_TOOL("qpdf");
    TempHome home;
    const QString out = home.Path() + "/demo.pdf";
    const ProbeRun probe = RunProbe({"pdf-demo", out, "--password", "pw"});
    ASSERT_EQ(probe.status, 0) << probe.err.toStdString();

    // The cover inserted before the text page, which was finished after the
    // later pages; pages of their own sizes.
    const QString info = RunTool("pdfinfo", {"-upw", "pw", "-f", "1", "-l", "9", out});
    QStringList sizes;
    const QRegularExpression re("Page\\s+\\d+ size:\\s+([\\d.]+ x [\\d.]+) pts");
    for (auto it = re.globalMatch(info); it.hasNext();)
        sizes << it.next().captured(1);
    EXPECT_EQ(sizes, QStringList({"420 x 595.28", "595.28 x 841.89", "1190.55 x 841.89", "400 x 250"}))
        << info.toStdString();
    if (ToolAvailable("pdftotext")) {
        const QString second = RunTool("pdftotext", {"-upw", "pw", "-f", "2", "-l", "2", out, "-"});
        EXPECT_TRUE(second.contains(QStringLiteral("Calibri [Italic]: Łódź, Żółć, Ślęża"))) << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("Chrząszczyżewoszycach"))) << second.toStdString();
    }

    // Opens only with the password; printing is all it allows.
    bool ok = false;
    RunTool("qpdf", {"--check", out}, &ok);
    EXPECT_FALSE(ok) << "opens without the password";
    const QString shown = RunTool("qpdf", {"--password=pw", "--show-encryption", out}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(shown.contains("Supplied password is user password")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("print high resolution: allowed")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("extract for any purpose: not allowed")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("modify anything: not allowed")) << shown.toStdString();

    // The first page at 72 dpi: one pixel per point, rounded up.
    const QImage picture(out + ".png");
    EXPECT_EQ(picture.size(), QSize(420, 596));
}

}  // namespace
