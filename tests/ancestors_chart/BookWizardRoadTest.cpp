// The book wizard's "Pokaż księgę" menu and closing: what stops a build or
// a save, and what is kept.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <limits>

#include "BookWizardFixture.h"
#include "DataFileTestSupport.h"
#include "SaveTestSupport.h"
#include "ancestors_chart/BookRoad.h"
#include "ancestors_chart/windows/FormGenerowanieKsiegi.h"
#include "book/BookBuilder.h"
#include "book/BookPdfTools.h"
#include "book/PageRoom.h"
#include "book/PlacePhrase.h"
#include "core/LangManager.h"
#include "projects/ProjectFileCommands.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes = "stary") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every place question with its proposed phrase, counting them.
class AnsweringPrompt : public PlacePhrasePrompt {
public:
    bool AskPhrase(const QString&, const QString& proposed, QString& chosen) override {
        ++asked;
        chosen = proposed;
        return true;
    }
    bool ApplyDefaultToAll() const override { return false; }
    int asked = 0;
};

// Puts back how long the book's progress waits before it shows.
struct ProgressShownAfter {
    int previous = TFormGenerowanieKsiegi::ShowAfterMs;
    ~ProgressShownAfter() { TFormGenerowanieKsiegi::ShowAfterMs = previous; }
};

}  // namespace

TEST_F(BookWindows, ABookWithoutANameIsNeitherBuiltNorSaved) {
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 17;  // chosen, but the book was never named
    wizard->Modified = true;
    for (QAction* item : {wizard->ActionPokazKsiege, wizard->ActionZapiszKsiege, wizard->ActionZapiszPokazKsiege}) {
        item->trigger();
        EXPECT_EQ(answers.Texts().last(), GetText("MSG_KSIEGA_BRAK_NAZWY"));
    }
    EXPECT_EQ(answers.Texts().size(), 3);
    EXPECT_FALSE(QFile::exists(BookPdfPath(QString())));
    EXPECT_TRUE(QDir(ProjectsFolder).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(wizard->Modified);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(BookWindows, SavingAloneKeepsTheBookMadeBefore) {
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 17;
    Projekt().KsiegaFileName = "Księga Pawła";
    const QString pdf = BookPdfPath("Księga Pawła");
    writeFile(pdf);
    wizard->Modified = true;
    wizard->ActionZapiszKsiege->trigger();
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(readFile(pdf), "stary");
    EXPECT_TRUE(QFile::exists(ProjectFile("Księga Pawła")));
    EXPECT_FALSE(wizard->Modified);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(wizard->windowTitle(), ProgramName + " v. " + ProgramVersion + " [Księga Pawła]");
}

// The book is not made, but the settings the user asked to save are saved.
TEST_F(BookWindows, ABookFileThatCannotBeReplacedStopsTheBuildButNotTheSave) {
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 17;
    Projekt().KsiegaFileName = "Otwarta";
    // Something that cannot be replaced by a file stands where the PDF goes.
    const QString pdf = BookPdfPath("Otwarta");
    writeFile(pdf + "/w_srodku.txt");
    wizard->Modified = true;
    wizard->ActionZapiszPokazKsiege->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("MSG_KSIEGA_PDF_NIE_ZAPISANY", pdf) + "\r\n\r\n" +
                                           LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN",
                                                                    QFileInfo(pdf).absolutePath())});
    EXPECT_TRUE(QFile::exists(ProjectFile("Otwarta")));
    EXPECT_FALSE(wizard->Modified);
    EXPECT_EQ(readFile(pdf + "/w_srodku.txt"), "stary");
    EXPECT_TRUE(opened.isEmpty());
}

// Margins that leave little room, or none, between them: one message, the
// page rule's, naming the page, its margins and the smallest page the book
// needs at those margins, which then passes while one a little narrower
// does not.
TEST_F(BookWindows, MarginsThatLeaveNoRoomStopTheBuildNamingTheSmallestPage) {
    struct Case {
        const char *left, *right;  // as typed; the page is 10 cm wide
        double leftCm, rightCm;
    };
    const Case cases[] = {{"5", "4", 5, 4}, {"5", "3,5", 5, 3.5}, {"4", "3,5", 4, 3.5}, {"3,5", "4", 3.5, 4}};
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 17;
    Projekt().KsiegaFileName = "Wąska";
    writeFile(BookPdfPath("Wąska"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        wizard->AdvEditProjektSzerokosc->setText("10");
        wizard->findChild<QLineEdit*>("AdvEditPageMarginLeft")->setText(c.left);
        wizard->findChild<QLineEdit*>("AdvEditPageMarginRight")->setText(c.right);
        const qsizetype before = answers.Texts().size();
        wizard->ActionPokazKsiege->trigger();
        ASSERT_EQ(answers.Texts().size(), before + 1);
        const QString message = answers.Texts().last();
        EXPECT_TRUE(message.startsWith("Strona jest za mała dla księgi")) << message.toStdString();
        EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);  // a refusal, not information
        for (const QString& size : {CmToText(10), CmToText(29.7), CmToText(c.leftCm), CmToText(c.rightCm)})
            EXPECT_TRUE(message.contains(size)) << size.toStdString();
        // A refused build leaves the book made before as it was.
        EXPECT_EQ(readFile(BookPdfPath("Wąska")), "stary");
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(PageRoomProblem(Projekt()), message);
        // The wizard puts its own sizes back into the project on the next build.
        GF_WachlarzProjekt& p = Projekt();
        ASSERT_TRUE(PageNamedByRefusal(message, p.Szerokosc, p.Wysokosc)) << message.toStdString();
        EXPECT_EQ(PageRoomProblem(p), QString());
        p.Szerokosc -= 0.1;
        EXPECT_FALSE(PageRoomProblem(p).isEmpty());
    }
    Projekt().PageMarginLeft = 1;
    Projekt().PageMarginRight = 1;
    EXPECT_EQ(PageRoomProblem(Projekt()), QString());
}

// A marital book whose spouse's name holds a word too wide for the title
// page of the smallest page the book needs without it: the union, and so
// the spouse, is known only once the book's persons are chosen, and the
// book builder refuses the page. The user hears that the page is too
// small, not that the file could not be written.
TEST_F(BookWindows, APageFoundTooSmallWithTheBooksPersonsIsToldAsTooSmall) {
    Start("nestoria");
    OpenNew();
    const QString data = home.Path() + "/malzonka.ged";
    writeFile(data, "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n"
                    "0 @I1@ INDI\n1 NAME Jan /Nowak/\n1 SEX M\n1 FAMS @F1@\n"
                    "0 @I2@ INDI\n1 NAME Anna /Wielkopolska-Żółkiewska-Łęczycka-Wiśniowiecka-Ostrogska-Zasławska/\n"
                    "1 SEX F\n1 FAMS @F1@\n"
                    "0 @I3@ INDI\n1 NAME Piotr /Nowak/\n1 SEX M\n1 FAMC @F1@\n"
                    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n");
    ChooseDataFile(data);
    ChooseInPicker(1);
    wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
    Projekt().KsiegaFileName = "Nowakowie";
    wizard->ControlsToProject();
    ASSERT_EQ(Projekt().WybranyZwiazekID, -1);
    // The page the rule names for a page far too small, without the spouse.
    Projekt().Szerokosc = Projekt().Wysokosc = 5;
    const BookPageRoom room = MeasureBookPageRoom(Projekt());
    ASSERT_FALSE(room.Fits);
    wizard->AdvEditProjektSzerokosc->setText(CmToText(room.Width));
    wizard->AdvEditProjektWysokosc->setText(CmToText(std::max(room.Height, 29.7)));
    const qsizetype before = answers.Texts().size();
    wizard->ActionPokazKsiege->trigger();
    EXPECT_NE(Projekt().WybranyZwiazekID, -1);
    EXPECT_FALSE(LastBookRoad().Written);
    ASSERT_EQ(answers.Texts().size(), before + 1) << answers.Texts().join("|").toStdString();
    const QString message = answers.Texts().last();
    EXPECT_EQ(message, PageRoomProblem(Projekt()));
    EXPECT_TRUE(message.startsWith("Strona jest za mała dla księgi")) << message.toStdString();
    EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Error);
    EXPECT_FALSE(message.contains("nie można zapisać")) << message.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

// The data file was moved: "Pokaż księgę" says so, and the book made
// before stays, in its folder and in the main window's list.
TEST_F(BookWindows, AMovedDataFileKeepsTheBookMadeBefore) {
    Start("orvalis");
    OpenNew();
    const QString data = home.Path() + "/rodzina.vk8";
    ASSERT_TRUE(QFile::copy(Sample("vk8"), data));
    ChooseDataFile(data);
    Projekt().ProbantID = 17;
    wizard->ChooseProbant(true);
    ASSERT_EQ(wizard->ProbantId, 17);
    wizard->ActionZapiszPokazKsiege->trigger();
    const QString name = Projekt().KsiegaFileName;
    const QString pdf = BookPdfPath(name);
    ASSERT_TRUE(LastBookRoad().Written);
    const QByteArray made = readFile(pdf);
    ASSERT_FALSE(made.isEmpty());

    ASSERT_TRUE(QFile::rename(data, home.Path() + "/przeniesiona.vk8"));
    const qsizetype told = answers.Texts().size();
    for (QAction* item : {wizard->ActionPokazKsiege, wizard->ActionZapiszPokazKsiege, wizard->ActionZapiszKsiege})
        item->trigger();
    EXPECT_EQ(answers.Texts().mid(told), QStringList(2, LangManager().FormatText("BRAK_PLIKU", data)));
    EXPECT_EQ(readFile(pdf), made);
    manager->RefreshLists();
    bool listed = false;
    for (int i = 0; i < manager->ListViewPDF->topLevelItemCount(); ++i)
        listed = listed || manager->ListViewPDF->topLevelItem(i)->text(3) == name;
    EXPECT_TRUE(listed);
}

// "Zapisz i pokaż" where the book cannot be written (its folder is gone):
// the message says that the book was not made, and the project is saved.
TEST_F(BookWindows, SaveAndShowSavesTheProjectWhenTheBookCannotBeWritten) {
    OpenNewOnSample("nestoria", 1);
    ASSERT_EQ(wizard->ProbantId, 1);
    Control<QLineEdit>("HeaderText")->setText("Moje ustawienia");
    ASSERT_TRUE(QDir(PublicationsFolder).removeRecursively());
    ASSERT_TRUE(QFile(PublicationsFolder).open(QIODevice::WriteOnly));  // a file where the folder was
    wizard->ActionZapiszPokazKsiege->trigger();
    const QString name = Projekt().KsiegaFileName;
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts().last().startsWith("Księga nie została utworzona")) << answers.Texts().last().toStdString();
    EXPECT_TRUE(answers.Texts().last().contains(BookPdfPath(name)));
    EXPECT_FALSE(LastBookRoad().Written);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(QFile::exists(ProjectFile(name)));
    EXPECT_FALSE(wizard->Modified);
    OpenProjectFile(ProjectFile(name));
    EXPECT_EQ(Projekt().HeaderText, "Moje ustawienia");
    EXPECT_EQ(Projekt().ProbantID, 1);
}

// The same with a book folder the user may not write in (a user's own
// run: an administrator writes anywhere): the book made before stays.
TEST_F(BookWindows, SaveAndShowSavesTheProjectWhenTheBookFolderIsReadOnly) {
    OpenNewOnSample("nestoria", 1);
    ASSERT_EQ(wizard->ProbantId, 1);
    wizard->ActionZapiszPokazKsiege->trigger();
    const QString name = Projekt().KsiegaFileName;
    const QString pdf = BookPdfPath(name);
    const QByteArray made = readFile(pdf);
    ASSERT_FALSE(made.isEmpty());
    const QFile::Permissions writable = QFile(PublicationsFolder).permissions();
    QFile::setPermissions(PublicationsFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    struct Restore {
        QFile::Permissions p;
        ~Restore() { QFile::setPermissions(PublicationsFolder, p); }
    } restore{writable};
    if (QFileInfo(PublicationsFolder).isWritable())
        GTEST_SKIP() << "this user writes in read-only folders";

    Control<QLineEdit>("HeaderText")->setText("Moje ustawienia");
    const qsizetype told = answers.Texts().size();
    opened.clear();
    wizard->ActionZapiszPokazKsiege->trigger();
    ASSERT_EQ(answers.Texts().size(), told + 1);
    EXPECT_TRUE(answers.Texts().last().startsWith("Księga nie została utworzona")) << answers.Texts().last().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(readFile(pdf), made);
    EXPECT_FALSE(wizard->Modified);
    OpenProjectFile(ProjectFile(name));
    EXPECT_EQ(Projekt().HeaderText, "Moje ustawienia");
}

TEST_F(BookWindows, AMissingDataFileStopsTheBuildWithTheEditsText) {
    Start("orvalis");
    OpenNew();
    wizard->ProbantId = 17;
    Projekt().KsiegaFileName = "Bez pliku";
    wizard->AdvEditPlikVK->setText(home.Path() + "/brak.vk8");
    wizard->ActionPokazKsiege->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("BRAK_PLIKU", home.Path() + "/brak.vk8")});
    // A named pipe is no data file either: it is not opened (it would wait
    // for a writer for ever), and the user hears that it is no regular file.
    {
        WatchedPipe pipe(home.Path() + "/potok.vk8");
        ASSERT_TRUE(pipe.Created());
        wizard->AdvEditPlikVK->setText(pipe.Path());
        wizard->ActionPokazKsiege->trigger();
        EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", pipe.Path()));
        EXPECT_FALSE(pipe.Opened());
    }
    wizard->AdvEditPlikVK->clear();
    wizard->ActionPokazKsiege->trigger();
    EXPECT_EQ(answers.Texts().last(), "Wskaż plik z danymi!");
}

TEST_F(BookWindows, ClosingAModifiedBookAsksToSaveItAnEmptyBookToo) {
    Start("orvalis");
    OpenNew();
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    wizard->DanePrzodkowPustaKsiegaProbant->setText("Jan Kowalski");
    wizard->DanePrzodkowPustaKsiegaProbantPlec->setCurrentIndex(1);
    Projekt().KsiegaFileName = "Jan Kowalski";
    wizard->Modified = true;
    // Cancel keeps the window; Yes saves and closes.
    answers.Push(Msg::Cancel);
    wizard->reject();
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_PYTANIE_ZAPISZ_PROJEKT_KSIEGI", "Jan Kowalski"));
    answers.Push(Msg::Yes);
    wizard->reject();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(wizard->Activated);
    ASSERT_TRUE(QFile::exists(ProjectFile("Jan Kowalski")));
    OpenProjectFile(ProjectFile("Jan Kowalski"));
    EXPECT_EQ(Projekt().DanePrzodkowTypKsiegi, 1);
    EXPECT_EQ(Projekt().DanePrzodkowPustaKsiegaProbantPlec, 1);

    // Unmodified: no question.
    const qsizetype asked = answers.Requests().size();
    wizard->show();
    wizard->reject();
    EXPECT_EQ(answers.Requests().size(), asked);
}

// Closing the wizard after "Pokaż księgę" made the book asks to save the
// project, which is what is unsaved, not the book: in both book editions
// and every language of the table.
TEST_F(BookWindows, TheClosingQuestionAfterTheBookIsMadeNamesTheProject) {
    const struct {
        const char* language;
        const char* question;
    } questions[] = {
        {"PL", "Projekt księgi dla wybranej osoby [%1] nie został zapisany!\r\n\r\nCzy chcesz go zapisać?"},
        {"EN", "The project of the book for the selected person [%1] has not been saved!\r\n\r\nDo you want to save it?"},
        {"DE", "Das Projekt des Buches für die ausgewählte Person [%1] wurde nicht gespeichert!\r\n\r\n"
               "Möchten Sie es speichern?"},
        {"ES", "¡El proyecto del libro de la persona seleccionada [%1] no se ha guardado!\r\n\r\n¿Desea guardarlo?"},
    };
    const struct {
        const char* edition;
        int probant;
    } books[] = {{"orvalis", 17}, {"nestoria", 1}};
    for (const auto& book : books) {
        OpenNewOnSample(book.edition, book.probant);
        wizard->ActionPokazKsiege->trigger();
        ASSERT_TRUE(LastBookRoad().Written);
        for (const auto& q : questions) {
            SCOPED_TRACE(std::string(book.edition) + " " + q.language);
            LangManager().Language = q.language;
            answers.Push(Msg::Cancel);
            wizard->reject();
            EXPECT_TRUE(wizard->isVisible());
            ASSERT_FALSE(answers.Texts().isEmpty());
            EXPECT_EQ(answers.Texts().last().toStdString(),
                      QString::fromUtf8(q.question).arg(wizard->LabelDaneOrg->text()).toStdString());
        }
        LangManager().Language = "PL";
        answers.Push(Msg::No);
        wizard->reject();
        EXPECT_FALSE(wizard->isVisible());
        TearDown();
    }
}

// With no one to answer (no boxes: the probe) the question to save is
// cancelled: the book's settings stay in the open window.
TEST_F(BookWindows, AnUnattendedCloseKeepsAModifiedBookOpen) {
    Start("orvalis");
    OpenNew();
    wizard->DanePrzodkowTypKsiegi->setCurrentIndex(1);
    wizard->DanePrzodkowPustaKsiegaProbant->setText("Jan Kowalski");
    wizard->Modified = true;
    {
        NoBoxes unattended;
        wizard->reject();
    }
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_TRUE(wizard->Modified);
    EXPECT_EQ(wizard->DanePrzodkowPustaKsiegaProbant->text(), "Jan Kowalski");
    wizard->Modified = false;
    wizard->reject();
}

TEST_F(BookWindows, ABookThatCannotBeWrittenIsToldWithItsPathAndNotOpened) {
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    // The books' folder is gone (a removed drive, a deleted folder).
    ASSERT_TRUE(QDir(PublicationsFolder).removeRecursively());
    wizard->ActionPokazKsiege->trigger();
    const QString pdf = BookPdfPath(Projekt().KsiegaFileName);
    ASSERT_FALSE(answers.Texts().isEmpty());
    // The path and why, in the interface's words, not the PDF writer's.
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("MSG_KSIEGA_PDF_NIE_ZAPISANY", pdf) + "\r\n\r\n" +
                                          LangManager().FormatText("ZAPIS_POWOD_BRAK_FOLDERU", PublicationsFolder));
    EXPECT_FALSE(LastBookRoad().Written);
    EXPECT_TRUE(opened.isEmpty());
}

// A book made and saved again when the disk is all but full (4 or 40 KB
// left, or none): the earlier book and project stay as they were, and each
// file that could not be written is told with its path and the full disk.
TEST_F(BookWindows, ABookMadeAgainOnAFullDiskKeepsTheEarlierFilesAndSaysTheDiskIsFull) {
    OpenNewOnSample("orvalis", 17);
    wizard->ActionZapiszPokazKsiege->trigger();
    const QString name = Projekt().KsiegaFileName;
    const QString pdf = BookPdfPath(name);
    const QString project = ProjectFile(name);
    const QByteArray earlierPdf = readFile(pdf);
    const QByteArray earlierProject = readFile(project);
    ASSERT_TRUE(earlierPdf.startsWith("%PDF")) << answers.Texts().join("|").toStdString();
    ASSERT_FALSE(earlierProject.isEmpty());
    const QString full = GetText("ZAPIS_POWOD_BRAK_MIEJSCA");
    for (const qint64 left : {qint64(0), qint64(4096), qint64(40 * 1024)}) {
        SCOPED_TRACE(left);
        const qsizetype before = answers.Texts().size();
        {
            FailingWrites disk(left);
            wizard->Modified = true;
            wizard->ActionZapiszPokazKsiege->trigger();
        }
        EXPECT_EQ(readFile(pdf), earlierPdf);
        EXPECT_EQ(readFile(project), earlierProject);
        const QStringList told = answers.Texts().mid(before);
        EXPECT_TRUE(told.contains(LangManager().FormatText("MSG_KSIEGA_PDF_NIE_ZAPISANY", pdf) + "\r\n\r\n" + full))
            << told.join("|").toStdString();
        EXPECT_TRUE(told.contains(LangManager().FormatText("MSG_NIE_MOZNA_ZAPISAC_PLIKU", project) + "\r\n\r\n" + full))
            << told.join("|").toStdString();
        for (const QString& text : told)
            EXPECT_TRUE(text.endsWith(full)) << text.toStdString();
        EXPECT_TRUE(wizard->Modified);
        for (const QString& file : {pdf, project})  // no temporary file left
            EXPECT_TRUE(QFileInfo(file).dir().entryList({QFileInfo(file).fileName() + ".*"}, QDir::Files).isEmpty())
                << file.toStdString();
    }
}

TEST_F(BookWindows, PasteButtonWritesTheIntroductionOfTheProbant) {
    Start("orvalis");
    OpenNew();
    ChooseDataFile(Sample("ged"));
    wizard->ProbantId = 17;
    wizard->PageCoverInfoAuto->setChecked(false);
    wizard->ButtonWstawTrascWprowadzenia->click();
    const QString text = wizard->PageCoverInfo->toPlainText();
    EXPECT_TRUE(text.startsWith("Probantem niniejszej księgi jest Paweł Nowak.")) << text.toStdString();
    EXPECT_TRUE(text.contains("o 10 przodkach z 30 możliwych do odnalezienia.")) << text.toStdString();
    // The statistics were computed on the way.
    EXPECT_EQ(Projekt().UkladStron.Statystyki.FoundPersons, 10);
}

TEST_F(BookWindows, PlacesOfABookAreWrittenOnceAtTheEndAndAFailedWriteIsToldOnce) {
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    Projekt().FrazyMiejsc.Clear();
    const qsizetype chosen = answers.Texts().size();  // the file dialog
    // Unasked places wait for the end of the build: the file is not there
    // yet while the index (after the narrative) is drawn.
    const BookSectionDrawers saved = BookSections();
    bool fileDuringBuild = true;
    BookSections().Index = [&](GF_WachlarzDraw& engine) {
        fileDuringBuild = QFile::exists(PlacesFilePath);
        saved.Index(engine);
    };
    wizard->ActionPokazKsiege->trigger();
    BookSections() = saved;
    ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("|").toStdString();
    EXPECT_FALSE(fileDuringBuild);
    EXPECT_TRUE(QString::fromUtf8(readFile(PlacesFilePath)).contains("Kraków=w miejscowości Kraków"));
    EXPECT_EQ(answers.Texts().size(), chosen) << answers.Texts().join("|").toStdString();

    // A places file that cannot be written: every answered question fails
    // to write it, the book is still made and the failure is told once.
    Projekt().FrazyMiejsc.Clear();
    ASSERT_TRUE(QFile::remove(PlacesFilePath));
    ASSERT_TRUE(QDir().mkpath(PlacesFilePath + "/zajete"));
    AnsweringPrompt prompt;
    PlaceDictionary().Prompt = &prompt;
    wizard->ActionPokazKsiege->trigger();
    PlaceDictionary().Prompt = nullptr;
    EXPECT_GT(prompt.asked, 1);
    EXPECT_TRUE(LastBookRoad().Written);
    EXPECT_EQ(answers.Texts().mid(chosen),
              QStringList{LangManager().FormatText("ERROR_MSC_SAVE", PlacesFilePath) + "\r\n\r\n" +
                          LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", QFileInfo(PlacesFilePath).absolutePath())});
    EXPECT_EQ(opened.size(), 2);
    // The phrases stay in memory for the next build.
    EXPECT_GE(Projekt().FrazyMiejsc.IndexOfName("Kraków"), 0);
}

TEST_F(BookWindows, ABookInTheMakingKeepsTheWindowsPaintedShowsItsProgressAndLetsNothingElseStart) {
    OpenNewOnSample("orvalis", 17);
    ASSERT_EQ(wizard->ProbantId, 17);
    TFormGenerowanieKsiegi* progress = wizard->FormGenerowanieKsiegi;
    ASSERT_NE(progress, nullptr);
    const ProgressShownAfter restore;
    const BookSectionDrawers saved = BookSections();
    struct Restore {
        const BookSectionDrawers& saved;
        ~Restore() { BookSections() = saved; }
    } restoreSections{saved};

    // A quick book: the window never shows, yet waiting events (a repaint,
    // a timer) run while it is made.
    TFormGenerowanieKsiegi::ShowAfterMs = std::numeric_limits<int>::max();
    bool eventRan = false, shownWhileQuick = true;
    QTimer::singleShot(0, wizard, [&] { eventRan = true; });
    BookSections().Index = [&](GF_WachlarzDraw& engine) {
        shownWhileQuick = progress->isVisible();
        saved.Index(engine);
    };
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written);
    EXPECT_TRUE(eventRan);
    EXPECT_FALSE(shownWhileQuick);

    // A book past the first half second: the window shows the section and the
    // pages so far, and what a user tries meanwhile (another book, closing
    // the wizard or the progress) does nothing.
    TFormGenerowanieKsiegi::ShowAfterMs = 0;
    int indexes = 0;
    bool shown = false, modal = false, stayed = false;
    QString step, pages;
    BookSections().Index = [&](GF_WachlarzDraw& engine) {
        ++indexes;
        shown = progress->isVisible();
        modal = QApplication::activeModalWidget() == progress;
        step = progress->LabelEtap->text();
        pages = progress->LabelStrony->text();
        wizard->ActionZapiszPokazKsiege->trigger();
        wizard->ActionPokazKsiege->trigger();
        wizard->reject();
        wizard->close();
        progress->close();
        progress->reject();
        stayed = wizard->isVisible() && progress->isVisible();
        saved.Index(engine);
    };
    opened.clear();
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(indexes, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(step, "Indeks osobowy");
    const QRegularExpressionMatch count = QRegularExpression("^Stron: (\\d+)$").match(pages);
    ASSERT_TRUE(count.hasMatch()) << pages.toStdString();
    EXPECT_GT(count.captured(1).toInt(), 5);
    // The book ends as one: its window gone, the wizard open, the PDF shown once, nothing saved.
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(wizard->Building);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(opened, QStringList{BookPdfPath(Projekt().KsiegaFileName)});
    EXPECT_FALSE(QFile::exists(ProjectFile(Projekt().KsiegaFileName)));
}


// After its pages, a book is joined into one file, put in place and its
// drawn pages released, which takes seconds in a book of thousands of
// pages: the windows go on painting through each of those stages, the
// progress says which, and it says that the book is being opened up to the
// viewer's call.
TEST_F(BookWindows, TheLastStagesOfABookAreToldWhileTheWindowsKeepPainting) {
    OpenNewOnSample("orvalis", 17);
    TFormGenerowanieKsiegi* progress = wizard->FormGenerowanieKsiegi;
    ASSERT_NE(progress, nullptr);
    const ProgressShownAfter restore;
    TFormGenerowanieKsiegi::ShowAfterMs = 0;
    // What the progress shows whenever waiting events run.
    QStringList seen;
    QTimer painter;
    painter.setInterval(0);  // at every pass of the event loop
    QObject::connect(&painter, &QTimer::timeout, [&] {
        if (progress->isVisible() && (seen.isEmpty() || seen.last() != progress->LabelEtap->text()))
            seen << progress->LabelEtap->text();
    });
    painter.start();
    QString atTheViewersCall;
    const Platform::ShellOpener fixtures = Platform::SetShellOpener([&](const QString& path) {
        atTheViewersCall = seen.value(seen.size() - 1);
        opened << path;
        return true;
    });
    wizard->ActionPokazKsiege->trigger();
    painter.stop();
    Platform::SetShellOpener(fixtures);
    ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("|").toStdString();
    ASSERT_EQ(opened.size(), 1);
    const QStringList stages = {BookProgressStepText("save"), BookProgressStepText("join"),
                                BookProgressStepText("place"), BookProgressStepText("finish"),
                                BookProgressStepText("open")};
    qsizetype at = 0;
    for (const QString& stage : stages) {
        at = seen.indexOf(stage, at);
        EXPECT_GE(at, 0) << stage.toStdString() << " in " << seen.join(" | ").toStdString();
        if (at < 0)
            break;
    }
    EXPECT_EQ(atTheViewersCall, BookProgressStepText("open"));
    EXPECT_FALSE(progress->isVisible());
}

// A page too small for the book's fixed parts is refused, naming the
// smallest page; A6 passes (the ancestors book with narrower side margins)
// and draws its fixed parts clear of each other.
class SmallPages : public BookWindows {
protected:
    void Check(const QString& edition) {
        OpenNewOnSample(edition, edition == "orvalis" ? 17 : 1);
        Projekt().KsiegaFileName = "Mała " + edition;
        const auto edit = [this](const char* name) { return wizard->findChild<QLineEdit*>(name); };
        const auto page = [&](double w, double h, double left, double right, double top, double bottom) {
            wizard->AdvEditProjektSzerokosc->setText(CmToText(w));
            wizard->AdvEditProjektWysokosc->setText(CmToText(h));
            edit("AdvEditPageMarginLeft")->setText(CmToText(left));
            edit("AdvEditPageMarginRight")->setText(CmToText(right));
            edit("AdvEditPageMarginTop")->setText(CmToText(top));
            edit("AdvEditPageMarginBottom")->setText(CmToText(bottom));
        };

        // 8 × 11 cm with margins 3.2 and 1.5 cm: refused before anything is made.
        page(8, 11, 3.2, 1.5, 1.5, 1.5);
        opened.clear();
        const qsizetype before = answers.Texts().size();
        wizard->ActionPokazKsiege->trigger();
        ASSERT_EQ(answers.Texts().size(), before + 1) << answers.Texts().join("|").toStdString();
        const QString message = answers.Texts().last();
        EXPECT_TRUE(message.startsWith("Strona jest za mała dla księgi")) << message.toStdString();
        EXPECT_FALSE(LastBookRoad().Written);
        EXPECT_TRUE(opened.isEmpty());
        // The smallest page it names passes, and is wider than the refused one.
        double w = 0, h = 0;
        ASSERT_TRUE(PageNamedByRefusal(message, w, h)) << message.toStdString();
        EXPECT_GT(w, 8);
        Projekt().Szerokosc = w;
        Projekt().Wysokosc = h;
        EXPECT_EQ(PageRoomProblem(Projekt()), QString());
        Projekt().Szerokosc = w - 0.1;
        EXPECT_FALSE(PageRoomProblem(Projekt()).isEmpty());

        // A6 with the default margins passes the descendants book; the
        // ancestors schema's boxes would not hold a date there, so the
        // ancestors book is refused until the side margins leave them room.
        const double left = edition == "orvalis" ? 1.25 : 2.5, right = edition == "orvalis" ? 1.25 : 1.5;
        if (edition == "orvalis") {
            page(10.5, 14.8, 2.5, 1.5, 1.5, 1.5);
            const qsizetype asked = answers.Texts().size();
            wizard->ActionPokazKsiege->trigger();
            ASSERT_EQ(answers.Texts().size(), asked + 1);
            EXPECT_TRUE(answers.Texts().last().startsWith("Strona jest za mała dla księgi"));
            EXPECT_FALSE(LastBookRoad().Written);
        }
        // Its title page, headings and footers lie clear of each other and
        // inside the margins.
        page(10.5, 14.8, left, right, 1.5, 1.5);
        wizard->ActionPokazKsiege->trigger();
        ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("|").toStdString();
        const std::vector<PdfPageWords> pages = DocumentWords(BookPdfPath(Projekt().KsiegaFileName));
        ASSERT_EQ(int(pages.size()), LastBookRoad().Book.PageCount);
        const double cm = 72 / 2.54;
        // The sections of running text: title page, introduction, narrative,
        // statistics, index, extra pages; the schema pages; the ancestors'
        // person list.
        QStringList checked{"title", "introduction", "narrative", "statistics", "index", "extra"};
        if (edition == "orvalis" || edition == "nestoria")
            checked << "schema";
        if (edition == "orvalis")
            checked << "list";
        for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections) {
            if (!checked.contains(s.Name))
                continue;
            for (int i = s.FirstPage; i < s.FirstPage + s.PageCount; ++i) {
                const double from = (s.Name == "title" ? left + 1 : left) * cm;
                const double to = (10.5 - (s.Name == "title" ? 0 : right)) * cm;
                EXPECT_EQ(OverlappingWords(pages[i - 1].words, from, to), QStringList())
                    << s.Name.toStdString() << " page " << i;
            }
        }
        // Each heading stands whole on its page.
        const QString words = RunPoppler("pdftotext", {BookPdfPath(Projekt().KsiegaFileName), "-"});
        for (const QString& heading : {Projekt().PageCoverTitle, Projekt().PageStatystykaTitle})
            EXPECT_TRUE(words.contains(heading)) << heading.toStdString();
    }
};

TEST_F(SmallPages, AncestorsBook) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    Check("orvalis");
}

TEST_F(SmallPages, DescendantsBook) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    Check("nestoria");
}

// The statistics need their own room: the table's narrowest form (the
// generation column and one group of three columns) across the page, and
// the chart page's circle and bars down it. A page that leaves room for
// every other fixed part but not for those is refused only while the
// section is shown; A6 leaves room for them.
TEST_F(SmallPages, StatisticsNeedTheirTableAndChartRoom) {
    struct Case {
        const char* edition;
        double width, height;
        bool statistics, refused;
    };
    const Case cases[] = {
        {"orvalis", 10.0, 14.8, true, true},   {"orvalis", 10.0, 14.8, false, false},
        {"orvalis", 10.5, 12.5, true, true},   {"orvalis", 10.5, 12.5, false, false},
        {"orvalis", 10.5, 14.8, true, false},  {"nestoria", 10.0, 14.8, true, true},
        {"nestoria", 10.0, 14.8, false, false}, {"nestoria", 10.5, 12.5, true, true},
        {"nestoria", 10.5, 12.5, false, false}, {"nestoria", 10.5, 14.8, true, false},
    };
    for (const Case& c : cases) {
        Start(c.edition);
        OpenNew();
        GF_WachlarzProjekt& p = Projekt();
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        p.PageMarginLeft = 2.5;
        p.PageMarginRight = p.PageMarginTop = p.PageMarginBottom = 1.5;
        // The schemas need room of their own (the descendants schema the
        // full A6 width, the ancestors schema more).
        p.ShowPageSchematGraficzny = false;
        p.ShowPageStatystyka = c.statistics;
        EXPECT_EQ(!PageRoomProblem(p).isEmpty(), c.refused)
            << c.edition << " " << c.width << " × " << c.height << " statistics " << c.statistics;
        wizard->close();
    }
}
