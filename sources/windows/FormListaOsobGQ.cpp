/*
 * Runs a dialog that lists persons of the shared genealogy model, filters and sorts them, previews
 * one photo and returns the chosen IDs. SetDataFile or PrepareChoice only records what is wanted;
 * showing the window then fills the list if it never was, loads the requested file if it differs,
 * and selects the held person, in that order. Every refill goes through FillList, which reads the
 * filter controls, asks the model for matching positions and rebuilds the tree rows together with
 * OsobyWierszy, so that a row number indexes both. Sorting reorders the model itself and then
 * refills. Selecting a row starts a short timer that draws the preview, and closing with a choice
 * leaves the IDs in WybraneId.
 */
#include "sources/windows/FormListaOsobGQ.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/WaitCursor.h"
#include "platform/windows/ListRowChoice.h"
#include "sources/DataFile.h"
#include "sources/VK_Baza.h"

TFormListaOsobGQ* FormListaOsobGQ = nullptr;

namespace {

// Both marks must stay above zero: ListViewOsobyColumnClick recognises a marked column by a value
// greater than 0, and -1 stands for no mark.
constexpr int kImageAscending = 13;
constexpr int kImageDescending = 12;
// Also the first column that can carry a sort mark; the two before it have tag 1, which does not
// sort.
constexpr int kNameColumn = 2;
constexpr int kWhite = 0x00FFFFFF;

struct ColumnSpec {
    const char* caption;
    int width;  // 0: hidden
    Qt::Alignment alignment;
    int tag;  // the model's sort mode
};

// A column's position here is its index in the tree, in TagiKolumn and in ObrazKolumny, and the
// texts of a row land in columns by the same position. Inserting or moving an entry therefore
// means changing kNameColumn and the row texts with it. Tags 0 and 1 do not sort.
const ColumnSpec kColumns[] = {
    {"", 0, Qt::AlignLeft, 1},
    {"LP", 50, Qt::AlignRight, 1},
    {"Nazwisko i imię", 150, Qt::AlignLeft, 2},
    {"Rodowe", 0, Qt::AlignLeft, 20},
    {"Płeć", 40, Qt::AlignHCenter, 6},
    {"ID", 70, Qt::AlignRight, 5},
    {"Data ur.", 100, Qt::AlignRight, 3},
    {"Miejsce ur.", 80, Qt::AlignLeft, 10},
    {"Data zg.", 100, Qt::AlignRight, 4},
    {"Miejsce zg.", 100, Qt::AlignLeft, 11},
    {"Plik", 200, Qt::AlignLeft, 0},
};

// The photo area: paints the preview picture at its top left corner.
class PhotoBox : public QWidget {
public:
    // Holds a reference, not a copy, so the box shows whatever the image contains at the next
    // paint. The owner has to call update() after drawing into it.
    PhotoBox(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // The picture stays null until the preview timer first fires, and the box is left
        // unpainted until then.
        if (image_.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    const QImage& image_;
};

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the list (choose) and never to a button.
    button->setAutoDefault(false);
    return button;
}

// The state is set before the caller connects anything, so building the window starts no search.
QCheckBox* makeCheck(const QString& caption, const char* name, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

}  // namespace

// The window is built before it is registered, so whoever reaches it through the chooser finds its
// controls in place. Further instances work on their own but leave the registration alone.
TFormListaOsobGQ::TFormListaOsobGQ(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormListaOsobGQ"));
    setWindowTitle(QStringLiteral("Wybierz osobę"));
    buildWindow();
    if (!FormListaOsobGQ) {
        FormListaOsobGQ = this;
        SetProbantChooser(this);
    }
}

TFormListaOsobGQ::~TFormListaOsobGQ() {
    // A second picker being destroyed must not unregister the first one, hence the comparison.
    if (FormListaOsobGQ == this) {
        FormListaOsobGQ = nullptr;
        SetProbantChooser(nullptr);
    }
}

// Runs once, from the constructor. The tree has to exist before buildColumns and before an event
// filter is installed, because eventFilter dereferences ListViewOsoby for each event it gets.
void TFormListaOsobGQ::buildWindow() {
    auto* layout = new QVBoxLayout(this);

    AdvGroupBox9 = new QGroupBox(QStringLiteral("  Domyślny plik z danymi genealogicznymi "), this);
    AdvGroupBox9->setObjectName(QStringLiteral("AdvGroupBox9"));
    auto* fileRow = new QHBoxLayout(AdvGroupBox9);
    auto* fileLabel = new QLabel(QStringLiteral("Plik VK lub GEDCOM"), AdvGroupBox9);
    fileRow->addWidget(fileLabel);
    AdvEditPlikDane = new QLineEdit(AdvGroupBox9);
    AdvEditPlikDane->setObjectName(QStringLiteral("AdvEditPlikDane"));
    fileLabel->setBuddy(AdvEditPlikDane);
    AdvEditPlikDane->setToolTip(QStringLiteral("Źródło danych genealogicznych (*.vk, *.vk8, *.ged)  "));
    AdvEditPlikDane->setReadOnly(true);
    fileRow->addWidget(AdvEditPlikDane, 1);
    AdvGlowButton6 = makeButton(QStringLiteral("Zmień ..."), "AdvGlowButton6", AdvGroupBox9);
    fileRow->addWidget(AdvGlowButton6);
    layout->addWidget(AdvGroupBox9);

    AdvGroupBox1 = new QGroupBox(QStringLiteral("  Pokaż tylko osoby spełniające kryteria  "), this);
    AdvGroupBox1->setObjectName(QStringLiteral("AdvGroupBox1"));
    auto* filterLayout = new QVBoxLayout(AdvGroupBox1);
    auto* searchLabel =
        new QLabel(QStringLiteral("Imię, Nazwisko, Rodowe, Daty (tylko rok), Identyfikator"), AdvGroupBox1);
    filterLayout->addWidget(searchLabel);
    auto* searchRow = new QHBoxLayout;
    EditSzukaj = new QLineEdit(AdvGroupBox1);
    EditSzukaj->setObjectName(QStringLiteral("EditSzukaj"));
    searchLabel->setBuddy(EditSzukaj);
    searchRow->addWidget(EditSzukaj, 1);
    AdvGlowButtonZnajdz = makeButton(QStringLiteral("Znajdź (F2)"), "AdvGlowButtonZnajdz", AdvGroupBox1);
    AdvGlowButtonWyczysc = makeButton(QStringLiteral("Wyczyść (F10)"), "AdvGlowButtonWyczysc", AdvGroupBox1);
    searchRow->addWidget(AdvGlowButtonZnajdz);
    searchRow->addWidget(AdvGlowButtonWyczysc);
    filterLayout->addLayout(searchRow);
    auto* checkRow = new QHBoxLayout;
    CheckBoxKobiety = makeCheck(QStringLiteral("Kobiety"), "CheckBoxKobiety", true, AdvGroupBox1);
    CheckBoxMezczyzni = makeCheck(QStringLiteral("Mężczyźni"), "CheckBoxMezczyzni", true, AdvGroupBox1);
    CheckBoxZyjace = makeCheck(QStringLiteral("Osoby żyjące"), "CheckBoxZyjace", true, AdvGroupBox1);
    CheckBoxZmarle = makeCheck(QStringLiteral("Osoby zmarłe"), "CheckBoxZmarle", true, AdvGroupBox1);
    AdvOfficeCheckBoxZdjecieDomyslne =
        makeCheck(QStringLiteral("Zdjęcie domyślne"), "AdvOfficeCheckBoxZdjecieDomyslne", false, AdvGroupBox1);
    AdvOfficeCheckBoxShowOnyl200 =
        makeCheck(QStringLiteral("Pokaż tylko 200 wyników"), "AdvOfficeCheckBoxShowOnyl200", true, AdvGroupBox1);
    for (QCheckBox* box : {CheckBoxKobiety, CheckBoxMezczyzni, CheckBoxZyjace, CheckBoxZmarle,
                           AdvOfficeCheckBoxZdjecieDomyslne, AdvOfficeCheckBoxShowOnyl200}) {
        checkRow->addWidget(box);
        // The signal is clicked and not toggled: it comes from the user or from click(), not from
        // setChecked. That lets wyczyscfiltr set the boxes without a refill for each.
        connect(box, &QCheckBox::clicked, this, &TFormListaOsobGQ::ZnajdzDane);
    }
    checkRow->addStretch();
    filterLayout->addLayout(checkRow);
    layout->addWidget(AdvGroupBox1);

    LabelIlosc = new QLabel(this);
    LabelIlosc->setObjectName(QStringLiteral("LabelIlosc"));
    LabelIlosc->setAlignment(Qt::AlignCenter);
    layout->addWidget(LabelIlosc);

    auto* middle = new QHBoxLayout;
    ListViewOsoby = new QTreeWidget(this);
    ListViewOsoby->setObjectName(QStringLiteral("ListViewOsoby"));
    buildColumns();
    middle->addWidget(ListViewOsoby, 1);
    auto* preview = new QVBoxLayout;
    PaintBoxZdjecie = new PhotoBox(BitmapaPodgladu, this);
    PaintBoxZdjecie->setObjectName(QStringLiteral("PaintBoxZdjecie"));
    // This size also fixes the preview bitmap's, which the timer handler creates from it as 200 by
    // 240 pixels.
    PaintBoxZdjecie->setFixedSize(200, 240);
    HTMLStaticText1 = new QLabel(this);
    HTMLStaticText1->setObjectName(QStringLiteral("HTMLStaticText1"));
    HTMLStaticText1->setTextFormat(Qt::RichText);
    HTMLStaticText1->setWordWrap(true);
    HTMLStaticText1->setFixedWidth(200);
    HTMLStaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    preview->addWidget(PaintBoxZdjecie);
    preview->addWidget(HTMLStaticText1, 1);
    middle->addLayout(preview);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    AdvGlowButton4 = makeButton(QStringLiteral("Wybierz"), "AdvGlowButton4", this);
    AdvGlowButton3 = makeButton(QStringLiteral("Zamknij"), "AdvGlowButton3", this);
    bottom->addWidget(AdvGlowButton4);
    bottom->addWidget(AdvGlowButton3);
    layout->addLayout(bottom);

    TimerPokazZdjecie = new QTimer(this);
    TimerPokazZdjecie->setObjectName(QStringLiteral("TimerPokazZdjecie"));
    // Each selection change restarts the wait, so running through the rows with an arrow key does
    // not load a photo for each. With changes at 0, 100 and 200 ms the preview is drawn once, at
    // about 450 ms.
    TimerPokazZdjecie->setInterval(250);
    TimerPokazZdjecie->setSingleShot(true);

    // Each typed character refills the list; code that changes the text itself has to block this
    // signal if it refills on its own.
    connect(EditSzukaj, &QLineEdit::textChanged, this, &TFormListaOsobGQ::ZnajdzDane);
    connect(AdvGlowButtonZnajdz, &QPushButton::clicked, this, &TFormListaOsobGQ::ZnajdzDane);
    connect(AdvGlowButtonWyczysc, &QPushButton::clicked, this, &TFormListaOsobGQ::wyczyscfiltr);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TFormListaOsobGQ::AdvGlowButton6Click);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TFormListaOsobGQ::wybierzOsobe);
    // Result 2 means closed without choosing; wybierzOsobe ends with 1. WybraneId is not touched
    // here, so it stays as FormShow emptied it.
    connect(AdvGlowButton3, &QPushButton::clicked, this, [this] { done(2); });
    connect(ListViewOsoby, &QTreeWidget::itemDoubleClicked, this, [this] { wybierzOsobe(); });
    connect(ListViewOsoby, &QTreeWidget::itemSelectionChanged, this, [this] {
        TimerPokazZdjecie->stop();
        TimerPokazZdjecie->start();
    });
    connect(ListViewOsoby->header(), &QHeaderView::sectionClicked, this,
            &TFormListaOsobGQ::ListViewOsobyColumnClick);
    connect(TimerPokazZdjecie, &QTimer::timeout, this, &TFormListaOsobGQ::TimerPokazZdjecieTimer);
    EditSzukaj->installEventFilter(this);
    ListViewOsoby->installEventFilter(this);

    // The size has to be set before the move, since rect().center() is half of it: 973 by 661
    // gives the offset (486, 330), which puts the window's middle on the middle of the available
    // screen.
    resize(973, 661);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Appends to TagiKolumn and ObrazKolumny, so it may run only once per window; a second call would
// double them and break their match with the tree's columns.
void TFormListaOsobGQ::buildColumns() {
    QStringList captions;
    for (const ColumnSpec& c : kColumns) {
        captions << QString::fromUtf8(c.caption);
        TagiKolumn.push_back(c.tag);
        ObrazKolumny.push_back(-1);
    }
    ListViewOsoby->setColumnCount(int(captions.size()));
    ListViewOsoby->setHeaderLabels(captions);
    ListViewOsoby->setRootIsDecorated(false);
    ListViewOsoby->setUniformRowHeights(true);
    ListViewOsoby->setAllColumnsShowFocus(true);
    ListViewOsoby->setSortingEnabled(false);  // the rows keep the model's order
    ListViewOsoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewOsoby->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewOsoby->setFont(Fonts::MakeFont(Fonts::TextFace(), 8));
    ListViewOsoby->header()->setSectionsClickable(true);
    // The spare width is meant for the name column; a stretching last section would take it first
    // and be counted by fitNameColumn as a wide column.
    ListViewOsoby->header()->setStretchLastSection(false);
    // A selected row stays highlighted while the focus is elsewhere.
    QPalette palette = ListViewOsoby->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    ListViewOsoby->setPalette(palette);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        ListViewOsoby->headerItem()->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
        // A zero width hides the column instead of leaving it out, so the indexes of the columns
        // after it still match kColumns.
        if (kColumns[i].width == 0)
            ListViewOsoby->setColumnHidden(i, true);
        else
            ListViewOsoby->setColumnWidth(i, kColumns[i].width);
    }
    // A wider list (the window maximised) gives the name column the room.
    ListViewOsoby->viewport()->installEventFilter(this);
    // A change of the name column itself is skipped, because fitNameColumn makes such changes and
    // would be called again from its own work. A width the user drags for that column thus holds
    // until another column or the list is resized.
    connect(ListViewOsoby->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column != kNameColumn)
            fitNameColumn();
    });
}

// The name column takes the list's width beyond the other columns, and
// never less than its own width: long names are cut only in a small window.
void TFormListaOsobGQ::fitNameColumn() {
    // With the starting widths the other visible columns add up to 740. A viewport of 900 leaves
    // 160 for the names; one of 800 would leave 60, so the column keeps its 150 and the list
    // scrolls sideways.
    int others = 0;
    for (int i = 0; i < ListViewOsoby->columnCount(); ++i)
        if (i != kNameColumn && !ListViewOsoby->isColumnHidden(i))
            others += ListViewOsoby->columnWidth(i);
    const int room = ListViewOsoby->viewport()->width() - others;
    ListViewOsoby->setColumnWidth(kNameColumn, std::max(kColumns[kNameColumn].width, room));
}

// Keeps the recorded mark and the header icon in step, so marks should be changed through here. A
// value other than the two sort marks gives an empty icon, which removes the arrow.
void TFormListaOsobGQ::setColumnImage(int column, int image) {
    ObrazKolumny[size_t(column)] = image;
    QIcon icon;
    if (image == kImageAscending)
        icon = style()->standardIcon(QStyle::SP_ArrowUp);
    else if (image == kImageDescending)
        icon = style()->standardIcon(QStyle::SP_ArrowDown);
    ListViewOsoby->headerItem()->setIcon(column, icon);
}

// Records the request for FormActivate, which acts on it once. Since the held person is reset at
// the end, HoldPerson has to be called after this and not before.
void TFormListaOsobGQ::SetDataFile(const QString& fileName, bool refill, const QString& photoFolder) {
    AktywacjaOczekuje = true;
    // Clearing PlikWczytany makes any non-empty name differ and so forces a reading, even of the
    // same file.
    PrzeladujPlik = fileName.toUpper() != PlikWczytany.toUpper();
    OdswiezPrzyAktywacji = refill;
    PlikZadany = fileName;
    PlikWybranyRecznie = false;
    FolderZdjec = photoFolder;
    HoldPerson(-1, QString());
}

void TFormListaOsobGQ::PrepareChoice(const QString& dataFile, const QString& photoFolder) {
    // Takes effect at the next FormShow, which turns it into the tree's selection mode. Nothing
    // here sets it back, so a caller wanting several persons must do so itself.
    JedenWybor = true;
    SetDataFile(dataFile, false, photoFolder);
}

// Replaces the whole choice with one person, so ChosenId and ChosenXref speak of the same one.
void TFormListaOsobGQ::SetChoice(int id, const QString& xref) {
    WybraneId.clear();
    OstatniGedcomId = xref;
    WybraneId.push_back(id);
}

void TFormListaOsobGQ::HoldPerson(int id, const QString& gedcomId) {
    OsobaOknaId = id;
    // The marks are stripped so that both spellings compare alike: "@I12@" and "I12" are both kept
    // as "I12".
    OsobaOknaGedcomId = QString(gedcomId).remove(QLatin1Char('@'));
}

// The position is looked up anew at each call because sorting or reading a file moves persons in
// the model; a stored position would go stale.
int TFormListaOsobGQ::heldPosition() const {
    if (OsobaOknaId == -1 && OsobaOknaGedcomId.isEmpty())
        return -1;
    const VK_Baza& model = GenealogyModel();
    // For a source that is not GEDCOM the cross-reference is withheld, which leaves the ID to
    // search by.
    return model.FindPersonPosition(OsobaOknaId, model.IsGedcomSource() ? OsobaOknaGedcomId : QString());
}

// The list opens on the held person: listed (the list is filled again when
// it is not among the rows), selected, and scrolled into sight; with none
// held (or none the file has) on no choice, whatever was chosen before.
void TFormListaOsobGQ::selectHeldPerson() {
    ListViewOsoby->clearSelection();
    const int position = heldPosition();
    if (position < 0)
        return;
    const VK_Osoba& held = GenealogyModel().PersonAt(position);
    const auto rowOfHeld = [&] {
        // Both the ID and the cross-reference must agree, compared with the row copies and not
        // with the model's present order.
        for (int row = 0; row < int(OsobyWierszy.size()); ++row)
            if (OsobyWierszy[size_t(row)].ID == held.ID && OsobyWierszy[size_t(row)].GedcomId == held.GedcomId)
                return row;
        return -1;
    };
    int row = rowOfHeld();
    // The rows may date from before this person was held. A new fill passes the held position
    // through criteria(), so the person can now be among them.
    if (row < 0) {
        FillList();
        row = rowOfHeld();
    }
    if (row < 0)
        return;  // the filters the user set leave it out
    ChooseListRow(ListViewOsoby, ListViewOsoby->topLevelItem(row), QAbstractItemView::PositionAtCenter);
}

// Replaces the contents of the shared model, so rows already listed no longer describe it until
// FillList runs. The wait cursor object lives until the reading has returned.
bool TFormListaOsobGQ::openModel(const QString& fileName) {
    TWaitCursor wait;
    return GenealogyModel().Open(fileName, true, FolderZdjec);
}

void TFormListaOsobGQ::tellIfNoPersons(const QString& fileName) {
    // A file read without fault may still hold nobody to choose (a GEDCOM
    // file of a header and a submitter only): an empty list says nothing.
    if (GenealogyModel().PersonCount() == 0)
        Msg::ShowMessage(LangManager().FormatText(QStringLiteral("MSG_PLIK_BEZ_OSOB"), fileName));
}

void TFormListaOsobGQ::tellUnreadable(const QString& fileName) {
    // With the reader's reason: "choose another file" alone leaves the user
    // guessing what is wrong with this one.
    TellDataFileProblem(
        DataFileReadFailure(fileName, GenealogyModel().TekstBledu, FormatPrintf(TekstBleduWczytania, {fileName})));
}

// Reached from showEvent, from window activation and from Load; AktywacjaOczekuje lets one of
// these calls through per SetDataFile. A null sender loads the file but leaves the filters and
// rows as they are and does not report an empty file.
void TFormListaOsobGQ::FormActivate(QObject* sender) {
    if (!AktywacjaOczekuje)
        return;
    // Cleared first: a message box below re-activates the window.
    AktywacjaOczekuje = false;
    if (PrzeladujPlik) {
        if (openModel(PlikZadany)) {
            AdvEditPlikDane->setText(PlikZadany);
            PlikWczytany = PlikZadany;
            // Loading without showing leaves the word to the window that
            // looks the person up.
            if (sender)
                tellIfNoPersons(PlikZadany);
        } else {
            // The model is empty now: the next activation reads again, and
            // the box shows no file, as the picker holds none.
            PlikWczytany.clear();
            AdvEditPlikDane->clear();
            tellUnreadable(PlikZadany);
        }
        VK_Baza& model = GenealogyModel();
        // If the model has a sort mode after the reading, the persons are put in that order before
        // any rows are made from them. With -1 the sorting is left to FillList.
        if (model.SortMode != -1)
            model.SortPersons(model.SortMode, model.SortAscending);
        if (sender)
            wyczyscfiltr();
    } else if (OdswiezPrzyAktywacji) {
        FillList();
    }
}

void TFormListaOsobGQ::FormShow() {
    // True only until the first showing; later refills come from activation, the filters or a
    // sort.
    if (ListaDoWypelnienia) {
        FillList();
        ListaDoWypelnienia = false;
    }
    // Drops the result of the previous showing, so a window closed without choosing reports no
    // choice through HasChoice.
    WybraneId.clear();
    ListViewOsoby->setSelectionMode(JedenWybor ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
}

void TFormListaOsobGQ::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    FormActivate(this);
    // Comes last because the steps before it can rebuild the rows, and a rebuild loses the
    // selection.
    selectHeldPerson();
}

bool TFormListaOsobGQ::event(QEvent* event) {
    // Covers a file requested while the window is already open. The activation that follows an
    // ordinary showing finds the request already served and returns at once.
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QDialog::event(event);
}

// Takes a fresh reading of the controls for each fill; no filter state is kept elsewhere.
PersonPickerCriteria TFormListaOsobGQ::criteria() const {
    PersonPickerCriteria c;
    c.Szukaj = EditSzukaj->text();
    c.Kobiety = CheckBoxKobiety->isChecked();
    c.Mezczyzni = CheckBoxMezczyzni->isChecked();
    c.Zyjace = CheckBoxZyjace->isChecked();
    c.Zmarle = CheckBoxZmarle->isChecked();
    c.ZdjecieDomyslne = AdvOfficeCheckBoxZdjecieDomyslne->isChecked();
    c.Tylko200 = AdvOfficeCheckBoxShowOnyl200->isChecked();
    c.PozycjaWybranej = heldPosition();
    return c;
}

// Rebuilds the tree and OsobyWierszy in one pass and in the same order, which the selection,
// choice and preview code depend on. The persons are copied, so a row keeps its data when the
// model is sorted again.
void TFormListaOsobGQ::FillList() {
    VK_Baza& model = GenealogyModel();
    // A mode of -1 means the model has no order yet; it is then sorted by the name column's tag,
    // 2.
    if (model.SortMode == -1) {
        model.SortPersons(kColumns[kNameColumn].tag, model.SortAscending);
        setColumnImage(kNameColumn, kImageAscending);
    }
    const std::vector<int> chosen = SelectPickerPersons(model, criteria());

    ListViewOsoby->setUpdatesEnabled(false);
    ListViewOsoby->clear();
    OsobyWierszy.clear();
    OsobyWierszy.reserve(chosen.size());
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(chosen.size()));
    for (int index : chosen) {
        const VK_Osoba& person = model.PersonAt(index);
        OsobyWierszy.push_back(person);
        // The copy is pushed first, so the size is the row's number counted from one: the first
        // row passes 1.
        auto* item = new QTreeWidgetItem(PersonPickerRowTexts(person, int(OsobyWierszy.size()), model));
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            item->setTextAlignment(c, kColumns[c].alignment | Qt::AlignVCenter);
        items << item;
    }
    // Adding the rows in one call spares the tree an insertion per person, and the tree takes
    // ownership of the items.
    ListViewOsoby->addTopLevelItems(items);
    // New rows are read from their first: the view's own layout, when it
    // comes, keeps a view scrolled to the end of the rows it held at the end
    // of the new ones. Laid out now, it is scrolled to the top once.
    ListViewOsoby->doItemsLayout();
    ListViewOsoby->scrollToTop();
    ListViewOsoby->setUpdatesEnabled(true);

    // The first number counts the rows listed, the second all persons in the model: 200 rows out
    // of 1500 persons read "200 z 1500" at the end of the text.
    LabelIlosc->setText(FormatPrintf(FormatPodsumowania, {QString::number(OsobyWierszy.size()),
                                                          QString::number(model.PersonCount())}));
}

// Resets the search text and the boxes that narrow the list by person, but leaves the 200-row box
// as the user set it. FormActivate also relies on it to fill the list after a reload.
void TFormListaOsobGQ::wyczyscfiltr() {
    for (QCheckBox* box : {CheckBoxMezczyzni, CheckBoxKobiety, CheckBoxZmarle, CheckBoxZyjace})
        box->setChecked(true);
    AdvOfficeCheckBoxZdjecieDomyslne->setChecked(false);
    {
        const QSignalBlocker quiet(EditSzukaj);  // one refill below, not two
        EditSzukaj->clear();
    }
    FillList();
}

// Collects the IDs in row order, not in the order of clicking. OstatniGedcomId ends as that of the
// last selected row, while ChosenId returns the first, so the two match for a single selection.
// With nothing selected the window still closes with 1 and an empty WybraneId, so callers should
// test HasChoice.
void TFormListaOsobGQ::wybierzOsobe() {
    WybraneId.clear();
    for (int row = 0; row < ListViewOsoby->topLevelItemCount(); ++row) {
        if (!ListViewOsoby->topLevelItem(row)->isSelected())
            continue;
        const VK_Osoba& person = OsobyWierszy.at(size_t(row));
        OstatniGedcomId = person.GedcomId;
        WybraneId.push_back(person.ID);
    }
    done(1);
}

// A first click on a column sorts ascending and a second one reverses it. From a list marked by
// name, clicking "Data ur." (tag 3) sets mark 13, and clicking it again sets 12. "LP" and "Plik",
// with tags 1 and 0, clear the marks and refill without sorting, so the next click on any sorting
// column starts ascending again.
void TFormListaOsobGQ::ListViewOsobyColumnClick(int column) {
    if (column < 0 || column >= int(TagiKolumn.size()))
        return;
    const int tag = TagiKolumn[size_t(column)];
    bool sameColumn = false;
    // Must run before the marks are wiped below, as the old mark is what tells a repeated click
    // from a first one.
    for (int c = kNameColumn; c < int(TagiKolumn.size()); ++c)
        if (ObrazKolumny[size_t(c)] > 0 && TagiKolumn[size_t(c)] == tag)
            sameColumn = true;
    for (int c = kNameColumn; c < int(TagiKolumn.size()); ++c)
        setColumnImage(c, -1);
    SortRosnaco = sameColumn ? !SortRosnaco : true;
    if (tag > 1) {
        setColumnImage(column, SortRosnaco ? kImageAscending : kImageDescending);
        GenealogyModel().SortPersons(tag, SortRosnaco);
    }
    FillList();
}

// Reads the picked file into the shared model at once, without waiting for an activation.
// Cancelling the file dialog gives an empty name and changes nothing.
void TFormListaOsobGQ::AdvGlowButton6Click() {
    const QString file = Msg::AskOpenFile(GetText(QStringLiteral("WSKAZ_PLIK_DANYCH_GENEALOGICZNYCH")),
                                          GetText(QStringLiteral("PLIKI_DANYCH_FILTR")),
                                          Platform::ExtractFilePath(AdvEditPlikDane->text()));
    if (file.isEmpty())
        return;
    const bool ok = openModel(file);
    if (ok) {
        // The window that prepared the picker takes the file read here as
        // its data file.
        PlikWczytany = file;
        PlikWybranyRecznie = true;
        HoldPerson(-1, QString());  // the window's probant is one of the other file
    } else {
        tellUnreadable(file);
        // The failed read emptied the model: the picker goes back to the
        // file it held, read again, or to none when that cannot be read.
        if (!PlikWczytany.isEmpty() && !openModel(PlikWczytany))
            PlikWczytany.clear();
    }
    // By now PlikWczytany names the new file, the former one read again, or nothing, and the box
    // follows it in all three cases.
    AdvEditPlikDane->setText(PlikWczytany);
    FillList();
    // Guarantees ascending order by name whatever was marked: if the name column was, the click
    // handler flips this false to true; if another was, it sets true itself.
    SortRosnaco = false;
    ListViewOsobyColumnClick(kNameColumn);
    // Told last, so the list and the file box already show the new state behind the message.
    if (ok)
        tellIfNoPersons(file);
}

void TFormListaOsobGQ::TimerPokazZdjecieTimer() {
    // Drops a pending shot when this is called directly and not by the timer.
    TimerPokazZdjecie->stop();
    // Created on first use and kept from then on, so PhotoBox goes on referring to the same
    // member.
    if (BitmapaPodgladu.isNull()) {
        BitmapaPodgladu = QImage(PaintBoxZdjecie->size(), QImage::Format_ARGB32_Premultiplied);
        BitmapaPodgladu.fill(Qt::white);
    }
    HTMLStaticText1->clear();
    int row = -1;
    // Stops at the first selected row; with several selected, the topmost is previewed.
    for (int r = 0; r < ListViewOsoby->topLevelItemCount() && row < 0; ++r)
        if (ListViewOsoby->topLevelItem(r)->isSelected())
            row = r;
    if (row >= 0) {
        const VK_Osoba person = OsobyWierszy.at(size_t(row));
        VK_Baza& model = GenealogyModel();
        const QString photo = model.ResolveMediaPath(model.GetPhotoFile(person.IdZdjecieDomyslne, true));
        // Wipes the previous person's photo, which would otherwise show around a smaller one or in
        // place of a missing one.
        BitmapaPodgladu.fill(Qt::white);
        QPainter painter(&BitmapaPodgladu);
        DrawPhotoInRect(painter, 0, 0, BitmapaPodgladu.width(), BitmapaPodgladu.height(), 15, true, photo, kWhite,
                        true, nullptr, nullptr, nullptr, false, true, true);
        // Drawing on the image has to be finished before the box paints from it.
        painter.end();
        HTMLStaticText1->setText(PersonPreviewHtml(person, EtykietaRodowe, KodJezyka));
    } else {
        BitmapaPodgladu.fill(Qt::white);
    }
    // PhotoBox cannot notice that the image changed, so it is asked to repaint in both cases.
    PaintBoxZdjecie->update();
}

// Goes through click(), so a key does exactly what the button does, and nothing while the button
// is disabled. True tells the caller that the key is used up. Both eventFilter and keyPressEvent
// ask here, which covers the keys wherever the focus is in the window.
bool TFormListaOsobGQ::shortcutKey(int key) {
    if (key == Qt::Key_F2) {
        AdvGlowButtonZnajdz->click();
        return true;
    }
    if (key == Qt::Key_F10) {
        AdvGlowButtonWyczysc->click();
        return true;
    }
    return false;
}

bool TFormListaOsobGQ::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: it passes on to the base class below, and the viewport still
    // handles it.
    if (watched == ListViewOsoby->viewport() && event->type() == QEvent::Resize)
        fitNameColumn();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (shortcutKey(key))
        return true;
    const bool hasRows = ListViewOsoby->topLevelItemCount() > 0;
    // The arrow key moves the focus from the search box into the list and is then used up, so it
    // does not also move the current row.
    if (watched == EditSzukaj && (key == Qt::Key_Up || key == Qt::Key_Down) && hasRows) {
        ListViewOsoby->setFocus();
        return true;
    }
    // With no rows this does not apply, so Enter in an empty list cannot close the window as a
    // choice.
    if (watched == ListViewOsoby && (key == Qt::Key_Return || key == Qt::Key_Enter) && hasRows) {
        wybierzOsobe();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormListaOsobGQ::keyPressEvent(QKeyEvent* event) {
    if (shortcutKey(event->key()))
        return;
    // Enter anywhere but in the list chooses nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Other keys keep the dialog's usual handling, so Escape still closes the window.
    QDialog::keyPressEvent(event);
}
