// The book wizard's controls: the frame of the window and its eleven
// section pages, each control named as the program names it and bound to
// its project field.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ancestors_chart/windows/BackgroundEditor.h"
#include "ancestors_chart/BookSectionList.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "ancestors_chart/windows/BookWizardWidgets.h"
#include "ancestors_chart/windows/SettingsGrid.h"
#include "core/Globals.h"
#include "core/windows/WindowCaptions.h"
#include "projects/windows/ColourPanel.h"
#include "projects/GFWachlarzProjekt.h"

using P = GF_WachlarzProjekt;

namespace {
// Base of the tags that Builder::font passes to SettingsGrid::font. The wizard's counter fontTags_
// is added to it, so with the counter at 3 the next font edit gets 100003.
constexpr int kFirstFontTag = 100000;

// Both ends are included: numbers(4, 10) gives the seven texts "4" to "10". A start above the end
// gives an empty list. An item's index equals its number only when the list starts at 0; otherwise
// the two differ by the start value.
QStringList numbers(int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

// Shared by four combos: the header, the two footer texts and the index headers. A change of
// wording or order here shows in all four.
const QStringList kAlignments{QStringLiteral("Do lewej krawędzi"), QStringLiteral("Do środka"),
                              QStringLiteral("Do prawej krawędzi")};
// Shared by the photo combos of the schema, person list and narrative pages, so the three pages
// keep the same choices in the same order.
const QStringList kPhotoFrames{QStringLiteral("nie"), QStringLiteral("tak (ramka kwadratowa)"),
                               QStringLiteral("tak (ramka owalna)")};
// Used by the generation caption combos of both the person list page and the narrative page.
const QStringList kGenerationCaptions{QStringLiteral("Pokolenie 1  2  3 ...."),
                                      QStringLiteral("Pokolenie I II III IV V ...")};
}  // namespace

// Rows of one section's grid; the font edits take the wizard's font tags in
// the order they are made.
class TFormSzablonWybor::Builder : public SettingsGrid {
public:
    // The base is constructed before w is set, so hooks has to be static and take the wizard as an
    // argument. A version that read w at this point would use an uninitialised pointer.
    Builder(TFormSzablonWybor* wizard, QWidget* parent) : SettingsGrid(hooks(wizard), parent), w(wizard) {}

    // Hides the base's font, which also wants a tag, and supplies the next one itself. The counter
    // lives in the wizard and not in the Builder, because a page may use several Builders and the
    // tags must run on from one to the next. HeaderFont is the first edit made through this method
    // and FooterFont the second, so inserting a font edit early shifts the tags of those made
    // after it.
    QLineEdit* font(const QString& caption, const char* name, QString P::*field, const char* colourName,
                    int P::*colourField) {
        // The qualified name is needed: this method hides the base's one, and an unqualified call
        // with seven arguments would not compile. The post-increment gives this edit the present
        // count and leaves the next number for the edit that follows.
        return SettingsGrid::font(caption, name, field, colourName, colourField, kFirstFontTag + w->fontTags_++,
                                  true);
    }

    // The wizard being filled, not owned. It serves to reach the tag counter; the signal hooks
    // hold their own copy of the pointer.
    TFormSzablonWybor* w;

private:
    // Gathers what the base grid needs from the wizard: the wizard itself, the addresses of its
    // bindings and cm suffixes, and two callbacks. The lambdas capture the wizard pointer and not
    // the Builder, since a Builder is a local that is gone at the end of its block, while controls
    // go on reporting changes as long as the window lives.
    static SettingsWindowHooks hooks(TFormSzablonWybor* wizard) {
        return {wizard, &wizard->Bindings, &wizard->cmSuffixes_, [wizard] { wizard->AnyChange(); },
                [wizard](TColourPanel* panel) { wizard->ColourPanelChosen(panel); }};
    }
};

// --- The frame --------------------------------------------------------------------

void TFormSzablonWybor::buildWindow() {
    setObjectName(QStringLiteral("TFormSzablonWybor"));
    // Installs the window's layout, so buildWindow may run once per wizard: Qt refuses a second
    // layout on a widget that already has one. The left column takes the section list, the right
    // one the title, the pages and the buttons.
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    HTMLabelSekcje = new QLabel(this);
    HTMLabelSekcje->setObjectName(QStringLiteral("HTMLabelSekcje"));
    // The format is fixed instead of left to Qt's guess, so that anchors in the text are always
    // read as links. Clicking one of them emits linkActivated, which is connected below to
    // HTMLabelSekcjeAnchorClick.
    HTMLabelSekcje->setTextFormat(Qt::RichText);
    HTMLabelSekcje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HTMLabelSekcje->setMinimumWidth(230);
    HTMLabelSekcje->setContentsMargins(10, 10, 10, 10);
    HTMLabelSekcje->setAutoFillBackground(true);
    // The selector carries the object name set above, which keeps the background off other
    // widgets. Renaming the label without changing this string as well would lose the colour.
    HTMLabelSekcje->setStyleSheet(QStringLiteral("QLabel#HTMLabelSekcje { background: #F4F6FA; }"));
    MarkAsDataText(HTMLabelSekcje);
    connect(HTMLabelSekcje, &QLabel::linkActivated, this, &TFormSzablonWybor::HTMLabelSekcjeAnchorClick);
    // The label takes the whole height of the left column. The column itself is added without a
    // stretch while the right side gets 1, so extra window width goes to the pages and the list
    // keeps about its own width, at least 230 pixels.
    left->addWidget(HTMLabelSekcje, 1);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    PanelNazwaSekcji = new QLabel(this);
    PanelNazwaSekcji->setObjectName(QStringLiteral("PanelNazwaSekcji"));
    // A copy of the label's font is enlarged and handed back with setFont, as font() gives
    // read-only access. The size is relative to the font in use: 10 points become 14.
    QFont titleFont = PanelNazwaSekcji->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    PanelNazwaSekcji->setFont(titleFont);
    MarkAsDataText(PanelNazwaSekcji);
    right->addWidget(PanelNazwaSekcji);

    AdvPageControlTabs = new QTabWidget(this);
    AdvPageControlTabs->setObjectName(QStringLiteral("AdvPageControlTabs"));
    MarkAsDataText(AdvPageControlTabs);  // every tab shows the text of LABEL_USTAWIENIA
    right->addWidget(AdvPageControlTabs, 1);

    // The place in this array is the section number, 0 for the data page up to 10 for the extra
    // pages, and it must agree with the number each builder passes to sectionPage. A braced list
    // is evaluated from left to right, so the pages are built in this order, which also settles
    // the font tags. Raising kBookSectionCount without adding a builder here would leave a null
    // pointer at the end.
    QWidget* pages[kBookSectionCount] = {buildDataPage(),         buildPagePage(),       buildHeaderPage(),
                                         buildTitlePage(),        buildIntroductionPage(), buildSchemaPage(),
                                         buildPersonListPage(),   buildNarrativePage(),  buildStatisticsPage(),
                                         buildIndexPage(),        buildExtraPagesPage()};
    // The pages arrive without a parent, and addTab hands them to the tab widget, which deletes
    // them with itself. Adding them in array order makes the tab index equal to the section
    // number, which the loop that hides the tabs below relies on.
    for (QWidget* page : pages)
        AdvPageControlTabs->addTab(page, QStringLiteral("Ustawienia"));
    // One tab at a time is shown, the section's.
    for (int i = 0; i < kBookSectionCount; ++i)
        AdvPageControlTabs->tabBar()->setTabVisible(i, false);

    auto* buttons = new QHBoxLayout;
    AdvGlowButtonUstawienia = new QPushButton(QStringLiteral("Ustawienia"), this);
    AdvGlowButtonUstawienia->setObjectName(QStringLiteral("AdvGlowButtonUstawienia"));
    AdvGlowButtonPrev = new QPushButton(QStringLiteral("<< Wstecz"), this);
    AdvGlowButtonPrev->setObjectName(QStringLiteral("AdvGlowButtonPrev"));
    AdvGlowButtonNext = new QPushButton(QStringLiteral("Dalej >>"), this);
    AdvGlowButtonNext->setObjectName(QStringLiteral("AdvGlowButtonNext"));
    ButonZapiszPokazKsiege = new QToolButton(this);
    ButonZapiszPokazKsiege->setObjectName(QStringLiteral("ButonZapiszPokazKsiege"));
    ButonZapiszPokazKsiege->setText(QStringLiteral("Pokaż księgę"));
    // With this mode the face of the button emits clicked, while the arrow beside it opens the
    // menu that buildMenus attaches.
    ButonZapiszPokazKsiege->setPopupMode(QToolButton::MenuButtonPopup);
    // The Tag says what a click is to do, with the numbers of the menu items made in buildMenus: 1
    // shows the book, 2 saves it, 3 does both. Starting at 1 makes a first click on the face act
    // as its caption says.
    ButonZapiszPokazKsiege->setProperty("Tag", 1);
    // A tool button works out its height differently from a push button. Borrowing the height of
    // AdvGlowButtonNext keeps the row level, and needs that button to exist already.
    ButonZapiszPokazKsiege->setMinimumHeight(AdvGlowButtonNext->sizeHint().height());
    AdvGlowButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    AdvGlowButtonAnuluj->setObjectName(QStringLiteral("AdvGlowButtonAnuluj"));
    // In a dialog push buttons are auto-default, so Enter pressed in a line edit could set one of
    // them off. Turning this off stops an edit from leaving the page or closing the wizard. The
    // tool button is not in the list because it has no such property.
    for (QPushButton* b : {AdvGlowButtonUstawienia, AdvGlowButtonPrev, AdvGlowButtonNext, AdvGlowButtonAnuluj})
        b->setAutoDefault(false);
    buttons->addWidget(AdvGlowButtonUstawienia);
    buttons->addStretch();
    buttons->addWidget(AdvGlowButtonPrev);
    buttons->addWidget(AdvGlowButtonNext);
    buttons->addSpacing(20);
    buttons->addWidget(ButonZapiszPokazKsiege);
    buttons->addWidget(AdvGlowButtonAnuluj);
    right->addLayout(buttons);
    layout->addLayout(right, 1);

    // Must come after the buttons are created: buildMenus connects AdvGlowButtonUstawienia and
    // attaches the book menu to ButonZapiszPokazKsiege, and both pointers have to be set by then.
    buildMenus();
    connect(AdvGlowButtonPrev, &QPushButton::clicked, this, &TFormSzablonWybor::AdvGlowButtonPrevClick);
    connect(AdvGlowButtonNext, &QPushButton::clicked, this, &TFormSzablonWybor::AdvGlowButtonNextClick);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // The Tag is read when the click happens and not when the connection is made, which lets a
    // menu item change it just before it clicks the button.
    connect(ButonZapiszPokazKsiege, &QToolButton::clicked, this,
            [this] { ButonZapiszPokazKsiegeClick(ButonZapiszPokazKsiege->property("Tag").toInt()); });
    resize(1020, 760);
}

void TFormSzablonWybor::buildMenus() {
    PopupMenuUstawienia = new QMenu(this);
    PopupMenuUstawienia->setObjectName(QStringLiteral("PopupMenuUstawienia"));
    // Adds one item, names it after its caption through MenuItemName and ties it to a wizard
    // method. Since the name comes from the caption, rewording an item may change the object name
    // by which other code finds it. The signal's checked argument is dropped, as the handlers take
    // none.
    const auto item = [this](QMenu* menu, const QString& caption, void (TFormSzablonWybor::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(MenuItemName(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The first group keeps, loads and deletes default settings, with the user's own defaults and
    // the system ones as separate entries. The actions are kept in members so that the wizard can
    // reach them after the menu is built.
    ActionZapiszDomyslne = item(PopupMenuUstawienia, QStringLiteral("Zapisz ustawienia jako domyślne ustawienia [własne]"),
                                &TFormSzablonWybor::SaveOwnDefaultsClick);
    ActionWczytajWlasne = item(PopupMenuUstawienia, QStringLiteral("Wczytaj domyślne ustawienia [własne]"),
                               &TFormSzablonWybor::LoadOwnDefaultsClick);
    ActionWczytajSystemowe = item(PopupMenuUstawienia, QStringLiteral("Wczytaj domyślne ustawienia [systemowe]"),
                                  &TFormSzablonWybor::LoadSystemDefaultsClick);
    ActionUsunWlasne = item(PopupMenuUstawienia, QStringLiteral("Usuń domyślne ustawienia [własne]"),
                            &TFormSzablonWybor::DeleteOwnDefaultsClick);
    PopupMenuUstawienia->addSeparator();
    ActionEdytujMiejsca = item(PopupMenuUstawienia, QStringLiteral("Edytuj słownik miejsc [odmiany]"),
                               &TFormSzablonWybor::EditPlacesClick);
    ActionUsunMiejsca = item(PopupMenuUstawienia, QStringLiteral("Usuń całą zawartość słownika miejsc"),
                             &TFormSzablonWybor::ClearPlacesClick);
    PopupMenuUstawienia->addSeparator();
    ActionPonownieWczytaj = item(PopupMenuUstawienia, QStringLiteral("Ponownie wczytaj dane z pliku danych"),
                                 &TFormSzablonWybor::ReloadDataClick);
    // Emitted each time the menu is about to open, so PopupMenuUstawieniaPopup runs before the
    // items are seen and not just once at start.
    connect(PopupMenuUstawienia, &QMenu::aboutToShow, this, &TFormSzablonWybor::PopupMenuUstawieniaPopup);
    // The menu is opened by hand at the point (0, height) of the button, its lower left corner,
    // turned into screen coordinates. popup() returns at once, unlike exec(), and the choice
    // arrives through the triggered signals.
    connect(AdvGlowButtonUstawienia, &QPushButton::clicked, this, [this] {
        PopupMenuUstawienia->popup(AdvGlowButtonUstawienia->mapToGlobal(QPoint(0, AdvGlowButtonUstawienia->height())));
    });

    auto* bookMenu = new QMenu(this);
    bookMenu->setObjectName(QStringLiteral("PopupMenuKsiega"));
    // Makes an item of the book menu that stands for one value of the button's Tag. The menu is
    // captured by value, as a pointer, because it is a local here and has no member of its own;
    // the wizard owns it as parent.
    const auto bookItem = [this, bookMenu](const QString& caption, int tag) {
        QAction* action = bookMenu->addAction(caption);
        action->setObjectName(MenuItemName(caption));
        // A menu item hands its Tag to the button and clicks it.
        connect(action, &QAction::triggered, this, [this, tag] {
            // The Tag has to be set before click(), which runs the handler straight away and has
            // it read the property. Picking the second item thus calls
            // ButonZapiszPokazKsiegeClick(2). The value is left on the button, so a later click on
            // its face repeats the last choice unless something sets the Tag again.
            ButonZapiszPokazKsiege->setProperty("Tag", tag);
            // A disabled button ignores click(), so disabling ButonZapiszPokazKsiege stops the
            // menu items' work too.
            ButonZapiszPokazKsiege->click();
        });
        return action;
    };
    ActionPokazKsiege = bookItem(QStringLiteral("Pokaż księgę"), 1);
    ActionZapiszKsiege = bookItem(QStringLiteral("Zapisz księgę"), 2);
    ActionZapiszPokazKsiege = bookItem(QStringLiteral("Zapisz i pokaż księgę"), 3);
    // A tool button does not take ownership of its menu. The menu lives on because it was given
    // the wizard as parent.
    ButonZapiszPokazKsiege->setMenu(bookMenu);
}

// A section page: scrolls when taller than the window; sections with a
// "Pokaż stronę" box show the content only while it is checked, and the
// sections an empty book lacks say so instead.
QWidget* TFormSzablonWybor::sectionPage(int section, const char* pageName, QWidget* content,
                                        const char* switchName, const char* panelName,
                                        bool GF_WachlarzProjekt::*switchField) {
    // Created without a parent, since the caller's caller, buildWindow, hands it to the tab
    // widget. The widgets inside are bound to it by setWidget at the end.
    auto* area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(pageName));
    // Lets the inner widget follow the width of the view. Without it the content would stay at its
    // own preferred size and not use a wider window.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* v = new QVBoxLayout(inner);
    // Sections 0 to 2 pass null here and get no box; their entries in SwitchBoxes and SwitchPanels
    // are not set by this method. With a switch name given, the panel name and the project field
    // must be given too, as both are used without a further test.
    if (switchName) {
        auto* box = new QCheckBox(QStringLiteral("Pokaż stronę"), inner);
        box->setObjectName(QString::fromLatin1(switchName));
        Bindings.Bool(box, switchField);
        // toggled fires also when the program sets the box, so filling the controls from a project
        // runs SwitchBoxClick as a user's click does, provided the state really changes.
        connect(box, &QCheckBox::toggled, this, &TFormSzablonWybor::SwitchBoxClick);
        SwitchBoxes[size_t(section)] = box;
        v->addWidget(box);
        // Replaces whatever object name the content had. A page that needs its own name on the
        // content has to wrap it first, as buildSchemaPage does.
        content->setObjectName(QString::fromLatin1(panelName));
        // Stored under the same index as its box, so that from a section number both the switch
        // and the panel it governs can be found.
        SwitchPanels[size_t(section)] = content;
    }
    // The narrative, statistics and index pages. Their label stands between the switch box and the
    // content, and its name ends in the section number, for example LabelKartaNiedostepna7.
    if (section >= 7 && section <= 9) {
        auto* unavailable = new QLabel(inner);
        unavailable->setObjectName(QStringLiteral("LabelKartaNiedostepna") + QString::number(section));
        unavailable->setWordWrap(true);
        MarkAsDataText(unavailable);  // a text of the language table, set on showing
        // Hidden explicitly, and a widget hidden this way does not reappear when its page is
        // shown. It stays out of sight until something calls show on it.
        unavailable->hide();
        UnavailableLabels[size_t(section)] = unavailable;
        v->addWidget(unavailable);
    }
    // The layout belongs to inner, so this call also makes inner the parent of the content, which
    // the builders create without one. The stretch after it takes up spare height and holds short
    // pages at the top.
    v->addWidget(content);
    v->addStretch();
    // Comes after the layout is filled: a scroll area wants the widget's layout in place before
    // setWidget, or the widget may not become visible. From here the area owns inner.
    area->setWidget(inner);
    return area;
}

// --- Section 0 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildDataPage() {
    // The page has four blocks: the data source, the book options, a single box about divorces and
    // the fields of an empty book. Most controls here are made without a project field, unlike
    // those of the pages that follow.
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);

    auto* typeRow = new QHBoxLayout;
    DanePrzodkowTypKsiegi = new QComboBox(content);
    DanePrzodkowTypKsiegi->setObjectName(QStringLiteral("DanePrzodkowTypKsiegi"));
    // Index 0 is a book from genealogical data, index 1 an empty book to print. Adding the first
    // items moves the current index from -1 to 0 and emits a change, which is harmless here
    // because the handler is connected only at the end of the method.
    DanePrzodkowTypKsiegi->addItems({QStringLiteral("księga na podstawie danych genealogicznych"),
                                     QStringLiteral("pusta księga do wydruku")});
    LabelTypKsiegi = new QLabel(QStringLiteral("Typ księgi:"), content);
    LabelTypKsiegi->setBuddy(DanePrzodkowTypKsiegi);
    typeRow->addWidget(LabelTypKsiegi);
    typeRow->addWidget(DanePrzodkowTypKsiegi);
    typeRow->addStretch();
    v->addLayout(typeRow);

    AdvGroupBoxUstawieniaImportuDanych = new QGroupBox(QStringLiteral(" Dane probanta "), content);
    AdvGroupBoxUstawieniaImportuDanych->setObjectName(QStringLiteral("AdvGroupBoxUstawieniaImportuDanych"));
    {
        // The Builder is a helper for this block alone. When it goes out of scope the controls
        // stay, owned by their parent widgets, and the next block starts a new Builder with its
        // own grid and row count.
        Builder b(this, AdvGroupBoxUstawieniaImportuDanych);
        AdvEditPlikVK = b.named(new QLineEdit(b.page), "AdvEditPlikVK");
        AdvEditPlikVK->setToolTip(QStringLiteral("Źródło danych genealogicznych (*.vk, *.ged)"));
        b.label(QStringLiteral("Plik z danymi:"), AdvEditPlikVK);
        // The controls in a row share b.row, and the last one added moves it on with row++. When
        // adding a button to such a row, keep the increment on the last call, or the widgets after
        // it slip down a row.
        b.grid->addWidget(AdvEditPlikVK, b.row, 1);
        AdvGlowButton8 = b.named(new QPushButton(QStringLiteral("Zmień ..."), b.page), "AdvGlowButton8");
        AdvGlowButtonPobierzZVK = b.named(new QPushButton(QStringLiteral("z VK"), b.page), "AdvGlowButtonPobierzZVK");
        b.grid->addWidget(AdvGlowButton8, b.row, 2);
        b.grid->addWidget(AdvGlowButtonPobierzZVK, b.row++, 3);
        AdvEditProbant = b.named(new QLineEdit(b.page), "AdvEditProbant");
        b.label(QStringLiteral("Probant:"), AdvEditProbant);
        b.grid->addWidget(AdvEditProbant, b.row, 1);
        AdvGlowButtonWybierzProbant =
            b.named(new QPushButton(QStringLiteral("Wybierz ..."), b.page), "AdvGlowButtonWybierzProbant");
        AdvGlowButtonUsun = b.named(new QPushButton(QStringLiteral("Usuń wybór"), b.page), "AdvGlowButtonUsun");
        b.grid->addWidget(AdvGlowButtonWybierzProbant, b.row, 2);
        b.grid->addWidget(AdvGlowButtonUsun, b.row++, 3);
        LabelDaneOrg = b.named(new QLabel(b.page), "LabelDaneOrg");
        LabelDaneOrg->setWordWrap(true);
        MarkAsDataText(LabelDaneOrg);
        // Starts in column 1, under the edits, and spans three columns, so a long text can wrap
        // below both the edit and its buttons.
        b.grid->addWidget(LabelDaneOrg, b.row++, 1, 1, 3);
        AdvOfficeCheckBoxAddRodzenstwo =
            b.check(QStringLiteral("Dodaj do księgi rodzeństwo probanta"), "AdvOfficeCheckBoxAddRodzenstwo", nullptr);
        AdvOfficeCheckBoxKsiegaMalzenska =
            b.check(QStringLiteral("Księga małżeńska"), "AdvOfficeCheckBoxKsiegaMalzenska", nullptr);
        // This edit is made by hand and not through a grid helper that takes a project field, so
        // its change signal is connected here.
        connect(AdvEditProbant, &QLineEdit::textChanged, this, &TFormSzablonWybor::AnyChange);
    }
    v->addWidget(AdvGroupBoxUstawieniaImportuDanych);

    AdvGroupBoxOpcjeKsiegi = new QGroupBox(QStringLiteral(" Opcje księgi "), content);
    AdvGroupBoxOpcjeKsiegi->setObjectName(QStringLiteral("AdvGroupBoxOpcjeKsiegi"));
    {
        Builder b(this, AdvGroupBoxOpcjeKsiegi);
        // The entry without a limit stands first, so the index matches the number of generations:
        // index 0 is no limit, index 1 is "1" and index 10 is "10". Putting another entry in front
        // would break this match.
        QStringList limits{QStringLiteral("[bez ograniczeń]")};
        limits << numbers(1, 10);
        DanePrzodkowMaxGeneration = b.combo(QStringLiteral("Liczba pokoleń:"), "DanePrzodkowMaxGeneration", limits,
                                            nullptr, true);
        DanePrzodkowAddOneGeneration = b.check(QStringLiteral("Automatycznie dodaj jedno puste pokolenie przodków"),
                                               "DanePrzodkowAddOneGeneration", nullptr);
        DanePrzodkowWyrownajPokolenia =
            b.check(QStringLiteral("Wyrównaj pokolenia (uzupełnij brakujących przodków pustymi ramkami)"),
                    "DanePrzodkowWyrownajPokolenia", nullptr);
        ImageIlustracjaPokolen = b.named(new QLabel(b.page), "ImageIlustracjaPokolen");
        b.wide(ImageIlustracjaPokolen);
    }
    v->addWidget(AdvGroupBoxOpcjeKsiegi);

    {
        // This box stands outside the group boxes, yet a Builder needs a widget to lay out. The
        // holder supplies it, with its margins removed so that no extra gap appears between the
        // groups.
        auto* holder = new QWidget(content);
        Builder b(this, holder);
        b.grid->setContentsMargins(0, 0, 0, 0);
        CheckBoxPageDanePokazInfoORozwodach =
            b.check(QStringLiteral("Pokaż informacje o rozwodach i zakończeniu związków"),
                    "CheckBoxPageDanePokazInfoORozwodach", nullptr);
        v->addWidget(holder);
    }

    AdvGroupBoxKsiegaPusta = new QGroupBox(QStringLiteral(" Dane probanta pustej księgi "), content);
    AdvGroupBoxKsiegaPusta->setObjectName(QStringLiteral("AdvGroupBoxKsiegaPusta"));
    {
        Builder b(this, AdvGroupBoxKsiegaPusta);
        DanePrzodkowPustaKsiegaProbant = b.text(QStringLiteral("Imię i nazwisko probanta:"),
                                                "DanePrzodkowPustaKsiegaProbant", nullptr);
        DanePrzodkowPustaKsiegaProbantPlec =
            b.combo(QStringLiteral("Płeć probanta:"), "DanePrzodkowPustaKsiegaProbantPlec",
                    {QStringLiteral("kobieta"), QStringLiteral("mężczyzna")}, nullptr);
        // The items run from 5 to 12 generations, so the index is five less than the number: index
        // 3 reads "8 (~ 120 stron)". The page counts are part of the caption and are not worked
        // out here.
        DanePrzodkowPustaKsiegaGenerationNum = b.combo(
            QStringLiteral("Liczba pokoleń:"), "DanePrzodkowPustaKsiegaGenerationNum",
            {QStringLiteral("5 (~ 15)"), QStringLiteral("6 (~ 35 stron)"), QStringLiteral("7 (~ 40 stron)"),
             QStringLiteral("8 (~ 120 stron)"), QStringLiteral("9 (~ 155 stron)"), QStringLiteral("10 (~ 500 stron)"),
             QStringLiteral("11 (~ 600 stron)"), QStringLiteral("12 (~1900 stron)")},
            nullptr);
        b.end();
    }
    v->addWidget(AdvGroupBoxKsiegaPusta, 1);

    // The connections are made after the controls exist and hold their items. Filling a combo
    // emits a change, and a handler run at that moment could meet members that are not yet set.
    connect(DanePrzodkowTypKsiegi, &QComboBox::currentIndexChanged, this,
            &TFormSzablonWybor::DanePrzodkowTypKsiegiChange);
    connect(AdvGlowButton8, &QPushButton::clicked, this, &TFormSzablonWybor::AdvGlowButton8Click);
    connect(AdvGlowButtonPobierzZVK, &QPushButton::clicked, this, &TFormSzablonWybor::AdvGlowButtonPobierzZVKClick);
    connect(AdvGlowButtonWybierzProbant, &QPushButton::clicked, this,
            &TFormSzablonWybor::AdvGlowButtonWybierzProbantClick);
    connect(AdvGlowButtonUsun, &QPushButton::clicked, this, &TFormSzablonWybor::AdvGlowButtonUsunClick);
    // clicked reports the user's action, not a setChecked from the program, so loading settings
    // does not run this handler. The marriage book box below follows the same rule.
    connect(AdvOfficeCheckBoxAddRodzenstwo, &QCheckBox::clicked, this,
            &TFormSzablonWybor::AdvOfficeCheckBoxAddRodzenstwoClick);
    connect(AdvOfficeCheckBoxKsiegaMalzenska, &QCheckBox::clicked, this,
            &TFormSzablonWybor::AdvOfficeCheckBoxKsiegaMalzenskaClick);
    // One handler serves the generation limit and the two boxes below. The combo reports its text
    // and not its index, so typed text in an editable combo counts as a change as well. The boxes
    // use toggled, so a state set by the program also runs the handler.
    connect(DanePrzodkowMaxGeneration, &QComboBox::currentTextChanged, this,
            &TFormSzablonWybor::DanePrzodkowMaxGenerationChange);
    connect(DanePrzodkowAddOneGeneration, &QCheckBox::toggled, this,
            &TFormSzablonWybor::DanePrzodkowMaxGenerationChange);
    connect(DanePrzodkowWyrownajPokolenia, &QCheckBox::toggled, this,
            &TFormSzablonWybor::DanePrzodkowMaxGenerationChange);
    // The wizard's eventFilter sees the events of these four controls before the controls do. A
    // new control that needs the same treatment has to be added here as well as recognised in the
    // filter.
    AdvEditPlikVK->installEventFilter(this);
    AdvEditProbant->installEventFilter(this);
    DanePrzodkowPustaKsiegaProbant->installEventFilter(this);
    DanePrzodkowMaxGeneration->installEventFilter(this);
    return sectionPage(0, "AdvTabSheetUstawienia", content, nullptr, nullptr, nullptr);
}

// --- Section 1 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildPagePage() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);

    auto* paper = new QGroupBox(QStringLiteral(" Rozmiar strony "), content);
    paper->setObjectName(QStringLiteral("GroupBoxRozmiarStrony"));
    {
        Builder b(this, paper);
        // The values passed with the two fields, 21.0 and 29.7 cm, are the size of an A4 sheet.
        AdvEditProjektSzerokosc = b.cm(QStringLiteral("Szerokość:"), "AdvEditProjektSzerokosc", &P::Szerokosc, 21.0);
        AdvEditProjektWysokosc = b.cm(QStringLiteral("Wysokość:"), "AdvEditProjektWysokosc", &P::Wysokosc, 29.7);
        ButtonWybierzFormat = b.named(new QPushButton(QStringLiteral("<    Wybierz ..."), b.page), "ButtonWybierzFormat");
        ButtonWybierzFormat->setAutoDefault(false);
        // Stands in column 4 and spans rows 0 and 1, beside the width and the height. This holds
        // while those two edits are the first rows of the grid; a row put above them would shift
        // the pair and not the button.
        b.grid->addWidget(ButtonWybierzFormat, 0, 4, 2, 1, Qt::AlignVCenter);
        PopupMenuFormat = new QMenu(this);
        PopupMenuFormat->setObjectName(QStringLiteral("PopupMenuFormat"));
        // Adds one paper size with its Tag. A4 and Letter both carry 0, so the Tag alone does not
        // tell them apart, and code that handles the choice needs the caption or the object name
        // too.
        const auto size = [this](const QString& caption, int tag) {
            QAction* a = PopupMenuFormat->addAction(caption);
            a->setObjectName(MenuItemName(caption));
            a->setProperty("Tag", tag);
        };
        size(QStringLiteral("A4"), 0);
        size(QStringLiteral("Letter"), 0);
        size(QStringLiteral("Format:  20 x 30"), 3020);
        // Connected on the menu and not on each action, so one connection covers the sizes present
        // now and those added later. The signal carries the chosen action.
        connect(PopupMenuFormat, &QMenu::triggered, this, &TFormSzablonWybor::PaperSizeClick);
        connect(ButtonWybierzFormat, &QPushButton::clicked, this, [this] {
            PopupMenuFormat->popup(ButtonWybierzFormat->mapToGlobal(QPoint(0, ButtonWybierzFormat->height())));
        });
    }
    v->addWidget(paper);

    auto* margins = new QGroupBox(QStringLiteral(" Marginesy "), content);
    margins->setObjectName(QStringLiteral("GroupBoxMarginesy"));
    {
        Builder b(this, margins);
        // The results of these calls are not kept. The margin edits live in the grid under their
        // object names, and it is the project field given here that ties each one to the book.
        b.cm(QStringLiteral("Lewy:"), "AdvEditPageMarginLeft", &P::PageMarginLeft, 1.0);
        b.cm(QStringLiteral("Prawy:"), "AdvEditPageMarginRight", &P::PageMarginRight, 1.0);
        b.cm(QStringLiteral("Górny:"), "AdvEditPageMarginTop", &P::PageMarginTop, 1.0);
        b.cm(QStringLiteral("Dolny:"), "AdvEditPageMarginBottom", &P::PageMarginBottom, 1.0);
        WydrukDwustronny =
            b.check(QStringLiteral("Wydruk dwustronny (marginesy lustrzane)"), "WydrukDwustronny", &P::WydrukDwustronny);
        WydrukDwukartkowy = b.check(QStringLiteral("Wstaw puste parzyste strony [z tłem] do wydruku dwustronnego"),
                                    "WydrukDwukartkowy", &P::WydrukDwukartkowy);
        // As clicked is used for both boxes, the handlers answer to the user and not to values set
        // by the program.
        connect(WydrukDwustronny, &QCheckBox::clicked, this, &TFormSzablonWybor::WydrukDwustronnyClick);
        connect(WydrukDwukartkowy, &QCheckBox::clicked, this, &TFormSzablonWybor::WydrukDwukartkowyClick);
    }
    v->addWidget(margins);

    auto* background = new QGroupBox(QStringLiteral(" Tło strony "), content);
    background->setObjectName(QStringLiteral("GroupBoxTlo"));
    {
        // The preview stands as a book page does.
        Builder b(this, new QWidget(background));
        // The Builder ends with this block, so the editor may use it during construction but must
        // not hold on to it. The figures 150 and 210 give a ratio of about 0.71, the same as a
        // 21.0 by 29.7 cm page, which is how the preview gets its upright shape.
        PageBackground = new BackgroundEditor(
            background, b,
            {QStringLiteral("Rodzaj tła:"), QStringLiteral("Kolory:"), QStringLiteral("Przejście kolorów:"),
             QStringLiteral("Tekstura:"), false, 150, 210},
            this);
        connect(PageBackground, &BackgroundEditor::Changed, this, &TFormSzablonWybor::AnyChange);
    }
    v->addWidget(background);
    return sectionPage(1, "AdvTabSheet1", content, nullptr, nullptr, nullptr);
}

// --- Section 2 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildHeaderPage() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    auto* header = new QGroupBox(QStringLiteral(" Nagłówek "), content);
    header->setObjectName(QStringLiteral("GroupBoxNaglowek"));
    {
        Builder b(this, header);
        // Where a helper's result is dropped, as here, the control has no member in the wizard. It
        // can still be found by its object name, and its value travels through the field it was
        // given.
        b.text(QStringLiteral("Tekst nagłówka:"), "HeaderText", &P::HeaderText);
        // One call binds two project fields, the font and its colour, and takes the next font tag
        // from the wizard. This is the first font edit of the whole window, as the two pages built
        // before make none through this helper.
        b.font(QStringLiteral("Czcionka:"), "HeaderFont", &P::HeaderFont, "HeaderFontColor", &P::HeaderFontColor);
        b.combo(QStringLiteral("Wyrównanie:"), "HeaderAlign", kAlignments, &P::HeaderAlign);
        HeaderLineColor = b.colour(QStringLiteral("Kolor linii:"), "HeaderLineColor", &P::HeaderLineColor);
        HeaderLineStyle = b.combo(QStringLiteral("Linia pod nagłówkiem:"), "HeaderLineStyle",
                                  {QStringLiteral("linia prosta"), QStringLiteral("linia zaokrąglona"),
                                   QStringLiteral("linia graficzna #1"), QStringLiteral("linia graficzna #2"),
                                   QStringLiteral("linia graficzna #3")},
                                  &P::HeaderLineStyle);
        // A label in the row below the combo, set in columns 1 to 3 so that it lines up with the
        // controls and not with the captions.
        ImageHeaderLine = b.named(new QLabel(b.page), "ImageHeaderLine");
        b.grid->addWidget(ImageHeaderLine, b.row++, 1, 1, 3);
        b.check(QStringLiteral("Dodaj do nagłówka nazwę sekcji"), "HeaderAddSectionName", &P::HeaderAddSectionName);
        // Connected once the combo is filled and ImageHeaderLine exists, so the handler does not
        // run during construction.
        connect(HeaderLineStyle, &QComboBox::currentIndexChanged, this, &TFormSzablonWybor::HeaderLineStyleChange);
    }
    v->addWidget(header);
    auto* footer = new QGroupBox(QStringLiteral(" Stopka "), content);
    footer->setObjectName(QStringLiteral("GroupBoxStopka"));
    {
        Builder b(this, footer);
        // The two footer texts have separate alignments but share one font, one font colour and
        // one line colour, which is why those appear once at the end of the group.
        b.text(QStringLiteral("Tekst 1:"), "Footer1Text", &P::Footer1Text);
        b.combo(QStringLiteral("Wyrównanie tekstu 1:"), "Footer1Align", kAlignments, &P::Footer1Align);
        b.text(QStringLiteral("Tekst 2:"), "Footer2Text", &P::Footer2Text);
        b.combo(QStringLiteral("Wyrównanie tekstu 2:"), "Footer2Align", kAlignments, &P::Footer2Align);
        b.font(QStringLiteral("Czcionka:"), "FooterFont", &P::FooterFont, "FooterFontColor", &P::FooterFontColor);
        b.colour(QStringLiteral("Kolor linii:"), "FooterLineColor", &P::FooterLineColor);
    }
    v->addWidget(footer);
    auto* hint = new QLabel(
        QStringLiteral("W tekstach można użyć pól: #IMIE_NAZWISKO_PROBANTA#, #NR_STRONY#, #DATA#"), content);
    hint->setObjectName(QStringLiteral("LabelPolaNaglowka"));
    hint->setWordWrap(true);
    v->addWidget(hint);
    return sectionPage(2, "AdvTabSheet2", content, nullptr, nullptr, nullptr);
}

// --- Section 3 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildTitlePage() {
    auto* content = new QWidget;
    // The content has no layout of its own until the Builder gives it the grid. The margins are
    // then cleared because the page made by sectionPage already has a layout with margins around
    // the content.
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    // The list is made so that the index equals the theme number: 0 is no ornament, 1 to 7 are the
    // numbered themes and 8 is the user's own. An added numbered theme would push the last entry
    // from 8 to 9.
    QStringList themes{QStringLiteral("Brak")};
    for (int i = 1; i <= 7; ++i)
        themes << QStringLiteral("Motyw #%1").arg(i);
    themes << QStringLiteral("Motyw własny");
    PageTitleIMGType = b.combo(QStringLiteral("Ozdoba strony:"), "PageTitleIMGType", themes, &P::PageTitleIMGType);
    PageTitleIMGFile = b.text(QStringLiteral("Plik ozdoby:"), "PageTitleIMGFile", &P::PageTitleIMGFile);
    AdvEditZdjecieWysokosc =
        b.cm(QStringLiteral("Wysokość ozdoby:"), "AdvEditZdjecieWysokosc", &P::PageTitleIMGHeight);
    AdvEditZdjecieOdstep = b.cm(QStringLiteral("Odstęp od góry:"), "AdvEditZdjecieOdstep", &P::PageTitleIMGSpaceY);
    ImageOrnament = b.named(new QLabel(content), "ImageOrnament");
    // The fixed height keeps the rows below in place whatever picture the label holds, or when it
    // holds none.
    ImageOrnament->setFixedHeight(90);
    b.grid->addWidget(ImageOrnament, b.row++, 1, 1, 3);
    b.text(QStringLiteral("Tytuł:"), "PageTitleTitle", &P::PageTitleTitle);
    b.cm(QStringLiteral("Odstęp tytułu:"), "AdvEditSTTytulOdstep", &P::PageTitleTitleSpaceY);
    b.font(QStringLiteral("Czcionka tytułu:"), "PageTitleTitleFont", &P::PageTitleTitleFont, "PageTitleTitleFontColor",
           &P::PageTitleTitleFontColor);
    b.text(QStringLiteral("Podtytuł:"), "PageTitleSubtitle", &P::PageTitleSubtitle);
    b.cm(QStringLiteral("Odstęp podtytułu:"), "AdvEditSTPodtytulOdstep", &P::PageTitleSubtitleSpaceY);
    b.font(QStringLiteral("Czcionka podtytułu:"), "PageTitleSubtitleFont", &P::PageTitleSubtitleFont,
           "PageTitleSubtitleFontColor", &P::PageTitleSubtitleFontColor);
    b.text(QStringLiteral("Sentencja:"), "PageTitleSentecja", &P::PageTitleSentecja);
    b.font(QStringLiteral("Czcionka sentencji:"), "PageTitleSentecjaFont", &P::PageTitleSentecjaFont,
           "PageTitleSentecjaFontColor", &P::PageTitleSentecjaFontColor);
    b.cm(QStringLiteral("Odstęp sentencji od góry:"), "AdvEditSTSentencjaOdstepY", &P::PageTitleSentecjaOdstepY);
    b.cm(QStringLiteral("Odstęp sentencji od boku:"), "AdvEditSTSentencjaOdstepX", &P::PageTitleSentecjaOdstepX);
    b.text(QStringLiteral("Linia 1:"), "PageTitleLinia1", &P::PageTitleLinia1);
    b.text(QStringLiteral("Linia 2:"), "PageTitleLinia2", &P::PageTitleLinia2);
    b.font(QStringLiteral("Czcionka linii:"), "PageTitleLiniaFont", &P::PageTitleLiniaFont, "PageTitleLiniaFontColor",
           &P::PageTitleLiniaFontColor);
    // The theme and the file name lead to the same handler, since either can change the ornament.
    // Both are connected after ImageOrnament is created.
    connect(PageTitleIMGType, &QComboBox::currentIndexChanged, this, &TFormSzablonWybor::PageTitleIMGTypeChange);
    connect(PageTitleIMGFile, &QLineEdit::textChanged, this, &TFormSzablonWybor::PageTitleIMGTypeChange);
    // The switch box bears the name of the project field it is bound to, and the content is
    // renamed PageStronaGlowna. The later sections follow the same pairing, apart from the schema,
    // whose panel is PanelSchematGraficzny.
    return sectionPage(3, "AdvTabSheet3", content, "ShowPageStronaGlowna", "PageStronaGlowna",
                       &P::ShowPageStronaGlowna);
}

// --- Section 4 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildIntroductionPage() {
    auto* content = new QWidget;
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.text(QStringLiteral("Tytuł:"), "PageCoverTitle", &P::PageCoverTitle);
    b.font(QStringLiteral("Czcionka tytułu:"), "PageCoverTitleFont", &P::PageCoverTitleFont, "PageCoverTitleFontColor",
           &P::PageCoverTitleFontColor);
    b.cm(QStringLiteral("Odstęp tytułu:"), "AdvEditWPTytulOdstep", &P::PageCoverTitleSpaceY);
    PageCoverInfoAuto = b.check(QStringLiteral("Generuj treść na podstawie danych probanta"), "PageCoverInfoAuto",
                                &P::PageCoverInfoAuto);
    PageCoverInfoAddProbantsFamilies = b.check(QStringLiteral("Dołącz informację o związkach probantów"),
                                               "PageCoverInfoAddProbantsFamilies", &P::PageCoverInfoAddProbantsFamilies);
    ButtonWstawTrascWprowadzenia = b.named(
        new QPushButton(QStringLiteral("Wklej treść na podstawie danych probanta"), content), "ButtonWstawTrascWprowadzenia");
    ButtonWstawTrascWprowadzenia->setAutoDefault(false);
    // Aligned to the left, the button keeps its natural width instead of being stretched over the
    // whole column.
    b.grid->addWidget(ButtonWstawTrascWprowadzenia, b.row++, 1, Qt::AlignLeft);
    PageCoverInfo = b.memo(QStringLiteral("Treść:"), "PageCoverInfo", &P::PageCoverInfo, 220);
    // memo gives back the edit but not its caption, so the caption is fetched from the grid: after
    // the call b.row is one past the memo, and the label sits in column 0 of the row before. This
    // line must directly follow the memo, as a row added between them would yield another row's
    // label, or no item at all to call widget() on.
    LabelPageCoverInfo = qobject_cast<QLabel*>(b.grid->itemAtPosition(b.row - 1, 0)->widget());
    b.font(QStringLiteral("Czcionka treści:"), "PageCoverInfoFont", &P::PageCoverInfoFont, "PageCoverInfoFontColor",
           &P::PageCoverInfoFontColor);
    b.cm(QStringLiteral("Odstęp treści:"), "AdvEditWPTextOdstep", &P::PageCoverInfoSpaceY);
    // toggled makes the handler follow the box also when a project is loaded, whereas the button
    // below acts on a press.
    connect(PageCoverInfoAuto, &QCheckBox::toggled, this, &TFormSzablonWybor::PageCoverInfoAutoClick);
    connect(ButtonWstawTrascWprowadzenia, &QPushButton::clicked, this,
            &TFormSzablonWybor::ButtonWstawTrascWprowadzeniaClick);
    return sectionPage(4, "AdvTabSheet4", content, "ShowPageWprowadzenie", "PageWprowadzenie",
                       &P::ShowPageWprowadzenie);
}

// --- Section 5 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildSchemaPage() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);

    // The page holds two panels, the ancestor schema here and the descendant list further down.
    // Both are always built, so their bindings exist whichever kind of book is chosen, and each
    // can be shown or hidden by itself.
    AdvPanelPanelSchematPrzodki = new QWidget(content);
    AdvPanelPanelSchematPrzodki->setObjectName(QStringLiteral("AdvPanelPanelSchematPrzodki"));
    {
        Builder b(this, AdvPanelPanelSchematPrzodki);
        b.grid->setContentsMargins(0, 0, 0, 0);
        b.combo(QStringLiteral("Liczba pokoleń na stronie:"), "PageSchematGraficznyLiczbaPokolen",
                {QStringLiteral("3 pokolenia"), QStringLiteral("4 pokolenia (dla księgi z rodzeństwem 3 na pierwszej)"),
                 QStringLiteral("3 na pierwszej, 4 na kolejnych")},
                &P::PageSchematGraficznyLiczbaPokolen);
        PageSchematGraficznyZdjecia = b.combo(QStringLiteral("Zdjęcia osób:"), "PageSchematGraficznyZdjecia",
                                              kPhotoFrames, &P::PageSchematGraficznyZdjecia);
        PageSchematGraficznyZdjeciaPokazAvatarPlci =
            b.check(QStringLiteral("Pokaż awatar płci, gdy brak zdjęcia"), "PageSchematGraficznyZdjeciaPokazAvatarPlci",
                    &P::PageSchematGraficznyZdjeciaPokazAvatarPlci);
        b.colour(QStringLiteral("Linie między pokoleniami:"), "PageSchematGraficznyUstawieniaLiniaKolor",
                 &P::PageSchematGraficznyUstawieniaLiniaKolor);
        b.font(QStringLiteral("Czcionka numerów stron:"), "PageSchematGraficznyStronyFont",
               &P::PageSchematGraficznyStronyFont, "PageSchematGraficznyStronyFontColor",
               &P::PageSchematGraficznyStronyFontColor);
        b.colour(QStringLiteral("Wypełnienie strzałek:"), "PageSchematGraficznyStronyArrowColor",
                 &P::PageSchematGraficznyStronyArrowColor);
        b.colour(QStringLiteral("Obrys strzałek:"), "PageSchematGraficznyStronyArrowLineColor",
                 &P::PageSchematGraficznyStronyArrowLineColor);
        b.font(QStringLiteral("Czcionka pokoleń:"), "PageSchematGraficznyPokoleniaFont",
               &P::PageSchematGraficznyPokoleniaFont, "PageSchematGraficznyPokoleniaFontColor",
               &P::PageSchematGraficznyPokoleniaFontColor);
        b.colour(QStringLiteral("Wypełnienie opisu pokoleń:"), "PageSchematGraficznyPokoleniaFillColor",
                 &P::PageSchematGraficznyPokoleniaFillColor);
        b.colour(QStringLiteral("Obrys opisu pokoleń:"), "PageSchematGraficznyPokoleniaBorderColor",
                 &P::PageSchematGraficznyPokoleniaBorderColor);
        b.font(QStringLiteral("Czcionka nazwisk w ramkach:"), "PageSchematGraficznyFrameHeaderFont",
               &P::PageSchematGraficznyFrameHeaderFont, "PageSchematGraficznyFrameHeaderFontColor",
               &P::PageSchematGraficznyFrameHeaderFontColor);
        b.font(QStringLiteral("Czcionka opisów w ramkach:"), "PageSchematGraficznyFrameDescriptionFont",
               &P::PageSchematGraficznyFrameDescriptionFont, "PageSchematGraficznyFrameDescriptionFontColor",
               &P::PageSchematGraficznyFrameDescriptionFontColor);

        // Frame colours: fill, edge, shadow fill, shadow edge, separator line.
        const char* women[] = {"PageSchematGraficznyK0", "PageSchematGraficznyK1", "PageSchematGraficznyK2",
                               "PageSchematGraficznyK3", "PageSchematGraficznyK4"};
        // The digit at the end of each name is the panel's index in SchemaColours: women take 0 to
        // 4 and men 5 to 9. Both arrays list the parts of a frame in the same order, so one part
        // has the same offset for either sex.
        const char* men[] = {"PageSchematGraficznyM5", "PageSchematGraficznyM6", "PageSchematGraficznyM7",
                             "PageSchematGraficznyM8", "PageSchematGraficznyM9"};
        for (int sex = 0; sex < 2; ++sex) {
            auto* row = new QHBoxLayout;
            for (int part = 0; part < 5; ++part) {
                // Made without a project field. The panel is stored in SchemaColours, and that
                // array is how the colour can be read or set later.
                TColourPanel* panel = b.colourPanel(sex == 0 ? women[part] : men[part], nullptr);
                // The index is sex * 5 + part. For the men's shadow fill, sex 1 and part 2, it is
                // 7, which matches the name PageSchematGraficznyM7. The factor 5 is the number of
                // parts, so a further part needs both this factor and the one at the buddy below
                // changed.
                SchemaColours[size_t(sex * 5 + part)] = panel;
                row->addWidget(panel);
            }
            QCheckBox* shadow = new QCheckBox(QStringLiteral("Cień"), b.page);
            shadow->setObjectName(sex == 0 ? QStringLiteral("PageSchematGraficznyKoloryShowShadowK")
                                           : QStringLiteral("PageSchematGraficznyKoloryShowShadowM"));
            // This box is made by hand and not by a grid helper, because it has to sit in the same
            // row layout as the colour panels. Its binding and its change signal are therefore set
            // up here.
            Bindings.Bool(shadow, sex == 0 ? &P::PageSchematGraficznyKoloryShowShadowK
                                           : &P::PageSchematGraficznyKoloryShowShadowM);
            connect(shadow, &QCheckBox::toggled, this, &TFormSzablonWybor::AnyChange);
            // Qt calls slots in the order they were connected, so AnyChange has already run when
            // ShadowBoxClick is called.
            connect(shadow, &QCheckBox::toggled, this, &TFormSzablonWybor::ShadowBoxClick);
            (sex == 0 ? PageSchematGraficznyKoloryShowShadowK : PageSchematGraficznyKoloryShowShadowM) = shadow;
            row->addWidget(shadow);
            row->addStretch();
            auto* caption = new QLabel(sex == 0 ? QStringLiteral("Ramki kobiet:") : QStringLiteral("Ramki mężczyzn:"),
                                       b.page);
            // The caption belongs to the first panel of its row, index 0 for women and 5 for men.
            // The inner loop has to be finished by now, as it fills those entries.
            caption->setBuddy(SchemaColours[size_t(sex * 5)]);
            // The caption and the row of panels share one grid row, and the increment in the next
            // call moves on to the row for the other sex.
            b.grid->addWidget(caption, b.row, 0);
            b.grid->addLayout(row, b.row++, 1, 1, 3);
        }
        // The person list page connects its own photo combo to the same handler, so
        // PhotoTypeChange has to cope with a call from either page.
        connect(PageSchematGraficznyZdjecia, &QComboBox::currentIndexChanged, this, &TFormSzablonWybor::PhotoTypeChange);
    }
    v->addWidget(AdvPanelPanelSchematPrzodki);

    AdvPanelPanelSchematPotomki = new QWidget(content);
    AdvPanelPanelSchematPotomki->setObjectName(QStringLiteral("AdvPanelPanelSchematPotomki"));
    {
        Builder b(this, AdvPanelPanelSchematPotomki);
        b.grid->setContentsMargins(0, 0, 0, 0);
        b.text(QStringLiteral("Tytuł:"), "PageSchematListaPotomkowTitle", &P::PageSchematListaPotomkowTitle);
        b.font(QStringLiteral("Czcionka tytułu:"), "PageSchematListaPotomkowTitleFont",
               &P::PageSchematListaPotomkowTitleFont, "PageSchematListaPotomkowTitleFontColor",
               &P::PageSchematListaPotomkowTitleFontColor);
        // Fonts, colours and distances of this panel go to fields of their own and are not shared
        // with the ancestor schema, so changing one view leaves the other as it was.
        b.cm(QStringLiteral("Odstęp tytułu:"), "PageSchematListaPotomkowTitleSpaceY",
             &P::PageSchematListaPotomkowTitleSpaceY);
        b.font(QStringLiteral("Czcionka imion i nazwisk:"), "PageSchematListaPotomkowNazImieFont",
               &P::PageSchematListaPotomkowNazImieFont, "PageSchematListaPotomkowImieFontColor",
               &P::PageSchematListaPotomkowImieFontColor);
        b.font(QStringLiteral("Czcionka opisów:"), "PageSchematListaPotomkowOpisFont",
               &P::PageSchematListaPotomkowOpisFont, "PageSchematListaPotomkowOpisFontColor",
               &P::PageSchematListaPotomkowOpisFontColor);
        b.colour(QStringLiteral("Kolor linii:"), "PageSchematListaPotomkowKolorLinii",
                 &P::PageSchematListaPotomkowKolorLinii);
        b.font(QStringLiteral("Czcionka odnośników:"), "PageSchematListaPotomkowIndeksyFont",
               &P::PageSchematListaPotomkowIndeksyFont, "PageSchematListaPotomkowIndeksyFontColor",
               &P::PageSchematListaPotomkowIndeksyFontColor);
    }
    v->addWidget(AdvPanelPanelSchematPotomki);
    // The schema's panel is the edition's.
    auto* panel = new QWidget;
    // The wrapper, not the content, is what sectionPage renames and the switch box governs.
    // Showing or hiding the section therefore does not disturb the state of the two panels inside.
    auto* pv = new QVBoxLayout(panel);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(content);
    return sectionPage(5, "AdvTabSheet5", panel, "ShowPageSchematGraficzny", "PanelSchematGraficzny",
                       &P::ShowPageSchematGraficzny);
}

// --- Section 6 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildPersonListPage() {
    auto* content = new QWidget;
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.font(QStringLiteral("Czcionka pokoleń:"), "PageWykazOsobPokoleniaFont", &P::PageWykazOsobPokoleniaFont,
           "PageWykazOsobPokoleniaFontColor", &P::PageWykazOsobPokoleniaFontColor);
    b.colour(QStringLiteral("Linia przerywana:"), "PageWykazOsobLiniaPrzerywanaColor",
             &P::PageWykazOsobLiniaPrzerywanaColor);
    b.colour(QStringLiteral("Pole numeru przodka:"), "PageWykazOsobPoleNumerPrzodkaColor",
             &P::PageWykazOsobPoleNumerPrzodkaColor);
    b.colour(QStringLiteral("Linia rozdzielająca pokolenia:"), "PageWykazOsobLiniaRozdzielajacaColor",
             &P::PageWykazOsobLiniaRozdzielajacaColor);
    b.combo(QStringLiteral("Opis pokoleń:"), "PageWykazOsobPokoleniaInfoType", kGenerationCaptions,
            &P::PageWykazOsobPokoleniaInfoType);
    b.font(QStringLiteral("Czcionka tekstów:"), "PageWykazOsobTextyFont", &P::PageWykazOsobTextyFont,
           "PageWykazOsobTextyFontColor", &P::PageWykazOsobTextyFontColor);
    PageWykazOsobZdjeciaType = b.combo(QStringLiteral("Zdjęcia osób:"), "PageWykazOsobZdjeciaType", kPhotoFrames,
                                       &P::PageWykazOsobZdjeciaType);
    PageWykazOsobZdjeciaTypeShowAvatar = b.check(QStringLiteral("Pokaż awatar płci, gdy brak zdjęcia"),
                                                 "PageWykazOsobZdjeciaTypeShowAvatar",
                                                 &P::PageWykazOsobZdjeciaTypeShowAvatar);
    PageWykazOsobShowFamilyPicture = b.check(QStringLiteral("Dla związków pokaż zdjęcie domyślne związku"),
                                             "PageWykazOsobShowFamilyPicture", &P::PageWykazOsobShowFamilyPicture);
    // The list starts at 4, so the index is four less than the number shown: index 0 reads "4" and
    // index 6 reads "10". Take care not to mix the two when the field is used, and note that a
    // change of the lower end alters what an index means.
    PageWykazOsobZdjeciaPokolenia = b.combo(QStringLiteral("Zdjęcia dla pokoleń (pierwszych):"),
                                            "PageWykazOsobZdjeciaPokolenia", numbers(4, 10),
                                            &P::PageWykazOsobZdjeciaPokoleniaIndex);
    connect(PageWykazOsobZdjeciaType, &QComboBox::currentIndexChanged, this, &TFormSzablonWybor::PhotoTypeChange);
    // This page's name carries no number. From the next section on the names run one behind the
    // section number: section 7 is AdvTabSheet6 and section 10 is AdvTabSheet9.
    return sectionPage(6, "TabPageWykazOsob", content, "ShowPageWykazOsob", "PageWykazOsob", &P::ShowPageWykazOsob);
}

// --- Section 7 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildNarrativePage() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    // The page uses separate Builders for the rows above the photo group, the group itself and the
    // rows below, because a Builder fills a single grid and the group box has to stand between the
    // two plain parts.
    auto* top = new QWidget(content);
    {
        Builder b(this, top);
        b.grid->setContentsMargins(0, 0, 0, 0);
        b.text(QStringLiteral("Tytuł:"), "PageSchematNarracyjnyTitle", &P::PageSchematNarracyjnyTitle);
        b.font(QStringLiteral("Czcionka tytułu:"), "PageSchematNarracyjnyTitleFont", &P::PageSchematNarracyjnyTitleFont,
               "PageSchematNarracyjnyTitleFontColor", &P::PageSchematNarracyjnyTitleFontColor);
        b.cm(QStringLiteral("Odstęp tytułu:"), "PageSchematNarracyjnyTitleSpaceY", &P::PageSchematNarracyjnyTitleSpaceY);
        b.cm(QStringLiteral("Odstęp między pokoleniami:"), "PageSchematNarracyjnyPokoleniaSpaceY",
             &P::PageSchematNarracyjnyPokoleniaSpaceY);
        b.font(QStringLiteral("Czcionka pokoleń:"), "PageSchematNarracyjnyPokoleniaFont",
               &P::PageSchematNarracyjnyPokoleniaFont, "PageSchematNarracyjnyPokoleniaFontColor",
               &P::PageSchematNarracyjnyPokoleniaFontColor);
        b.font(QStringLiteral("Czcionka opisów:"), "PageSchematNarracyjnyOpisFont", &P::PageSchematNarracyjnyOpisFont,
               "PageSchematNarracyjnyOpisFontColor", &P::PageSchematNarracyjnyOpisFontColor);
        b.combo(QStringLiteral("Opis pokoleń:"), "PageSchematNarracyjnyPokoleniaInfoType", kGenerationCaptions,
                &P::PageSchematNarracyjnyPokoleniaInfoType);
        b.colour(QStringLiteral("Linia rozdzielająca pokolenia:"), "PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor",
                 &P::PageSchematNarracyjnyPokoleniaLiniaRozdzielajacaColor);
        // Despite its name this is a combo with the three photo frame choices, not a check box.
        CheckBoxPageSchematNarracyjnyPokazZdjecia =
            b.combo(QStringLiteral("Zdjęcia osób:"), "CheckBoxPageSchematNarracyjnyPokazZdjecia", kPhotoFrames,
                    &P::PageSchematNarracyjnyPokazZdjeciaInt);
    }
    v->addWidget(top);

    AdvGroupBoxDaneZdjecia = new QGroupBox(QStringLiteral(" Zdjęcia "), content);
    AdvGroupBoxDaneZdjecia->setObjectName(QStringLiteral("AdvGroupBoxDaneZdjecia"));
    {
        Builder b(this, AdvGroupBoxDaneZdjecia);
        // Unlike the other distances on these pages, the photo's width and height are given a
        // lowest and a highest value, taken from FieldLimits.
        PageSchematNarracyjnyPokazZdjeciaW =
            b.cm(QStringLiteral("Szerokość zdjęcia:"), "PageSchematNarracyjnyPokazZdjeciaW",
                 &P::PageSchematNarracyjnyPokazZdjeciaW, 2.0, FieldLimits::LeastPhotoWidthCm,
                 FieldLimits::MostPhotoWidthCm, WizardBindings::CmText::RoundedAndBack);
        PageSchematNarracyjnyPokazZdjeciaH =
            b.cm(QStringLiteral("Wysokość zdjęcia:"), "PageSchematNarracyjnyPokazZdjeciaH",
                 &P::PageSchematNarracyjnyPokazZdjeciaH, 2.0, FieldLimits::LeastPhotoHeightCm,
                 FieldLimits::MostPhotoHeightCm, WizardBindings::CmText::RoundedAndBack);
        // The limit shown is a fixed text. If the largest photo size in FieldLimits changes, this
        // caption has to be changed by hand.
        auto* limit = new QLabel(QStringLiteral("Maks. 6cm x 8cm"), AdvGroupBoxDaneZdjecia);
        limit->setObjectName(QStringLiteral("LabelMaksZdjecie"));
        b.grid->addWidget(limit, b.row++, 1);
        PageSchematNarracyjnyPokazZdjeciaAlways =
            b.check(QStringLiteral("Zostaw miejsce na późniejsze wklejenie zdjęcia"),
                    "PageSchematNarracyjnyPokazZdjeciaAlways", &P::PageSchematNarracyjnyPokazZdjeciaAlways);
        PageSchematNarracyjnyPokazZdjeciaPokazRamke =
            b.check(QStringLiteral("Pokaż ramkę na zdjęcie"), "PageSchematNarracyjnyPokazZdjeciaPokazRamke",
                    &P::PageSchematNarracyjnyPokazZdjeciaPokazRamke);
        PageSchematNarracyjnyPokazZdjeciaShowAvatar =
            b.check(QStringLiteral("Pokaż awatar płci, gdy brak zdjęcia"), "PageSchematNarracyjnyPokazZdjeciaShowAvatar",
                    &P::PageSchematNarracyjnyPokazZdjeciaShowAvatar);
        // Made without a project field, as is the number beside it, so neither of the two is tied
        // to the project by the calls here.
        PageSchematNarracyjnyZdjeciaPokoleniaOgranicz =
            b.check(QStringLiteral("Tylko dla określonej liczby pokoleń"), "PageSchematNarracyjnyZdjeciaPokoleniaOgranicz",
                    nullptr);
        auto* countRow = new QHBoxLayout;
        // Made by hand because it shares one grid cell with the two captions after it, which takes
        // a row layout of its own.
        PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = new QComboBox(AdvGroupBoxDaneZdjecia);
        PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setObjectName(
            QStringLiteral("PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok"));
        // The items are filled in before the signal is connected, so they do not count as a change
        // by the user. The list starts at 1, so index 0 is one generation.
        PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->addItems(numbers(1, 10));
        PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok->setEditable(true);
        LabelPokoleniaPierwsze = new QLabel(QStringLiteral("(pierwsze)"), AdvGroupBoxDaneZdjecia);
        LabelPokoleniaPierwsze->setObjectName(QStringLiteral("LabelPokoleniaPierwsze"));
        LabelPokoleniaOstatnie = new QLabel(QStringLiteral("(ostatnie)"), AdvGroupBoxDaneZdjecia);
        LabelPokoleniaOstatnie->setObjectName(QStringLiteral("LabelPokoleniaOstatnie"));
        countRow->addWidget(PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok);
        countRow->addWidget(LabelPokoleniaPierwsze);
        countRow->addWidget(LabelPokoleniaOstatnie);
        countRow->addStretch();
        b.grid->addLayout(countRow, b.row++, 1, 1, 3);
        // As the combo is editable, the text signal is used: it reports typed numbers as well as
        // items picked from the list.
        connect(PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok, &QComboBox::currentTextChanged, this,
                &TFormSzablonWybor::AnyChange);
    }
    v->addWidget(AdvGroupBoxDaneZdjecia);

    auto* bottom = new QWidget(content);
    {
        Builder b(this, bottom);
        b.grid->setContentsMargins(0, 0, 0, 0);
        b.check(QStringLiteral("Pokaż dzieci jako listę"), "CheckBoxPageSchematNarracyjnyPokazDzieciJakoLista",
                &P::PageSchematNarracyjnyPokazDzieciJakoLista);
        CheckBoxPageSchematNarracyjnyPokazWspolmalzonkow =
            b.check(QStringLiteral("Pokaż dodatkową informację o współmałżonkach (zdjęcie, atrybuty)"),
                    "CheckBoxPageSchematNarracyjnyPokazWspolmalzonkow", &P::PageSchematNarracyjnyPokazWspolmalzonkow);
    }
    v->addWidget(bottom);

    GroupBoxAtrybuty = new QGroupBox(QStringLiteral(" Dołącz do każdej osoby dane z programu VK "), content);
    GroupBoxAtrybuty->setObjectName(QStringLiteral("GroupBoxAtrybuty"));
    {
        // The attribute table is laid out directly and not by a Builder. Row 0 holds the column
        // captions, rows 1 to 5 the attributes, and row 6 the settings that apply to all of them.
        auto* grid = new QGridLayout(GroupBoxAtrybuty);
        LabelAtrEtykieta = new QLabel(QStringLiteral("Etykieta"), GroupBoxAtrybuty);
        LabelAtrEtykieta->setObjectName(QStringLiteral("LabelAtrEtykieta"));
        LabelAtrDotyczy = new QLabel(QStringLiteral("Dotyczy"), GroupBoxAtrybuty);
        LabelAtrDotyczy->setObjectName(QStringLiteral("LabelAtrDotyczy"));
        LabelAtrNewLine = new QLabel(QStringLiteral("Wartość od nowej linii"), GroupBoxAtrybuty);
        LabelAtrNewLine->setObjectName(QStringLiteral("LabelAtrNewLine"));
        SpeedButton30 = new QToolButton(GroupBoxAtrybuty);
        SpeedButton30->setObjectName(QStringLiteral("SpeedButton30"));
        SpeedButton30->setText(QStringLiteral("?"));
        SpeedButton30->setToolTip(QStringLiteral("Etykieta wartości nie jest drukowana, jeżeli pole jest puste"));
        grid->addWidget(LabelAtrEtykieta, 0, 1);
        grid->addWidget(LabelAtrDotyczy, 0, 2);
        grid->addWidget(LabelAtrNewLine, 0, 3);
        grid->addWidget(SpeedButton30, 0, 4);
        // n counts from 0 in the arrays and in the handlers, while the object names and the grid
        // rows count from 1. For n = 0 the combo is AdvComboBoxVKAtr1 and stands in row 1.
        for (int n = 0; n < 5; ++n) {
            const QString suffix = QString::number(n + 1);
            auto* combo = new TAttributeCombo(this, GroupBoxAtrybuty);
            combo->setObjectName(QStringLiteral("AdvComboBoxVKAtr") + suffix);
            auto* label = new QLineEdit(GroupBoxAtrybuty);
            label->setObjectName(QStringLiteral("AdvComboBoxVKAtr") + suffix + QStringLiteral("Etykieta"));
            label->setToolTip(QStringLiteral("Etykieta drukowana przed wartością"));
            auto* applies = new QComboBox(GroupBoxAtrybuty);
            applies->setObjectName(QStringLiteral("VKAtr") + suffix + QStringLiteral("Dotyczy"));
            applies->addItems({QStringLiteral("wszystkich"), QStringLiteral("żyjących"), QStringLiteral("zmarłych")});
            auto* newLine = new QToolButton(GroupBoxAtrybuty);
            newLine->setObjectName(QStringLiteral("VKAtr") + suffix + QStringLiteral("ValueNewLine"));
            newLine->setCheckable(true);
            auto* clear = new QToolButton(GroupBoxAtrybuty);
            clear->setObjectName(QStringLiteral("SpeedButtonAtr") + suffix);
            clear->setText(QStringLiteral("✕"));
            // The five controls of a row go into parallel arrays under the same index, so a
            // handler that is given n can reach its whole row.
            AtrCombo[size_t(n)] = combo;
            AtrEtykieta[size_t(n)] = label;
            AtrDotyczy[size_t(n)] = applies;
            AtrNewLine[size_t(n)] = newLine;
            AtrClear[size_t(n)] = clear;
            grid->addWidget(combo, n + 1, 0);
            grid->addWidget(label, n + 1, 1);
            grid->addWidget(applies, n + 1, 2);
            grid->addWidget(newLine, n + 1, 3, Qt::AlignHCenter);
            grid->addWidget(clear, n + 1, 4);
            // activated is emitted when the user picks an item, even the one already chosen, and
            // not when the program changes the index. n is captured by value because the loop
            // variable is gone when the signal comes.
            connect(combo, &QComboBox::activated, this, [this, n] { AttributeComboChange(n); });
            connect(clear, &QToolButton::clicked, this, [this, n] { AttributeClearClick(n); });
            connect(label, &QLineEdit::textChanged, this, &TFormSzablonWybor::AnyChange);
            connect(applies, &QComboBox::currentIndexChanged, this, &TFormSzablonWybor::AnyChange);
            // The check mark is drawn in the toggled signal, so it appears also when the program
            // sets the button. The button starts unchecked and without text. AnyChange is called
            // from the lambda after the mark is updated.
            connect(newLine, &QToolButton::toggled, this, [this, newLine] {
                newLine->setText(newLine->isChecked() ? QStringLiteral("✔") : QString());
                AnyChange();
            });
        }
        // The attribute and label columns share the spare width equally; the remaining columns
        // keep the width they need.
        grid->setColumnStretch(0, 2);
        grid->setColumnStretch(1, 2);
        auto* shared = new QWidget(GroupBoxAtrybuty);
        Builder b(this, shared);
        b.grid->setContentsMargins(0, 0, 0, 0);
        // The first four items are the separators as they would be printed. The last two describe
        // line breaks in words, so their text cannot be used as the separator itself.
        AdvComboBoxVKAtrSeperator =
            b.combo(QStringLiteral("Separator:"), "AdvComboBoxVKAtrSeperator",
                    {QStringLiteral(" "), QStringLiteral(", "), QStringLiteral(" | "), QStringLiteral("; "),
                     QStringLiteral("NL - nowa linia"), QStringLiteral("2NL - nowa linia x2")},
                    nullptr);
        AdvComboBoxVKAtrStartEnd =
            b.combo(QStringLiteral("Nawiasy:"), "AdvComboBoxVKAtrStartEnd",
                    {QString(), QStringLiteral("[]"), QStringLiteral("{}"), QStringLiteral("()")}, nullptr);
        VKAtrNameBold = b.check(QStringLiteral("Nazwy atrybutów pogrubione"), "VKAtrNameBold", nullptr);
        // Row 6 follows from the five attribute rows above, and 5 is the number of columns. Adding
        // an attribute means moving this row and enlarging the arrays as well.
        grid->addWidget(shared, 6, 0, 1, 5);
        connect(SpeedButton30, &QToolButton::clicked, this, &TFormSzablonWybor::SpeedButton30Click);
    }
    v->addWidget(GroupBoxAtrybuty);

    connect(CheckBoxPageSchematNarracyjnyPokazZdjecia, &QComboBox::currentIndexChanged, this,
            &TFormSzablonWybor::NarrativePhotoControls);
    // The photo combo and these three boxes all lead to NarrativePhotoControls. The connections
    // stand at the end of the method, when the controls of the photo group have been created.
    for (QCheckBox* box : {PageSchematNarracyjnyPokazZdjeciaAlways, PageSchematNarracyjnyPokazZdjeciaPokazRamke,
                           PageSchematNarracyjnyZdjeciaPokoleniaOgranicz})
        connect(box, &QCheckBox::toggled, this, &TFormSzablonWybor::NarrativePhotoControls);
    return sectionPage(7, "AdvTabSheet6", content, "ShowPageSchematNarracyjny", "PageSchematNarracyjny",
                       &P::ShowPageSchematNarracyjny);
}

// --- Section 8 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildStatisticsPage() {
    auto* content = new QWidget;
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.text(QStringLiteral("Tytuł:"), "PageStatystykaTitle", &P::PageStatystykaTitle);
    b.font(QStringLiteral("Czcionka tytułu:"), "PageStatystykaTitleFont", &P::PageStatystykaTitleFont,
           "PageStatystykaTitleFontColor", &P::PageStatystykaTitleFontColor);
    b.cm(QStringLiteral("Odstęp tytułu:"), "AdvEditSTATytulOdstep", &P::PageStatystykaTitleSpaceY);
    b.font(QStringLiteral("Czcionka nagłówków tabeli:"), "PageStatystykaTableHeaderFont",
           &P::PageStatystykaTableHeaderFont, "PageStatystykaTableHeaderFontColor",
           &P::PageStatystykaTableHeaderFontColor);
    b.font(QStringLiteral("Czcionka wierszy tabeli:"), "PageStatystykaTableRowFont", &P::PageStatystykaTableRowFont,
           "PageStatystykaTableRowFontColor", &P::PageStatystykaTableRowFontColor);
    b.cm(QStringLiteral("Odstęp tabeli:"), "AdvEditSTATextOdstep", &P::PageStatystykaTableSpaceY);
    // titles and shows are parallel lists of project fields: entry n of both belongs to the same
    // chart. Reordering one without the other would tie a chart's title to another chart's switch.
    QString P::*titles[5] = {&P::PageStatystykaTitleWykresPlecKolo, &P::PageStatystykaTitleWykresPlecTabela,
                             &P::PageStatystykaTitleWykresNazwiska, &P::PageStatystykaTitleWykresImiona,
                             &P::PageStatystykaTitleWykresMscurodzenia};
    bool P::*shows[5] = {&P::ShowStat1, &P::ShowStat2, &P::ShowStat3, &P::ShowStat4, &P::ShowStat5};
    for (int n = 0; n < 5; ++n) {
        const QString suffix = QString::number(n + 1);
        auto* show = new QCheckBox(QStringLiteral("Pokaż"), content);
        show->setObjectName(QStringLiteral("AdvEditStat") + suffix + QStringLiteral("Show"));
        auto* title = new QLineEdit(content);
        title->setObjectName(QStringLiteral("AdvEditStat") + suffix);
        auto* caption = new QLabel(QStringLiteral("Wykres %1:").arg(n + 1), content);
        caption->setBuddy(title);
        b.grid->addWidget(caption, b.row, 0);
        b.grid->addWidget(title, b.row, 1);
        // Spans columns 2 and 3, and ends the row by moving b.row on. The caption and the title
        // before it use the same row number.
        b.grid->addWidget(show, b.row++, 2, 1, 2);
        // Each pass binds its own pair of fields, so AdvEditStat1 goes with the first title and
        // ShowStat1, and AdvEditStat5 with the last title and ShowStat5.
        Bindings.Text(title, titles[n]);
        Bindings.Bool(show, shows[n]);
        StatTitle[size_t(n)] = title;
        StatShow[size_t(n)] = show;
        connect(title, &QLineEdit::textChanged, this, &TFormSzablonWybor::AnyChange);
        // The show box reports to StatShowClick and not straight to AnyChange, while the title
        // reports to AnyChange.
        connect(show, &QCheckBox::toggled, this, &TFormSzablonWybor::StatShowClick);
    }
    // The number at the start of an item is the charts per page and is one more than the index:
    // index 0 reads 1 chart with 20 rows, index 2 reads 3 charts with 5 rows each.
    b.combo(QStringLiteral("Wykresy na stronie:"), "AdvEditStatNumPerPage",
            {QStringLiteral("1 - 20 wierszy w statystyce"), QStringLiteral("2 - 10 wierszy w statystyce"),
             QStringLiteral("3 - 5 wierszy w statystyce")},
            &P::PageStatystykaStatNumPerPage);
    return sectionPage(8, "AdvTabSheet7", content, "ShowPageStatystyka", "PageStatystyka", &P::ShowPageStatystyka);
}

// --- Section 9 ------------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildIndexPage() {
    auto* content = new QWidget;
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.text(QStringLiteral("Tytuł:"), "PageIndeksTitle", &P::PageIndeksTitle);
    // The title's font goes to PageIndeksFont, without the word title in its name; the headers and
    // the items have separate fonts below.
    b.font(QStringLiteral("Czcionka tytułu:"), "PageIndeksFont", &P::PageIndeksFont, "PageIndeksFontColor",
           &P::PageIndeksFontColor);
    b.cm(QStringLiteral("Odstęp tytułu:"), "PageIndeksTitleSpaceY", &P::PageIndeksTitleSpaceY);
    b.cm(QStringLiteral("Odstęp nagłówków:"), "PageIndeksHeaderSpaceY", &P::PageIndeksHeaderSpaceY);
    b.font(QStringLiteral("Czcionka nagłówków:"), "PageIndeksHeaderFont", &P::PageIndeksHeaderFont,
           "PageIndeksHeaderFontColor", &P::PageIndeksHeaderFontColor);
    b.combo(QStringLiteral("Wyrównanie nagłówków:"), "PageIndeksHeaderAlign", kAlignments, &P::PageIndeksHeaderAlign);
    b.font(QStringLiteral("Czcionka pozycji:"), "PageIndeksItemFont", &P::PageIndeksItemFont, "PageIndeksItemFontColor",
           &P::PageIndeksItemFontColor);
    b.colour(QStringLiteral("Kolor linii:"), "PageIndeksItemLineColor", &P::PageIndeksItemLineColor);
    b.combo(QStringLiteral("Rodzaj linii:"), "PageIndeksItemLineStyle",
            {QStringLiteral("ciągła"), QStringLiteral("przerywana")}, &P::PageIndeksItemLineStyle);
    b.check(QStringLiteral("Pokaż imiona rodziców"), "PageIndeksShowParentsName", &P::PageIndeksShowParentsName);
    PageIndeksShowNumeryStron = b.check(QStringLiteral("Pokaż numery stron do schematu graficznego"),
                                        "PageIndeksShowNumeryStron", &P::PageIndeksShowNumeryStron);
    PageIndeksShowNumeryPrzodka = b.check(QStringLiteral("Pokaż indeks genealogiczny przodka"),
                                          "PageIndeksShowNumeryPrzodka", &P::PageIndeksShowNumeryPrzodka);
    return sectionPage(9, "AdvTabSheet8", content, "ShowPageIndeks", "PageIndeks", &P::ShowPageIndeks);
}

// --- Section 10 -----------------------------------------------------------------------

QWidget* TFormSzablonWybor::buildExtraPagesPage() {
    auto* content = new QWidget;
    Builder b(this, content);
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.text(QStringLiteral("Tytuł stron notatek:"), "PageDodatkoweStronyTitle", &P::PageDodatkoweStronyTitle);
    b.font(QStringLiteral("Czcionka tytułu:"), "PageDodatkoweStronyFont", &P::PageDodatkoweStronyFont,
           "PageDodatkoweStronyFontColor", &P::PageDodatkoweStronyFontColor);
    b.cm(QStringLiteral("Odstęp tytułu:"), "PageDodatkoweStronySpaceY", &P::PageDodatkoweStronySpaceY);
    // The control and field names differ here: the edit called PageDodatkoweStronyTextFont writes
    // to PageDodatkoweStronyPlikiTxtFont, and its colour to PageDodatkoweStronyPlikiTxtColor.
    // Searching for one name alone will not find the other.
    b.font(QStringLiteral("Czcionka stron tekstowych:"), "PageDodatkoweStronyTextFont",
           &P::PageDodatkoweStronyPlikiTxtFont, "PageDodatkoweStronyTextFontColor", &P::PageDodatkoweStronyPlikiTxtColor);
    // No field is given to the helper, because the next call binds the combo as a count with
    // limits. The list starts at 0, so here index and number agree.
    PageDodatkoweStronyNum = b.combo(QStringLiteral("Liczba stron na notatki:"), "PageDodatkoweStronyNum",
                                     numbers(0, 5), nullptr, true);
    // The accepted range comes from FieldLimits, while the offered items come from numbers(0, 5).
    // The two are set separately and have to be kept in step.
    Bindings.Count(PageDodatkoweStronyNum, &P::PageDodatkoweStronyNum, 2, FieldLimits::LeastNotesPages,
                   FieldLimits::MostNotesPages);

    ListViewPliki = b.named(new QTreeWidget(content), "ListViewPliki");
    ListViewPliki->setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Nazwa pliku")});
    // The tree serves as a flat table with two columns, so the space for expand arrows is removed.
    ListViewPliki->setRootIsDecorated(false);
    // With one selected row at most, the edit, delete, rename and move buttons have a single page
    // to act on.
    ListViewPliki->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place, which leaves the double click free to open the page through
    // EditPageClick. Renaming has its own button.
    ListViewPliki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPliki->setColumnWidth(0, 260);
    ListViewPliki->setMinimumHeight(200);
    auto* listCaption = new QLabel(QStringLiteral("Strony z tekstem i zdjęciami:"), content);
    listCaption->setBuddy(ListViewPliki);
    b.grid->addWidget(listCaption, b.row++, 0, 1, 4);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(ListViewPliki, 1);
    auto* buttons = new QVBoxLayout;
    // Creates a button, puts it in the column and connects it to a wizard method. It captures by
    // reference, which is sound because it is called only inside this method; the connection keeps
    // the wizard and the handler, not the lambda's locals.
    const auto button = [&](const QString& caption, const char* name, void (TFormSzablonWybor::*handler)()) {
        auto* btn = b.named(new QPushButton(caption, content), name);
        btn->setAutoDefault(false);
        buttons->addWidget(btn);
        connect(btn, &QPushButton::clicked, this, handler);
        return btn;
    };
    ButtonDodajTekst = button(QStringLiteral("Dodaj tekst"), "ButtonDodajTekst", &TFormSzablonWybor::AddTextPageClick);
    ButtonDodajZdjecie =
        button(QStringLiteral("Dodaj zdjęcie"), "ButtonDodajZdjecie", &TFormSzablonWybor::AddPicturePageClick);
    ButtonEdytuj = button(QStringLiteral("Edytuj / Pokaż"), "ButtonEdytuj", &TFormSzablonWybor::EditPageClick);
    ButtonUsun = button(QStringLiteral("Usuń"), "ButtonUsun", &TFormSzablonWybor::DeletePageClick);
    ButtonZmienNazwe = button(QStringLiteral("Zmień nazwę"), "ButtonZmienNazwe", &TFormSzablonWybor::RenamePageClick);
    // The two move buttons are not made with the lambda above, since it takes handlers without
    // arguments and MovePageClick needs a direction.
    ButtonWGore = b.named(new QPushButton(QStringLiteral("Przesuń w górę"), content), "ButtonWGore");
    ButtonWDol = b.named(new QPushButton(QStringLiteral("Przesuń w dół"), content), "ButtonWDol");
    for (QPushButton* move : {ButtonWGore, ButtonWDol}) {
        move->setAutoDefault(false);
        buttons->addWidget(move);
    }
    // The lambda passes the direction itself, true for up and false for down. The signal's own
    // bool is the checked state and says nothing about which way to move.
    connect(ButtonWGore, &QPushButton::clicked, this, [this] { MovePageClick(true); });
    connect(ButtonWDol, &QPushButton::clicked, this, [this] { MovePageClick(false); });
    buttons->addStretch();
    listRow->addLayout(buttons);
    b.grid->addLayout(listRow, b.row++, 0, 1, 4);
    // Reports a change of selection by mouse, keyboard or program, so ListViewPlikiSelect is not
    // tied to clicks.
    connect(ListViewPliki, &QTreeWidget::itemSelectionChanged, this, &TFormSzablonWybor::ListViewPlikiSelect);
    // The signal carries the item and the column, but the handler takes neither. It is the same
    // method that the edit button calls, so a double click and the button lead to the same action.
    connect(ListViewPliki, &QTreeWidget::itemDoubleClicked, this, &TFormSzablonWybor::EditPageClick);
    return sectionPage(10, "AdvTabSheet9", content, "ShowPageDodatkoweStrony", "PageDodatkoweStrony",
                       &P::ShowPageDodatkoweStrony);
}
