// The captions of the chart's settings window and editor: the translation
// editor offers a window's captions through their sections of the language
// table, so each needs one with the Polish text the window shows, and a
// named control.
#include <QFile>
#include <QTextStream>

#include "ChartWindowsFixture.h"
#include "core/LangManager.h"
#include "core/WindowCaptions.h"

TEST_F(ChartWindows, EveryCaptionOfTheChartWindowsHasItsSectionInTheLanguageTable) {
    XJ_LangManager table;
    table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    // Every tab is listed, whatever the mode shows.
    for (int i = 0; i < settings->AdvPageControl1->count(); ++i)
        settings->AdvPageControl1->setTabVisible(i, true);
    const std::pair<QWidget*, QString> windows[] = {{settings, "TFormUtawieniaSzablonYV"}, {editor, "TFormDrzewo"}};
    QStringList dump;
    for (const auto& [window, form] : windows) {
        const QStringList unkeyed = UnkeyedWindowCaptions(*window);
        EXPECT_TRUE(unkeyed.isEmpty()) << form.toStdString() << ": " << unkeyed.join("; ").toStdString();
        for (const WindowCaption& caption : ListWindowCaptions(*window, form)) {
            const QString problem = CaptionSectionProblem(table, caption);
            EXPECT_TRUE(problem.isEmpty()) << caption.Key.toStdString() << " "
                                           << CaptionTableValue(caption.Text).toStdString() << ": "
                                           << problem.toStdString();
            if (!problem.isEmpty())
                dump << caption.Key + "\t" + caption.Text;
        }
    }
    if (const QString path = qEnvironmentVariable("RELAVO_CAPTION_DUMP"); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            QTextStream(&file) << dump.join("\n") << "\n";
    }
}
