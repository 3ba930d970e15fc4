/*
 * Works the settings window through its own controls and checks what reaches the program-wide
 * settings, the data folders and the messages shown. Showing the window loads the controls from
 * the settings, Apply and OK write them back, and Cancel drops what was not applied. The fixture
 * gives each test an edition with its own home folder and scripted answers to dialogs, and puts
 * the changed settings back. The last tests cover the stepping of numbers in a text field and the
 * messages of a genealogy file that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ProjectTestSupport.h"
#include "SaveTestSupport.h"
#include "core/LangManager.h"
#include "projects/GenealogyDataLoad.h"
#include "projects/windows/FormUstawienia.h"
#include "projects/NumericSpin.h"
#include "projects/ProgramStartup.h"
#include "sources/VK_Baza.h"

namespace {

// The program-wide settings a test changes, put back afterwards.
class SettingsScope {
public:
    // The values are copied when the object is made, so it has to exist before anything changes
    // them.
    SettingsScope()
        : root(DataRoot), author(Autor), format(FormatDatyGlobal), birth(FormatPrefiksDataUrGlobal),
          width(DefaultPictureWidth), check(SprawdzNowaWersja) {}
    ~SettingsScope() {
        DataRoot = root;
        Autor = author;
        FormatDatyGlobal = format;
        FormatPrefiksDataUrGlobal = birth;
        DefaultPictureWidth = width;
        SprawdzNowaWersja = check;
    }

private:
    QString root, author, format, birth;
    double width;
    bool check;
};

class ProgramSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The form is already built when this runs; the values set here reach its controls only
        // when a test shows it.
        ProgramStartup::SetDataFolders(edition.home.Path() + "/Dane/");
        Autor = "Jan Kowalski";
        FormatDatyGlobal = "dd-MMM-yyyy";
        DefaultPictureWidth = 3;
    }
    // Declared first, so it is made before the other members and destroyed after them: the
    // settings are put back once the form is gone.
    SettingsScope saved;
    EditionScope edition{"ZT"};
    ScriptedAnswers answers;
    TFormUstawienia form;
};

}  // namespace

TEST_F(ProgramSettings, ApplyKeepsWhatWasSavedAndCloseDropsTheRest) {
    form.show();
    EXPECT_EQ(form.AdvEditAutor->text(), "Jan Kowalski");
    EXPECT_EQ(form.AdvComboBoxFormatDat->currentText(), "dd-MMM-yyyy");
    EXPECT_GE(form.AdvComboBoxFormatDat->findText("dd-MMM-yyyy"), 0);  // the default is offered
    EXPECT_EQ(form.AdvTextSzerokoscZdjeciOsob->text(), QLocale().toString(3.0, 'f', 2));

    form.AdvEditAutor->setText("Anna Nowak");
    form.AdvComboBoxFormatDat->setCurrentText("d.M.yy");  // typed by hand
    form.AdvComboBoxPrefiksDataUr->setCurrentText("  ");  // blanks only
    // The comma is read as the decimal sign and the minus is dropped, so 2.5 is saved below.
    form.AdvTextSzerokoscZdjeciOsob->setText("-2,5");
    form.AdvGlowButtonZastosuj->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Autor, "Anna Nowak");
    EXPECT_EQ(FormatDatyGlobal, "d.M.yy");
    EXPECT_EQ(FormatPrefiksDataUrGlobal, "  ");
    EXPECT_DOUBLE_EQ(DefaultPictureWidth, 2.5);

    // Typed after Apply, so Cancel drops it while the name applied before stays.
    form.AdvEditAutor->setText("Ktoś Inny");
    form.AdvGlowButtonAnuluj->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Autor, "Anna Nowak");

    // The next showing loads the controls afresh.
    form.show();
    EXPECT_EQ(form.AdvEditAutor->text(), "Anna Nowak");
    form.AdvGlowButtonOK->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProgramSettings, CancelledFolderDialogKeepsTheEdits) {
    form.show();
    form.AdvEditAutor->setText("wpisane");
    form.AdvGlowButton3->click();  // the folder dialog, cancelled
    EXPECT_EQ(answers.Requests().back().kind, Msg::Kind::Folder);
    // Activation must not load the controls again, or coming back from the folder dialog would
    // wipe what was typed.
    form.FormActivate();  // the window becomes active again
    EXPECT_EQ(form.AdvEditAutor->text(), "wpisane");

    // The answer has to be queued before the click, as the dialog asks for it during the click.
    answers.Push(Msg::Ok, edition.home.Path() + "/Nowe");
    form.AdvGlowButton3->click();
    // A closing slash is added to the chosen folder; paths are made by joining names straight to
    // DataRoot, as in the check of PlacesFilePath below.
    EXPECT_EQ(form.AdvEditProjektFolder->text(), edition.home.Path() + "/Nowe/");
    form.AdvGlowButtonOK->click();
    EXPECT_EQ(DataRoot, edition.home.Path() + "/Nowe/");
    EXPECT_EQ(PlacesFilePath, DataRoot + "Projekty/miejsca.txt");
    EXPECT_TRUE(QDir(DataRoot + "PDF").exists());
}

TEST_F(ProgramSettings, UnusableDataFolderIsRefusedAndReported) {
    const QString before = DataRoot;
    // A plain file in the place of a parent folder: "plik/dane" cannot be made under it, whatever
    // rights the user has.
    QFile blocker(edition.home.Path() + "/plik");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& folder : {QString("   "), edition.home.Path() + "/plik/dane"}) {
        form.show();
        form.AdvEditProjektFolder->setText(folder);
        form.AdvEditAutor->setText("zapisany");
        // Counted before the click, so that exactly one message is expected for each refused
        // folder.
        const size_t asked = answers.Requests().size();
        form.AdvGlowButtonZastosuj->click();
        EXPECT_EQ(answers.Requests().size(), asked + 1) << folder.toStdString();
        EXPECT_EQ(DataRoot, before);
        EXPECT_EQ(ProjectsFolder, before + "Projekty");
        EXPECT_EQ(form.AdvEditProjektFolder->text(), before);
        EXPECT_EQ(Autor, "zapisany");  // the other settings are still taken
        // Showing a window that is already visible loads nothing, so it is closed before the next
        // folder is tried.
        form.AdvGlowButtonAnuluj->click();
    }
}

// A folder that is there but takes no data (no right to write in it) is
// told as such, not as a folder that cannot be made; the data folder stays.
TEST_F(ProgramSettings, AFolderThatIsThereButTakesNoDataIsToldSo) {
    const QString before = DataRoot;
    const QString unwritable = edition.home.Path() + "/tylko do odczytu";
    ASSERT_TRUE(QDir().mkpath(unwritable));
    ASSERT_TRUE(QFile::setPermissions(unwritable, QFile::ReadOwner | QFile::ExeOwner));
    form.show();
    form.AdvEditProjektFolder->setText(unwritable);
    {
        // Permission bits do not hold back a superuser, so the click runs within this scope, which
        // ends before the rights are given back.
        UserRightsOnly user;
        form.AdvGlowButtonZastosuj->click();
    }
    // Done before the assertions, since a failed ASSERT leaves the test at once.
    QFile::setPermissions(unwritable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_FALSE(answers.Texts().isEmpty());
    // The message has two parts, what was refused and why, with an empty line between them. Both
    // come from the language texts, so the test does not depend on their wording.
    EXPECT_EQ(answers.Texts().last(),
              LangManager().FormatText("MSG_NIE_MOZNA_PRZECHOWYWAC_DANYCH_W_FOLDERZE_BEZ_ZMIAN", unwritable) +
                  "\r\n\r\n" + LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER", unwritable));
    EXPECT_EQ(DataRoot, before);
    EXPECT_EQ(form.AdvEditProjektFolder->text(), before);
    form.AdvGlowButtonAnuluj->click();
}

TEST_F(ProgramSettings, EditionDecidesTheOptionsShown) {
    struct Case {
        const char* code;
        bool places, burial, scaling, author;
    } cases[] = {{"ZT", false, true, true, true},
                 {"UQ", true, false, true, false},
                 {"QJ", true, false, true, false},
                 {"YV", false, false, false, false}};
    for (const Case& c : cases) {
        // Set before the window is shown, because showing it decides which options appear. The
        // same form serves all four editions, so each showing must also undo what the previous
        // edition hid or revealed.
        ProductCode = c.code;
        form.show();
        EXPECT_EQ(form.AdvOfficeCheckBoxWczytajMscZMiejsc->isVisible(), c.places) << c.code;
        EXPECT_EQ(form.AdvEditPrefixMiejscePochowku->isVisible(), c.burial) << c.code;
        EXPECT_EQ(form.AdvOfficeCheckBoxSkalujZdjecia->isVisible(), c.scaling) << c.code;
        EXPECT_EQ(form.AdvEditAutor->isVisible(), c.author) << c.code;
        // Not visible in any of these editions, though the first test shows that its text is still
        // loaded and saved.
        EXPECT_FALSE(form.AdvTextSzerokoscZdjeciOsob->isVisible());
        form.AdvGlowButtonAnuluj->click();
    }
}

TEST_F(ProgramSettings, ShownWholeInTheMiddleOfTheScreen) {
    form.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // No lower than its layout asks for, so that no control is cut off at the bottom.
    EXPECT_GE(form.height(), form.sizeHint().height());
    // A few pixels are allowed for rounding and the window frame.
    EXPECT_LE((form.geometry().center() - screen.center()).manhattanLength(), 10)
        << form.geometry().center().x() << "," << form.geometry().center().y();
    form.AdvGlowButtonAnuluj->click();
}

TEST(NumericSpin, StepsThePartTheCaretStandsIn) {
    // A default QLocale copies the current default, which is put back at the end. The Polish one
    // is set for its decimal comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // With focus, the caret picks the step: in "2,5" a caret at 0 adds 1 and selects the "3" of
    // "3,50", while a caret at 2, past the comma, adds 0.1 and selects the "60" of "2,60". Without
    // focus the tag picks it. The result is kept within min and max: 1,05 less 0.1 would be 0,95
    // and becomes 1,00. Text that is no number acts as the minimum, so "abc" with min 1 steps up
    // to 2,00.
    struct Case {
        const char* text;
        int caret;
        bool focus;
        int tag;
        bool up;
        double min, max;
        const char* result;
        int selStart, selLength;
    } cases[] = {
        {"2,5", 0, true, 0, true, 0, 10, "3,50", 0, 1},
        {"2,5", 2, true, 0, true, 0, 10, "2,60", 2, 2},
        {"12", 2, true, 0, true, 0, 100, "12,10", 3, 2},  // caret at the end: decimals
        {"8", 0, true, 0, true, 1, 8, "8,00", 0, 1},       // at max stays there
        {"1,05", 3, true, 0, false, 1, 8, "1,00", 2, 2},   // below min: min
        {"20", 0, true, 0, false, 1, 8, "7,00", 0, 1},     // above max: lowered first
        {"abc", 0, true, 0, true, 1, 6, "2,00", 0, 1},
        {"3", 0, false, 0, true, 0, 9, "3,10", 2, 2},      // no focus: 0.1
        {"3", 0, false, 1, true, 0, 9, "4,00", 0, 1},      // ... or 1 with tag 1
        {"1000", 0, true, 0, true, 0, 9999, "1001,00", 0, 4},  // read back later as 1001
    };
    for (const Case& c : cases) {
        const NumericSpinResult r = SpinNumericText(c.text, c.caret, c.focus, c.tag, c.up, c.min, c.max);
        EXPECT_EQ(r.Text, c.result) << c.text;
        EXPECT_EQ(r.SelectionStart, c.selStart) << c.text;
        EXPECT_EQ(r.SelectionLength, c.selLength) << c.text;
    }
    QLocale::setDefault(previous);
}

TEST(NumericSpin, EditTakesFocusAndSelection) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QWidget window;
    QLineEdit other(&window);
    QLineEdit edit(&window);
    window.show();
    window.activateWindow();
    // A widget has focus only in an active window, so the checks below would fail without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus is put elsewhere, so that the first step finds the edit without it.
    other.setFocus();
    edit.setText("2.5");
    edit.setCursorPosition(0);
    TFormUstawienia::SpinNumericEdit(&edit, true, 0, 10);
    EXPECT_EQ(edit.text(), "2.60");  // had no focus: the decimals step
    EXPECT_EQ(edit.selectedText(), "60");
    // The first step gave the edit the focus, so from now on the caret decides: at 0 it takes 1
    // from 2.60.
    ASSERT_TRUE(edit.hasFocus());
    edit.setCursorPosition(0);  // now in the integer part
    TFormUstawienia::SpinNumericEdit(&edit, false, 0, 10);
    EXPECT_EQ(edit.text(), "1.60");
    EXPECT_EQ(edit.selectedText(), "1");
    QLocale::setDefault(previous);
}

TEST(GenealogyData, MissingOrUnreadableFileIsReported) {
    EditionScope edition("ZT");
    ScriptedAnswers answers;
    VK_Baza& model = GenealogyModel();
    const QString opened = model.OtwartyPlik;
    EXPECT_FALSE(LoadGenealogyData(QString()));
    EXPECT_EQ(answers.Texts().last(), QStringLiteral("Nie określono nazwy pliku GEDCOM lub VK"));
    EXPECT_EQ(model.OtwartyPlik, opened);  // untouched

    // A file refused before it is read is told by its refusal alone, which
    // names it; a file that fails while it is read, under the heading that
    // names it, with the reader's reason.
    const QString missing = edition.Path("brak.vk8");
    EXPECT_FALSE(LoadGenealogyData(missing));
    EXPECT_EQ(answers.Texts().last(), LangManager().FormatText("BRAK_PLIKU", missing));
    const QString broken = edition.Path("zly.vk8");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file exists and can be opened, so the failure comes only from reading its content.
        file.write("to nie jest XML");
    }
    EXPECT_FALSE(LoadGenealogyData(broken));
    EXPECT_TRUE(answers.Texts().last().startsWith(QStringLiteral("Nie można wczytać danych z pliku [%1]!\n\n").arg(broken)))
        << answers.Texts().last().toStdString();
    // Longer than the heading alone, so a reason does follow it.
    EXPECT_GT(answers.Texts().last().size(), QStringLiteral("Nie można wczytać danych z pliku [%1]!\n\n").arg(broken).size());

    // A good file still loads after the failures, with exactly its own persons in the model.
    EXPECT_TRUE(LoadGenealogyData(SourcePath("tests/data/rodzina.vk8")));
    EXPECT_EQ(model.PersonCount(), 12);
}
