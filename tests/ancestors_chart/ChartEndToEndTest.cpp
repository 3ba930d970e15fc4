// The ancestors-chart edition used from end to end, as a user does it: the
// real windows, offscreen, driven step by step.
#include <gtest/gtest.h>
// Has to stand before the first qpdf header, which reads it.
#define POINTERHOLDER_TRANSITION 4  // qpdf 11: std::shared_ptr only, no transition warning
#include <qpdf/QPDF.hh>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <QMenu>
#include <QRadioButton>

#include "book/BookPdfTools.h"
#include "ChartWindowsFixture.h"
#include "PersonPickerTestSupport.h"
#include "core/LangManager.h"
#include "core/LocalHttpServer.h"
#include "relatives_tree/windows/FormZlecenieWydruku.h"
#include "relatives_tree/PrintOrder.h"

namespace {

// Pages of an encrypted PDF opened with the password; -1 when it does not open.
int PagesWithPassword(const QByteArray& pdf, const QByteArray& password) {
    // qpdf throws when the password is wrong or the data is no PDF; both end as -1, and so does a
    // file that opens but is not encrypted. A positive count therefore also proves the encryption.
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        // qpdf reads from this memory without copying it, so pdf has to outlive q.
        q.processMemoryFile("order.pdf", pdf.constData(), size_t(pdf.size()), password.constData());
        return q.isEncrypted() ? int(q.getAllPages().size()) : -1;
    } catch (...) {
        return -1;
    }
}

// Holds the steps the tests below share. A test queues its steps in a UiScript, starts it and then
// clicks in the manager; that click comes back after the windows have closed, so the script has to
// be running before it. The prices and the server address live outside the fixture, so they are
// reset around a test.
class ChartRoad : public ChartWindows {
protected:
    void SetUp() override {
        ChartWindows::SetUp();
        CurrentPrintOrderPrices() = PrintOrderPrices();
    }
    void TearDown() override {
        // Without this a later test would look for the local server that has gone with its own
        // test.
        qunsetenv("QUORVANE_SERVER_URL");
        CurrentPrintOrderPrices() = PrintOrderPrices();
        ChartWindows::TearDown();
    }

    // The picker's row of a person, chosen as a user would with "Wybierz":
    // by ID in a Kinmara file, by cross-reference in a GEDCOM file.
    void PickPerson(const QString& person) { PickListedPerson(*picker, person); }

    // Being visible is not enough: the first activation must be over and the settings window
    // closed, or a step would act too early. The box editor and other windows over the editor are
    // not looked at, so steps that depend on those add a condition of their own.
    bool EditorReady() const { return editor->isVisible() && !editor->FirstActivation && !settings->isVisible(); }
    // The tag tells the views of the one settings window apart; the plain 4 used below is the view
    // with the display options.
    bool SettingsIn(int tag) const { return settings->isVisible() && settings->ActiveTabTag() == tag; }

    // "Wczytaj dane z VK lub GEDCOM": the file through "Zmień ...", the
    // probant in the picker, then "Wczytaj dane".
    void LoadData(UiScript& s, const QString& file, const QString& person, const QString& search = QString()) {
        s.Then([this] { return EditorReady(); }, [this] { editor->AdvGlowButtonWczytajDane->trigger(); });
        s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData); },
               [this, file] {
                   answers.Push(Msg::Ok, file);
                   settings->AdvGlowButton8->click();
               });
        s.Then([this] { return picker->isVisible(); },
               [this, person, search] {
                   // With a search text the list is filtered before the person is picked; an empty
                   // one leaves the list as it opened.
                   if (!search.isEmpty()) {
                       picker->EditSzukaj->setText(search);
                       picker->AdvGlowButtonZnajdz->click();
                   }
                   PickPerson(person);
               });
        s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData) && !picker->isVisible(); },
               [this] {
                   EXPECT_FALSE(settings->AdvEditProbant->text().isEmpty());
                   settings->AdvGlowButtonGeneruj->click();
               });
    }

    // An empty result means that nobody is in the box or that the person has no given name. The
    // number comes before the kind here, the other way round from Select, FramePoint and
    // FindFrameIndex.
    static QString GivenNames(qint64 number, int kind) {
        const YV_Osoba* p = Projekt().OsobyWykresu.FindPerson(number, kind);
        return p ? p->Imie : QString();
    }
};

}  // namespace

TEST_F(ChartRoad, NewCoupleChartFromTheDataToThePrintOrder) {
    // Answers a price request with the prices and anything else as a placed order with its link.
    // The replies are fixed, so the sums shown in the order window can be foreseen.
    LocalHttpServer server([](const HttpRequestRecord& r) {
        if (r.FormValue("action") == "getprice")
            return HttpReplySpec{200, R"({"status":"OK","msg":"Cennik","CenaZaMetr":"200","Tuba":"15"})"};
        return HttpReplySpec{200, R"({"status":"OK","msg":"https://sklep.quorvane.pl/zlecenie/5"})"};
    });
    // Set before the first window opens, so both requests of the order go to the local server.
    qputenv("QUORVANE_SERVER_URL", server.BaseUrl().toUtf8());
    const QString project = ProjectsFolder + "/Projekt1.qvx";
    const QString pdf = PublicationsFolder + "/Projekt1.pdf";
    const QString orderPdf = TempFolder + "Projekt1.pdf";

    UiScript s(90000);
    // "Nowy": the new project's view and name.
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               EXPECT_FALSE(settings->AdvGlowButtonAnuluj->isVisible());
               // The three buttons are the views: 0 the couple, 1 the probant, 2 the siblings.
               settings->RadioButtonWidok[0]->click();
               settings->AdvEditNazwaProjektu->setText("Projekt1");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); },
           [this, project] {
               // The project file is written as soon as the project is created, so the title has
               // no asterisk yet.
               EXPECT_TRUE(QFile::exists(project));
               EXPECT_EQ(editor->windowTitle(), "Projekt1.qvx - " + ProgramName);
               EXPECT_EQ(Projekt().Header2Text, GetText("LABEL_HEADER1_FAMILY"));
               EXPECT_EQ(WachlarzDraw().FrameCount(), 63);
           });
    // A Kinmara file: Tadeusz and Barbara with their two children.
    LoadData(s, Sample("vk8"), "10");
    // The count tells that the import is over; the editor alone was ready before it too.
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.Count() > 0; },
           [this] {
               EXPECT_EQ(GivenNames(2, 1), "Antoni Jan");
               EXPECT_EQ(Projekt().OsobyWykresu.CountChildren(), 2);
               EXPECT_TRUE(editor->windowTitle().startsWith("*"));
               // Queued now, as the import that asks about the union is started by the next steps.
               // The answer is a position in the list, counted from 0.
               unionAnswers = {0};  // Anna's first union: Jan Kowalski
           });
    // Then a GEDCOM file: Anna chosen, her husband on side 1.
    LoadData(s, Fixture("wykres_przodkow.ged"), "I1");
    // A count above 0 already holds from the first file, so this waits for a name that the second
    // file brings.
    s.Then([this] { return EditorReady() && GivenNames(1, 1) == "Jan"; },
           [this] {
               EXPECT_EQ(GivenNames(1, 2), "Anna");
               EXPECT_EQ(GivenNames(2, 1), "Józef");
               // Five children in place of the two from the first file: loading replaces the row
               // and does not add to it.
               EXPECT_EQ(Projekt().OsobyWykresu.CountChildren(), 5);
               // The husband's father, double-clicked.
               QTest::mouseDClick(editor->PaintBoxDraw, Qt::LeftButton, {}, FramePoint(1, 2));
           });
    s.Then([this] { return boxEditor->isVisible(); },
           [this] {
               EXPECT_EQ(boxEditor->AdvComboBoxImie->text(), "Józef");
               boxEditor->AdvComboBoxImie->setText("Józef Adam");
               // F3 saves the box and closes its window, as the next step checks.
               QTest::keyClick(boxEditor, Qt::Key_F3);
           });
    // EditorReady does not see the box editor, so its closing is awaited separately.
    s.Then([this] { return EditorReady() && !boxEditor->isVisible(); },
           [this, project] {
               EXPECT_EQ(GivenNames(2, 1), "Józef Adam");
               EXPECT_EQ(Selected(), (std::pair<int, int>{1, 2}));
               EXPECT_TRUE(editor->windowTitle().startsWith("*Projekt1.qvx"));
               editor->AdvGlowButtonZapisz->trigger();
               EXPECT_FALSE(editor->windowTitle().startsWith("*"));
               EXPECT_FALSE(editor->AdvGlowButtonZapisz->isEnabled());
               editor->AdvGlowButtonPDF->trigger();
           });
    s.Then([this, pdf] { return EditorReady() && opened.contains(pdf); },
           [this] { editor->AdvGlowButtonZamow->trigger(); });
    // The order window is no member of the fixture, so it is found as the active modal window. Its
    // hidden progress circle tells that the prices have come; reading the labels earlier would
    // race with the reply.
    s.Then(
        [] {
            auto* order = qobject_cast<TFormZlecenieWydruku*>(QApplication::activeModalWidget());
            return order && order->AdvCircularProgress1->isHidden();
        },
        [] {
            auto* order = qobject_cast<TFormZlecenieWydruku*>(QApplication::activeModalWidget());
            EXPECT_EQ(order->LabelSzerokosc->text(), "84,10cm x 59,40 cm (A1)");
            // 59 cm at 20,00 PLN a metre is below the least charge.
            EXPECT_EQ(order->LabelKosztWydruku->text(), "40,00 PLN");
            EXPECT_EQ(order->LabelTuba->text(), "15,00 PLN");
            order->HTMLCheckBoxZgoda1->click();
            order->HTMLCheckBoxZgoda2->click();
            order->ButtonZamowWydruk->click();
            // Checked right after the click, so the server's reply has to be handled before the
            // click returns.
            EXPECT_TRUE(order->HTMLabelLink->isVisible());
            order->ButtonZamknij->click();
        });
    // EditorReady would hold under the order window too, so the editor must also be the active
    // modal window again.
    s.Then([this] { return EditorReady() && QApplication::activeModalWidget() == editor; },
           [this] { editor->Zamknij1->trigger(); });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    ASSERT_TRUE(s.Done());
    EXPECT_FALSE(editor->isVisible());

    // The PDF of the chart and the print order's copy in Temp, sent.
    EXPECT_TRUE(QFile::exists(pdf));
    ASSERT_TRUE(QFile::exists(orderPdf));
    ASSERT_EQ(server.Requests().size(), 2u);
    const HttpRequestRecord& sent = server.Requests()[1];
    EXPECT_EQ(sent.FormValue("size"), "59");
    EXPECT_EQ(PagesWithPassword(sent.FormValue("file"), sent.FormValue("password")), 1);

    // Opened again from the list, the chart holds the change.
    Projekt().SetDefaults(true);
    manager->RefreshLists();
    ASSERT_EQ(manager->ListViewProjekty->topLevelItemCount(), 1);
    manager->ListViewProjekty->topLevelItem(0)->setSelected(true);
    UiScript again;
    again.Then([this] { return EditorReady(); },
               [this] {
                   EXPECT_EQ(GivenNames(2, 1), "Józef Adam");
                   EXPECT_TRUE(Projekt().ProbanKsiegaMalzenska);
                   EXPECT_EQ(editor->windowTitle(), "Projekt1.qvx - " + ProgramName);
                   EXPECT_EQ(WachlarzDraw().FindFrameIndex(3, 5) >= 0, true);
                   // No answer is queued: an unchanged chart closes without a question.
                   editor->Zamknij1->trigger();
               });
    again.Start();
    manager->AdvGlowButtonOtworz->click();
    EXPECT_TRUE(again.Done());
}

TEST_F(ChartRoad, CommandLineRequestOpensTheEditorFilled) {
    // The request gives the command, the kind of data file, its path, the probant and the
    // relatives to take; the timer handler called below works on it.
    manager->CommandLine = {"NEWPROJECT", "GEDCOM", Fixture("wykres_przodkow.ged"), "I1", "SIBLINGS"};
    UiScript s(60000);
    s.Then([this] { return EditorReady(); },
           [this] {
               GF_WachlarzProjekt& p = Projekt();
               EXPECT_TRUE(p.ProbantAddRodzenstwo);
               EXPECT_FALSE(p.ZLiniiPolecen);
               // The import stops at six siblings and says so in the one message expected here.
               EXPECT_EQ(p.OsobyWykresu.CountChildren(), 6);
               EXPECT_EQ(answers.Texts(), QStringList{GetText("LABEL_MAX_IMPORT_SIBLINGS")});
               EXPECT_EQ(editor->windowTitle(), "*" + GetText("TITLE_NO_NAME") + " - " + ProgramName);
               EXPECT_NE(WachlarzDraw().FindFrameIndex(3, 6), -1);
               EXPECT_EQ(WachlarzDraw().FindFrameIndex(3, -1), -1);  // six siblings: the row is full
               // Closing asks; No leaves nothing of the unsaved project.
               answers.Push(Msg::No);
               editor->Zamknij1->trigger();
           });
    s.Start();
    // Called directly instead of waiting for the timer. It returns after the editor has closed, so
    // the script has to be started before it.
    manager->TimerAutoCreateProjectTimer();
    EXPECT_TRUE(s.Done());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(QDir(ProjectsFolder).entryList({"*.qvx"}).isEmpty());

    // A probant missing from the file closes the editor at once.
    manager->CommandLine = {"NEWPROJECT", "GEDCOM", Fixture("wykres_przodkow.ged"), "I777", ""};
    // The script has no steps: the editor has to close without help.
    UiScript missing(20000);
    missing.Start();
    manager->TimerAutoCreateProjectTimer();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(answers.Texts().last(), GetText("BRAK_DANYCH_PROBANTA_W_PLIKU"));
}

TEST_F(ChartRoad, OtherViewsSlotsAndTheTemplate) {
    const QString file = Fixture("wykres_przodkow.ged");
    UiScript s(60000);
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               settings->RadioButtonWidok[1]->click();
               settings->AdvEditNazwaProjektu->setText("Dzieci");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); },
           [this] {
               EXPECT_EQ(Projekt().Header2Text, GetText("LABEL_HEADER1_PROBANT"));
               unionAnswers = {2};  // all unions
               // 32 slots through "Opcje wyświetlania danych".
               editor->MenuEdycja->actions().at(6)->trigger();
           });
    s.Then([this] { return SettingsIn(4); },
           [this] {
               settings->findChild<QCheckBox*>("AddOneGeneration")->setChecked(true);
               settings->AdvGlowButtonZapisz->click();
           });
    LoadData(s, file, "I1");
    // Waits for the full row: seven is the most the probant view takes, and the message checked
    // below tells that the import reached that limit.
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.CountChildren() == 7; },
           [this] {
               EXPECT_TRUE(Projekt().AddOneGeneration);
               // Boxes are numbered so that a generation starts at a power of two: the sixth has
               // 32 to 63, the added seventh 64 to 127. Box 127 is therefore the last one of the
               // added column.
               EXPECT_NE(WachlarzDraw().FindFrameIndex(1, 127), -1);
               EXPECT_EQ(WachlarzDraw().FindFrameIndex(3, -1), -1);  // 7 children in the probant view
               EXPECT_EQ(answers.Texts().last(), GetText("LABEL_MAX_IMPORT_CHILDREN"));
               editor->Szablon1->trigger();
               // 2 * 62 + 3 is 127, as many frames as there are numbers from 1 to 127; the seven
               // children or an add frame would raise it.
               EXPECT_EQ(editor->LastExportFrames.size(), 2u * 62 + 3);  // no children and no add frame
               EXPECT_NE(WachlarzDraw().FindFrameIndex(3, 7), -1);      // the screen shows them again
               answers.Push(Msg::No);
               editor->Zamknij1->trigger();
           });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    EXPECT_TRUE(s.Done());
    EXPECT_TRUE(QFile::exists(PublicationsFolder + "/Dzieci - szablon.pdf"));
}

// The blank template is written beside the chart, not over it; "Zapisz
// jako...", which has no action, is not offered.
TEST_F(ChartRoad, TheTemplateToFillKeepsTheChartsPdf) {
    const QString chart = PublicationsFolder + "/Wykres.pdf";
    const QString blank = PublicationsFolder + "/Wykres - szablon.pdf";
    UiScript s(60000);
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               settings->RadioButtonWidok[1]->click();
               settings->AdvEditNazwaProjektu->setText("Wykres");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); }, [this] { unionAnswers = {1}; });
    LoadData(s, Fixture("wykres_przodkow.ged"), "I1");
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.CountChildren() > 0; },
           [this, chart, blank] {
               EXPECT_FALSE(editor->Zapiszjako1->isVisible());
               editor->AdvGlowButtonPDF->trigger();
               ASSERT_TRUE(QFile::exists(chart));
               // Taken before the template is made, so a template written over the chart would
               // show as another size.
               const qint64 chartSize = QFileInfo(chart).size();
               editor->Szablon1->trigger();
               EXPECT_TRUE(QFile::exists(blank));
               EXPECT_EQ(QFileInfo(chart).size(), chartSize);  // the chart with its data is still there
               EXPECT_NE(QFileInfo(blank).size(), chartSize);
               EXPECT_EQ(opened, QStringList({chart, blank}));
               answers.Push(Msg::No);
               editor->Zamknij1->trigger();
           });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    EXPECT_TRUE(s.Done());
    // The manager's list is read after the editor has closed and must have both files without a
    // refresh from the test.
    QStringList listed;
    for (int i = 0; i < manager->ListViewPDF->topLevelItemCount(); ++i)
        listed << manager->ListViewPDF->topLevelItem(i)->text(0);
    EXPECT_EQ(listed.size(), 2) << listed.join("|").toStdString();
}

// A chart filled from a data file with 16 slots: "Pokaż dodatkowe
// pokolenie" shows the added column filled from the same file, and a box
// the user changed stays as it is.
TEST_F(ChartRoad, TheAddedGenerationComesFilled) {
    if (!SharedDataAvailable())
        GTEST_SKIP();
    const QString file = SharedDataPath("gedcom/kennedy/kennedy.ged");
    UiScript s(90000);
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               settings->RadioButtonWidok[1]->click();
               settings->AdvEditNazwaProjektu->setText("Kennedy");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); }, [this] { unionAnswers = {0}; });
    LoadData(s, file, "I89");  // Edward Moore Kennedy Jr.
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.Count() > 0; },
           [this] {
               EXPECT_FALSE(Projekt().AddOneGeneration);
               EXPECT_EQ(WachlarzDraw().FindFrameIndex(1, 80), -1);  // 16 slots: six generations
               EXPECT_EQ(GivenNames(40, 1), "Michael");
               // Written straight into the person, so the name differs from the one in the file.
               // If filling the added generation also wrote over the boxes already there, Michael
               // would be back.
               Projekt().OsobyWykresu.FindPerson(40, 1)->Imie = "Michał";  // as the box editor saves it
               editor->MenuEdycja->actions().at(6)->trigger();
           });
    s.Then([this] { return SettingsIn(4); },
           [this] {
               settings->findChild<QCheckBox*>("AddOneGeneration")->setChecked(true);
               settings->AdvGlowButtonZapisz->click();
           });
    s.Then([this] { return EditorReady() && Projekt().AddOneGeneration; },
           [this] {
               EXPECT_NE(WachlarzDraw().FindFrameIndex(1, 80), -1);
               // In this numbering a father has twice the number of his child, so 80 is the father
               // of the person in 40 and 82 the father of the one in 41.
               EXPECT_EQ(GivenNames(80, 1), "James");  // James Fitzgerald, of the seventh generation
               EXPECT_EQ(GivenNames(82, 1), "Thomas");
               EXPECT_EQ(GivenNames(40, 1), "Michał");
               answers.Push(Msg::No);
               editor->Zamknij1->trigger();
           });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    EXPECT_TRUE(s.Done());
}

// "Pokaż dane dotyczące zawarcia związku" of one chart is not in the next
// new chart: "Nowy" starts from the defaults.
TEST_F(ChartRoad, ASettingOfOneChartIsNotInTheNext) {
    // Two scripts, because "Nowy" is clicked twice: the first has to end with its chart closed
    // before the second starts.
    UiScript first(60000);
    first.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
               [this] {
                   settings->AdvEditNazwaProjektu->setText("Pierwszy");
                   settings->AdvGlowButtonUtworz->click();
               });
    first.Then([this] { return EditorReady(); }, [this] { editor->MenuEdycja->actions().at(6)->trigger(); });
    first.Then([this] { return SettingsIn(4); },
               [this] {
                   settings->PokazDaneZw->setChecked(true);
                   settings->AdvGlowButtonZapisz->click();
               });
    first.Then([this] { return EditorReady() && Projekt().PokazDaneZw; },
               [this] {
                   // The chart's changes are thrown away, so the setting could reach the next
                   // chart through what stays in memory.
                   answers.Push(Msg::No);
                   editor->Zamknij1->trigger();
               });
    first.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    ASSERT_TRUE(first.Done());

    UiScript next(60000);
    next.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
              [this] {
                  EXPECT_TRUE(settings->RadioButtonWidok[1]->isChecked());
                  settings->AdvEditNazwaProjektu->setText("Drugi");
                  settings->AdvGlowButtonUtworz->click();
              });
    next.Then([this] { return EditorReady(); },
              [this] {
                  EXPECT_FALSE(Projekt().PokazDaneZw);
                  editor->MenuEdycja->actions().at(6)->trigger();
              });
    next.Then([this] { return SettingsIn(4); },
              [this] {
                  EXPECT_FALSE(settings->PokazDaneZw->isChecked());
                  EXPECT_FALSE(settings->PokazZwMiejsce->isEnabled());
                  settings->AdvGlowButtonAnuluj->click();
              });
    // No answer is queued, as the cancelled settings leave the new chart unchanged.
    next.Then([this] { return EditorReady(); }, [this] { editor->Zamknij1->trigger(); });
    next.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    EXPECT_TRUE(next.Done());
}

// "Wczytaj dane z VK lub GEDCOM" with a good file and its probant, then
// "Zmień ..." to a damaged file: the message names that file, no empty list
// opens, and the window keeps the good file and its probant, so that
// "Wybierz" lists that file again and "Wczytaj dane" imports it.
TEST_F(ChartRoad, ADamagedDataFileLeavesTheLoadWindowWithTheGoodOne) {
    const QString good = Fixture("wykres_przodkow.ged");
    const QString damaged = WriteDamagedDataFiles(home.Path()).front();
    QString goodProbant;
    qsizetype toldBefore = 0;
    bool damagedTried = false, emptyListShown = false;
    UiScript s(60000);
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               settings->RadioButtonWidok[2]->click();
               settings->AdvEditNazwaProjektu->setText("Uszkodzony");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); }, [this] { editor->AdvGlowButtonWczytajDane->trigger(); });
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData); },
           [this, good] {
               answers.Push(Msg::Ok, good);
               settings->AdvGlowButton8->click();
           });
    s.Then([this] { return picker->isVisible(); }, [this] { PickPerson("I1"); });
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData) && !picker->isVisible(); },
           [&, this] {
               goodProbant = settings->AdvEditProbant->text();
               EXPECT_FALSE(goodProbant.isEmpty());
               // Marks where the messages about the damaged file begin; later checks look at the
               // texts from here on.
               toldBefore = answers.Texts().size();
               answers.Push(Msg::Ok, damaged);
               settings->AdvGlowButton8->click();
               // Reached once the click has returned. Were a list to open for the damaged file,
               // the click would stay inside it and the flag would stay false; the next step
               // therefore also wakes on a visible picker and closes it, and the one after waits
               // for this flag.
               damagedTried = true;
           });
    // The list opened for the damaged file would hold nobody: closed here.
    s.Then([&, this] { return damagedTried || picker->isVisible(); },
           [&, this] {
               if (picker->isVisible()) {
                   emptyListShown = true;
                   picker->reject();
               }
           });
    s.Then([&] { return damagedTried; },
           [&, this, good, damaged] {
               EXPECT_FALSE(emptyListShown) << "an empty list opened for the damaged file";
               QStringList told = answers.Texts().mid(toldBefore);
               told.removeAll(QString());  // the file dialog
               ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
               EXPECT_TRUE(told.first().contains(damaged)) << told.first().toStdString();
               EXPECT_EQ(settings->AdvEditPlikVK->text(), good);
               EXPECT_EQ(settings->AdvEditProbant->text(), goodProbant);
               // Opens the list from the path kept in the window, without the file dialog, so no
               // answer is queued.
               settings->AdvGlowButtonWybierzProbant->click();
           });
    s.Then([this] { return picker->isVisible(); },
           [this, good] {
               EXPECT_EQ(picker->AdvEditPlikDane->text(), good);
               EXPECT_GT(picker->ListViewOsoby->topLevelItemCount(), 0);
               PickPerson("I1");
           });
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeLoadData) && !picker->isVisible(); },
           [&, this] {
               EXPECT_EQ(settings->AdvEditProbant->text(), goodProbant);
               settings->AdvGlowButtonGeneruj->click();
           });
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.Count() > 0; },
           [this, good] {
               // Both the kept path and the person must come through to the project: box 1 on side
               // 1 has to be the probant of the good file.
               EXPECT_EQ(Projekt().VKGEDCOMFileName, good);
               EXPECT_EQ(BoxPerson(1, 1), PersonId(good, "I1"));
               CloseEditor();
           });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    EXPECT_TRUE(s.Done());
    // The failure was told once; the import adds its own notice of the row.
    EXPECT_EQ(answers.Texts().mid(toldBefore).filter(damaged).size(), 1) << answers.Texts().join("|").toStdString();
}

// The siblings view with 32 slots on A1, exported from a royal ancestry:
// every word of a box keeps off its border by at least the border's width
// and 1 mm on every side (boxes whose five lines do not fit at the smallest
// size end with "…" instead of running over the border).
TEST_F(ChartRoad, BoxTextKeepsItsPaddingInTheExport) {
    if (!SharedDataAvailable())
        GTEST_SKIP();
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString file = SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged");
    UiScript s(90000);
    s.Then([this] { return SettingsIn(TFormUtawieniaSzablonYV::ModeNewProject); },
           [this] {
               settings->RadioButtonWidok[2]->click();
               settings->AdvEditNazwaProjektu->setText("Tudorowie");
               settings->AdvGlowButtonUtworz->click();
           });
    s.Then([this] { return EditorReady(); }, [this] { editor->MenuEdycja->actions().at(6)->trigger(); });
    s.Then([this] { return SettingsIn(4); },
           [this] {
               settings->findChild<QCheckBox*>("AddOneGeneration")->setChecked(true);
               settings->AdvGlowButtonZapisz->click();
           });
    LoadData(s, file, "I14", "Henry Tudor");  // Henry VIII among his parents' children
    s.Then([this] { return EditorReady() && Projekt().OsobyWykresu.CountChildren() > 0; },
           [this] {
               EXPECT_TRUE(Projekt().AddOneGeneration);
               EXPECT_NEAR(Projekt().FrameOutW, 84.1, 0.01);  // A1
               // The PDF is made before the chart is closed; the editor keeps its path and frames,
               // which are read after the run.
               editor->AdvGlowButtonPDF->trigger();
               CloseEditor();
           });
    s.Start();
    manager->AdvGlowButtonNowyProjekt->click();
    ASSERT_TRUE(s.Done());
    ASSERT_TRUE(QFile::exists(editor->LastPdfPath));

    // 1.9 mm / 25.4 * 72 is about 5.39 points, the unit in which the words and the frames are
    // compared below.
    const double least = (0.9 + 1) / 25.4 * 72;  // the white rim and 1 mm
    const std::vector<PdfPageWords> pages = DocumentWords(editor->LastPdfPath);
    ASSERT_EQ(pages.size(), 1u);
    int inBoxes = 0;
    QStringList close;
    for (const PdfWord& w : pages.front().words) {
        // A word belongs to the box that holds its centre, so one that runs a little over the
        // border is still measured against its own box. Words whose centre lies in no box are
        // passed over.
        const double cx = (w.xMin + w.xMax) / 2, cy = (w.yMin + w.yMax) / 2;
        for (const FrameObject& f : editor->LastExportFrames) {
            if (cx < f.X || cx > f.X + f.Width || cy < f.Y || cy > f.Y + f.Height)
                continue;
            ++inBoxes;
            // The smallest of the four distances decides; it is negative when the word sticks out.
            // A box starting at x 100 and a word starting at x 104 give 4, which is below 5.39 -
            // 0.25 = 5.14, so the word is reported.
            const double gap = std::min({w.xMin - f.X, f.X + f.Width - w.xMax, w.yMin - f.Y,
                                         f.Y + f.Height - w.yMax});
            if (gap < least - 0.25)
                close << QString("%1 (%2 pt, box %3/%4)").arg(w.text).arg(gap, 0, 'f', 1).arg(f.Kind).arg(f.Number);
        }
    }
    // Without a floor on the count, a PDF with no readable words would pass the check below with
    // nothing measured.
    EXPECT_GT(inBoxes, 200);
    EXPECT_TRUE(close.isEmpty()) << close.size() << " words near a border: " << close.mid(0, 12).join(", ").toStdString();
}
