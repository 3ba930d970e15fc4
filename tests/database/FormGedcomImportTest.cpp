/*
 * Drives the GEDCOM import window through its own controls, with message boxes, the file choice
 * and the colour choice answered by the test. Clicks set the options, BitBtn1 starts the import,
 * and the results are read from the window and from the database it was given. The colour chooser
 * is global, so a function set by a test has to be removed again when that test ends.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "GedcomImportFixture.h"
#include "database/windows/TFormGedcomImport.h"
#include "platform/windows/ColorChoice.h"

namespace {

// GedcomImportFixture is a base class, so its database and reader exist before the form that is
// constructed with them and outlive it.
class FormGedcomImportTest : public ::testing::Test, public GedcomImportFixture {
protected:
    FormGedcomImportTest() : form(current.db, reader) {}
    // A chooser set by a test may refer to that test's local variables, so it must not stay
    // installed after the test.
    ~FormGedcomImportTest() override { ColorChoice::SetChooser({}); }

    ScriptedAnswers answers;
    TFormGedcomImport form;
};

}  // namespace

TEST_F(FormGedcomImportTest, AsBuiltAndTheColourPanel) {
    form.show();
    EXPECT_EQ(form.windowTitle(), "Import GEDCOM");
    EXPECT_FALSE(form.CheckBoxUsun->isChecked());
    EXPECT_FALSE(form.CheckBoxOznacz->isChecked());
    EXPECT_TRUE(form.CheckBoxChangeNameForWomen->isChecked());
    EXPECT_FALSE(form.PanelOznaczenieKolor->isVisible());
    // 255 is 0x0000FF, which is pure red because red sits in the lowest byte.
    EXPECT_EQ(form.KolorOznaczenia(), 255);

    form.CheckBoxOznacz->click();
    EXPECT_TRUE(form.PanelOznaczenieKolor->isVisible());
    QColor offered;
    ColorChoice::SetChooser([&](const QColor& initial, const QString&) {
        offered = initial;
        return QColor(0, 128, 255);
    });
    form.PanelOznaczenieKolor->click();
    EXPECT_EQ(offered, QColor(255, 0, 0));
    // Red 0, green 128 (0x80) and blue 255 (0xFF) give 0xFF, 0x80, 0x00 from the highest byte
    // down.
    EXPECT_EQ(form.KolorOznaczenia(), 0xFF8000);  // stored as 0x00BBGGRR
    // An invalid QColor stands for a cancelled choice, which must keep the colour chosen before.
    ColorChoice::SetChooser([](const QColor&, const QString&) { return QColor(); });
    form.PanelOznaczenieKolor->click();
    EXPECT_EQ(form.KolorOznaczenia(), 0xFF8000);

    form.CheckBoxOznacz->click();
    EXPECT_FALSE(form.PanelOznaczenieKolor->isVisible());
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(FormGedcomImportTest, WithoutAFileTheUserIsToldAndTheWindowStays) {
    form.show();
    form.activateWindow();
    // A widget reports focus only in an active window, so the focus check below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.BitBtn1->click();
    EXPECT_EQ(answers.Texts(), QStringList{"Wybierz plik GEDCOM!"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.AdvFileNameEditProgram->hasFocus());
    EXPECT_FALSE(form.Imported);

    // The silent call says nothing.
    EXPECT_FALSE(form.ImportGedcomFile(true, true, QString(), form.AdvFileNameEditProgram));
    EXPECT_EQ(answers.Requests().size(), 1u);
}

TEST_F(FormGedcomImportTest, ImportWithTheChosenOptions) {
    // Puts one person into the database, so that the count of 2 after the import shows that
    // clearing took place; without it there would be 3.
    Import({"0 @OLD@ INDI"});
    const QString path = WriteGedcom({"0 @H@ INDI", "1 NAME Jan /Lipski/", "1 SEX M", "0 @W@ INDI",
                                      "1 NAME Anna /Wrona/", "1 SEX F", "0 @F1@ FAM", "1 HUSB @H@", "1 WIFE @W@"},
                                     "rodzina.ged");
    form.show();
    // The answer for the file choice has to be queued before the button asks for it.
    answers.Push(Msg::Ok, path);
    form.AdvFileNameEditProgramButton->click();
    EXPECT_EQ(form.AdvFileNameEditProgram->text(), path);

    form.CheckBoxUsun->click();
    form.CheckBoxOznacz->click();
    // Switches the renaming of wives off, which is why Anna is still Wrona and not Lipska below.
    form.CheckBoxChangeNameForWomen->click();
    form.BitBtn1->click();

    EXPECT_TRUE(form.Imported);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(answers.Texts().last(), "Dane z pliku zostały wczytane");
    EXPECT_EQ(Db().GetOsobaCount(), 2);  // emptied first
    EXPECT_EQ(Person("W")->Nazwisko, "Wrona");
    EXPECT_EQ(Person("W")->SelectColor, 255);
    EXPECT_EQ(Db().GetRodzinaItem(0)->SelectColor, 255);
    // The header lines of the file (a short header shows the first records too).
    ASSERT_EQ(form.ValueListEditor1->rowCount(), 5);
    // Row 0 is HEAD and row 1 is CHAR. The other three rows are @H@, NAME and SEX, since the
    // listing ends at the first record from line six on, here @W@.
    EXPECT_EQ(form.ValueListEditor1->item(1, 0)->text(), "Kodowanie znaków");
    EXPECT_EQ(form.ValueListEditor1->item(1, 1)->text(), "UTF-8");

    // Showing the window again starts afresh.
    form.show();
    // Imported was true after the run above, so showing the window has to reset it.
    EXPECT_FALSE(form.Imported);
}
