/*
 * Runs the settings dialog of a relatives-tree project: the layout code creates the controls,
 * loading copies the global Projekt() into them, and "Zapisz i utwórz" copies them back, writes
 * the project file and opens the generation window. Loading hangs on activation and is gated by
 * WczytajPrzyAktywacji, so a window regaining focus does not overwrite edits in progress. Fields
 * bound by key travel through Klucze to and from project.Atrybuty; the source file, probant, name,
 * limits and tree type are copied by hand. The settings menu works on the same project and
 * refreshes the bound controls through SettingsToForm(false).
 */
#include "relatives_tree/windows/FormUtawieniaAffinor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "database/TDM.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/NumericSpin.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"
#include "relatives_tree/windows/FormGenerowaniePDF.h"
#include "relatives_tree/PlotterRolls.h"
#include "relatives_tree/ProbantChoice.h"
#include "sources/ProbantSource.h"

// Set by the first window constructed and cleared by that window's destructor; ShowForProject does
// nothing while it is null.
TFormUtawieniaAffinor* FormUtawieniaAffinor = nullptr;

namespace {

// The tree-type radios in window order: TypDrzewa and ProbantRodzenstwo.
struct TreeTypeRadio {
    // UTF-8 text, hence the fromUtf8 when the radio is built.
    const char* caption;
    // Value stored in project.TypDrzewa, 0 to 4. Types 0 and 1 take two rows each, so it is not
    // the row index.
    int type;
    // Tells the paired rows of types 0 and 1 apart. For types 2 to 4 it is ignored on loading and
    // stored as false.
    bool siblings;
};
// A row's index is also its index in RadioTypDrzewa and its grid row, and three loops count to 7.
// A new row means changing those loops, the radio array and the grid rows 7 and 8 used by the
// generation limits.
const TreeTypeRadio kTreeTypes[7] = {
    {"Przodków", 0, false},
    {"Przodków + rodzeństwo probanta", 0, true},
    {"Przodków - Potomków", 1, false},
    {"Przodków - Potomków + rodzeństwo probanta", 1, true},
    {"Potomków", 2, false},
    {"Krewnych", 3, false},
    {"Krewnych i powinowatych", 4, false},
};

// The parent owns the button. Auto-default is turned off because QDialog would otherwise let Enter
// in a line edit press such a button, for instance starting a save while a name is being typed.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Only the first instance takes the global pointer; a later one works on its own without replacing
// it.
TFormUtawieniaAffinor::TFormUtawieniaAffinor(QWidget* parent) : QDialog(parent) {
    if (!FormUtawieniaAffinor)
        FormUtawieniaAffinor = this;
    setObjectName(QStringLiteral("FormUtawieniaAffinor"));
    setWindowTitle(QStringLiteral("Relavo - Ustawienia projektu"));
    buildWindow();
}

// Clears the global pointer only when it refers to this instance, so destroying a second window
// leaves the registered one reachable.
TFormUtawieniaAffinor::~TFormUtawieniaAffinor() {
    if (FormUtawieniaAffinor == this)
        FormUtawieniaAffinor = nullptr;
}

// PrepareShow comes before exec because exec blocks until the window is closed; anything done
// after it would come too late for this showing.
void TFormUtawieniaAffinor::ShowForProject() {
    if (!FormUtawieniaAffinor)
        return;
    FormUtawieniaAffinor->PrepareShow();
    FormUtawieniaAffinor->exec();
}

// Creates all controls first and connects the buttons and menu at the end. The widgets and the
// menu are children of the window, so Qt deletes them with it.
void TFormUtawieniaAffinor::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildProbantGroup(), 3);
    top->addWidget(buildTreeTypeGroup(), 2);
    layout->addLayout(top);

    PageControlParametry = new QTabWidget(this);
    PageControlParametry->setObjectName(QStringLiteral("PageControlParametry"));
    // Every tab caption shows whole: the window is as wide as the tab row.
    PageControlParametry->setUsesScrollButtons(false);
    PageControlParametry->addTab(buildTitleTab(), QStringLiteral("Strona tytułowa"));
    PageControlParametry->addTab(buildTitleLayoutTab(), QStringLiteral("Strona tytułowa - parametry"));
    PageControlParametry->addTab(buildHeightTab(), QStringLiteral("Wysokość i marginesy"));
    PageControlParametry->addTab(buildDataTab(), QStringLiteral("Zakres danych"));
    PageControlParametry->addTab(buildFramesTab(), QStringLiteral("Sposób wyświetlania danych"));
    PageControlParametry->addTab(buildPhotosTab(), QStringLiteral("Zdjęcia, linie, odstępy"));
    // Stretch 1 gives the tabs the extra height when the window grows; the groups above and the
    // button row keep theirs.
    layout->addWidget(PageControlParametry, 1);
    buildPlaceholderMenu();

    auto* bottom = new QHBoxLayout;
    AdvGlowButtonUstawienia = button(QStringLiteral("Ustawienia"), "AdvGlowButtonUstawienia", this);
    AdvGlowButtonZapisz = button(QStringLiteral("Zapisz i utwórz"), "AdvGlowButtonZapisz", this);
    AdvGlowButtonAnuluj = button(QStringLiteral("Zamknij"), "AdvGlowButtonAnuluj", this);
    bottom->addWidget(AdvGlowButtonUstawienia);
    bottom->addStretch();
    bottom->addWidget(AdvGlowButtonZapisz);
    bottom->addWidget(AdvGlowButtonAnuluj);
    layout->addLayout(bottom);

    PopupMenuUstawienia = new QMenu(this);
    PopupMenuUstawienia->setObjectName(QStringLiteral("PopupMenuUstawienia"));
    ActionZapiszDomyslne = PopupMenuUstawienia->addAction(QStringLiteral("Zapisz ustawienia jako domyślne ustawienia [własne]"));
    PopupMenuUstawienia->addSeparator();
    ActionWczytajWlasne = PopupMenuUstawienia->addAction(QStringLiteral("Wczytaj domyślne ustawienia [własne]"));
    ActionWczytajSystemowe = PopupMenuUstawienia->addAction(QStringLiteral("Wczytaj domyślne ustawienia [systemowe]"));
    PopupMenuUstawienia->addSeparator();
    ActionUsunWlasne = PopupMenuUstawienia->addAction(QStringLiteral("Usuń domyślne ustawienia [własne]"));
    PopupMenuUstawienia->addSeparator();
    ActionPonownieWczytaj = PopupMenuUstawienia->addAction(QStringLiteral("Ponownie wczytaj dane z pliku danych"));
    ActionZapiszDomyslne->setObjectName(QStringLiteral("Zapiszustawieniajakodomylnedlanowychksig1"));
    ActionWczytajWlasne->setObjectName(QStringLiteral("Menuprzywrocdomyslneustawienia"));
    ActionWczytajSystemowe->setObjectName(QStringLiteral("Wczytajustawieniasystemowedomylne1"));
    ActionUsunWlasne->setObjectName(QStringLiteral("Usuwasneustawienia1"));
    ActionPonownieWczytaj->setObjectName(QStringLiteral("Ponowniewczytajdanezplikudanych1"));

    connect(AdvGlowButtonUstawienia, &QPushButton::clicked, this, &TFormUtawieniaAffinor::AdvGlowButtonUstawieniaClick);
    // The save button leads to WybierzTypWidoku, which validates, saves and generates, whatever
    // its name suggests.
    connect(AdvGlowButtonZapisz, &QPushButton::clicked, this, &TFormUtawieniaAffinor::WybierzTypWidoku);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &TFormUtawieniaAffinor::AdvGlowButtonAnulujClick);
    // Enabling is decided at each opening of the menu, so the handlers that save or delete the
    // user's defaults need not update the actions.
    connect(PopupMenuUstawienia, &QMenu::aboutToShow, this, &TFormUtawieniaAffinor::PopupMenuUstawieniaPopup);
    connect(ActionZapiszDomyslne, &QAction::triggered, this,
            &TFormUtawieniaAffinor::Zapiszustawieniajakodomylnedlanowychksig1Click);
    connect(ActionWczytajWlasne, &QAction::triggered, this, &TFormUtawieniaAffinor::MenuprzywrocdomyslneustawieniaClick);
    connect(ActionWczytajSystemowe, &QAction::triggered, this,
            &TFormUtawieniaAffinor::Wczytajustawieniasystemowedomylne1Click);
    connect(ActionUsunWlasne, &QAction::triggered, this, &TFormUtawieniaAffinor::Usuwasneustawienia1Click);
    connect(ActionPonownieWczytaj, &QAction::triggered, this,
            &TFormUtawieniaAffinor::Ponowniewczytajdanezplikudanych1Click);
    resize(900, 700);
}

// Builds the group with the source file, the probant and the project name. SettingsToForm(true)
// fills these controls and WybierzTypWidoku reads them back.
QWidget* TFormUtawieniaAffinor::buildProbantGroup() {
    GroupBoxDaneProbanta = new QGroupBox(QStringLiteral(" Dane probanta "), this);
    GroupBoxDaneProbanta->setObjectName(QStringLiteral("GroupBoxDaneProbanta"));
    auto* grid = new QGridLayout(GroupBoxDaneProbanta);
    AdvEditPlikVK = new QLineEdit(GroupBoxDaneProbanta);
    AdvEditPlikVK->setObjectName(QStringLiteral("AdvEditPlikVK"));
    // The path cannot be typed; it comes from the loaded project or from the two buttons beside
    // it.
    AdvEditPlikVK->setReadOnly(true);
    AdvEditPlikVK->setToolTip(QStringLiteral("Źródło danych genealogicznych (*.vk, *.gedcom)  "));
    AdvGlowButton8 = button(QStringLiteral("Zmień ..."), "AdvGlowButton8", GroupBoxDaneProbanta);
    AdvGlowButtonPobierzZVK = button(QStringLiteral("Plik z VK"), "AdvGlowButtonPobierzZVK", GroupBoxDaneProbanta);
    AdvGlowButtonPobierzZVK->setToolTip(QStringLiteral("Pobierz z programu VK"));
    // Stays editable: its text is saved as ProbantText, separately from ProbantId and ProbantXref,
    // which identify the person.
    AdvEditProbant = new QLineEdit(GroupBoxDaneProbanta);
    AdvEditProbant->setObjectName(QStringLiteral("AdvEditProbant"));
    AdvGlowButtonWybierzProbant =
        button(QStringLiteral("Wybierz / Zmień ..."), "AdvGlowButtonWybierzProbant", GroupBoxDaneProbanta);
    AdvEditNazwaProjektu = new QLineEdit(GroupBoxDaneProbanta);
    AdvEditNazwaProjektu->setObjectName(QStringLiteral("AdvEditNazwaProjektu"));
    // A hidden label used as storage: it carries ProbantOriginalTxt from SettingsToForm to
    // WybierzTypWidoku, so removing it would lose that text on saving.
    LabelDaneOrg = new QLabel(GroupBoxDaneProbanta);
    LabelDaneOrg->setObjectName(QStringLiteral("LabelDaneOrg"));
    LabelDaneOrg->hide();

    // The labels start without a parent; adding them to the grid, which is already installed on
    // the group box, makes the group their owner.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("Plik VK lub GEDCOM"), AdvEditPlikVK), 0, 0);
    grid->addWidget(AdvEditPlikVK, 0, 1);
    grid->addWidget(AdvGlowButton8, 0, 2);
    grid->addWidget(AdvGlowButtonPobierzZVK, 0, 3);
    grid->addWidget(label(QStringLiteral("Probant"), AdvEditProbant), 1, 0);
    grid->addWidget(AdvEditProbant, 1, 1);
    grid->addWidget(AdvGlowButtonWybierzProbant, 1, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Nazwa pliku projektu"), AdvEditNazwaProjektu), 2, 0);
    grid->addWidget(AdvEditNazwaProjektu, 2, 1, 1, 3);
    grid->addWidget(LabelDaneOrg, 3, 1);

    connect(AdvGlowButton8, &QPushButton::clicked, this, &TFormUtawieniaAffinor::AdvGlowButton8Click);
    connect(AdvGlowButtonPobierzZVK, &QPushButton::clicked, this, &TFormUtawieniaAffinor::AdvGlowButtonPobierzZVKClick);
    connect(AdvGlowButtonWybierzProbant, &QPushButton::clicked, this,
            &TFormUtawieniaAffinor::AdvGlowButtonWybierzProbantClick);
    // textEdited fires for typing only, not for setText. Loading a project or writing back the
    // sanitized name therefore does not count as a change of name by the user.
    connect(AdvEditNazwaProjektu, &QLineEdit::textEdited, this, &TFormUtawieniaAffinor::ZmianaNazwyPlikuProjektu);
    return GroupBoxDaneProbanta;
}

// Places the seven type radios in rows 0 to 6 and the two generation limits in rows 7 and 8. The
// radios share one parent, which is what makes them mutually exclusive in Qt.
QWidget* TFormUtawieniaAffinor::buildTreeTypeGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Typ drzewa "), this);
    group->setObjectName(QStringLiteral("GroupBoxTypDrzewa"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 7; ++i) {
        RadioTypDrzewa[size_t(i)] = new QRadioButton(QString::fromUtf8(kTreeTypes[i].caption), group);
        RadioTypDrzewa[size_t(i)]->setObjectName(QStringLiteral("RadioTypDrzewa%1").arg(i));
        grid->addWidget(RadioTypDrzewa[size_t(i)], i, 0, 1, 2);
    }
    // Builds one limit row and hands its controls back through the reference parameters. Both
    // boxes call the same handler, which refreshes both edits, so it does not need to know which
    // one was toggled.
    const auto limit = [&](int row, const QString& caption, const char* boxName, const char* editName,
                           QCheckBox*& box, QLineEdit*& edit) {
        box = new QCheckBox(caption, group);
        box->setObjectName(QLatin1String(boxName));
        edit = new QLineEdit(QStringLiteral("5"), group);
        edit->setObjectName(QLatin1String(editName));
        edit->setMaximumWidth(60);
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row, 1);
        connect(box, &QCheckBox::toggled, this, &TFormUtawieniaAffinor::OgraniczPokoleniaPrzodkowCheckBoxClick);
    };
    limit(7, QStringLiteral("Ogranicz liczbę pokoleń przodków do:"), "OgraniczPokoleniaPrzodkowCheckBox",
          "OgraniczPokoleniaPrzodkowEdit", OgraniczPokoleniaPrzodkowCheckBox, OgraniczPokoleniaPrzodkowEdit);
    limit(8, QStringLiteral("Ogranicz liczbę pokoleń potomków do:"), "OgraniczPokoleniaPotomkowCheckBox",
          "OgraniczPokoleniaPotomkowEdit", OgraniczPokoleniaPotomkowCheckBox, OgraniczPokoleniaPotomkowEdit);
    return group;
}

// --- Loading the controls ------------------------------------------------------

void TFormUtawieniaAffinor::showEvent(QShowEvent* event) {
    // Activation and showing both call FormActivate because either may arrive first; the first
    // call loads the controls and lowers the flag, the second returns at once.
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormUtawieniaAffinor::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TFormUtawieniaAffinor::FormActivate() {
    if (!WczytajPrzyAktywacji)
        return;
    // The flag goes first: the automatic probant choice below may show a
    // question, whose closing activates the window again.
    WczytajPrzyAktywacji = false;
    // The list must be filled before SettingsToForm runs, since that selects and evaluates the
    // current option. Clearing it first keeps repeated loads from adding the options twice.
    AdvComboBoxPageDopasujWysokosc->clear();
    const UTILfunRolkiPloter rolls;
    for (const UTILfunRolkaPloter& option : rolls.Options())
        AdvComboBoxPageDopasujWysokosc->addItem(option.Opis, option.Wartosc);
    // Emptied before loading because SettingsToForm takes an empty Memowprowadzenie as the sign to
    // fill in the default record; text left from an earlier showing could hold that back.
    Memowprowadzenie->clear();
    MemoOpis->clear();
    PageControlParametry->setCurrentIndex(0);
    SettingsToForm(true);
    // The name state is reset after SettingsToForm, because the remembered name is read from the
    // edit which that call has just filled.
    NazwaZmieniona = false;
    ZapamietanaNazwa = AdvEditNazwaProjektu->text();
    NazwaZaproponowana.clear();
    GF_WachlarzProjekt& project = Projekt();
    if (project.ZLiniiPolecen) {
        // Runs last, on fully loaded controls. The project's flag is cleared afterwards, so the
        // automatic choice is made once and not at every later load.
        ChooseProbant(true);
        project.ZLiniiPolecen = false;
    }
}

// Copies the project into the controls. With false, the source file, probant, name, limits and
// tree type stay as they are on screen, which lets the settings menu swap the display settings
// without losing unsaved choices there.
void TFormUtawieniaAffinor::SettingsToForm(bool withProjectFields) {
    GF_WachlarzProjekt& project = Projekt();
    if (withProjectFields) {
        AdvEditPlikVK->setText(project.VKGEDCOMFileName);
        AdvEditProbant->setText(project.ProbantText);
        LabelDaneOrg->setText(project.ProbantOriginalTxt);
        // The window keeps its own copies of the probant's identifiers; WybierzTypWidoku writes
        // them back to the project.
        ProbantId = project.ProbantID;
        ProbantXref = project.GEDCOM_ID;
        AdvEditNazwaProjektu->setText(project.KsiegaFileName);
        // Long texts show from their start, not scrolled to their end.
        AdvEditProbant->setCursorPosition(0);
        AdvEditNazwaProjektu->setCursorPosition(0);
        limitsToForm();
        treeTypeToForm();
    }
    Klucze.Load(project.Atrybuty);
    if (Memowprowadzenie->toPlainText().isEmpty())
        FillDefaultPrintRecord();
    // The handlers are called directly because Qt emits change signals only when a value really
    // changes. A control loaded with the value it already had would leave its dependent controls
    // in a stale state.
    RamkiFontNameChange();
    AdvOfficeCheckBoxPokazStroneTytulowaClick();
    ZdjecieTopClick();
    RamkaKFillStyleChange();
    PokazDaneOsobyImieNazwwiskoLiniaClick();
    AdvComboBoxPageDopasujWysokoscChange();
    OgraniczPokoleniaPrzodkowCheckBoxClick();
}

// A negative limit means no limit. For example 3 gives a checked box with "3", while -1 gives an
// unchecked box with "5", which is just a starting value and is not stored while the box stays
// off.
void TFormUtawieniaAffinor::limitsToForm() {
    GF_WachlarzProjekt& project = Projekt();
    const auto show = [](int limit, QCheckBox* box, QLineEdit* edit) {
        box->setChecked(limit >= 0);
        edit->setText(QString::number(limit >= 0 ? limit : 5));
    };
    show(project.OgraniczPokoleniaPrzodkow, OgraniczPokoleniaPrzodkowCheckBox, OgraniczPokoleniaPrzodkowEdit);
    show(project.OgraniczPokoleniaPotomkow, OgraniczPokoleniaPotomkowCheckBox, OgraniczPokoleniaPotomkowEdit);
}

// The reverse of limitsToForm: an unchecked box stores -1 whatever its edit holds. Zero is a real
// limit, not a way to switch it off.
void TFormUtawieniaAffinor::limitsFromForm() {
    GF_WachlarzProjekt& project = Projekt();
    const auto read = [](QCheckBox* box, QLineEdit* edit) {
        return box->isChecked() ? edit->text().trimmed().toInt() : -1;
    };
    project.OgraniczPokoleniaPrzodkow = read(OgraniczPokoleniaPrzodkowCheckBox, OgraniczPokoleniaPrzodkowEdit);
    project.OgraniczPokoleniaPotomkow = read(OgraniczPokoleniaPotomkowCheckBox, OgraniczPokoleniaPotomkowEdit);
}

void TFormUtawieniaAffinor::treeTypeToForm() {
    const GF_WachlarzProjekt& project = Projekt();
    // Radios of one group: switching all off needs the group's exclusivity
    // lifted for a moment (a type outside 0..4 checks none).
    for (QRadioButton* radio : RadioTypDrzewa)
        radio->setAutoExclusive(false);
    for (int i = 0; i < 7; ++i) {
        const TreeTypeRadio& t = kTreeTypes[i];
        // Siblings only distinguish the first two types.
        const bool match = t.type == project.TypDrzewa && (t.type > 1 || t.siblings == project.ProbantRodzenstwo);
        RadioTypDrzewa[size_t(i)]->setChecked(match);
    }
    for (QRadioButton* radio : RadioTypDrzewa)
        radio->setAutoExclusive(true);
}

// With no radio checked, as after loading an unknown type, the project keeps its type and siblings
// flag unchanged.
void TFormUtawieniaAffinor::treeTypeFromForm() {
    GF_WachlarzProjekt& project = Projekt();
    for (int i = 0; i < 7; ++i)
        if (RadioTypDrzewa[size_t(i)]->isChecked()) {
            project.TypDrzewa = kTreeTypes[i].type;
            project.ProbantRodzenstwo = kTreeTypes[i].siblings;
        }
}

// --- "Zapisz i utwórz" -----------------------------------------------------------

void TFormUtawieniaAffinor::WybierzTypWidoku() {
    // -1 means that no probant has been chosen.
    if (ProbantId == -1) {
        TellNoProbant(AdvEditPlikVK->text(), GetText(QStringLiteral("MSG_SELECT_PROBANT_ZT")));
        return;
    }
    // The cleaned name is written back so the user sees the one really used. The empty check has
    // to follow, as cleaning and trimming may leave nothing.
    AdvEditNazwaProjektu->setText(SanitizeFileName(AdvEditNazwaProjektu->text()));
    const QString name = AdvEditNazwaProjektu->text().trimmed();
    if (name.isEmpty()) {
        AdvEditNazwaProjektu->setFocus();
        return;
    }
    for (auto [box, edit] : {std::pair{OgraniczPokoleniaPotomkowCheckBox, OgraniczPokoleniaPotomkowEdit},
                             std::pair{OgraniczPokoleniaPrzodkowCheckBox, OgraniczPokoleniaPrzodkowEdit}}) {
        // A negative number is refused because a stored negative limit would mean "no limit"
        // although the box is checked. Edits of unchecked boxes are not examined, since their
        // content is not stored.
        if (box->isChecked() && edit->text().trimmed().toInt() < 0) {
            edit->setFocus();
            Msg::ShowMessage(GetText(QStringLiteral("MSG_ZT_LICZBA_POKOLEN_WIEKSZA_ROWNA_ZERO")));
            return;
        }
    }
    GF_WachlarzProjekt& project = Projekt();
    const QString path = TreeProjectFilePath(name);
    project.KsiegaFileName = name;
    // The overwrite question needs all three: a name typed by the user, a path other than the
    // remembered one and an existing file. Any answer but Yes returns to the name edit.
    if (NazwaZmieniona && path.compare(ZapamietanaNazwa, Qt::CaseInsensitive) != 0 && Platform::FileExists(path)) {
        if (Msg::AskYesNo(LangManager().FormatText(QStringLiteral("MSG_PYTANIE_PROJEKT_JUZ_JEST_ZT"), path)) !=
            Msg::Yes) {
            AdvEditNazwaProjektu->setFocus();
            return;
        }
    }
    // From here the path counts as this project's own, so generating again under the same name
    // asks nothing.
    NazwaZmieniona = false;
    ZapamietanaNazwa = path;

    project.ProbantID = ProbantId;
    project.GEDCOM_ID = ProbantXref;
    project.ProbantText = AdvEditProbant->text();
    project.ProbantOriginalTxt = LabelDaneOrg->text();
    project.VKGEDCOMFileName = AdvEditPlikVK->text();
    treeTypeFromForm();
    limitsFromForm();
    fillDisplayStyle();
    // Stores the bound controls in the attributes, then reads them back so that the window shows
    // what the project now holds. It must precede the file exchange below, which writes the
    // project and not the controls.
    Klucze.Store(project.Atrybuty);
    SettingsToForm(false);

    Platform::ForceDirectories(ProjectsFolder);
    // False selects writing. Generation starts only after a successful save; otherwise the error
    // is shown and the settings window stays open.
    if (!ExchangeProjectFile(project, false, path, true)) {
        TellSaveFailed(path, project.Ustawienia.SaveError());
        return;
    }
    // A window set in Generowanie takes precedence over the program's global one. With neither,
    // the project is saved and nothing is generated.
    TFormGenerowaniePDF* generation = Generowanie ? Generowanie : FormGenerowaniePDF;
    if (!generation)
        return;
    // The request must be made before exec, which blocks until the generation window closes; the
    // run is started by that window's activation.
    generation->RequestGeneration();
    generation->exec();
}

// --- Settings menu ------------------------------------------------------------------

void TFormUtawieniaAffinor::AdvGlowButtonUstawieniaClick() {
    PopupMenuUstawienia->popup(AdvGlowButtonUstawienia->mapToGlobal(AdvGlowButtonUstawienia->rect().bottomLeft()));
}

// Loading and deleting the user's defaults make sense only while their file exists; the other
// actions stay available.
void TFormUtawieniaAffinor::PopupMenuUstawieniaPopup() {
    const bool exists = Platform::FileExists(UserDefaultsFilePath());
    ActionWczytajWlasne->setEnabled(exists);
    ActionUsunWlasne->setEnabled(exists);
}

void TFormUtawieniaAffinor::Zapiszustawieniajakodomylnedlanowychksig1Click() {
    if (!ExchangeTreeSettingsFile(Projekt(), false, UserDefaultsFilePath())) {
        TellSaveFailed(UserDefaultsFilePath(), Projekt().Ustawienia.SaveError());
        return;
    }
    Msg::ShowMessage(GetText(QStringLiteral("MSG_USTAWIENIA_SAVE")));
}

// Reads the user's defaults into the project, then refreshes only the bound controls, so the
// probant, project name and tree type on screen survive.
void TFormUtawieniaAffinor::MenuprzywrocdomyslneustawieniaClick() {
    ExchangeTreeSettingsFile(Projekt(), true, UserDefaultsFilePath());
    SettingsToForm(false);
    Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_LOAD_USTAWIENIA_USER")));
}

void TFormUtawieniaAffinor::Wczytajustawieniasystemowedomylne1Click() {
    ClearProjectSettings(Projekt().Atrybuty);
    SettingsToForm(false);
    Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_LOAD_USTAWIENIA_SYSTEMOWE")));
}

void TFormUtawieniaAffinor::Usuwasneustawienia1Click() {
    // Both No and Cancel leave the file alone.
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("QUESTION_USUNAC_USTAWIENIA_WLASNE"))) != Msg::Yes)
        return;
    const QString file = UserDefaultsFilePath();
    // Checked again because the file may have disappeared since the menu opened; then there is
    // nothing to delete and no message appears.
    if (!Platform::FileExists(file))
        return;
    if (!QFile::remove(file)) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_USUNAC_PLIKU"), file));
        return;
    }
    Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_DELETE_USTAWIENIA_USER")));
}

// Reads nothing itself: it only resets the data module's record of which file it has loaded.
void TFormUtawieniaAffinor::Ponowniewczytajdanezplikudanych1Click() {
    DM.LastLoadedFile.clear();
    DM.Loaded = false;
    Msg::ShowMessage(GetText(QStringLiteral("PLIK_DANYCH_RELOAD_ZT")));
}

// --- Dependent controls ---------------------------------------------------------------

void TFormUtawieniaAffinor::AdvOfficeCheckBoxPokazStroneTytulowaClick() {
    const bool on = AdvOfficeCheckBoxPokazStroneTytulowa->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditTytul, EditPodtytul, EditLogo, Memowprowadzenie, MemoOpis,
                                                      LabelMetryka})
        w->setEnabled(on);
}

// A photo on the left is sized by its width and can be aligned, so those two are enabled and the
// height is disabled; otherwise it is the other way round.
void TFormUtawieniaAffinor::ZdjecieTopClick() {
    const bool left = ZdjecieZLewej->isChecked();
    // A number edit sits in a row with its spin arrows and unit: the row goes.
    const auto enable = [this](const char* key, bool on) {
        // A key without a control gives null, which the cast accepts and the check below skips.
        QWidget* w = Klucze.Control(QLatin1String(key));
        if (qobject_cast<QLineEdit*>(w))
            w = w->parentWidget();
        if (w)
            w->setEnabled(on);
    };
    enable("SzerokoscPicture", left);
    enable("PictureAligmentTopCenter", left);
    enable("WysokoscPicture", !left);
}

void TFormUtawieniaAffinor::AdvComboBoxPageDopasujWysokoscChange() {
    LabelBrakZlecenia->setVisible(AdvComboBoxPageDopasujWysokosc->currentIndex() == 0);
}

// Serves both boxes and is also called after loading, so each edit is enabled exactly when its own
// box is checked.
void TFormUtawieniaAffinor::OgraniczPokoleniaPrzodkowCheckBoxClick() {
    OgraniczPokoleniaPrzodkowEdit->setEnabled(OgraniczPokoleniaPrzodkowCheckBox->isChecked());
    OgraniczPokoleniaPotomkowEdit->setEnabled(OgraniczPokoleniaPotomkowCheckBox->isChecked());
}

void TFormUtawieniaAffinor::UpDownAdvEditHeaderTopChangingEx(QLineEdit* edit, bool up) {
    // After a step the number is left selected and the cursor stands at the selection's end.
    // Taking the start instead keeps repeated clicks on the same number: with "12" selected from
    // 0, the caret passed on is 0, not 2.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const NumericSpinResult r = SpinNumericText(edit->text(), caret, edit->hasFocus(), 0, up, 0, 9999);
    edit->setText(r.Text);
    // Must follow setText, which drops the selection and moves the cursor to the end.
    edit->setSelection(r.SelectionStart, r.SelectionLength);
}
