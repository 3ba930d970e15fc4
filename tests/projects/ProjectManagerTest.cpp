/*
 * Drives the main window, TFormManager, through its buttons, lists, menu actions and timer, and
 * checks the result on screen and on disk. A test calls start() with a program name, which selects
 * the edition, then lays files in the data folders and calls show(), whose first activation fills
 * the lists. Project windows are replaced by static hooks that record or imitate them, and
 * questions and messages are answered from a queue the test fills beforehand. Hooks, language and
 * some options are global and outlive the window, so they are put back after use. The focus tests
 * need a window that really becomes active.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "core/windows/AdvQueryDialog.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormUstawienia.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"
#include "sources/windows/FormListaOsobGQ.h"
#include "sources/VK_Baza.h"

namespace {

// The flush comes before the time is set because data still in the buffer would be written on
// closing and replace that time with the present one.
void writeFile(const QString& path, const QDateTime& modified = QDateTime()) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Reads one column from top to bottom, so the result also tells the order of the rows. In these
// lists column 1 is the running number, 2 the date and 3 the name.
QStringList column(const QTreeWidget* list, int c) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

// The header keeps the sort arrow of a column as a number in its own data role: 3 for descending,
// 4 for ascending and -1 for none, as the sorting test shows.
int sortMark(const QTreeWidget* list, int c) { return list->headerItem()->data(c, Qt::UserRole + 1).toInt(); }

// The main window started as the program under `programName` with a fresh
// home, its project windows replaced by recorders.
class ProjectManager : public ::testing::Test {
protected:
    // The hooks are static and hold lambdas that point to this fixture, so they must be emptied
    // before it is destroyed. The termination flag and the language would likewise reach the next
    // test.
    void TearDown() override {
        TFormManager::RelativesTreeWindow = nullptr;
        TFormManager::AncestorsChartWindow = nullptr;
        TFormManager::BookWizardWindow = nullptr;
        ApplicationTerminated = false;
        LangManager().Language = "PL";
    }

    // Builds the window (start-up only); show() runs the first activation.
    TFormManager& start(const QString& programName, const QStringList& arguments = {}) {
        // The program name has to be set before the window is built. Calling start() again builds
        // the new window first and destroys the old one only on assignment; tests that must not
        // have two at once reset the pointer themselves.
        Platform::SetProgramFile("/opt/relavo/" + programName);
        window = std::make_unique<TFormManager>(arguments);
        SprawdzNowaWersja = false;  // no update check from a test
        // Copies the project's values at the moment its window would open, since the shared
        // project may change afterwards. The three hooks get the same recorder, so a test can
        // count openings whichever window the edition uses.
        const auto record = [this] {
            ++projectWindows;
            shownProbant = Projekt().ProbantID;
            shownFamily = Projekt().ProbanKsiegaMalzenska;
            shownDataFile = Projekt().VKGEDCOMFileName;
        };
        TFormManager::RelativesTreeWindow = record;
        TFormManager::AncestorsChartWindow = record;
        TFormManager::BookWizardWindow = record;
        return *window;
    }
    // Reads the folder and the extension at each call, so it belongs after start(), when they are
    // set for the chosen edition.
    QString project(const QString& name) const { return ProjectsFolder + "/" + name + "." + ProjectExtension; }
    // A modal window over the main window, as a project window is, closed
    // after `ms` milliseconds.
    void showModalWindow(int ms) {
        // exec() blocks until the timer accepts the dialog, as a real modal project window would
        // block. The timer is bound to the dialog and is dropped with it.
        QDialog shown(window.get());
        shown.setModal(true);
        QTimer::singleShot(ms, &shown, &QDialog::accept);
        shown.exec();
    }
    // Marks the rows of that name as selected but does not make them current and does not clear an
    // earlier selection. A name that is not in the list selects nothing.
    void select(QTreeWidget* list, const QString& name) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(3) == name)
                list->topLevelItem(i)->setSelected(true);
    }

    // Members are destroyed in reverse order, so the window goes before the answers and the home
    // folder it may still use.
    TempHome home;
    ScriptedAnswers answers;
    std::unique_ptr<TFormManager> window;
    int projectWindows = 0;
    // Starts at a value that differs from the ids the tests expect, so a hook that never ran
    // cannot pass for a recorded person.
    int shownProbant = -2;
    bool shownFamily = false;
    QString shownDataFile;
};

}  // namespace

TEST_F(ProjectManager, ListsSortedNewestFirstAndByClickedColumns) {
    TFormManager& w = start("relavo");
    w.show();
    EXPECT_EQ(w.ListViewProjekty->topLevelItemCount(), 0);
    EXPECT_FALSE(w.AdvGlowButtonOtworz->isEnabled());
    EXPECT_FALSE(w.AdvGlowButtonUsun->isEnabled());
    EXPECT_FALSE(w.AdvGlowButtonZmien->isEnabled());
    EXPECT_EQ(w.LabelProjekty->text(), GetText("LIST_NAME_PROJEKTY_ZT"));

    // The small letter in adamowie matters: by character code it would come after Bieleccy and
    // Celińscy, yet the name sort has to put it first. The dates give a different order from the
    // names, so the two sorts cannot be confused.
    writeFile(project("Bieleccy"), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    writeFile(project("adamowie"), QDateTime(QDate(2022, 1, 1), QTime(9, 0)));
    writeFile(project("Celińscy"), QDateTime(QDate(2023, 6, 1), QTime(9, 0)));
    w.RefreshLists();
    QTreeWidget* list = w.ListViewProjekty;
    EXPECT_EQ(column(list, 3), (QStringList{"Bieleccy", "Celińscy", "adamowie"}));
    EXPECT_EQ(column(list, 2).first(), "2024-03-05 14:07");
    // The numbers belong to the places in the list, not to the projects, so they run 1, 2, 3 after
    // each sort.
    EXPECT_EQ(column(list, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(sortMark(list, 2), 3);  // "Data" descending

    // The list counts its columns from 1 for "LP", while NextSortParameter counts the same column
    // as 0, so "Nazwa" is 3 here and 2 there.
    w.ListViewProjektyColumnClick(3);  // "Nazwa": A to Z
    EXPECT_EQ(column(list, 3), (QStringList{"adamowie", "Bieleccy", "Celińscy"}));
    EXPECT_EQ(sortMark(list, 3), 4);
    // The arrow moves with the sort: the column sorted before must lose its mark.
    EXPECT_EQ(sortMark(list, 2), -1);
    w.ListViewProjektyColumnClick(3);  // again: Z to A
    EXPECT_EQ(column(list, 3), (QStringList{"Celińscy", "Bieleccy", "adamowie"}));
    EXPECT_EQ(sortMark(list, 3), 3);
    w.ListViewProjektyColumnClick(2);  // "Data": oldest first
    EXPECT_EQ(column(list, 3), (QStringList{"adamowie", "Celińscy", "Bieleccy"}));
    w.ListViewProjektyColumnClick(1);  // "LP": nothing
    EXPECT_EQ(column(list, 3), (QStringList{"adamowie", "Celińscy", "Bieleccy"}));
    EXPECT_EQ(column(list, 1), (QStringList{"1", "2", "3"}));

    select(list, "Celińscy");
    EXPECT_TRUE(w.AdvGlowButtonOtworz->isEnabled());
    EXPECT_TRUE(w.AdvGlowButtonZmien->isEnabled());
}

// When the project window closes, the refilled list takes the focus back
// and shows its first row as chosen: that row is selected, and the
// project's buttons act on it, in every edition's main window.
TEST_F(ProjectManager, TheRowShownAsChosenAfterTheProjectWindowIsSelected) {
    for (const char* program : {"orvalis", "relavo"}) {
        SCOPED_TRACE(program);
        TFormManager& w = start(program);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.ListViewProjekty->setFocus();
        // The project appears on disk while its window is open, so the list was empty before and
        // gets its first row in the refill after closing. Both hooks are set because the two
        // editions open different windows.
        const auto projectWindow = [this] {
            writeFile(project("Nowak"));
            showModalWindow(50);
        };
        TFormManager::BookWizardWindow = projectWindow;
        TFormManager::RelativesTreeWindow = projectWindow;
        w.AdvGlowButtonNowyProjekt->click();
        w.activateWindow();  // as the desktop does when the project window goes
        QElapsedTimer waited;
        waited.start();
        // Activation and focus arrive as events, so the loop keeps processing them for up to five
        // seconds. It ends quietly at the limit; the assertions after it report what is missing.
        while (waited.elapsed() < 5000 && !(w.isActiveWindow() && w.ListViewProjekty->hasFocus() &&
                                           w.ListViewProjekty->currentItem()))
            QTest::qWait(20);
        QTreeWidget* list = w.ListViewProjekty;
        ASSERT_EQ(column(list, 3), QStringList{"Nowak"});
        ASSERT_NE(list->currentItem(), nullptr) << "no row is shown as chosen";
        // Current and selected are separate states in Qt. A row can be drawn as chosen by the
        // focus alone while the buttons, which follow the selection, stay off.
        EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->currentItem()});
        for (const QPushButton* button : {w.AdvGlowButtonOtworz, w.AdvGlowButtonUsun, w.AdvGlowButtonZmien})
            EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
        // The next edition starts with no window and no project, otherwise its list would not
        // begin empty.
        window.reset();
        QFile::remove(project("Nowak"));
    }
}

TEST_F(ProjectManager, RenameAsksAgainForRefusedNames) {
    TFormManager& w = start("relavo");
    writeFile(project("Kowalski"));
    writeFile(project("Nowak"));
    writeFile(DataRoot + "Multimedia/files_Kowalski/local_a.jpg");
    w.show();
    select(w.ListViewProjekty, "Kowalski");

    // Name prompts and message boxes take their answers from one queue, in the order they appear.
    // Each refused name therefore needs two entries: the typed text and the Ok that closes its
    // message.
    answers.Push(Msg::Ok, "Nowak");  // exists
    answers.Push(Msg::Ok);           // its message
    answers.Push(Msg::Ok, "a/b");    // forbidden characters
    answers.Push(Msg::Ok);
    answers.Push(Msg::Ok, "  Zieliński ");
    w.AdvGlowButtonZmien->click();

    const auto& asked = answers.Requests();
    // Three prompts and two messages. The last name is accepted, so no message follows it.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].caption, "Zmiana nazwy projektu");
    EXPECT_EQ(asked[0].initial, "Kowalski");
    EXPECT_TRUE(asked[1].text.startsWith(QStringLiteral("Projekt o nazwie [Nowak] już istnieje!")));
    EXPECT_EQ(asked[2].initial, "Nowak");  // the text last typed
    EXPECT_EQ(asked[3].text, QStringLiteral("Nazwa projektu nie może zawierać znaków: \\ / : * ? \" < > | "));
    EXPECT_EQ(asked[4].initial, "a/b");
    // The spaces typed around the name are trimmed before the file and the media folder are
    // renamed.
    EXPECT_TRUE(QFile::exists(project("Zieliński")));
    EXPECT_FALSE(QFile::exists(project("Kowalski")));
    EXPECT_TRUE(QFile::exists(DataRoot + QStringLiteral("Multimedia/files_Zieliński/local_a.jpg")));
    EXPECT_EQ(column(w.ListViewProjekty, 3), (QStringList{"Nowak", QStringLiteral("Zieliński")}));

    // The same name again ends silently.
    select(w.ListViewProjekty, QStringLiteral("Zieliński"));
    answers.Push(Msg::Ok, QStringLiteral("Zieliński"));
    w.ZmienNazweProjektu();
    // Five requests before and one prompt now make six, so an unchanged name brings no message.
    EXPECT_EQ(answers.Requests().size(), 6u);
}

// The messages of the project commands come from the language table: in
// English under the English interface.
TEST_F(ProjectManager, RenameMessagesFollowTheInterfaceLanguage) {
    TFormManager& w = start("relavo");
    w.ZmienJezyk("EN");
    writeFile(project("Kowalski"));
    // Only the media folder exists, with no project file of that name, so this reaches the message
    // about the folder and not the one about an existing project.
    ASSERT_TRUE(QDir().mkpath(DataRoot + "Multimedia/files_Nowak"));
    w.show();
    select(w.ListViewProjekty, "Kowalski");
    answers.Push(Msg::Ok, "Nowak");  // a media folder of that name is there
    answers.Push(Msg::Ok);
    // The prompt comes back after a refusal, so a Cancel is needed to leave the loop.
    answers.Push(Msg::Cancel);
    w.AdvGlowButtonZmien->click();
    // Polish is set back before the assertions, because a failed ASSERT leaves the test at once.
    w.ZmienJezyk("PL");
    ASSERT_GE(answers.Texts().size(), 2);
    // Text 0 is the prompt itself; the refusal is the second request.
    EXPECT_TRUE(answers.Texts()[1].startsWith("A project media folder named [Nowak] already exists:"))
        << answers.Texts()[1].toStdString();
    EXPECT_TRUE(QFile::exists(project("Kowalski")));
}

TEST_F(ProjectManager, DeleteRemovesTheProjectAndItsMediaFolder) {
    TFormManager& w = start("relavo");
    writeFile(project("X"));
    // This name starts with the deleted one, so the project and its media show that the match is
    // on the whole name.
    writeFile(project("X Y"));
    writeFile(DataRoot + "Multimedia/files_X/local_a.jpg");
    writeFile(DataRoot + "Multimedia/files_X Y/local_b.jpg");
    w.show();

    select(w.ListViewProjekty, "X");
    // First the refusal: the question must be asked, and No must leave the project file where it
    // is.
    answers.Push(Msg::No);
    w.AdvGlowButtonUsun->click();
    EXPECT_TRUE(QFile::exists(project("X")));
    EXPECT_EQ(answers.Requests().back().text, QStringLiteral("Czy chcesz usunąć projekt [X.rlz]?"));

    answers.Push(Msg::Yes);
    w.AdvGlowButtonUsun->click();
    EXPECT_FALSE(QFile::exists(project("X")));
    EXPECT_FALSE(QDir(DataRoot + "Multimedia/files_X").exists());
    EXPECT_TRUE(QFile::exists(DataRoot + "Multimedia/files_X Y/local_b.jpg"));
    EXPECT_EQ(column(w.ListViewProjekty, 3), QStringList{"X Y"});
}

// A project or a book deleted with its button: the button goes off with
// its row, and the focus goes to "Nowy", never on along the chain to a
// list, which would make its first row current and so chosen by itself.
TEST_F(ProjectManager, AButtonGoneOffWithItsRowHandsTheFocusToNowy) {
    for (const bool book : {false, true}) {
        SCOPED_TRACE(book ? "book" : "project");
        TFormManager& w = start("orvalis");
        // Both lists get two rows in either round. One row is left after the deletion, and the
        // other list is full too, so a focus that wandered into a list would find a row to choose.
        writeFile(project("X"));
        writeFile(project("Y"));
        writeFile(PublicationsFolder + "/X.pdf");
        writeFile(PublicationsFolder + "/Y.pdf");
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTreeWidget* list = book ? w.ListViewPDF : w.ListViewProjekty;
        QPushButton* button = book ? w.AdvGlowButtonPDFUsun : w.AdvGlowButtonUsun;
        QTreeWidgetItem* row = list->topLevelItem(0);
        // A real click on the row, in viewport coordinates, moves the focus as a user would;
        // setting the selection from code would not.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        ASSERT_EQ(list->selectedItems().size(), 1);
        answers.Push(Msg::Yes);
        QTest::mouseClick(button, Qt::LeftButton);
        // Gives events posted during the deletion time to run, so a late change of focus is seen
        // as well.
        QTest::qWait(50);
        EXPECT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), w.AdvGlowButtonNowyProjekt)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_TRUE(w.ListViewProjekty->selectedItems().isEmpty());
        EXPECT_TRUE(w.ListViewPDF->selectedItems().isEmpty());
        for (const QPushButton* off : {w.AdvGlowButtonOtworz, w.AdvGlowButtonUsun, w.AdvGlowButtonZmien,
                                       w.AdvGlowButtonPDFOtworz, w.AdvGlowButtonPDFUsun})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        // The window goes before its folders, and both folders are emptied so that the second
        // round does not find the row left by the first.
        window.reset();
        QDir(ProjectsFolder).removeRecursively();
        QDir(PublicationsFolder).removeRecursively();
    }
}

TEST_F(ProjectManager, PdfFilesShownAndDeleted) {
    TFormManager& w = start("proavix");
    writeFile(PublicationsFolder + "/drzewo.pdf");
    writeFile(DataRoot + "zgubiony.pdf");  // left in the data root
    QStringList opened;
    // The opener is global and the lambda refers to a local list, so the previous one must be put
    // back before the test returns.
    const auto previous = Platform::SetShellOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    w.show();
    // Two rows, because showing the window first moves the loose PDF from the data root into the
    // PDF folder and then lists it with the other.
    EXPECT_EQ(column(w.ListViewPDF, 3).size(), 2);
    EXPECT_TRUE(QFile::exists(PublicationsFolder + "/zgubiony.pdf"));

    select(w.ListViewPDF, "drzewo");
    w.AdvGlowButtonPDFOtworz->click();
    EXPECT_EQ(opened, QStringList{PublicationsFolder + "/drzewo.pdf"});
    answers.Push(Msg::Yes);
    w.AdvGlowButtonPDFUsun->click();
    EXPECT_FALSE(QFile::exists(PublicationsFolder + "/drzewo.pdf"));
    EXPECT_EQ(column(w.ListViewPDF, 3), QStringList{"zgubiony"});
    Platform::SetShellOpener(previous);
}

// Without a PDF viewer or a browser the user learns what could not be
// opened, with its path or address, instead of seeing nothing happen.
TEST_F(ProjectManager, WhatTheSystemCannotOpenIsTold) {
    TFormManager& w = start("relavo");
    writeFile(PublicationsFolder + "/drzewo.pdf");
    QStringList opened;
    // This opener notes each target and reports failure, which is what the window sees on a system
    // that has nothing to open it with.
    const auto previous = Platform::SetShellOpener([&](const QString& target) {
        opened << target;
        return false;
    });
    w.show();
    select(w.ListViewPDF, "drzewo");
    w.AdvGlowButtonPDFOtworz->click();
    // The signal is sent directly, as a click on the link would send it. Together with the PDF
    // button and the two menu actions this makes four attempts.
    emit w.HTMLabelPoradnikFilmowy->linkActivated("tutorial");
    w.findChild<QAction*>("Pomocdoprogramuonline1")->trigger();
    w.findChild<QAction*>("Sprawdczyjestnowawersjaprogramu1")->trigger();
    // Put back before the first ASSERT, which could leave the test while the opener still refers
    // to the local list.
    Platform::SetShellOpener(previous);

    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], PublicationsFolder + "/drzewo.pdf");
    const QStringList texts = answers.Texts();
    // One message per attempt and in the same order, so texts[i] can be compared with opened[i].
    // The first is about a file, the other three about web pages, with different wording.
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Nie można otworzyć pliku:\r\n") + opened[0]));
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(opened[i].startsWith("http")) << opened[i].toStdString();
        EXPECT_TRUE(texts[i].startsWith(QStringLiteral("Nie można otworzyć strony:\r\n") + opened[i]))
            << texts[i].toStdString();
    }
}

TEST_F(ProjectManager, CommandLineCreatesTheRequestedProject) {
    start("relavo", {"NEWPROJECT", "VK", "/dane/rodzina.vk", "25", "FAMILY"}).show();
    EXPECT_TRUE(window->TimerAutoCreateProject->isActive());
    EXPECT_EQ(projectWindows, 0);  // not before the 200 ms
    // Keeps the event loop running until the timer has fired. The two-second limit leaves room for
    // a slow machine beyond the 200 ms.
    QTRY_COMPARE_WITH_TIMEOUT(projectWindows, 1, 2000);
    // These values were recorded when the window opened, so they show that the request was in the
    // project before that and not filled in later.
    EXPECT_EQ(shownProbant, 25);
    EXPECT_TRUE(shownFamily);
    EXPECT_EQ(shownDataFile, "/dane/rodzina.vk");
    EXPECT_TRUE(Projekt().ZLiniiPolecen);

    // Used once: "Nowy" afterwards is a plain new project.
    window->AdvGlowButtonNowyProjekt->click();
    // The count of two proves that the button opened a window of its own, so the cleared flag
    // belongs to the new project.
    EXPECT_EQ(projectWindows, 2);
    EXPECT_FALSE(Projekt().ZLiniiPolecen);
}

TEST_F(ProjectManager, IncompleteOrInvalidCommandLineOpensNothing) {
    start("relavo", {"NEWPROJECT", "VK", "/dane/rodzina.vk"}).show();
    // Twice the delay of the timer, so a project window that was wrongly scheduled would have
    // opened by now.
    QTest::qWait(400);
    EXPECT_FALSE(window->TimerAutoCreateProject->isActive());
    EXPECT_EQ(projectWindows, 0);

    // A complete request with a person that is no integer gets as far as a message, unlike the
    // incomplete one before, but still opens no project window.
    start("relavo", {"NEWPROJECT", "VK", "/dane/rodzina.vk", "abc"}).show();
    QTest::qWait(400);
    EXPECT_EQ(projectWindows, 0);
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts().last().contains("[abc]"));
}

TEST_F(ProjectManager, MissingProjectWindowIsReported) {
    TFormManager& w = start("orvalis");
    w.show();
    // start() fills the hooks, so this one has to be emptied afterwards. The click then meets an
    // edition without a project window.
    TFormManager::BookWizardWindow = nullptr;
    w.AdvGlowButtonNowyProjekt->click();
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts().last().startsWith(QStringLiteral("Okno projektu tej edycji")));
}

// A project in the list, or one chosen with "Otwórz zapisany projekt...",
// that is a named pipe or a link to a device opens nothing: the window goes
// on at once and tells the project's path.
TEST_F(ProjectManager, AProjectThatIsNoRegularFileIsToldAndOpensNothing) {
    MemoryCeiling ceiling;
    for (const QString program : {"orvalis", "proavix", "relavo"}) {
        SCOPED_TRACE(program.toStdString());
        TFormManager& w = start(program);
        w.show();
        // Opening a pipe for reading blocks until somebody writes to it, and /dev/zero never comes
        // to an end. Either one would hang a program that reads it like a project file, so the
        // kind of file must be checked before it is opened.
        WatchedPipe pipe(project("Potok"));
        ASSERT_TRUE(pipe.Created());
        ASSERT_TRUE(QFile::link("/dev/zero", project("Zera")));
        // The pipe and the link were made after the window was shown, so the list has to be read
        // again to contain them.
        w.RefreshLists();
        for (const QString name : {"Potok", "Zera"}) {
            // Remembers how many messages there were, so that the check below looks only at those
            // caused by this name.
            const std::size_t told = answers.Texts().size();
            // select() adds to the selection; without clearing it, the pipe would still be chosen
            // beside the link.
            w.ListViewProjekty->clearSelection();
            select(w.ListViewProjekty, name);
            w.AdvGlowButtonOtworz->click();
            // Answers the file choice that the menu command asks for, so the same file comes in by
            // the second way.
            answers.Push(Msg::Ok, project(name));
            w.Otwrz1Click();
            EXPECT_EQ(projectWindows, 0) << name.toStdString();
            const QStringList texts = answers.Texts().mid(qsizetype(told));
            // One message from the list button and one from the menu command, each with the full
            // path in square brackets.
            EXPECT_EQ(texts.filter("[" + project(name) + "]").size(), 2) << texts.join("\n").toStdString();
        }
        EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
        // Creating a link fails when the name exists, so it is removed before the next edition
        // makes its own.
        QFile::remove(project("Zera"));
    }
}

TEST_F(ProjectManager, TextsReachThePersonPicker) {
    TFormManager& w = start("relavo");
    // The picker exists before the window is shown and before the language changes, so the checks
    // show that texts reach a form that is already there.
    TFormListaOsobGQ picker(&w);
    w.show();
    const QString nbsp(QChar(0x00A0));
    // Non-breaking spaces keep the prefix together and tie it to the name that follows.
    EXPECT_EQ(picker.EtykietaRodowe, "z" + nbsp + "d." + nbsp);
    // The person class keeps its own static copy of the prefix and the language code, which must
    // agree with the picker's.
    EXPECT_EQ(VK_Osoba::MaidenPrefix, picker.EtykietaRodowe);
    EXPECT_EQ(picker.FormatPodsumowania, QStringLiteral("Liczba osób spełniających kryteria: %ls z %ls"));
    w.ZmienJezyk("EN");
    EXPECT_EQ(picker.KodJezyka, "EN");
    EXPECT_EQ(VK_Osoba::LanguageCode, "EN");
    EXPECT_EQ(picker.FormatPodsumowania, QStringLiteral("Persons matching the criteria: %ls of %ls"));
    // TearDown resets only the manager's Language. The static texts copied elsewhere change
    // through ZmienJezyk, so the switch back is made here.
    w.ZmienJezyk("PL");
}

TEST_F(ProjectManager, ChangedPlacesOptionReadsTheDataAgain) {
    TFormManager& w = start("orvalis");
    TFormListaOsobGQ picker(&w);
    TFormUstawienia settings(&w);
    w.show();
    // Stands for data read earlier. An emptied name is the sign that the file counts as not loaded
    // and has to be read again.
    picker.PlikWczytany = "/dane/rodzina.vk";
    // Ustawienia() blocks while the settings window is open, so the clicks are queued first and
    // run inside its event loop.
    QTimer::singleShot(0, &settings, [&] {
        settings.AdvOfficeCheckBoxWczytajMscZMiejsc->click();
        settings.AdvGlowButtonOK->click();
    });
    w.Ustawienia();
    // The option is held twice, as a global and in the genealogy model, and one change has to
    // reach both.
    EXPECT_TRUE(WczytajMscZMiejsc);
    EXPECT_TRUE(GenealogyModel().WczytajMscZMiejsc);
    EXPECT_TRUE(picker.PlikWczytany.isEmpty());
    // Both copies outlive this test and would change how a later one reads its data.
    WczytajMscZMiejsc = false;
    GenealogyModel().WczytajMscZMiejsc = false;
}

TEST_F(ProjectManager, RenameQuestionIsAWindowTwoHundredFiftyDialogUnitsWide) {
    TFormManager& w = start("relavo");
    writeFile(project("Kowalski"));
    w.show();
    select(w.ListViewProjekty, "Kowalski");
    // An empty answerer lets the real dialog appear. The scripted one is returned by the call and
    // is put back after the dialog has closed.
    const Msg::Answerer scripted = Msg::SetAnswerer({});  // the real window this time
    QSize shown, expected;
    QString title, prompt, typed;
    // The dialog exists only while ZmienNazweProjektu() is blocked, so it is measured from inside
    // its event loop and the values are copied out. The Cancel click then ends the call.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The expected size is worked out from the dialog's own font, so the test holds whatever
        // font the system supplies.
        const DialogUnits du = DialogUnitsOf(form->font());
        shown = form->size();
        expected = QSize(du.X(250), du.Y(63));
        title = form->windowTitle();
        prompt = form->findChild<QLabel*>("LabelPrompt")->text();
        typed = form->findChild<QLineEdit*>("Edit")->text();
        form->findChild<QPushButton*>("ButtonCancel")->click();
    });
    w.ZmienNazweProjektu();
    Msg::SetAnswerer(scripted);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(title, "Zmiana nazwy projektu");
    EXPECT_EQ(prompt, QStringLiteral("Wpisz nową nazwę"));
    EXPECT_EQ(typed, "Kowalski");
    EXPECT_TRUE(QFile::exists(project("Kowalski")));
}

// "Pokaż" while the desktop's opener looks for a viewer: the window shows
// that it works and answers the user meanwhile; what the opener finds is
// told when it gives its verdict. Only the opener's own failure is told: a
// viewer that showed the PDF and was then ended by a signal or crashed (the
// opener exits 4 then, and the system names that viewer, which can start)
// is no failure.
TEST_F(ProjectManager, ShowingAPdfShowsTheWorkAndTellsOnlyTheOpenersFailure) {
    TFormManager& w = start("relavo");
    writeFile(PublicationsFolder + "/drzewo.pdf");
    w.show();
    // The opener script creates this file as it exits, which tells the test whether the opener is
    // still at work.
    const QString done = home.Path() + "/opener-done";
    StandInDesktop desktop;
    // The viewer entry runs sh, a program that exists, so the named viewer can be started and a
    // failure cannot be blamed on a missing one.
    desktop.AddEntry(QStringLiteral("viewer.desktop"), QStringLiteral("[Desktop Entry]\nExec=sh %f\n"));
    // Answers the two questions about a PDF: its file type, and which desktop entry handles that
    // type. Other questions get no output.
    const QString viewerSet = QStringLiteral(
        "case \"$2 $3\" in\n"
        "'filetype '*.pdf) echo application/pdf ;;\n"
        "'default application/pdf') echo viewer.desktop ;;\n"
        "esac");
    // The first script fails by itself with exit 3, which must be told. In the other two an inner
    // shell ends itself by a signal, which the outer shell sees as 128 + 15 = 143 or 128 + 11 =
    // 139; either is not 0, so it exits 4, and that must stay silent. The three seconds of sleep
    // leave time to look at the window meanwhile.
    const struct {
        const char* behaviour;
        bool told;
    } cases[] = {
        {"sleep 3; echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", true},
        {"sleep 3; sh -c 'kill -TERM $$'; [ $? -eq 0 ] || exit 4", false},
        {"sleep 3; sh -c 'kill -SEGV $$'; [ $? -eq 0 ] || exit 4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The mark of the previous round would otherwise make this opener look finished from the
        // start.
        QFile::remove(done);
        // The trap runs on any ordinary exit of the script, so the mark appears for codes 3 and 4
        // alike. Both values go into one arg() call, which fills the places in a single pass and
        // does not search the inserted text for further ones.
        const StandInOpener opener(QStringLiteral("trap \"touch '%1'\" EXIT\n%2").arg(done, QString::fromUtf8(c.behaviour)),
                                   viewerSet);
        const qsizetype toldBefore = answers.Texts().size();
        select(w.ListViewPDF, "drzewo");
        w.AdvGlowButtonPDFOtworz->click();
        // The click is over while the opener looks, and the busy cursor says so.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // No mark yet means that the click returned without waiting for the script.
        EXPECT_FALSE(QFile::exists(done));
        EXPECT_EQ(answers.Texts().size(), toldBefore);

        QElapsedTimer clock;
        clock.start();
        // Waits for both signs, the cursor put back and the script ended, in whichever order they
        // come, with a limit of 30 seconds.
        while ((QGuiApplication::overrideCursor() || !QFile::exists(done)) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // One more pass delivers a message that was posted together with the last change.
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(opener.Opened(), QStringList{PublicationsFolder + "/drzewo.pdf"});
        const QStringList told = answers.Texts().mid(toldBefore);
        if (c.told) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("Nie można otworzyć pliku:\r\n") + PublicationsFolder +
                                           "/drzewo.pdf"));
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
        }
    }
}


// After the project window closes, the project's row is the list's current
// row as well as its chosen one: the arrow keys, Home and End move from it,
// and "Otwórz" and "Usuń" act on the row they reach. In every edition's
// list, a long one scrolled to its end and a short one, however the window
// was opened, and whether it saved the project (the newest, at the top) or
// closed without a change.
TEST_F(ProjectManager, TheKeysMoveFromTheProjectsRowWhenTheProjectWindowCloses) {
    // The values are used as indexes into wayNames below, so the two must keep the same order.
    enum class Way { Button, DoubleClick, New, CommandLine };
    struct Case {
        const char* program;
        int projects;
        Way way;
        int row;     // the row opened with the button or a double click
        bool saves;  // the project window saves the project
    };
    // Row 39 of 40 is the last one, which the list must scroll to reach. Row -1 marks the ways
    // that create a project and have no row to open. Seven cases with four keys each make 28
    // rounds, each with a new window and new files.
    const Case cases[] = {
        {"relavo", 40, Way::Button, 39, false},   {"orvalis", 40, Way::DoubleClick, 39, false},
        {"proavix", 40, Way::Button, 20, true},   {"nestoria", 3, Way::Button, 1, false},
        {"relavo", 3, Way::New, -1, true},        {"orvalis", 3, Way::CommandLine, -1, true},
        {"proavix", 3, Way::DoubleClick, 2, true},
    };
    const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}};
    const auto saveProject = [this](const QString& name, const QDateTime& when) {
        GF_WachlarzProjekt& saved = Projekt();
        // Takes a bare name, as for a new project, or a full path, and turns the first into a path
        // in the projects folder.
        const QString file = QFileInfo(name).isAbsolute() ? name : project(name);
        ASSERT_TRUE(ExchangeProjectFile(saved, false, file, true)) << file.toStdString();
        QFile written(file);
        // The file must be open for its time to be set. ReadWrite keeps the project just saved,
        // while WriteOnly would cut it to nothing.
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        written.setFileTime(when, QFileDevice::FileModificationTime);
    };
    // Joins the names of the selected rows, so a second selected row shows up as a difference
    // instead of passing unnoticed.
    const auto chosenNames = [](const QTreeWidget* list) {
        QStringList names;
        for (const QTreeWidgetItem* row : list->selectedItems())
            names << row->text(3);
        return names.join('|').toStdString();
    };
    for (const Case& c : cases) {
        for (const auto& k : keys) {
            const char* const wayNames[] = {"Otwórz", "double click", "Nowy", "command line"};
            SCOPED_TRACE(std::string(c.program) + ", " + std::to_string(c.projects) + " projects, " +
                         wayNames[int(c.way)] + ", " + k.name);
            const QStringList arguments = c.way == Way::CommandLine
                                              ? QStringList{"NEWPROJECT", "VK", "/dane/rodzina.vk", "25"}
                                              : QStringList{};
            TFormManager& w = start(c.program, arguments);
            QDir().mkpath(ProjectsFolder);
            const QDateTime now = QDateTime::currentDateTime();
            // Each project is a day older than the one before, so row r of the list holds number r
            // + 1: row 39 is "Projekt 40". The newest is already a day old, so a project saved
            // with the present time goes above them all.
            for (int i = 0; i < c.projects; ++i) {
                Projekt().SetDefaults(true);
                Projekt().KsiegaFileName = QString("Projekt %1").arg(i + 1, 2, 10, QChar('0'));
                saveProject(Projekt().KsiegaFileName, now.addDays(-1 - i));
            }
            Projekt().SetDefaults(true);
            // Stands in for the project window: it counts the opening, saves when the case asks
            // for it, and then blocks like a modal window. It refers to variables of this round,
            // and the next start() replaces the hooks before they could be used again.
            const auto projectWindow = [this, &c, &saveProject, now] {
                ++projectWindows;
                if (c.saves) {
                    // An empty name means a project that was never saved, from "Nowy" or the
                    // command line. An opened one keeps its name, so saving it replaces its own
                    // file.
                    if (Projekt().KsiegaFileName.isEmpty())
                        Projekt().KsiegaFileName = "Nowy projekt";
                    saveProject(Projekt().KsiegaFileName, now);
                }
                showModalWindow(10);
            };
            // start() has just installed the recorders, so these have to be set after it.
            TFormManager::RelativesTreeWindow = projectWindow;
            TFormManager::AncestorsChartWindow = projectWindow;
            TFormManager::BookWizardWindow = projectWindow;
            // Back in the main window, as the desktop makes it when the
            // project window goes, with the focus in the list.
            const auto backInTheList = [this, &w](int windows) {
                QElapsedTimer waited;
                waited.start();
                while (waited.elapsed() < 5000 && projectWindows < windows)
                    QTest::qWait(20);
                w.activateWindow();
                while (waited.elapsed() < 5000 && !(w.isActiveWindow() && w.ListViewProjekty->hasFocus()))
                    QTest::qWait(20);
                QTest::qWait(30);
            };

            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QTreeWidget* list = w.ListViewProjekty;
            ASSERT_EQ(list->topLevelItemCount(), c.projects);
            QString opened;
            if (c.way == Way::Button || c.way == Way::DoubleClick) {
                QTreeWidgetItem* row = list->topLevelItem(c.row);
                opened = row->text(3);
                list->scrollToItem(row);  // as the user scrolls to it
                // Taken after the scrolling, because the rectangle is relative to what the
                // viewport shows now.
                const QPoint at = list->visualItemRect(row).center();
                if (c.way == Way::Button) {
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseClick(w.AdvGlowButtonOtworz, Qt::LeftButton);
                } else {
                    // The events of a double click as the system sends them;
                    // the last release goes to the project window.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                }
            } else if (c.way == Way::New) {
                opened = "Nowy projekt";
                QTest::mouseClick(w.AdvGlowButtonNowyProjekt, Qt::LeftButton);
            } else {
                opened = "Nowy projekt";  // 200 ms after the first activation
            }
            backInTheList(1);
            ASSERT_EQ(projectWindows, 1);
            ASSERT_TRUE(list->hasFocus());
            // Counted again, since a new project adds a row: three files become four, while saving
            // an opened project leaves the number as it was.
            const int count = list->topLevelItemCount();
            ASSERT_EQ(chosenNames(list), opened.toStdString());
            const int at = column(list, 3).indexOf(opened);
            // Saving moves the project to row 0; closing without a change must leave it in the row
            // it was opened from.
            ASSERT_EQ(at, c.saves ? 0 : c.row);  // a project saved is the newest

            QTest::keyClick(QApplication::focusWidget(), k.key);
            // Up and Down stop at the ends of the list. From row 39 of 40, Up leads to 38 and Down
            // stays at 39; from row 0 of four, Down leads to 1 and End to 3.
            const int expected = k.key == Qt::Key_Up     ? std::max(at - 1, 0)
                                 : k.key == Qt::Key_Down ? std::min(at + 1, count - 1)
                                 : k.key == Qt::Key_Home ? 0
                                                         : count - 1;
            const QString reached = list->topLevelItem(expected)->text(3);
            // The key has to move the selection and the current row together, so both are compared
            // with the row reached.
            EXPECT_EQ(chosenNames(list), reached.toStdString());
            EXPECT_EQ((list->currentItem() ? list->currentItem()->text(3) : QString()).toStdString(),
                      reached.toStdString());

            // "Usuń" asks about that row, "Otwórz" opens it.
            answers.Push(Msg::No);
            // Answered with No, so the row stays and "Otwórz" can act on the same one.
            QTest::mouseClick(w.AdvGlowButtonUsun, Qt::LeftButton);
            ASSERT_FALSE(answers.Texts().isEmpty());
            EXPECT_EQ(answers.Texts().last().toStdString(),
                      LangManager()
                          .FormatText("KSIEGA_USUNIECIE_PROJEKT_PYTANIE", reached + "." + ProjectExtension)
                          .toStdString());
            QTest::mouseClick(w.AdvGlowButtonOtworz, Qt::LeftButton);
            backInTheList(2);
            // Checked by the opened file and not by its row, because a case that saves moves the
            // project to the top once more.
            EXPECT_EQ(QFileInfo(w.OpenedProjectFile).completeBaseName().toStdString(), reached.toStdString());

            // The window goes first, then its files, and the count returns to 0 because the next
            // round waits for opening number 1 again.
            window.reset();
            QDir(ProjectsFolder).removeRecursively();
            projectWindows = 0;
        }
    }
}
