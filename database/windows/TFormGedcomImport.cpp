/*
 * Shows the GEDCOM import dialog and runs the import with the settings chosen in it. buildWindow
 * creates the controls once; each ImportGedcomFile call copies the marking and surname options
 * from them into Import, runs it and refills the header list from Import.HeaderRows. Imported is
 * cleared when the window is shown and set by a successful run, so the outcome can be read
 * afterwards. The marking colour is held as an integer and becomes a QColor only for the palette
 * and the colour dialog.
 */
#include "database/windows/TFormGedcomImport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "database/DatabaseGlobals.h"
#include "platform/windows/ColorChoice.h"
#include "platform/MessageService.h"
#include "sources/GedcomReader.h"

TFormGedcomImport* FormGedcomImport = nullptr;

namespace {

// The tooltip-yellow background of the file edit, the header list and the
// colour panel.
const QColor kInfoBackground(255, 255, 225);

// Red sits in the lowest byte: 255 gives pure red and 0xFF0000 pure blue.
QColor fromStoredColour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The inverse of fromStoredColour for the three colour bytes; alpha is dropped.
int toStoredColour(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

// Edits and item views paint their background with Base, push buttons with Button, so both roles
// are set and one helper serves all three controls.
void setInfoBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kInfoBackground);
    palette.setColor(QPalette::Button, kInfoBackground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TFormGedcomImport::TFormGedcomImport(QWidget* parent)
    : TFormGedcomImport(gBazaGlobalna, GlobalGedcomReader(), parent) {}

TFormGedcomImport::TFormGedcomImport(VKBaza& database, GedcomReader& reader, QWidget* parent)
    : QDialog(parent), Import(database, reader) {
    setObjectName(QStringLiteral("FormGedcomImport"));
    setWindowTitle(QStringLiteral("Import GEDCOM"));
    buildWindow();
    resize(466, 389);
    // The first window takes the global pointer and later ones leave it alone. The destructor
    // clears it only for the window that holds it, so closing down another window does not disturb
    // it, and the next one created can take its place.
    if (!FormGedcomImport)
        FormGedcomImport = this;
}

TFormGedcomImport::~TFormGedcomImport() {
    if (FormGedcomImport == this)
        FormGedcomImport = nullptr;
}

// The widgets get this dialog as their parent, which leaves their deletion to Qt. The signals are
// connected last, so the initial values set here start no handler.
void TFormGedcomImport::buildWindow() {
    auto* layout = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("Plik GEDCOM"), this);
    fileRow->addWidget(fileLabel);
    AdvFileNameEditProgram = new QLineEdit(this);
    AdvFileNameEditProgram->setObjectName(QStringLiteral("AdvFileNameEditProgram"));
    fileLabel->setBuddy(AdvFileNameEditProgram);
    setInfoBackground(AdvFileNameEditProgram);
    fileRow->addWidget(AdvFileNameEditProgram, 1);
    AdvFileNameEditProgramButton = new QToolButton(this);
    AdvFileNameEditProgramButton->setObjectName(QStringLiteral("AdvFileNameEditProgramButton"));
    AdvFileNameEditProgramButton->setText(QStringLiteral("..."));
    fileRow->addWidget(AdvFileNameEditProgramButton);
    layout->addLayout(fileRow);

    CheckBoxUsun = new QCheckBox(QStringLiteral("Usuń dane przed importem"), this);
    CheckBoxUsun->setObjectName(QStringLiteral("CheckBoxUsun"));
    layout->addWidget(CheckBoxUsun);

    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Wartość")});
    ValueListEditor1->setColumnWidth(0, 177);
    ValueListEditor1->setColumnWidth(1, 191);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list only displays header rows; nothing typed here would reach the import.
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setInfoBackground(ValueListEditor1);
    layout->addWidget(ValueListEditor1, 1);

    CheckBoxOznacz = new QCheckBox(QStringLiteral("Oznacz wczytane osoby i związki kolorem"), this);
    CheckBoxOznacz->setObjectName(QStringLiteral("CheckBoxOznacz"));
    PanelOznaczenieKolor = new QPushButton(QStringLiteral("kliknij, aby zmienić kolor"), this);
    PanelOznaczenieKolor->setObjectName(QStringLiteral("PanelOznaczenieKolor"));
    PanelOznaczenieKolor->setFlat(true);
    setInfoBackground(PanelOznaczenieKolor);
    PanelOznaczenieKolor->setVisible(false);
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(CheckBoxOznacz);
    markRow->addWidget(PanelOznaczenieKolor, 1);
    layout->addLayout(markRow);
    // Needs PanelOznaczenieKolor to exist, since the colour goes into that button's palette; 255
    // is red.
    SetKolorOznaczenia(255);

    CheckBoxChangeNameForWomen = new QCheckBox(
        QStringLiteral("Dla kobiet - w przypadku braku nazwiska po mężu, uzupełnij to pole na podstawie nazwiska "
                       "męża z ostatniego związku"),
        this);
    CheckBoxChangeNameForWomen->setObjectName(QStringLiteral("CheckBoxChangeNameForWomen"));
    CheckBoxChangeNameForWomen->setMinimumHeight(52);
    CheckBoxChangeNameForWomen->setChecked(true);
    layout->addWidget(CheckBoxChangeNameForWomen);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Importuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormGedcomImport::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGedcomImport::BitBtn2Click);
    connect(AdvFileNameEditProgramButton, &QToolButton::clicked, this, &TFormGedcomImport::browseFile);
    // clicked fires for the user's own clicks, not for setChecked from code; FormActivate catches
    // up with a box set by code at the next show.
    connect(CheckBoxOznacz, &QCheckBox::clicked, this, &TFormGedcomImport::CheckBoxOznaczClick);
    connect(CheckBoxChangeNameForWomen, &QCheckBox::clicked, this, &TFormGedcomImport::CheckBoxOznaczClick);
    connect(PanelOznaczenieKolor, &QPushButton::clicked, this, &TFormGedcomImport::PanelOznaczenieKolorClick);
}

// Runs for each showing of the same dialog: the previous result is forgotten and the colour
// button's visibility is matched to CheckBoxOznacz.
void TFormGedcomImport::showEvent(QShowEvent* event) {
    FormShow();
    FormActivate();
    QDialog::showEvent(event);
}

// Changes only the text colour, so the yellow background from setInfoBackground stays.
void TFormGedcomImport::SetKolorOznaczenia(int colour) {
    kolorOznaczenia_ = colour;
    QPalette palette = PanelOznaczenieKolor->palette();
    palette.setColor(QPalette::ButtonText, fromStoredColour(colour));
    PanelOznaczenieKolor->setPalette(palette);
}

// clearFirst comes from the caller, not from CheckBoxUsun, so code can run an import without
// touching that box. An empty name does not end the call early: after the message it is still
// handed to Import, whose result is returned.
bool TFormGedcomImport::ImportGedcomFile(bool clearFirst, bool silent, const QString& fileName,
                                         QWidget* focusControl) {
    if (fileName.isEmpty() && focusControl && !silent) {
        Msg::ShowMessage(GetResourceText(42));
        focusControl->setFocus();
    }
    Import.Opcje.Oznacz = CheckBoxOznacz->isChecked();
    Import.Opcje.KolorOznaczenia = kolorOznaczenia_;
    Import.Opcje.ZmienNazwiskaKobiet = CheckBoxChangeNameForWomen->isChecked();
    const bool imported = Import.ImportGedcomFile(clearFirst, silent, fileName);
    FillHeaderList();
    // Set but not cleared here: a failed second try in the same showing does not hide an earlier
    // success.
    if (imported)
        Imported = true;
    return imported;
}

void TFormGedcomImport::FillHeaderList() {
    // Dropping the rows deletes their items and keeps the column headings; the table owns the new
    // items set below.
    ValueListEditor1->setRowCount(0);
    for (const auto& [name, value] : Import.HeaderRows) {
        const int row = ValueListEditor1->rowCount();
        ValueListEditor1->insertRow(row);
        ValueListEditor1->setItem(row, 0, new QTableWidgetItem(name));
        ValueListEditor1->setItem(row, 1, new QTableWidgetItem(value));
    }
}

void TFormGedcomImport::BitBtn1Click() {
    // A file that was not given or could not be read keeps the window open,
    // so that the user can choose another.
    if (ImportGedcomFile(CheckBoxUsun->isChecked(), false, AdvFileNameEditProgram->text(), AdvFileNameEditProgram))
        accept();
}

void TFormGedcomImport::BitBtn2Click() { reject(); }

void TFormGedcomImport::CheckBoxOznaczClick() { PanelOznaczenieKolor->setVisible(CheckBoxOznacz->isChecked()); }

void TFormGedcomImport::PanelOznaczenieKolorClick() {
    // An invalid colour means that nothing was chosen, and the old one stays.
    const QColor chosen = ColorChoice::Ask(fromStoredColour(kolorOznaczenia_));
    if (chosen.isValid())
        SetKolorOznaczenia(toStoredColour(chosen));
}

void TFormGedcomImport::browseFile() {
    const QString chosen = Msg::AskOpenFile(QStringLiteral("Plik GEDCOM"), QStringLiteral("Pliki gedcom (*.ged)"),
                                            AdvFileNameEditProgram->text());
    // An empty answer leaves the typed name as it was.
    if (!chosen.isEmpty())
        AdvFileNameEditProgram->setText(chosen);
}
