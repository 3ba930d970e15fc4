// The controls of the chart settings window, tab by tab.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ancestors_chart/windows/BackgroundEditor.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "ancestors_chart/windows/SettingsGrid.h"
#include "core/Globals.h"
#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"
#include "platform/windows/PaddedButton.h"
#include "projects/windows/ColourPanel.h"
#include "projects/GFWachlarzProjekt.h"

using P = GF_WachlarzProjekt;

namespace {

// The frame presets of "Wstaw predefiniowany format ramki".
const char* const kFramePresets[] = {
    "Format A0 - 118,9 x 84,1", "Format A1 - 84,1 x 59,4", "Format A2 - 59,4 x 42,0", "Format A3 - 42,0 x 29,7",
    "Format A0 - 84,1 x 118,9", "Format A1 - 59,4 x 84,1", "Format A2 - 42,0 x 59,4", "Format A3 - 29,7 x 42,0",
    "Ramka B2 - 70 x 50",       "Ramka B2 - 50 x 70",      "Ramka B1 - 100 x 70",     "Ramka B1 - 70 x 100",
};

}  // namespace

// One instance lays out the rows of one group box and dies with the method that made it, while the
// controls stay with their Qt parents. Being nested, it may reach the window's private
// cmSuffixes_, which is how rows from different tabs end up in one shared list.
class TFormUtawieniaSzablonYV::Builder : public SettingsGrid {
public:
    // hooks is static because it runs while the base class is still being constructed, when no
    // Builder members may be used yet.
    Builder(TFormUtawieniaSzablonYV* window, QWidget* parent) : SettingsGrid(hooks(window), parent) {}

private:
    // Hands the grid pointers into the window, not copies, so bindings and cm suffix labels made
    // in different tabs collect in the window's own Bindings and cmSuffixes_. The window has to
    // outlive whatever keeps these pointers or the AnyChange callback.
    static SettingsWindowHooks hooks(TFormUtawieniaSzablonYV* window) {
        return {window, &window->Bindings, &window->cmSuffixes_, [window] { window->AnyChange(); }, {}};
    }
};

// Builds the caption, the seven pages and the button row, in that order from top to bottom. It is
// meant to run once per window: a second run would append the pages to Tabs again and overwrite
// the control pointers.
void TFormUtawieniaSzablonYV::buildWindow() {
    setObjectName(QStringLiteral("FormUtawieniaSzablonYV"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    auto* v = new QVBoxLayout(this);
    PanelCaption = new QLabel(this);
    PanelCaption->setObjectName(QStringLiteral("PanelCaption"));
    MarkAsDataText(PanelCaption);  // the active tab's caption, keyed with the tab
    QFont captionFont = PanelCaption->font();
    // The caption scales with the user's default font instead of having a fixed size: a 9 pt
    // default gives 12.6 pt.
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.4);
    captionFont.setBold(true);
    PanelCaption->setFont(captionFont);
    v->addWidget(PanelCaption);

    AdvPageControl1 = new QTabWidget(this);
    AdvPageControl1->setObjectName(QStringLiteral("AdvPageControl1"));
    // The page builders run while this table is initialised, from top to bottom, so the control
    // members of the seven pages are set before the loop below starts. Tags 0-4 equal the tab
    // positions, but the last two pages stand at positions 5 and 6 with tags 10 and 20, so a tag
    // must not be used as a tab index.
    const struct {
        QWidget* page;
        const char* name;
        const char* caption;
        int tag;
    } tabs[] = {
        {buildBackgroundTab(), "AdvTabSheet1", "Układ strony i tło", 0},
        {buildHeaderTab(), "AdvTabSheet2", "Nagłówek i stopka", 1},
        {buildThemeTab(), "AdvTabSheet3", "Motyw graficzny", 2},
        {buildFramesTab(), "AdvTabSheet4", "Ramki, kolory i czcionki", 3},
        {buildOptionsTab(), "AdvTabSheet5", "Opcje wyświetlania i wydruku danych", 4},
        {buildProjectTab(), "AdvTabSheetProjekt", "Ustawienia projektu", ModeNewProject},
        {buildDataTab(), "AdvTabSheetDane", "Wczytanie danych z VK lub GEDCOM", ModeLoadData},
    };
    // addTab takes over the parentless page, and Tabs stores it at the same position as the tab
    // widget does. Both follow the table's order, so moving a row moves the tab and its entry in
    // Tabs together, while the tag stays with the page.
    for (const auto& t : tabs) {
        t.page->setObjectName(QString::fromLatin1(t.name));
        // The tag travels as a dynamic property because the pages are plain QWidgets with no field
        // for it. The property name is matched by text, so any reader has to spell it "Tag" as
        // well.
        t.page->setProperty("Tag", t.tag);
        AdvPageControl1->addTab(t.page, QString::fromUtf8(t.caption));
        Tabs.push_back(t.page);
    }
    // Connected after the loop on purpose: adding the first page makes it current and emits
    // currentChanged, at a moment when that page is not yet in Tabs. The price is that this first
    // change does not refresh the caption.
    connect(AdvPageControl1, &QTabWidget::currentChanged, this, [this] { updateCaptionPanel(); });
    // Stretch 1 gives the spare height to the tabs, so the caption and the buttons keep their own
    // height when the window grows.
    v->addWidget(AdvPageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Creates a button and appends it to the row, so the order of the calls below is the order
    // from left to right. The stretch added before them pushes the buttons to the right edge.
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a QDialog push buttons are auto-default unless told otherwise, and Enter pressed in a
        // line edit would then click one of them. Switching this off keeps Enter from saving or
        // cancelling by accident.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        buttons->addWidget(b);
        return b;
    };
    AdvGlowButtonAnuluj = button("AdvGlowButtonAnuluj", "Anuluj");
    AdvGlowButtonZapisz = button("AdvGlowButtonZapisz", "Zapisz");
    AdvGlowButtonGeneruj = button("AdvGlowButtonGeneruj", "Wczytaj dane");
    AdvGlowButtonUtworz = button("AdvGlowButtonUtworz", "Utwórz");
    v->addLayout(buttons);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &TFormUtawieniaSzablonYV::AdvGlowButtonAnulujClick);
    connect(AdvGlowButtonZapisz, &QPushButton::clicked, this, &TFormUtawieniaSzablonYV::AdvGlowButtonZapiszClick);
    // The lambda is needed here. QPushButton::clicked carries the checked state, which is false
    // for an ordinary button, so a direct connection would pass clicked = false, the value
    // reserved for the command-line call. The other three slots take no argument, so Qt simply
    // drops the state.
    connect(AdvGlowButtonGeneruj, &QPushButton::clicked, this, [this] { AdvGlowButtonGenerujClick(true); });
    connect(AdvGlowButtonUtworz, &QPushButton::clicked, this, &TFormUtawieniaSzablonYV::WybierzTypWidoku);
    // A starting size only; the user can still resize the window.
    resize(900, 660);
}

// Returns a page without a parent; buildWindow gives it one through addTab. The same holds for the
// other page builders. This page stacks the background editor over a row with the two frame groups
// and the frame buttons.
QWidget* TFormUtawieniaSzablonYV::buildBackgroundTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);

    auto* background = new QGroupBox(QStringLiteral(" Tło "), content);
    background->setObjectName(QStringLiteral("GroupBoxTlo"));
    // The preview stands as the chart's landscape page does.
    Builder b(this, new QWidget(background));
    PageBackground = new BackgroundEditor(background, b,
                                          {QStringLiteral("Rodzaj wypełnienia"), QStringLiteral("Kolory"),
                                           QStringLiteral("Gradient"), QStringLiteral("Tekstura"), true, 205, 145},
                                          this);
    // A change in the editor does two separate things: it sets BackgroundChanged, which the caller
    // reads after the modal loop, and it reports an ordinary change through AnyChange. Nothing in
    // this method sets the flag back to false.
    connect(PageBackground, &BackgroundEditor::Changed, this, [this] {
        BackgroundChanged = true;
        AnyChange();
    });
    v->addWidget(background);

    // The frames: the outer one is the paper, the inner one the chart on it.
    auto* frames = new QWidget(content);
    auto* fh = new QHBoxLayout(frames);
    // Without the layout's default margins the frame groups line up with the edges of the
    // background group above.
    fh->setContentsMargins(0, 0, 0, 0);
    // Builds one frame group with a width and a height field. The two edits are taken as
    // references to pointers, so the lambda fills the window's own members, such as FrameOutW and
    // FrameOutH. No project field is given to cm here, unlike HeaderTop on the next tab, so these
    // sizes are not tied to a field at this point.
    const auto frameGroup = [this, frames, fh](const char* name, const QString& caption, QLineEdit*& width,
                                               QLineEdit*& height, const char* wName, const char* hName) {
        auto* group = new QGroupBox(caption, frames);
        group->setObjectName(QString::fromLatin1(name));
        Builder g(this, group);
        width = g.cm(QStringLiteral("Szerokość"), wName, nullptr);
        height = g.cm(QStringLiteral("Wysokość"), hName, nullptr);
        g.end();
        // textEdited fires when the user types but not on setText. Filling the edits from code
        // therefore leaves BackgroundChanged alone, and code that changes a size and wants it to
        // count as a background change has to set the flag itself.
        for (QLineEdit* edit : {width, height})
            connect(edit, &QLineEdit::textEdited, this, [this] { BackgroundChanged = true; });
        fh->addWidget(group);
        return group;
    };
    GroupBoxRamkaZewnetrzna =
        frameGroup("GroupBoxRamkaZewnetrzna", QStringLiteral(" Ramka zewnętrzna "), FrameOutW, FrameOutH, "FrameOutW",
                   "FrameOutH");
    GroupBoxRamkaWewnetrzna =
        frameGroup("GroupBoxRamkaWewnetrzna", QStringLiteral(" Ramka wewnętrzna "), FrameInW, FrameInH, "FrameInW",
                   "FrameInH");
    auto* frameButtons = new QVBoxLayout;
    ButtonFormatRamki = new PaddedButton(QStringLiteral("Wstaw predefiniowany format ramki"), frames);
    ButtonFormatRamki->setObjectName(QStringLiteral("ButtonFormatRamki"));
    ButtonFormatRamki->setAutoDefault(false);
    // The menu belongs to the button, so it is destroyed with it. It is not attached with setMenu;
    // the click handler below opens it instead.
    PopupMenuFormaty = new QMenu(ButtonFormatRamki);
    PopupMenuFormaty->setObjectName(QStringLiteral("PopupMenuFormaty"));
    // The size of a preset stands in the item's text, for example "Format A3 - 42,0 x 29,7", with
    // a decimal comma. Rewording an entry also changes the object name, which is made from that
    // text.
    for (const char* preset : kFramePresets) {
        QAction* item = PopupMenuFormaty->addAction(QString::fromUtf8(preset));
        item->setObjectName(MenuItemName(item->text()));
        MarkAsDataText(item);  // sizes, not words
    }
    // One connection on the menu serves all twelve presets: triggered passes the chosen action,
    // and FramePresetClick tells them apart by it.
    connect(PopupMenuFormaty, &QMenu::triggered, this, &TFormUtawieniaSzablonYV::FramePresetClick);
    // Opens the menu right under the button, aligned with its left edge: for a button 30 pixels
    // high with its corner at (100, 200) on the screen, that is (100, 230). popup returns at once,
    // and the choice arrives later through triggered.
    connect(ButtonFormatRamki, &QPushButton::clicked, this, [this] {
        PopupMenuFormaty->popup(ButtonFormatRamki->mapToGlobal(QPoint(0, ButtonFormatRamki->height())));
    });
    ButtonPomocWymiary = new PaddedButton(QStringLiteral("Pomoc dotycząca wymiarowania"), frames);
    ButtonPomocWymiary->setObjectName(QStringLiteral("ButtonPomocWymiary"));
    ButtonPomocWymiary->setAutoDefault(false);
    frameButtons->addWidget(ButtonFormatRamki);
    frameButtons->addWidget(ButtonPomocWymiary);
    frameButtons->addStretch();
    fh->addLayout(frameButtons);
    v->addWidget(frames);
    v->addStretch();
    return content;
}

// Builds the title, subtitle and footer groups. Their three builders are kept alive side by side
// until the end of the method because the label columns are aligned across all of them once their
// rows exist.
QWidget* TFormUtawieniaSzablonYV::buildHeaderTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    // The group joins the page as soon as it is made, so the order in which the builders below are
    // declared is the order of the groups from top to bottom.
    const auto group = [content, v](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption, content);
        g->setObjectName(QString::fromLatin1(name));
        v->addWidget(g);
        return g;
    };
    Builder title(this, group("GroupBoxTytul", QStringLiteral(" Tytuł ")));
    HeaderText = title.text(QStringLiteral("Tytuł"), "HeaderText", &P::HeaderText);
    HeaderFont = title.font(QStringLiteral("Czcionka"), "HeaderFont", &P::HeaderFont, "HeaderFontColor",
                            &P::HeaderFontColor, 100000, true);
    // The three distances on this page have different origins: the title is measured from the top
    // margin, the subtitle from the title, and the footer from the bottom margin. Moving the title
    // therefore moves the subtitle too.
    HeaderTop = title.cm(QStringLiteral("Odstęp od marginesu górnego"), "HeaderTop", &P::HeaderTop);
    Builder subtitle(this, group("GroupBoxPodtytul", QStringLiteral(" Podtytuł ")));
    Header2Text = subtitle.text(QStringLiteral("Podtytuł"), "Header2Text", &P::Header2Text);
    Header2Font = subtitle.font(QStringLiteral("Czcionka"), "Header2Font", &P::Header2Font, "Header2FontColor",
                                &P::Header2FontColor, 100080, true);
    Header2Top = subtitle.cm(QStringLiteral("Odstęp od tytułu"), "Header2Top", &P::Header2Top);
    Builder footer(this, group("GroupBoxStopka", QStringLiteral(" Stopka ")));
    Footer1Text = footer.text(QStringLiteral("Treść"), "Footer1Text", &P::Footer1Text);
    // The footer's size is its own: the chooser shows and keeps it.
    FooterFont = footer.font(QStringLiteral("Czcionka"), "FooterFont", &P::FooterFont, "FooterFontColor",
                             &P::FooterFontColor, 100001, true);
    FooterTop = footer.cm(QStringLiteral("Odstęp od marginesu dolnego"), "FooterTop", &P::FooterTop);
    // The three groups' fields start at one x.
    AlignLabelColumns({&title, &subtitle, &footer});
    v->addStretch();
    return content;
}

// Builds the theme choice, its file and sizes, and the picture label. The file row and the two
// label rows are placed in the grid by hand, next to rows made by the builder, so they have to
// keep b.row in step themselves.
QWidget* TFormUtawieniaSzablonYV::buildThemeTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* theme = new QGroupBox(QStringLiteral(" Motyw graficzny "), content);
    theme->setObjectName(QStringLiteral("GroupBoxMotyw"));
    Builder b(this, theme);
    // The position in this list matters: "Brak" is index 0, "Motyw #1" to "Motyw #7" are 1 to 7,
    // and "Motyw własny" is 8. Inserting an entry in the middle would shift the meaning of the
    // later indexes.
    QStringList themes{QStringLiteral("Brak")};
    for (int n = 1; n <= 7; ++n)
        themes << QStringLiteral("Motyw #%1").arg(n);
    themes << QStringLiteral("Motyw własny");
    PageTitleIMGType = b.combo(QStringLiteral("Motyw graficzny"), "PageTitleIMGType", themes, &P::PageTitleIMGType);
    PageTitleIMGFile = b.named(new QLineEdit(theme), "PageTitleIMGFile");
    ButtonPlikMotywu = b.named(new QToolButton(theme), "ButtonPlikMotywu");
    ButtonPlikMotywu->setText(QStringLiteral("..."));
    b.label(QStringLiteral("Plik motywu"), PageTitleIMGFile);
    // Edit and button share one grid row, so b.row is advanced only with the button on the next
    // line. Advancing it here would push the button one row down.
    b.grid->addWidget(PageTitleIMGFile, b.row, 1);
    b.grid->addWidget(ButtonPlikMotywu, b.row++, 2);
    // A row laid out by hand gets its binding and its change hook separately, which is what this
    // line and the next one do.
    Bindings.Text(PageTitleIMGFile, &P::PageTitleIMGFile);
    b.changes(PageTitleIMGFile);
    PageTitleIMGHeight = b.cm(QStringLiteral("Wysokość"), "PageTitleIMGHeight", &P::PageTitleIMGHeight);
    PageTitleIMGSpaceY = b.cm(QStringLiteral("Przesunięcie"), "PageTitleIMGSpaceY", &P::PageTitleIMGSpaceY);
    LabelUwagaSzerokosc = b.named(
        new QLabel(QStringLiteral("Uwaga! Szerokość będzie ustalona przez program na podstawie proporcji"), theme),
        "LabelUwagaSzerokosc");
    // The note starts in column 0 and spans four columns, so its long text does not widen the
    // label column.
    b.grid->addWidget(LabelUwagaSzerokosc, b.row++, 0, 1, 4);
    ImageMotyw = b.named(new QLabel(theme), "ImageMotyw");
    // A fixed size keeps the rest of the page in place when the picture changes or is empty, since
    // a QLabel otherwise takes its size hint from its pixmap.
    ImageMotyw->setFixedSize(400, 120);
    ImageMotyw->setAlignment(Qt::AlignCenter);
    b.grid->addWidget(ImageMotyw, b.row++, 0, 1, 4);
    b.end();
    v->addWidget(theme);
    // Connected once the list is filled and the page's controls exist. Filling an empty combo box
    // moves its index from -1 to 0 and emits this signal, which would otherwise run the handler
    // halfway through the build.
    connect(PageTitleIMGType, &QComboBox::currentIndexChanged, this,
            &TFormUtawieniaSzablonYV::PageTitleIMGTypeChange);
    // textChanged, not textEdited, so the handler also runs when the file name is set from code,
    // as the file chooser below does.
    connect(PageTitleIMGFile, &QLineEdit::textChanged, this, &TFormUtawieniaSzablonYV::PageTitleIMGTypeChange);
    // The chooser is given the current file name to start from. An empty answer leaves the theme
    // file as it was; any other goes through setText, which in turn runs PageTitleIMGTypeChange.
    connect(ButtonPlikMotywu, &QToolButton::clicked, this, [this] {
        const QString file = Msg::AskOpenFile(QStringLiteral("Plik motywu"),
                                              QStringLiteral("Pliki graficzne (*.jpg *.jpeg *.png *.bmp)"),
                                              PageTitleIMGFile->text());
        if (!file.isEmpty())
            PageTitleIMGFile->setText(file);
    });
    return content;
}

// Builds three alike frame groups side by side, for women, men and the union, over one group for
// lines and labels. The loop index is also the index into FillStyles, SecondFillColours and
// Transparencies, so the table's order must stay as it is.
QWidget* TFormUtawieniaSzablonYV::buildFramesTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* groups = new QHBoxLayout;
    // The prefix goes into the object names, and fillStyle is a pointer to the project member,
    // which lets one loop bind a different field for each group.
    const struct {
        const char* name;
        const char* caption;
        const char* prefix;
        int P::*fillStyle;
    } kGroups[] = {
        {"GroupBoxKobiety", " Ramka dla kobiet ", "K", &P::PageSchematGraficznyKFillStyle},
        {"GroupBoxMezczyzni", " Ramka dla meżczyzn ", "M", &P::PageSchematGraficznyMFillStyle},
        {"GroupBoxZwiazek", " Ramka dla opisu związku ", "O", &P::PageSchematGraficznyOFillStyle},
    };
    for (int i = 0; i < 3; ++i) {
        auto* group = new QGroupBox(QString::fromUtf8(kGroups[i].caption), content);
        group->setObjectName(QString::fromLatin1(kGroups[i].name));
        Builder b(this, group);
        const QString prefix = QString::fromLatin1(kGroups[i].prefix);
        // The name is passed empty because it depends on the group; the next statement sets it
        // from the prefix, for example "FillStyleK". The colour panels and the transparency box
        // below are named the same way.
        FillStyles[i] = b.combo(QStringLiteral("Wypełnienie"), "", {QStringLiteral("kolorem"), QStringLiteral("gradientem")},
                                kGroups[i].fillStyle);
        FillStyles[i]->setObjectName(QStringLiteral("FillStyle") + prefix);
        const char* parts[] = {"Kolor wypełnienia 1", "Kolor wypełnienia 2", "Krawędź", "Kolor tekstu"};
        for (int k = 0; k < 4; ++k) {
            TColourPanel* panel = b.colour(QString::fromUtf8(parts[k]), "", nullptr);
            // The object name counts from 1 while k counts from 0: the men's second fill colour, k
            // = 1, becomes "KolorM_2".
            panel->setObjectName(QStringLiteral("Kolor%1_%2").arg(prefix).arg(k + 1));
            // Groups are five indexes apart although they have four panels: women get 0-3, men 5-8
            // and the union 10-13, while 4, 9 and 14 go to no panel. For the men's text colour, i
            // = 1 and k = 3 give 8. No project field is passed for these panels, so this index is
            // what ties a panel to its colour.
            panel->setProperty("ColourIndex", i * 5 + k);
            // Of the four panels, "Kolor wypełnienia 2" is the one kept in a member; the others
            // can be told apart by name or ColourIndex.
            if (k == 1)
                SecondFillColours[i] = panel;
        }
        Transparencies[i] = b.combo(QStringLiteral("Przezroczystość"), "", PercentItems(), nullptr);
        Transparencies[i]->setObjectName(QStringLiteral("Przezroczystosc") + prefix);
        b.end();
        // All three boxes share one handler, and it takes no argument, so it is not told which
        // group changed.
        connect(FillStyles[i], &QComboBox::currentIndexChanged, this,
                &TFormUtawieniaSzablonYV::PageSchematGraficznyFillStyleChange);
        groups->addWidget(group);
    }
    v->addLayout(groups);
    auto* lines = new QGroupBox(QStringLiteral(" Linie i etykiety "), content);
    lines->setObjectName(QStringLiteral("GroupBoxLinie"));
    Builder b(this, lines);
    // The pointers returned in this group are dropped up to the font field: these controls are
    // tied to the project by the member pointer given here, and the window has no member for them.
    b.colour(QStringLiteral("Kolor linii do przodków"), "PageSchematGraficznyKolorLinii",
             &P::PageSchematGraficznyKolorLinii);
    b.combo(QStringLiteral("Styl linii do przodków"), "PageSchematGraficznyStylLinii",
            {QStringLiteral("linia prosta"), QStringLiteral("linia krzywa")}, &P::PageSchematGraficznyStylLinii);
    b.colour(QStringLiteral("Kolor linii wyróżniającej związek/dziecko"), "PageSchematGraficznyKolorLiniiZwiazekProbanat",
             &P::PageSchematGraficznyKolorLiniiZwiazekProbanat);
    b.colour(QStringLiteral("Kolor tekstu numeru genealogicznego"), "PageSchematGraficznyKolorIndex",
             &P::PageSchematGraficznyKolorIndex);
    b.colour(QStringLiteral("Kolor linii numeru genealogicznego"), "PageSchematGraficznyKolorIndexLinia",
             &P::PageSchematGraficznyKolorIndexLinia);
    b.colour(QStringLiteral("Etykiety"), "PageSchematGraficznyKolorLabels", &P::PageSchematGraficznyKolorLabels);
    // The person frames' font has no size of its own: the boxes fit their texts.
    cPageSchematGraficznyFontName = b.font(QStringLiteral("Czcionka"), "cPageSchematGraficznyFontName",
                                           &P::cPageSchematGraficznyFontName, nullptr, nullptr, 100002, false);
    b.end();
    v->addWidget(lines);
    v->addStretch();
    return content;
}

// Builds the name-form radio buttons and the group of data options. Most options need no more than
// their binding; those stored in members take part in a handler or are set up further below.
QWidget* TFormUtawieniaSzablonYV::buildOptionsTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* names = new QGroupBox(QStringLiteral(" Imię i nazwisko "), content);
    names->setObjectName(QStringLiteral("GroupBoxNazwisko"));
    auto* nv = new QVBoxLayout(names);
    const char* nameForms[] = {
        "Pokaż imię i nazwisko",
        "Pokaż imię i nazwisko rodowe, jeżeli nie ma nazwiska rodowego pokaż nazwisko",
        "Pokaż imię, nazwisko i nazwisko rodowe jeżeli jest inne niż nazwisko",
    };
    // The three buttons share the parent names, so Qt keeps them mutually exclusive without a
    // button group. They are not given a project field here.
    for (int i = 0; i < 3; ++i) {
        RadioNazwisko[i] = new QRadioButton(QString::fromUtf8(nameForms[i]), names);
        RadioNazwisko[i]->setObjectName(QStringLiteral("RadioButtonNazwisko%1").arg(i + 1));
        // toggled fires for the button switched off as well as for the one switched on, so one
        // choice by the user calls AnyChange twice. It also fires when code changes the selection.
        connect(RadioNazwisko[i], &QRadioButton::toggled, this, &TFormUtawieniaSzablonYV::AnyChange);
        nv->addWidget(RadioNazwisko[i]);
    }
    v->addWidget(names);

    auto* data = new QGroupBox(QStringLiteral(" Dane "), content);
    data->setObjectName(QStringLiteral("GroupBoxDane"));
    Builder b(this, data);
    b.check(QStringLiteral("Pokaż miejsce urodzenia"), "PokazUrMiejsce", &P::PokazUrMiejsce);
    b.check(QStringLiteral("Pokaż miejsce zgonu"), "PokazZgMiejsce", &P::PokazZgMiejsce);
    b.check(QStringLiteral("Pokaż tylko rok urodzenia"), "PokazUrTylkoRok", &P::PokazUrTylkoRok);
    b.check(QStringLiteral("Pokaż tylko rok zgonu"), "PokazZgTylkoRok", &P::PokazZgTylkoRok);
    PokazDaneZw = b.check(QStringLiteral("Pokaż dane dotyczące zawarcia związku"), "PokazDaneZw", &P::PokazDaneZw);
    PokazZwMiejsce =
        b.check(QStringLiteral("Pokaż miejsce zawarcia związku"), "PokazZwMiejsce", &P::PokazZwMiejsce);
    PokazZwTylkoRok =
        b.check(QStringLiteral("Pokaż tylko rok zawarcia związku"), "PokazZwTylkoRok", &P::PokazZwTylkoRok);
    b.check(QStringLiteral("Ukryj na wydruku ramki bez danych od 3 pokolenia (bez zmiany rozmiaru wydruku)"),
            "SkipEmptyFrames", &P::SkipEmptyFrames);
    b.check(QStringLiteral("Pokaż numer genealogiczny obok ramki osoby"), "PageSchematGraficznyShowIndexGenealogiczny",
            &P::PageSchematGraficznyShowIndexGenealogiczny);
    PageSchematGraficznyZdjecia =
        b.combo(QStringLiteral("Zdjęcia osób"), "PageSchematGraficznyZdjecia",
                {QStringLiteral("nie"), QStringLiteral("tak (ramka kwadratowa)"), QStringLiteral("tak (ramka owalna)")},
                &P::PageSchematGraficznyZdjecia);
    ZdjeciaOsobyStyle = b.combo(QStringLiteral("Rodzaj zdjęcia"), "ZdjeciaOsobyStyle",
                                {QStringLiteral("zdjęcie domyślne"), QStringLiteral("awatar gdy brak zdjęcia domyślnego"),
                                 QStringLiteral("zawsze awatar")},
                                &P::ZdjeciaOsobyStyle);
    QStringList sizes;
    // The list holds the sizes 9 to 16 as text, so an index is not a size: index 0 means 9 and
    // index 7 means 16.
    for (int s = 9; s <= 16; ++s)
        sizes << QString::number(s);
    AdvComboBoxMaxFontSize = b.combo(QStringLiteral("Maksymalny rozmiar czcionki"), "AdvComboBoxMaxFontSize", sizes,
                                     nullptr, true);
    // The box was created without a project field because its text, not its index, is the value.
    // It is bound here as a number with limits, which matters because the box is editable and a
    // typed size need not be in the list.
    Bindings.Count(AdvComboBoxMaxFontSize, &P::MaxFontSize, 10, FieldLimits::LeastChartBoxFontSize,
                   FieldLimits::MostChartBoxFontSize);
    b.check(QStringLiteral("Pokaż datę urodzenia i zgonu w jednej linii gdy brak miejsca urodzenia i miejsca zgonu"),
            "UrZgOneLine", &P::UrZgOneLine);
    b.check(QStringLiteral("Pokaż dodatkowe pokolenie"), "AddOneGeneration", &P::AddOneGeneration);
    b.end();
    v->addWidget(data);
    v->addStretch();
    // toggled also reports a state set from code, so the handler follows when loading a project
    // changes the box, not just on a click.
    connect(PokazDaneZw, &QCheckBox::toggled, this, &TFormUtawieniaSzablonYV::UnionDataClick);
    connect(PageSchematGraficznyZdjecia, &QComboBox::currentIndexChanged, this,
            &TFormUtawieniaSzablonYV::PhotoOptionsChange);
    // An event filter sees only the events of the object it is installed on. The typing part of an
    // editable combo box is a separate child QLineEdit, so both need the filter; lineEdit() would
    // be null if the box were not editable.
    AdvComboBoxMaxFontSize->installEventFilter(this);
    if (QLineEdit* edit = AdvComboBoxMaxFontSize->lineEdit())
        edit->installEventFilter(this);
    return content;
}

// Builds the three view choices, each a column with a picture, a radio button and a description,
// and below them the project name.
QWidget* TFormUtawieniaSzablonYV::buildProjectTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* views = new QGroupBox(QStringLiteral(" Rodzaj widoku "), content);
    views->setObjectName(QStringLiteral("GroupBoxWidok"));
    auto* h = new QHBoxLayout(views);
    // The row number is the view number passed to RadioButtonWidokClick: 0 couple, 1 probant, 2
    // probant with siblings. The rows must keep this order.
    const struct {
        const char* caption;
        const char* description;
        const char* picture;
    } kViews[] = {
        {"Widok Małżeński", "Przodkowie męża i żony oraz dzieci pary.", "ImageWidokM"},
        {"Widok Probanta", "Przodkowie probanta oraz jego dzieci.", "ImageWidokP"},
        {"Widok Probanta + rodzeństwo", "Przodkowie probanta oraz jego rodzeństwo.", "ImageWidokR"},
    };
    // Each radio button has its own column as parent, and Qt makes radio buttons exclusive only
    // among siblings. Checking one therefore does not uncheck the other two by itself.
    for (int i = 0; i < 3; ++i) {
        auto* column = new QFrame(views);
        column->setObjectName(QStringLiteral("PanelWidok%1").arg(i + 1));
        auto* cv = new QVBoxLayout(column);
        ImageWidok[i] = new QLabel(column);
        ImageWidok[i]->setObjectName(QString::fromLatin1(kViews[i].picture));
        ImageWidok[i]->setFixedSize(160, 110);
        // A QLabel has no clicked signal, so events on the picture, and on the description below,
        // are routed to the window's eventFilter.
        ImageWidok[i]->installEventFilter(this);
        RadioButtonWidok[i] = new QRadioButton(QString::fromUtf8(kViews[i].caption), column);
        RadioButtonWidok[i]->setObjectName(QStringLiteral("RadioButtonWidok%1").arg(i + 1));
        LabelWidok[i] = new QLabel(QString::fromUtf8(kViews[i].description), column);
        LabelWidok[i]->setObjectName(QStringLiteral("LabelWidok%1").arg(i + 1));
        LabelWidok[i]->setWordWrap(true);
        LabelWidok[i]->installEventFilter(this);
        cv->addWidget(ImageWidok[i]);
        cv->addWidget(RadioButtonWidok[i]);
        cv->addWidget(LabelWidok[i]);
        cv->addStretch();
        // clicked is raised by the user and not by setChecked, so selecting a view from code does
        // not run the handler. The index is captured by value because the loop variable is gone
        // when the click comes.
        connect(RadioButtonWidok[i], &QRadioButton::clicked, this, [this, i] { RadioButtonWidokClick(i); });
        h->addWidget(column);
    }
    v->addWidget(views);
    auto* nameBox = new QGroupBox(QStringLiteral(" Projekt "), content);
    nameBox->setObjectName(QStringLiteral("GroupBoxNazwaProjektu"));
    Builder b(this, nameBox);
    // No project field is given for the name, so this edit is read and filled separately from the
    // bindings.
    AdvEditNazwaProjektu = b.text(QStringLiteral("Nazwa projektu"), "AdvEditNazwaProjektu", nullptr);
    b.end();
    v->addWidget(nameBox);
    v->addStretch();
    return content;
}

// Builds the data file and the chosen person, each as a field that cannot be typed into, with
// buttons under it. The rows are placed by hand because the fields span columns 1-3 and the
// buttons have to start at the same x.
QWidget* TFormUtawieniaSzablonYV::buildDataTab() {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* source = new QGroupBox(QStringLiteral(" Dane "), content);
    source->setObjectName(QStringLiteral("GroupBoxPlikDanych"));
    Builder b(this, source);
    AdvEditPlikVK = b.named(new QLineEdit(source), "AdvEditPlikVK");
    // Read-only stops typing but not setText, so the text comes from code while the user can still
    // select and copy it.
    AdvEditPlikVK->setReadOnly(true);
    AdvEditPlikVK->installEventFilter(this);
    b.label(QStringLiteral("Nazwa pliku z danymi w formacie VK lub GEDCOM"), AdvEditPlikVK);
    b.grid->addWidget(AdvEditPlikVK, b.row++, 1, 1, 3);
    QHBoxLayout* fileButtons = b.controlsRow();
    AdvGlowButtonPobierzZVK = b.named(new PaddedButton(QStringLiteral("Plik z programu VK"), source),
                                      "AdvGlowButtonPobierzZVK");
    AdvGlowButton8 = b.named(new PaddedButton(QStringLiteral("Zmień ..."), source), "AdvGlowButton8");
    fileButtons->addWidget(AdvGlowButtonPobierzZVK);
    fileButtons->addWidget(AdvGlowButton8);
    fileButtons->addStretch();
    // The button row starts in column 1, under the edit, and leaves the label column empty.
    b.grid->addLayout(fileButtons, b.row++, 1, 1, 3);
    AdvEditProbant = b.named(new QLineEdit(source), "AdvEditProbant");
    AdvEditProbant->setReadOnly(true);
    AdvEditProbant->installEventFilter(this);
    b.label(QStringLiteral("Wybrana osoba"), AdvEditProbant);
    b.grid->addWidget(AdvEditProbant, b.row++, 1, 1, 3);
    AdvGlowButtonWybierzProbant = b.named(new PaddedButton(QStringLiteral("Wybierz / Zmień ..."), source),
                                          "AdvGlowButtonWybierzProbant");
    // AlignLeft keeps the button at its natural width; without it the button would stretch over
    // the whole column.
    b.grid->addWidget(AdvGlowButtonWybierzProbant, b.row++, 1, Qt::AlignLeft);
    b.end();
    // As in the bottom row, Enter must not press one of these buttons by way of the dialog's
    // auto-default.
    for (QPushButton* button : {AdvGlowButtonPobierzZVK, AdvGlowButton8, AdvGlowButtonWybierzProbant})
        button->setAutoDefault(false);
    v->addWidget(source);
    v->addStretch();
    connect(AdvGlowButtonPobierzZVK, &QPushButton::clicked, this,
            &TFormUtawieniaSzablonYV::AdvGlowButtonPobierzZVKClick);
    connect(AdvGlowButton8, &QPushButton::clicked, this, &TFormUtawieniaSzablonYV::AdvGlowButton8Click);
    connect(AdvGlowButtonWybierzProbant, &QPushButton::clicked, this,
            &TFormUtawieniaSzablonYV::AdvGlowButtonWybierzProbantClick);
    return content;
}
