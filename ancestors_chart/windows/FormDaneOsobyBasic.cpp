/*
 * Edits the person of one chart box on a working copy, Osoba, so that nothing reaches the
 * project's persons before saving. SetPerson only notes which box is meant; the data is loaded
 * when the window is shown, through FormActivate and LoadPerson. Saving checks the fields, fills
 * the copy, stores it in the project and ends with result 1, while closing ends with 2. Deleting
 * also ends with 1 but only sets DeleteRequested, so the caller has to read that flag and remove
 * the person.
 */
#include "ancestors_chart/windows/FormDaneOsobyBasic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "ancestors_chart/PersonBoxRules.h"
#include "book/ChartPersonTexts.h"
#include "book/GFWachlarzDraw.h"
#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "core/Utils.h"
#include "core/windows/CheckAndFocus.h"
#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectMedia.h"

// Points to the first dialog created while none was registered. Further ones do not replace it,
// and only the registered one clears it when destroyed.
TFormDaneOsobyBasic* FormDaneOsobyBasic = nullptr;

namespace {

// The panel behind the person's fields: white fading into the sex colour.
class SexColourPanel : public QWidget {
public:
    explicit SexColourPanel(QWidget* parent) : QWidget(parent) {}
    // Setting the colour does not repaint by itself; applySexColour calls update afterwards.
    int Colour = 0xE6E6E6;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor::fromRgba(MakeGdiplusColor(Colour, 255)));
        painter.fillRect(rect(), gradient);
    }
};

// The photo of the box, fitted on white.
class PhotoPaintBox : public QWidget {
public:
    // The path is asked for at each repaint, so after a photo is added or removed an update of the
    // widget is enough.
    PhotoPaintBox(QWidget* parent, std::function<QString()> photo) : QWidget(parent), photo_(std::move(photo)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        DrawPhotoInRect(painter, 0, 0, width(), height(), 8, true, photo_(), 0xFFFFFF, false);
    }

private:
    std::function<QString()> photo_;
};

QLabel* fieldLabel(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// True for one printable character without Ctrl, Alt or Meta: "a" and a space count, Ctrl+A does
// not, and F3 carries no text at all. Shift is allowed.
bool isTypedCharacter(const QKeyEvent* key) {
    const QString text = key->text();
    return text.size() == 1 && text.at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

TFormDaneOsobyBasic::TFormDaneOsobyBasic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDaneOsobyBasic"));
    setWindowTitle(QStringLiteral("Edycja danych"));
    buildWindow();
    if (!FormDaneOsobyBasic)
        FormDaneOsobyBasic = this;
}

TFormDaneOsobyBasic::~TFormDaneOsobyBasic() {
    if (FormDaneOsobyBasic == this)
        FormDaneOsobyBasic = nullptr;
}

void TFormDaneOsobyBasic::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    LabelTytul = new QLabel(QStringLiteral("Edycja danych"), this);
    LabelTytul->setObjectName(QStringLiteral("LabelTytul"));
    QFont titleFont = LabelTytul->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    LabelTytul->setFont(titleFont);
    layout->addWidget(LabelTytul);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* panel = new SexColourPanel(this);
    // applySexColour casts PanelDane back to SexColourPanel without a check, so it must stay an
    // object of that class.
    PanelDane = panel;
    PanelDane->setObjectName(QStringLiteral("PanelDane"));
    body->addWidget(PanelDane, 1);
    auto* grid = new QGridLayout(PanelDane);

    LabelRelacja = new QLabel(PanelDane);
    LabelRelacja->setObjectName(QStringLiteral("LabelRelacja"));
    MarkAsDataText(LabelRelacja);
    grid->addWidget(LabelRelacja, 0, 0, 1, 4);

    AdvComboBoxImie = lineEdit("AdvComboBoxImie", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Imiona"), AdvComboBoxImie, PanelDane), 1, 0);
    grid->addWidget(AdvComboBoxImie, 1, 1, 1, 3);
    AdvComboBoxNazwisko = lineEdit("AdvComboBoxNazwisko", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Nazwisko"), AdvComboBoxNazwisko, PanelDane), 2, 0);
    grid->addWidget(AdvComboBoxNazwisko, 2, 1, 1, 3);
    AdvEditSufiks = lineEdit("AdvEditSufiks", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Sufiks"), AdvEditSufiks, PanelDane), 3, 0);
    grid->addWidget(AdvEditSufiks, 3, 1);
    AdvComboBoxRodowe = lineEdit("AdvComboBoxRodowe", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Nazwisko rodowe"), AdvComboBoxRodowe, PanelDane), 4, 0);
    grid->addWidget(AdvComboBoxRodowe, 4, 1, 1, 3);

    auto* sexRow = new QHBoxLayout;
    SpeedButtonSyn = new QToolButton(PanelDane);
    SpeedButtonSyn->setObjectName(QStringLiteral("SpeedButtonSyn"));
    SpeedButtonCorka = new QToolButton(PanelDane);
    SpeedButtonCorka->setObjectName(QStringLiteral("SpeedButtonCorka"));
    for (QToolButton* b : {SpeedButtonSyn, SpeedButtonCorka}) {
        // The two buttons are independent for Qt. SetSex keeps them opposed and also checks a
        // button again when a click on it has just switched it off.
        b->setCheckable(true);
        b->setMinimumWidth(110);
        MarkAsDataText(b);  // captions come from the language table as the box needs them
        sexRow->addWidget(b);
    }
    sexRow->addStretch();
    grid->addLayout(sexRow, 5, 1, 1, 3);

    AdvComboBoxDataUr = lineEdit("AdvComboBoxDataUr", PanelDane);
    AdvComboBoxDataUrMiejsce = lineEdit("AdvComboBoxDataUrMiejsce", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Data urodzenia"), AdvComboBoxDataUr, PanelDane), 6, 0);
    grid->addWidget(AdvComboBoxDataUr, 6, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Miejsce"), AdvComboBoxDataUrMiejsce, PanelDane), 6, 2);
    grid->addWidget(AdvComboBoxDataUrMiejsce, 6, 3);

    CheckBoxOsobaZmarla = new QCheckBox(QStringLiteral("Osoba zmarła"), PanelDane);
    CheckBoxOsobaZmarla->setObjectName(QStringLiteral("CheckBoxOsobaZmarla"));
    grid->addWidget(CheckBoxOsobaZmarla, 7, 1, 1, 3);
    AdvEditDataSmierci = lineEdit("AdvEditDataSmierci", PanelDane);
    AdvEditDataSmierciMiejsce = lineEdit("AdvEditDataSmierciMiejsce", PanelDane);
    grid->addWidget(fieldLabel(QStringLiteral("Data zgonu"), AdvEditDataSmierci, PanelDane), 8, 0);
    grid->addWidget(AdvEditDataSmierci, 8, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Miejsce"), AdvEditDataSmierciMiejsce, PanelDane), 8, 2);
    grid->addWidget(AdvEditDataSmierciMiejsce, 8, 3);

    AdvGroupBoxWsp = new QGroupBox(QStringLiteral(" Współmałżonek/a "), PanelDane);
    AdvGroupBoxWsp->setObjectName(QStringLiteral("AdvGroupBoxWsp"));
    auto* unionGrid = new QGridLayout(AdvGroupBoxWsp);
    AdvEditDaneWsp = lineEdit("AdvEditDaneWsp", AdvGroupBoxWsp);
    // The partner's name comes from the partner's own box and is changed there.
    AdvEditDaneWsp->setReadOnly(true);
    unionGrid->addWidget(fieldLabel(QStringLiteral("Imię i nazwisko"), AdvEditDaneWsp, AdvGroupBoxWsp), 0, 0);
    unionGrid->addWidget(AdvEditDaneWsp, 0, 1, 1, 3);
    AdvEditZwData = lineEdit("AdvEditZwData", AdvGroupBoxWsp);
    AdvEditZwMiejsce = lineEdit("AdvEditZwMiejsce", AdvGroupBoxWsp);
    unionGrid->addWidget(fieldLabel(QStringLiteral("Data zawarcia związku"), AdvEditZwData, AdvGroupBoxWsp), 1, 0);
    unionGrid->addWidget(AdvEditZwData, 1, 1);
    unionGrid->addWidget(fieldLabel(QStringLiteral("Miejsce"), AdvEditZwMiejsce, AdvGroupBoxWsp), 1, 2);
    unionGrid->addWidget(AdvEditZwMiejsce, 1, 3);
    grid->addWidget(AdvGroupBoxWsp, 9, 0, 1, 4);

    MemoNote = new QPlainTextEdit(PanelDane);
    MemoNote->setObjectName(QStringLiteral("MemoNote"));
    // Tab leaves the note for the next field instead of being typed into it.
    MemoNote->setTabChangesFocus(true);
    grid->addWidget(fieldLabel(QStringLiteral("Notatki"), MemoNote, PanelDane), 10, 0, Qt::AlignTop);
    grid->addWidget(MemoNote, 10, 1, 1, 3);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* photoColumn = new QVBoxLayout;
    // Reads the working copy, so a photo that is not saved yet shows already.
    PaintBoxMotyw = new PhotoPaintBox(this, [this] { return Osoba.GetPhotoPath(false); });
    PaintBoxMotyw->setObjectName(QStringLiteral("PaintBoxMotyw"));
    PaintBoxMotyw->setFixedSize(190, 230);
    photoColumn->addWidget(PaintBoxMotyw);
    auto* photoButtons = new QHBoxLayout;
    SpeedButtonZdjecieDodaj = new QPushButton(QStringLiteral("Wstaw"), this);
    SpeedButtonZdjecieDodaj->setObjectName(QStringLiteral("SpeedButtonZdjecieDodaj"));
    SpeedButtonZdjecieUsun = new QPushButton(QStringLiteral("Usuń"), this);
    SpeedButtonZdjecieUsun->setObjectName(QStringLiteral("SpeedButtonZdjecieUsun"));
    photoButtons->addWidget(SpeedButtonZdjecieDodaj);
    photoButtons->addWidget(SpeedButtonZdjecieUsun);
    photoColumn->addLayout(photoButtons);
    photoColumn->addStretch();
    body->addLayout(photoColumn);

    auto* buttons = new QHBoxLayout;
    ButtonUsunOsobeBezRamki = new QPushButton(QStringLiteral("Usuń osobę"), this);
    ButtonUsunOsobeBezRamki->setObjectName(QStringLiteral("ButtonUsunOsobeBezRamki"));
    ButtonUsunOsobeRamke = new QPushButton(QStringLiteral("Usuń osobę i ramkę"), this);
    ButtonUsunOsobeRamke->setObjectName(QStringLiteral("ButtonUsunOsobeRamke"));
    ButtonSave = new QPushButton(QStringLiteral("F3 - Zapisz"), this);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    buttons->addWidget(ButtonUsunOsobeBezRamki);
    buttons->addWidget(ButtonUsunOsobeRamke);
    buttons->addStretch();
    buttons->addWidget(ButtonSave);
    buttons->addWidget(Button4);
    layout->addLayout(buttons);
    // Enter moves between the fields; it never presses a button.
    for (QPushButton* b : {SpeedButtonZdjecieDodaj, SpeedButtonZdjecieUsun, ButtonUsunOsobeBezRamki,
                           ButtonUsunOsobeRamke, ButtonSave, Button4})
        b->setAutoDefault(false);

    // The event filter gives these fields their capital first letter and the move on Enter. The
    // dates, the suffix and the partner's name are not watched.
    for (QWidget* w : {static_cast<QWidget*>(AdvComboBoxImie), static_cast<QWidget*>(AdvComboBoxNazwisko),
                       static_cast<QWidget*>(AdvComboBoxRodowe), static_cast<QWidget*>(AdvComboBoxDataUrMiejsce),
                       static_cast<QWidget*>(AdvEditDataSmierciMiejsce), static_cast<QWidget*>(AdvEditZwMiejsce),
                       static_cast<QWidget*>(MemoNote)})
        w->installEventFilter(this);

    // In Plec 1 is male and 0 female; another value, such as the preset 2, leaves the sex open.
    connect(SpeedButtonSyn, &QToolButton::clicked, this, [this] { SetSex(1); });
    connect(SpeedButtonCorka, &QToolButton::clicked, this, [this] { SetSex(0); });
    // The clicked signal does not fire when code sets the box, so LoadPerson calls DeceasedClick
    // itself after filling it in.
    connect(CheckBoxOsobaZmarla, &QCheckBox::clicked, this, &TFormDaneOsobyBasic::DeceasedClick);
    connect(SpeedButtonZdjecieDodaj, &QPushButton::clicked, this, &TFormDaneOsobyBasic::AddPhotoClick);
    connect(SpeedButtonZdjecieUsun, &QPushButton::clicked, this, &TFormDaneOsobyBasic::RemovePhotoClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormDaneOsobyBasic::ButtonSaveClick);
    // Result 2 means closed without saving; saving and a requested deletion both give 1.
    connect(Button4, &QPushButton::clicked, this, [this] { done(2); });
    connect(ButtonUsunOsobeBezRamki, &QPushButton::clicked, this, &TFormDaneOsobyBasic::DeleteClick);
    connect(ButtonUsunOsobeRamke, &QPushButton::clicked, this, &TFormDaneOsobyBasic::DeleteClick);

    resize(720, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// ---- Preparing and loading -----------------------------------------------------

void TFormDaneOsobyBasic::SetPerson(qint64 number, int kind) {
    // Call this before showing the window. It clears the deletion flag of an earlier use and marks
    // the data as due for loading; the fields still hold the previous person until then.
    DeleteRequested = false;
    Numer = number;
    Typ = kind;
    UnionGroupShown = PersonBoxRules::UnionGroupShown(number, kind, Projekt().ProbanKsiegaMalzenska);
    // In the row, -1 asks for a new person at the end: with a count of 3 the new number is 4.
    if (kind == YV_Osoba::KindChildrenRow && number == -1)
        Numer = Projekt().OsobyWykresu.CountChildren() + 1;
    LoadPending = true;
}

void TFormDaneOsobyBasic::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Loads once for each SetPerson. When the window is hidden and shown again without a new call,
// what the user has typed stays.
void TFormDaneOsobyBasic::FormActivate() {
    if (!LoadPending)
        return;
    LoadPerson();
    if (AdvComboBoxImie->isEnabled() && AdvComboBoxImie->isVisible())
        AdvComboBoxImie->setFocus();
    LoadPending = false;
}

// takeBoxPerson has to run first because the other steps read Osoba. DeceasedClick follows
// showPersonData, since it takes its state from the check box filled there.
void TFormDaneOsobyBasic::LoadPerson() {
    takeBoxPerson();
    showSexButtons();
    showPersonData();
    DeceasedClick();
    updatePhotoButtons();
    PaintBoxMotyw->update();
    applySexColour();
}

void TFormDaneOsobyBasic::takeBoxPerson() {
    GF_WachlarzProjekt& project = Projekt();
    // Emptied first so that nothing of the previous person is left. The kind and number are the
    // key under which a new person is added on saving; for a box already filled, the copy below
    // overwrites them.
    Osoba.Clear();
    Osoba.Type = Typ;
    Osoba.Numer = Numer;

    AdvGroupBoxWsp->setVisible(UnionGroupShown);
    AdvEditZwData->clear();
    AdvEditZwMiejsce->clear();
    AdvEditDaneWsp->clear();

    // Null means that the box is empty, and then neither delete button is shown. In the row a
    // person can only be deleted together with the frame, elsewhere only without it.
    const YV_Osoba* p = project.OsobyWykresu.FindPerson(Numer, Typ);
    ButtonUsunOsobeRamke->setVisible(p && Typ == YV_Osoba::KindChildrenRow);
    ButtonUsunOsobeBezRamki->setVisible(p && Typ != YV_Osoba::KindChildrenRow);
    if (p)
        Osoba = *p;
    else
        Osoba.Plec = PersonBoxRules::PresetSex(Numer, Typ, project.ProbanKsiegaMalzenska);
    // A box that points to an ancestor's first box holds no data: it opens
    // empty, and a person saved in it takes the pointer's place.
    Osoba.NumerPierwszegoWystapienia = -1;
    Osoba.TypPierwszegoWystapienia = -1;
}

void TFormDaneOsobyBasic::showSexButtons() {
    const GF_WachlarzProjekt& project = Projekt();
    const PersonBoxRules::SexButtons sexButtons =
        PersonBoxRules::SexButtonsFor(Numer, Typ, project.ProbanKsiegaMalzenska, project.ProbantAddRodzenstwo);
    // With a sex other than 0 or 1 both buttons stay up.
    SpeedButtonCorka->setChecked(Osoba.Plec == 0);
    SpeedButtonSyn->setChecked(Osoba.Plec == 1);
    SpeedButtonCorka->setVisible(sexButtons.Shown);
    SpeedButtonSyn->setVisible(sexButtons.Shown);
    // The caption keys are looked up only when the buttons show; while hidden, the buttons keep
    // their earlier texts.
    if (sexButtons.Shown) {
        SpeedButtonCorka->setText(GetText(sexButtons.FemaleKey));
        SpeedButtonSyn->setText(GetText(sexButtons.MaleKey));
    }
    LabelRelacja->setText(QString());
}

void TFormDaneOsobyBasic::showPersonData() {
    GF_WachlarzProjekt& project = Projekt();
    AdvComboBoxImie->setText(Osoba.Imie);
    AdvComboBoxDataUrMiejsce->setText(Osoba.UrMsc);
    AdvComboBoxDataUr->setText(Osoba.UrData.ToDisplayText(false, false));
    AdvEditDataSmierci->setText(Osoba.cZgData.ToDisplayText(false, false));
    AdvEditDataSmierciMiejsce->setText(Osoba.ZgMsc);
    AdvEditZwData->setText(Osoba.ZwData.ToDisplayText(false, false));
    AdvEditZwMiejsce->setText(Osoba.ZwMsc);
    // The union is shown from the spouse's box where the chart has one.
    if (const YV_Osoba* q = project.OsobyWykresu.FindChartSpouse(Numer, Typ, project.ProbanKsiegaMalzenska)) {
        // Replaces the box's own union data set just above, which remains only when the chart has
        // no spouse for this box. The partner's name stays empty in that case.
        AdvEditZwData->setText(q->ZwData.ToDisplayText(false, false));
        AdvEditZwMiejsce->setText(q->ZwMsc);
        AdvEditDaneWsp->setText(ChartPersonName(*q));
    }
    AdvComboBoxNazwisko->setText(Osoba.Nazwisko);
    AdvEditSufiks->setText(Osoba.Sufiks);
    AdvComboBoxRodowe->setText(Osoba.Rodowe);
    CheckBoxOsobaZmarla->setChecked(Osoba.Zg);
    MemoNote->setPlainText(Osoba.GetDescription());
}

// ---- Saving and deleting ----------------------------------------------------------

bool TFormDaneOsobyBasic::parseDate(QLineEdit* box, __VKData& date, const QString& messageKey) {
    // The message tells the forms a date can be typed in.
    return CheckAndFocus(box, GetText(messageKey) + QStringLiteral("\n\n") + GetText(QStringLiteral("KOM_DATE_FORMS")),
                         date.ParseText(box->text()) != -1);
}

// The checks run from top to bottom and the first failure leaves the window open. The surname is
// the one text that may not be empty; a date is refused when ParseText returns -1.
void TFormDaneOsobyBasic::ButtonSaveClick() {
    if (!CheckAndFocus(AdvComboBoxNazwisko, GetText(QStringLiteral("KOM_ENTER_VALID_NAME")),
                       !AdvComboBoxNazwisko->text().isEmpty()))
        return;
    // The date is parsed straight into the working copy. If a later check fails, Osoba already
    // holds the new birth date, but the project does not.
    if (!parseDate(AdvComboBoxDataUr, Osoba.UrData, QStringLiteral("KOM_ENTER_VALID_DATA_UR")))
        return;
    const bool deceased = CheckBoxOsobaZmarla->isChecked();
    // The date of death is parsed only for a deceased person, so text left in the disabled field
    // cannot block saving.
    if (deceased && !parseDate(AdvEditDataSmierci, Osoba.cZgData, QStringLiteral("KOM_ENTER_VALID_DATA_SMIERCI")))
        return;
    // Where the union group is hidden its fields are not read, and Osoba keeps the union data it
    // was loaded with.
    if (UnionGroupShown && !parseDate(AdvEditZwData, Osoba.ZwData, QStringLiteral("KOM_ENTER_VALID_DATA_ZWIAZKU")))
        return;

    // The remaining fields need no check and are taken over only once all the dates have passed.
    Osoba.Imie = AdvComboBoxImie->text();
    Osoba.UrMsc = AdvComboBoxDataUrMiejsce->text();
    Osoba.Zg = deceased;
    if (deceased) {
        Osoba.ZgMsc = AdvEditDataSmierciMiejsce->text();
    } else {
        // With the box unticked, the date and place of death are dropped, even if they still stand
        // in the fields.
        Osoba.cZgData.Clear();
        Osoba.ZgMsc.clear();
    }
    Osoba.Nazwisko = AdvComboBoxNazwisko->text();
    Osoba.Sufiks = AdvEditSufiks->text().trimmed();
    Osoba.Rodowe = AdvComboBoxRodowe->text();
    Osoba.SetDescription(MemoNote->toPlainText());
    if (UnionGroupShown)
        Osoba.ZwMsc = AdvEditZwMiejsce->text();

    GF_WachlarzProjekt& project = Projekt();
    YV_Baza& persons = project.OsobyWykresu;
    // A filled box is overwritten in place. An empty one gets a new person under the kind and
    // number that takeBoxPerson set.
    if (YV_Osoba* p = persons.FindPerson(Numer, Typ))
        *p = Osoba;
    else
        persons.Add(Osoba);
    if (UnionGroupShown) {
        // The union is written to the partner's box too, because showPersonData prefers the
        // partner's data and would otherwise show the old values next time. The result of
        // ParseText needs no test: the same text was accepted above.
        if (YV_Osoba* q = persons.FindChartSpouse(Numer, Typ, project.ProbanKsiegaMalzenska)) {
            q->ZwData.ParseText(AdvEditZwData->text());
            q->ZwMsc = AdvEditZwMiejsce->text();
        }
    }
    done(1);
}

// Removes nothing itself. With a person in the box it leaves the deletion to the caller; for an
// empty box it ends like closing, as there is nothing to delete.
void TFormDaneOsobyBasic::DeleteClick() {
    if (Projekt().OsobyWykresu.FindPerson(Numer, Typ)) {
        DeleteRequested = true;
        done(1);
    } else {
        done(2);
    }
}

// ---- Photo -------------------------------------------------------------------------

void TFormDaneOsobyBasic::updatePhotoButtons() {
    // The window handles one photo at a time: adding is offered only while there is none, and
    // removing is greyed out rather than hidden.
    const bool hasPhoto = Osoba.GetPhotoCount() > 0;
    SpeedButtonZdjecieDodaj->setVisible(!hasPhoto);
    SpeedButtonZdjecieUsun->setEnabled(hasPhoto);
}

void TFormDaneOsobyBasic::AddPhotoClick() {
    const QString file = Msg::AskOpenFile(QStringLiteral("Wstaw"), GetText(QStringLiteral("PLIKI_GRAFICZNE_FILTR")));
    // Cancelling the file dialog leaves the person unchanged.
    if (file.isEmpty())
        return;
    const GF_WachlarzProjekt& project = Projekt();
    const QString folder = ProjectMediaFolder(&project, project.KsiegaFileName, true);
    // The file goes to the project's folder at once, but its path is added only to the working
    // copy; the person in the project gets the photo on saving.
    Osoba.AddPhoto(CopyPhotoToProjectFolder(file, folder));
    updatePhotoButtons();
    PaintBoxMotyw->update();
}

void TFormDaneOsobyBasic::RemovePhotoClick() {
    if (Osoba.GetPhotoCount() > 0)
        Osoba.RemovePhoto(0);  // the copied file stays in the media folder
    // The buttons follow the number of photos left, so if the person had several, removing stays
    // possible.
    updatePhotoButtons();
    PaintBoxMotyw->update();
}

// ---- Small handlers ----------------------------------------------------------------

void TFormDaneOsobyBasic::DeceasedClick() {
    // Only enables or disables the two fields. Their text stays, so ticking the box again brings
    // it back; ButtonSaveClick is what discards it.
    const bool on = CheckBoxOsobaZmarla->isChecked();
    AdvEditDataSmierci->setEnabled(on);
    AdvEditDataSmierciMiejsce->setEnabled(on);
}

// Changes the working copy and recolours the panel at once; the sex reaches the project on saving.
void TFormDaneOsobyBasic::SetSex(int sex) {
    Osoba.Plec = sex;
    SpeedButtonSyn->setChecked(sex == 1);
    SpeedButtonCorka->setChecked(sex == 0);
    applySexColour();
}

void TFormDaneOsobyBasic::applySexColour() {
    const GF_WachlarzDraw& engine = WachlarzDraw();
    // The colours are read from the drawing engine each time, so the panel matches the frames of
    // the chart. A sex other than 0 or 1 takes the colour for unknown.
    panelColour_ = Osoba.Plec == 0   ? engine.FrameColourFemale
                   : Osoba.Plec == 1 ? engine.FrameColourMale
                                     : engine.FrameColourUnknown;
    static_cast<SexColourPanel*>(PanelDane)->Colour = panelColour_;
    PanelDane->update();
    CheckBoxOsobaZmarla->update();
}

void TFormDaneOsobyBasic::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3) {
        // Goes through the button's click, so F3 takes the same path as the mouse and does nothing
        // while the button is disabled.
        if (ButtonSave->isEnabled())
            ButtonSave->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // QDialog itself would end with result 0 on Escape; this gives the same 2 as the close
        // button.
        done(2);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true swallows the key, false lets the field handle it as usual. Apart from leaving the
// surname, only key presses are of interest here.
bool TFormDaneOsobyBasic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == AdvComboBoxNazwisko) {
        // Leaving the surname proposes it as the birth name, but only while that is empty, so an
        // entered one is never overwritten. The field must still see the event, hence false.
        if (AdvComboBoxRodowe->text().isEmpty())
            AdvComboBoxRodowe->setText(AdvComboBoxNazwisko->text());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == MemoNote) {
        if (key->key() == Qt::Key_Escape) {
            done(2);
            return true;
        }
        const QString text = MemoNote->toPlainText();
        // Enter in an empty note moves on to the next control. Once there is text, it starts a new
        // line as usual.
        if (enter && text.isEmpty()) {
            focusNextChild();
            return true;
        }
        const QTextCursor cursor = MemoNote->textCursor();
        // The whole note counts as selected when the selection runs from 0 to its length, for
        // "abc" from 0 to 3. The next typed character then replaces everything and so is a first
        // letter again.
        const bool allSelected = cursor.selectionStart() == 0 && cursor.selectionEnd() == text.size();
        if (isTypedCharacter(key) && (text.isEmpty() || allSelected)) {
            // insertPlainText replaces the selection, so both cases end with the capital as the
            // only text.
            MemoNote->insertPlainText(key->text().toUpper());
            return true;
        }
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Besides the note only line edits are handled; keys of another watched widget would pass
    // unchanged.
    if (!edit)
        return false;
    if (enter) {
        focusNextChild();
        return true;
    }
    // Capitalises only the character that starts the text: typing "kowalski" into an empty or
    // fully selected field gives "Kowalski". Later characters go in as typed, and existing text is
    // not altered.
    if (isTypedCharacter(key) && (edit->text().isEmpty() || edit->selectedText() == edit->text())) {
        // insert first deletes the selected text, so a fully selected field is replaced and not
        // extended.
        edit->insert(key->text().toUpper());
        return true;
    }
    return false;
}
