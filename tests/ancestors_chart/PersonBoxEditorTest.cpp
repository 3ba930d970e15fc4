/*
 * Drives the person editor of the chart through its real widgets and checks what a save, a cancel
 * or a request to delete leaves behind. A test first makes a ChartScope, then sets project options
 * and stores persons, and only then opens the editor, which reads them as it is prepared. It types
 * into the fields and clicks, then reads the form's result (1 after a save or a request to delete,
 * 2 after a cancel) and the stored persons. A person is found by a number and a kind together, so
 * 1 of kind 1 and 1 of kind 3 are different people.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ChartTestSupport.h"
#include "ancestors_chart/windows/FormDaneOsobyBasic.h"
#include "projects/ProjectMedia.h"

namespace {

// Asks for the current project at each call, so a test should not keep the reference beyond its
// ChartScope.
YV_Baza& Persons() { return Projekt().OsobyWykresu; }

// The editor prepared for a box and shown, as the chart editor does it.
struct OpenEditor {
    // The form lives as long as this object, so a block around an OpenEditor ends one editor
    // before the next is opened. show() returns at once, unlike exec(), which lets the test click
    // and then read the result.
    TFormDaneOsobyBasic form;
    OpenEditor(qint64 number, int kind) {
        form.SetPerson(number, kind);
        form.show();
    }
};

}  // namespace

TEST(PersonBoxEditor, TheAddBoxBecomesTheNextChild) {
    ChartScope scope;
    for (int n = 1; n <= 3; ++n)
        Persons().Add(ChartPerson(n, 3, "Dziecko"));
    // The number -1 asks for a new person: with 1 to 3 taken in the row of kind 3, the editor
    // picks 4.
    OpenEditor e(-1, 3);
    EXPECT_EQ(e.form.Numer, 4);
    EXPECT_FALSE(e.form.AdvGroupBoxWsp->isVisible());  // no union in the row
    EXPECT_FALSE(e.form.ButtonUsunOsobeRamke->isVisible());
    e.form.AdvComboBoxNazwisko->setText("Nowak");
    e.form.ButtonSave->click();
    EXPECT_EQ(e.form.result(), 1);
    ASSERT_EQ(Persons().Count(), 4);
    // GetPerson takes a position counted from 0, so position 3 holds the person numbered 4.
    EXPECT_EQ(Persons().GetPerson(3).Numer, 4);
    EXPECT_EQ(Persons().GetPerson(3).Type, 3);
    EXPECT_EQ(Persons().GetPerson(3).Nazwisko, "Nowak");
}

// The suffix is shown, edited and saved with the names; the spouse's
// field shows it after his names.
TEST(PersonBoxEditor, TheSuffixIsEditedWithTheNames) {
    // Numbers 2 and 3 of kind 1 are a couple, so the editor of 3 shows the data of 2 as the
    // spouse. The last argument of ChartPerson is the sex, 1 for a man and 0 for a woman.
    ChartScope scope;
    YV_Osoba husband = ChartPerson(2, 1, "Kennedy", 1);
    husband.Imie = "Joseph";
    husband.Sufiks = "Sr";
    Persons().Add(husband);
    Persons().Add(ChartPerson(3, 1, "Fitzgerald", 0));
    {
        OpenEditor e(3, 1);
        EXPECT_EQ(e.form.AdvEditDaneWsp->text(), "Joseph Kennedy Sr");
    }
    OpenEditor e(2, 1);
    EXPECT_EQ(e.form.AdvEditSufiks->text(), "Sr");
    // Blanks around the typed suffix are dropped by the save, while its full stop stays.
    e.form.AdvEditSufiks->setText("  Jr. ");
    e.form.ButtonSave->click();
    EXPECT_EQ(e.form.result(), 1);
    EXPECT_EQ(Persons().FindPerson(2, 1)->Sufiks, "Jr.");
    EXPECT_EQ(Persons().FindPerson(2, 1)->Imie, "Joseph");
}

TEST(PersonBoxEditor, SexPresetAndSexButtonsByBox) {
    // The two flags are the project options set below; sex is what the editor must start with: 0
    // female, 1 male, 2 not chosen yet.
    struct Case {
        bool marital, siblings;
        qint64 number;
        int kind;
        int sex;
        QString female, male;  // empty: the buttons are hidden
    };
    // Where the place in the chart decides the sex, even numbers are men and odd ones women, as 6
    // and 7 show, and the buttons are hidden. Number 1 is open unless the marital option is on,
    // when kind 1 is the man and kind 2 the woman. Kind 3 is open throughout; its buttons speak of
    // a sister and a brother only with the siblings option on and the marital one off.
    const Case cases[] = {
        {false, false, 6, 1, 1, "", ""},
        {false, false, 7, 1, 0, "", ""},
        {true, false, 6, 2, 1, "", ""},
        {true, false, 7, 1, 0, "", ""},
        {false, false, 1, 1, 2, "Kobieta", "Mężczyzna"},
        {true, false, 1, 1, 1, "", ""},
        {true, false, 1, 2, 0, "", ""},
        {false, false, 1, 3, 2, "Córka", "Syn"},
        {false, true, 2, 3, 2, "Siostra", "Brat"},
        {true, true, 2, 3, 2, "Córka", "Syn"},
    };
    for (const Case& c : cases) {
        // A new scope for each case, made before the options are set and gone after the editor,
        // which is declared later.
        ChartScope scope;
        Projekt().ProbanKsiegaMalzenska = c.marital;
        Projekt().ProbantAddRodzenstwo = c.siblings;
        OpenEditor e(c.number, c.kind);
        const std::string what = std::to_string(c.number) + "/" + std::to_string(c.kind);
        EXPECT_EQ(e.form.Osoba.Plec, c.sex) << what;
        // With sex 2 neither button is checked.
        EXPECT_EQ(e.form.SpeedButtonCorka->isChecked(), c.sex == 0) << what;
        EXPECT_EQ(e.form.SpeedButtonSyn->isChecked(), c.sex == 1) << what;
        EXPECT_EQ(e.form.SpeedButtonSyn->isVisible(), !c.male.isEmpty()) << what;
        if (!c.male.isEmpty()) {
            EXPECT_EQ(e.form.SpeedButtonCorka->text(), c.female) << what;
            EXPECT_EQ(e.form.SpeedButtonSyn->text(), c.male) << what;
        }
        // The union box is missing in the row of kind 3 and for number 1 without the marital
        // option: 6/1 shows it, 1/1 shows it only when marital is set.
        const bool unionShown = c.kind != 3 && (c.marital || c.number != 1);
        EXPECT_EQ(e.form.AdvGroupBoxWsp->isVisible(), unionShown) << what;
    }
}

TEST(PersonBoxEditor, SexButtonsSetTheSexAndThePanelColour) {
    ChartScope scope;
    // With this option on, the box 1/1 has a fixed sex and hides the buttons this test clicks.
    Projekt().ProbanKsiegaMalzenska = false;
    OpenEditor e(1, 1);
    // The panel starts grey while no sex is chosen and takes another colour for each sex.
    EXPECT_EQ(e.form.PanelColour(), 0xE6E6E6);
    e.form.SpeedButtonCorka->click();
    EXPECT_EQ(e.form.Osoba.Plec, 0);
    EXPECT_EQ(e.form.PanelColour(), 0xDADAFC);
    e.form.SpeedButtonSyn->click();
    EXPECT_EQ(e.form.Osoba.Plec, 1);
    // Choosing one sex must release the other button.
    EXPECT_FALSE(e.form.SpeedButtonCorka->isChecked());
    EXPECT_EQ(e.form.PanelColour(), 0xFFDFBF);
    // A save without a surname is refused, so one is needed before the click.
    e.form.AdvComboBoxNazwisko->setText("Kowalski");
    e.form.ButtonSave->click();
    EXPECT_EQ(Persons().FindPerson(1, 1)->Plec, 1);
}

TEST(PersonBoxEditor, AUnionSavedOnOnePartnerShowsOnTheOther) {
    ChartScope scope;
    Persons().Add(ChartPerson(2, 1, "Kowalski", 1));
    YV_Osoba wife = ChartPerson(3, 1, "Kowalska", 0);
    wife.Imie = "Anna";
    wife.Rodowe = "Nowak";
    Persons().Add(wife);
    {
        OpenEditor e(2, 1);
        EXPECT_EQ(e.form.AdvEditDaneWsp->text(), "Anna Kowalska z d. Nowak");
        // The union is typed in the husband's editor alone; the save has to write its date and
        // place to the wife's record as well.
        e.form.AdvEditZwData->setText("1900");
        e.form.AdvEditZwMiejsce->setText("Kraków");
        e.form.ButtonSave->click();
        EXPECT_EQ(e.form.result(), 1);
    }
    const YV_Osoba* w = Persons().FindPerson(3, 1);
    EXPECT_EQ(w->ZwData.Year(), 1900);
    EXPECT_EQ(w->ZwMsc, "Kraków");
    EXPECT_EQ(Persons().FindPerson(2, 1)->ZwData.Year(), 1900);

    OpenEditor e(3, 1);
    // The expected text comes from the same formatting as the field, so two empty texts would
    // agree too; the next check rules that out.
    EXPECT_EQ(e.form.AdvEditZwData->text(), Persons().FindPerson(2, 1)->ZwData.ToDisplayText(false, false));
    EXPECT_FALSE(e.form.AdvEditZwData->text().isEmpty());
    EXPECT_EQ(e.form.AdvEditZwMiejsce->text(), "Kraków");
    // The husband has no given name, and the text must not begin with a blank in its place.
    EXPECT_EQ(e.form.AdvEditDaneWsp->text(), "Kowalski");
}

TEST(PersonBoxEditor, DeleteOnlyAnExistingPerson) {
    ChartScope scope;
    {
        OpenEditor e(5, 1);
        EXPECT_FALSE(e.form.ButtonUsunOsobeBezRamki->isVisible());
        // click() works on a hidden button, as only a disabled one ignores it, so the handler does
        // run here and must end as a cancel.
        e.form.ButtonUsunOsobeBezRamki->click();  // even when reached, an empty box asks nothing
        EXPECT_EQ(e.form.result(), 2);
        EXPECT_FALSE(e.form.DeleteRequested);
    }
    // The same surname in two kinds of box: kind 1 offers one delete button and kind 3 the other.
    Persons().Add(ChartPerson(5, 1, "Nowak"));
    Persons().Add(ChartPerson(1, 3, "Nowak"));
    {
        OpenEditor e(5, 1);
        EXPECT_TRUE(e.form.ButtonUsunOsobeBezRamki->isVisible());
        EXPECT_FALSE(e.form.ButtonUsunOsobeRamke->isVisible());
        e.form.ButtonUsunOsobeBezRamki->click();
        EXPECT_EQ(e.form.result(), 1);
        EXPECT_TRUE(e.form.DeleteRequested);
    }
    OpenEditor e(1, 3);
    EXPECT_TRUE(e.form.ButtonUsunOsobeRamke->isVisible());
    EXPECT_FALSE(e.form.ButtonUsunOsobeBezRamki->isVisible());
    EXPECT_EQ(Persons().Count(), 2);  // deleting is the chart editor's work
}

TEST(PersonBoxEditor, InvalidInputStopsTheSaveWithItsMessage) {
    // One field is wrong in each case and the rest would pass, so the message and the focus can
    // only come from that field. The last member is the object name of the widget that must get
    // the focus.
    struct Case {
        QString surname, birth, death, unionDate;
        bool deceased;
        QString message;
        const char* focused;
    };
    const Case cases[] = {
        {"", "1900", "", "", false, "Pole [Nazwisko] musi być wypełnione!", "AdvComboBoxNazwisko"},
        {"Nowak", "abc", "", "", false, "Wpisz poprawną datę urodzenia!", "AdvComboBoxDataUr"},
        {"Nowak", "1900", "32.13.1950", "", true, "Wpisz poprawną datę śmierci!", "AdvEditDataSmierci"},
        {"Nowak", "1900", "", "xyz", false, "Wpisz poprawną datę zawarcia związku!", "AdvEditZwData"},
    };
    for (const Case& c : cases) {
        ChartScope scope;
        ScriptedAnswers answers;
        // A refused date is told with the forms a date is typed in.
        const QString forms = QStringLiteral("\n\n") + GetText("KOM_DATE_FORMS");
        EXPECT_TRUE(forms.contains("ok. 1840")) << forms.toStdString();
        OpenEditor e(4, 1);
        e.form.AdvComboBoxNazwisko->setText(c.surname);
        e.form.AdvComboBoxDataUr->setText(c.birth);
        // A death date is checked only for a deceased person, so without this click the third case
        // would be saved.
        if (c.deceased)
            e.form.CheckBoxOsobaZmarla->click();
        e.form.AdvEditDataSmierci->setText(c.death);
        e.form.AdvEditZwData->setText(c.unionDate);
        e.form.ButtonSave->click();
        // The message about the surname stands alone; those about dates end with the list of
        // accepted forms.
        EXPECT_EQ(answers.Texts(), QStringList{c.surname.isEmpty() ? c.message : c.message + forms});
        EXPECT_TRUE(e.form.isVisible()) << c.focused;
        EXPECT_EQ(Persons().Count(), 0) << c.focused;
        // focusWidget() tells the child that last took the focus within the form, even when the
        // window is not active. A null here has to stop the test, since the next line uses the
        // pointer.
        ASSERT_TRUE(e.form.focusWidget()) << c.focused;
        EXPECT_EQ(e.form.focusWidget()->objectName(), c.focused);
    }
}

// Dates typed as genealogists type them are taken as "about" dates.
TEST(PersonBoxEditor, ShortenedAboutDatesAreTaken) {
    // Blanks and the sign or word used make no difference: the five spellings must end in one and
    // the same stored text, without a message.
    for (const char* typed : {"ok. 1840", "ok 1840", "~1840", "około 1840", "~ 1840"}) {
        ChartScope scope;
        ScriptedAnswers answers;
        OpenEditor e(4, 1);
        e.form.AdvComboBoxNazwisko->setText("Nowak");
        e.form.AdvComboBoxDataUr->setText(QString::fromUtf8(typed));
        e.form.ButtonSave->click();
        EXPECT_TRUE(answers.Texts().isEmpty()) << typed << ": " << answers.Texts().join("|").toStdString();
        ASSERT_EQ(Persons().Count(), 1) << typed;
        EXPECT_EQ(Persons().GetPerson(0).UrData.ToStorageText(), "#700001840") << typed;
    }
}

TEST(PersonBoxEditor, DeathDataCountsOnlyForADeceasedPerson) {
    ChartScope scope;
    YV_Osoba p = ChartPerson(2, 1, "Nowak", 1);
    p.Zg = true;
    p.cZgData.ParseText("1950");
    p.ZgMsc = "Lwów";
    Persons().Add(p);
    OpenEditor e(2, 1);
    EXPECT_TRUE(e.form.AdvEditDataSmierci->isEnabled());
    // The person was stored as deceased, so this click clears the box and with it locks the death
    // fields.
    e.form.CheckBoxOsobaZmarla->click();
    EXPECT_FALSE(e.form.AdvEditDataSmierci->isEnabled());
    EXPECT_FALSE(e.form.AdvEditDataSmierciMiejsce->isEnabled());
    e.form.AdvEditDataSmierci->setText("not a date");  // no longer checked
    e.form.ButtonSave->click();
    EXPECT_EQ(e.form.result(), 1);
    const YV_Osoba* saved = Persons().FindPerson(2, 1);
    EXPECT_FALSE(saved->Zg);
    // The save empties the stored date and place rather than keeping the old values behind the
    // cleared box.
    EXPECT_TRUE(saved->cZgData.IsEmpty());
    EXPECT_EQ(saved->ZgMsc, "");
}

TEST(PersonBoxEditor, TypingAndKeys) {
    ChartScope scope;
    OpenEditor e(2, 1);
    // The first letter alone is raised: "jan maria" becomes "Jan maria".
    QTest::keyClicks(e.form.AdvComboBoxImie, "jan maria");
    EXPECT_EQ(e.form.AdvComboBoxImie->text(), "Jan maria");
    e.form.AdvComboBoxImie->selectAll();
    QTest::keyClicks(e.form.AdvComboBoxImie, "piotr");
    EXPECT_EQ(e.form.AdvComboBoxImie->text(), "Piotr");
    QTest::keyClicks(e.form.AdvComboBoxDataUr, "abc");  // dates keep their letters
    EXPECT_EQ(e.form.AdvComboBoxDataUr->text(), "abc");
    // The letters typed above are no date and would stop the save made with F3 below.
    e.form.AdvComboBoxDataUr->setText("1900");
    QTest::keyClicks(e.form.MemoNote, "notatka");
    EXPECT_EQ(e.form.MemoNote->toPlainText(), "Notatka");

    // Leaving the surname fills an empty maiden name.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.form));
    // The copy is made when the field loses the focus, and focus moves for real only in an active
    // window, hence the wait before this.
    e.form.AdvComboBoxNazwisko->setFocus();
    QTest::keyClicks(e.form.AdvComboBoxNazwisko, "nowak");
    QTest::keyClick(e.form.AdvComboBoxNazwisko, Qt::Key_Return);  // Enter moves on
    EXPECT_EQ(e.form.AdvComboBoxRodowe->text(), "Nowak");
    EXPECT_TRUE(e.form.isVisible());

    // F3 saves from within a field, as the save button does; Escape further down cancels.
    QTest::keyClick(e.form.AdvComboBoxImie, Qt::Key_F3);
    EXPECT_EQ(e.form.result(), 1);
    EXPECT_EQ(Persons().FindPerson(2, 1)->Imie, "Piotr");
    EXPECT_EQ(Persons().FindPerson(2, 1)->GetDescription(), "Notatka");
    EXPECT_EQ(Persons().FindPerson(2, 1)->UrData.Year(), 1900);

    OpenEditor again(2, 1);
    QTest::keyClick(again.form.AdvComboBoxImie, Qt::Key_Escape);
    EXPECT_EQ(again.form.result(), 2);
}

TEST(PersonBoxEditor, PhotoIsCopiedIntoTheProjectAndStaysAfterClosing) {
    ChartScope scope;
    // The media folder is worked out from the project's file name, so it has to be set before a
    // photo is added.
    Projekt().KsiegaFileName = scope.Path("Kowalscy.qvx");
    const QString source = scope.Path("Zdjecie.JPG");
    QImage photo(40, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(source, "JPG"));
    ScriptedAnswers answers;
    // Queued before the click, this answers the question for a file with the path of the photo.
    answers.Push(Msg::Ok, source);

    OpenEditor e(2, 1);
    EXPECT_TRUE(e.form.SpeedButtonZdjecieDodaj->isVisible());
    EXPECT_FALSE(e.form.SpeedButtonZdjecieUsun->isEnabled());
    e.form.SpeedButtonZdjecieDodaj->click();
    // The copy gets a prefix and small letters: "Zdjecie.JPG" is kept as "local_zdjecie.jpg".
    EXPECT_EQ(e.form.Osoba.Zdjecie, QStringList{"local_zdjecie.jpg"});
    EXPECT_FALSE(e.form.SpeedButtonZdjecieDodaj->isVisible());
    EXPECT_TRUE(e.form.SpeedButtonZdjecieUsun->isEnabled());
    const QString copy = ProjectMediaFolder(&Projekt(), Projekt().KsiegaFileName, false) + "/local_zdjecie.jpg";
    EXPECT_TRUE(QFile::exists(copy));
    // The photo has one colour, so the middle pixel of the box is enough to show that it was
    // drawn, at whatever scale.
    const QImage shown = e.form.PaintBoxMotyw->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).green(), QColor(Qt::darkGreen).green());

    e.form.Button4->click();  // closing without saving keeps the copied file
    EXPECT_EQ(e.form.result(), 2);
    EXPECT_EQ(Persons().Count(), 0);
    EXPECT_TRUE(QFile::exists(copy));

    OpenEditor withPhoto(2, 1);
    // Nothing was saved above, so this editor starts without a photo; it is put in by hand and the
    // button enabled to match. Removing it takes the name from the person and leaves the file.
    withPhoto.form.Osoba.AddPhoto("local_zdjecie.jpg");
    withPhoto.form.SpeedButtonZdjecieUsun->setEnabled(true);
    withPhoto.form.SpeedButtonZdjecieUsun->click();
    EXPECT_EQ(withPhoto.form.Osoba.GetPhotoCount(), 0);
    EXPECT_TRUE(QFile::exists(copy));
}

TEST(PersonBoxEditor, DatesShownInTheBoxesSurviveASave) {
    ChartScope scope;
    YV_Osoba p = ChartPerson(2, 1, "Nowak", 1);
    // Three shapes of date, a full day, a "before" year and a month with its year, go to text in
    // the fields and are parsed back by a save in which nothing was typed. Storage texts are
    // compared, so a lost day or a lost "before" would show.
    p.UrData.ParseText("12.03.1901");
    p.Zg = true;
    p.cZgData.ParseText("przed 1970");
    p.ZwData.ParseText("05.1925");
    Persons().Add(p);
    Persons().Add(ChartPerson(3, 1, "Nowakowa", 0));
    // Both partners get the same union date, so the couple agrees before the editor opens.
    Persons().FindPerson(3, 1)->ZwData = p.ZwData;
    OpenEditor e(2, 1);
    e.form.ButtonSave->click();
    ASSERT_EQ(e.form.result(), 1);
    const YV_Osoba* saved = Persons().FindPerson(2, 1);
    EXPECT_EQ(saved->UrData.ToStorageText(), p.UrData.ToStorageText());
    EXPECT_EQ(saved->cZgData.ToStorageText(), p.cZgData.ToStorageText());
    EXPECT_EQ(saved->ZwData.ToStorageText(), p.ZwData.ToStorageText());
}
