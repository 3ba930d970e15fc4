/*
 * Builds the font window and keeps the name edit, the list of installed families and the preview
 * in step. The name edit is the source of the chosen name: parts() reads it from there, and the
 * list only fills it or mirrors it. A list click, an arrow key step and SetFontSpec each finish in
 * AdvComboBoxFontSizeChange, which redraws the sample. Signals that fire only for user actions are
 * chosen where possible, so code that sets a control calls the preview itself.
 */
#include "projects/windows/FormSelectFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "platform/Fonts.h"
#include "platform/InstalledFonts.h"

TFormSelectFont* FormSelectFont = nullptr;

TFormSelectFont::TFormSelectFont(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelectFont"));
    setWindowTitle(QStringLiteral("Wybór czcionki"));
    auto* layout = new QGridLayout(this);

    auto* labelFont = new QLabel(QStringLiteral("Czcionka"), this);
    layout->addWidget(labelFont, 0, 0);
    AdvEditFontName = new QLineEdit(this);
    AdvEditFontName->setObjectName(QStringLiteral("AdvEditFontName"));
    labelFont->setBuddy(AdvEditFontName);
    layout->addWidget(AdvEditFontName, 1, 0);
    ListBoxChcionki = new QListWidget(this);
    ListBoxChcionki->setObjectName(QStringLiteral("ListBoxChcionki"));
    ListBoxChcionki->addItems(QFontDatabase::families());  // sorted by name
    ListBoxChcionki->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list spans rows 2 to 5, so the style boxes in column 1 stand beside it and the preview
    // starts at row 6.
    layout->addWidget(ListBoxChcionki, 2, 0, 4, 1);

    auto* labelSize = new QLabel(QStringLiteral("Rozmiar"), this);
    layout->addWidget(labelSize, 0, 1);
    AdvComboBoxFontSize = new QComboBox(this);
    AdvComboBoxFontSize->setObjectName(QStringLiteral("AdvComboBoxFontSize"));
    labelSize->setBuddy(AdvComboBoxFontSize);
    // Sizes outside the offered ones can be typed, and NoInsert keeps them from being added to the
    // list when Enter is pressed.
    AdvComboBoxFontSize->setEditable(true);
    AdvComboBoxFontSize->setInsertPolicy(QComboBox::NoInsert);
    AdvComboBoxFontSize->addItems({"6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "24", "28", "32", "64"});
    AdvComboBoxFontSize->setCurrentText(QStringLiteral("12"));
    layout->addWidget(AdvComboBoxFontSize, 1, 1);
    AdvOfficeCheckBoxPogrubienie = new QCheckBox(QStringLiteral("Pogrubienie"), this);
    AdvOfficeCheckBoxPogrubienie->setObjectName(QStringLiteral("AdvOfficeCheckBoxPogrubienie"));
    AdvOfficeCheckBoxPochylenie = new QCheckBox(QStringLiteral("Pochylenie"), this);
    AdvOfficeCheckBoxPochylenie->setObjectName(QStringLiteral("AdvOfficeCheckBoxPochylenie"));
    AdvOfficeCheckBoxPodkreslenie = new QCheckBox(QStringLiteral("Podkreślenie"), this);
    AdvOfficeCheckBoxPodkreslenie->setObjectName(QStringLiteral("AdvOfficeCheckBoxPodkreslenie"));
    // This box is also left out of the layout, but its checked state still travels through parts()
    // and into the preview font.
    AdvOfficeCheckBoxPodkreslenie->setVisible(false);
    layout->addWidget(AdvOfficeCheckBoxPogrubienie, 2, 1);
    layout->addWidget(AdvOfficeCheckBoxPochylenie, 3, 1);

    GroupBoxPodglad = new QGroupBox(QStringLiteral("Podgląd"), this);
    GroupBoxPodglad->setObjectName(QStringLiteral("GroupBoxPodglad"));
    auto* previewLayout = new QVBoxLayout(GroupBoxPodglad);
    LabelPodglad = new QLabel(QStringLiteral("A ą B ć Y ź"), GroupBoxPodglad);
    LabelPodglad->setObjectName(QStringLiteral("LabelPodglad"));
    MarkAsDataText(LabelPodglad);  // a sample of letters, the same in every language
    LabelPodglad->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(LabelPodglad);
    LabelCzcionkaZastepcza = new QLabel(GroupBoxPodglad);
    LabelCzcionkaZastepcza->setObjectName(QStringLiteral("LabelCzcionkaZastepcza"));
    MarkAsDataText(LabelCzcionkaZastepcza);  // a message of the language table
    LabelCzcionkaZastepcza->setWordWrap(true);
    LabelCzcionkaZastepcza->setAlignment(Qt::AlignCenter);
    LabelCzcionkaZastepcza->setVisible(false);
    previewLayout->addWidget(LabelCzcionkaZastepcza);
    GroupBoxPodglad->setMinimumSize(320, 110);
    layout->addWidget(GroupBoxPodglad, 6, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    AdvGlowButtonOK = new QPushButton(QStringLiteral("OK"), this);
    AdvGlowButtonOK->setObjectName(QStringLiteral("AdvGlowButtonOK"));
    AdvGlowButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    AdvGlowButtonAnuluj->setObjectName(QStringLiteral("AdvGlowButtonAnuluj"));
    buttons->addWidget(AdvGlowButtonOK);
    buttons->addWidget(AdvGlowButtonAnuluj);
    layout->addLayout(buttons, 7, 0, 1, 2);

    // itemClicked comes from the mouse only. Rows selected by setCurrentRow do not raise it, so
    // selecting a row in code does not re-enter the click handler.
    connect(ListBoxChcionki, &QListWidget::itemClicked, this, &TFormSelectFont::ListBoxChcionkiClick);
    // Unlike the other signals here, currentTextChanged also fires when code sets the text, which
    // is why SetFontSpec has to block it. Connecting after the initial "12" keeps the preview from
    // running during construction.
    connect(AdvComboBoxFontSize, &QComboBox::currentTextChanged, this, &TFormSelectFont::AdvComboBoxFontSizeChange);
    // clicked, unlike toggled, is not raised by setChecked, so loading a spec does not redraw the
    // preview once per box.
    for (QCheckBox* box : {AdvOfficeCheckBoxPogrubienie, AdvOfficeCheckBoxPochylenie, AdvOfficeCheckBoxPodkreslenie})
        connect(box, &QCheckBox::clicked, this, &TFormSelectFont::AdvComboBoxFontSizeChange);
    // textEdited is raised by typing but not by setText. With textChanged, a name copied from the
    // list would start a new prefix search.
    connect(AdvEditFontName, &QLineEdit::textEdited, this, &TFormSelectFont::AdvEditFontNameKeyUp);
    // The results 1 and 2 are what the caller tests; reject() gives 2 as well, so Escape and
    // "Anuluj" look the same to it.
    connect(AdvGlowButtonOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, [this] { done(2); });
    // Lets Up and Down in the name edit move through the list while the focus stays in the edit.
    AdvEditFontName->installEventFilter(this);
    if (!FormSelectFont)
        FormSelectFont = this;
}

// Only the registered window clears the global pointer, so destroying a second chooser does not
// unregister the first.
TFormSelectFont::~TFormSelectFont() {
    if (FormSelectFont == this)
        FormSelectFont = nullptr;
}

// Takes a snapshot of the controls, visible or not. SetFontSpec uses it as the starting values for
// a new spec, and both Get methods use it as their source.
FontSpecParts TFormSelectFont::parts() const {
    FontSpecParts p;
    p.Nazwa = AdvEditFontName->text();
    p.Rozmiar = AdvComboBoxFontSize->currentText();
    p.Pogrubienie = AdvOfficeCheckBoxPogrubienie->isChecked();
    p.Pochylenie = AdvOfficeCheckBoxPochylenie->isChecked();
    p.Podkreslenie = AdvOfficeCheckBoxPodkreslenie->isChecked();
    return p;
}

void TFormSelectFont::SetFontSpec(const QString& spec, bool showSize) {
    // Starting from the present state is what lets a part the spec does not mention survive: with
    // "12" in the size box and no size in the spec, p.Rozmiar remains "12".
    FontSpecParts p = parts();
    ReadFontSpec(spec, p);
    AdvEditFontName->setText(p.Nazwa);
    const int index = installedIndex(p.Nazwa);
    // A missing name only loses its row in the list; the edit keeps it. clearSelection does not
    // reset the current item, so other methods must look at the selection as well as at the
    // current row.
    if (index >= 0)
        ListBoxChcionki->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        ListBoxChcionki->clearSelection();
    {
        const QSignalBlocker quiet(AdvComboBoxFontSize);  // one preview below
        AdvComboBoxFontSize->setCurrentText(p.Rozmiar);
    }
    AdvOfficeCheckBoxPogrubienie->setChecked(p.Pogrubienie);
    AdvOfficeCheckBoxPochylenie->setChecked(p.Pochylenie);
    AdvOfficeCheckBoxPodkreslenie->setChecked(p.Podkreslenie);
    // None of the setters above has triggered the preview, so it is drawn once here, from the
    // complete new state.
    AdvComboBoxFontSizeChange();
    // Hiding affects the view only: parts() and the preview go on using the size in the box.
    AdvComboBoxFontSize->setVisible(showSize);
}

// A size typed beyond the range comes back as the largest size.
QString TFormSelectFont::GetFontSpec() const { return BoundedFontSpec(WriteFontSpec(parts(), true)); }

// Passes false where GetFontSpec passes true, and does not go through BoundedFontSpec.
QString TFormSelectFont::GetFontNameWithStyles() const { return WriteFontSpec(parts(), false); }

// Compares whole names without regard to case, so "arial" finds "Arial" but "ari" finds nothing.
int TFormSelectFont::installedIndex(const QString& name) const {
    for (int i = 0; i < ListBoxChcionki->count(); ++i)
        if (ListBoxChcionki->item(i)->text().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns the first row that begins with the text, ignoring case. With Arial, Arial Black and
// Courier, "ar" gives 0 and "c" gives 2. An empty text matches any name, so it gives row 0 unless
// the list is empty.
int TFormSelectFont::prefixIndex(const QString& text) const {
    for (int i = 0; i < ListBoxChcionki->count(); ++i)
        if (ListBoxChcionki->item(i)->text().startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

// There are three outcomes: a blank name hides the sample, an unusable size changes only its
// family, and otherwise the whole font is rebuilt. The replacement line is updated first because
// the first two outcomes return early.
void TFormSelectFont::AdvComboBoxFontSizeChange() {
    const QString name = AdvEditFontName->text().trimmed();
    const bool installed = installedIndex(name) >= 0;
    // A name this system lacks is drawn in another face: the preview shows
    // that face, and the line below names it.
    LabelCzcionkaZastepcza->setVisible(!name.isEmpty() && !installed);
    if (!name.isEmpty() && !installed)
        LabelCzcionkaZastepcza->setText(
            LangManager().FormatText(QStringLiteral("MSG_CZCIONKA_ZASTEPCZA"), Fonts::DrawingFamily(name)));
    if (name.isEmpty()) {
        LabelPodglad->setVisible(false);
        return;
    }
    LabelPodglad->setVisible(true);
    bool ok = false;
    // "14" gives 14, while "12.5" or an empty box clears ok. "0" and "-3" do parse, so the test
    // below also checks the sign.
    const int size = AdvComboBoxFontSize->currentText().trimmed().toInt(&ok);
    // A size that is not a whole number leaves the preview's size and style.
    if (!ok || size <= 0) {
        QFont font = LabelPodglad->font();
        font.setFamily(Fonts::DrawingFamily(name));
        LabelPodglad->setFont(font);
        return;
    }
    LabelPodglad->setFont(Fonts::MakeFont(name, size, AdvOfficeCheckBoxPogrubienie->isChecked(),
                                          AdvOfficeCheckBoxPochylenie->isChecked(),
                                          AdvOfficeCheckBoxPodkreslenie->isChecked()));
}

void TFormSelectFont::ListBoxChcionkiClick() {
    // After clearSelection an item can be current without being selected; such an item must not
    // overwrite the typed name.
    if (!ListBoxChcionki->currentItem() || !ListBoxChcionki->currentItem()->isSelected())
        return;
    AdvEditFontName->setText(ListBoxChcionki->currentItem()->text());
    AdvComboBoxFontSizeChange();
}

// The row must exist, because item(row) is dereferenced unchecked. AdvEditFontNameKeyDown keeps
// its target within the list before calling.
void TFormSelectFont::selectEntry(int row) {
    ListBoxChcionki->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    AdvEditFontName->setText(ListBoxChcionki->item(row)->text());
    AdvComboBoxFontSizeChange();
}

void TFormSelectFont::AdvEditFontNameKeyUp() {
    const int first = prefixIndex(AdvEditFontName->text());
    if (first < 0) {
        ListBoxChcionki->clearSelection();
        return;
    }
    // A prefix match is only scrolled into view. Selection waits for a whole name: "cour" brings
    // Courier to the top unselected, and "courier" selects it.
    ListBoxChcionki->scrollToItem(ListBoxChcionki->item(first), QAbstractItemView::PositionAtTop);
    const int exact = installedIndex(AdvEditFontName->text());
    if (exact >= 0)
        ListBoxChcionki->setCurrentRow(exact, QItemSelectionModel::ClearAndSelect);
    else
        ListBoxChcionki->clearSelection();
    AdvComboBoxFontSizeChange();
}

// Moves one row from the selected entry, or enters the list at the first prefix match when nothing
// is selected. With "cou" typed and Courier at row 2, both keys therefore go to row 2, not past
// it.
void TFormSelectFont::AdvEditFontNameKeyDown(int key) {
    const QList<QListWidgetItem*> selected = ListBoxChcionki->selectedItems();
    const int current = selected.isEmpty() ? -1 : ListBoxChcionki->row(selected.first());
    const int first = prefixIndex(AdvEditFontName->text());
    if (key == Qt::Key_Down) {
        const int target = current >= 0 ? current + 1 : (first >= 0 ? first : 0);
        // On the last row the target equals the count and the key does nothing; the same test
        // covers an empty list.
        if (target < ListBoxChcionki->count())
            selectEntry(target);
    } else if (key == Qt::Key_Up && ListBoxChcionki->count() > 0) {
        const int target = current >= 0 ? current - 1 : first;
        // Up from row 0 gives -1, as does Up with neither a selection nor a match; both land on
        // row 0.
        selectEntry(target < 0 ? 0 : target);
    }
}

bool TFormSelectFont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AdvEditFontName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            AdvEditFontNameKeyDown(key);
            // Returning true consumes the key, so neither the edit nor the dialog handles it
            // again. Other keys take the normal path below.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
