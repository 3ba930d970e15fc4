/*
 * Builds the rows of a settings page: a builder method creates a control under the page, names it,
 * puts it with its caption into the current row and moves the row counter on. A control given a
 * project field is also entered in the window's bindings, and its change signal is passed to the
 * window's callbacks. The row counter is shared by the builders, so rows appear in call order, and
 * end() comes after the last of them. The free functions work later on finished controls and find
 * what they need through label buddies and the properties the builders left on them.
 */
#include "ancestors_chart/windows/SettingsGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Globals.h"
#include "core/windows/WindowCaptions.h"
#include "projects/windows/ColourPanel.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/windows/FormUstawienia.h"

// The layout installs itself on the page, which must be non-null and have no layout yet. Column 0
// holds labels, column 1 the fields, and columns 2 and 3 the font button and its colour panel;
// other fields span 1 to 3.
SettingsGrid::SettingsGrid(SettingsWindowHooks hooks, QWidget* parent)
    : page(parent), grid(new QGridLayout(parent)), hooks_(std::move(hooks)) {
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(8);
}

// Leaves the row counter alone, so a builder calls it before the row++ that places the control.
// The buddy link is what SetVisibleWithLabel later searches for.
QLabel* SettingsGrid::label(const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, page);
    l->setBuddy(buddy);
    grid->addWidget(l, row, 0);
    return l;
}

// The callback is copied into the connection, which therefore doesn't need this grid to live on;
// it ends with the edit or the window. The callback must be set, as calling an empty std::function
// throws. textChanged also fires when the program sets the text, so filling the edit reports a
// change too.
void SettingsGrid::changes(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, hooks_.window, [changed = hooks_.changed] { changed(); });
}

QLineEdit* SettingsGrid::text(const QString& caption, const char* name, QString P::*field) {
    auto* edit = named(new QLineEdit(page), name);
    label(caption, edit);
    grid->addWidget(edit, row++, 1, 1, 3);
    if (field)
        hooks_.bindings->Text(edit, field);
    changes(edit);
    return edit;
}

QPlainTextEdit* SettingsGrid::memo(const QString& caption, const char* name, QString P::*field, int height) {
    auto* edit = named(new QPlainTextEdit(page), name);
    edit->setFixedHeight(height);
    label(caption, edit)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(edit, row++, 1, 1, 3);
    if (field)
        hooks_.bindings->Memo(edit, field);
    QObject::connect(edit, &QPlainTextEdit::textChanged, hooks_.window, [changed = hooks_.changed] { changed(); });
    return edit;
}

// Creates the panel without placing it, so that colour() and font() can each choose the cell. When
// the window supplies colourChosen, that handler replaces the general change report and is told
// which panel it was.
TColourPanel* SettingsGrid::colourPanel(const char* name, int P::*field) {
    auto* panel = named(new TColourPanel(page), name);
    if (field)
        hooks_.bindings->Colour(panel, field);
    if (hooks_.colourChosen)
        QObject::connect(panel, &TColourPanel::ColourChosen, hooks_.window,
                         [chosen = hooks_.colourChosen, panel] { chosen(panel); });
    else
        QObject::connect(panel, &TColourPanel::ColourChosen, hooks_.window, [changed = hooks_.changed] { changed(); });
    return panel;
}

TColourPanel* SettingsGrid::colour(const QString& caption, const char* name, int P::*field) {
    TColourPanel* panel = colourPanel(name, field);
    label(caption, panel);
    grid->addWidget(panel, row++, 1, Qt::AlignLeft);
    return panel;
}

// The edit and its button stay direct children of the page and share a tag, by which
// ChooseFontOfButton pairs them. Tags must differ within a page, and 0 is no use as one: an edit
// without the property reads as 0 as well.
QLineEdit* SettingsGrid::font(const QString& caption, const char* name, QString P::*field, const char* colourName,
                              int P::*colourField, int tag, bool withSize) {
    auto* edit = named(new QLineEdit(page), name);
    label(caption, edit);
    edit->setProperty("Tag", tag);
    auto* button = new QToolButton(page);
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
    button->setText(QStringLiteral("..."));
    button->setProperty("Tag", tag);
    button->setProperty("WithSize", withSize);
    // Setting a different text already reports a change through the edit's own signal, so one
    // chosen font may call changed twice.
    QObject::connect(button, &QToolButton::clicked, hooks_.window, [changed = hooks_.changed, button] {
        if (ChooseFontOfButton(button))
            changed();
    });
    grid->addWidget(edit, row, 1);
    grid->addWidget(button, row, 2);
    if (colourName)
        grid->addWidget(colourPanel(colourName, colourField), row, 3);
    ++row;
    hooks_.bindings->Text(edit, field);
    changes(edit);
    return edit;
}

QLineEdit* SettingsGrid::cm(const QString& caption, const char* name, double P::*field, double def, double min,
                            double max, WizardBindings::CmText kind) {
    auto* edit = named(new QLineEdit(page), name);
    edit->setMaximumWidth(90);
    label(caption, edit);
    // The inner layout makes the edit and the arrows children of this box, so they share one cell
    // and the edit is no longer a direct child of the page.
    auto* box = new QWidget(page);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(edit);
    h->addWidget(spin(edit, name, min, max));
    auto* unit = new QLabel(SuffixCm, box);
    MarkAsDataText(unit);
    // The window's list only refers to the unit label; the box owns it. The list pointer must be
    // set before a centimetre row is built.
    hooks_.cmUnits->push_back(unit);
    unit->hide();  // shown from the window's first activation on
    h->addWidget(unit);
    h->addStretch();
    grid->addWidget(box, row++, 1, 1, 3);
    if (field) {
        // CmLimited sets the write-back mode itself, so kind is passed on only for the other mode.
        // Both get the same limits as the arrows.
        if (kind == WizardBindings::CmText::RoundedAndBack)
            hooks_.bindings->CmLimited(edit, field, def, min, max);
        else
            hooks_.bindings->Cm(edit, field, def, kind, min, max);
    }
    changes(edit);
    return edit;
}

// The limits are stored on the edit and read at each click, not captured by the connection. For
// the name "EditA" the buttons are called "UpDownEditAUp" and "UpDownEditADown".
QWidget* SettingsGrid::spin(QLineEdit* edit, const char* name, double min, double max) {
    auto* arrows = new QWidget(page);
    arrows->setObjectName(QStringLiteral("UpDown") + QString::fromLatin1(name));
    auto* v = new QVBoxLayout(arrows);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (bool up : {true, false}) {
        auto* b = new QToolButton(arrows);
        b->setObjectName(arrows->objectName() + (up ? "Up" : "Down"));
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // A click on an arrow leaves the keyboard focus where it was, for instance in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, hooks_.window, [edit, up] { SpinCmEdit(edit, up); });
        v->addWidget(b);
    }
    edit->setProperty("SpinMin", min);
    edit->setProperty("SpinMax", max);
    return arrows;
}

// The items go in before the signals are connected, so the automatic selection of the first one
// isn't reported as a change. In an editable combo, picking an item can alter both index and text
// and so report twice.
QComboBox* SettingsGrid::combo(const QString& caption, const char* name, const QStringList& items, int P::*field,
                               bool editable) {
    auto* box = named(new QComboBox(page), name);
    box->addItems(items);
    box->setEditable(editable);
    label(caption, box);
    grid->addWidget(box, row++, 1, 1, 3, Qt::AlignLeft);
    if (field)
        hooks_.bindings->Index(box, field);
    if (editable)
        QObject::connect(box, &QComboBox::editTextChanged, hooks_.window, [changed = hooks_.changed] { changed(); });
    QObject::connect(box, &QComboBox::currentIndexChanged, hooks_.window, [changed = hooks_.changed] { changed(); });
    return box;
}

// The caption belongs to the box itself, so there is no buddy label and the box spans all four
// columns.
QCheckBox* SettingsGrid::check(const QString& caption, const char* name, bool P::*field) {
    auto* box = named(new QCheckBox(caption, page), name);
    grid->addWidget(box, row++, 0, 1, 4);
    if (field)
        hooks_.bindings->Bool(box, field);
    QObject::connect(box, &QCheckBox::toggled, hooks_.window, [changed = hooks_.changed] { changed(); });
    return box;
}

QStringList PercentItems() {
    QStringList items;
    for (int percent = 0; percent <= 100; percent += 10)
        items << QString::number(percent) + QStringLiteral(" %");
    return items;
}

// Searches the whole window by parentage, so a label that is already hidden is still found and can
// be shown again.
void SetVisibleWithLabel(QWidget* control, bool visible) {
    control->setVisible(visible);
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setVisible(visible);
}

void SettingsGrid::wide(QWidget* widget) { grid->addWidget(widget, row++, 0, 1, 4); }

// The layout is returned without an owner: the caller adds it to a cell and advances the row
// counter itself.
QHBoxLayout* SettingsGrid::controlsRow() {
    // A layout in a cell would take the style's spacing, which leaves
    // the controls touching.
    auto* h = new QHBoxLayout;
    h->setSpacing(grid->horizontalSpacing());
    return h;
}

// The row counter now points just past the last row, and the stretch there takes up the spare
// height. Labels added later wouldn't count in the column width set here.
void SettingsGrid::end() {
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(0, labelColumnWidth());
}

// Measures size hints, which don't depend on visibility. Cells that hold a layout or another kind
// of widget give a null label and are passed over.
int SettingsGrid::labelColumnWidth() const {
    int widest = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &r, &column, &rowSpan, &columnSpan);
        auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        if (label && column == 0 && columnSpan == 1)  // a note across the row is no label
            widest = std::max(widest, label->sizeHint().width());
    }
    return widest;
}

// Call it after end() on each grid, because end() sets the column back to that grid's own width.
// With widest labels of 80 and 120, both columns get 120.
void AlignLabelColumns(std::initializer_list<SettingsGrid*> grids) {
    int widest = 0;
    for (const SettingsGrid* g : grids)
        widest = std::max(widest, g->labelColumnWidth());
    for (SettingsGrid* g : grids)
        g->grid->setColumnMinimumWidth(0, widest);
}

void SpinCmEdit(QLineEdit* edit, bool up) {
    TFormUstawienia::SpinNumericEdit(edit, up, edit->property("SpinMin").toDouble(),
                                     edit->property("SpinMax").toDouble());
}

// Returns false, with the edit untouched, when the button has no parent, the font window doesn't
// exist, no edit has the tag, or the window closes with a result other than 1.
bool ChooseFontOfButton(QWidget* button) {
    if (!button->parentWidget() || !FormSelectFont)
        return false;
    const int tag = button->property("Tag").toInt();
    const bool withSize = button->property("WithSize").toBool();
    QLineEdit* edit = nullptr;
    // Only direct children are searched, and the last match wins.
    for (QLineEdit* candidate : button->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (candidate->property("Tag").toInt() == tag)
            edit = candidate;
    if (!edit)
        return false;
    FormSelectFont->SetFontSpec(edit->text(), withSize);
    if (FormSelectFont->exec() != 1)
        return false;
    edit->setText(withSize ? FormSelectFont->GetFontSpec() : FormSelectFont->GetFontNameWithStyles());
    return true;
}
