// The book wizard's section list, navigation, probant checks and naming.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "BookWizardFixture.h"
#include "book/BookPdfTools.h"
#include "ancestors_chart/BookProjectNames.h"
#include "ancestors_chart/BookSectionList.h"
#include "ancestors_chart/BookRoad.h"
#include "core/LangManager.h"

namespace {

void touch(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// The entry of one section in the list text.
QString entry(const QString& list, int number) {
    const QString start = QString::number(number) + ".<IND";
    qsizetype at = list.indexOf(start);
    while (at > 0 && list.mid(at - 3, 3) != "<b>" && list.mid(at - 8, 8) != "<BR><BR>")
        at = list.indexOf(start, at + 1);
    if (at < 0)
        return QString();
    if (at >= 3 && list.mid(at - 3, 3) == "<b>")
        at -= 3;
    const qsizetype end = list.indexOf("<BR><BR>", at);
    return list.mid(at, end + 8 - at);
}

const QString kNoProbant = "Wybierz osobę [probanta], dla której ma być utworzona księga!";

}  // namespace

TEST(BookSectionList, EntriesAreThePartsMarkupAndTheDescendantsBookSkipsThePersonList) {
    const QStringList titles{"A", "B", "Nagłówek i stopka", "D", "E", "F", "G", "H", "I", "Indeks osobowy", "K"};
    std::vector<bool> enabled(11, true);
    enabled[9] = false;
    const QString uq = BookSectionListText(titles, enabled, 2, false);
    EXPECT_EQ(entry(uq, 3), "<b>3.<IND x=\"25\"><A href=\"2\">Nagłówek i stopka</A></b><BR><BR>");
    EXPECT_EQ(entry(uq, 10), "10.<IND x=\"25\"><FONT color=\"#AEAEAE\"><A href=\"9\"><FONT color=\"#AEAEAE\">"
                             "Indeks osobowy</A></FONT><BR><BR>");
    EXPECT_EQ(uq.count("<BR><BR>"), 11);
    const QString qj = BookSectionListText(titles, enabled, 2, true);
    EXPECT_EQ(qj.count("<BR><BR>"), 10);
    // Numbered as shown, without a gap; each link keeps its section.
    EXPECT_TRUE(qj.contains("6.<IND x=\"25\"><A href=\"5\">"));
    EXPECT_TRUE(qj.contains("7.<IND x=\"25\"><A href=\"7\">"));
    EXPECT_TRUE(qj.contains("10.<IND x=\"25\"><A href=\"10\">"));
    EXPECT_FALSE(qj.contains("11.<IND"));
    EXPECT_EQ(entry(qj, 9), "9.<IND x=\"25\"><FONT color=\"#AEAEAE\"><A href=\"9\"><FONT color=\"#AEAEAE\">"
                            "Indeks osobowy</A></FONT><BR><BR>");
    // Steps over the person list in QJ only.
    EXPECT_EQ(NextBookSection(5, true), 7);
    EXPECT_EQ(PreviousBookSection(7, true), 5);
    EXPECT_EQ(NextBookSection(5, false), 6);
    EXPECT_EQ(NextBookSection(10, false), -1);
    // The label's rich text keeps every link.
    const QString rich = BookSectionListRichText(qj);
    EXPECT_EQ(rich.count("<A href="), 10);
    EXPECT_EQ(rich.count("<tr>"), 10);
}

TEST_F(BookWindows, DescendantsListShowsTenSectionsAndNextStepsOverThePersonList) {
    Start("nestoria");
    OpenNew();
    wizard->ProbantId = 5;  // a chosen probant lets every section open
    wizard->GoToSection(2);
    const QString list = wizard->SectionListText();
    EXPECT_EQ(entry(list, 3), "<b>3.<IND x=\"25\"><A href=\"2\">Nagłówek i stopka</A></b><BR><BR>");
    QStringList numbers;
    for (int i = 1; i <= 11; ++i)
        if (list.contains(QString::number(i) + ".<IND"))
            numbers << QString::number(i);
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    wizard->GoToSection(5);
    wizard->AdvGlowButtonNext->click();
    EXPECT_EQ(wizard->CurrentSection, 7);
    EXPECT_EQ(wizard->PanelNazwaSekcji->text(), "Schemat narracyjny");
    wizard->AdvGlowButtonPrev->click();
    EXPECT_EQ(wizard->CurrentSection, 5);
    // One tab shows, captioned "Ustawienia".
    int visible = 0;
    for (int i = 0; i < 11; ++i)
        visible += wizard->AdvPageControlTabs->tabBar()->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(wizard->AdvPageControlTabs->tabText(5), "Ustawienia");
    // Switching a section off greys its entry, the ninth shown.
    wizard->SwitchBoxes[9]->setChecked(false);
    EXPECT_EQ(entry(wizard->SectionListText(), 9),
              "9.<IND x=\"25\"><FONT color=\"#AEAEAE\"><A href=\"9\"><FONT color=\"#AEAEAE\">Indeks osobowy</A>"
              "</FONT><BR><BR>");
}

TEST_F(BookWindows, ShownAgainTheWizardHasOnlyItsFirstSectionsTab) {
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 5;
    wizard->GoToSection(10);
    wizard->reject();
    wizard->show();
    EXPECT_EQ(wizard->CurrentSection, 0);
    EXPECT_EQ(wizard->AdvPageControlTabs->currentIndex(), 0);
    std::vector<int> visible;
    for (int i = 0; i < 11; ++i)
        if (wizard->AdvPageControlTabs->tabBar()->isTabVisible(i))
            visible.push_back(i);
    EXPECT_EQ(visible, std::vector<int>{0});
    // Moving on keeps the tab bar's room for the new section's tab.
    wizard->ProbantId = 5;
    wizard->GoToSection(1);
    QApplication::processEvents();
    EXPECT_GT(wizard->AdvPageControlTabs->tabBar()->tabRect(1).height(), 0);
    EXPECT_GT(wizard->AdvPageControlTabs->tabBar()->height(), 0);
}

TEST_F(BookWindows, EmptyBookGreysNarrativeStatisticsAndIndex) {
    Start("orvalis");
    OpenNew();
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    const QString list = wizard->SectionListText();
    for (int n : {8, 9, 10})
        EXPECT_TRUE(entry(list, n).contains("#AEAEAE")) << n;
    for (int n : {1, 2, 7, 11})
        EXPECT_FALSE(entry(list, n).contains("#AEAEAE")) << n;
    EXPECT_FALSE(wizard->UnavailableLabels[8]->isHidden());
    EXPECT_EQ(wizard->UnavailableLabels[8]->text(), GetText("LABRL_KARTA_NIEDOSTEPNA"));
    EXPECT_TRUE(wizard->SwitchPanels[8]->isHidden());
}

TEST_F(BookWindows, WithoutAProbantOnlyTheFirstSectionOpens) {
    Start("orvalis");
    OpenNew();
    for (int section = 1; section < 11; ++section) {
        wizard->HTMLabelSekcjeAnchorClick(QString::number(section));
        EXPECT_EQ(wizard->CurrentSection, 0);
    }
    wizard->AdvGlowButtonNext->click();
    EXPECT_EQ(wizard->CurrentSection, 0);
    EXPECT_EQ(answers.Texts(), QStringList(11, kNoProbant));
    wizard->HTMLabelSekcjeAnchorClick("0");
    EXPECT_EQ(answers.Texts().size(), 11);

    // An empty book needs a name, then a sex.
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    wizard->DanePrzodkowPustaKsiegaProbantPlec->setCurrentIndex(-1);
    wizard->AdvGlowButtonNext->click();
    EXPECT_EQ(answers.Texts().last(), GetText("MSG_WPISZ_PROBANT"));
    wizard->DanePrzodkowPustaKsiegaProbant->setText("Jan Kowalski");
    wizard->AdvGlowButtonNext->click();
    EXPECT_EQ(answers.Texts().last(), "Wybierz płeć probanta");
    EXPECT_EQ(wizard->CurrentSection, 0);
    wizard->DanePrzodkowPustaKsiegaProbantPlec->setCurrentIndex(1);
    wizard->AdvGlowButtonNext->click();
    EXPECT_EQ(wizard->CurrentSection, 1);
}

TEST_F(BookWindows, ProjectNamesAreNumberedOnYesAndKeptOnNo) {
    Start("orvalis");
    Platform::ForceDirectories(ProjectsFolder);
    const QString label = "Nowak Krystyna ur. 1950";
    touch(ProjectFile(label + " ID 12"));
    touch(ProjectFile(label + " ID 12 (2)"));
    answers.Push(Msg::Yes);
    EXPECT_EQ(BookProjectNameForProbant(label, QString(), 12), label + " ID 12 (3)");
    EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::YesNo);
    EXPECT_EQ(answers.Texts().back(),
              LangManager().FormatText("MSG_PYTANIE_KSIEGE_NOWA_WERSJA", label));
    answers.Push(Msg::No);
    EXPECT_EQ(BookProjectNameForProbant(label, QString(), 12), label + " ID 12");

    // A GEDCOM person: the cross-reference first, the numbered names by ID.
    EXPECT_EQ(BookProjectNameForProbant(label, "I12", 40), label + " ID I12");
    touch(ProjectFile(label + " ID I12"));
    answers.Push(Msg::Yes);
    EXPECT_EQ(BookProjectNameForProbant(label, "I12", 40), label + " ID 40 (2)");

    // Names are made file-safe; every version taken stops with a message.
    EXPECT_EQ(BookProjectNameForEmptyBook("Jan: Kowalski?"), "Jan_ Kowalski_");
    touch(ProjectFile("Jan"));
    for (int i = 2; i <= 100; ++i)
        touch(ProjectFile(QStringLiteral("Jan (%1)").arg(i)));
    answers.Push(Msg::Yes);
    EXPECT_EQ(BookProjectNameForEmptyBook("Jan"), QString());
    EXPECT_TRUE(answers.Texts().back().contains("(100)")) << answers.Texts().back().toStdString();
}

TEST_F(BookWindows, ChoosingAProbantNamesTheBookOnceAndAgainAsksNothing) {
    Start("orvalis");
    OpenNew();
    ChooseDataFile(Sample("vk8"));
    EXPECT_EQ(wizard->AdvEditPlikVK->text(), Sample("vk8"));
    ChooseInPicker(17);
    EXPECT_EQ(wizard->ProbantId, 17);
    EXPECT_TRUE(wizard->ProbantChanged);
    EXPECT_EQ(wizard->AdvEditProbant->text(), GenealogyModel().FindPerson(17)->FormatName(4));
    EXPECT_TRUE(wizard->LabelDaneOrg->text().startsWith("Nowak Paweł ur. "));
    const QString name = Projekt().KsiegaFileName;
    EXPECT_TRUE(name.endsWith(" ID 17")) << name.toStdString();
    EXPECT_TRUE(wizard->windowTitle().endsWith("[" + name + "]"));
    EXPECT_TRUE(wizard->AdvGlowButtonUsun->isVisibleTo(wizard));

    // The project exists now; the same person again asks nothing.
    wizard->SaveProject(true);
    ASSERT_TRUE(Platform::FileExists(ProjectFile(name)));
    const qsizetype asked = answers.Requests().size();
    ChooseInPicker(17);
    EXPECT_FALSE(wizard->ProbantChanged);
    EXPECT_EQ(answers.Requests().size(), asked);
    EXPECT_EQ(Projekt().KsiegaFileName, name);

    // Another data file forgets the probant and the name.
    ChooseDataFile(Sample("ged"));
    EXPECT_EQ(wizard->ProbantId, -1);
    EXPECT_TRUE(wizard->AdvEditProbant->text().isEmpty());
    EXPECT_TRUE(Projekt().KsiegaFileName.isEmpty());
    ChooseInPicker(17);
    EXPECT_EQ(wizard->ProbantXref, "I17");
    EXPECT_TRUE(Projekt().KsiegaFileName.endsWith(" ID I17"));
}

// A data file that cannot be read is not taken, neither from "Zmień ..."
// nor from "z VK": its one message names it, and the wizard keeps the file,
// the probant and the book's name it had.
TEST_F(BookWindows, ADamagedDataFileLeavesTheWizardWithTheGoodOne) {
    OpenNewOnSample("orvalis", 17);
    const QString good = Sample("vk8");
    ASSERT_EQ(wizard->ProbantId, 17);
    const QString probant = wizard->AdvEditProbant->text();
    const QString data = wizard->LabelDaneOrg->text();
    const QString name = Projekt().KsiegaFileName;

    for (const QString& damaged : WriteDamagedDataFiles(home.Path()))
        for (const bool fromKinmara : {false, true}) {
            SCOPED_TRACE((damaged + (fromKinmara ? " z VK" : " Zmień")).toStdString());
            const qsizetype before = answers.Texts().size();
            if (fromKinmara) {
                KinmaraNamesDataFile kinmara(home.Path(), damaged);
                wizard->AdvGlowButtonPobierzZVK->click();
            } else {
                ChooseDataFile(damaged);
            }
            QStringList told = answers.Texts().mid(before);
            told.removeAll(QString());  // the open dialog
            ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
            EXPECT_TRUE(told[0].contains(damaged)) << told[0].toStdString();
            EXPECT_EQ(wizard->AdvEditPlikVK->text(), good);
            EXPECT_EQ(wizard->ProbantId, 17);
            EXPECT_EQ(wizard->AdvEditProbant->text(), probant);
            EXPECT_EQ(wizard->LabelDaneOrg->text(), data);
            EXPECT_EQ(Projekt().KsiegaFileName, name);
        }

    // "Wybierz ..." lists the good file again; a good file from "z VK" is
    // taken and forgets the probant.
    ChooseInPicker(17);
    EXPECT_EQ(picker->AdvEditPlikDane->text(), good);
    EXPECT_EQ(wizard->ProbantId, 17);
    KinmaraNamesDataFile kinmara(home.Path(), Sample("ged"));
    wizard->AdvGlowButtonPobierzZVK->click();
    EXPECT_EQ(wizard->AdvEditPlikVK->text(), Sample("ged"));
    EXPECT_EQ(wizard->ProbantId, -1);
    EXPECT_TRUE(Projekt().KsiegaFileName.isEmpty());
}

// Another data file opened inside the picker is the wizard's file from
// then on, as in the other windows: the probant chosen from it is not
// taken as a person of the file the wizard names.
TEST_F(BookWindows, AFileOpenedInThePickerBecomesTheWizardsDataFile) {
    OpenNewOnSample("orvalis", 17);
    UiScript script;
    script.Then([this] { return picker->isVisible(); },
                [this] {
                    answers.Push(Msg::Ok, Sample("ged"));
                    picker->AdvGlowButton6->click();
                    PickPerson(10);
                });
    script.Start();
    wizard->AdvGlowButtonWybierzProbant->click();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(wizard->AdvEditPlikVK->text(), Sample("ged"));
    EXPECT_EQ(wizard->ProbantXref, "I10");
    EXPECT_NE(wizard->AdvEditProbant->text(), "Paweł Nowak");
    EXPECT_FALSE(wizard->AdvEditProbant->text().isEmpty());
}

// A file read with the picker's own "Zmień ..." and the picker closed
// without a choice leaves the wizard's file, probant and book name as they
// were, and the list opens on them again.
TEST_F(BookWindows, AFileReadInThePickerIsNotTakenWithoutAChoice) {
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    const QString probant = wizard->AdvEditProbant->text();
    const QString label = wizard->LabelDaneOrg->text();
    const QString name = Projekt().KsiegaFileName;
    ASSERT_FALSE(name.isEmpty());
    ChangeFileInPicker(*picker, *wizard->AdvGlowButtonWybierzProbant, answers, Sample("ged"), QString());
    EXPECT_EQ(wizard->AdvEditPlikVK->text(), Sample("vk8"));
    EXPECT_EQ(wizard->ProbantId, 17);
    EXPECT_EQ(wizard->ProbantXref, "");
    EXPECT_EQ(wizard->AdvEditProbant->text(), probant);
    EXPECT_EQ(wizard->LabelDaneOrg->text(), label);
    EXPECT_EQ(Projekt().KsiegaFileName, name);
    EXPECT_TRUE(wizard->AdvGlowButtonUsun->isVisibleTo(wizard));
    EXPECT_EQ(SelectedOnOpening(*picker, *wizard->AdvGlowButtonWybierzProbant, QString()), QStringList{"17"});
}

// "Wybierz ..." opens the list on the probant the wizard holds: the one
// of the project, then the one chosen in the list.
TEST_F(BookWindows, ThePickerOpensOnTheProbantHeld) {
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    const auto shownOnOpening = [this](int choose) {
        return SelectedOnOpening(*picker, *wizard->AdvGlowButtonWybierzProbant,
                                 choose > 0 ? QString::number(choose) : QString());
    };
    EXPECT_EQ(shownOnOpening(10), QStringList{"17"});
    ASSERT_EQ(wizard->ProbantId, 10);
    EXPECT_EQ(shownOnOpening(0), QStringList{"10"});
    // "Usuń wybór": the wizard holds none, and the list chooses none for him.
    wizard->AdvGlowButtonUsun->click();
    EXPECT_EQ(shownOnOpening(0), QStringList{});
}

TEST_F(BookWindows, ProbantSuffixesFollowTheirBoxes) {
    Start("orvalis");
    OpenNew();
    wizard->AdvEditProbant->setText("Paweł Nowak");
    wizard->AdvOfficeCheckBoxAddRodzenstwo->click();
    EXPECT_EQ(wizard->AdvEditProbant->text(), "Paweł Nowak wraz z rodzeństwem");
    wizard->AdvOfficeCheckBoxAddRodzenstwo->click();
    EXPECT_EQ(wizard->AdvEditProbant->text(), "Paweł Nowak");
    // Without a probant from data the spouse is not known: plain words,
    // while the project keeps the placeholder the book replaces.
    wizard->AdvOfficeCheckBoxKsiegaMalzenska->setChecked(true);
    wizard->AdvOfficeCheckBoxKsiegaMalzenskaClick();
    EXPECT_EQ(wizard->AdvEditProbant->text(), "Paweł Nowak & " + GetText("LABEL_MALZONEK_DO_WYBORU"));
    wizard->ControlsToProject();
    EXPECT_EQ(Projekt().ProbantText, "Paweł Nowak & #IMIE_NAZWISKO_MALZONKA/I#");
    wizard->AdvOfficeCheckBoxKsiegaMalzenska->setChecked(false);
    wizard->AdvOfficeCheckBoxKsiegaMalzenskaClick();
    EXPECT_EQ(wizard->AdvEditProbant->text(), "Paweł Nowak");
}

TEST_F(BookWindows, MaritalBookShowsTheSpouseOnceKnownAndPlainWordsUntilThen) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared data";
    Start("nestoria");
    OpenNew();
    ChooseDataFile(SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged"));
    const QString spouseWords = GetText("LABEL_MALZONEK_DO_WYBORU");
    const auto probantText = [this] { return wizard->AdvEditProbant->text(); };
    // The picker lists everyone of the file, not only its first 200.
    UiScript listAll;
    listAll.Then([this] { return picker->isVisible(); },
                 [this] {
                     picker->AdvOfficeCheckBoxShowOnyl200->click();
                     picker->reject();
                 });
    listAll.Start();
    wizard->AdvGlowButtonWybierzProbant->click();
    ASSERT_TRUE(listAll.Done());
    ASSERT_FALSE(picker->AdvOfficeCheckBoxShowOnyl200->isChecked());

    // Henry VII had one wife: she is known at once. His name keeps its
    // suffix (NSFX "King Henry VII").
    ChooseInPicker(1);
    ASSERT_EQ(wizard->ProbantXref, "I1");
    wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
    EXPECT_EQ(probantText(), "Henry Tudor King Henry VII & Elizabeth York") << probantText().toStdString();

    // Henry VIII had several: plain words until the book asks which one.
    ChooseInPicker(14);
    EXPECT_EQ(probantText(), "Henry Tudor King Henry VIII & " + spouseWords) << probantText().toStdString();
    EXPECT_FALSE(probantText().contains('#'));
    answers.Push(1);  // the union choice: his second union
    wizard->ActionPokazKsiege->trigger();
    const VK_Rodzina* chosen = GenealogyModel().FindFamily(Projekt().WybranyZwiazekID);
    ASSERT_NE(chosen, nullptr) << answers.Texts().join("|").toStdString();
    const VK_Osoba* spouse = GenealogyModel().FindPerson(chosen->GetPartnerId(Projekt().ProbantID));
    ASSERT_NE(spouse, nullptr);
    EXPECT_EQ(probantText(), "Henry Tudor King Henry VIII & " + spouse->FormatName(4));
    // The project keeps the placeholder; the book's title names her.
    EXPECT_EQ(Projekt().ProbantText, "Henry Tudor King Henry VIII & #IMIE_NAZWISKO_MALZONKA/I#");
    wizard->ControlsToProject();
    EXPECT_EQ(Projekt().ProbantText, "Henry Tudor King Henry VIII & #IMIE_NAZWISKO_MALZONKA/I#");
    if (PopplerAvailable()) {
        const QString title = RunPoppler("pdftotext", {"-f", "1", "-l", "1", BookPdfPath(Projekt().KsiegaFileName), "-"});
        EXPECT_TRUE(title.simplified().contains(spouse->FormatName(4))) << title.toStdString();
        EXPECT_FALSE(title.contains('#')) << title.toStdString();
    }
    // A saved project opened again shows the words, never the placeholder.
    wizard->ProjectToControls(true);
    EXPECT_EQ(probantText(), "Henry Tudor King Henry VIII & " + spouse->FormatName(4));
}

TEST_F(BookWindows, EmptyBookNameIsTakenOnLeavingTheEdit) {
    Start("orvalis");
    OpenNew();
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    wizard->EmptyBookNameEnter();
    wizard->DanePrzodkowPustaKsiegaProbant->setText("Anna/Kowalska");
    wizard->EmptyBookNameExit();
    EXPECT_EQ(Projekt().KsiegaFileName, "Anna_Kowalska");
    EXPECT_TRUE(answers.Texts().isEmpty());
}
