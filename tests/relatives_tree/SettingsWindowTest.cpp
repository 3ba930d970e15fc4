// The relatives-tree settings window driven as a user would, without the
// generation run: loading a project, "Zapisz i utwórz", the probant choice,
// the person-data boxes and the settings menu.
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QMenu>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "DataFileTestSupport.h"
#include "TreeWindowsFixture.h"
#include "core/LangManager.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"
#include "projects/windows/ColourPanel.h"
#include "relatives_tree/ProbantChoice.h"
#include "relatives_tree/TreeSettingsKeys.h"

namespace {

// Opens the settings window on the global project and reaches its controls by their settings keys.
// A test fills Projekt() first and then calls open(), because the window takes over the project's
// values at that point.
class SettingsWindow : public TreeWindows {
protected:
    void SetUp() override {
        // Set before the base class runs its SetUp, so that the choice is already in force there.
        withGeneration = false;  // "Zapisz i utwórz" saves and stops there
        TreeWindows::SetUp();
    }
    // The window shown for the global project as the main window does it.
    void open() {
        // Loads the project into the controls, so it comes before show().
        settings->PrepareShow();
        settings->show();
    }
    template <typename T>
    T* control(const char* key) {
        // qobject_cast gives null when the control is of another class, so T has to match the
        // widget behind the key.
        return qobject_cast<T*>(settings->Klucze.Control(QLatin1String(key)));
    }
    // Makes an empty file. Its existence is enough to occupy a project name, and its size of 0
    // tells later whether something was saved over it.
    void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

}  // namespace

TEST_F(SettingsWindow, NewProjectShowsTheDefaultsAndNeedsAProbant) {
    Projekt().SetDefaults(true);
    open();
    EXPECT_EQ(settings->EditTytul->text(), "#IMIE_NAZWISKO_PROBANTA#");
    EXPECT_EQ(settings->EditPodtytul->text(), "#TYP_DRZEWA#");
    // The expected text goes through the same formatting as the window, so the test does not
    // depend on the decimal separator.
    EXPECT_EQ(control<QLineEdit>("PageMarginLeft")->text(), NumberKeyDisplayText(2));
    EXPECT_EQ(control<QLineEdit>("StartPagePageWidth")->text(), NumberKeyDisplayText(40));
    EXPECT_EQ(settings->AdvComboBoxPageDopasujWysokosc->currentText(),
              "Dopasuj do najbliższej obsługiwanej rolki plotera");
    EXPECT_TRUE(settings->Memowprowadzenie->toPlainText().startsWith("Metryka wydruku:"));
    EXPECT_TRUE(settings->RadioTypDrzewa[5]->isChecked());  // tree type 3

    settings->AdvGlowButtonZapisz->click();
    EXPECT_EQ(answers.Texts(), QStringList{"Wybierz osobę [probanta], dla której ma być utworzone drzewo!"});
    // A save refused for want of a probant leaves the project's attributes untouched.
    EXPECT_TRUE(Projekt().Atrybuty.empty());
}

TEST_F(SettingsWindow, SaveWritesEveryKeyInOrderWithNumbersInRange) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.ProbantID = 10;
    project.TypDrzewa = 2;
    // Set on purpose for a tree of descendants: the save below is expected to switch it off.
    project.ProbantRodzenstwo = true;
    project.KsiegaFileName = "Drzewo";
    open();
    EXPECT_TRUE(settings->RadioTypDrzewa[4]->isChecked());  // "Potomków"
    // A comma and a point are both read as the decimal separator, and values are stored in
    // hundredths. "2,5" becomes 250, 0.29 is raised to the least margin of 200, -3 loses its sign
    // and becomes 300, 15 is lowered to 1000, and "abc" falls back to the default of 4000.
    control<QLineEdit>("StartPageHeaderTop")->setText("2,5");
    control<QLineEdit>("PageMarginTop")->setText("0.29");
    control<QLineEdit>("PageMarginLeft")->setText("-3");
    control<QLineEdit>("PageMarginRight")->setText("15");
    control<QLineEdit>("StartPagePageWidth")->setText("abc");
    control<TColourPanel>("RamkaKBorderColor")->SetColour(0x123456);
    // The colon and the question mark are replaced by underscores, since the name becomes a file
    // name.
    settings->AdvEditNazwaProjektu->setText("Drzewo: wersja? 2");
    // A ticked box stores its number, 0 included; an unticked one stores -1 whatever its field
    // says, so the 7 below is ignored.
    settings->OgraniczPokoleniaPrzodkowCheckBox->setChecked(true);
    settings->OgraniczPokoleniaPrzodkowEdit->setText("0");
    settings->OgraniczPokoleniaPotomkowEdit->setText("7");  // box unchecked
    settings->AdvGlowButtonZapisz->click();

    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), "Drzewo_ wersja_ 2");
    EXPECT_EQ(project.KsiegaFileName, "Drzewo_ wersja_ 2");
    EXPECT_EQ(project.TypDrzewa, 2);
    EXPECT_FALSE(project.ProbantRodzenstwo);
    EXPECT_EQ(project.OgraniczPokoleniaPrzodkow, 0);
    EXPECT_EQ(project.OgraniczPokoleniaPotomkow, -1);
    // The controls show what was stored.
    EXPECT_EQ(control<QLineEdit>("PageMarginLeft")->text(), NumberKeyDisplayText(3));

    // The file holds the 89 keys in their order, and nothing else of the list.
    GF_WachlarzProjekt& loaded = project;
    // `loaded` is the same object as `project`. Clearing the attributes makes sure that those
    // compared below come from the file.
    project.Atrybuty.clear();
    // With true as its second argument the call reads the file;
    // RenamedProjectOpensAndSavesUnderItsNewName passes false to write one.
    ASSERT_TRUE(ExchangeProjectFile(loaded, true, ProjectFile("Drzewo_ wersja_ 2"), true));
    // An ASSERT, because the loop below walks both lists with one index.
    ASSERT_EQ(loaded.Atrybuty.size(), TreeSettingsKeys().size());
    for (size_t i = 0; i < loaded.Atrybuty.size(); ++i)
        EXPECT_EQ(loaded.Atrybuty[i].Nazwa, QLatin1String(TreeSettingsKeys()[i].Name));
    const auto value = [&](const char* key) { return ProjectAttributeValue(loaded.Atrybuty, key); };
    EXPECT_EQ(value("StartPageHeaderTop"), "250");
    EXPECT_EQ(value("PageMarginTop"), "200");  // 0.29 is below the 2 cm minimum
    EXPECT_EQ(value("PageMarginLeft"), "300");
    EXPECT_EQ(value("PageMarginRight"), "1000");
    EXPECT_EQ(value("StartPagePageWidth"), "4000");
    EXPECT_EQ(value("RamkaKBorderColor"), QString::number(0x123456));
    EXPECT_EQ(value("PageDopasujWysokosc"), "1");
    EXPECT_EQ(value("ZdjecieZLewej"), "Y");
    EXPECT_EQ(value("ZdjecieTop"), "N");
    // Line ends of the text are stored as carriage return and line feed, though the text box
    // itself works with plain line feeds.
    EXPECT_TRUE(value("StartPageOpis").startsWith("Metryka wydruku:\r\n\r\nProbant:"));
}

TEST_F(SettingsWindow, TabCaptionsAndLongTextsShowWhole) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.ProbantText = "Maria Krystyna Zielińska z d. Kowalska-Wiśniewska";
    project.KsiegaFileName = "Zielińska Maria Krystyna z d. Kowalska-Wiśniewska _12-maj-1901 r. ID 1500";
    open();
    // A tab reaching past the right edge of its bar would be cut off or hidden behind scroll
    // buttons.
    const QTabBar* tabs = settings->PageControlParametry->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << tabs->tabText(i).toStdString();
    // A line edit scrolls to its cursor, so with the cursor at 0 a long text shows its beginning.
    EXPECT_EQ(settings->AdvEditProbant->cursorPosition(), 0);
    EXPECT_EQ(settings->AdvEditNazwaProjektu->cursorPosition(), 0);
}

TEST_F(SettingsWindow, OverwriteIsAskedOnlyForAnEditedNameOfAnotherExistingProject) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.ProbantID = 10;
    project.KsiegaFileName = "Moje";
    QDir().mkpath(ProjectsFolder);
    touch(ProjectFile("Inne"));
    open();
    // Not edited: no question, whatever exists.
    settings->AdvGlowButtonZapisz->click();
    EXPECT_TRUE(answers.Texts().isEmpty());

    // Typed the name of another project: asked; No saves nothing.
    settings->AdvEditNazwaProjektu->clear();
    // Key events count as an edit by the user; Qt does not emit textEdited when a program sets the
    // text.
    QTest::keyClicks(settings->AdvEditNazwaProjektu, "Inne");
    settings->AdvGlowButtonZapisz->click();
    // No answer was pushed, so the recorder's own reply is used, and it has to leave the other
    // project's file empty.
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].contains(ProjectFile("Inne")));
    EXPECT_EQ(QFileInfo(ProjectFile("Inne")).size(), 0);

    // Yes replaces it; a second save of the same name asks nothing more.
    answers.Push(Msg::Yes);
    settings->AdvGlowButtonZapisz->click();
    EXPECT_GT(QFileInfo(ProjectFile("Inne")).size(), 0);
    settings->AdvGlowButtonZapisz->click();
    // Still two questions after three saves: since the second save the typed name belongs to this
    // project.
    EXPECT_EQ(answers.Texts().size(), 2);
}

TEST_F(SettingsWindow, GedcomProbantFromTheCommandLineGetsTheNextFreeVersion) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.VKGEDCOMFileName = Sample("ged");
    // The "@" signs are removed on the way in: the window holds "I12", and the proposed name ends
    // in it.
    project.GEDCOM_ID = "@I12@";
    // Makes the window choose the probant from the project's file and identifier while it opens.
    // It clears the flag, so a later opening does not repeat the choice.
    project.ZLiniiPolecen = true;
    QDir().mkpath(ProjectsFolder);
    open();
    const QString name = settings->AdvEditNazwaProjektu->text();
    ASSERT_TRUE(name.endsWith(" ID I12")) << name.toStdString();
    EXPECT_EQ(settings->ProbantXref, "I12");
    EXPECT_EQ(settings->AdvEditProbant->text(), "Krystyna Nowak");
    EXPECT_FALSE(project.ZLiniiPolecen);
    settings->close();

    // Projects of this person exist up to " (3)".
    for (const QString& n : {name, name + " (2)", name + " (3)"})
        touch(ProjectFile(n));
    project.ZLiniiPolecen = true;
    // An empty name makes the window propose one again, this time with three files in the way.
    project.KsiegaFileName.clear();
    // Yes to the question whether a further project of the same person is wanted.
    answers.Push(Msg::Yes);
    open();
    // The plain name, (2) and (3) are taken, so (4) is the first free one.
    EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), name + " (4)");
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts()[0].startsWith("Projekt dla wybranej osoby ["));
}

TEST_F(SettingsWindow, VersionSearchStopsWhenEveryNameIsTaken) {
    QDir().mkpath(ProjectsFolder);
    touch(ProjectFile("Osoba ID 1"));
    // Takes the numbers up to 200, the last one the search tries.
    for (int n = 2; n <= 200; ++n)
        touch(ProjectFile(QStringLiteral("Osoba ID 1 (%1)").arg(n)));
    answers.Push(Msg::Yes);
    // Yes to the first question starts the search; when it finds no free name, an empty one is
    // returned and a second message tells of it.
    EXPECT_EQ(ProjectNameForNewProbant("Osoba ID 1", "Osoba"), "");
    ASSERT_EQ(answers.Texts().size(), 2);
    EXPECT_TRUE(answers.Texts()[1].contains("(200)"));
}

TEST_F(SettingsWindow, PickerChoiceNamesTheProjectAndClosingItChangesNothing) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    open();
    // The click further down returns only after the picker has closed, so whatever has to happen
    // inside the picker is scripted and started beforehand. The script waits until the list has
    // rows, since a person cannot be picked before.
    UiScript script;
    script.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
                [&] { PickPerson(10); });
    script.Start();
    // Answers are pushed ahead of the click that uses them; for a file dialog the reply carries
    // the path.
    answers.Push(Msg::Ok, Sample("vk8"));  // the open dialog of "Zmień ..."
    settings->AdvGlowButton8->click();
    EXPECT_EQ(settings->ProbantId, 10);
    EXPECT_EQ(settings->AdvEditProbant->text(), "Tadeusz Marian Nowak");
    EXPECT_TRUE(settings->AdvEditNazwaProjektu->text().endsWith(" ID 10"));
    EXPECT_TRUE(settings->LabelDaneOrg->text().startsWith("NOWAK Tadeusz Marian") ||
                settings->LabelDaneOrg->text().startsWith("Nowak Tadeusz Marian"));

    // The picker closed without a choice: the probant and name stay.
    const QString name = settings->AdvEditNazwaProjektu->text();
    // Each opening of the picker needs its own script; without one nobody would close it and the
    // click would not return.
    UiScript cancel;
    cancel.Then([&] { return picker->isVisible(); }, [&] { picker->reject(); });
    cancel.Start();
    settings->AdvGlowButtonWybierzProbant->click();
    EXPECT_EQ(settings->ProbantId, 10);
    EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), name);
}

// Another file read with the picker's own "Zmień ..." is the window's only
// with a person chosen from it: "Zamknij" leaves the file, the probant, his
// texts and the project name as they were, and the list opens on them again.
TEST_F(SettingsWindow, AFileReadInThePickerIsTakenOnlyWithAPersonChosen) {
    Projekt().SetDefaults(true);
    open();
    UiScript first;
    first.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
               [&] { PickPerson(10); });
    first.Start();
    answers.Push(Msg::Ok, Sample("vk8"));
    settings->AdvGlowButton8->click();
    ASSERT_EQ(settings->ProbantId, 10);
    // Kept to be compared after the cancelled change: the window must show the very same texts.
    const QString probant = settings->AdvEditProbant->text();
    const QString label = settings->LabelDaneOrg->text();
    const QString name = settings->AdvEditNazwaProjektu->text();

    // The empty last argument closes the picker without a choice after the other file was read;
    // the call further down passes "I4" and chooses that person.
    ChangeFileInPicker(*picker, *settings->AdvGlowButtonWybierzProbant, answers, Sample("ged"), QString());
    EXPECT_EQ(settings->AdvEditPlikVK->text(), Sample("vk8"));
    EXPECT_EQ(settings->ProbantId, 10);
    // An empty identifier shows that nothing of the GEDCOM file was taken over; probants from the
    // vk8 file are held by number alone.
    EXPECT_EQ(settings->ProbantXref, "");
    EXPECT_EQ(settings->AdvEditProbant->text(), probant);
    EXPECT_EQ(settings->LabelDaneOrg->text(), label);
    EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), name);
    EXPECT_EQ(Projekt().KsiegaFileName, name);
    // The picker has to go back to the window's file as well, since person 10 is selected again by
    // his number there.
    EXPECT_EQ(SelectedOnOpening(*picker, *settings->AdvGlowButtonWybierzProbant, QString()), QStringList{"10"});

    ChangeFileInPicker(*picker, *settings->AdvGlowButtonWybierzProbant, answers, Sample("ged"), "I4");
    EXPECT_EQ(settings->AdvEditPlikVK->text(), Sample("ged"));
    EXPECT_EQ(settings->ProbantXref, "I4");
    EXPECT_NE(settings->AdvEditProbant->text(), probant);
    EXPECT_TRUE(settings->AdvEditNazwaProjektu->text().endsWith(" ID I4"));
}

// "Wybierz / Zmień ..." opens the list on the probant the window holds,
// whichever way he came: chosen in the list, or from a project loaded.
TEST_F(SettingsWindow, ThePickerOpensOnTheProbantHeld) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    open();
    UiScript first;
    first.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
               [&] { PickPerson(10); });
    first.Start();
    answers.Push(Msg::Ok, Sample("ged"));
    settings->AdvGlowButton8->click();
    ASSERT_EQ(settings->ProbantXref, "I10");
    // Returns what was selected when the list opened, then chooses the given person, or nobody for
    // 0. The result is therefore the previous choice: the call with 4 returns I10, and the next
    // one returns I4.
    const auto shownOnOpening = [&](int choose) {
        return SelectedOnOpening(*picker, *settings->AdvGlowButtonWybierzProbant,
                                 choose > 0 ? "I" + QString::number(choose) : QString());
    };
    EXPECT_EQ(shownOnOpening(4), QStringList{"I10"});
    EXPECT_EQ(settings->ProbantXref, "I4");
    EXPECT_EQ(shownOnOpening(0), QStringList{"I4"});

    // Another project opened, of another probant of the same file: the list
    // opens on him, not on the person chosen last.
    settings->hide();
    // SetDefaults clears the project, so the fields of the other project are filled in after it.
    project.SetDefaults(true);
    project.VKGEDCOMFileName = Sample("ged");
    project.GEDCOM_ID = "I12";
    project.ProbantID = 12;
    project.ProbantText = "Nowak";
    open();
    ASSERT_EQ(settings->ProbantXref, "I12");
    EXPECT_EQ(shownOnOpening(0), QStringList{"I12"});
}

// A data file that holds no persons is told at once, and the name proposed
// for the probant of the previous file goes with that probant.
TEST_F(SettingsWindow, DataFileWithoutPersonsIsToldAndDropsTheProposedName) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared data";
    Projekt().SetDefaults(true);
    open();
    UiScript script;
    script.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
                [&] { PickPerson(10); });
    script.Start();
    answers.Push(Msg::Ok, Sample("vk8"));
    settings->AdvGlowButton8->click();
    ASSERT_TRUE(settings->AdvEditNazwaProjektu->text().endsWith(" ID 10"));

    const QString empty = SharedDataPath("gedcom/gedcom7-v5/char_utf16le-2.ged");
    // Starts at -1, so that 0 can only mean that the script saw an empty list.
    int rows = -1;
    UiScript second;
    second.Then([&] { return picker->isVisible(); },
                [&] {
                    rows = picker->ListViewOsoby->topLevelItemCount();
                    picker->reject();
                });
    second.Start();
    // Counted before the click so that earlier messages stay out of the comparison. The open
    // dialog is recorded as one entry too, hence the + 1 below.
    const qsizetype before = answers.Texts().size();
    answers.Push(Msg::Ok, empty);
    settings->AdvGlowButton8->click();
    EXPECT_FALSE(second.TimedOut());
    EXPECT_EQ(rows, 0);
    const QStringList told = answers.Texts().mid(before + 1);  // after the open dialog
    ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
    EXPECT_EQ(told[0], QStringLiteral("Plik z danymi nie zawiera żadnej osoby:\r\n") + empty);
    EXPECT_EQ(settings->AdvEditPlikVK->text(), empty);
    EXPECT_EQ(settings->AdvEditProbant->text(), "");
    // -1 is the window's value for no probant; the text and the proposed name go with him.
    EXPECT_EQ(settings->ProbantId, -1);
    EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), "");
}

// A data file that cannot be read is not taken, neither from "Zmień ..."
// nor from "z VK": its one message names it, no empty list opens, and the
// window keeps the file, the probant and the project name it had.
TEST_F(SettingsWindow, ADamagedDataFileLeavesTheWindowWithTheGoodOne) {
    Projekt().SetDefaults(true);
    open();
    const QString good = Sample("vk8");
    UiScript first;
    first.Then([&] { return picker->isVisible() && picker->ListViewOsoby->topLevelItemCount() > 0; },
               [&] { PickPerson(10); });
    first.Start();
    answers.Push(Msg::Ok, good);
    settings->AdvGlowButton8->click();
    ASSERT_EQ(settings->ProbantId, 10);
    const QString probant = settings->AdvEditProbant->text();
    const QString name = settings->AdvEditNazwaProjektu->text();

    // Each damaged file is tried by both ways into the window, and the good file has to survive
    // every one of these attempts.
    for (const QString& damaged : WriteDamagedDataFiles(home.Path()))
        for (const bool fromKinmara : {false, true}) {
            SCOPED_TRACE((damaged + (fromKinmara ? " z VK" : " Zmień")).toStdString());
            bool emptyListShown = false;
            // Waits for a picker that is expected to stay closed. If it opens all the same, the
            // script notes that and closes it, so the test fails instead of waiting for a user.
            UiScript closeList;
            closeList.Then([&] { return picker->isVisible(); },
                           [&] {
                               emptyListShown = true;
                               picker->reject();
                           });
            closeList.Start();
            const qsizetype before = answers.Texts().size();
            if (fromKinmara) {
                // Declared in this block, so the object exists while the button is clicked and is
                // gone before the next round.
                KinmaraNamesDataFile kinmara(home.Path(), damaged);
                settings->AdvGlowButtonPobierzZVK->click();
            } else {
                answers.Push(Msg::Ok, damaged);
                settings->AdvGlowButton8->click();
            }
            EXPECT_FALSE(emptyListShown);
            QStringList told = answers.Texts().mid(before);
            // The open dialog is recorded with an empty text. Removing it lets both ways be
            // compared alike, as the other one shows no dialog.
            told.removeAll(QString());  // the open dialog
            ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
            EXPECT_TRUE(told[0].contains(damaged)) << told[0].toStdString();
            EXPECT_EQ(settings->AdvEditPlikVK->text(), good);
            EXPECT_EQ(settings->ProbantId, 10);
            EXPECT_EQ(settings->AdvEditProbant->text(), probant);
            EXPECT_EQ(settings->AdvEditNazwaProjektu->text(), name);
        }

    // "Wybierz" lists the good file again.
    int rows = 0;
    UiScript again;
    again.Then([&] { return picker->isVisible(); },
               [&] {
                   rows = picker->ListViewOsoby->topLevelItemCount();
                   PickPerson(10);
               });
    again.Start();
    settings->AdvGlowButtonWybierzProbant->click();
    // Tells a picker that opened and was answered from one that did not open at all.
    EXPECT_TRUE(again.Done());
    EXPECT_GT(rows, 0);
    EXPECT_EQ(picker->AdvEditPlikDane->text(), good);
    EXPECT_EQ(settings->ProbantId, 10);
}

// A group whose title names a unit holds only fields in that unit.
TEST_F(SettingsWindow, GroupTitlesNameTheUnitOfTheirFields) {
    // Counts the labels compared, so that the test cannot pass by finding none, for example after
    // a change in the titles.
    int checked = 0;
    for (const QGroupBox* group : settings->findChildren<QGroupBox*>()) {
        const QString title = group->title();
        for (const char* unit : {"cm", "mm"}) {
            if (!title.contains(QStringLiteral("[%1]").arg(unit)))
                continue;
            // findChildren searches nested widgets as well, so labels in a group within the group
            // are compared with its title too.
            for (const QLabel* label : group->findChildren<QLabel*>())
                if (label->text() == "cm" || label->text() == "mm") {
                    EXPECT_EQ(label->text(), unit) << title.toStdString();
                    ++checked;
                }
        }
    }
    EXPECT_GE(checked, 4);  // the four page margins
}

TEST_F(SettingsWindow, HiddenDataDisablesTheOtherBoxesAndThePreviewFollows) {
    Projekt().SetDefaults(true);
    open();
    // The preview shows a sample person; its text is compared before and after the box is clicked.
    const QString before = settings->HTMLStaticTextPodglad->text();
    EXPECT_TRUE(before.contains("234"));
    control<QCheckBox>("PokazDaneOsobyUkryjDane")->click();
    EXPECT_FALSE(control<QCheckBox>("PokazDaneOsobyTytul")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("PokazZwMiejsce")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("PokazIDUser")->isEnabled());
    EXPECT_NE(settings->HTMLStaticTextPodglad->text(), before);
    control<QCheckBox>("PokazDaneOsobyUkryjDane")->click();
    // Hiding was taken back above, so the box is free again and can be ticked.
    control<QCheckBox>("PokazIDUser")->setChecked(true);
    // Switching off the box it depends on disables "PokazIDUser" but leaves its tick, so the
    // user's choice is not lost.
    control<QCheckBox>("PokazID")->click();  // off
    EXPECT_FALSE(control<QCheckBox>("PokazIDUser")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("PokazIDUser")->isChecked());

    // Frames and the bold-first-line box.
    control<QComboBox>("RamkaKFillStyle")->setCurrentIndex(2);
    EXPECT_TRUE(control<TColourPanel>("RamkaKFillColor1")->isHidden());
    control<QComboBox>("RamkaKFillStyle")->setCurrentIndex(1);
    EXPECT_FALSE(control<TColourPanel>("RamkaKFillColor2")->isHidden());
    // Printing just the first line in bold makes sense only for a bold font, so the box waits for
    // "pogrubienie" in the font's text.
    EXPECT_FALSE(settings->RamkiFontNameBoldOnlyFirstLinex->isEnabled());
    settings->RamkiFontName->setText("Arial, 10pt, pogrubienie");
    EXPECT_TRUE(settings->RamkiFontNameBoldOnlyFirstLinex->isEnabled());
}

TEST_F(SettingsWindow, PlaceholderMenuInsertsAndClears) {
    Projekt().SetDefaults(true);
    open();
    // Tells the menu's handlers which field they work on: 1 is the title, 3 the introduction.
    settings->ZakladkaMenu = 1;
    // A placeholder is added behind the present text, with a blank between them. The number 200
    // clears the field instead.
    settings->Autor1Click(5);
    EXPECT_EQ(settings->EditTytul->text(), "#IMIE_NAZWISKO_PROBANTA# #LICZBA_OSOB#");
    settings->Autor1Click(200);
    EXPECT_EQ(settings->EditTytul->text(), "");
    settings->Wstawwartodomyln1Click();
    EXPECT_EQ(settings->EditTytul->text(), "#IMIE_NAZWISKO_PROBANTA#");
    // Opens the menu for the title, where the entry for all fields at once is not offered.
    settings->SpeedButton4Click(1);
    EXPECT_FALSE(settings->ActionWszystkiePola->isEnabled());
    // The menu is closed again, so it does not stay open over the rest of the test.
    settings->PopupMenuStronaGlowna->hide();
    settings->ZakladkaMenu = 3;
    settings->Autor1Click(200);
    EXPECT_TRUE(settings->Memowprowadzenie->toPlainText().isEmpty());
}

TEST_F(SettingsWindow, OwnAndSystemDefaults) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    // 500 is 5 cm, different from the built-in 2 cm, so the two sources of defaults can be told
    // apart below.
    project.Atrybuty = {{"PageMarginTop", "500"}};
    open();
    // Runs what happens when the menu opens. No own defaults exist yet, so loading and deleting
    // them are both disabled.
    settings->PopupMenuUstawieniaPopup();
    EXPECT_FALSE(settings->ActionWczytajWlasne->isEnabled());
    EXPECT_FALSE(settings->ActionUsunWlasne->isEnabled());

    // Stores the window's values as own defaults. The system's defaults then bring the margin back
    // to 2, and loading the own ones restores 5.
    settings->Zapiszustawieniajakodomylnedlanowychksig1Click();
    EXPECT_TRUE(Platform::FileExists(UserDefaultsFilePath()));
    settings->Wczytajustawieniasystemowedomylne1Click();
    EXPECT_EQ(control<QLineEdit>("PageMarginTop")->text(), NumberKeyDisplayText(2));
    settings->MenuprzywrocdomyslneustawieniaClick();
    EXPECT_EQ(control<QLineEdit>("PageMarginTop")->text(), NumberKeyDisplayText(5));

    // Deleting asks first, and Yes lets it go on.
    answers.Push(Msg::Yes);
    settings->Usuwasneustawienia1Click();
    EXPECT_FALSE(Platform::FileExists(UserDefaultsFilePath()));
    EXPECT_EQ(answers.Texts().last(), QStringLiteral("Ustawienia własne zostały usunięte."));

    // The file named here need not exist: forgetting the name is what makes the next use read the
    // data again.
    DM.Loaded = true;
    DM.LastLoadedFile = "/x.vk8";
    settings->Ponowniewczytajdanezplikudanych1Click();
    EXPECT_TRUE(DM.LastLoadedFile.isEmpty());
}

TEST_F(SettingsWindow, CommandLineRequestOpensTheWindowWithTheProbantChosen) {
    // The arguments after the command are the kind of file, its path and the person.
    manager->CommandLine = {"NEWPROJECT", "VK", Sample("vk8"), "10"};
    // Differs from -1, the window's value for no probant, so a script that never ran cannot be
    // mistaken for a window without one.
    int shownProbant = -2;
    QString probantText, name, dataFile;
    UiScript script;
    script.Then([&] { return settings->isVisible(); },
                [&] {
                    shownProbant = settings->ProbantId;
                    probantText = settings->AdvEditProbant->text();
                    name = settings->AdvEditNazwaProjektu->text();
                    dataFile = settings->AdvEditPlikVK->text();
                    settings->AdvGlowButtonAnuluj->click();
                });
    script.Start();
    // Calls the timer's handler directly. It returns when the script has closed the window, so the
    // values noted there can be checked next.
    manager->TimerAutoCreateProjectTimer();
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(shownProbant, 10);
    EXPECT_EQ(probantText, "Tadeusz Marian Nowak");
    EXPECT_TRUE(name.endsWith(" ID 10")) << name.toStdString();
    EXPECT_EQ(dataFile, Sample("vk8"));
    // The request was used up by the opening.
    EXPECT_FALSE(Projekt().ZLiniiPolecen);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join("|").toStdString();
}

// Kinmara asks for a tree of a data file that is there but is no regular
// file: it is not opened, and the user hears what it is, not that it is
// missing.
TEST_F(SettingsWindow, CommandLineRequestOfADataFileThatIsNoRegularFileSaysSo) {
    MemoryCeiling ceiling;
    WatchedPipe pipe(home.Path() + "/potok.ged");
    ASSERT_TRUE(pipe.Created());
    const QString folder = home.Path() + "/folder.ged";
    const QString device = home.Path() + "/zera.vk8";
    ASSERT_TRUE(QDir().mkpath(folder));
    // /dev/zero never comes to an end, and reading a pipe without a writer blocks, so these files
    // must be refused before they are read.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    const struct {
        const char* kind;
        QString path;
    } cases[] = {{"GEDCOM", pipe.Path()}, {"GEDCOM", folder}, {"VK", device}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const qsizetype before = answers.Texts().size();
        // A person is named in the manner of the file: by number for VK, by an identifier between
        // "@" signs otherwise.
        manager->CommandLine = {"NEWPROJECT", c.kind, c.path, c.kind == QLatin1String("VK") ? "10" : "@I1@"};
        UiScript script;
        // The window still opens after the refusal, so the script has to close it for the handler
        // to return.
        script.Then([&] { return settings->isVisible(); }, [&] { settings->AdvGlowButtonAnuluj->click(); });
        script.Start();
        manager->TimerAutoCreateProjectTimer();
        EXPECT_FALSE(script.TimedOut());
        // One message and no other, in particular none about a missing file.
        EXPECT_EQ(answers.Texts().mid(before), QStringList{LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", c.path)});
        // With the icon every edition gives a refused file.
        EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
    }
    // The watched pipe shows that the kind of file was found out without opening it.
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}

TEST_F(SettingsWindow, CommandLineRequestForAnAbsentPersonIsToldAndAsksForAProbant) {
    // Both files are good; it is just the person who does not exist in them.
    const struct {
        const char* kind;
        const char* extension;
        const char* person;
    } cases[] = {{"VK", "vk8", "999"}, {"GED", "ged", "@I999@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const qsizetype before = answers.Texts().size();
        manager->CommandLine = {"NEWPROJECT", c.kind, Sample(c.extension), c.person};
        int shownProbant = -2;
        UiScript script;
        script.Then([&] { return settings->isVisible(); },
                    [&] {
                        shownProbant = settings->ProbantId;
                        // With no probant the save is refused with a message of its own, the
                        // second of the two expected, and the window stays open for the cancel
                        // that follows.
                        settings->AdvGlowButtonZapisz->click();  // asks for a probant
                        settings->AdvGlowButtonAnuluj->click();
                    });
        script.Start();
        manager->TimerAutoCreateProjectTimer();
        EXPECT_FALSE(script.TimedOut());
        // -1, and not the -2 set above: the window was really shown, and without a probant.
        EXPECT_EQ(shownProbant, -1);
        const QStringList texts = answers.Texts().mid(before);
        ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
        EXPECT_EQ(texts[0], "Nie można wczytać danych probanta ze wskazanego pliku!");
        EXPECT_EQ(texts[1], "Wybierz osobę [probanta], dla której ma być utworzone drzewo!");
        // Neither the request nor the refused save may leave a project file behind.
        EXPECT_TRUE(QDir(ProjectsFolder).entryList({"*.rlz"}, QDir::Files).isEmpty());
    }
}

// A project renamed in the main window opens under its new name, and saving
// it writes that file alone.
TEST_F(SettingsWindow, RenamedProjectOpensAndSavesUnderItsNewName) {
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.ProbantID = 10;
    project.ProbantText = "Tadeusz Marian Nowak";
    project.VKGEDCOMFileName = Sample("vk8");
    project.KsiegaFileName = "Stary";
    QDir().mkpath(ProjectsFolder);
    // False as the second argument writes the project, which gives the main window a file to
    // rename.
    ASSERT_TRUE(ExchangeProjectFile(project, false, ProjectFile("Stary"), true));
    // Goes through all rows and deselects those with another name, so a selection left from before
    // does not stay. Column 3 holds the project's name.
    const auto select = [&](const QString& name) {
        QTreeWidget* list = manager->ListViewProjekty;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(3) == name);
    };
    // The file was written behind the window's back, so the list has to be read again before a row
    // can be selected.
    manager->RefreshLists();
    select("Stary");
    // The reply to the rename question carries the new name as its text.
    answers.Push(Msg::Ok, "Nowy");
    manager->AdvGlowButtonZmien->click();
    ASSERT_TRUE(QFile::exists(ProjectFile("Nowy")));
    const qsizetype asked = answers.Texts().size();

    // Empties the project in memory, so the name seen in the window below can only come from the
    // renamed file.
    project.SetDefaults(true);
    QString shownName;
    UiScript script;
    script.Then([&] { return settings->isVisible(); },
                [&] {
                    shownName = settings->AdvEditNazwaProjektu->text();
                    // Saving leaves the window open; the cancel after it closes the window and
                    // lets the click on "Otwórz" return.
                    settings->AdvGlowButtonZapisz->click();
                    settings->AdvGlowButtonAnuluj->click();
                });
    script.Start();
    select("Nowy");
    manager->AdvGlowButtonOtworz->click();
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(shownName, "Nowy");
    EXPECT_EQ(project.KsiegaFileName, "Nowy");
    // A name kept inside the file from before the renaming would bring "Stary.rlz" back here.
    EXPECT_EQ(QDir(ProjectsFolder).entryList({"*.rlz"}, QDir::Files).join("|"), "Nowy.rlz");
    // No further question: the existing file is the project's own, so overwriting it is not asked
    // about.
    EXPECT_EQ(answers.Texts().size(), asked) << answers.Texts().join("|").toStdString();
}

// A new tree's fonts name faces installed here, as the other editions'
// defaults do: the font chooser opened on each finds it in its list and
// warns of no stand-in face. A project that names a face this system
// lacks keeps that name.
TEST_F(SettingsWindow, NewProjectFontsAreInstalledFacesAndOldNamesStay) {
    Projekt().SetDefaults(true);
    open();
    const struct {
        const char* key;
        const char* button;
    } fonts[] = {
        {"StartPageHeaderFont", "ButtonFontStartPageHeaderFont"},
        {"StartPageHeader2Font", "ButtonFontStartPageHeader2Font"},
        {"StartPageOpisFont", "ButtonFontStartPageOpisFont"},
        {"StartPageSentencjaFont", "ButtonFontStartPageSentencjaFont"},
        {"RamkiFontName", "ButtonFontRamkiFontName"},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.key);
        const QString spec = control<QLineEdit>(f.key)->text();
        // Starts as true, so a script that never reached the font window fails the check below.
        bool warned = true;
        QString chosenName;
        UiScript script;
        script.Then([&] { return FormSelectFont->isVisible(); },
                    [&] {
                        warned = FormSelectFont->LabelCzcionkaZastepcza->isVisible();
                        chosenName = FormSelectFont->AdvEditFontName->text();
                        FormSelectFont->reject();
                    });
        script.Start();
        // The chooser is modal, so the click returns after the script has rejected it.
        settings->findChild<QPushButton*>(QLatin1String(f.button))->click();
        EXPECT_FALSE(warned) << spec.toStdString();
        // A font text lists the face, the size and the style between commas, so its first part is
        // what the chooser must show.
        EXPECT_EQ(chosenName, spec.section(',', 0, 0).trimmed());
        EXPECT_FALSE(spec.contains(QStringLiteral("Arial"))) << spec.toStdString();
        EXPECT_EQ(control<QLineEdit>(f.key)->text(), spec);  // cancelled: unchanged
    }
    settings->close();

    // A project of an older version names Arial: it keeps its name.
    Projekt().SetDefaults(true);
    // Stored texts are shown as they are, without being matched to the installed faces.
    Projekt().Atrybuty = {{"StartPageHeaderFont", "Arial, 36pt, pogrubienie"}, {"RamkiFontName", "Arial, 10pt"}};
    open();
    EXPECT_EQ(control<QLineEdit>("StartPageHeaderFont")->text(), "Arial, 36pt, pogrubienie");
    EXPECT_EQ(control<QLineEdit>("RamkiFontName")->text(), "Arial, 10pt");
}
