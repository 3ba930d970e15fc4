/*
 * Lets the user edit place names and their phrases in a grid, leaving the borrowed list alone
 * until the save button is pressed. EditPlaceDictionary lends the list, raises Przeladuj and runs
 * the window; showing it then fills the grid through FormActivate. Edits set Zmodyfikowano, which
 * enables saving and makes done() ask before closing. Saving rebuilds the list in memory, and the
 * places file is written after the window has closed. Lista must stay valid as long as the window
 * may read or save it.
 */
#include "book/windows/FormMiejscaSlownik.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "book/PlacePhrase.h"
#include "core/BlankText.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PlacePhraseList.h"

namespace {
// A cell of a freshly inserted row has no item until something is typed there, and it reads as
// empty text.
QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

QString heading(const char* nameKey, const char* exampleKey) {
    return LangManager().FormatText(QStringLiteral("LABEL_SLOWNIK_MIEJSC_NAGLOWEK"), GetText(QLatin1String(nameKey)),
                                    GetText(QLatin1String(exampleKey)));
}
}  // namespace

TFormMiejscaSlownik* FormMiejscaSlownik = nullptr;

TFormMiejscaSlownik::TFormMiejscaSlownik(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormMiejscaSlownik"));
    setWindowTitle(QStringLiteral("Słownik miejsc"));
    auto* layout = new QVBoxLayout(this);

    LabelInfo = new QLabel(QStringLiteral("Słownik miejsc jest automatycznie wypełniany podczas generowania schematu "
                                          "narracyjnego. Słownik jest wspólny dla wszystkich generowanych ksiąg."),
                           this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setWordWrap(true);
    layout->addWidget(LabelInfo);

    Grid = new QTableWidget(1, 2, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->verticalHeader()->setVisible(false);
    Grid->setColumnWidth(0, 296);
    Grid->setColumnWidth(1, 306);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setTabKeyNavigation(true);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    MarkAsDataText(Grid);  // the headings come from the language texts
    layout->addWidget(Grid, 1);

    auto* buttons = new QHBoxLayout;
    ButtonDodaj = new QPushButton(QStringLiteral("Dodaj (Insert)"), this);
    ButtonDodaj->setObjectName(QStringLiteral("ButtonDodaj"));
    ButtonDodaj->setShortcut(QKeySequence(Qt::Key_Insert));
    ButtonUsun = new QPushButton(QStringLiteral("Usuń (Ctrl+Delete)"), this);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));
    ButtonUsun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ButtonZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    ButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    ButtonAnuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
    for (QPushButton* b : {ButtonDodaj, ButtonUsun, ButtonZapisz, ButtonAnuluj})
        b->setAutoDefault(false);  // Enter finishes a cell edit
    buttons->addWidget(ButtonDodaj);
    buttons->addWidget(ButtonUsun);
    buttons->addStretch();
    buttons->addWidget(ButtonZapisz);
    buttons->addWidget(ButtonAnuluj);
    layout->addLayout(buttons);

    connect(ButtonDodaj, &QPushButton::clicked, this, &TFormMiejscaSlownik::ButtonDodajClick);
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormMiejscaSlownik::ButtonUsunClick);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormMiejscaSlownik::ButtonZapiszClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Putting items into the grid from code raises itemChanged as well, so filling_ keeps a refill
    // from counting as the user's edit.
    connect(Grid, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            SetModified(true);
    });
    resize(680, 480);
    // SetModified touches the grid and two of the buttons, so it can run only after they have been
    // created.
    SetModified(false);
    if (!FormMiejscaSlownik)
        FormMiejscaSlownik = this;
}

TFormMiejscaSlownik::~TFormMiejscaSlownik() {
    // A further window leaves the pointer alone when it is destroyed, since the pointer belongs to
    // the first one.
    if (FormMiejscaSlownik == this)
        FormMiejscaSlownik = nullptr;
}

void TFormMiejscaSlownik::fillGrid() {
    filling_ = true;
    const int count = Lista ? Lista->Count() : 0;
    Grid->clearContents();
    // A missing or empty list still gets one blank row, so there is a cell to type in.
    Grid->setRowCount(std::max(1, count));
    Grid->setHorizontalHeaderLabels({heading("LABEL_SLOWNIK_MIEJSC_NAZWA_MSC", "LABEL_SLOWNIK_MIEJSC_NAZWA_MSC_PRZYKLAD"),
                                     heading("LABEL_SLOWNIK_MIEJSC_NAZWA_MSC_ODMIANA",
                                             "LABEL_SLOWNIK_MIEJSC_NAZWA_MSC_ODMIANA_PRZYKLAD")});
    for (int i = 0; i < count; ++i) {
        Grid->setItem(i, 0, new QTableWidgetItem(Lista->Name(i)));
        Grid->setItem(i, 1, new QTableWidgetItem(Lista->Phrase(i)));
    }
    Grid->setCurrentCell(0, 0);
    filling_ = false;
}

void TFormMiejscaSlownik::FormActivate() {
    // Without the flag, showing the window again keeps the grid as it stands, with its edits.
    if (!Przeladuj)
        return;
    fillGrid();
    Przeladuj = false;
    SetModified(false);
}

void TFormMiejscaSlownik::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TFormMiejscaSlownik::SetModified(bool modified) {
    Zmodyfikowano = modified;
    ButtonZapisz->setEnabled(modified);
    ButtonUsun->setEnabled(Grid->rowCount() > 0);
}

void TFormMiejscaSlownik::ButtonDodajClick() {
    // The new row goes in at the current one and pushes it down. With no current cell the row is
    // -1, which becomes 0, the top.
    const int row = std::max(0, Grid->currentRow());
    Grid->insertRow(row);
    Grid->setCurrentCell(row, 0);
    // Inserting an empty row raises no itemChanged, so the change is marked by hand. Deleting a
    // row needs the same.
    SetModified(true);
}

void TFormMiejscaSlownik::ButtonUsunClick() {
    const int row = Grid->currentRow();
    if (row < 0)
        return;
    if (Grid->rowCount() > 1) {
        Grid->removeRow(row);
    } else {
        // The grid keeps one row below its heading: the last row is emptied.
        filling_ = true;
        // Removing the row and inserting a new one drops both cells' items at once, so the row
        // left behind is blank.
        Grid->removeRow(row);
        Grid->insertRow(0);
        filling_ = false;
        Grid->setCurrentCell(0, 0);
    }
    SetModified(true);
}

void TFormMiejscaSlownik::ButtonZapiszClick() {
    if (QWidget* editor = Grid->focusWidget(); editor && editor != Grid)
        Grid->setFocus();  // an open cell editor hands its text to the grid
    // Saving does not close the window. Zapisano stays true if later edits are answered with No,
    // and the list then keeps the state of the last save.
    Zapisano = true;
    if (Lista) {
        Lista->Clear();
        for (int row = 0; row < Grid->rowCount(); ++row) {
            const QString name = TrimBlanks(cellText(Grid, row, 0));
            // Rows without a name are dropped, and of rows with the same name the first wins: if
            // "Kraków" is already in the list, a later row with that name is skipped along with
            // its phrase.
            if (name.isEmpty() || Lista->IndexOfName(name) >= 0)
                continue;
            // An entry goes in as one name=phrase text, such as "Kraków=w Krakowie".
            Lista->Add(name + QLatin1Char('=') + TrimBlanks(cellText(Grid, row, 1)));
        }
    }
    SetModified(false);
}

// Yes saves and closes, No drops the edits since the last save and closes, and any other answer
// returns before QDialog::done, so the modal loop goes on.
void TFormMiejscaSlownik::done(int result) {
    if (Zmodyfikowano) {
        switch (Msg::AskYesNoCancel(GetText(QStringLiteral("ZMIANA_SLOWNIK_MIEJSC")))) {
        case Msg::Yes:
            ButtonZapiszClick();
            break;
        case Msg::No:
            SetModified(false);
            break;
        default:
            return;  // the window stays open
        }
    }
    QDialog::done(result);
}

// The flags must be set before exec(), because showing the window reads Przeladuj. The result of
// exec() is not used: the window also closes as rejected after a save, so Zapisano alone tells
// whether to write the places file.
bool EditPlaceDictionary(TFormMiejscaSlownik& window, GF_WachlarzProjekt& project) {
    window.Lista = &project.FrazyMiejsc;
    window.Przeladuj = true;
    window.Zapisano = false;
    window.exec();
    if (!window.Zapisano)
        return false;
    return SavePlaceDictionary(project);
}
