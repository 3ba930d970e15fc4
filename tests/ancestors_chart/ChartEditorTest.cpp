/*
 * Tests the chart editor window through a fixture that opens a chart, queues the answers its
 * message boxes will get and keeps the texts they showed. A box is addressed by kind and number:
 * kind 3 is the row of children, number -1 in that row is the add frame, and the pair 0, 0 means
 * nothing selected. Answers have to be pushed before the call that asks for them, and popup items
 * are read after the popup handler has refreshed them. The checks then compare the window, the
 * shared project object and the files on disk.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "ChartWindowsFixture.h"
#include "ancestors_chart/ChartEditor.h"
#include "core/LangManager.h"
#include "projects/ProjectMedia.h"

namespace {

// Reads the row by number from 1 up to the count, so the result shows the order as well as the
// names. A number that finds nobody gives "?": Ewa and Ola left with numbers 1 and 3 would read
// Ewa, ? and the comparison would show the gap.
QStringList ChildNames() {
    QStringList names;
    for (int n = 1; n <= Projekt().OsobyWykresu.CountChildren(); ++n) {
        const YV_Osoba* child = Projekt().OsobyWykresu.FindChild(n);
        names << (child ? child->Imie : QString("?"));
    }
    return names;
}

}  // namespace

TEST_F(ChartWindows, DeletingAChildClosesTheRow) {
    OpenChart("Rodzina", true, 3);
    EXPECT_EQ(ChildNames(), (QStringList{"Ewa", "Jan", "Ola"}));
    Select(3, 2);
    // The answer waits in the queue for the question DeleteSelectedPerson asks; pushed after the
    // call, it would come too late.
    answers.Push(Msg::Yes);
    EXPECT_TRUE(editor->DeleteSelectedPerson(true));
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_DELETE_PERSON_AND_FRAME_FROM_PROJECT", "Jan Kowalscy"));
    // Ola had number 3 and is now found under 2, so the row was closed and renumbered.
    EXPECT_EQ(ChildNames(), (QStringList{"Ewa", "Ola"}));
    EXPECT_EQ(Selected(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(editor->Modified);
    EXPECT_TRUE(editor->windowTitle().startsWith("*Rodzina.qvx"));
    // No keeps the person.
    Select(3, 1);
    answers.Push(Msg::No);
    EXPECT_FALSE(editor->DeleteSelectedPerson(true));
    EXPECT_EQ(ChildNames(), (QStringList{"Ewa", "Ola"}));
    CloseEditor();
}

TEST_F(ChartWindows, MoveItemsFollowTheRow) {
    OpenChart("Rodzina", true, 3);
    struct Case {
        int number;
        bool up, down;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
    for (const Case& c : cases) {
        Select(3, c.number);
        // The handler sets the items from the present selection, so it has to run again after a
        // new Select.
        editor->PopupMenuEdycjaObiektuPopup();
        EXPECT_EQ(editor->PrzesunWGore1->isEnabled(), c.up) << c.number;
        EXPECT_EQ(editor->PrzesunWDol2->isEnabled(), c.down) << c.number;
        EXPECT_TRUE(editor->UsunOsobeIRamke1->isVisible());
        EXPECT_FALSE(editor->UsunOsobe2->isVisible());
    }
    // Moving up swaps the two and the selection goes with the person.
    Select(3, 3);
    editor->PrzesunWGore1->trigger();
    EXPECT_EQ(ChildNames(), (QStringList{"Ewa", "Ola", "Jan"}));
    EXPECT_EQ(Selected(), (std::pair<int, int>{3, 2}));
    // An ancestor's box offers "Usuń osobę" only when it holds a person.
    Select(1, 4);
    editor->PopupMenuEdycjaObiektuPopup();
    EXPECT_FALSE(editor->UsunOsobe1->isVisible());
    EXPECT_FALSE(editor->PrzesunWGore1->isEnabled());
    EXPECT_TRUE(editor->Edytuj1->isEnabled());
    CloseEditor();

    OpenChart("Jedno", true, 1);
    Select(3, 1);
    editor->PopupMenuEdycjaObiektuPopup();
    EXPECT_FALSE(editor->PrzesunWGore1->isEnabled());
    EXPECT_FALSE(editor->PrzesunWDol1->isEnabled());
    // Index -1 takes the selection away; editing and deleting then have no box to work on and must
    // be disabled.
    ScreenView().SetSelectedFrame(-1);
    editor->PopupMenuEdycjaObiektuPopup();
    EXPECT_FALSE(editor->Edytuj2->isEnabled());
    EXPECT_FALSE(editor->UsunOsobe2->isEnabled());
    CloseEditor();
}

TEST_F(ChartWindows, KeysAndWheelMoveTheView) {
    OpenChart("Rodzina", true);
    GFView& view = ScreenView();
    const double fit = view.Zoom();
    ASSERT_GT(fit, 0);
    QTest::keyClick(editor, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_NEAR(view.Zoom(), fit + 0.05, 1e-9);
    for (int i = 0; i < 6; ++i)
        editor->AdvGlowButtonPowieksz->trigger();
    view.Paint();
    // Taken after the zoom steps and a repaint, so that the differences below come from the arrow
    // keys alone.
    const QPointF start = view.Pan();
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_NEAR(view.Pan().y() - start.y(), 90, 1e-6);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_NEAR(view.Pan().x() - start.x(), 90, 1e-6);
    QTest::keyClick(editor, Qt::Key_Left, Qt::ControlModifier);  // nothing
    EXPECT_NEAR(view.Pan().x() - start.x(), 90, 1e-6);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_NEAR(view.Pan().x(), start.x(), 1e-6);
    editor->AdvGlowButtonDopasuj->trigger();
    // The zoom has gone up by one key step and six button steps since it was first read, so
    // fitting has to restore it in one go.
    EXPECT_DOUBLE_EQ(view.Zoom(), fit);
    CloseEditor();
}

TEST_F(ChartWindows, TheAddFrameOpensTheNextChild) {
    OpenChart("Rodzina", true, 2);
    UiScript script;
    // A step is a condition and an action that runs once the condition holds. The script is
    // started before the click because the checks right after the click need the box editor
    // opened, filled and closed by then.
    script.Then([this] { return boxEditor->isVisible(); },
                [this] {
                    // Two children are in the row, so the add frame offers number 3.
                    EXPECT_EQ(boxEditor->Numer, 3);
                    boxEditor->AdvComboBoxImie->setText("Nowe");
                    boxEditor->AdvComboBoxNazwisko->setText("Dziecko");
                    boxEditor->ButtonSave->click();
                });
    script.Start();
    QTest::mouseClick(editor->PaintBoxDraw, Qt::LeftButton, {}, FramePoint(3, -1));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ChildNames(), (QStringList{"Ewa", "Jan", "Nowe"}));
    EXPECT_EQ(Selected(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(editor->Modified);

    // Closed without saving, the add frame still leaves nothing selected.
    UiScript cancel;
    cancel.Then([this] { return boxEditor->isVisible(); }, [this] { boxEditor->Button4->click(); });
    cancel.Start();
    QTest::mouseClick(editor->PaintBoxDraw, Qt::LeftButton, {}, FramePoint(3, -1));
    EXPECT_TRUE(cancel.Done());
    EXPECT_EQ(Projekt().OsobyWykresu.CountChildren(), 3);
    EXPECT_EQ(Selected(), (std::pair<int, int>{0, 0}));

    // A click selects a box; the selection follows it when the rows change.
    QTest::mouseClick(editor->PaintBoxDraw, Qt::LeftButton, {}, FramePoint(1, 1));
    EXPECT_EQ(Selected(), (std::pair<int, int>{1, 1}));
    Projekt().OsobyWykresu.Remove(1, 3);
    Projekt().OsobyWykresu.Renumber();
    // The data was changed without the editor, so the frames have to be laid out again. The
    // selection is expected back by kind and number, since the index of a frame may differ in the
    // new layout.
    editor->RebuildPreview(true);
    EXPECT_EQ(Selected(), (std::pair<int, int>{1, 1}));
    CloseEditor();
}

TEST_F(ChartWindows, AnUnnamedProjectIsSavedUnderItsFirstName) {
    GF_WachlarzProjekt& p = Projekt();
    OpenChart("Tymczasowy", true);
    QFile::remove(p.KsiegaFileName);
    // An empty file name makes this an unsaved project, whose media folder goes by its UUID. Both
    // are set before the folder is asked for, or the photo would land in a folder of another name.
    p.KsiegaFileName.clear();
    p.ProjektUUID = "{abc-123}";
    const QString uuidFolder = ProjectMediaFolder(&p, QString(), true);
    QFile photo(uuidFolder + "/local_jan.jpg");
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    editor->SetModified(true);

    // Yes to the question, then the name dialog cancelled: the window stays.
    answers.Push(Msg::Yes);
    answers.Push(Msg::Cancel);
    editor->done(0);
    // The close is refused: nothing has been saved, so going on would lose the chart and its
    // photo.
    EXPECT_TRUE(editor->isVisible()) << answers.Texts().join("|").toStdString();
    EXPECT_TRUE(QFile::exists(uuidFolder + "/local_jan.jpg"));

    // An empty name and a name whose media folder is taken are asked again.
    QDir().mkpath(DataRoot + "Multimedia/files_zajete");
    answers.Push(Msg::Ok, "  ");
    answers.Push(Msg::Ok, "zajete");
    // The third name is the one accepted: its slash becomes an underscore, so the project is
    // a_b.qvx and its media folder files_a_b.
    answers.Push(Msg::Ok, "a/b");
    ASSERT_TRUE(editor->ZXapiszProjekt());
    const QStringList texts = answers.Texts();
    EXPECT_TRUE(texts.contains(GetText("MSG_YV_ENTER_PROJECT_NAME")));
    EXPECT_TRUE(QFile::exists(ProjectsFolder + "/a_b.qvx"));
    EXPECT_EQ(p.KsiegaFileName, ProjectsFolder + "/a_b.qvx");
    // The UUID is not needed once the project has a name: it is cleared, the photo moves to the
    // folder named after the file and the old folder goes.
    EXPECT_TRUE(p.ProjektUUID.isEmpty());
    EXPECT_TRUE(QFile::exists(DataRoot + "Multimedia/files_a_b/local_jan.jpg"));
    EXPECT_FALSE(QFileInfo::exists(uuidFolder));
    EXPECT_FALSE(editor->Modified);
    EXPECT_EQ(editor->windowTitle(), "a_b.qvx - " + ProgramName);
    CloseEditor();
}

TEST_F(ChartWindows, ClosingWithoutSavingForgetsAnUnsavedProjectsPhotos) {
    GF_WachlarzProjekt& p = Projekt();
    OpenChart("Tymczasowy", true);
    p.KsiegaFileName.clear();
    p.ProjektUUID = "{def-456}";
    const QString uuidFolder = ProjectMediaFolder(&p, QString(), true);
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(uuidFolder + "/local_a.jpg").open(QIODevice::WriteOnly);
    editor->SetModified(true);
    answers.Push(Msg::Cancel);
    editor->done(0);
    EXPECT_TRUE(editor->isVisible());
    answers.Push(Msg::No);
    editor->done(0);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(QFileInfo::exists(uuidFolder));
}

// With no one to answer (no boxes: the probe) the question to save is
// cancelled: the window stays with its changes and the unsaved project's
// photos stay, where No would throw both away.
TEST_F(ChartWindows, AnUnattendedCloseKeepsTheChangesAndAnUnsavedProjectsPhotos) {
    GF_WachlarzProjekt& p = Projekt();
    OpenChart("Tymczasowy", true);
    p.KsiegaFileName.clear();
    p.ProjektUUID = "{aaa-789}";
    const QString uuidFolder = ProjectMediaFolder(&p, QString(), true);
    QFile(uuidFolder + "/local_b.jpg").open(QIODevice::WriteOnly);
    editor->SetModified(true);
    {
        NoBoxes unattended;
        editor->done(0);
    }
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->Modified);
    EXPECT_TRUE(QFile::exists(uuidFolder + "/local_b.jpg"));
    // Closes the window for good, since the refused close has left it open with its changes.
    answers.Push(Msg::No);
    editor->done(0);
}

TEST_F(ChartWindows, AFailedSaveKeepsTheProjectModified) {
    OpenChart("Rodzina", true);
    editor->SetModified(true);
    // A folder where the project file should be cannot be replaced by it.
    const QString path = Projekt().KsiegaFileName;
    QFile::remove(path);
    QDir().mkpath(path);
    EXPECT_FALSE(editor->ZXapiszProjekt());
    EXPECT_TRUE(editor->Modified);
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts().last().contains(path));
    // With the folder gone the same call succeeds, which shows that the failed attempt left the
    // project ready for another save.
    QDir(path).removeRecursively();
    EXPECT_TRUE(editor->ZXapiszProjekt());
    EXPECT_FALSE(editor->Modified);
    CloseEditor();
}

TEST_F(ChartWindows, ExportsKeepTheViewAndTellWhatFailed) {
    OpenChart("Rodzina", true, 2);
    GFView& view = ScreenView();
    // Zoomed away from the fitted view and with a box selected, so an export that lost either
    // would show.
    for (int i = 0; i < 4; ++i)
        editor->AdvGlowButtonPowieksz->trigger();
    view.Paint();
    Select(3, 2);
    const double zoom = view.Zoom();
    ASSERT_TRUE(editor->GeneratePdf(false, QString(), true));
    const QString pdf = PublicationsFolder + "/Rodzina.pdf";
    EXPECT_EQ(editor->LastPdfPath, pdf);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(opened, QStringList{pdf});
    EXPECT_NEAR(view.Zoom(), zoom, 1e-9);
    EXPECT_EQ(Selected(), (std::pair<int, int>{3, 2}));
    // The picture is the screen's again, with its add frame.
    EXPECT_NE(WachlarzDraw().FindFrameIndex(3, -1), -1);

    // A PDF that cannot be replaced stops the export.
    QFile::remove(pdf);
    // The subfolder x makes the folder non-empty, so it cannot simply be removed to make room for
    // the file.
    QDir().mkpath(pdf + "/x");
    EXPECT_FALSE(editor->GeneratePdf(false, QString(), true));
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", pdf) + "\r\n\r\n" +
                                          LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN",
                                                                   QFileInfo(pdf).absolutePath()));
    // Cleared here so that the check after the template can tell that the chart's own PDF was not
    // written.
    QDir(pdf).removeRecursively();

    // A PDF folder that cannot be made: the export tells the path and why,
    // in the interface's words.
    const QString publications = PublicationsFolder;
    QFile blocker(publications + "/plik");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PublicationsFolder = publications + "/plik/PDF";
    EXPECT_FALSE(editor->GeneratePdf(false, QString(), true));
    // Put back before the checks, because the template export below writes to this folder.
    PublicationsFolder = publications;
    EXPECT_EQ(answers.Texts().last(),
              LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", publications + "/plik/PDF/Rodzina.pdf") +
                  "\r\n\r\n" + LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", publications + "/plik"));
    QFile::remove(publications + "/plik");

    // The template to fill goes to a file of its own; the screen keeps the persons.
    editor->TemplateToFillClick();
    EXPECT_TRUE(QFile::exists(PublicationsFolder + "/Rodzina - szablon.pdf"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(WachlarzDraw().TemplateToFill);
    EXPECT_NE(WachlarzDraw().FindFrameIndex(3, 2), -1);
    CloseEditor();
}

TEST_F(ChartWindows, OwnDefaultsAreKeptLoadedAndDeleted) {
    OpenChart("Rodzina", true);
    Projekt().HeaderText = "Moje";
    Projekt().HeaderFont = "Tahoma, 33pt";
    editor->PopupMenuEdycjaObiektuPopup();
    // Nothing has been saved yet, so there is nothing to load; the item follows the saved settings
    // when the popup handler runs again.
    EXPECT_FALSE(editor->WczytajDomyslneWlasne1->isEnabled());
    editor->ZapiszDomyslne1->trigger();
    EXPECT_EQ(answers.Texts().last(), GetText("MSG_USTAWIENIA_SAVE"));
    editor->PopupMenuEdycjaObiektuPopup();
    EXPECT_TRUE(editor->WczytajDomyslneWlasne1->isEnabled());

    // Reset so that the check below can show that loading defaults counts as a change.
    editor->SetModified(false);
    answers.Push(Msg::Yes);
    editor->WczytajDomyslneSystemowe1->trigger();
    // The system font replaces 33pt here, so the 33pt found after the next load must come from the
    // saved settings.
    EXPECT_EQ(Projekt().HeaderFont, "Open Sans, 24pt");
    EXPECT_TRUE(editor->Modified);
    answers.Push(Msg::Yes);
    editor->WczytajDomyslneWlasne1->trigger();
    EXPECT_EQ(Projekt().HeaderFont, "Tahoma, 33pt");
    answers.Push(Msg::Yes);
    editor->UsunDomyslneWlasne1->trigger();
    EXPECT_EQ(answers.Texts().last(), GetText("MSG_AFTER_DELETE_USTAWIENIA_USER"));
    editor->PopupMenuEdycjaObiektuPopup();
    EXPECT_FALSE(editor->WczytajDomyslneWlasne1->isEnabled());
    CloseEditor();
}

// A print order that fits no plotter roll is told and goes no further: no
// file and no print-order window.
TEST_F(ChartWindows, APrintOrderThatFitsNoRollOpensNoWindow) {
    OpenChart("Duzy", true);
    GF_WachlarzProjekt& p = Projekt();
    p.FrameOutW = p.FrameInW = 100;
    p.FrameOutH = p.FrameInH = 120;
    bool orderWindow = false;
    // This script is a watch and not a driver: its one step runs if a modal window appears, notes
    // it and closes it so that the test does not hang. Done is not asked for, because the step is
    // expected not to run.
    UiScript watch(3000);
    watch.Then([] { return QApplication::activeModalWidget() != nullptr; },
               [&orderWindow] {
                   orderWindow = true;
                   if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                       d->done(0);
               });
    watch.Start();
    editor->AdvGlowButtonZamow->trigger();
    // Gives a window opened late the chance to show before the flag is read.
    QApplication::processEvents();
    EXPECT_FALSE(orderWindow);
    EXPECT_EQ(answers.Texts().last(), GetText("YV_BRAK_DOPASOWANIA_DO_ROLKI_PLOTERA"));
    EXPECT_FALSE(QFile::exists(TempFolder + "Duzy.pdf"));
    CloseEditor();
}

// An export that fails leaves the PDF made before as it was: it is replaced
// only by a complete new file.
TEST_F(ChartWindows, AFailedExportKeepsThePdfMadeBefore) {
    OpenChart("Duzy", true);
    GF_WachlarzProjekt& p = Projekt();
    p.FrameOutW = p.FrameInW = 100;
    p.FrameOutH = p.FrameInH = 120;  // fits no plotter roll
    const QString order = TempFolder + "Duzy.pdf";
    QDir().mkpath(TempFolder);
    QFile old(order);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A known text takes the place of the older PDF, so an overwritten or emptied file would read
    // back differently.
    old.write("stary");
    old.close();
    EXPECT_FALSE(editor->GeneratePdf(true, "A1", false));
    EXPECT_EQ(answers.Texts().last(), GetText("YV_BRAK_DOPASOWANIA_DO_ROLKI_PLOTERA"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "stary");
    CloseEditor();
}
