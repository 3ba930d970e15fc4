// The title texts, fonts, colours, frame styles and the person-box preview
// of the relatives-tree settings window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "database/ChartLabels.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/windows/ColourPanel.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "relatives_tree/TitlePageTexts.h"

namespace {

// The placeholder menu's items: caption and tag; 0 a separator.
const std::pair<const char*, int> kPlaceholderItems[] = {
    {"Imię i nazwisko probanta", 1},
    {"Pełne dane probanta", 2},
    {"Typ drzewa", 3},
    {nullptr, 0},
    {"Liczba pokoleń", 4},
    {"Liczba osób", 5},
    {nullptr, 0},
    {"Liczba kobiet", 6},
    {"Liczba mężczyzn", 7},
    {nullptr, 0},
    {"Liczba żyjących", 8},
    {"Liczba zmarłych", 9},
    {nullptr, 0},
    {"Najwcześniejszy rok urodzenia", 10},
    {"Najmłodsza osoba", 11},
    {"Najstarsza osoba", 12},
    {nullptr, 0},
    {"Szerokość wydruku", 13},
    {"Wysokość wydruku", 14},
    {nullptr, 0},
    {"Autor (do ustawienia w ustawieniach programu)", 15},
    {"Data wydruku", 16},
    {nullptr, 0},
    {"Wszystkie pola", kPlaceholderAll},
};

// The person-data boxes and the display-style flag each one sets.
struct StyleFlag {
    // Name under which the check box is bound in Klucze. fillDisplayStyle skips a key that has no
    // check box, but refreshPersonDataEnabling uses the returned control directly, so each key
    // listed here needs a bound control.
    const char* key;
    // A pointer to member, so one loop can write any of the flags without naming them one by one.
    bool DaneOsobyDisplayStyle::*flag;
};
// Both the style filling and the enabling loop run over this table, so a new row is picked up by
// both.
const StyleFlag kStyleFlags[] = {
    {"PokazDaneOsobyUkryjDane", &DaneOsobyDisplayStyle::PokazDaneOsobyUkryjDane},
    {"PokazDaneOsobyImieNazwwiskoLinia", &DaneOsobyDisplayStyle::PokazDaneOsobyImieNazwwiskoLinia},
    {"PokazDaneOsobyImieFirst", &DaneOsobyDisplayStyle::PokazDaneOsobyImieFirst},
    {"PokazDaneOsobyImieNazwwiskoTylkoRodowe", &DaneOsobyDisplayStyle::PokazDaneOsobyImieNazwwiskoTylkoRodowe},
    {"PokazDaneOsobyTytul", &DaneOsobyDisplayStyle::PokazDaneOsobyTytul},
    {"PokazDaneOsobySuffix", &DaneOsobyDisplayStyle::PokazDaneOsobySuffix},
    {"PokazUrMiejsce", &DaneOsobyDisplayStyle::PokazUrMiejsce},
    {"PokazUrTylkoRokZma", &DaneOsobyDisplayStyle::PokazUrTylkoRokZma},
    {"PokazUrTylkoRokZyj", &DaneOsobyDisplayStyle::PokazUrTylkoRokZyj},
    {"PokazZgMiejsce", &DaneOsobyDisplayStyle::PokazZgMiejsce},
    {"PokazPochowekMiejsce", &DaneOsobyDisplayStyle::PokazPochowekMiejsce},
    {"PokazZgTylkoRok", &DaneOsobyDisplayStyle::PokazZgTylkoRok},
    {"PokazZwMiejsce", &DaneOsobyDisplayStyle::PokazZwMiejsce},
    {"PokazZwTylkoRok", &DaneOsobyDisplayStyle::PokazZwTylkoRok},
    {"PokazZwZakonczenie", &DaneOsobyDisplayStyle::PokazZwZakonczenie},
    {"PokazID", &DaneOsobyDisplayStyle::PokazID},
    {"PokazIDUser", &DaneOsobyDisplayStyle::PokazIDUser},
};

}  // namespace

// --- Placeholder menu ------------------------------------------------------------

void TFormUtawieniaAffinor::buildPlaceholderMenu() {
    // Has to run before SpeedButton4Click, which uses both this menu and ActionWszystkiePola
    // without checking them.
    PopupMenuStronaGlowna = new QMenu(this);
    PopupMenuStronaGlowna->setObjectName(QStringLiteral("PopupMenuStronaGlowna"));
    QMenu* fields = PopupMenuStronaGlowna->addMenu(QStringLiteral("Wstaw pole"));
    fields->menuAction()->setObjectName(MenuItemName(fields->title()));
    // A null caption becomes a separator, so tag 0 never ends up on an action.
    for (const auto& [text, tag] : kPlaceholderItems) {
        if (!text) {
            fields->addSeparator();
            continue;
        }
        QAction* action = fields->addAction(QString::fromUtf8(text));
        action->setObjectName(MenuItemName(action->text()));
        action->setData(tag);
        // The tag is captured by value, while the field to fill is looked up at click time from
        // ZakladkaMenu. That lets a single menu serve all three text fields.
        connect(action, &QAction::triggered, this, [this, tag] { Autor1Click(tag); });
        if (tag == kPlaceholderAll)
            ActionWszystkiePola = action;
    }
    QAction* defaults = PopupMenuStronaGlowna->addAction(QStringLiteral("Wstaw wartość domyślną"));
    defaults->setObjectName(MenuItemName(defaults->text()));
    connect(defaults, &QAction::triggered, this, &TFormUtawieniaAffinor::Wstawwartodomyln1Click);
    QAction* clear = PopupMenuStronaGlowna->addAction(QStringLiteral("Usuń aktualną wartość"));
    clear->setObjectName(MenuItemName(clear->text()));
    clear->setData(int(kPlaceholderClear));
    connect(clear, &QAction::triggered, this, [this] { Autor1Click(kPlaceholderClear); });
}

// Tags 1 to 3 name the text field and lead to the buttons SpeedButton4 to SpeedButton6: tag 2
// gives 2 + 3, so the menu opens under SpeedButton5. popup() returns at once, so the tag is kept
// in ZakladkaMenu for the later menu click.
void TFormUtawieniaAffinor::SpeedButton4Click(int tag) {
    ZakladkaMenu = tag;
    // Inserting all fields is offered only for tag 3, the multi-line edit; the two titles are
    // single-line edits.
    ActionWszystkiePola->setEnabled(tag == 3);
    auto* source = findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(tag + 3));
    if (source)
        PopupMenuStronaGlowna->popup(source->mapToGlobal(source->rect().bottomLeft()));
}

// Gives null for a value outside 1 to 3, for instance before a menu button was pressed with a
// valid tag; Autor1Click then changes nothing.
QWidget* TFormUtawieniaAffinor::placeholderTarget() const {
    switch (ZakladkaMenu) {
    case 1: return EditTytul;
    case 2: return EditPodtytul;
    case 3: return Memowprowadzenie;
    default: return nullptr;
    }
}

// A title gets its whole text rebuilt by AppendToTitle, wherever the caret stands. The multi-line
// edit takes the text at its caret instead, replacing a selection if there is one.
void TFormUtawieniaAffinor::Autor1Click(int itemTag) {
    const QString text = PlaceholderInsertText(itemTag);
    if (auto* edit = qobject_cast<QLineEdit*>(placeholderTarget())) {
        edit->setText(itemTag == kPlaceholderClear ? QString() : AppendToTitle(edit->text(), text));
    } else if (placeholderTarget() == Memowprowadzenie) {
        if (itemTag == kPlaceholderClear)
            Memowprowadzenie->clear();
        else
            Memowprowadzenie->textCursor().insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

// Replaces the current content of the chosen field rather than adding to it. The two titles have
// their own default text per ProductCode.
void TFormUtawieniaAffinor::Wstawwartodomyln1Click() {
    switch (ZakladkaMenu) {
    case 1: EditTytul->setText(GetText(QStringLiteral("PDF_HEADER_TEXT_") + ProductCode)); break;
    case 2: EditPodtytul->setText(GetText(QStringLiteral("PDF_HEADER2_TEXT_") + ProductCode)); break;
    case 3: FillDefaultPrintRecord(); break;
    default: break;
    }
}

// Line ends are reduced to "\n" for the edit. The caret goes back to the start, so the beginning
// of the text is in view and a placeholder inserted next lands before it.
void TFormUtawieniaAffinor::FillDefaultPrintRecord() {
    Memowprowadzenie->setPlainText(QString(DefaultPrintRecord()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Memowprowadzenie->moveCursor(QTextCursor::Start);
}

// --- Fonts and colours --------------------------------------------------------------

void TFormUtawieniaAffinor::ZmianaFontuClick(int tag) {
    // Both ends belong to the range. Any other tag returns before the bold box is refreshed as
    // well.
    if (tag < 100000 || tag > 100100)
        return;
    QLineEdit* edit = nullptr;
    // The edit is found by its dynamic "Tag" property. An edit without one reads as 0, which lies
    // below the accepted range and so cannot match; if two edits shared a tag, the last one found
    // would be used.
    for (QLineEdit* candidate : findChildren<QLineEdit*>())
        if (candidate->property("Tag").toInt() == tag)
            edit = candidate;
    // The font window is a shared object and may be absent. It is given the current font before it
    // opens, and only a result of 1, which is QDialog::Accepted, writes the choice back;
    // cancelling keeps the old text.
    if (edit && FormSelectFont) {
        FormSelectFont->SetFontSpec(edit->text(), true);
        if (FormSelectFont->exec() == 1)
            edit->setText(FormSelectFont->GetFontSpec());
    }
    // Runs after a cancel too, which does no harm because the state is derived from the current
    // font text.
    RamkiFontNameChange();
}

void TFormUtawieniaAffinor::RamkiFontNameChange() {
    RamkiFontNameBoldOnlyFirstLinex->setEnabled(BoldFirstLineAllowed(RamkiFontName->text()));
}

// --- Frame fill styles -------------------------------------------------------------

void TFormUtawieniaAffinor::RamkaKFillStyleChange() {
    // The letter completes the control names: "M" gives RamkaMFillStyle, RamkaMFillColor1 and
    // LabelKrawedzM.
    for (const char* letter : {"M", "K", "Z"}) {
        const QString prefix = QStringLiteral("Ramka") + QLatin1String(letter);
        // A letter without a bound style box is skipped whole. Where the box exists, its colour,
        // border and transparency controls must be bound too, as they are used unchecked.
        auto* style = qobject_cast<QComboBox*>(Klucze.Control(prefix + QStringLiteral("FillStyle")));
        if (!style)
            continue;
        const FrameFillVisibility v = FrameFillVisibilityFor(style->currentIndex());
        Klucze.Control(prefix + QStringLiteral("FillColor1"))->setVisible(v.Colour1);
        Klucze.Control(prefix + QStringLiteral("FillColor2"))->setVisible(v.Colour2);
        Klucze.Control(prefix + QStringLiteral("BorderColor"))->setVisible(v.Border);
        if (auto* label = findChild<QLabel*>(QStringLiteral("LabelKrawedz") + QLatin1String(letter)))
            label->setVisible(v.Border);
        // Hidden whatever fill style is chosen; the control itself stays bound.
        Klucze.Control(prefix + QStringLiteral("FillTransparent"))->setVisible(false);
    }
}

// --- Person data and preview ---------------------------------------------------------

void TFormUtawieniaAffinor::fillDisplayStyle() {
    // A reference to the global style, so the changes reach its other users at once. A flag whose
    // box is not bound keeps its earlier value.
    DaneOsobyDisplayStyle& style = gDaneOsobyDisplayStyle;
    for (const StyleFlag& f : kStyleFlags)
        if (auto* box = qobject_cast<QCheckBox*>(Klucze.Control(QLatin1String(f.key))))
            style.*(f.flag) = box->isChecked();
    // These formats come from program-wide globals and not from boxes in this window, so they are
    // copied again on each refresh.
    style.FormatPrefiksDataUr = FormatPrefiksDataUrGlobal;
    style.FormatPrefiksDataZg = FormatPrefiksDataZgGlobal;
    style.FormatDaty = FormatDatyGlobal;
    style.PrefiksMiejscePochowku = PrefiksMiejscePochowku;
}

void TFormUtawieniaAffinor::refreshPersonDataEnabling() {
    const bool hidden = qobject_cast<QCheckBox*>(Klucze.Control(QStringLiteral("PokazDaneOsobyUkryjDane")))->isChecked();
    // Two keys are left out: the hiding box must stay usable so that it can be unticked again, and
    // PokazIDUser has a stricter rule below.
    for (const StyleFlag& f : kStyleFlags) {
        const QString key = QLatin1String(f.key);
        if (key != QLatin1String("PokazDaneOsobyUkryjDane") && key != QLatin1String("PokazIDUser"))
            Klucze.Control(key)->setEnabled(!hidden);
    }
    // Must follow the loop, because it reads the enabled state just set there. With the data
    // hidden, PokazID is disabled, so PokazIDUser is disabled too even if PokazID is still ticked.
    QWidget* id = Klucze.Control(QStringLiteral("PokazID"));
    Klucze.Control(QStringLiteral("PokazIDUser"))
        ->setEnabled(id->isEnabled() && qobject_cast<QCheckBox*>(id)->isChecked());
}

// The style is filled first because the preview is drawn from the global. Disabling a box does not
// untick it, so a disabled box still passes its tick on to the style.
void TFormUtawieniaAffinor::PokazDaneOsobyImieNazwwiskoLiniaClick() {
    fillDisplayStyle();
    refreshPersonDataEnabling();
    HTMLStaticTextPodglad->setText(PersonPreviewHtml(gDaneOsobyDisplayStyle));
}
