/*
 * Drives the two real dictionary windows: the one that asks for the phrase of an unknown place,
 * and the grid editor of the whole list. Modal windows block the call that opens them, so a test
 * queues its clicks and checks as a step under the window's form name, starts the steps, and only
 * then makes the call; Done tells afterwards that the step ran. Message boxes are answered from a
 * script. The last test checks the captions of both windows against the language table.
 */
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "CaptionWindowChecks.h"
#include "ModalSteps.h"
#include "ProseTestSupport.h"
#include "book/windows/CaptionWindows.h"
#include "book/windows/FormMiejscaSlownik.h"
#include "book/windows/FormMiejscowosciSlownik.h"
#include "core/windows/WindowCaptions.h"

namespace {
using Prompt = TFormMiejscowosciSlownik;
using Editor = TFormMiejscaSlownik;
}  // namespace

// Puts the real window in the place of the scripted prompt. The window lasts for one test, so its
// apply-to-all choice carries over between lookups of that test but not into the next.
class PlaceWindows : public ProseTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the prompt assigned after it is the one that stays.
        ProseTest::SetUp();
        PlaceDictionary().Prompt = &window;
    }
    Prompt window;
};

TEST_F(PlaceWindows, PromptShowsTheDefaultAndRefusesAnEmptyOwnPhrase) {
    ModalSteps steps;
    // The cast relies on the form name: only a window of this type may carry it.
    steps.Then("FormMiejscowosciSlownik", [](QDialog& d) {
        auto& w = static_cast<Prompt&>(d);
        EXPECT_EQ(w.LabelMiejsce->text(), "Gdańsk");
        EXPECT_TRUE(w.RadioDomyslna->isChecked());
        EXPECT_EQ(w.LabelDomyslna->text(), "w miejscowości Gdańsk");
        EXPECT_TRUE(w.LabelDomyslna->isVisible());
        EXPECT_TRUE(w.CheckDlaWszystkich->isVisible());
        EXPECT_FALSE(w.CheckDlaWszystkich->isChecked());
        EXPECT_FALSE(w.EditWlasna->isVisible());
        // The own phrase starts as "w" and the undeclined name, and the cursor waits at its end
        // without a selection, so the user only has to change the ending.
        EXPECT_EQ(w.EditWlasna->text(), "w Gdańsk");

        w.RadioWlasna->click();
        EXPECT_TRUE(w.EditWlasna->isVisible());
        EXPECT_FALSE(w.LabelDomyslna->isVisible());
        EXPECT_FALSE(w.CheckDlaWszystkich->isVisible());
        EXPECT_EQ(w.EditWlasna->cursorPosition(), w.EditWlasna->text().size());
        EXPECT_FALSE(w.EditWlasna->hasSelectedText());

        w.EditWlasna->clear();
        w.ButtonZapisz->click();
        EXPECT_TRUE(w.isVisible());  // refused with a message
        w.EditWlasna->setText(" w Gdańsku ");
        w.ButtonZapisz->click();
    });
    steps.Start();
    // The blanks at both ends are kept, in contrast to the editor, which ignores them when it
    // compares names.
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), " w Gdańsku ");  // taken as typed
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(answers.Texts(), QStringList{"Wpisz własną odmianę miejsca Gdańsk"});
    EXPECT_TRUE(QFile(PlacesFilePath).size() > 0);
}

TEST_F(PlaceWindows, ApplyToAllStopsLaterQuestions) {
    ModalSteps steps;
    steps.Then("FormMiejscowosciSlownik", [](QDialog& d) {
        auto& w = static_cast<Prompt&>(d);
        w.CheckDlaWszystkich->click();
        w.ButtonZapisz->click();
    });
    steps.Start();
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w miejscowości Gdańsk");
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(window.ApplyDefaultToAll());
    EXPECT_EQ(PlacePhrase(project, "Opole"), "w miejscowości Opole");  // no window: it would wait
    EXPECT_TRUE(project.FrazyMiejsc.Lines().contains("Opole=w miejscowości Opole"));
}

TEST_F(PlaceWindows, CancelAndOwnChoiceUntickTheApplyToAllBox) {
    ModalSteps steps;
    steps.Then("FormMiejscowosciSlownik", [](QDialog& d) {
        auto& w = static_cast<Prompt&>(d);
        w.CheckDlaWszystkich->click();
        w.RadioWlasna->click();
        EXPECT_FALSE(w.CheckDlaWszystkich->isChecked());
        // Going back to the default does not bring the tick back; it has to be set again.
        w.RadioDomyslna->click();
        EXPECT_FALSE(w.CheckDlaWszystkich->isChecked());
        EXPECT_TRUE(w.LabelDomyslna->isVisible());
        w.ButtonAnuluj->click();
    });
    steps.Start();
    // Cancel still yields the default phrase, but for this place alone.
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w miejscowości Gdańsk");
    EXPECT_TRUE(steps.Done());
    EXPECT_FALSE(window.ApplyDefaultToAll());
}

TEST_F(PlaceWindows, EditorShowsTheListAndSavesTheGrid) {
    // The list is sorted, so Opole lands between the two known places: Kraków is row 0, Opole row
    // 1 and Warszawa row 2.
    project.FrazyMiejsc.Add("Opole=w Opolu");
    Editor editor;
    ModalSteps steps;
    steps.Then("FormMiejscaSlownik", [](QDialog& d) {
        auto& w = static_cast<Editor&>(d);
        QTableWidget* g = w.Grid;
        EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Nazwa miejsca (np. Gdańsk)");
        EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Odmiana (np. w Gdańsku)");
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->item(0, 0)->text(), "Kraków");
        EXPECT_EQ(g->item(2, 1)->text(), "w Warszawie");
        EXPECT_FALSE(w.ButtonZapisz->isEnabled());

        g->setCurrentCell(1, 0);
        w.ButtonDodaj->click();  // a new row above Opole
        EXPECT_EQ(g->rowCount(), 4);
        EXPECT_EQ(g->currentRow(), 1);
        EXPECT_TRUE(w.ButtonZapisz->isEnabled());
        // The same place as row 0 once blanks and letter case are ignored. On saving the first row
        // wins and this one is dropped.
        g->setItem(1, 0, new QTableWidgetItem(" kraków "));
        g->setItem(1, 1, new QTableWidgetItem("pod Krakowem"));
        // Row 1 is still current, so this blank row goes in there and pushes " kraków " to 2,
        // Opole to 3 and Warszawa to 4.
        w.ButtonDodaj->click();  // stays empty: dropped
        g->setCurrentCell(3, 0);  // Opole
        // A name without a phrase is kept and saved as "Opole=".
        g->item(3, 1)->setText("");
        g->setCurrentCell(4, 0);  // Warszawa
        w.ButtonUsun->click();
        EXPECT_EQ(g->rowCount(), 4);
        w.ButtonZapisz->click();
        EXPECT_FALSE(w.ButtonZapisz->isEnabled());
        w.ButtonAnuluj->click();  // nothing unsaved: closes without a question
    });
    steps.Start();
    EXPECT_TRUE(EditPlaceDictionary(editor, project));
    EXPECT_TRUE(steps.Done());
    // Of the four rows left, the blank one and the repeated Kraków are gone.
    EXPECT_EQ(project.FrazyMiejsc.Lines(), QStringList({"Kraków=w Krakowie", "Opole="}));
    QFile file(PlacesFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFKrak\xC3\xB3w=w Krakowie\r\nOpole=\r\n"));
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(PlaceWindows, ClosingWithUnsavedEditsAsks) {
    Editor editor;
    const struct {
        int answer;
        bool saved;
        const char* what;
    } cases[] = {{Msg::Yes, true, "yes saves"}, {Msg::No, false, "no drops"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round saves its edit, so each round must start from the same entry again.
        project.FrazyMiejsc.Clear();
        project.FrazyMiejsc.Add("Kraków=w Krakowie");
        // Takes over the message boxes from the fixture's script for this round, so its count of
        // two requests starts from zero.
        ScriptedAnswers local;
        local.Push(Msg::Cancel);
        local.Push(c.answer);
        ModalSteps steps;
        steps.Then("FormMiejscaSlownik", [](QDialog& d) {
            auto& w = static_cast<Editor&>(d);
            w.Grid->item(0, 1)->setText("pod Krakowem");
            // The first close meets the queued Cancel, the second one the answer of the case.
            w.reject();
            EXPECT_TRUE(w.isVisible());  // Cancel keeps the window open
            w.reject();
        });
        steps.Start();
        // The result tells whether the dictionary was saved, not merely that the window closed.
        EXPECT_EQ(EditPlaceDictionary(editor, project), c.saved);
        EXPECT_TRUE(steps.Done());
        ASSERT_EQ(local.Requests().size(), 2u);
        EXPECT_EQ(local.Requests()[0].text, "Słownik miejsc został zmodyfikowany. Czy zapisać zmiany?");
        EXPECT_EQ(project.FrazyMiejsc.Phrase(0), c.saved ? "pod Krakowem" : "w Krakowie");
    }
}

// With no one to answer (no boxes: the probe) the question to save is
// cancelled: the window stays with the edit, where No would drop it.
TEST_F(PlaceWindows, AnUnattendedCloseKeepsTheEdits) {
    project.FrazyMiejsc.Clear();
    project.FrazyMiejsc.Add("Kraków=w Krakowie");
    Editor editor;
    // Sets by hand the list and the reload request, because the window is shown without a modal
    // call that would block the test.
    editor.Lista = &project.FrazyMiejsc;
    editor.Przeladuj = true;
    editor.show();
    editor.Grid->item(0, 1)->setText("pod Krakowem");
    ASSERT_TRUE(editor.Zmodyfikowano);
    {
        // Boxes are off only while the window is asked to close.
        NoBoxes unattended;
        editor.reject();
    }
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.Zmodyfikowano);
    EXPECT_EQ(editor.Grid->item(0, 1)->text(), "pod Krakowem");
    // Clears the edit mark, so that closing the window has nothing left to ask about.
    editor.SetModified(false);
}

TEST_F(PlaceWindows, EditorOfAnEmptyDictionaryHasOneBlankRowThatDeleteKeeps) {
    project.FrazyMiejsc.Clear();
    Editor editor;
    editor.Lista = &project.FrazyMiejsc;
    editor.Przeladuj = true;
    // Called directly, it fills the grid without showing the window.
    editor.FormActivate();
    ASSERT_EQ(editor.Grid->rowCount(), 1);
    editor.Grid->setItem(0, 0, new QTableWidgetItem("Opole"));
    editor.ButtonUsun->click();
    EXPECT_EQ(editor.Grid->rowCount(), 1);
    // The last row is emptied rather than removed: its cell item is gone, and the deletion still
    // counts as an edit.
    EXPECT_EQ(editor.Grid->item(0, 0), nullptr);
    EXPECT_TRUE(editor.Zmodyfikowano);
    editor.SetModified(false);
}

TEST(PlaceWindowCaptions, EveryCaptionHasItsSectionInTheLanguageTable) {
    RegisterBookCaptionWindows();
    QStringList registered;
    for (const CaptionWindow& window : CaptionWindows()) {
        registered << window.FormName;
        // The minimum of five captions keeps a window whose captions were not found from passing
        // unnoticed.
        EXPECT_GE(ListWindowCaptions(*window.Build(), window.FormName).size(), 5u) << window.FormName.toStdString();
    }
    EXPECT_EQ(registered, QStringList({"FormMiejscowosciSlownik", "FormMiejscaSlownik"}));
    ExpectEveryRegisteredCaptionInTheLanguageTable();
}
