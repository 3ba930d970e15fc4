// The captions of the chart's settings window and editor: the translation
// editor offers a window's captions through their sections of the language
// table, so each needs one with the Polish text the window shows, and a
// named control.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

#include "ChartWindowsFixture.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"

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

// What the chart's windows show is written in correct Polish: the captions
// users met misspelt, the picture filter, and no known misspelling anywhere
// in the Polish texts of the language table.
TEST_F(ChartWindows, CaptionsAreSpelledRight) {
    const auto buddyLabel = [this](const char* control) {
        QWidget* field = settings->findChild<QWidget*>(control);
        for (QLabel* label : settings->findChildren<QLabel*>())
            if (field && label->buddy() == field)
                return label->text();
        return QString();
    };
    EXPECT_EQ(editor->findChild<QAction*>("Nagowekistopka1")->text(), "Nagłówek i stopka");
    EXPECT_EQ(settings->AdvPageControl1->tabText(1), "Nagłówek i stopka");
    EXPECT_EQ(buddyLabel("PageSchematGraficznyStylLinii"), "Styl linii do przodków");
    EXPECT_EQ(settings->PokazZwMiejsce->text(), "Pokaż miejsce zawarcia związku");

    boxEditor->SetPerson(2, 1);
    boxEditor->show();
    boxEditor->SpeedButtonZdjecieDodaj->click();  // no file chosen
    boxEditor->hide();
    ASSERT_FALSE(answers.Requests().empty());
    EXPECT_EQ(answers.Requests().back().choices.join(";;"), "Pliki graficzne (*.jpg *.jpeg *.png)");

    const QStringList misspelt = {"Nagłowek", "zwiazk", "lini ", "Plik graficzne"};
    for (const QString& line : BuiltInLanguageTable()) {
        if (!line.startsWith("PL="))
            continue;
        for (const QString& wrong : misspelt)
            EXPECT_FALSE(line.contains(wrong)) << line.toStdString();
    }
}

// "Zmień ..." asks its question in the title of the file dialog.
TEST_F(ChartWindows, TheDataFileDialogSaysWhatItAsksFor) {
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->AdvGlowButton8->click();  // cancelled
    ASSERT_FALSE(answers.Requests().empty());
    EXPECT_EQ(answers.Requests().back().caption, "Wskaż plik z danymi genealogicznymi");
    EXPECT_EQ(answers.Requests().back().choices.join(";;"), GetText("PLIKI_DANYCH_FILTR"));
}
