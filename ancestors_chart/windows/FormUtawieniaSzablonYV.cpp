// The chart settings window: its modes, the mapping between its controls
// and the project, the background preview, the new project and the import.
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "ancestors_chart/windows/BackgroundEditor.h"
#include "ancestors_chart/ChartDataImport.h"
#include "ancestors_chart/ChartSettingsRules.h"
#include "ancestors_chart/windows/SettingsGrid.h"
#include "core/Globals.h"
#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "core/Utils.h"
#include "core/windows/CheckAndFocus.h"
#include "core/SaveFailure.h"
#include "platform/Paths.h"
#include "projects/windows/ColourPanel.h"
#include "projects/windows/FormIMG.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/Help.h"
#include "projects/ProjectFiles.h"
#include "sources/ProbantSource.h"
#include "sources/VK_Baza.h"

// Runs the chart settings dialog, which serves three purposes with one set of tabs: editing
// settings, naming a new project and loading persons from a data file. SetMode comes first; it
// picks the tabs and buttons and asks for a reload, and showing the window then copies the project
// into the widgets. Saving validates the frame sizes and copies the widgets back. The background
// preview writes straight into the project, so a snapshot taken on activation lets cancelling undo
// it. Callers learn the outcome from OK or from the dialog result, 1 for done and 2 for cancelled.
TFormUtawieniaSzablonYV* FormUtawieniaSzablonYV = nullptr;

namespace {

// Theme whose picture comes from the user's file; 1 to 7 are supplied ornaments and 0 is none.
constexpr int kOwnTheme = 8;

// The box colour parts a frames group shows: fill 1, fill 2, edge, text.
int* boxColour(GF_WachlarzProjekt& p, int index) { return &p.PageSchematGraficznyKolory[index]; }

// Returns a pointer into the project, so the same call serves reading and writing. The group must
// be 0 to 2, and the order here has to match the order of Transparencies.
int* transparencyField(GF_WachlarzProjekt& p, int group) {
    int* fields[] = {&p.PageSchematGraficznyKFillStyleTransparentLevel,
                     &p.PageSchematGraficznyMFillStyleTransparentLevel,
                     &p.PageSchematGraficznyOFillStyleTransparentLevel};
    return fields[group];
}

// The small picture of a view: the boxes of its centre group and columns.
QPixmap viewPicture(int view) {
    QPixmap pixmap(160, 110);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QColor(128, 128, 128));
    const QColor man(0xBF, 0xDF, 0xFF), woman(0xFC, 0xDA, 0xDA), child(0xE6, 0xE6, 0xE6);
    // Each side gets eight boxes 13 pixels apart, from y 4 to 95, so the last one ends at 105
    // within the height of 110. Each even box adds one in the inner column, 6 pixels lower and
    // thus roughly midway between a pair.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 8; ++i) {
            const int x = side == 0 ? 4 : 140;
            p.fillRect(QRect(x, 4 + i * 13, 16, 10), i % 2 ? woman : man);
            p.drawRect(QRect(x, 4 + i * 13, 16, 10));
            if (i % 2 == 0) {
                const int x2 = side == 0 ? 26 : 118;
                // Here i is even, so i % 2 would give one colour throughout; halving it first
                // makes the colours alternate.
                p.fillRect(QRect(x2, 10 + i * 13, 16, 10), (i / 2) % 2 ? woman : man);
                p.drawRect(QRect(x2, 10 + i * 13, 16, 10));
            }
        }
    const auto box = [&](const QRect& r, const QColor& c) {
        p.fillRect(r, c);
        p.drawRect(r);
    };
    // The numbers are those of RadioButtonWidok: 0 is the marriage chart, with the couple side by
    // side, 2 the chart with siblings, with four boxes stacked between the parents, and 1 the one
    // with neither flag.
    if (view == 0) {
        box(QRect(56, 38, 22, 18), man);
        box(QRect(82, 38, 22, 18), woman);
        for (int i = 0; i < 3; ++i)
            box(QRect(60, 62 + i * 12, 40, 9), child);
    } else if (view == 1) {
        box(QRect(48, 40, 18, 16), man);
        box(QRect(94, 40, 18, 16), woman);
        box(QRect(70, 40, 20, 16), child);
        for (int i = 0; i < 3; ++i)
            box(QRect(60, 62 + i * 12, 40, 9), child);
    } else {
        box(QRect(48, 40, 18, 16), man);
        box(QRect(94, 40, 18, 16), woman);
        for (int i = 0; i < 4; ++i)
            box(QRect(70, 24 + i * 17, 20, 14), child);
    }
    return pixmap;
}

}  // namespace

// The first window created becomes the global one, and later instances leave the pointer alone.
// buildWindow has to come before the rest, which uses the widgets it makes.
TFormUtawieniaSzablonYV::TFormUtawieniaSzablonYV(QWidget* parent) : QDialog(parent) {
    if (!FormUtawieniaSzablonYV)
        FormUtawieniaSzablonYV = this;
    buildWindow();
    for (int i = 0; i < 3; ++i)
        ImageWidok[i]->setPixmap(viewPicture(i));
    connect(ButtonPomocWymiary, &QPushButton::clicked, this, [] { OpenOnlineHelp(); });
    AdvPageControl1->setCurrentIndex(0);
}

// Clears the global pointer only if it refers to this window, so destroying a second instance does
// not take the first one away.
TFormUtawieniaSzablonYV::~TFormUtawieniaSzablonYV() {
    if (FormUtawieniaSzablonYV == this)
        FormUtawieniaSzablonYV = nullptr;
}

// --- Modes and activation -------------------------------------------------------------------

int TFormUtawieniaSzablonYV::ActiveTabTag() const {
    // Tabs are identified by their Tag property, not by position: settings tabs have tags below
    // ModeNewProject. The result is -1 when there is no current page.
    QWidget* page = AdvPageControl1->currentWidget();
    return page ? page->property("Tag").toInt() : -1;
}

// With settings true the second argument is ignored. The position in Tabs is used as the tab
// index, so Tabs must keep the order of the tab widget.
void TFormUtawieniaSzablonYV::showTabs(bool settings, int onlyTag) {
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const int tag = Tabs[i]->property("Tag").toInt();
        AdvPageControl1->setTabVisible(int(i), settings ? tag < ModeNewProject : tag == onlyTag);
    }
}

void TFormUtawieniaSzablonYV::activateTag(int tag) {
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]->property("Tag").toInt() == tag)
            AdvPageControl1->setCurrentIndex(int(i));
}

// Prepares the window for its next showing. A mode below ModeNewProject means the settings, and
// from 0 up it also names the tab to open; a negative one returns to the tab used last.
void TFormUtawieniaSzablonYV::SetMode(int mode) {
    Mode = mode;
    OK = false;
    // The widgets are not filled here but in FormActivate, when the window is shown.
    ReloadOnActivation = true;
    AdvGlowButtonGeneruj->setVisible(mode == ModeLoadData);
    AdvGlowButtonZapisz->setVisible(mode < ModeNewProject);
    AdvGlowButtonUtworz->setVisible(mode == ModeNewProject);
    // Enter in the project's name creates the project.
    AdvGlowButtonUtworz->setDefault(mode == ModeNewProject);
    AdvGlowButtonAnuluj->setVisible(mode != ModeNewProject);
    // Read before any tab is hidden, because hiding the current one makes the tab widget move to
    // another and the user's place would be lost.
    const int active = ActiveTabTag();
    if (mode == ModeNewProject || mode == ModeLoadData) {
        if (active >= 0 && active < ModeNewProject)
            LastTab = active;
        showTabs(false, mode);
        activateTag(mode);
        // A path already in the box is kept. Otherwise the file of the last import is offered, and
        // failing that the project's own.
        if (mode == ModeLoadData && AdvEditPlikVK->text().isEmpty())
            AdvEditPlikVK->setText(DataFile.isEmpty() ? Projekt().VKGEDCOMFileName : DataFile);
        if (mode == ModeNewProject) {
            // The marriage flag is tested first, so a project with both flags set shows view 0.
            RadioButtonWidokClick(Projekt().ProbanKsiegaMalzenska ? 0 : Projekt().ProbantAddRodzenstwo ? 2 : 1);
            AdvEditNazwaProjektu->clear();
        }
    } else {
        // Only the settings tabs, also when no other mode was shown first
        // (a chart made from the command line).
        showTabs(true, 0);
        // The current tab belongs to one of the other modes, so the remembered settings tab is
        // brought back before a tab asked for by the mode is opened.
        if (active >= ModeNewProject)
            activateTag(LastTab);
        if (mode >= 0)
            activateTag(mode);
        LastTab = ActiveTabTag();
    }
    updateCaptionPanel();
}

void TFormUtawieniaSzablonYV::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Reloads only after SetMode asked for it. Showing the window again without that keeps the edits
// in the widgets and the earlier background snapshot.
void TFormUtawieniaSzablonYV::FormActivate() {
    if (ReloadOnActivation) {
        for (QLabel* unit : cmSuffixes_)
            unit->show();
        ProjectToControls();
        ReloadOnActivation = false;
        updateCaptionPanel();
        if (ActiveTabTag() == ModeNewProject)
            AdvEditNazwaProjektu->setFocus();
        // What "Anuluj" puts back: the preview writes the background at once.
        const GF_Tlo& t = Projekt().Tlo;
        // The values are matched to the fields of Background by position, so this order must
        // follow the order of its declaration.
        activationBackground_ = {t.ColorFrom, t.ColorTo, t.GradientType, t.Type, t.Texture, t.Maska,
                                 t.MaskaColor, t.ColorTla, t.TextureCustomFile};
    }
    BackgroundChanged = false;
}

void TFormUtawieniaSzablonYV::updateCaptionPanel() {
    PanelCaption->setText(AdvPageControl1->tabText(AdvPageControl1->currentIndex()));
}

// Every way out of the dialog in this class ends here, so this is where the settings tab in use is
// remembered for the next opening.
void TFormUtawieniaSzablonYV::done(int result) {
    if (ActiveTabTag() < ModeNewProject)
        LastTab = ActiveTabTag();
    QDialog::done(result);
}

// Qt also calls this for the Escape key, so that key gets the same treatment as closing the
// window.
void TFormUtawieniaSzablonYV::reject() {
    // Closing the window is "Anuluj" (a new project has none: it is not made).
    if (Mode == ModeNewProject) {
        OK = false;
        done(2);
        return;
    }
    AdvGlowButtonAnulujClick();
}

// Gives labels and edit boxes the behaviour of buttons: a click on a view's picture or caption
// selects it, and a double click on the file or probant box opens the matching choice. Events are
// passed on to the base class and not swallowed.
bool TFormUtawieniaSzablonYV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i)
            if (watched == ImageWidok[i] || watched == LabelWidok[i])
                RadioButtonWidokClick(i);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == AdvEditPlikVK)
            AdvGlowButton8Click();
        else if (watched == AdvEditProbant)
            AdvGlowButtonWybierzProbantClick();
    } else if (event->type() == QEvent::FocusOut &&
               (watched == AdvComboBoxMaxFontSize || watched == AdvComboBoxMaxFontSize->lineEdit())) {
        // Both the combo box and its inner line edit are watched, since the focus can be lost by
        // either of them.
        AdvComboBoxMaxFontSizeExit();
    }
    return QDialog::eventFilter(watched, event);
}

// --- Project and controls -------------------------------------------------------------------

void TFormUtawieniaSzablonYV::ProjectToControls() {
    // While this is set AnyChange ignores the change signals sent by the widgets being filled, so
    // loading does not look like editing.
    loading_ = true;
    GF_WachlarzProjekt& p = Projekt();
    Bindings.ToControls(p);
    PageBackground->ToControls(p.Tlo);
    FrameOutW->setText(CmToText(p.FrameOutW));
    FrameOutH->setText(CmToText(p.FrameOutH));
    FrameInW->setText(CmToText(p.FrameInW));
    FrameInH->setText(CmToText(p.FrameInH));
    // Colour panels are found by their ColourIndex property, an index into the project's colour
    // table. Panels without it are skipped, and controlsToProject uses the same rule, so a new
    // panel needs just the property.
    for (TColourPanel* panel : findChildren<TColourPanel*>()) {
        const QVariant index = panel->property("ColourIndex");
        if (index.isValid())
            panel->SetColour(*boxColour(p, index.toInt()));
    }
    // Levels are kept in percent and offered in steps of ten, items 0 to 10. A level of 37 selects
    // item 3 and is saved as 30; 145 is clamped to item 10.
    for (int i = 0; i < 3; ++i)
        Transparencies[i]->setCurrentIndex(std::clamp(*transparencyField(p, i) / 10, 0, 10));
    for (int i = 0; i < 3; ++i)
        RadioNazwisko[i]->setChecked(p.PokazNazwiskoForma == i + 1);
    loading_ = false;
    PageBackground->AdvComboTloTypeChange();
    PageSchematGraficznyFillStyleChange();
    PageTitleIMGTypeChange();
    PhotoOptionsChange();
    UnionDataClick();
    BackgroundChanged = false;
    // Must stay at the end: PageTitleIMGTypeChange above calls AnyChange with loading_ already
    // off, which enables the save button. Here it is disabled again until the user changes
    // something.
    AdvGlowButtonZapisz->setEnabled(false);
}

// Does not cover the four frame sizes. Those are written by AdvGlowButtonZapiszClick, which has
// their checked values.
void TFormUtawieniaSzablonYV::controlsToProject() {
    GF_WachlarzProjekt& p = Projekt();
    Bindings.FromControls(p);
    PageBackground->ToProject(p.Tlo);
    for (TColourPanel* panel : findChildren<TColourPanel*>()) {
        const QVariant index = panel->property("ColourIndex");
        if (index.isValid())
            *boxColour(p, index.toInt()) = panel->Colour();
    }
    for (int i = 0; i < 3; ++i)
        *transparencyField(p, i) = Transparencies[i]->currentIndex() * 10;
    // The buttons stand for forms 1 to 3; form 3 is kept if none is checked.
    p.PokazNazwiskoForma = 3;
    for (int i = 0; i < 3; ++i)
        if (RadioNazwisko[i]->isChecked())
            p.PokazNazwiskoForma = i + 1;
    p.MaxFontSize = ChartMaxFontSizeFromText(AdvComboBoxMaxFontSize->currentText());
}

void TFormUtawieniaSzablonYV::AnyChange() {
    if (!loading_)
        AdvGlowButtonZapisz->setEnabled(true);
}

// --- Buttons ------------------------------------------------------------------------------------

QString TFormUtawieniaSzablonYV::frameFieldName(int edit) const {
    // Fields are numbered outer width, outer height, inner width, inner height. So 3 gives the
    // title of the inner group followed by the word for height.
    QGroupBox* group = edit < 2 ? GroupBoxRamkaZewnetrzna : GroupBoxRamkaWewnetrzna;
    const QString label = edit % 2 == 0 ? QStringLiteral("Szerokość") : QStringLiteral("Wysokość");
    return group->title().trimmed() + QStringLiteral(": ") + label;
}

void TFormUtawieniaSzablonYV::AdvGlowButtonZapiszClick() {
    // All four sizes are read and checked before the project is touched, so a refused size leaves
    // the project's saved settings as they were and the window open.
    ChartFrameSizes sizes;
    sizes.OuterWidth = ChartFrameSizeFromText(FrameOutW->text());
    sizes.OuterHeight = ChartFrameSizeFromText(FrameOutH->text());
    sizes.InnerWidth = ChartFrameSizeFromText(FrameInW->text());
    sizes.InnerHeight = ChartFrameSizeFromText(FrameInH->text());
    const QString names[4] = {frameFieldName(0), frameFieldName(1), frameFieldName(2), frameFieldName(3)};
    const ChartFrameCheck check = CheckChartFrameSizes(sizes, names);
    if (!check.Ok) {
        // The order must match the values of check.Focus, as the number picks the box that gets
        // the focus.
        QLineEdit* edits[] = {FrameOutW, FrameOutH, FrameInW, FrameInH};
        CheckAndFocus(edits[int(check.Focus)], check.Message, false);
        return;
    }
    controlsToProject();
    GF_WachlarzProjekt& p = Projekt();
    p.FrameOutW = sizes.OuterWidth;
    p.FrameOutH = sizes.OuterHeight;
    p.FrameInW = sizes.InnerWidth;
    p.FrameInH = sizes.InnerHeight;
    // Set before done, so it already holds when the caller regains control.
    OK = true;
    done(1);
}

void TFormUtawieniaSzablonYV::AdvGlowButtonAnulujClick() {
    // The preview wrote the background at once: the activation's comes back.
    GF_Tlo& t = Projekt().Tlo;
    // Puts back each field that FormActivate recorded. A background field added to one of the two
    // places has to be added to the other, or cancelling will not undo it.
    const Background& b = activationBackground_;
    t.ColorFrom = b.ColorFrom;
    t.ColorTo = b.ColorTo;
    t.GradientType = b.GradientType;
    t.Type = b.Type;
    t.Texture = b.Texture;
    t.TextureCustomFile = b.TextureCustomFile;
    t.Maska = b.Maska;
    t.MaskaColor = b.MaskaColor;
    t.ColorTla = b.ColorTla;
    BackgroundChanged = false;
    OK = false;
    done(2);
}

// Creates the new project. An empty name or one whose file exists stops here with a message and
// the focus in the name box, before anything in the project is changed.
void TFormUtawieniaSzablonYV::WybierzTypWidoku() {
    const QString name = ChartProjectNameFromText(AdvEditNazwaProjektu->text());
    if (!CheckAndFocus(AdvEditNazwaProjektu, GetText(QStringLiteral("MSG_YV_ENTER_PROJECT_NAME")), !name.isEmpty()))
        return;
    const QString path = ChartProjectPath(name);
    if (!CheckAndFocus(AdvEditNazwaProjektu, LangManager().FormatText(QStringLiteral("MSG_YV_PROJECT_NAME_EXISTS"), name),
                       !Platform::FileExists(path)))
        return;
    GF_WachlarzProjekt& p = Projekt();
    // The current project is reused for the new one, so the probant, page layout, persons and
    // chosen union of the previous chart are cleared; -1 means none chosen.
    p.ProbantID = -1;
    p.UkladStron.Reset();
    p.OsobyWykresu.Clear();
    // The middle view has no flag of its own: it is stored as both flags false, and SetMode reads
    // that back as view 1.
    p.ProbanKsiegaMalzenska = RadioButtonWidok[0]->isChecked();
    p.ProbantAddRodzenstwo = RadioButtonWidok[2]->isChecked();
    p.WybranyZwiazekID = -1;
    p.WybranyMalzonekID = -1;
    // Depends on the marriage flag, so it has to follow the line that sets it.
    p.DanePrzodkowMaxGeneration = ChartImportGenerationCount(p.ProbanKsiegaMalzenska, p.AddOneGeneration);
    // The file name is taken over only after a successful write. On failure the message is shown
    // and the window stays open for another try.
    if (!ExchangeProjectFile(p, false, path, true)) {
        TellSaveFailed(path, p.Ustawienia.SaveError());
        return;
    }
    p.KsiegaFileName = path;
    OK = true;
    done(1);
}

// --- Data file, probant and import ------------------------------------------------------------

ProbantSource TFormUtawieniaSzablonYV::probantSource() {
    // Connects the shared file and probant choice to this window through callbacks. They capture
    // this, so the returned object must not outlive the window; each button builds its own for one
    // call.
    ProbantSource::Window window;
    window.DataFile = [this] { return AdvEditPlikVK->text(); };
    window.SetDataFile = [this](const QString& file) { AdvEditPlikVK->setText(file); };
    window.Held = [this] { return HeldProbant{ProbantId, QString()}; };
    window.Forget = [this] {
        ProbantId = -1;
        AdvEditProbant->clear();
    };
    // The id is what the import uses; the box shows the person's formatted name and becomes
    // read-only, so typing cannot make the two disagree.
    window.Take = [this](const PickedProbant& picked, bool) {
        ProbantId = picked.Id;
        AdvEditProbant->setText(picked.Person->FormatName(4));
        AdvEditProbant->setCursorPosition(0);
        AdvEditProbant->setReadOnly(true);
    };
    return ProbantSource(std::move(window), ProbantSource::NewFile::ChooseProbant);
}

void TFormUtawieniaSzablonYV::AdvGlowButtonPobierzZVKClick() { probantSource().TakeKinmaraFile(); }

void TFormUtawieniaSzablonYV::AdvGlowButton8Click() { probantSource().AskDataFile(); }

void TFormUtawieniaSzablonYV::AdvGlowButtonWybierzProbantClick() { probantSource().Choose(); }

void TFormUtawieniaSzablonYV::AdvGlowButtonGenerujClick(bool clicked) {
    // From the button, the file is taken from the edit box and the window closes afterwards. With
    // false the import uses DataFile as set beforehand, and the caller reads the result from OK.
    if (clicked)
        DataFile = AdvEditPlikVK->text();
    // A failed import leaves the window open, with OK as SetMode left it.
    if (!ImportChartPersons(DataFile, ProbantId))
        return;
    OK = true;
    if (clicked)
        done(1);
}

// --- Background -----------------------------------------------------------------------------------

void TFormUtawieniaSzablonYV::UpdateBackgroundPreview() { PageBackground->UpdateBackgroundPreview(); }

// --- Other controls ----------------------------------------------------------------------------------

void TFormUtawieniaSzablonYV::PageSchematGraficznyFillStyleChange() {
    // Gradient, item 1, and transparency exclude each other, so the second colour and the level
    // are shown in turn. The hidden one keeps its value and is still saved.
    for (int i = 0; i < 3; ++i) {
        const bool gradient = FillStyles[i]->currentIndex() == 1;
        SetVisibleWithLabel(SecondFillColours[i], gradient);
        SetVisibleWithLabel(Transparencies[i], !gradient);
    }
}

void TFormUtawieniaSzablonYV::PageTitleIMGTypeChange() {
    const int theme = PageTitleIMGType->currentIndex();
    PageTitleIMGFile->setEnabled(theme == kOwnTheme);
    ButtonPlikMotywu->setEnabled(theme == kOwnTheme);
    // The up and down buttons are found by the start of their object names; one named differently
    // would stay enabled when there is no ornament.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->objectName().startsWith(QLatin1String("UpDownPageTitleIMG")))
            control->setEnabled(theme != 0);
    PageTitleIMGHeight->setEnabled(theme != 0);
    PageTitleIMGSpaceY->setEnabled(theme != 0);
    LabelUwagaSzerokosc->setEnabled(theme != 0);
    ImageMotyw->setVisible(theme != 0);
    QPixmap picture;
    if (theme >= 1 && theme <= 7) {
        if (FormIMG)
            picture = QPixmap::fromImage(FormIMG->Picture(TFormIMG::OrnamentPictureName(theme)));
    } else if (theme == kOwnTheme) {
        picture = QPixmap::fromImage(ReadPictureFile(PageTitleIMGFile->text(), false));
    }
    // An unreadable file or a missing FormIMG leaves the picture null, and scaling a null pixmap
    // makes Qt print a warning, so the label is cleared instead.
    ImageMotyw->setPixmap(picture.isNull() ? QPixmap()
                                           : picture.scaled(ImageMotyw->size(), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation));
    AnyChange();
}

void TFormUtawieniaSzablonYV::PhotoOptionsChange() { ZdjeciaOsobyStyle->setEnabled(PageSchematGraficznyZdjecia->currentIndex() > 0); }

void TFormUtawieniaSzablonYV::UnionDataClick() {
    PokazZwMiejsce->setEnabled(PokazDaneZw->isChecked());
    PokazZwTylkoRok->setEnabled(PokazDaneZw->isChecked());
}

// Shows the user the size that will be saved: controlsToProject turns the text into a number with
// the same function.
void TFormUtawieniaSzablonYV::AdvComboBoxMaxFontSizeExit() {
    const QString text = QString::number(ChartMaxFontSizeFromText(AdvComboBoxMaxFontSize->currentText()));
    if (AdvComboBoxMaxFontSize->currentText() != text)
        AdvComboBoxMaxFontSize->setEditText(text);
}

// Sets all three views each time, so it can also be called from code, as SetMode does. Bold, grey
// and the frame are for show; WybierzTypWidoku reads the radio buttons alone.
void TFormUtawieniaSzablonYV::RadioButtonWidokClick(int view) {
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == view;
        RadioButtonWidok[i]->setChecked(selected);
        QFont font = RadioButtonWidok[i]->font();
        font.setBold(selected);
        RadioButtonWidok[i]->setFont(font);
        LabelWidok[i]->setStyleSheet(selected ? QString() : QStringLiteral("color: gray;"));
        if (auto* frame = qobject_cast<QFrame*>(ImageWidok[i]->parentWidget()))
            frame->setFrameShape(selected ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

// A preset fills the outer size and gives the inner frame the same one. Just the boxes change
// here; the project gets the sizes on saving, after the usual check.
void TFormUtawieniaSzablonYV::FramePresetClick(QAction* item) {
    double width = 0, height = 0;
    ParseChartFramePreset(item->text(), width, height);
    FrameOutW->setText(CmToText(width));
    FrameOutH->setText(CmToText(height));
    FrameInW->setText(FrameOutW->text());
    FrameInH->setText(FrameOutH->text());
    BackgroundChanged = true;
    AnyChange();
}

