// The book wizard's copying between its controls and the project.
#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "BackgroundEditorChecks.h"
#include "BookWizardFixture.h"
#include "core/LangManager.h"
#include "platform/windows/ColourChooser.h"
#include "projects/windows/ColourPanel.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"

namespace {

// Puts values into the book wizard's controls and checks what reaches the project record, and the
// other way round. Tests call Start and OpenNew first; ControlsToProject then stores what the
// controls hold, and ProjectToControls shows what the project holds. Some commands store at once,
// and the tests of those read the project without a ControlsToProject call. Answers to questions
// are pushed before the command that asks, and a form opened by a click is worked by a UiScript
// started before that click. CmCase is one row of the centimetre table: a control's name, the
// typed text, the project field and the number expected there.
struct CmCase {
    const char* control;
    const char* text;
    double GF_WachlarzProjekt::*field;
    double stored;
};

}  // namespace

TEST_F(BookWindows, CentimetreTextsAcceptEitherMarkAndFallBackToTheirDefaults) {
    Start("orvalis");
    OpenNew();
    // An empty or unreadable text gives the field's own default (21.0 for the width, 29.7 for the
    // height), but "-3" only loses its sign and gives 3.0. The photo sizes are also held within a
    // range: a width of 7 becomes 6 and one of 0 becomes 1. The photo height has a single row, so
    // its 8.0 is still in the edit for the check after the loop.
    const CmCase cases[] = {
        {"AdvEditProjektSzerokosc", "21,59", &GF_WachlarzProjekt::Szerokosc, 21.59},
        {"AdvEditProjektSzerokosc", "21.59", &GF_WachlarzProjekt::Szerokosc, 21.59},
        {"AdvEditProjektSzerokosc", "", &GF_WachlarzProjekt::Szerokosc, 21.0},
        {"AdvEditProjektSzerokosc", "abc", &GF_WachlarzProjekt::Szerokosc, 21.0},
        {"AdvEditProjektSzerokosc", "-3", &GF_WachlarzProjekt::Szerokosc, 3.0},
        {"AdvEditProjektWysokosc", "", &GF_WachlarzProjekt::Wysokosc, 29.7},
        {"AdvEditPageMarginLeft", "", &GF_WachlarzProjekt::PageMarginLeft, 1.0},
        {"AdvEditPageMarginBottom", " 0,5 ", &GF_WachlarzProjekt::PageMarginBottom, 0.5},
        {"AdvEditSTTytulOdstep", "", &GF_WachlarzProjekt::PageTitleTitleSpaceY, 2.0},
        {"PageSchematNarracyjnyPokoleniaSpaceY", "", &GF_WachlarzProjekt::PageSchematNarracyjnyPokoleniaSpaceY, 2.0},
        {"PageSchematNarracyjnyPokazZdjeciaW", "7", &GF_WachlarzProjekt::PageSchematNarracyjnyPokazZdjeciaW, 6.0},
        {"PageSchematNarracyjnyPokazZdjeciaW", "0", &GF_WachlarzProjekt::PageSchematNarracyjnyPokazZdjeciaW, 1.0},
        {"PageSchematNarracyjnyPokazZdjeciaH", "9", &GF_WachlarzProjekt::PageSchematNarracyjnyPokazZdjeciaH, 8.0},
    };
    for (const CmCase& c : cases) {
        QLineEdit* edit = Control<QLineEdit>(c.control);
        edit->setText(c.text);
        wizard->ControlsToProject();
        // The field is reached through the row's member pointer, so one loop serves fields of
        // different names. The message adds the typed text because several rows share a control.
        EXPECT_DOUBLE_EQ(Projekt().*c.field, c.stored) << c.control << " '" << c.text << "'";
    }
    // The limited photo sizes go back into their edits with 2 decimals.
    EXPECT_EQ(Control<QLineEdit>("PageSchematNarracyjnyPokazZdjeciaH")->text(), CmToText(8.0));
    // In the form of the interface language (a Polish decimal comma), never grouped.
    EXPECT_EQ(CmToText(1234.5), "1234,50");
}

TEST_F(BookWindows, CountsAreBoundedAndThePhotoGenerationLimitFollowsItsBox) {
    Start("orvalis");
    OpenNew();
    GF_WachlarzProjekt& p = Projekt();
    // setEditText types into the combo without picking an entry, so numbers outside its list can
    // be tried: 12 is cut to 10.
    wizard->PageDodatkoweStronyNum->setEditText("12");
    wizard->ControlsToProject();
    EXPECT_EQ(p.PageDodatkoweStronyNum, 10);
    // An empty count falls back to 2, not to 0.
    wizard->PageDodatkoweStronyNum->setEditText("");
    wizard->ControlsToProject();
    EXPECT_EQ(p.PageDodatkoweStronyNum, 2);

    // While its box is off the limit is stored as 0, whatever number stands in the combo.
    wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setEditText("250");
    wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->setChecked(false);
    wizard->ControlsToProject();
    EXPECT_EQ(p.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok, 0);
    // Nothing is typed again here: with the box on, the earlier 250 counts, is cut to 100, and the
    // cut value is written back into the combo.
    wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->setChecked(true);
    wizard->ControlsToProject();
    EXPECT_EQ(p.PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok, 100);
    EXPECT_EQ(wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->currentText(), "100");

    // "[bez ograniczeń]" is 0; a stored 12 shows as typed.
    wizard->DanePrzodkowMaxGeneration->setCurrentIndex(0);
    wizard->ControlsToProject();
    EXPECT_EQ(p.DanePrzodkowMaxGeneration, 0);
    p.DanePrzodkowMaxGeneration = 12;
    wizard->ProjectToControls(true);
    EXPECT_EQ(wizard->DanePrzodkowMaxGeneration->currentText(), "12");
    EXPECT_FALSE(wizard->DanePrzodkowAddOneGeneration->isEnabled());
}

TEST_F(BookWindows, PaperSizesAndEveryCentimetreEditSpeakTheUsersNumberFormat) {
    // A user whose decimal mark is a comma.
    struct PolishNumbers {
        // Takes the default locale in force before the constructor body replaces it, since members
        // are initialised first.
        QLocale previous;
        PolishNumbers() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
        // Restoring in the destructor also covers the early return of a failed ASSERT, so later
        // tests don't inherit the Polish format.
        ~PolishNumbers() { QLocale::setDefault(previous); }
    } polish;
    // The locale object is built before this call, so the comma is already in force when the
    // wizard is set up.
    Start("nestoria");
    OpenNew();
    // The strings are what the edits must show, the numbers what the project must hold. Both are
    // needed because the text is formatted for the user and then read back.
    struct Paper {
        const char* caption;
        const char* width;
        const char* height;
        double storedWidth, storedHeight;
    };
    // The captions are compared letter by letter with the menu's, so the two spaces after
    // "Format:" count.
    const Paper papers[] = {
        {"A4", "21,00", "29,70", 21.0, 29.7},
        {"Letter", "21,59", "27,94", 21.59, 27.94},
        {"Format:  20 x 30", "20,00", "30,00", 20.0, 30.0},
    };
    for (const Paper& paper : papers) {
        QAction* item = nullptr;
        for (QAction* a : wizard->PopupMenuFormat->actions())
            if (a->text() == paper.caption)
                item = a;
        // Leaves the test when no entry has this caption, before the null pointer is used.
        ASSERT_NE(item, nullptr) << paper.caption;
        // Triggering the entry fills only what the edits show as far as this test relies on it;
        // the project is read after ControlsToProject below.
        item->trigger();
        EXPECT_EQ(wizard->AdvEditProjektSzerokosc->text(), paper.width) << paper.caption;
        EXPECT_EQ(wizard->AdvEditProjektWysokosc->text(), paper.height) << paper.caption;
        wizard->ControlsToProject();
        EXPECT_DOUBLE_EQ(Projekt().Szerokosc, paper.storedWidth) << paper.caption;
        EXPECT_DOUBLE_EQ(Projekt().Wysokosc, paper.storedHeight) << paper.caption;
    }
    // Every centimetre edit shows its value alike: 2 decimals after a comma
    // (the descendants schema's title spacing of 1.5 cm too).
    wizard->ProjectToControls(false);
    // Anchored at both ends, so "21,59" passes, while "21.59", "21,6" and a grouped "1 234,50"
    // fail.
    const QRegularExpression format("^\\d+,\\d\\d$");
    // Going through the bindings rather than a list of names brings in a newly bound centimetre
    // edit without a change here.
    for (const WizardBindings::Row& row : wizard->Bindings.Rows())
        if (row.kind == WizardBindings::Kind::Cm) {
            // The cast is unchecked: it relies on rows of kind Cm holding a QLineEdit.
            const QString text = static_cast<QLineEdit*>(row.control)->text();
            EXPECT_TRUE(format.match(text).hasMatch()) << row.control->objectName().toStdString() << ": "
                                                       << text.toStdString();
        }
    EXPECT_EQ(Control<QLineEdit>("PageSchematListaPotomkowTitleSpaceY")->text(), "1,50");
}

TEST_F(BookWindows, EmptyBookStoresNoSiblings) {
    Start("orvalis");
    OpenNew();
    // The first half shows that the ticked box is stored with the book type a new project starts
    // with, so the later false comes from the change of type.
    wizard->AdvOfficeCheckBoxAddRodzenstwo->setChecked(true);
    wizard->ControlsToProject();
    EXPECT_TRUE(Projekt().ProbantAddRodzenstwo);
    // The test doesn't untick the box. With type 1 the project gets false all the same.
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    wizard->ControlsToProject();
    EXPECT_FALSE(Projekt().ProbantAddRodzenstwo);
    EXPECT_EQ(Projekt().DanePrzodkowTypKsiegi, 1);
}

TEST_F(BookWindows, EveryControlSurvivesSaveAndReload) {
    Start("orvalis");
    OpenNew();
    // A value of its kind for every bound control, unlike the defaults.
    const std::vector<WizardBindings::Row>& rows = wizard->Bindings.Rows();
    // Values depend on the row number where the kind allows it, so two text or colour controls
    // swapped on saving or loading would be noticed.
    for (size_t i = 0; i < rows.size(); ++i) {
        const WizardBindings::Row& row = rows[i];
        switch (row.kind) {
        case WizardBindings::Kind::Text:
            // Text rows hold either a memo or a line edit. The memo gets two lines so that the
            // line break must survive the file too.
            if (auto* memo = qobject_cast<QPlainTextEdit*>(row.control))
                memo->setPlainText(QStringLiteral("Wiersz 1\nWiersz 2 %1").arg(i));
            else
                static_cast<QLineEdit*>(row.control)->setText(QStringLiteral("Tekst %1").arg(i));
            break;
        case WizardBindings::Kind::Cm:
            // Gives 1.05 to 4.95, below the photo size limits of 6 and 8, so no value is cut: row
            // 7 gets "1.75". QString::number writes a point in any locale, which the edits accept
            // as well as a comma.
            static_cast<QLineEdit*>(row.control)->setText(QString::number(1.05 + double(i % 40) * 0.1, 'f', 2));
            break;
        case WizardBindings::Kind::Index: {
            auto* combo = static_cast<QComboBox*>(row.control);
            // Picks the last entry, or the first if the last is already chosen. With three
            // entries, 0 becomes 2 and 2 becomes 0, so a list of two or more always changes.
            combo->setCurrentIndex(combo->currentIndex() == combo->count() - 1 ? 0 : combo->count() - 1);
            break;
        }
        case WizardBindings::Kind::Bool: {
            auto* box = static_cast<QCheckBox*>(row.control);
            // Flipping makes the box differ from its state in the new project, whichever that was.
            box->setChecked(!box->isChecked());
            break;
        }
        case WizardBindings::Kind::Colour:
            // Row 16 gets 0x102040, for example; each row has its own colour.
            static_cast<TColourPanel*>(row.control)->SetColour(int(0x102030 + i));
            break;
        case WizardBindings::Kind::Count:
            // 7 stays under the upper limit of 10 that the extra page count has.
            static_cast<QComboBox*>(row.control)->setEditText("7");
            break;
        }
    }
    // Another base number keeps these colours apart from those given to the rows.
    for (size_t i = 0; i < wizard->SchemaColours.size(); ++i)
        wizard->SchemaColours[i]->SetColour(int(0x405060 + i));
    wizard->PageBackground->PanelKolor1->SetColour(0x111111);
    wizard->PageBackground->PanelKolor2->SetColour(0x222222);
    wizard->PageBackground->AdvComboTloType->setCurrentIndex(1);
    wizard->PageBackground->AdvComboBoxTloGradientType->setCurrentIndex(6);
    wizard->PageBackground->TextureTileClick(102);
    // The box must be on, or the 3 typed next would be stored as 0. Setting it after the loop also
    // overrides any state the loop left.
    wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->setChecked(true);
    wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setEditText("3");
    wizard->AdvComboBoxVKAtrSeperator->setCurrentIndex(2);
    wizard->AdvComboBoxVKAtrStartEnd->setCurrentIndex(3);
    wizard->VKAtrNameBold->setChecked(true);
    wizard->FindComboIndex(wizard->AtrCombo[1], QString(), true, -1);  // fills the list
    // Needs the filled list: Qt selects nothing for an index the combo doesn't have.
    wizard->AtrCombo[1]->setCurrentIndex(24);
    // The handler is called directly, so the test doesn't depend on setCurrentIndex sending the
    // signal a user's choice would send.
    wizard->AttributeComboChange(1);
    wizard->AtrDotyczy[1]->setCurrentIndex(2);
    wizard->AtrNewLine[1]->setChecked(true);
    wizard->DanePrzodkowMaxGeneration->setEditText("6");
    wizard->AdvOfficeCheckBoxAddRodzenstwo->setChecked(true);
    wizard->DanePrzodkowWyrownajPokolenia->setChecked(true);
    wizard->CheckBoxPageDanePokazInfoORozwodach->setChecked(false);
    wizard->ProbantId = 17;
    wizard->AdvEditPlikVK->setText(Sample("vk8"));
    // The project is saved under this name, and the same name is used to find the file again
    // below.
    Projekt().KsiegaFileName = "Zapis i odczyt";
    ASSERT_TRUE(wizard->SaveProject(true));
    EXPECT_FALSE(wizard->Modified);

    // What each control shows now is what the file must give back.
    std::vector<QString> shown;
    // Centimetres are compared as numbers with 4 decimals, so "1.75" and "1,75" count as equal,
    // and unreadable text shows as -1. Combos give index and text together, because a typed number
    // need not match any entry.
    const auto state = [](const WizardBindings::Row& row) -> QString {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(row.control))
            return memo->toPlainText();
        if (auto* edit = qobject_cast<QLineEdit*>(row.control))
            return row.kind == WizardBindings::Kind::Cm ? QString::number(CmFromText(edit->text(), -1), 'f', 4)
                                                        : edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(row.control))
            return QString::number(combo->currentIndex()) + "|" + combo->currentText();
        if (auto* box = qobject_cast<QCheckBox*>(row.control))
            return box->isChecked() ? "on" : "off";
        if (auto* panel = qobject_cast<TColourPanel*>(row.control))
            return QString::number(panel->Colour());
        return QString();
    };
    // Read after saving, so any value the save has limited or rewritten in a control is taken in
    // its final form.
    for (const WizardBindings::Row& row : rows)
        shown.push_back(state(row));

    // Both the project and the controls go back to the defaults before the file is opened.
    // Otherwise values left from the filling above could pass for loaded ones.
    Projekt().SetDefaults(true);
    wizard->ProjectToControls(true);  // the defaults, everywhere
    OpenProjectFile(ProjectFile("Zapis i odczyt"));
    // Opening the file is followed by this call, which brings the loaded project into the
    // controls.
    wizard->ProjectToControls(true);
    // shown was filled in the order of rows, so the same index names the same control.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(state(rows[i]), shown[i]) << rows[i].control->objectName().toStdString();
    for (size_t i = 0; i < wizard->SchemaColours.size(); ++i)
        EXPECT_EQ(wizard->SchemaColours[i]->Colour(), int(0x405060 + i));
    EXPECT_EQ(wizard->PageBackground->PanelKolor1->Colour(), 0x111111);
    EXPECT_EQ(wizard->PageBackground->PanelKolor2->Colour(), 0x222222);
    EXPECT_EQ(wizard->PageBackground->AdvComboTloType->currentIndex(), 1);
    EXPECT_EQ(wizard->PageBackground->AdvComboBoxTloGradientType->currentIndex(), 6);
    EXPECT_EQ(wizard->PageBackground->SelectedTextureTag(), 102);
    EXPECT_TRUE(wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgranicz->isChecked());
    EXPECT_EQ(wizard->PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->currentText(), "3");
    EXPECT_EQ(wizard->AdvComboBoxVKAtrSeperator->currentIndex(), 2);
    EXPECT_EQ(wizard->AdvComboBoxVKAtrStartEnd->currentIndex(), 3);
    EXPECT_TRUE(wizard->VKAtrNameBold->isChecked());
    // The project stores the attribute under a name without the space, while the label shown for
    // it has the space and a colon.
    EXPECT_EQ(Projekt().VKAtr[1].Nazwa, "Zawodwykonywany");
    EXPECT_EQ(wizard->AtrCombo[1]->currentIndex(), 24);
    EXPECT_EQ(wizard->AtrEtykieta[1]->text(), "Zawód wykonywany:");
    EXPECT_EQ(wizard->AtrDotyczy[1]->currentIndex(), 2);
    EXPECT_TRUE(wizard->AtrNewLine[1]->isChecked());
    EXPECT_EQ(wizard->AtrCombo[0]->currentIndex(), -1);
    EXPECT_EQ(wizard->DanePrzodkowMaxGeneration->currentText(), "6");
    EXPECT_TRUE(wizard->AdvOfficeCheckBoxAddRodzenstwo->isChecked());
    EXPECT_TRUE(wizard->DanePrzodkowWyrownajPokolenia->isChecked());
    EXPECT_FALSE(wizard->CheckBoxPageDanePokazInfoORozwodach->isChecked());
    // The person's number is a field of the wizard, not a bound control, so the loop above doesn't
    // cover it.
    EXPECT_EQ(wizard->ProbantId, 17);
    EXPECT_EQ(wizard->AdvEditPlikVK->text(), Sample("vk8"));
}

TEST_F(BookWindows, OwnDefaultsKeepTheDataSourceControls) {
    Start("orvalis");
    OpenNew();
    // Own defaults saved with siblings, a limit and another header text.
    wizard->AdvOfficeCheckBoxAddRodzenstwo->setChecked(true);
    // The saved values (siblings on, limit 4) differ from those set after saving (off, 9), so it
    // shows which of the two sets is in the controls after loading.
    wizard->DanePrzodkowMaxGeneration->setEditText("4");
    Control<QLineEdit>("HeaderText")->setText("Nagłówek własny");
    wizard->SaveOwnDefaultsClick();
    EXPECT_EQ(answers.Texts().last(), "Ustawienia zostały zapisane.");
    ASSERT_TRUE(Platform::FileExists(UserDefaultsFilePath()));

    wizard->AdvOfficeCheckBoxAddRodzenstwo->setChecked(false);
    wizard->DanePrzodkowMaxGeneration->setEditText("9");
    wizard->DanePrzodkowWyrownajPokolenia->setChecked(true);
    Control<QLineEdit>("HeaderText")->setText("Inny");
    // Cleared by hand so that the check below proves that loading the defaults itself marks the
    // project as changed.
    wizard->Modified = false;
    wizard->LoadOwnDefaultsClick();
    EXPECT_EQ(Control<QLineEdit>("HeaderText")->text(), "Nagłówek własny");
    // Siblings, limit and alignment keep what was set after saving. Only the header text comes
    // from the saved defaults.
    EXPECT_FALSE(wizard->AdvOfficeCheckBoxAddRodzenstwo->isChecked());
    EXPECT_EQ(wizard->DanePrzodkowMaxGeneration->currentText(), "9");
    EXPECT_TRUE(wizard->DanePrzodkowWyrownajPokolenia->isChecked());
    EXPECT_TRUE(wizard->Modified);
    // The kept values must also reach the project, not just stay visible.
    wizard->ControlsToProject();
    EXPECT_FALSE(Projekt().ProbantAddRodzenstwo);
    EXPECT_EQ(Projekt().DanePrzodkowMaxGeneration, 9);

    // System defaults the same way; deleting the own file asks first.
    wizard->LoadSystemDefaultsClick();
    EXPECT_EQ(Control<QLineEdit>("HeaderText")->text(), GetText("PDF_HEADER_TEXT_UQ"));
    EXPECT_EQ(wizard->DanePrzodkowMaxGeneration->currentText(), "9");
    // Pushed first, because the delete command asks its question before it returns.
    answers.Push(Msg::Yes);
    wizard->DeleteOwnDefaultsClick();
    EXPECT_FALSE(Platform::FileExists(UserDefaultsFilePath()));
    EXPECT_EQ(answers.Texts().last(), "Ustawienia własne zostały usunięte.");
    // The menu's popup handler sets which entries are enabled, so it is run here after the file is
    // gone. With no own defaults, loading and deleting them are both disabled.
    wizard->PopupMenuUstawieniaPopup();
    EXPECT_FALSE(wizard->ActionWczytajWlasne->isEnabled());
    EXPECT_FALSE(wizard->ActionUsunWlasne->isEnabled());
}

TEST_F(BookWindows, TwoSidedAndTwoSheetExcludeEachOtherAndReloadForgetsTheData) {
    Start("orvalis");
    OpenNew();
    wizard->WydrukDwukartkowy->click();
    EXPECT_TRUE(wizard->WydrukDwukartkowy->isChecked());
    EXPECT_FALSE(wizard->WydrukDwustronny->isEnabled());
    // A second click unticks the box and frees the other one again.
    wizard->WydrukDwukartkowy->click();
    EXPECT_TRUE(wizard->WydrukDwustronny->isEnabled());
    wizard->WydrukDwustronny->click();
    EXPECT_FALSE(wizard->WydrukDwukartkowy->isChecked());
    EXPECT_FALSE(wizard->WydrukDwukartkowy->isEnabled());

    // A data file is opened and its path noted in the picker first, so the empty values after the
    // reload are known to come from the command.
    ASSERT_TRUE(GenealogyModel().Open(Sample("vk8"), false, DownloadFolder));
    picker->PlikWczytany = Sample("vk8");
    wizard->ActionPonownieWczytaj->trigger();
    EXPECT_TRUE(GenealogyModel().OtwartyPlik.isEmpty());
    EXPECT_TRUE(picker->PlikWczytany.isEmpty());
    EXPECT_EQ(answers.Texts().last(), GetText("PLIK_DANYCH_RELOAD"));
}

TEST_F(BookWindows, AttributeLinesShowTheirControlsOnceChosen) {
    Start("nestoria");
    OpenNew();
    // isHidden tells whether the control itself was hidden, whatever the state of its parents, so
    // the check doesn't need its page to be on screen.
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(wizard->AtrEtykieta[size_t(n)]->isHidden());
    EXPECT_TRUE(wizard->SpeedButton30->isHidden());
    // Opening and closing the drop-down without a choice gets the list filled. The count is
    // asserted because entry 10 is used next.
    wizard->AtrCombo[2]->showPopup();
    wizard->AtrCombo[2]->hidePopup();
    ASSERT_EQ(wizard->AtrCombo[2]->count(), 26);
    EXPECT_EQ(wizard->AtrCombo[2]->itemText(10), "[#POLE_1#]");
    wizard->AtrCombo[2]->setCurrentIndex(10);
    wizard->AttributeComboChange(2);
    // The label is proposed from the chosen entry, with a colon added.
    EXPECT_EQ(wizard->AtrEtykieta[2]->text(), "[#POLE_1#]:");
    EXPECT_FALSE(wizard->AtrEtykieta[2]->isHidden());
    EXPECT_FALSE(wizard->SpeedButton30->isHidden());
    // New-line toggles need a separator with "NL".
    wizard->AdvComboBoxVKAtrSeperator->setCurrentIndex(1);
    EXPECT_FALSE(wizard->AtrNewLine[2]->isEnabled());
    // Entry 5 is "2NL - nowa linia x2", as the last check of this test shows, so it has the "NL"
    // that the toggles need.
    wizard->AdvComboBoxVKAtrSeperator->setCurrentIndex(5);
    EXPECT_TRUE(wizard->AtrNewLine[2]->isEnabled());
    // Clearing the only line in use also hides the shared button again, which appeared with the
    // first choice.
    wizard->AtrClear[2]->click();
    EXPECT_EQ(wizard->AtrCombo[2]->currentIndex(), -1);
    EXPECT_TRUE(wizard->SpeedButton30->isHidden());
    wizard->ControlsToProject();
    EXPECT_EQ(Projekt().VKAtr[2].Nazwa, QString());
    // The separator is stored as the entry's whole text, not as its index.
    EXPECT_EQ(Projekt().VKAtrSeperator, "2NL - nowa linia x2");
}

TEST_F(BookWindows, BackgroundPreviewPaintsTheChosenBackgroundOutlined) {
    Start("orvalis");
    OpenNew();
    wizard->PageBackground->AdvComboTloType->setCurrentIndex(0);
    // Colours are numbers with red in the lowest byte, so 0x0000FF here is QColor(255, 0, 0) in
    // the picture below.
    wizard->PageBackground->PanelKolor1->SetColour(0x0000FF);  // red
    // Besides repainting, this takes the background controls into the project; the next two checks
    // run without ControlsToProject.
    wizard->UpdateBackgroundPreview();
    EXPECT_EQ(Projekt().Tlo.Type, 0);
    EXPECT_EQ(Projekt().Tlo.ColorFrom, 0x0000FF);
    // grab paints the widget into a picture, so the pixels can be read without looking at the
    // screen.
    const QImage picture = wizard->PageBackground->PaintBoxTlo->grab().toImage();
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(picture.pixelColor(centre), QColor(255, 0, 0));
    // The leftmost pixel at mid height belongs to the grey outline, the centre to the fill.
    EXPECT_EQ(picture.pixelColor(0, centre.y()), QColor(0x80, 0x80, 0x80));
    // A texture tile selects its texture; the own file stays empty.
    wizard->PageBackground->AdvComboTloType->setCurrentIndex(2);
    // The click on a tile stores the choice at once: tag 101 arrives as texture 1.
    wizard->PageBackground->TextureTileClick(101);
    EXPECT_EQ(Projekt().Tlo.Type, 2);
    EXPECT_EQ(Projekt().Tlo.Texture, 1);
    EXPECT_TRUE(Projekt().Tlo.TextureCustomFile.isEmpty());
    // Only the absence of the earlier red is checked, so the test doesn't depend on the exact
    // colours of the texture.
    EXPECT_NE(wizard->PageBackground->PaintBoxTlo->grab().toImage().pixelColor(centre), QColor(255, 0, 0));
}

TEST_F(BookWindows, TexturesAreChosenAsInTheChartSettings) {
    Start("orvalis");
    OpenNew();
    // The checks get the wizard's own background editor and a callback by which they can have the
    // project shown in the controls again.
    ExpectTheTextureChoices(*wizard->PageBackground, [this] { wizard->ProjectToControls(false); });
}

TEST_F(BookWindows, PlacesMenuEmptiesTheDictionaryAfterAsking) {
    Start("orvalis");
    OpenNew();
    // A reference to the project's own list, so the count read at the end is the one the command
    // changed.
    PlacePhraseList& places = Projekt().FrazyMiejsc;
    // Emptied first so that exactly two entries exist and the question must name [2].
    places.Clear();
    places.Add("Kraków=w Krakowie");
    places.Add("Warszawa=w Warszawie");
    answers.Push(Msg::Yes);
    wizard->ActionUsunMiejsca->trigger();
    EXPECT_EQ(answers.Texts().last(), "Czy chcesz usunąć wszystkie odmiany [2] ze słownika odmian miejsc?");
    EXPECT_EQ(places.Count(), 0);
    // The dictionary's file is there even though the list is now empty.
    EXPECT_TRUE(Platform::FileExists(PlacesFilePath));
}

TEST_F(BookWindows, ExtraPagesKeepTextFilesAndPicturePathsInRowOrder) {
    Start("orvalis");
    OpenNew();
    // A text page: the editor's text goes to "#{GUID}.txt" in the text folder.
    UiScript script;
    // The first function says when to act, the second acts. The pointer is tested before its use
    // because the form may not exist yet.
    script.Then([] { return FormPoleTekstowe && FormPoleTekstowe->isVisible(); }, [] {
        FormPoleTekstowe->AdvEditTytul->setText("Wspomnienia");
        FormPoleTekstowe->Memo1->setPlainText("Pierwszy wiersz\nDrugi wiersz");
        FormPoleTekstowe->BitBtn1Click();
    });
    // Started before the click, so the script is already waiting when the form opens.
    script.Start();
    wizard->ButtonDodajTekst->click();
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(wizard->ListViewPliki->topLevelItemCount(), 1);
    const QString textFile = wizard->ListViewPliki->topLevelItem(0)->text(1);
    // The 36 characters are the 32 hex digits and 4 hyphens of a GUID.
    EXPECT_TRUE(textFile.contains(QRegularExpression("^#\\{[0-9a-fA-F-]{36}\\}\\.txt$"))) << textFile.toStdString();
    QFile stored(ProjectsFolder + "/txt/" + textFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Line ends are stored as CR LF although the editor has a plain LF. The file is opened without
    // the Text flag, so reading doesn't hide the CR.
    EXPECT_EQ(QString::fromUtf8(stored.readAll()), "Pierwszy wiersz\r\nDrugi wiersz");

    // A picture page: its name without folder and extension, its full path.
    answers.Push(Msg::Ok, "/zdjecia/Dom rodzinny.jpg");
    wizard->ButtonDodajZdjecie->click();
    ASSERT_EQ(wizard->ListViewPliki->topLevelItemCount(), 2);
    EXPECT_EQ(wizard->ListViewPliki->topLevelItem(1)->text(0), "Dom rodzinny");
    EXPECT_EQ(wizard->ListViewPliki->topLevelItem(1)->text(1), "/zdjecia/Dom rodzinny.jpg");

    // Selection enables the row commands; the picture moves up.
    wizard->ListViewPliki->setCurrentItem(wizard->ListViewPliki->topLevelItem(1));
    // The picture is the last of two rows, so it can go up but not down.
    EXPECT_TRUE(wizard->ButtonWGore->isEnabled());
    EXPECT_FALSE(wizard->ButtonWDol->isEnabled());
    wizard->ButtonWGore->click();
    EXPECT_EQ(wizard->ListViewPliki->topLevelItem(0)->text(0), "Dom rodzinny");
    // The selection goes with the moved row, not with its old position.
    EXPECT_TRUE(wizard->ListViewPliki->topLevelItem(0)->isSelected());
    wizard->ControlsToProject();
    // The project's list follows the order of the rows after the move, not the order in which they
    // were added.
    EXPECT_EQ(Projekt().PageDodatkoweStronyPlikiNameItem, (QStringList{"Dom rodzinny", "Wspomnienia"}));
    EXPECT_EQ(Projekt().PageDodatkoweStronyPlikiNum, 2);

    // Deleting the text page asks and keeps its file.
    wizard->ListViewPliki->setCurrentItem(wizard->ListViewPliki->topLevelItem(1));
    answers.Push(Msg::Yes);
    wizard->ButtonUsun->click();
    EXPECT_EQ(answers.Texts().last(), "Czy chcesz usunąć wybraną pozycję [Wspomnienia]?");
    EXPECT_EQ(wizard->ListViewPliki->topLevelItemCount(), 1);
    // Only the row is removed; the text stays on disk.
    EXPECT_TRUE(QFile::exists(ProjectsFolder + "/txt/" + textFile));
}

TEST_F(BookWindows, SpinArrowsStopAtTheirLimits) {
    Start("orvalis");
    OpenNew();
    struct Case {
        const char* edit;
        bool up;
        QString stops;
    };
    const Case cases[] = {
        {"PageSchematNarracyjnyPokazZdjeciaW", true, CmToText(6)},
        {"PageSchematNarracyjnyPokazZdjeciaW", false, CmToText(1)},
        {"PageSchematNarracyjnyPokazZdjeciaH", true, CmToText(8)},
        {"AdvEditPageMarginLeft", false, CmToText(0)},
    };
    for (const Case& c : cases) {
        QLineEdit* edit = Control<QLineEdit>(c.edit);
        // An arrow's name is built from its edit's name: "UpDown", the edit, then "Up" or "Down".
        auto* arrow = Control<QToolButton>(QStringLiteral("UpDown") + c.edit + (c.up ? "Up" : "Down"));
        edit->setText("5");
        // Far more clicks than the way from 5 to a limit should need, so the text shows where the
        // arrow stops and not just where the clicks ended.
        for (int i = 0; i < 60; ++i)
            arrow->click();
        EXPECT_EQ(edit->text(), c.stops) << c.edit;
    }
    QLineEdit* width = Control<QLineEdit>("AdvEditProjektSzerokosc");
    // Starts half a centimetre below the upper limit of 9999, which couldn't be reached from 5 in
    // a few clicks.
    width->setText("9998,5");
    auto* up = Control<QToolButton>("UpDownAdvEditProjektSzerokoscUp");
    for (int i = 0; i < 20; ++i)
        up->click();
    EXPECT_EQ(width->text(), CmToText(9999));
}

TEST_F(BookWindows, FontButtonsEditTheirOwnSpec) {
    Start("orvalis");
    OpenNew();
    QLineEdit* edit = Control<QLineEdit>("FooterFont");
    auto* button = wizard->findChild<QToolButton*>("FooterFontButton");
    ASSERT_NE(button, nullptr);
    // The button and its edit carry the same Tag, which marks them as a pair.
    EXPECT_EQ(button->property("Tag"), edit->property("Tag"));
    UiScript script;
    script.Then([] { return FormSelectFont->isVisible(); }, [] {
        // The form opens with the font that the edit's text names, so only the bold box is changed
        // here.
        EXPECT_EQ(FormSelectFont->AdvEditFontName->text(), "Liberation Sans");
        FormSelectFont->AdvOfficeCheckBoxPogrubienie->setChecked(true);
        FormSelectFont->AdvGlowButtonOK->click();
    });
    script.Start();
    wizard->Modified = false;
    button->click();
    ASSERT_TRUE(script.Done());
    // The size is kept and the bold word is added at the end, so the form changed just that part
    // of the spec.
    EXPECT_EQ(edit->text(), "Liberation Sans, 10pt, pogrubienie");
    EXPECT_TRUE(wizard->Modified);
}

TEST_F(BookWindows, ColourPanelsTakeTheChosenColourAndTheBackgroundFollows) {
    Start("orvalis");
    OpenNew();
    // Stands in for the system's colour dialog: it hands back green through the reference, and
    // true means that a colour was chosen. The previous chooser is kept because this setting
    // outlives the test.
    const Platform::ColourChooser previous = Platform::SetColourChooser([](int, int& chosen) {
        chosen = 0x00FF00;
        return true;
    });
    wizard->Modified = false;
    Control<TColourPanel>("HeaderLineColor")->ChooseColour();
    EXPECT_TRUE(wizard->Modified);
    EXPECT_EQ(Control<TColourPanel>("HeaderLineColor")->Colour(), 0x00FF00);
    // The background's colours go to the project at once, for the preview.
    wizard->PageBackground->PanelKolor1->ChooseColour();
    // Read without a ControlsToProject call, unlike the header line colour, which is checked only
    // in its panel.
    EXPECT_EQ(Projekt().Tlo.ColorFrom, 0x00FF00);
    // The checks since the replacement are EXPECTs, which don't end the test when they fail, so
    // this line is still reached after a failed one.
    Platform::SetColourChooser(previous);
}
