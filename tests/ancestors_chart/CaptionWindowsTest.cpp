// The windows of the chart and the book layers: their captions need their
// sections of the language table like those of the relatives tree, and the
// captions probe lists them with the others.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CaptionWindowChecks.h"
#include "TestSupport.h"
#include "ancestors_chart/windows/CaptionWindows.h"
#include "book/windows/CaptionWindows.h"

TEST(ChartCaptionWindows, EveryCaptionOfEveryWindowHasItsSectionInTheLanguageTable) {
    // The temporary home comes first, so it is in place before the windows register and the table
    // is read.
    TempHome home;
    RegisterBookCaptionWindows();
    RegisterAncestorsChartCaptionWindows();
    QStringList registered;
    for (const CaptionWindow& window : CaptionWindows())
        registered << window.FormName;
    // Looks for two names by hand because the closing check walks only what is registered: a
    // window that never got into the list would be passed over there without a word.
    EXPECT_TRUE(registered.contains("FormDaneOsobyBasic")) << registered.join(' ').toStdString();
    EXPECT_TRUE(registered.contains("FormMiejscaSlownik")) << registered.join(' ').toStdString();
    ExpectEveryRegisteredCaptionInTheLanguageTable();
}

TEST(ChartCaptionWindows, ProbeListsTheWindowsOfEveryLayer) {
    // Runs the built command line program rather than the library, so without that program the
    // test skips instead of failing.
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    const ProbeRun run = RunProbe({"captions", "FormManager", "FormMiejscowosciSlownik", "FormDaneOsobyBasic"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // The pattern wants two spaces after the form's name. MultilineOption lets ^ match at the
    // start of any output line, not just the first.
    for (const char* form : {"FormManager", "FormMiejscowosciSlownik", "FormDaneOsobyBasic"})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^# %1  \\d+ captions, 0 not matching")
                                           .arg(QLatin1String(form)),
                                       QRegularExpression::MultilineOption)
                        .match(out)
                        .hasMatch())
            << form << "\n" << out.toStdString();
    EXPECT_TRUE(out.contains("FormDaneOsobyBasic_ButtonSave_Caption\t'F3 - Zapisz'\n")) << out.toStdString();
}
