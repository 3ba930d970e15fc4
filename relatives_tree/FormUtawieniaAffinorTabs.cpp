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
#include "platform/MessageService.h"
#include "relatives_tree/ColourPanel.h"
#include "relatives_tree/FormUtawieniaAffinor.h"

namespace {

// Shared by the two alignment lists of the title layout tab, so they keep the same order: index 0
// is left, 1 is centre and 2 is right. Inserting an entry shifts the indexes in both.
const QStringList kAlignments = {QStringLiteral("do lewej"), QStringLiteral("do środka"), QStringLiteral("do prawej")};

// The parent given here owns the button; the caller still has to name it and place it in a layout.
QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    return b;
}

// Has no parent yet. The layout it is added to passes it to the widget that layout belongs to, so
// a caption that is never placed would leak.
QLabel* caption(const QString& text) { return new QLabel(text); }

}  // namespace

// --- Key controls ----------------------------------------------------------------

QLineEdit* TFormUtawieniaAffinor::numberEdit(QGridLayout* grid, int row, const QString& text, const char* key,
                                             bool millimetres) {
    // The edit, its spin arrows and its unit sit in one row widget, which
    // the dependent-control rules enable as a whole.
    auto* box = new QWidget;
    // The row widget has no parent at first and gets one when it is added to the grid below. The
    // edit, the arrows and the unit belong to it and are deleted with it.
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(box);
    // The object name equals the settings key, so the control can be found by its key. The arrows
    // add a suffix: PageMarginLeft gets PageMarginLeftUp and PageMarginLeftDown.
    edit->setObjectName(QLatin1String(key));
    edit->setMaximumWidth(80);
    auto* up = toolButton(QStringLiteral("▲"), box);
    up->setObjectName(QLatin1String(key) + QStringLiteral("Up"));
    auto* down = toolButton(QStringLiteral("▼"), box);
    down->setObjectName(QLatin1String(key) + QStringLiteral("Down"));
    line->addWidget(edit);
    line->addWidget(up);
    line->addWidget(down);
    // The flag chooses only the unit text shown after the arrows; the value in the edit is not
    // converted here. The suffix is trimmed because the layout already provides the spacing.
    line->addWidget(new QLabel(millimetres ? SuffixMm.trimmed() : SuffixCm.trimmed(), box));
    line->addStretch();
    grid->addWidget(caption(text), row, 0);
    grid->addWidget(box, row, 1);
    // Both arrows use one handler, told which edit to change and in which direction. Capturing the
    // raw pointer holds because the edit and the arrows share a parent and are destroyed together.
    connect(up, &QToolButton::clicked, this, [this, edit] { UpDownAdvEditHeaderTopChangingEx(edit, true); });
    connect(down, &QToolButton::clicked, this, [this, edit] { UpDownAdvEditHeaderTopChangingEx(edit, false); });
    // Ties the edit to its key in Klucze. The same key must not be given to two controls, or they
    // would compete for one setting.
    Klucze.Bind(QLatin1String(key), edit);
    return edit;
}

// Returns the panel without a parent, so the caller must put it into a layout at once. fontEdit
// and the frame rows rely on this for their colour fields.
TColourPanel* TFormUtawieniaAffinor::colourPanel(const char* key) {
    auto* panel = new TColourPanel;
    panel->setObjectName(QLatin1String(key));
    Klucze.Bind(QLatin1String(key), panel);
    return panel;
}

// Builds one row that edits two settings: the font under key and its colour under colourKey. The
// font text is read-only, so the user changes it through the "..." button, which passes the tag to
// ZmianaFontuClick. The tag must therefore be unique across the tabs; 100000 to 100004 are taken.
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
    // In a dialog a push button is auto-default, so pressing Enter in an edit could click it and
    // open the font choice. Other push buttons on these tabs turn this off for the same reason.
    choose->setAutoDefault(false);
    line->addWidget(edit, 1);
    line->addWidget(choose);
    // The colour panel is created and bound inside this call, and adding it to the line gives it
    // to the row widget.
    line->addWidget(colourPanel(colourKey));
    grid->addWidget(caption(text), row, 0);
    grid->addWidget(box, row, 1);
    connect(choose, &QPushButton::clicked, this, [this, tag] { ZmianaFontuClick(tag); });
    Klucze.Bind(QLatin1String(key), edit);
    return edit;
}

// Names and binds the box in one step but leaves its placing to the caller. Some callers give it
// another object name afterwards; the binding is unaffected, since it was made with the key
// itself.
QCheckBox* TFormUtawieniaAffinor::keyCheckBox(const QString& text, const char* key) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(key));
    Klucze.Bind(QLatin1String(key), box);
    return box;
}

// The items are added before binding, so the list is complete when Klucze first sees the combo. An
// empty list is accepted too, as for PageDopasujWysokosc.
QComboBox* TFormUtawieniaAffinor::keyCombo(const QStringList& items, const char* key) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(key));
    combo->addItems(items);
    Klucze.Bind(QLatin1String(key), combo);
    return combo;
}

// --- Tabs ---------------------------------------------------------------------------

QWidget* TFormUtawieniaAffinor::buildTitleTab() {
    // The page is returned without a parent and has to be adopted by the caller. Widgets created
    // below without a parent pass to this page when the grid takes them.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    AdvOfficeCheckBoxPokazStroneTytulowa = keyCheckBox(QStringLiteral("Pokaż stronę tytułową"), "StartPageShow");
    // Replaces the name keyCheckBox derived from the key. A lookup by object name must use this
    // one, while the setting remains StartPageShow.
    AdvOfficeCheckBoxPokazStroneTytulowa->setObjectName(QStringLiteral("AdvOfficeCheckBoxPokazStroneTytulowa"));
    grid->addWidget(AdvOfficeCheckBoxPokazStroneTytulowa, 0, 0, 1, 3);

    // The tag tells SpeedButton4Click which field the button stands beside: 1 for the title, 2 for
    // the subtitle and 3 for the Metryka text. The object name is shifted by three, so tags 1, 2
    // and 3 give SpeedButton4, SpeedButton5 and SpeedButton6.
    const auto placeholderButton = [this](int tag) {
        auto* b = new QPushButton(QStringLiteral("▼"));
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(tag + 3));
        b->setProperty("Tag", tag);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, tag] { SpeedButton4Click(tag); });
        return b;
    };
    // Unlike the shared key helpers, this one takes the key and the object name separately,
    // because these edits are not named after their settings.
    const auto textEdit = [this](const char* key, const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        Klucze.Bind(QLatin1String(key), edit);
        return edit;
    };
    EditTytul = textEdit("StartPageHeaderText", "EditTytul");
    EditPodtytul = textEdit("StartPageHeader2Text", "EditPodtytul");
    EditLogo = textEdit("StartPageLogo", "EditLogo");
    grid->addWidget(caption(QStringLiteral("Tytuł")), 1, 0);
    grid->addWidget(EditTytul, 1, 1);
    grid->addWidget(placeholderButton(1), 1, 2);
    grid->addWidget(caption(QStringLiteral("Podtytuł")), 2, 0);
    grid->addWidget(EditPodtytul, 2, 1);
    grid->addWidget(placeholderButton(2), 2, 2);
    auto* chooseLogo = new QPushButton(QStringLiteral("..."));
    chooseLogo->setObjectName(QStringLiteral("ButtonLogo"));
    chooseLogo->setAutoDefault(false);
    connect(chooseLogo, &QPushButton::clicked, this, [this] {
        // The dialog gets the present path as its starting point. An empty answer keeps the old
        // picture; to remove it, the user clears the edit itself.
        const QString file = Msg::AskOpenFile(QStringLiteral("Zdjęcie"),
                                              QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.bmp)"), EditLogo->text());
        if (!file.isEmpty())
            EditLogo->setText(file);
    });
    grid->addWidget(caption(QStringLiteral("Zdjęcie")), 3, 0);
    grid->addWidget(EditLogo, 3, 1);
    grid->addWidget(chooseLogo, 3, 2);

    LabelMetryka = caption(QStringLiteral("Metryka"));
    LabelMetryka->setObjectName(QStringLiteral("LabelMetryka"));
    // The memo names do not match the keys: Memowprowadzenie edits StartPageOpis, while MemoOpis
    // edits StartPageSentencja. Matching them by name would swap the two texts in saved settings.
    Memowprowadzenie = new QPlainTextEdit;
    Memowprowadzenie->setObjectName(QStringLiteral("Memowprowadzenie"));
    Klucze.Bind(QStringLiteral("StartPageOpis"), Memowprowadzenie);
    MemoOpis = new QPlainTextEdit;
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    Klucze.Bind(QStringLiteral("StartPageSentencja"), MemoOpis);
    grid->addWidget(LabelMetryka, 4, 0, Qt::AlignTop);
    grid->addWidget(Memowprowadzenie, 4, 1);
    grid->addWidget(placeholderButton(3), 4, 2, Qt::AlignTop);
    grid->addWidget(caption(QStringLiteral("Sentencja")), 5, 0, Qt::AlignTop);
    grid->addWidget(MemoOpis, 5, 1);
    // toggled also fires when code changes the box, not only on a click, so loading a different
    // value updates the dependent controls as well. It stays silent when the loaded value equals
    // the present one.
    connect(AdvOfficeCheckBoxPokazStroneTytulowa, &QCheckBox::toggled, this,
            &TFormUtawieniaAffinor::AdvOfficeCheckBoxPokazStroneTytulowaClick);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildTitleLayoutTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Counts grid rows as they are filled. Where a caption and its control are added separately,
    // only the second call increments it, so both land in the same row.
    int row = 0;
    fontEdit(grid, row++, QStringLiteral("Czcionka dla tytułu"), "StartPageHeaderFont", 100000,
             "StartPageHeaderFontColor");
    numberEdit(grid, row++, QStringLiteral("Przesunięcie"), "StartPageHeaderTop", false);
    fontEdit(grid, row++, QStringLiteral("Czcionka dla podtytułu"), "StartPageHeader2Font", 100001,
             "StartPageHeader2FontColor");
    numberEdit(grid, row++, QStringLiteral("Przesunięcie"), "StartPageHeader2Top", false);
    fontEdit(grid, row++, QStringLiteral("Czcionka dla metryki"), "StartPageOpisFont", 100002,
             "StartPageOpisFontColor");
    // The caption uses row 5 and the combo takes the same 5 before the increment, so the next font
    // row starts at 6.
    grid->addWidget(caption(QStringLiteral("Wyrównanie")), row, 0);
    grid->addWidget(keyCombo(kAlignments, "MetrykaWyrownanie"), row++, 1);
    // The tag jumps from 100002 to 100004 because 100003 belongs to the frame font on another tab.
    fontEdit(grid, row++, QStringLiteral("Czcionka dla sentencji"), "StartPageSentencjaFont", 100004,
             "StartPageSentencjaFontColor");
    grid->addWidget(caption(QStringLiteral("Wyrównanie")), row, 0);
    grid->addWidget(keyCombo(kAlignments, "SentencjaWyrownanie"), row++, 1);
    numberEdit(grid, row++, QStringLiteral("Margines lewy i prawy"), "StartPagePageMarginLR", false);
    numberEdit(grid, row++, QStringLiteral("Margines górny i dolny"), "StartPagePageMarginTB", false);
    numberEdit(grid, row++, QStringLiteral("Szerokość strony tytułowej"), "StartPagePageWidth", false);
    numberEdit(grid, row++, QStringLiteral("Odstęp przed i za zdjęciem pomiędzy zdjęciem"),
               "StartPageSpacePictureOpis", false);
    numberEdit(grid, row++, QStringLiteral("Maksymalna wysokość zdjęcia"), "StartPagePictureH", false);
    numberEdit(grid, row++, QStringLiteral("Odstęp pomiędzy sentencją a metryką"), "StartPageSpaceSentencjaMetryka",
               false);
    // Spans both columns, since the box carries its own text and needs no caption.
    grid->addWidget(keyCheckBox(QStringLiteral("Pokaż linię rozdzielającą stronę tytułową i drzewo"),
                                "StartPageShowLineSeparation"),
                    row++, 0, 1, 2);
    // By now row is 15, the first unused one. Giving it all the stretch keeps the fields together
    // at the top when the page is taller than its contents.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildHeightTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* margins = new QGroupBox(QStringLiteral("Marginesy strony [mm]"), page);
    auto* grid = new QGridLayout(margins);
    numberEdit(grid, 0, QStringLiteral("Lewy"), "PageMarginLeft", false);
    numberEdit(grid, 1, QStringLiteral("Prawy"), "PageMarginRight", false);
    numberEdit(grid, 2, QStringLiteral("Górny"), "PageMarginTop", false);
    numberEdit(grid, 3, QStringLiteral("Dolny"), "PageMarginBottom", false);
    layout->addWidget(margins);

    auto* height = new QHBoxLayout;
    // Created without items, so its current index is -1 until entries are added. It is renamed on
    // the next line, while its key stays PageDopasujWysokosc.
    AdvComboBoxPageDopasujWysokosc = keyCombo({}, "PageDopasujWysokosc");
    AdvComboBoxPageDopasujWysokosc->setObjectName(QStringLiteral("AdvComboBoxPageDopasujWysokosc"));
    height->addWidget(caption(QStringLiteral("Wysokość")));
    height->addWidget(AdvComboBoxPageDopasujWysokosc, 1);
    layout->addLayout(height);
    LabelBrakZlecenia = new QLabel(QStringLiteral("Przy tej opcji brak możliwości zlecenia wydruku na ploterze"), page);
    LabelBrakZlecenia->setObjectName(QStringLiteral("LabelBrakZlecenia"));
    layout->addWidget(LabelBrakZlecenia);
    layout->addStretch();
    // currentIndexChanged fires for changes made by code too. Adding the first item to the empty
    // combo moves the index from -1 to 0 and so already calls the handler, unless signals are
    // blocked.
    connect(AdvComboBoxPageDopasujWysokosc, &QComboBox::currentIndexChanged, this,
            &TFormUtawieniaAffinor::AdvComboBoxPageDopasujWysokoscChange);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildDataTab() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* person = new QGroupBox(QStringLiteral(" Dane osoby "), page);
    person->setObjectName(QStringLiteral("GroupBoxDaneOsoby"));
    auto* personGrid = new QVBoxLayout(person);
    // Each pair holds the visible text and the settings key, and the array order is the order on
    // screen. Adding a line here is enough to get a box that is bound and connected.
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
    // The texts contain Polish letters and are decoded as UTF-8, while the keys are plain ASCII
    // and go through QLatin1String in the helper.
    for (const auto& [text, key] : personBoxes) {
        QCheckBox* box = keyCheckBox(QString::fromUtf8(text), key);
        personGrid->addWidget(box);
        // All fourteen boxes share one handler, which the bold-first-line box on the frames tab
        // uses as well. A change to that handler therefore affects both tabs.
        connect(box, &QCheckBox::toggled, this, &TFormUtawieniaAffinor::PokazDaneOsobyImieNazwwiskoLiniaClick);
    }
    auto* unions = new QGroupBox(QStringLiteral(" Dane związku "), page);
    unions->setObjectName(QStringLiteral("GroupBoxDaneZwiazku"));
    auto* unionGrid = new QVBoxLayout(unions);
    // These three boxes are bound to their keys but, unlike the person boxes above, get no toggled
    // connection here.
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż miejsce zawarcia i zakończenia"), "PokazZwMiejsce"));
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż tylko rok zwarcia i zakończenia"), "PokazZwTylkoRok"));
    unionGrid->addWidget(keyCheckBox(QStringLiteral("Pokaż dane zakończenia związku"), "PokazZwZakonczenie"));
    auto* highlight = new QHBoxLayout;
    highlight->addWidget(caption(QStringLiteral("Wyróżnij")));
    // The entry order sets the indexes: 0 for no highlighting, 1 for the probant and 2 for the
    // probant with siblings.
    highlight->addWidget(keyCombo({QStringLiteral("bez wyróżnienia"), QStringLiteral("probant"),
                                   QStringLiteral("probant i rodzeństwo")},
                                  "WyroznijZakres"),
                         1);
    unionGrid->addLayout(highlight);
    unionGrid->addStretch();

    auto* preview = new QGroupBox(QStringLiteral(" Podgląd "), page);
    auto* previewLayout = new QVBoxLayout(preview);
    HTMLStaticTextPodglad = new QLabel(preview);
    HTMLStaticTextPodglad->setObjectName(QStringLiteral("HTMLStaticTextPodglad"));
    // Forces HTML instead of letting QLabel guess from the content. Text put into the preview must
    // have characters such as < and & escaped, or they are read as markup.
    HTMLStaticTextPodglad->setTextFormat(Qt::RichText);
    HTMLStaticTextPodglad->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(HTMLStaticTextPodglad);
    // The person group covers both rows of the left column, with the union group and the preview
    // stacked beside it on the right.
    layout->addWidget(person, 0, 0, 2, 1);
    layout->addWidget(unions, 0, 1);
    layout->addWidget(preview, 1, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildFramesTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The edit is kept in a member because its text is watched below. Its tag 100003 comes from
    // the same number series as the title fonts.
    RamkiFontName = fontEdit(grid, 0, QStringLiteral("Czcionka"), "RamkiFontName", 100003, "RamkiFontColor");
    RamkiFontNameBoldOnlyFirstLinex =
        keyCheckBox(QStringLiteral("Ustaw pierwszą linię opisu pogrubioną (dotyczy tylko czcionek pogrubionych)"),
                    "RamkiFontNameBoldOnlyFirstLinex");
    grid->addWidget(RamkiFontNameBoldOnlyFirstLinex, 1, 0, 1, 2);
    // The edit is read-only, so its text changes only from code. textChanged reports such changes,
    // whereas textEdited would never fire here.
    connect(RamkiFontName, &QLineEdit::textChanged, this, &TFormUtawieniaAffinor::RamkiFontNameChange);
    connect(RamkiFontNameBoldOnlyFirstLinex, &QCheckBox::toggled, this,
            &TFormUtawieniaAffinor::PokazDaneOsobyImieNazwwiskoLiniaClick);

    // The letter is built into every key and object name of a group, so it is part of the settings
    // format. M gives RamkaMFillStyle, RamkaMFillColor1, RamkaMBorderColor and GroupBoxRamkaM.
    // Changing a letter would detach the group from its stored values.
    const std::pair<const char*, const char*> groups[] = {
        {"M", "Ramka dla meżczyzn"}, {"K", "Ramka dla kobiet"}, {"Z", "Ramka dla opisu związku"}};
    // Rows 0 and 1 hold the font and the bold box. The three groups take rows 2 to 4, which leaves
    // 5 for the first alignment row.
    int row = 2;
    for (const auto& [letter, title] : groups) {
        const QString prefix = QStringLiteral("Ramka") + QLatin1String(letter);
        auto* box = new QGroupBox(QString::fromUtf8(title), page);
        box->setObjectName(QStringLiteral("GroupBox") + prefix);
        auto* line = new QHBoxLayout(box);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid throughout the keyCombo call. Keeping just the pointer in a variable for
        // later use would leave it dangling.
        QComboBox* style = keyCombo({QStringLiteral("kolorem"), QStringLiteral("gradientem"), QStringLiteral("brak")},
                                    (prefix + QStringLiteral("FillStyle")).toLatin1().constData());
        QStringList levels;
        // Produces eleven entries from "0 %" to "100 %", so the percentage is ten times the index:
        // index 3 reads "30 %". A different step would break that relation.
        for (int p = 0; p <= 100; p += 10)
            levels << QStringLiteral("%1 %").arg(p);
        QComboBox* transparency = keyCombo(levels, (prefix + QStringLiteral("FillTransparent")).toLatin1().constData());
        // Hidden but still bound and connected, so its value remains part of the settings. An
        // explicitly hidden widget also stays hidden when the page is shown, until code shows it.
        transparency->hide();
        auto* border = caption(QStringLiteral("Krawędź"));
        // The caption gets a name per group, such as LabelKrawedzM, so that it can be found apart
        // from the captions of the other groups.
        border->setObjectName(QStringLiteral("LabelKrawedz") + QLatin1String(letter));
        line->addWidget(caption(QStringLiteral("Wypełnienie")));
        line->addWidget(style);
        line->addWidget(transparency);
        line->addWidget(colourPanel((prefix + QStringLiteral("FillColor1")).toLatin1().constData()));
        line->addWidget(colourPanel((prefix + QStringLiteral("FillColor2")).toLatin1().constData()));
        line->addWidget(border);
        line->addWidget(colourPanel((prefix + QStringLiteral("BorderColor")).toLatin1().constData()));
        line->addStretch();
        grid->addWidget(box, row++, 0, 1, 2);
        // Both combos of all three groups report to the same handler. The signal says at most
        // which index was chosen, not in which group.
        connect(style, &QComboBox::currentIndexChanged, this, &TFormUtawieniaAffinor::RamkaKFillStyleChange);
        connect(transparency, &QComboBox::currentIndexChanged, this, &TFormUtawieniaAffinor::RamkaKFillStyleChange);
    }
    // After the loop row is 5; this caption and its combo share it, and the two settings below
    // take rows 6 and 7.
    grid->addWidget(caption(QStringLiteral("Wyrównanie danych osób w ramce w poziomie")), row, 0);
    grid->addWidget(keyCombo({QStringLiteral("do lewej"), QStringLiteral("centralnie"), QStringLiteral("do prawej")},
                             "RamkiOsobAlignmentH"),
                    row++, 1);
    grid->addWidget(caption(QStringLiteral("Wyrównanie danych osób w ramce w pionie")), row, 0);
    // There is no bottom choice, so this list has two entries. Index 1 means centred here just as
    // in the horizontal list above.
    grid->addWidget(keyCombo({QStringLiteral("góra"), QStringLiteral("centralnie")}, "RamkiOsobAlignmentV"), row++, 1);
    grid->addWidget(caption(QStringLiteral("Kolor ramki wyróżnionych osób")), row, 0);
    grid->addWidget(colourPanel("RamkaSelectPersonColor"), row++, 1);
    // Row 8 is empty and takes the spare height, which keeps the frame groups from being pulled
    // apart.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TFormUtawieniaAffinor::buildPhotosTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The parent matters beyond ownership: radio buttons with the same parent exclude each other,
    // so each group box forms one choice. Every button has its own key, which spreads one choice
    // over several settings, and exactly one of them should be on.
    const auto radio = [this](const QString& text, const char* key, QWidget* parent) {
        auto* r = new QRadioButton(text, parent);
        r->setObjectName(QLatin1String(key));
        Klucze.Bind(QLatin1String(key), r);
        return r;
    };

    auto* place = new QGroupBox(QStringLiteral("Zdjęcie"), page);
    auto* placeGrid = new QGridLayout(place);
    ZdjecieZLewej = radio(QStringLiteral("Z lewej strony"), "ZdjecieZLewej", place);
    ZdjecieTop = radio(QStringLiteral("Na górze nad danymi"), "ZdjecieTop", place);
    // Each position is followed by the size that goes with it: the width under the left-hand
    // placement, the height under the placement above the data.
    placeGrid->addWidget(ZdjecieZLewej, 0, 0, 1, 2);
    numberEdit(placeGrid, 1, QStringLiteral("Szerokość"), "SzerokoscPicture", false);
    placeGrid->addWidget(caption(QStringLiteral("Wyrównanie")), 2, 0);
    placeGrid->addWidget(keyCombo({QStringLiteral("góra"), QStringLiteral("środek")}, "PictureAligmentTopCenter"), 2, 1);
    placeGrid->addWidget(ZdjecieTop, 3, 0, 1, 2);
    numberEdit(placeGrid, 4, QStringLiteral("Wysokość"), "WysokoscPicture", false);
    // One connection covers both buttons. They exclude each other, so choosing either one toggles
    // ZdjecieZLewej, and the handler runs once per change instead of twice.
    connect(ZdjecieZLewej, &QRadioButton::toggled, this, &TFormUtawieniaAffinor::ZdjecieTopClick);

    auto* photos = new QGroupBox(QStringLiteral("Zdjęcia osób"), page);
    auto* photosLayout = new QVBoxLayout(photos);
    // These four share the parent photos and so exclude each other, independently of the placement
    // buttons in the neighbouring group.
    photosLayout->addWidget(radio(QStringLiteral("Bez zdjęć"), "PokazPictureNie", photos));
    photosLayout->addWidget(radio(QStringLiteral("Tylko zdjęcie profilowe [domyślne]"), "PokazPictureTak", photos));
    photosLayout->addWidget(radio(QStringLiteral("Zdjęcie domyślne lub awatar płci"), "PokazPictureTakAvatar", photos));
    photosLayout->addWidget(radio(QStringLiteral("Tylko awatar płci"), "PokazPictureTylkoAvatar", photos));
    auto* frameStyle = new QHBoxLayout;
    frameStyle->addWidget(caption(QStringLiteral("Styl ramki")));
    frameStyle->addWidget(keyCombo({QStringLiteral("brak ramki"), QStringLiteral("ramka kwadratowa"),
                                    QStringLiteral("ramka owalna")},
                                   "PictureStyle"));
    photosLayout->addLayout(frameStyle);

    auto* lines = new QGroupBox(QStringLiteral("Linie"), page);
    auto* linesGrid = new QGridLayout(lines);
    linesGrid->addWidget(radio(QStringLiteral("Linie proste"), "LinieProste", lines), 0, 0);
    linesGrid->addWidget(radio(QStringLiteral("Linie krzywe"), "LinieKrzywe", lines), 0, 1);
    // The line thickness is labelled in millimetres, as is FrameMarginY below; the other number
    // fields on this tab are labelled in centimetres.
    numberEdit(linesGrid, 1, QStringLiteral("Grubość linii"), "LiniaGrubosc", true);

    auto* spacing = new QGroupBox(QStringLiteral("Odstępy i ramki"), page);
    auto* spacingGrid = new QGridLayout(spacing);
    numberEdit(spacingGrid, 0, QStringLiteral("pomiędzy pokoleniami"), "OdstepPokolenia", false);
    numberEdit(spacingGrid, 1, QStringLiteral("pomiędzy osobami"), "OdstepOsoby", false);
    numberEdit(spacingGrid, 2, QStringLiteral("minimalna szerokość"), "FrameWidthMin", false);
    numberEdit(spacingGrid, 3, QStringLiteral("minimalna wysokość"), "FrameHeightMin", false);
    numberEdit(spacingGrid, 4, QStringLiteral("przesuniecie tekstu"), "FrameMarginY", true);
    spacingGrid->addWidget(keyCheckBox(QStringLiteral("Dzieci w tej samej linii"), "ChildSameRank"), 5, 0, 1, 2);
    spacingGrid->addWidget(keyCheckBox(QStringLiteral("Grupuj rodziny"), "GrupujFamily"), 6, 0, 1, 2);

    grid->addWidget(place, 0, 0);
    grid->addWidget(photos, 0, 1);
    grid->addWidget(lines, 1, 0);
    grid->addWidget(spacing, 1, 1);
    // The four groups fill a two-by-two grid in rows 0 and 1. The empty row 2 takes the remaining
    // height, so they stay at the top.
    grid->setRowStretch(2, 1);
    return page;
}
