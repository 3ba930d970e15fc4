// The main window when the book wizard closes, both driven as a user
// drives them: the project just worked on is the project list's chosen
// row, and a book whose settings are in no project file yet is offered for
// saving, whether its book was made or refused.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "BookWizardFixture.h"
#include "ancestors_chart/BookRoad.h"
#include "core/LangManager.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"

namespace {

QStringList chosenNames(const QTreeWidget* list) {
    QStringList names;
    for (const QTreeWidgetItem* row : list->selectedItems())
        names << row->text(3);
    return names;
}

QTreeWidgetItem* rowNamed(const QTreeWidget* list, const QString& name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(3) == name)
            return list->topLevelItem(i);
    return nullptr;
}

// The probant of a book of the sample family in each edition.
int sampleProbant(const QString& edition) { return edition == "orvalis" ? 17 : 1; }

}  // namespace

class MainWindowAfterWizard : public BookWindows {
protected:
    // A book project of the sample family saved as `name`, last written at `when`.
    void saveProject(const QString& name, int probant, const QDateTime& when) {
        GF_WachlarzProjekt& project = Projekt();
        project.SetDefaults(true);
        project.VKGEDCOMFileName = Sample("vk8");
        project.ProbantID = probant;
        project.KsiegaFileName = name;
        QDir().mkpath(ProjectsFolder);
        ASSERT_TRUE(ExchangeProjectFile(project, false, ProjectFile(name), true));
        QFile file(ProjectFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(when, QFileDevice::FileModificationTime);
    }

    // The two projects and the book made before: "Kowalski" the newest,
    // so the project opened is not the list's first row.
    void fillFolders(const QString& edition) {
        saveProject("Nowak", sampleProbant(edition), QDateTime::currentDateTime().addDays(-2));
        saveProject("Kowalski", sampleProbant(edition), QDateTime::currentDateTime());
        QDir().mkpath(PublicationsFolder);
        QFile pdf(PublicationsFolder + "/Stara.pdf");
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    }

    void showManager() {
        manager->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(manager.get()));
    }

    // Until the wizard has closed and the main window is active again, as
    // the desktop makes it when the window above it goes.
    void backInTheMainWindow(const UiScript& script) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000 && !(script.Done() && !wizard->isVisible()))
            QTest::qWait(20);
        ASSERT_TRUE(script.Done());
        ASSERT_FALSE(wizard->isVisible());
        manager->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(manager.get()));
        QTest::qWait(50);  // the focus comes back
    }

    // The one chosen row is the project's, with its buttons and the focus;
    // the book list chose nothing of itself.
    void expectChosen(const QString& name) {
        QTreeWidget* projects = manager->ListViewProjekty;
        EXPECT_EQ(chosenNames(projects), QStringList{name});
        EXPECT_EQ(projects->currentItem() ? projects->currentItem()->text(3) : QString(), name);
        for (const QPushButton* button : {manager->AdvGlowButtonOtworz, manager->AdvGlowButtonUsun,
                                          manager->AdvGlowButtonZmien})
            EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_EQ(chosenNames(manager->ListViewPDF), QStringList{});
        EXPECT_FALSE(manager->AdvGlowButtonPDFOtworz->isEnabled());
        EXPECT_FALSE(manager->AdvGlowButtonPDFUsun->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), projects)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
};

// Opened with "Otwórz" (the focus on the button, which goes off while the
// list is refilled) or from the menu (its path written as the dialog may
// write it, through a link), and closed without a change.
TEST_F(MainWindowAfterWizard, TheProjectOpenedIsTheChosenRowWhenTheWizardCloses) {
    for (const QString edition : {"orvalis", "nestoria"}) {
        for (const QString way : {"button", "menu", "menu through a link"}) {
            const bool fromMenu = way != "button";
            SCOPED_TRACE(edition.toStdString() + " " + way.toStdString());
            Start(edition);
            QDir(ProjectsFolder).removeRecursively();
            fillFolders(edition);
            showManager();
            QTreeWidget* list = manager->ListViewProjekty;
            ASSERT_EQ(list->topLevelItem(0)->text(3), "Kowalski");
            UiScript script;
            script.Then([this] { return wizard->isVisible() && wizard->Activated; },
                        [this] { QTest::mouseClick(wizard->AdvGlowButtonAnuluj, Qt::LeftButton); });
            script.Start();
            if (fromMenu) {
                QString chosen = ProjectFile("Nowak");
                if (way.endsWith("link")) {
                    const QString link = home.Path() + "/skrot";
                    QFile::remove(link);
                    ASSERT_TRUE(QFile::link(ProjectsFolder, link));
                    chosen = link + "/./" + QFileInfo(chosen).fileName();
                }
                answers.Push(Msg::Ok, chosen);
                manager->ActionOtworz->trigger();
            } else {
                QTreeWidgetItem* row = rowNamed(list, "Nowak");
                ASSERT_NE(row, nullptr);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
                ASSERT_EQ(chosenNames(list), QStringList{"Nowak"});
                QTest::mouseClick(manager->AdvGlowButtonOtworz, Qt::LeftButton);
            }
            backInTheMainWindow(script);
            expectChosen("Nowak");
            TearDown();
        }
    }
}

// In a list of 40 scrolled to its end, the project opened from its last row
// is the list's current row when the wizard closes: Up chooses the row
// above it, and "Usuń" offers to delete that one.
TEST_F(MainWindowAfterWizard, TheKeysMoveFromTheProjectsRowWhenTheWizardCloses) {
    for (const QString edition : {"orvalis", "nestoria"}) {
        SCOPED_TRACE(edition.toStdString());
        Start(edition);
        QDir(ProjectsFolder).removeRecursively();
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 1; i <= 40; ++i)
            saveProject(QString("Projekt %1").arg(i, 2, 10, QChar('0')), sampleProbant(edition), now.addDays(-i));
        showManager();
        QTreeWidget* list = manager->ListViewProjekty;
        QTreeWidgetItem* last = list->topLevelItem(39);
        ASSERT_EQ(last->text(3), "Projekt 40");
        list->scrollToItem(last);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
        UiScript script;
        script.Then([this] { return wizard->isVisible() && wizard->Activated; },
                    [this] { QTest::mouseClick(wizard->AdvGlowButtonAnuluj, Qt::LeftButton); });
        script.Start();
        QTest::mouseClick(manager->AdvGlowButtonOtworz, Qt::LeftButton);
        backInTheMainWindow(script);
        expectChosen("Projekt 40");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(chosenNames(list), QStringList{"Projekt 39"});
        EXPECT_EQ(list->currentItem(), list->topLevelItem(38));
        answers.Push(Msg::No);
        QTest::mouseClick(manager->AdvGlowButtonUsun, Qt::LeftButton);
        EXPECT_EQ(answers.Texts().last(),
                  LangManager().FormatText("KSIEGA_USUNIECIE_PROJEKT_PYTANIE", "Projekt 39." + ProjectExtension));
        TearDown();
    }
}

// "Nowy", a data file, a probant, the book made, and "Tak" to the question
// on closing.
TEST_F(MainWindowAfterWizard, TheProjectMadeIsTheChosenRowWhenTheWizardCloses) {
    for (const QString edition : {"orvalis", "nestoria"}) {
        SCOPED_TRACE(edition.toStdString());
        Start(edition);
        QDir(ProjectsFolder).removeRecursively();
        fillFolders(edition);
        showManager();
        QString made;
        UiScript script;
        script.Then([this] { return wizard->isVisible() && wizard->Activated; },
                    [this, edition, &made] {
                        ChooseDataFile(Sample("vk8"));
                        ChooseInPicker(sampleProbant(edition));
                        wizard->ActionPokazKsiege->trigger();
                        EXPECT_TRUE(LastBookRoad().Written);
                        made = Projekt().KsiegaFileName;
                        answers.Push(Msg::Yes);
                        QTest::mouseClick(wizard->AdvGlowButtonAnuluj, Qt::LeftButton);
                    });
        script.Start();
        QTest::mouseClick(manager->AdvGlowButtonNowyProjekt, Qt::LeftButton);
        backInTheMainWindow(script);
        ASSERT_FALSE(made.isEmpty());
        ASSERT_TRUE(QFile::exists(ProjectFile(made)));
        expectChosen(made);
        TearDown();
    }
}

// A project the command line makes has its probant chosen for it, and
// nothing changed after: closing the wizard still asks to save it, after a
// book made and after one the page rule refused (the user's own defaults
// set a page too narrow), and the project saved is the chosen row.
TEST_F(MainWindowAfterWizard, ABookInNoProjectFileIsOfferedForSavingWhenTheWizardCloses) {
    struct Case {
        const char* edition;
        double width;  // of the own defaults' page, cm
        bool made;
    };
    const Case cases[] = {{"orvalis", 21, true}, {"orvalis", 5, false}, {"nestoria", 21, true}, {"nestoria", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.width));
        const int probant = sampleProbant(c.edition);
        Start(c.edition, {"NEWPROJECT", "VK", Sample("vk8"), QString::number(probant)});
        QDir(ProjectsFolder).removeRecursively();
        Projekt().SetDefaults(true);
        Projekt().Szerokosc = c.width;
        ASSERT_TRUE(ExchangeProjectFile(Projekt(), false, UserDefaultsFilePath(), false));
        const qsizetype before = answers.Texts().size();
        QString name;
        UiScript script;
        script.Then([this, probant] { return wizard->isVisible() && wizard->ProbantId == probant; },
                    [this, &c, &name] {
                        EXPECT_FALSE(wizard->Modified);
                        wizard->ActionPokazKsiege->trigger();
                        EXPECT_EQ(LastBookRoad().Written, c.made);
                        name = Projekt().KsiegaFileName;
                        answers.Push(Msg::Yes);
                        QTest::mouseClick(wizard->AdvGlowButtonAnuluj, Qt::LeftButton);
                    });
        script.Start();
        showManager();  // its first activation starts the command line's project
        backInTheMainWindow(script);
        ASSERT_FALSE(name.isEmpty());
        const QStringList told = answers.Texts().mid(before);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last(), LangManager().FormatText("MSG_PYTANIE_ZAPISZ_PROJEKT_KSIEGI", wizard->LabelDaneOrg->text()));
        ASSERT_TRUE(QFile::exists(ProjectFile(name)));
        expectChosen(name);
        ASSERT_TRUE(OpenProjectFile(ProjectFile(name)));
        EXPECT_EQ(Projekt().Szerokosc, c.width);
        EXPECT_EQ(Projekt().ProbantID, probant);
        TearDown();
    }
}
