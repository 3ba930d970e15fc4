/*
 * Drives the chart settings window through its controls and buttons and checks what reaches the
 * project, the chart's persons and the disk. ShowSettings opens the window in a mode or on a tab
 * with the project's values in its controls; saving copies them back and sets OK, while cancelling
 * or closing leaves the project as it was. The tests share the fixture's window, the one project
 * behind Projekt(), the recorded messages in answers and the prepared union choices in
 * unionAnswers. A window must be closed before the next ShowSettings, so rounds that do not save
 * end with a click on cancel. The last tests also call the import directly and look at the row of
 * children or siblings it makes.
 */
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QSet>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "BackgroundEditorChecks.h"
#include "ChartWindowsFixture.h"
#include "PersonPickerTestSupport.h"
#include "ancestors_chart/ChartDataImport.h"
#include "ancestors_chart/ChartEditor.h"
#include "ancestors_chart/ChartSettingsRules.h"
#include "core/FileNames.h"
#include "core/LangManager.h"
#include "projects/windows/ColourPanel.h"
#include "projects/ProjectFiles.h"

namespace {

// The window hides tabs instead of removing them, so count() includes the hidden ones and each has
// to be asked. The titles come in the order of the tabs.
QStringList VisibleTabs(const TFormUtawieniaSzablonYV& w) {
    QStringList tabs;
    for (int i = 0; i < w.AdvPageControl1->count(); ++i)
        if (w.AdvPageControl1->isTabVisible(i))
            tabs << w.AdvPageControl1->tabText(i);
    return tabs;
}

}  // namespace

TEST_F(ChartWindows, ModesShowTheirTabsAndButtons) {
    // The argument is either a mode, which limits the window to one tab and its own buttons, or
    // the tag of a settings tab, which shows all five and opens that one.
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    EXPECT_EQ(VisibleTabs(*settings), QStringList{"Ustawienia projektu"});
    EXPECT_EQ(settings->PanelCaption->text(), "Ustawienia projektu");
    EXPECT_TRUE(settings->AdvGlowButtonUtworz->isVisible());
    EXPECT_FALSE(settings->AdvGlowButtonAnuluj->isVisible());
    EXPECT_FALSE(settings->AdvGlowButtonZapisz->isVisible());
    // Closing the window makes no project.
    settings->reject();
    EXPECT_FALSE(settings->OK);
    EXPECT_FALSE(settings->isVisible());

    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    EXPECT_EQ(VisibleTabs(*settings), QStringList{"Wczytanie danych z VK lub GEDCOM"});
    EXPECT_TRUE(settings->AdvGlowButtonGeneruj->isVisible());
    EXPECT_TRUE(settings->AdvGlowButtonAnuluj->isVisible());
    settings->AdvGlowButtonAnuluj->click();

    ShowSettings(3);
    EXPECT_EQ(VisibleTabs(*settings).size(), 5);
    EXPECT_EQ(settings->ActiveTabTag(), 3);
    EXPECT_EQ(settings->PanelCaption->text(), "Ramki, kolory i czcionki");
    EXPECT_TRUE(settings->AdvGlowButtonZapisz->isVisible());
    EXPECT_FALSE(settings->AdvGlowButtonZapisz->isEnabled());  // nothing changed yet
    // The title field stands on another tab than the one shown, so a change on a tab in the
    // background enables saving as well.
    settings->HeaderText->setText("Nowy tytuł");
    EXPECT_TRUE(settings->AdvGlowButtonZapisz->isEnabled());
    settings->AdvGlowButtonAnuluj->click();
    // -1 keeps the last tab.
    ShowSettings(-1);
    EXPECT_EQ(settings->ActiveTabTag(), 3);
    settings->AdvGlowButtonAnuluj->click();
}

// A chart made from the command line opens the settings first for editing:
// the window shows the settings tabs only.
TEST_F(ChartWindows, EditingShowsOnlyTheSettingsTabsFromTheStart) {
    // No tab was shown before in this test, so -1 has no last tab to return to and must still not
    // bring up the tabs of the other two modes.
    ShowSettings(-1);
    EXPECT_EQ(VisibleTabs(*settings).size(), 5) << VisibleTabs(*settings).join("|").toStdString();
    settings->AdvGlowButtonAnuluj->click();
}

// The rows of the settings window line up: no label stands without its
// control, the fields of a group keep their x whatever rows show, the
// groups of the header tab start their fields at one x, and the controls
// of one row do not touch.
TEST_F(ChartWindows, RowsLineUpAndNoLabelStandsAlone) {
    // Showing or hiding a control only posts a layout request. The events are delivered first,
    // then the layout is forced, then the events this caused are delivered; without it the
    // positions read below would be those of the earlier state.
    const auto laidOut = [this] {
        QApplication::processEvents();
        settings->layout()->activate();
        QApplication::processEvents();
    };
    // Positions are taken in the window's coordinates, so controls that lie in different groups
    // can be compared.
    const auto x = [this](const QWidget* w) { return w->mapTo(settings, QPoint()).x(); };
    // The free space between two neighbours: a left control at x 100 with width 50 and a right one
    // at 156 are 6 apart. A negative result means that they overlap.
    const auto gap = [this](const QWidget* left, const QWidget* right) {
        return right->mapTo(settings, QPoint()).x() - (left->mapTo(settings, QPoint()).x() + left->width());
    };
    // Finds labels whose visibility differs from that of the control they are tied to as buddy. A
    // pair hidden together, as on a tab not shown, is in order, and labels without a buddy are not
    // looked at.
    const auto aloneLabels = [this] {
        QStringList alone;
        for (QLabel* label : settings->findChildren<QLabel*>())
            if (label->buddy() && label->isVisibleTo(settings) != label->buddy()->isVisibleTo(settings))
                alone << label->text();
        return alone;
    };

    ShowSettings(0);
    // Collects the x of the kind field for each background kind; one value left at the end means
    // that the field never moved.
    QSet<int> fieldX;
    for (int kind = 0; kind < 4; ++kind) {
        settings->PageBackground->AdvComboTloType->setCurrentIndex(kind);
        laidOut();
        EXPECT_EQ(aloneLabels(), QStringList{}) << "background kind " << kind;
        fieldX.insert(x(settings->PageBackground->AdvComboTloType));
        // Kind 1 shows both colours with the swap button beside them, so the spaces in that row
        // are measured here.
        if (kind == 1) {
            EXPECT_GE(gap(settings->PageBackground->PanelKolor1, settings->PageBackground->PanelKolor2), 4);
            EXPECT_GE(gap(settings->PageBackground->PanelKolor2, settings->PageBackground->ButtonZamienKolory), 4);
        }
    }
    EXPECT_EQ(fieldX.size(), 1u) << "the fields moved";
    // The fill style decides whether the second colour or the transparency is shown, and their
    // labels must change with them. Only visibility is read here, so no new layout is needed.
    for (int style = 0; style < 2; ++style) {
        for (QComboBox* fill : settings->FillStyles)
            fill->setCurrentIndex(style);
        EXPECT_EQ(aloneLabels(), QStringList{}) << "fill style " << style;
    }
    settings->AdvGlowButtonAnuluj->click();

    ShowSettings(1);
    laidOut();
    EXPECT_EQ(x(settings->Header2Text), x(settings->HeaderText));
    EXPECT_EQ(x(settings->Footer1Text), x(settings->HeaderText));
    settings->AdvGlowButtonAnuluj->click();

    // The file row with its two buttons stands on the tab for loading data, which the settings
    // tabs do not include.
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    laidOut();
    EXPECT_GE(gap(settings->AdvGlowButtonPobierzZVK, settings->AdvGlowButton8), 4);
    settings->AdvGlowButtonAnuluj->click();
}

// A refused save must write nothing at all, not even fields that are valid, and must lead the user
// to the field to correct.
TEST_F(ChartWindows, FrameSizesAreCheckedBeforeAnythingIsSaved) {
    struct Case {
        QString outerWidth, innerWidth;
        bool saved;
        QString message;  // "" when saved
    };
    const QString range = "Wartość w polu [Ramka zewnętrzna: Szerokość] musi być w zakresie [15-120]";
    const QString larger =
        "Wartość w polu [Ramka zewnętrzna: Szerokość] musi być większa niż wartość w polu [Ramka wewnętrzna: Szerokość]";
    // Both limits belong to the range, and 14,99 and 120.01 lie just outside it. A comma and a
    // point are both read as the decimal sign, an empty field counts as out of range, and equal
    // outer and inner widths are allowed. 50 and 60 are both in range, so only the comparison of
    // the two refuses them.
    const Case cases[] = {
        {"15", "15", true, ""},         {"120", "120", true, ""},        {"120,00", "84,1", true, ""},
        {"14,99", "14,99", false, range}, {"120.01", "84,10", false, range}, {"", "84,10", false, range},
        {"50", "60", false, larger},
    };
    for (const Case& c : cases) {
        // The title is reset in each round and changed together with the widths, so its value
        // after the click tells whether anything was written.
        Projekt().HeaderText = "Stary";
        ShowSettings(0);
        settings->FrameOutW->setText(c.outerWidth);
        settings->FrameInW->setText(c.innerWidth);
        settings->HeaderText->setText("Nowy");
        // The messages pile up over the rounds; only those after this count belong to the present
        // case.
        const size_t before = answers.Requests().size();
        settings->AdvGlowButtonZapisz->click();
        EXPECT_EQ(settings->OK, c.saved) << c.outerWidth.toStdString();
        EXPECT_EQ(Projekt().HeaderText, c.saved ? "Nowy" : "Stary") << c.outerWidth.toStdString();
        if (c.saved) {
            EXPECT_EQ(answers.Requests().size(), before);
            EXPECT_DOUBLE_EQ(Projekt().FrameOutW, ChartFrameSizeFromText(c.outerWidth));
        } else {
            ASSERT_EQ(answers.Requests().size(), before + 1);
            EXPECT_EQ(answers.Requests().back().text, c.message);
            // The window stays open with the cursor in the refused field.
            EXPECT_EQ(settings->focusWidget(), settings->FrameOutW);
            // A refused save leaves the window open, so it is closed here before the next round
            // opens it.
            settings->AdvGlowButtonAnuluj->click();
        }
    }
    // An inner height above the outer one names the heights.
    Projekt().SetChartDefaults(true);
    ShowSettings(0);
    settings->FrameInH->setText("60");
    settings->AdvGlowButtonZapisz->click();
    EXPECT_FALSE(settings->OK);
    EXPECT_TRUE(answers.Texts().last().contains("[Ramka zewnętrzna: Wysokość]"));
    EXPECT_EQ(settings->focusWidget(), settings->FrameOutH);
    settings->AdvGlowButtonAnuluj->click();
}

TEST_F(ChartWindows, NumbersAndPresetsAreReadAsTheWindowShowsThem) {
    // Text that is no number gives 10, and numbers are kept between 6 and 20: 3 becomes 6 and 25
    // becomes 20. The empty text follows a saved 20 and still gives 10, so the fallback is a fixed
    // size and not the last one saved.
    const struct {
        QString text;
        int size;
    } fonts[] = {{"abc", 10}, {"3", 6}, {"25", 20}, {"", 10}, {"14", 14}};
    for (const auto& f : fonts) {
        ShowSettings(4);
        settings->AdvComboBoxMaxFontSize->setEditText(f.text);
        // Setting the text from code does not move the focus, so the handler for leaving the field
        // is called by hand.
        settings->AdvComboBoxMaxFontSizeExit();
        EXPECT_EQ(settings->AdvComboBoxMaxFontSize->currentText(), QString::number(f.size)) << f.text.toStdString();
        settings->AdvGlowButtonZapisz->click();
        EXPECT_EQ(Projekt().MaxFontSize, f.size) << f.text.toStdString();
    }

    ShowSettings(0);
    // The menu item is looked up by its text, so the test does not depend on the order of the
    // presets.
    QAction* a1 = nullptr;
    for (QAction* item : settings->PopupMenuFormaty->actions())
        if (item->text() == "Format A1 - 59,4 x 84,1")
            a1 = item;
    ASSERT_NE(a1, nullptr);
    // A preset fills the outer and the inner size alike, and the fields show it with a comma and
    // two decimals: 59,4 becomes "59,40".
    settings->FramePresetClick(a1);
    EXPECT_EQ(settings->FrameOutW->text(), "59,40");
    EXPECT_EQ(settings->FrameOutH->text(), "84,10");
    EXPECT_EQ(settings->FrameInW->text(), "59,40");
    EXPECT_EQ(settings->FrameInH->text(), "84,10");
    EXPECT_TRUE(settings->BackgroundChanged);
    settings->AdvGlowButtonZapisz->click();
    EXPECT_DOUBLE_EQ(Projekt().FrameOutW, 59.4);
    EXPECT_DOUBLE_EQ(Projekt().FrameInH, 84.1);

    double w = 0, h = 0;
    // The sizes are the numbers around the "x"; the 1 in "B1" must not be taken for one. A text
    // without sizes gives 20 x 20.
    ParseChartFramePreset("Ramka B1 - 100 x 70", w, h);
    EXPECT_DOUBLE_EQ(w, 100);
    EXPECT_DOUBLE_EQ(h, 70);
    ParseChartFramePreset("Ramka bez rozmiaru", w, h);
    EXPECT_DOUBLE_EQ(w, 20);
    EXPECT_DOUBLE_EQ(h, 20);
}

// Changes at least one control on each kind of setting and saves once. Several controls hold an
// index or a tag that differs from the stored number, so the expectations below also fix how one
// is turned into the other.
TEST_F(ChartWindows, EveryTabWritesItsFieldsOnSave) {
    GF_WachlarzProjekt& p = Projekt();
    ShowSettings(0);
    settings->PageBackground->AdvComboTloType->setCurrentIndex(1);
    settings->PageBackground->AdvComboBoxTloGradientType->setCurrentIndex(9);
    // The list goes in steps of ten: index 7 is stored as 70.
    settings->PageBackground->AdvComboBoxMaska->setCurrentIndex(7);
    // Texture tiles carry tags counted from 100, so 102 is stored as texture 2; choosing a tile
    // leaves no own texture file.
    settings->PageBackground->TextureTileClick(102);
    settings->HeaderFont->setText("Tahoma, 30pt");
    settings->PageTitleIMGType->setCurrentIndex(8);
    settings->PageTitleIMGFile->setText("/tmp/motyw.png");
    settings->PageTitleIMGHeight->setText("-4,5");
    // In these arrays index 0 belongs to the K settings and index 1 to the M settings, as the
    // fields checked below show. The transparency goes in steps of ten, so index 3 is stored as
    // 30.
    settings->FillStyles[1]->setCurrentIndex(1);
    settings->Transparencies[0]->setCurrentIndex(3);
    // The stored name form is one more than the button's index: the first button gives 1.
    settings->RadioNazwisko[0]->setChecked(true);
    settings->findChild<QCheckBox*>("AddOneGeneration")->setChecked(true);
    settings->findChild<QCheckBox*>("SkipEmptyFrames")->setChecked(true);
    settings->PageSchematGraficznyZdjecia->setCurrentIndex(2);
    settings->ZdjeciaOsobyStyle->setCurrentIndex(2);
    // The colour panels are found by object name; this one writes entry 7 of the project's colour
    // array.
    settings->findChild<TColourPanel*>("KolorM_3")->SetColour(0x123456);
    settings->AdvGlowButtonZapisz->click();
    ASSERT_TRUE(settings->OK);
    EXPECT_EQ(p.Tlo.Type, 1);
    EXPECT_EQ(p.Tlo.GradientType, 9);
    EXPECT_EQ(p.Tlo.Maska, 70);
    EXPECT_EQ(p.Tlo.Texture, 2);
    EXPECT_EQ(p.Tlo.TextureCustomFile, "");
    EXPECT_EQ(p.HeaderFont, "Tahoma, 30pt");
    EXPECT_EQ(p.PageTitleIMGType, 8);
    EXPECT_EQ(p.PageTitleIMGFile, "/tmp/motyw.png");
    EXPECT_DOUBLE_EQ(p.PageTitleIMGHeight, 4.5);  // taken as a length
    EXPECT_EQ(p.PageSchematGraficznyMFillStyle, 1);
    EXPECT_EQ(p.PageSchematGraficznyKFillStyleTransparentLevel, 30);
    EXPECT_EQ(p.PokazNazwiskoForma, 1);
    EXPECT_TRUE(p.AddOneGeneration);
    EXPECT_TRUE(p.SkipEmptyFrames);
    EXPECT_EQ(p.PageSchematGraficznyZdjecia, 2);
    EXPECT_EQ(p.ZdjeciaOsobyStyle, 2);
    EXPECT_EQ(p.PageSchematGraficznyKolory[7], 0x123456);

    // Shown again, the controls hold what was saved; no name form checked is 3.
    ShowSettings(4);
    EXPECT_EQ(settings->PageBackground->AdvComboTloType->currentIndex(), 1);
    EXPECT_EQ(settings->PageBackground->SelectedTextureTag(), 102);
    EXPECT_TRUE(settings->RadioNazwisko[0]->isChecked());
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusiveness
    // is switched off first to reach the state with no form chosen.
    settings->RadioNazwisko[0]->setAutoExclusive(false);
    settings->RadioNazwisko[0]->setChecked(false);
    settings->AdvGlowButtonZapisz->click();
    EXPECT_EQ(p.PokazNazwiskoForma, 3);
}

// Walks through the choices that show, hide or enable other controls. The window is cancelled
// after each tab, so nothing carries over into the project.
TEST_F(ChartWindows, DependentControlsFollowTheirChoices) {
    ShowSettings(0);
    // Kind 0 is a single colour, 1 a gradient with a second colour and a type, 2 a texture with
    // its own background colour, and 3 uses none of these.
    settings->PageBackground->AdvComboTloType->setCurrentIndex(0);
    EXPECT_TRUE(settings->PageBackground->PanelKolor1->isVisible());
    EXPECT_FALSE(settings->PageBackground->PanelKolor2->isVisible());
    EXPECT_FALSE(settings->PageBackground->PanelTextury->isVisible());
    settings->PageBackground->AdvComboTloType->setCurrentIndex(1);
    EXPECT_TRUE(settings->PageBackground->PanelKolor2->isVisible());
    EXPECT_TRUE(settings->PageBackground->AdvComboBoxTloGradientType->isVisible());
    settings->PageBackground->AdvComboTloType->setCurrentIndex(2);
    EXPECT_FALSE(settings->PageBackground->PanelKolor1->isVisible());
    EXPECT_TRUE(settings->PageBackground->PanelTextury->isVisible());
    EXPECT_TRUE(settings->PageBackground->PanelKolorTla->isVisible());
    settings->PageBackground->AdvComboTloType->setCurrentIndex(3);
    EXPECT_FALSE(settings->PageBackground->PanelKolor1->isVisible());
    EXPECT_FALSE(settings->PageBackground->PanelTextury->isVisible());
    settings->AdvGlowButtonAnuluj->click();

    ShowSettings(2);
    // Entry 0 is no motif, so there is neither a height to set nor a picture to show. Entry 3 has
    // a picture and a height but no file to name; only the own motif, entry 8, opens the file
    // field.
    settings->PageTitleIMGType->setCurrentIndex(0);
    EXPECT_FALSE(settings->PageTitleIMGHeight->isEnabled());
    EXPECT_FALSE(settings->ImageMotyw->isVisible());
    settings->PageTitleIMGType->setCurrentIndex(3);
    EXPECT_TRUE(settings->PageTitleIMGHeight->isEnabled());
    EXPECT_FALSE(settings->PageTitleIMGFile->isEnabled());
    EXPECT_TRUE(settings->ImageMotyw->isVisible());
    settings->PageTitleIMGType->setCurrentIndex(8);
    EXPECT_TRUE(settings->PageTitleIMGFile->isEnabled());
    settings->AdvGlowButtonAnuluj->click();

    ShowSettings(3);
    // The second colour and the transparency exclude each other: a fill of style 1 shows the
    // colour, style 0 the transparency.
    settings->FillStyles[2]->setCurrentIndex(1);
    EXPECT_TRUE(settings->SecondFillColours[2]->isVisible());
    EXPECT_FALSE(settings->Transparencies[2]->isVisible());
    settings->FillStyles[2]->setCurrentIndex(0);
    EXPECT_FALSE(settings->SecondFillColours[2]->isVisible());
    EXPECT_TRUE(settings->Transparencies[2]->isVisible());
    settings->AdvGlowButtonAnuluj->click();

    ShowSettings(4);
    settings->PokazDaneZw->setChecked(false);
    EXPECT_FALSE(settings->PokazZwMiejsce->isEnabled());
    settings->PokazDaneZw->setChecked(true);
    EXPECT_TRUE(settings->PokazZwTylkoRok->isEnabled());
    // With entry 0 chosen for the pictures, their style has no effect and is disabled.
    settings->PageSchematGraficznyZdjecia->setCurrentIndex(0);
    EXPECT_FALSE(settings->ZdjeciaOsobyStyle->isEnabled());
    settings->AdvGlowButtonAnuluj->click();
}

TEST_F(ChartWindows, TexturesAreChosenAsInTheBookWizard) {
    // The texture checks are shared with another window, so they are handed a function that opens
    // this one on the background tab. They leave it open, hence the cancel afterwards.
    ExpectTheTextureChoices(*settings->PageBackground, [this] { ShowSettings(0); });
    settings->AdvGlowButtonAnuluj->click();
}

// The preview writes the background into the project at once; "Anuluj"
// puts back the one the window started with.
TEST_F(ChartWindows, CancelPutsTheBackgroundBack) {
    GF_WachlarzProjekt& p = Projekt();
    // The starting values differ from those chosen below, so putting them back cannot be mistaken
    // for a background that never changed.
    p.Tlo.Type = 2;
    p.Tlo.Maska = 30;
    ShowSettings(0);
    settings->PageBackground->AdvComboTloType->setCurrentIndex(0);
    settings->PageBackground->AdvComboBoxMaska->setCurrentIndex(9);
    EXPECT_EQ(p.Tlo.Type, 0);  // the preview's write
    EXPECT_EQ(p.Tlo.Maska, 90);
    EXPECT_TRUE(settings->BackgroundChanged);
    settings->AdvGlowButtonAnuluj->click();
    EXPECT_FALSE(settings->OK);
    EXPECT_EQ(p.Tlo.Type, 2);
    EXPECT_EQ(p.Tlo.Maska, 30);
    // Closing the window is the same.
    ShowSettings(0);
    // The background was restored by the cancel above, so this second change again starts from
    // type 2.
    settings->PageBackground->AdvComboTloType->setCurrentIndex(3);
    settings->reject();
    EXPECT_EQ(p.Tlo.Type, 2);
}

// The footer keeps its size through the font chooser; the person frames'
// font has none.
TEST_F(ChartWindows, FontChooserKeepsTheFooterSize) {
    // The size is part of the font's text, so it has to pass into the chooser and back out with
    // the name.
    Projekt().FooterFont = "Tahoma, 20pt";
    ShowSettings(1);
    // The script is started before the click that opens the chooser. Its step waits until the
    // chooser is visible, checks it and presses its OK; Done() then confirms that the step really
    // ran.
    UiScript script;
    script.Then([] { return FormSelectFont && FormSelectFont->isVisible(); },
                [] {
                    EXPECT_TRUE(FormSelectFont->AdvComboBoxFontSize->isVisibleTo(FormSelectFont));
                    FormSelectFont->AdvGlowButtonOK->click();
                });
    script.Start();
    settings->findChild<QToolButton*>("FooterFontButton")->click();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(settings->FooterFont->text().startsWith("Tahoma, 20pt")) << settings->FooterFont->text().toStdString();
    settings->AdvGlowButtonAnuluj->click();

    Projekt().cPageSchematGraficznyFontName = "Segoe Print";
    ShowSettings(3);
    UiScript person;
    // Both scripts meet the same global chooser, so the size list shown for the footer has to be
    // hidden again here.
    person.Then([] { return FormSelectFont && FormSelectFont->isVisible(); },
                [] {
                    EXPECT_FALSE(FormSelectFont->AdvComboBoxFontSize->isVisibleTo(FormSelectFont));
                    FormSelectFont->AdvGlowButtonOK->click();
                });
    person.Start();
    settings->findChild<QToolButton*>("cPageSchematGraficznyFontNameButton")->click();
    EXPECT_TRUE(person.Done());
    // A font without a size must come back without one: the text holds no "pt".
    EXPECT_FALSE(settings->cPageSchematGraficznyFontName->text().contains("pt"));
    settings->AdvGlowButtonAnuluj->click();
}

TEST_F(ChartWindows, CreateNamesAndSavesTheNewProject) {
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    // The name is trimmed first, so blanks alone count as no name.
    settings->AdvEditNazwaProjektu->setText("  ");
    settings->AdvGlowButtonUtworz->click();
    EXPECT_FALSE(settings->OK);
    EXPECT_EQ(answers.Texts().last(), GetText("MSG_YV_ENTER_PROJECT_NAME"));

    // Button 0 is the couple view; the project made below has the couple flag set and takes 5
    // generations of ancestors.
    settings->RadioButtonWidokClick(0);
    // The blanks at the ends are dropped, and the colon and the slash, which a file name cannot
    // hold everywhere, each become an underscore: "Nowakowie_ 1_2".
    settings->AdvEditNazwaProjektu->setText(" Nowakowie: 1/2 ");
    settings->AdvGlowButtonUtworz->click();
    ASSERT_TRUE(settings->OK);
    const QString path = ProjectsFolder + "/Nowakowie_ 1_2.qvx";
    EXPECT_EQ(Projekt().KsiegaFileName, path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Projekt().ProbanKsiegaMalzenska);
    EXPECT_EQ(Projekt().DanePrzodkowMaxGeneration, 5);

    // The same name again is refused.
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    // For the next project the window starts with an empty name but keeps the view chosen before,
    // marked in bold.
    EXPECT_TRUE(settings->AdvEditNazwaProjektu->text().isEmpty());
    EXPECT_TRUE(settings->RadioButtonWidok[0]->isChecked());
    EXPECT_TRUE(settings->RadioButtonWidok[0]->font().bold());
    // The cleaned name is what gets compared with the files, and the message shows it in that form
    // too.
    settings->AdvEditNazwaProjektu->setText("Nowakowie: 1/2");
    settings->AdvGlowButtonUtworz->click();
    EXPECT_FALSE(settings->OK);
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_YV_PROJECT_NAME_EXISTS", "Nowakowie_ 1_2"));
    settings->reject();
}

// Enter in the name field creates the project, as "Utwórz" does.
TEST_F(ChartWindows, EnterInTheNewProjectsNameCreatesIt) {
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    settings->AdvEditNazwaProjektu->setFocus();
    QTest::keyClicks(settings->AdvEditNazwaProjektu, "Enterem");
    // The Return key goes to the name field, not to a button, so the field itself has to pass it
    // on.
    QTest::keyClick(settings->AdvEditNazwaProjektu, Qt::Key_Return);
    ASSERT_TRUE(settings->OK) << answers.Texts().join("|").toStdString();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(QFile::exists(ProjectsFolder + "/Enterem.qvx"));
}

// A name longer than a file name may be is cut so that the project, its
// PDF and its media folder ("files_" + name) can all be made.
TEST_F(ChartWindows, ALongProjectNameIsCutToFitItsFiles) {
    ShowSettings(TFormUtawieniaSzablonYV::ModeNewProject);
    // 22 characters repeated 14 times make 308 characters, but 378 bytes in UTF-8, as five letters
    // of each repeat take two bytes. The limit for a file name counts bytes, so a cut by
    // characters could still be too long.
    settings->AdvEditNazwaProjektu->setText(QString("Żółkiewscy i Łęczyccy ").repeated(14));
    settings->AdvGlowButtonUtworz->click();
    ASSERT_TRUE(settings->OK) << answers.Texts().join("|").toStdString();
    const QString name = QFileInfo(Projekt().KsiegaFileName).completeBaseName();
    EXPECT_TRUE(name.startsWith("Żółkiewscy i Łęczyccy"));
    // The media folder has the longer name: "files_" takes 6 of the 255 bytes and leaves 249 for
    // the project's name.
    EXPECT_LE(("files_" + name).toUtf8().size(), 255);
    // The lower bound keeps the cut from taking more than it must. Room is kept for the ending of
    // the temporary file used while saving, and a few bytes may be lost because a letter of two
    // bytes is not split.
    EXPECT_GE(("files_" + name).toUtf8().size() + SaveTemporaryEndingBytes, 250);
    EXPECT_TRUE(QFile::exists(Projekt().KsiegaFileName));
    ASSERT_TRUE(editor->GeneratePdf(false, QString(), false));
    EXPECT_TRUE(QFile::exists(PublicationsFolder + "/" + name + ".pdf"));
    // Both are written again over the files made before.
    EXPECT_TRUE(editor->GeneratePdf(false, QString(), false)) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(SaveChartProject(Projekt())) << answers.Texts().join("|").toStdString();
    // The template to fill adds its own ending: its name is cut more.
    editor->TemplateToFillClick();
    // The suffix of the template has to survive whole, so the bytes it needs are taken from the
    // project's name.
    const QString blank = ChartPdfPath(Projekt(), false, true);
    EXPECT_TRUE(QFileInfo(blank).fileName().startsWith("Żółkiewscy i Łęczyccy"));
    EXPECT_TRUE(blank.endsWith(GetText("YV_TEMPLATE_FILE_SUFFIX") + ".pdf"));
    EXPECT_LE(QFileInfo(blank).fileName().toUtf8().size(), 255);
    EXPECT_TRUE(QFile::exists(blank));
}

TEST_F(ChartWindows, CoupleImportPutsTheHusbandOnSideOne) {
    const QString file = Fixture("wykres_przodkow.ged");
    Projekt().ProbanKsiegaMalzenska = true;
    const int anna = PersonId(file, "I1");
    unionAnswers = {0};  // the first union: Jan Kowalski
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->AdvEditPlikVK->setText(file);
    // The probant is set directly, without the picker; the import takes the person from this
    // field.
    settings->ProbantId = anna;
    settings->AdvGlowButtonGeneruj->click();
    ASSERT_TRUE(settings->OK);
    ASSERT_EQ(unionQuestions.size(), 1u);
    // The wife is the probant here, yet her husband gets side 1 and she side 2. On both sides a
    // person's father stands at twice the person's number, so 4 on side 2 is her father's father.
    EXPECT_EQ(BoxPerson(1, 1), PersonId(file, "I2"));   // Jan, the husband
    EXPECT_EQ(BoxPerson(1, 2), anna);                   // Anna, the wife
    EXPECT_EQ(BoxPerson(2, 1), PersonId(file, "I20"));  // Jan's father
    EXPECT_EQ(BoxPerson(2, 2), PersonId(file, "I10"));  // Anna's father
    EXPECT_EQ(BoxPerson(4, 2), PersonId(file, "I30"));
    EXPECT_EQ(Projekt().OsobyWykresu.CountChildren(), 5);
    const YV_Osoba* child = Projekt().OsobyWykresu.FindChild(1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Imie, "Ewa");
    EXPECT_TRUE(child->ZwData.IsEmpty());  // children carry no union
    // The date of the chosen union is kept with the husband's box.
    EXPECT_EQ(Projekt().OsobyWykresu.FindPerson(1, 1)->ZwData.Year(), 1975);
    EXPECT_TRUE(answers.Requests().empty()) << answers.Texts().join("|").toStdString();
}

// "Wybierz / Zmień ..." opens the list on the probant the window holds:
// the one chosen there before, or one the window was given.
TEST_F(ChartWindows, ThePickerOpensOnTheProbantHeld) {
    const QString file = Fixture("wykres_przodkow.ged");
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->AdvEditPlikVK->setText(file);
    // Opens the picker, returns the rows selected at that moment and then chooses the given
    // person; an empty string closes the list without a choice.
    const auto shownOnOpening = [&](const QString& choose) {
        return SelectedOnOpening(*picker, *settings->AdvGlowButtonWybierzProbant, choose);
    };
    // No probant is held yet, so only the choice matters and the selection returned is ignored.
    // Each later call checks what the call before it left.
    shownOnOpening("I2");
    ASSERT_EQ(settings->ProbantId, PersonId(file, "I2"));
    EXPECT_EQ(shownOnOpening("I10"), QStringList{"I2"});
    EXPECT_EQ(shownOnOpening(QString()), QStringList{"I10"});
    // Setting the field from outside must move the list's selection just as a choice in the list
    // does.
    settings->ProbantId = PersonId(file, "I1");
    EXPECT_EQ(shownOnOpening(QString()), QStringList{"I1"});
}

// Another file read with the picker's own "Zmień ..." is the window's only
// with a person chosen from it: "Zamknij" leaves the file and the probant as
// they were, and the list opens on him again.
TEST_F(ChartWindows, AFileReadInThePickerIsTakenOnlyWithAPersonChosen) {
    // The two files number their persons differently, so a probant kept from one file would be
    // wrong in the other. File and probant therefore have to change together or not at all.
    const QString kinmara = Sample("vk8");
    const QString gedcom = Fixture("wykres_przodkow.ged");
    const int anna = PersonId(gedcom, "I1");
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->AdvEditPlikVK->setText(kinmara);
    SelectedOnOpening(*picker, *settings->AdvGlowButtonWybierzProbant, "10");
    ASSERT_EQ(settings->ProbantId, 10);
    const QString probant = settings->AdvEditProbant->text();

    // The empty string closes the picker after the other file was read, without a person chosen.
    ChangeFileInPicker(*picker, *settings->AdvGlowButtonWybierzProbant, answers, gedcom, QString());
    EXPECT_EQ(settings->AdvEditPlikVK->text(), kinmara);
    EXPECT_EQ(settings->ProbantId, 10);
    EXPECT_EQ(settings->AdvEditProbant->text(), probant);
    EXPECT_EQ(SelectedOnOpening(*picker, *settings->AdvGlowButtonWybierzProbant, QString()), QStringList{"10"});

    // The same steps with a person chosen: now the path, the probant and the name shown all
    // change.
    ChangeFileInPicker(*picker, *settings->AdvGlowButtonWybierzProbant, answers, gedcom, "I1");
    EXPECT_EQ(settings->AdvEditPlikVK->text(), gedcom);
    EXPECT_EQ(settings->ProbantId, anna);
    EXPECT_NE(settings->AdvEditProbant->text(), probant);
}

TEST_F(ChartWindows, ImportKeepsTheRowWithinItsLimits) {
    const QString file = Fixture("wykres_przodkow.ged");
    const int anna = PersonId(file, "I1");
    struct Case {
        bool siblings;
        std::vector<int> answers;
        int row;
        QString message;
    };
    // The answers 0 and 1 pick a single union of the two, 2 takes all of them and 3 leaves the
    // children out. A row holds at most 7 children or 6 siblings: 5 + 4 = 9 children are cut to 7
    // with a message, while 4 fit without one. The siblings case has no answers prepared, as it
    // asks about no union.
    const Case cases[] = {
        {false, {2}, 7, GetText("LABEL_MAX_IMPORT_CHILDREN")},  // all unions: 5 + 4 children
        {false, {1}, 4, ""},                                      // Adam's union
        {false, {3}, 0, ""},                                      // no children
        {true, {}, 6, GetText("LABEL_MAX_IMPORT_SIBLINGS")},     // 8 in the parents' family
    };
    for (const Case& c : cases) {
        Projekt().ProbanKsiegaMalzenska = false;
        Projekt().ProbantAddRodzenstwo = c.siblings;
        unionAnswers = c.answers;
        const size_t before = answers.Requests().size();
        ASSERT_TRUE(ImportChartPersons(file, anna));
        EXPECT_EQ(Projekt().OsobyWykresu.CountChildren(), c.row);
        EXPECT_EQ(BoxPerson(1, 1), anna);
        // Takes only the messages of this round, as earlier ones stay in the list.
        const QStringList texts = answers.Texts().mid(int(before));
        EXPECT_EQ(texts, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    // The siblings are the family's children in its order, the probant among
    // them, his box marked as his.
    EXPECT_EQ(Projekt().OsobyWykresu.FindChild(4)->OsobaID, anna);
    EXPECT_EQ(Projekt().OsobyWykresu.ProbantRowNumber(), 4);
}

// The youngest of nine: the row takes him and the five siblings before him,
// in the family's order, and his box carries the probant's number.
TEST_F(ChartWindows, SiblingsRowAlwaysHoldsTheProbant) {
    // The family file belongs to shared data that may not be installed; the test is skipped
    // without it.
    if (!SharedDataAvailable())
        GTEST_SKIP();
    const QString file = SharedDataPath("gedcom/kennedy/kennedy.ged");
    Projekt().ProbantAddRodzenstwo = true;
    ShowSettings(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->AdvEditPlikVK->setText(file);
    settings->ProbantId = PersonId(file, "I98");  // Edward Moore Kennedy
    settings->AdvGlowButtonGeneruj->click();
    ASSERT_TRUE(settings->OK);
    EXPECT_EQ(answers.Texts(), QStringList{GetText("LABEL_MAX_IMPORT_SIBLINGS")});
    const YV_Baza& row = Projekt().OsobyWykresu;
    ASSERT_EQ(row.CountChildren(), 6);
    const char* family[] = {"I107", "I99", "I119", "I125", "I101", "I98"};  // the fourth to the ninth child
    // The row has to follow the family's order, and only the last box may carry the probant's
    // mark.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(row.FindChild(n)->OsobaID, PersonId(file, family[n - 1])) << n;
        EXPECT_EQ(row.FindChild(n)->Probant, n == 6) << n;
    }

    // The fifth of nine: two elder and three younger siblings would be as
    // near as three elder and two younger; the elder one is taken.
    const qsizetype told = answers.Texts().size();
    ASSERT_TRUE(ImportChartPersons(file, PersonId(file, "I99")));  // Eunice
    EXPECT_EQ(answers.Texts().size(), told + 1);
    EXPECT_EQ(row.FindChild(1)->OsobaID, PersonId(file, "I104"));  // John, the second child
    EXPECT_EQ(row.FindChild(6)->OsobaID, PersonId(file, "I125"));  // Robert, the seventh
    // The row runs from the second to the seventh child, so the fifth stands at 5 - 2 + 1 = 4.
    EXPECT_EQ(row.ProbantRowNumber(), 4);

    // The mark is kept in the project file.
    const QString path = ProjectsFolder + "/Rodzenstwo.qvx";
    ASSERT_TRUE(ExchangeChartProjectFile(Projekt(), false, path, true));
    // The project is emptied before reading, so the mark checked below can only come from the
    // file.
    Projekt().SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(Projekt(), true, path, true));
    EXPECT_EQ(Projekt().OsobyWykresu.ProbantRowNumber(), 4);
    // Box 6 held the probant in the first import; after the second one and the reopening it must
    // not be marked.
    EXPECT_FALSE(Projekt().OsobyWykresu.FindChild(6)->Probant);
}

TEST_F(ChartWindows, ImportRefusesWhatItCannotShow) {
    const QString file = Fixture("wykres_przodkow.ged");
    // -1 stands for no person chosen. The import reports it and returns false.
    EXPECT_FALSE(ImportChartPersons(file, -1));
    EXPECT_EQ(answers.Texts().last(), GetText("MSG_SELECT_PROBANT_YV"));

    // A couple view needs a union.
    Projekt().ProbanKsiegaMalzenska = true;
    EXPECT_FALSE(ImportChartPersons(file, PersonId(file, "C1")));
    EXPECT_EQ(answers.Texts().last(), GetText("BLAD_USTAWIEN_DRZEWO_PRZODKOW_WIDOK_MALZENSKI"));
    // The union is checked before any person is stored, so a refusal leaves the chart empty and
    // not half filled.
    EXPECT_EQ(Projekt().OsobyWykresu.Count(), 0);

    // A cancelled union choice imports nothing.
    unionAnswers = {-1};
    EXPECT_FALSE(ImportChartPersons(file, PersonId(file, "I1")));
    EXPECT_EQ(Projekt().OsobyWykresu.Count(), 0);
}

// "Motyw własny" keeps its picture file in the chart file.
TEST_F(ChartWindows, AnOwnThemePictureSurvivesReopening) {
    ShowSettings(2);
    settings->PageTitleIMGType->setCurrentIndex(8);
    // The path is kept as plain text; the test makes no picture there, so saving and reopening
    // must not depend on one.
    settings->PageTitleIMGFile->setText("/home/user/ornament.png");
    settings->AdvGlowButtonZapisz->click();
    const QString path = ProjectsFolder + "/Motyw.qvx";
    ASSERT_TRUE(ExchangeChartProjectFile(Projekt(), false, path, true));
    Projekt().SetDefaults(true);
    // Cleared separately, so that the path found after reading cannot be the one still held from
    // before.
    Projekt().PageTitleIMGFile.clear();
    ASSERT_TRUE(ExchangeProjectFile(Projekt(), true, path, true));
    EXPECT_EQ(Projekt().PageTitleIMGType, 8);
    EXPECT_EQ(Projekt().PageTitleIMGFile, "/home/user/ornament.png");
}
