// The six tabs of the relatives-tree settings window: every control is bound
// to the settings key it edits and named after it.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"
#include "projects/windows/ColourPanel.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"

namespace {

// Builds the pages of the settings window and ties their controls to settings keys. The page
// builders lay out grids and groups and leave single controls to small helpers, which create a
// control, name it after its key and bind it in Klucze under that key. The page builders connect
// change handlers only after the helper has filled and bound the control. Controls that other
// methods need are stored in the window's members as the pages are built. A finished page is
// returned without a parent, so the caller has to place it in the window.
const QStringList kAlignments = {QStringLiteral("do lewej"), QStringLiteral("do środka"), QStringLiteral("do prawej")};

QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    return b;
}

// The caption before a control, the control's buddy label.
QLabel* caption(const QString& text, QWidget* buddy) {
    // The label has no parent here; it gets one when the caller adds it to a layout that belongs
    // to a widget. The buddy must already exist, which is why callers create the control before
    // its caption.
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* groupBox(const QString& title, const char* name, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

// --- Key controls ----------------------------------------------------------------

QLineEdit* TFormUtawieniaAffinor::numberEdit(QGridLayout* grid, int row, const QString& text, const char* key,
                                             bool millimetres) {
    // The edit, its spin arrows and its unit sit in one row widget, which
    // the dependent-control rules enable as a whole.
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QLatin1String(key));
    edit->setMaximumWidth(80);
    auto* up = toolButton(QStringLiteral("▲"), box);
    // The arrows take their names from the key: "PageMarginLeft" gives "PageMarginLeftUp" and
    // "PageMarginLeftDown", so they stay distinct as long as the key is used for one edit only.
    up->setObjectName(QLatin1String(key) + QStringLiteral("Up"));
    auto* down = toolButton(QStringLiteral("▼"), box);
    down->setObjectName(QLatin1String(key) + QStringLiteral("Down"));
    line->addWidget(edit);
    line->addWidget(up);
    line->addWidget(down);
    // The flag selects nothing but the unit shown after the arrows. The number in the edit is not
    // converted here, so changing the flag for a key changes how its value reads, not the value
    // itself.
    auto* unit = new QLabel(millimetres ? SuffixMm.trimmed() : SuffixCm.trimmed(), box);
    MarkAsDataText(unit);
    line->addWidget(unit);
    line->addStretch();
    grid->addWidget(caption(text, edit), row, 0);
    grid->addWidget(box, row, 1);
    // Both arrows share one method, told apart by the captured edit and the direction. With the
    // window as context, the connections end when the window is destroyed.
    connect(up, &QToolButton::clicked, this, [this, edit] { UpDownAdvEditHeaderTopChangingEx(edit, true); });
    connect(down, &QToolButton::clicked, this, [this, edit] { UpDownAdvEditHeaderTopChangingEx(edit, false); });
    Klucze.Bind(QLatin1String(key), edit);
    return edit;
}

// Returns the panel without a parent; the caller must add it to a layout. The colour has a key of
// its own, so a font row built by fontEdit binds two keys, one for the font text and one for the
// colour.
TColourPanel* TFormUtawieniaAffinor::colourPanel(const char* key) {
    auto* panel = new TColourPanel;
    panel->setObjectName(QLatin1String(key));
    Klucze.Bind(QLatin1String(key), panel);
    return panel;
}

// Builds a row of a read-only font description, a "..." button and a colour panel. The text can't
// be typed; the button passes the row's tag to ZmianaFontuClick, so the tag has to be different
// for each font row. The edit and the button also carry it as their "Tag" property.
QLineEdit* TFormUtawieniaAffinor::fontEdit(QGridLayout* grid, int row, const QString& text, const char* key, int tag,
                                           const char* colourKey) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QLatin1String(key));
    edit->setReadOnly(true);
    edit->setProperty("Tag", tag);
    auto* choose = new QPushButton(QStringLiteral("..."), box);
    choose->setObjectName(QStringLiteral("ButtonFont") + QLatin1String(key));
    choose->setProperty("Tag", tag);
    // Push buttons in a dialog are auto-default unless told otherwise, and pressing Enter in a
    // line edit could then click this one and start the font choice.
    choose->setAutoDefault(false);
    line->addWidget(edit, 1);
    line->addWidget(choose);
    line->addWidget(colourPanel(colourKey));
    grid->addWidget(caption(text, edit), row, 0);
    grid->addWidget(box, row, 1);
    connect(choose, &QPushButton::clicked, this, [this, tag] { ZmianaFontuClick(tag); });
    Klucze.Bind(QLatin1String(key), edit);
    return edit;
}

QCheckBox* TFormUtawieniaAffinor::keyCheckBox(const QString& text, const char* key) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(key));
    Klucze.Bind(QLatin1String(key), box);
    return box;
}

// The items go in before the binding and before any caller connects currentIndexChanged. Adding
// the first item to an empty combo moves its index from -1 to 0 and emits that signal, which would
// otherwise run a handler while the page is half built.
QComboBox* TFormUtawieniaAffinor::keyCombo(const QStringList& items, const char* key) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(key));
    combo->addItems(items);
    Klucze.Bind(QLatin1String(key), combo);
    return combo;
}

// --- Tabs ---------------------------------------------------------------------------

QWidget* TFormUtawieniaAffinor::buildTitleTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetStronaTytulowa"));
    auto* grid = new QGridLayout(page);
    AdvOfficeCheckBoxPokazStroneTytulowa = keyCheckBox(QStringLiteral("Pokaż stronę tytułową"), "StartPageShow");
    // Replaces the object name keyCheckBox gave, "StartPageShow". The binding in Klucze was made
    // with the key and not with the object name, so it still stands.
    AdvOfficeCheckBoxPokazStroneTytulowa->setObjectName(QStringLiteral("AdvOfficeCheckBoxPokazStroneTytulowa"));
    grid->addWidget(AdvOfficeCheckBoxPokazStroneTytulowa, 0, 0, 1, 3);

    // Makes the button that opens the placeholder menu for one text field. The tag tells
    // SpeedButton4Click which field it is, and the object name is three higher: tags 1, 2 and 3
    // give SpeedButton4, SpeedButton5 and SpeedButton6.
    const auto placeholderButton = [this](int tag) {
        auto* b = new QPushButton(QStringLiteral("▼"));
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(tag + 3));
        b->setProperty("Tag", tag);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, tag] { SpeedButton4Click(tag); });
        return b;
    };
    // Takes the key and the object name separately, because these edits are named after their
    // members and not after the keys they edit.
    const auto textEdit = [this](const char* key, const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        Klucze.Bind(QLatin1String(key), edit);
        return edit;
    };
    EditTytul = textEdit("StartPageHeaderText", "EditTytul");
    EditPodtytul = textEdit("StartPageHeader2Text", "EditPodtytul");
    EditLogo = textEdit("StartPageLogo", "EditLogo");
    grid->addWidget(caption(QStringLiteral("Tytuł"), EditTytul), 1, 0);
    grid->addWidget(EditTytul, 1, 1);
    grid->addWidget(placeholderButton(1), 1, 2);
    grid->addWidget(caption(QStringLiteral("Podtytuł"), EditPodtytul), 2, 0);
    grid->addWidget(EditPodtytul, 2, 1);
    grid->addWidget(placeholderButton(2), 2, 2);
    auto* chooseLogo = new QPushButton(QStringLiteral("..."));
    chooseLogo->setObjectName(QStringLiteral("ButtonLogo"));
    chooseLogo->setAutoDefault(false);
    connect(chooseLogo, &QPushButton::clicked, this, [this] {
        const QString file = Msg::AskOpenFile(QStringLiteral("Zdjęcie"), GetText(QStringLiteral("PLIKI_OBRAZOW_FILTR")),
                                              EditLogo->text());
        // An empty result leaves the current picture path in place; setting it regardless would
        // wipe the StartPageLogo edit when no file was chosen.
        if (!file.isEmpty())
            EditLogo->setText(file);
    });
    grid->addWidget(caption(QStringLiteral("Zdjęcie"), EditLogo), 3, 0);
    grid->addWidget(EditLogo, 3, 1);
    grid->addWidget(chooseLogo, 3, 2);

    LabelMetryka = new QLabel(QStringLiteral("Metryka"));
    LabelMetryka->setObjectName(QStringLiteral("LabelMetryka"));
    Memowprowadzenie = new QPlainTextEdit;
    Memowprowadzenie->setObjectName(QStringLiteral("Memowprowadzenie"));
    // The member names and keys do not line up: Memowprowadzenie edits StartPageOpis, while
    // MemoOpis edits StartPageSentencja. Go by the key when following a value to the title page.
    Klucze.Bind(QStringLiteral("StartPageOpis"), Memowprowadzenie);
    MemoOpis = new QPlainTextEdit;
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    Klucze.Bind(QStringLiteral("StartPageSentencja"), MemoOpis);
    grid->addWidget(LabelMetryka, 4, 0, Qt::AlignTop);
    grid->addWidget(Memowprowadzenie, 4, 1);
    grid->addWidget(placeholderButton(3), 4, 2, Qt::AlignTop);
    grid->addWidget(caption(QStringLiteral("Sentencja"), MemoOpis), 5, 0, Qt::AlignTop);
    grid->addWidget(MemoOpis, 5, 1);
    // The signal toggled fires on a click and on a change made by code, but not when the box is
    // set to the state it already has. Code that needs the dependent controls refreshed after
    // loading an equal value must call the handler directly.
    connect(AdvOfficeCheckBoxPokazStroneTytulowa, &QCheckBox::toggled, this,
            &TFormUtawieniaAffinor::AdvOfficeCheckBoxPokazStroneTytulowaClick);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildTitleLayoutTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetStronaTytulowaParametry"));
    auto* grid = new QGridLayout(page);
    // A running row number: a helper call uses row++ once, while a caption and combo placed by
    // hand share a row, so only the second addWidget advances it. Inserting a setting therefore
    // needs no renumbering below it.
    int row = 0;
    fontEdit(grid, row++, QStringLiteral("Czcionka dla tytułu"), "StartPageHeaderFont", 100000,
             "StartPageHeaderFontColor");
    numberEdit(grid, row++, QStringLiteral("Przesunięcie"), "StartPageHeaderTop", false);
    fontEdit(grid, row++, QStringLiteral("Czcionka dla podtytułu"), "StartPageHeader2Font", 100001,
             "StartPageHeader2FontColor");
    numberEdit(grid, row++, QStringLiteral("Przesunięcie"), "StartPageHeader2Top", false);
    fontEdit(grid, row++, QStringLiteral("Czcionka dla metryki"), "StartPageOpisFont", 100002,
             "StartPageOpisFontColor");
    QComboBox* alignment = keyCombo(kAlignments, "MetrykaWyrownanie");
    grid->addWidget(caption(QStringLiteral("Wyrównanie"), alignment), row, 0);
    grid->addWidget(alignment, row++, 1);
    // The tag jumps from 100002 to 100004 because 100003 belongs to the frame font on the frames
    // tab. Font tags are shared by both tabs, so a new font row has to avoid all five.
    fontEdit(grid, row++, QStringLiteral("Czcionka dla sentencji"), "StartPageSentencjaFont", 100004,
             "StartPageSentencjaFontColor");
    alignment = keyCombo(kAlignments, "SentencjaWyrownanie");
    grid->addWidget(caption(QStringLiteral("Wyrównanie"), alignment), row, 0);
    grid->addWidget(alignment, row++, 1);
    numberEdit(grid, row++, QStringLiteral("Margines lewy i prawy"), "StartPagePageMarginLR", false);
    numberEdit(grid, row++, QStringLiteral("Margines górny i dolny"), "StartPagePageMarginTB", false);
    numberEdit(grid, row++, QStringLiteral("Szerokość strony tytułowej"), "StartPagePageWidth", false);
    // Between the subtitle and the picture, and between the picture and the texts below it.
    numberEdit(grid, row++, QStringLiteral("Odstęp nad i pod zdjęciem"), "StartPageSpacePictureOpis", false);
    numberEdit(grid, row++, QStringLiteral("Maksymalna wysokość zdjęcia"), "StartPagePictureH", false);
    numberEdit(grid, row++, QStringLiteral("Odstęp pomiędzy sentencją a metryką"), "StartPageSpaceSentencjaMetryka",
               false);
    grid->addWidget(keyCheckBox(QStringLiteral("Pokaż linię rozdzielającą stronę tytułową i drzewo"),
                                "StartPageShowLineSeparation"),
                    row++, 0, 1, 2);
    // After the last row++ the counter names the first unused row, here 15 after rows 0 to 14.
    // Giving that empty row the stretch keeps the settings packed at the top when the page is
    // taller than they need.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildHeightTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetWysokosc"));
    auto* layout = new QVBoxLayout(page);
    auto* margins = groupBox(QStringLiteral("Marginesy strony [cm]"), "GroupBoxMarginesy", page);
    auto* grid = new QGridLayout(margins);
    numberEdit(grid, 0, QStringLiteral("Lewy"), "PageMarginLeft", false);
    numberEdit(grid, 1, QStringLiteral("Prawy"), "PageMarginRight", false);
    numberEdit(grid, 2, QStringLiteral("Górny"), "PageMarginTop", false);
    numberEdit(grid, 3, QStringLiteral("Dolny"), "PageMarginBottom", false);
    layout->addWidget(margins);

    // The layout has no parent yet; its widgets get the page as parent when addLayout attaches it
    // below.
    auto* height = new QHBoxLayout;
    // The combo is created with no items, so its index is -1 until the list is filled. As the
    // handler is connected at the end of this method, filling the list later emits
    // currentIndexChanged for the first item unless signals are blocked.
    AdvComboBoxPageDopasujWysokosc = keyCombo({}, "PageDopasujWysokosc");
    AdvComboBoxPageDopasujWysokosc->setObjectName(QStringLiteral("AdvComboBoxPageDopasujWysokosc"));
    height->addWidget(caption(QStringLiteral("Wysokość"), AdvComboBoxPageDopasujWysokosc));
    height->addWidget(AdvComboBoxPageDopasujWysokosc, 1);
    layout->addLayout(height);
    LabelBrakZlecenia = new QLabel(QStringLiteral("Przy tej opcji brak możliwości zlecenia wydruku na ploterze"), page);
    LabelBrakZlecenia->setObjectName(QStringLiteral("LabelBrakZlecenia"));
    layout->addWidget(LabelBrakZlecenia);
    layout->addStretch();
    connect(AdvComboBoxPageDopasujWysokosc, &QComboBox::currentIndexChanged, this,
            &TFormUtawieniaAffinor::AdvComboBoxPageDopasujWysokoscChange);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildDataTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetZakresDanych"));
    auto* layout = new QGridLayout(page);
    auto* person = new QGroupBox(QStringLiteral(" Dane osoby "), page);
    person->setObjectName(QStringLiteral("GroupBoxDaneOsoby"));
    auto* personGrid = new QVBoxLayout(person);
    // Caption first, settings key second; the order of the pairs is the order on the page. The key
    // spellings, including the double w, are what the boxes are bound by, so altering one binds
    // the box to a different key.
    const std::pair<const char*, const char*> personBoxes[] = {
        {"Pokaż imię i nazwisko w jednej linii", "PokazDaneOsobyImieNazwwiskoLinia"},
        {"Pokaż tytuł", "PokazDaneOsobyTytul"},
        {"Ukryj dane (tylko pierwsza litera imienia i ID osoby)", "PokazDaneOsobyUkryjDane"},
        {"Pokaż miejsce urodzenia", "PokazUrMiejsce"},
        {"Pokaż tylko rok urodzenia (dla żyjących)", "PokazUrTylkoRokZyj"},
        {"Pokaż miejsce zgonu", "PokazZgMiejsce"},
        {"Pokaż tylko rok zgonu", "PokazZgTylkoRok"},
        {"Pokaż miejsce pochówku", "PokazPochowekMiejsce"},
        {"Pokaż ID osoby", "PokazID"},
        {"Pokaż tylko rok urodzenia (dla zmarłych)", "PokazUrTylkoRokZma"},
        {"Pokaż sufiks (Jr. I, II, itp.)", "PokazDaneOsobySuffix"},
        {"Pokaż tylko nazwisko rodowe", "PokazDaneOsobyImieNazwwiskoTylkoRodowe"},
        {"Pokaż imię jako pierwsze", "PokazDaneOsobyImieFirst"},
        {"Pokaż Id użytkownika (dla danych z pliku VK)", "PokazIDUser"},
    };
    for (const auto& [text, key] : personBoxes) {
        // The captions hold Polish letters in UTF-8 and need fromUtf8; the keys are plain ASCII,
        // so the helper can read them as Latin-1.
        QCheckBox* box = keyCheckBox(QString::fromUtf8(text), key);
        personGrid->addWidget(box);
        // All the person boxes run the same handler, although it is named after the first. The
        // union boxes below are not connected to it, so toggling them does not run it.
        connect(box, &QCheckBox::toggled, this, &TFormUtawieniaAffinor::PokazDaneOsobyImieNazwwiskoLiniaClick);
    }
    auto* unions = new QGroupBox(QStringLiteral(" Dane związku "), page);
    unions->setObjectName(QStringLiteral("GroupBoxDaneZwiazku"));
    auto* unionGrid = new QVBoxLayout(unions);
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż miejsce zawarcia i zakończenia"), "PokazZwMiejsce"));
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż tylko rok zawarcia i zakończenia"), "PokazZwTylkoRok"));
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż dane zakończenia związku"), "PokazZwZakonczenie"));
    auto* highlight = new QHBoxLayout;
    QComboBox* highlighted = keyCombo(
        {QStringLiteral("bez wyróżnienia"), QStringLiteral("probant"), QStringLiteral("probant i rodzeństwo")},
        "WyroznijZakres");
    highlight->addWidget(caption(QStringLiteral("Wyróżnij"), highlighted));
    highlight->addWidget(highlighted, 1);
    unionGrid->addLayout(highlight);
    unionGrid->addStretch();

    auto* preview = groupBox(QStringLiteral(" Podgląd "), "GroupBoxPodglad", page);
    auto* previewLayout = new QVBoxLayout(preview);
    HTMLStaticTextPodglad = new QLabel(preview);
    HTMLStaticTextPodglad->setObjectName(QStringLiteral("HTMLStaticTextPodglad"));
    // Rich text is set explicitly so that the preview is read as HTML even when its content has no
    // tags for Qt to detect. Characters such as "<" in plain data must therefore be escaped before
    // they are put here.
    HTMLStaticTextPodglad->setTextFormat(Qt::RichText);
    HTMLStaticTextPodglad->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(HTMLStaticTextPodglad);
    // The person group spans both rows of the left column; the union group and the preview share
    // the right one.
    layout->addWidget(person, 0, 0, 2, 1);
    layout->addWidget(unions, 0, 1);
    layout->addWidget(preview, 1, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildFramesTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetSposobWyswietlania"));
    auto* grid = new QGridLayout(page);
    RamkiFontName = fontEdit(grid, 0, QStringLiteral("Czcionka"), "RamkiFontName", 100003, "RamkiFontColor");
    RamkiFontNameBoldOnlyFirstLinex =
        keyCheckBox(QStringLiteral("Ustaw pierwszą linię opisu pogrubioną (dotyczy tylko czcionek pogrubionych)"),
                    "RamkiFontNameBoldOnlyFirstLinex");
    grid->addWidget(RamkiFontNameBoldOnlyFirstLinex, 1, 0, 1, 2);
    // The edit is read-only, so its text changes through code. That emits textChanged but not
    // textEdited, which would never run this handler.
    connect(RamkiFontName, &QLineEdit::textChanged, this, &TFormUtawieniaAffinor::RamkiFontNameChange);
    connect(RamkiFontNameBoldOnlyFirstLinex, &QCheckBox::toggled, this,
            &TFormUtawieniaAffinor::PokazDaneOsobyImieNazwwiskoLiniaClick);

    // The letter is built into the names and keys of a frame: "K" gives the prefix "RamkaK", and
    // with it RamkaKFillStyle, RamkaKFillTransparent, RamkaKFillColor1, RamkaKFillColor2 and
    // RamkaKBorderColor. A frame added here needs the same five keys.
    const std::pair<const char*, const char*> groups[] = {
        {"M", "Ramka dla mężczyzn"}, {"K", "Ramka dla kobiet"}, {"Z", "Ramka dla opisu związku"}};
    // Rows 0 and 1 hold the font and the bold box, so the three frame groups take rows 2 to 4 and
    // the alignment rows start at 5.
    int row = 2;
    for (const auto& [letter, title] : groups) {
        const QString prefix = QStringLiteral("Ramka") + QLatin1String(letter);
        auto* box = new QGroupBox(QString::fromUtf8(title), page);
        box->setObjectName(QStringLiteral("GroupBox") + prefix);
        auto* line = new QHBoxLayout(box);
        // The key is a pointer into a temporary byte array that lives until the end of this whole
        // statement, long enough for the call. Storing constData() in a variable first would leave
        // it dangling.
        QComboBox* style = keyCombo({QStringLiteral("kolorem"), QStringLiteral("gradientem"), QStringLiteral("brak")},
                                    (prefix + QStringLiteral("FillStyle")).toLatin1().constData());
        QStringList levels;
        // Gives eleven entries in steps of ten, so the index times ten is the percentage: index 3
        // is "30 %".
        for (int p = 0; p <= 100; p += 10)
            levels << QStringLiteral("%1 %").arg(p);
        QComboBox* transparency = keyCombo(levels, (prefix + QStringLiteral("FillTransparent")).toLatin1().constData());
        // An explicit hide survives the showing of the page, so the combo stays out of sight until
        // code shows it. It is still bound to its key and its changes still reach the handler
        // connected below.
        transparency->hide();
        auto* border = new QLabel(QStringLiteral("Krawędź"));
        border->setObjectName(QStringLiteral("LabelKrawedz") + QLatin1String(letter));
        line->addWidget(caption(QStringLiteral("Wypełnienie"), style));
        line->addWidget(style);
        line->addWidget(transparency);
        line->addWidget(colourPanel((prefix + QStringLiteral("FillColor1")).toLatin1().constData()));
        line->addWidget(colourPanel((prefix + QStringLiteral("FillColor2")).toLatin1().constData()));
        line->addWidget(border);
        line->addWidget(colourPanel((prefix + QStringLiteral("BorderColor")).toLatin1().constData()));
        line->addStretch();
        grid->addWidget(box, row++, 0, 1, 2);
        // The three frames share this handler, not only the one whose letter it bears, and both
        // the fill style and the transparency run it. It takes no argument, so the signal's index
        // is dropped.
        connect(style, &QComboBox::currentIndexChanged, this, &TFormUtawieniaAffinor::RamkaKFillStyleChange);
        connect(transparency, &QComboBox::currentIndexChanged, this, &TFormUtawieniaAffinor::RamkaKFillStyleChange);
    }
    QComboBox* horizontal = keyCombo(
        {QStringLiteral("do lewej"), QStringLiteral("centralnie"), QStringLiteral("do prawej")}, "RamkiOsobAlignmentH");
    grid->addWidget(caption(QStringLiteral("Wyrównanie danych osób w ramce w poziomie"), horizontal), row, 0);
    grid->addWidget(horizontal, row++, 1);
    // The vertical choice has two positions, with no bottom one, so index 1 means centred here as
    // it does in the horizontal list above.
    QComboBox* vertical = keyCombo({QStringLiteral("góra"), QStringLiteral("centralnie")}, "RamkiOsobAlignmentV");
    grid->addWidget(caption(QStringLiteral("Wyrównanie danych osób w ramce w pionie"), vertical), row, 0);
    grid->addWidget(vertical, row++, 1);
    TColourPanel* selected = colourPanel("RamkaSelectPersonColor");
    grid->addWidget(caption(QStringLiteral("Kolor ramki wyróżnionych osób"), selected), row, 0);
    grid->addWidget(selected, row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildPhotosTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetZdjecia"));
    auto* grid = new QGridLayout(page);
    // Radio buttons with the same parent exclude one another, so the parent passed here decides
    // the group. The picture place, the photo choice and the line shape each use their own group
    // box; with the page as common parent, one choice would clear the others. Each button is bound
    // to a key of its own, so a group is held as several keys and not as one index.
    const auto radio = [this](const QString& text, const char* key, QWidget* parent) {
        auto* r = new QRadioButton(text, parent);
        r->setObjectName(QLatin1String(key));
        Klucze.Bind(QLatin1String(key), r);
        return r;
    };

    auto* place = groupBox(QStringLiteral("Zdjęcie"), "GroupBoxZdjecie", page);
    auto* placeGrid = new QGridLayout(place);
    ZdjecieZLewej = radio(QStringLiteral("Z lewej strony"), "ZdjecieZLewej", place);
    ZdjecieTop = radio(QStringLiteral("Na górze nad danymi"), "ZdjecieTop", place);
    placeGrid->addWidget(ZdjecieZLewej, 0, 0, 1, 2);
    // The rows follow the choice above them: width and vertical alignment sit under the picture on
    // the left, and height under the picture on top.
    numberEdit(placeGrid, 1, QStringLiteral("Szerokość"), "SzerokoscPicture", false);
    QComboBox* pictureAlignment =
        keyCombo({QStringLiteral("góra"), QStringLiteral("środek")}, "PictureAligmentTopCenter");
    placeGrid->addWidget(caption(QStringLiteral("Wyrównanie"), pictureAlignment), 2, 0);
    placeGrid->addWidget(pictureAlignment, 2, 1);
    placeGrid->addWidget(ZdjecieTop, 3, 0, 1, 2);
    numberEdit(placeGrid, 4, QStringLiteral("Wysokość"), "WysokoscPicture", false);
    // Connecting one button of the pair is enough: they exclude each other, so a switch either way
    // toggles this one. Connecting both would run the handler twice for a single switch.
    connect(ZdjecieZLewej, &QRadioButton::toggled, this, &TFormUtawieniaAffinor::ZdjecieTopClick);

    auto* photos = groupBox(QStringLiteral("Zdjęcia osób"), "GroupBoxZdjeciaOsob", page);
    auto* photosLayout = new QVBoxLayout(photos);
    photosLayout->addWidget(radio(QStringLiteral("Bez zdjęć"), "PokazPictureNie", photos));
    photosLayout->addWidget(radio(QStringLiteral("Tylko zdjęcie profilowe [domyślne]"), "PokazPictureTak", photos));
    photosLayout->addWidget(radio(QStringLiteral("Zdjęcie domyślne lub awatar płci"), "PokazPictureTakAvatar", photos));
    photosLayout->addWidget(radio(QStringLiteral("Tylko awatar płci"), "PokazPictureTylkoAvatar", photos));
    auto* frameStyle = new QHBoxLayout;
    QComboBox* pictureStyle = keyCombo(
        {QStringLiteral("brak ramki"), QStringLiteral("ramka kwadratowa"), QStringLiteral("ramka owalna")},
        "PictureStyle");
    frameStyle->addWidget(caption(QStringLiteral("Styl ramki"), pictureStyle));
    frameStyle->addWidget(pictureStyle);
    photosLayout->addLayout(frameStyle);

    auto* lines = groupBox(QStringLiteral("Linie"), "GroupBoxLinie", page);
    auto* linesGrid = new QGridLayout(lines);
    linesGrid->addWidget(radio(QStringLiteral("Linie proste"), "LinieProste", lines), 0, 0);
    linesGrid->addWidget(radio(QStringLiteral("Linie krzywe"), "LinieKrzywe", lines), 0, 1);
    // Line thickness is labelled in millimetres, like the text offset below; the other number rows
    // on this tab are in centimetres.
    numberEdit(linesGrid, 1, QStringLiteral("Grubość linii"), "LiniaGrubosc", true);

    auto* spacing = groupBox(QStringLiteral("Odstępy i ramki"), "GroupBoxOdstepy", page);
    auto* spacingGrid = new QGridLayout(spacing);
    numberEdit(spacingGrid, 0, QStringLiteral("pomiędzy pokoleniami"), "OdstepPokolenia", false);
    numberEdit(spacingGrid, 1, QStringLiteral("pomiędzy osobami"), "OdstepOsoby", false);
    numberEdit(spacingGrid, 2, QStringLiteral("minimalna szerokość"), "FrameWidthMin", false);
    numberEdit(spacingGrid, 3, QStringLiteral("minimalna wysokość"), "FrameHeightMin", false);
    numberEdit(spacingGrid, 4, QStringLiteral("przesunięcie tekstu"), "FrameMarginY", true);
    spacingGrid->addWidget(keyCheckBox(QStringLiteral("Dzieci w tej samej linii"), "ChildSameRank"), 5, 0, 1, 2);
    spacingGrid->addWidget(keyCheckBox(QStringLiteral("Grupuj rodziny"), "GrupujFamily"), 6, 0, 1, 2);

    grid->addWidget(place, 0, 0);
    grid->addWidget(photos, 0, 1);
    grid->addWidget(lines, 1, 0);
    grid->addWidget(spacing, 1, 1);
    // The four groups fill rows 0 and 1 in two columns; the empty third row takes the spare
    // height.
    grid->setRowStretch(2, 1);
    return page;
}
