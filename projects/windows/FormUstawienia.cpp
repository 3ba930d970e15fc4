/*
 * Carries the program-wide settings into a set of controls and back. Showing the window leads
 * through FormActivate to LoadControls, and "OK" and "Zastosuj" lead to SaveControls; until then
 * edits live only in the controls. The Shown flag limits loading to once per showing, and done()
 * resets it. The data folder is the one setting that can be refused: applyDataFolder tries it,
 * reports a failure and puts the former folder back, while the other settings are taken straight
 * from their controls.
 */
#include "projects/windows/FormUstawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/Utils.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/ProgramStartup.h"

TFormUstawienia* FormUstawienia = nullptr;

namespace {

QComboBox* makeList(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // An editable box accepts values beyond its list. LoadControls depends on this too:
    // setCurrentText on a fixed list would ignore a stored text that is not among the items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(16);
    box->addItems(items);
    return box;
}

QCheckBox* makeCheck(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* makeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default otherwise, and Enter in an edit would press one of
    // them, saving the settings or opening a file dialog.
    button->setAutoDefault(false);
    return button;
}

// The caption of a form row whose field holds several controls: it labels
// the one named as its buddy.
QLabel* makeLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// An edit with its "Zmień ..." button on one row.
QWidget* withButton(QLineEdit* edit, QPushButton* button, QWidget* parent) {
    // The edit and button end up as children of the row widget, not of the group box. Code that
    // looks for the form through an edit's parentWidget() therefore finds it only for fields added
    // to the form directly.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    button->setParent(row);
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    return row;
}

}  // namespace

TFormUstawienia::TFormUstawienia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormUstawienia"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    // The controls exist before the window is registered below, so whoever finds the global
    // pointer set finds them created.
    buildWindow();
    if (!FormUstawienia)
        FormUstawienia = this;
}

// A window that was not the registered one leaves the pointer alone.
TFormUstawienia::~TFormUstawienia() {
    if (FormUstawienia == this)
        FormUstawienia = nullptr;
}

// Creates and connects the controls but gives them no settings values; those come with each
// showing, so changes made to the settings in between are picked up.
void TFormUstawienia::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("TabSheetUstawienia"));
    auto* pageLayout = new QVBoxLayout(page);
    PageControl->addTab(page, QStringLiteral("Ustawienia programu"));
    layout->addWidget(PageControl);

    GroupFoldery = new QGroupBox(QStringLiteral("  Foldery  "), page);
    GroupFoldery->setObjectName(QStringLiteral("GroupFoldery"));
    auto* folders = new QFormLayout(GroupFoldery);
    AdvEditProjektFolder = makeEdit("AdvEditProjektFolder", GroupFoldery);
    AdvGlowButton3 = makeButton(QStringLiteral("Zmień ..."), "AdvGlowButton3", GroupFoldery);
    folders->addRow(makeLabel(QStringLiteral("Dane programu"), AdvEditProjektFolder, GroupFoldery),
                    withButton(AdvEditProjektFolder, AdvGlowButton3, GroupFoldery));
    pageLayout->addWidget(GroupFoldery);

    GroupPlikDanych = new QGroupBox(QStringLiteral("  Domyślny plik z danymi genealogicznymi  "), page);
    GroupPlikDanych->setObjectName(QStringLiteral("GroupPlikDanych"));
    auto* dataFile = new QFormLayout(GroupPlikDanych);
    AdvEditPlikDaneVKGlobal = makeEdit("AdvEditPlikDaneVKGlobal", GroupPlikDanych);
    AdvEditPlikDaneVKGlobal->setToolTip(QStringLiteral("Źródło danych genealogicznych"));
    AdvGlowButtonPlikVK = makeButton(QStringLiteral("Zmień ..."), "AdvGlowButtonPlikVK", GroupPlikDanych);
    dataFile->addRow(
        makeLabel(QStringLiteral("Plik VK lub GEDCOM (*.vk, *.ged)"), AdvEditPlikDaneVKGlobal, GroupPlikDanych),
        withButton(AdvEditPlikDaneVKGlobal, AdvGlowButtonPlikVK, GroupPlikDanych));
    AdvOfficeCheckBoxWczytajMscZMiejsc =
        makeCheck(QStringLiteral("Wczytaj nazwy miejscowości z bazy miejsc (tylko plik VK)"),
                  "AdvOfficeCheckBoxWczytajMscZMiejsc", GroupPlikDanych);
    dataFile->addRow(AdvOfficeCheckBoxWczytajMscZMiejsc);
    pageLayout->addWidget(GroupPlikDanych);

    GroupDaty = new QGroupBox(QStringLiteral("  Daty  "), page);
    GroupDaty->setObjectName(QStringLiteral("GroupDaty"));
    auto* dates = new QFormLayout(GroupDaty);
    AdvComboBoxFormatDat = makeList("AdvComboBoxFormatDat",
                                    {"dd-MMM-yyyy", "dd-MM-yyyy", "d-MM-yyyy", "d MMM yyyy", "d-MMM-yyyy",
                                     "MM-dd-yyyy", "MM/dd/yyyy", "MMM d, yyyy", "yyyy"},
                                    GroupDaty);
    // Given a plain text, the form creates the row's label itself. applyEditionVisibility later
    // has to ask the form for such labels, as no member holds them.
    dates->addRow(QStringLiteral("Format daty"), AdvComboBoxFormatDat);
    AdvOfficeCheckBoxRokDodajR =
        makeCheck(QStringLiteral("Dodaj końcówkę [ r.] do roku"), "AdvOfficeCheckBoxRokDodajR", GroupDaty);
    dates->addRow(AdvOfficeCheckBoxRokDodajR);
    // The trailing space in "ur. " belongs to the value: SaveControls stores the box's text
    // untrimmed. The same holds for the two lists below.
    AdvComboBoxPrefiksDataUr = makeList("AdvComboBoxPrefiksDataUr", {"", "*", "ur. "}, GroupDaty);
    dates->addRow(QStringLiteral("Ideogramy dla: daty urodzenia"), AdvComboBoxPrefiksDataUr);
    AdvComboBoxPrefiksDataZg = makeList("AdvComboBoxPrefiksDataZg", {"", "+", "zm. "}, GroupDaty);
    dates->addRow(QStringLiteral("daty zgonu"), AdvComboBoxPrefiksDataZg);
    // No blank entry is offered here, unlike the two lists above, but a blank text can still be
    // entered by hand and is saved as such.
    AdvComboBoxPrefiksDataZw = makeList("AdvComboBoxPrefiksDataZw", {"oo ", "zw. "}, GroupDaty);
    dates->addRow(QStringLiteral("daty związku"), AdvComboBoxPrefiksDataZw);
    AdvEditPrefixMiejscePochowku = makeEdit("AdvEditPrefixMiejscePochowku", GroupDaty);
    dates->addRow(QStringLiteral("Prefiks dla miejsca pochówku"), AdvEditPrefixMiejscePochowku);
    pageLayout->addWidget(GroupDaty);

    GroupOgolne = new QGroupBox(QStringLiteral("  Ogólne  "), page);
    GroupOgolne->setObjectName(QStringLiteral("GroupOgolne"));
    auto* general = new QFormLayout(GroupOgolne);
    AdvOfficeCheckBoxAutoNowaWersja = makeCheck(QStringLiteral("Automatycznie sprawdzaj, czy jest nowa wersja"),
                                                "AdvOfficeCheckBoxAutoNowaWersja", GroupOgolne);
    general->addRow(AdvOfficeCheckBoxAutoNowaWersja);
    AdvOfficeCheckBoxSkalujZdjecia =
        makeCheck(QStringLiteral("Automatycznie skaluj zdjęcia do tych samych rozmiarów na wydruku"),
                  "AdvOfficeCheckBoxSkalujZdjecia", GroupOgolne);
    general->addRow(AdvOfficeCheckBoxSkalujZdjecia);
    AdvEditAutor = makeEdit("AdvEditAutor", GroupOgolne);
    general->addRow(QStringLiteral("Autor"), AdvEditAutor);
    pageLayout->addWidget(GroupOgolne);

    // Kept off the page: the width is loaded and saved, but not offered.
    GroupZdjecia = new QGroupBox(QStringLiteral("  Zdjęcia  "), page);
    GroupZdjecia->setObjectName(QStringLiteral("GroupZdjecia"));
    auto* photos = new QFormLayout(GroupZdjecia);
    AdvTextSzerokoscZdjeciOsob = makeEdit("AdvTextSzerokoscZdjeciOsob", GroupZdjecia);
    photos->addRow(QStringLiteral("Domyślna szerokość"), AdvTextSzerokoscZdjeciOsob);
    // The group is a child of the page without a place in its layout; unless hidden, it would be
    // drawn at the page's corner over the first group.
    GroupZdjecia->setVisible(false);
    // Takes up the spare height, so the groups stay together at the top of the page.
    pageLayout->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    AdvGlowButtonOK = makeButton(QStringLiteral("OK"), "AdvGlowButtonOK", this);
    AdvGlowButtonZastosuj = makeButton(QStringLiteral("Zastosuj"), "AdvGlowButtonZastosuj", this);
    AdvGlowButtonAnuluj = makeButton(QStringLiteral("Zamknij"), "AdvGlowButtonAnuluj", this);
    bottom->addWidget(AdvGlowButtonOK);
    bottom->addWidget(AdvGlowButtonZastosuj);
    bottom->addWidget(AdvGlowButtonAnuluj);
    layout->addLayout(bottom);

    connect(AdvGlowButtonOK, &QPushButton::clicked, this, &TFormUstawienia::AdvGlowButtonOKClick);
    connect(AdvGlowButtonZastosuj, &QPushButton::clicked, this, &TFormUstawienia::AdvGlowButtonZastosujClick);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &TFormUstawienia::AdvGlowButtonAnulujClick);
    connect(AdvGlowButton3, &QPushButton::clicked, this, &TFormUstawienia::AdvGlowButton3Click);
    connect(AdvGlowButtonPlikVK, &QPushButton::clicked, this, &TFormUstawienia::DomyslnyPlikVKGlobal);

    setMinimumWidth(560);
    adjustSize();  // centred by its laid-out size, not the size before the layout
    // Subtracting the window's own centre turns the screen's centre into a top left corner. For a
    // 560 by 600 window on a free area of 1920 by 1040 at the origin, (959, 519) minus (279, 299)
    // gives (680, 220).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// A show event also arrives when a minimised window is restored; the Shown test in FormActivate
// keeps that from reloading the controls over unsaved edits.
void TFormUstawienia::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TFormUstawienia::FormActivate() {
    if (Shown)
        return;  // a file dialog closing re-activates the window: edits stay
    // Reads the settings afresh, so edits abandoned in an earlier showing do not come back.
    LoadControls();
    applyEditionVisibility();
    Shown = true;
}

// Clearing the flag makes the next showing load again; left set, the window would reopen with the
// old, possibly unsaved texts. The result is 1 from "OK" and 2 from "Zamknij", while Escape and
// the close box bring QDialog::Rejected, as reject() is not overridden.
void TFormUstawienia::done(int result) {
    Shown = false;
    QDialog::done(result);
}

// Hides the options that the running edition does not offer. Hidden controls are still loaded and
// saved, so their settings pass through a save instead of being emptied.
void TFormUstawienia::applyEditionVisibility() {
    // A check box carries its own caption and disappears whole. The two edits have separate
    // labels, which the loop below hides or shows with them, using isVisibleTo because isVisible
    // would also depend on whether the window itself is on screen.
    AdvOfficeCheckBoxWczytajMscZMiejsc->setVisible(IsEditionUQ() || IsEditionQJ());
    AdvEditPrefixMiejscePochowku->setVisible(IsEditionZT());
    AdvOfficeCheckBoxSkalujZdjecia->setVisible(!IsEditionYV());
    AdvEditAutor->setVisible(IsEditionZT());
    // The form rows' labels follow their fields.
    for (QWidget* field : {static_cast<QWidget*>(AdvEditPrefixMiejscePochowku), static_cast<QWidget*>(AdvEditAutor)})
        if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
            if (QWidget* label = form->labelForField(field))
                label->setVisible(field->isVisibleTo(field->parentWidget()));
}

// Must cover the same settings as SaveControls: a control filled there but not here would
// overwrite its setting with whatever it last held.
void TFormUstawienia::LoadControls() {
    AdvEditProjektFolder->setText(DataRoot);
    AdvEditPlikDaneVKGlobal->setText(gPlikVK);
    AdvOfficeCheckBoxWczytajMscZMiejsc->setChecked(WczytajMscZMiejsc);
    AdvComboBoxFormatDat->setCurrentText(FormatDatyGlobal);
    AdvOfficeCheckBoxRokDodajR->setChecked(FormatDatyAddSuffixR);
    AdvComboBoxPrefiksDataUr->setCurrentText(FormatPrefiksDataUrGlobal);
    AdvComboBoxPrefiksDataZg->setCurrentText(FormatPrefiksDataZgGlobal);
    AdvComboBoxPrefiksDataZw->setCurrentText(FormatPrefiksDataZwGlobal);
    AdvEditPrefixMiejscePochowku->setText(PrefiksMiejscePochowku);
    AdvOfficeCheckBoxAutoNowaWersja->setChecked(SprawdzNowaWersja);
    AdvOfficeCheckBoxSkalujZdjecia->setChecked(SkalujZdjecia);
    AdvEditAutor->setText(Autor);
    // The width is turned into text here and parsed back by SaveControls, even though its group is
    // hidden, so each save sets DefaultPictureWidth from this text.
    AdvTextSzerokoscZdjeciOsob->setText(FormatNumber(DefaultPictureWidth, 2));
}

// Returns true once the folder is in use. On false the user has already been told why, and the
// caller has only to correct its edit.
bool TFormUstawienia::applyDataFolder(const QString& folder) {
    // An empty folder would make the file system's root the data root.
    if (folder.trimmed().isEmpty()) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_WSKAZANO_FOLDERU_DANYCH"), DataRoot));
        return false;
    }
    // Kept before the attempt, so that a refusal can be undone by setting the former root again.
    const QString previous = DataRoot;
    QString reason;
    // A separator is appended to the text, so an empty one would become just "/"; the test above
    // has to come first.
    if (!ProgramStartup::SetDataFolders(folder + '/', &reason)) {
        Msg::ShowError(ProgramStartup::DataFolderRefusal(folder, reason, true));
        // The former root goes back without an added separator, in just the form DataRoot had.
        ProgramStartup::SetDataFolders(previous);
        return false;
    }
    return true;
}

// The folder comes first and is applied at every save, even when its text has not changed. A
// refusal does not stop the rest: the edit returns to the folder in force and the other settings
// are still stored.
void TFormUstawienia::SaveControls() {
    if (!applyDataFolder(AdvEditProjektFolder->text()))
        AdvEditProjektFolder->setText(DataRoot);

    SprawdzNowaWersja = AdvOfficeCheckBoxAutoNowaWersja->isChecked();
    SkalujZdjecia = AdvOfficeCheckBoxSkalujZdjecia->isChecked();
    gPlikVK = AdvEditPlikDaneVKGlobal->text();
    FormatDatyGlobal = AdvComboBoxFormatDat->currentText();
    FormatDatyAddSuffixR = AdvOfficeCheckBoxRokDodajR->isChecked();
    FormatPrefiksDataUrGlobal = AdvComboBoxPrefiksDataUr->currentText();
    FormatPrefiksDataZgGlobal = AdvComboBoxPrefiksDataZg->currentText();
    FormatPrefiksDataZwGlobal = AdvComboBoxPrefiksDataZw->currentText();
    PrefiksMiejscePochowku = AdvEditPrefixMiejscePochowku->text();
    WczytajMscZMiejsc = AdvOfficeCheckBoxWczytajMscZMiejsc->isChecked();
    Autor = AdvEditAutor->text();
    // Unlike the plain texts above, this one is converted to a number; it is the text LoadControls
    // produced, since the edit is not offered to the user.
    DefaultPictureWidth = StrToFloatBounded(AdvTextSzerokoscZdjeciOsob->text(), 3, true, false, false, 0, 0);
}

// Closes even when the folder was refused, as SaveControls has by then shown the message and
// stored everything else.
void TFormUstawienia::AdvGlowButtonOKClick() {
    SaveControls();
    done(1);
}

// The window stays open and Shown stays set, so the controls keep their contents and editing can
// go on.
void TFormUstawienia::AdvGlowButtonZastosujClick() { SaveControls(); }

// Drops only what was edited since the last "Zastosuj"; settings already applied are not taken
// back.
void TFormUstawienia::AdvGlowButtonAnulujClick() { done(2); }

// Changes the edit alone. The folder is tried only at the next save, so a choice can still be
// abandoned with "Zamknij".
void TFormUstawienia::AdvGlowButton3Click() {
    const QString chosen = Msg::AskFolder(QStringLiteral("Wskaż folder na pliki programu"),
                                          QStringLiteral("Wybór folderu"), AdvEditProjektFolder->text());
    if (!chosen.isEmpty())
        AdvEditProjektFolder->setText(Platform::IncludeTrailingSeparator(chosen));
}

// Hands the dialog the edit's present text, not the stored gPlikVK, so a second call follows on
// from a choice not yet saved. An empty answer leaves the edit as it was.
void TFormUstawienia::DomyslnyPlikVKGlobal() {
    const QString current = AdvEditPlikDaneVKGlobal->text();
    const QString chosen = Msg::AskOpenFile(
        GetText(QStringLiteral("WSKAZ_PLIK_DANYCH_GENEALOGICZNYCH")), GetText(QStringLiteral("PLIKI_DANYCH_FILTR")),
        current);
    if (!chosen.isEmpty())
        AdvEditPlikDaneVKGlobal->setText(chosen);
}
