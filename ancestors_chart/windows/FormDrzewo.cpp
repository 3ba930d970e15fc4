// The chart editor: its window, the view's mouse and keys, and the commands.
#include "ancestors_chart/windows/FormDrzewo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "ancestors_chart/AncestorsChart.h"
#include "ancestors_chart/ChartEditor.h"
#include "ancestors_chart/ChartExport.h"
#include "ancestors_chart/ChartSettingsRules.h"
#include "ancestors_chart/windows/FormDaneOsobyBasic.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "ancestors_chart/GFView.h"
#include "ancestors_chart/windows/GFViewPaintBox.h"
#include "book/ChartPersonTexts.h"
#include "book/GFWachlarzDraw.h"
#include "core/windows/AdvQueryDialog.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "core/PdfTarget.h"
#include "core/windows/WindowCaptions.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "platform/WaitCursor.h"
#include "projects/GenealogyDataLoad.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/Help.h"
#include "projects/ProjectFileCommands.h"
#include "projects/ProjectFiles.h"
#include "projects/UserDefaultsFiles.h"
#include "relatives_tree/windows/FormZlecenieWydruku.h"
#include "sources/VK_Baza.h"

// Shows and edits the ancestors chart of the current project in one modal window. Commands from
// the menus, the toolbar, the mouse and the keys change the project held by Projekt(), then call
// RebuildPreview, which has the chart engine draw a new picture and hands it to the screen view.
// The selection is an index into the engine's frames, so it is remembered by kind and number
// across a rebuild. PrepareShow must run before exec; FormActivate then loads or creates the
// project and builds the first picture. Modified follows unsaved changes and decides whether
// done() asks before closing.
TFormDrzewo* FormDrzewo = nullptr;

namespace {

// One arrow key pans the page by this many picture pixels.
constexpr double kKeyStep = 90;
// The child boxes of the chart; this kind alone can be moved up and down, and with number -1 it is
// the box that adds a child.
constexpr int kRowKind = YV_Osoba::KindChildrenRow;

// The object name is the key of the item's caption; when no name is given it is derived from the
// caption by MenuItemName.
QAction* addMenuItem(QMenu* menu, const QString& caption, const QString& name = QString()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name.isEmpty() ? MenuItemName(caption) : name);
    return action;
}

}  // namespace

TFormDrzewo::TFormDrzewo(QWidget* parent) : QDialog(parent) {
    // The first window created becomes the program's editor; a second one would not displace it,
    // and the destructor clears the pointer only for the window it points to.
    if (!FormDrzewo)
        FormDrzewo = this;
    buildWindow();
    // Comes after buildWindow because SetModified disables the save button and the save menu item,
    // which must exist by then.
    SetModified(false);
}

TFormDrzewo::~TFormDrzewo() {
    if (FormDrzewo == this)
        FormDrzewo = nullptr;
}

// Opens the one existing editor and returns when it is closed; without an editor it does nothing.
// PrepareShow clears what the last showing left, and the loading itself waits for FormActivate.
void TFormDrzewo::ShowForProject() {
    if (!FormDrzewo)
        return;
    FormDrzewo->PrepareShow();
    FormDrzewo->exec();
}

void TFormDrzewo::buildWindow() {
    setObjectName(QStringLiteral("FormDrzewo"));
    MarkAsDataText(this);  // the title is the project's name
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Lets the window itself take the keyboard focus, by click as well as by Tab, so that
    // keyPressEvent gets the arrow and zoom keys.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(MainMenu);
    QMenu* file = MainMenu->addMenu(QStringLiteral("Plik"));
    file->setObjectName(QStringLiteral("Plik1"));
    file->menuAction()->setObjectName(QStringLiteral("Plik1"));
    Zapisz1 = addMenuItem(file, QStringLiteral("Zapisz"));
    Zapisz1->setShortcut(QKeySequence::Save);
    Zapiszjako1 = addMenuItem(file, QStringLiteral("Zapisz jako..."));
    Zapiszjako1->setVisible(false);  // a command of no action is not offered
    PokazjakoPDF1 = addMenuItem(file, QStringLiteral("Pokaż jako PDF"));
    file->addSeparator();
    Wczytajdane1 = addMenuItem(file, QStringLiteral("Wczytaj dane z VK lub GEDCOM..."));
    file->addSeparator();
    Zamowwydruk1 = addMenuItem(file, QStringLiteral("Zamów wydruk..."));
    // The tag becomes the paper format in PrintOrderClick: 0 here gives "A0", while the toolbar
    // button carries 1 and gives "A1".
    Zamowwydruk1->setData(0);
    Szablon1 = addMenuItem(file, QStringLiteral("Zapisz jako szablon do wypełnienia..."));
    file->addSeparator();
    Zamknij1 = addMenuItem(file, QStringLiteral("Zamknij"));

    MenuEdycja = MainMenu->addMenu(QStringLiteral("Edycja"));
    MenuEdycja->setObjectName(QStringLiteral("Edycja1"));
    MenuEdycja->menuAction()->setObjectName(QStringLiteral("Edycja1"));
    MenuOsoba = MenuEdycja->addMenu(QStringLiteral("Osoba"));
    MenuOsoba->setObjectName(QStringLiteral("Osoba1"));
    MenuOsoba->menuAction()->setObjectName(QStringLiteral("Osoba1"));
    PopupMenuObiekt = new QMenu(this);
    PopupMenuObiekt->setObjectName(QStringLiteral("PopupMenuObiekt"));
    // Fills the Osoba submenu and the context menu with the same five items and stores the actions
    // through the references. The suffix keeps the object names of the twins apart: "Edytuj1" and
    // "Edytuj2". A new item also needs its twin in PopupMenuEdycjaObiektuPopup and a connection
    // below.
    const auto personItems = [](QMenu* menu, const QString& suffix, QAction*& edit, QAction*& up, QAction*& down,
                                QAction*& deleteFrame, QAction*& deletePerson) {
        edit = addMenuItem(menu, QStringLiteral("Edytuj"), QStringLiteral("Edytuj") + suffix);
        up = addMenuItem(menu, QStringLiteral("Przesuń w górę"), QStringLiteral("PrzesunWGore") + suffix);
        down = addMenuItem(menu, QStringLiteral("Przesuń w dół"), QStringLiteral("PrzesunWDol") + suffix);
        menu->addSeparator();
        deleteFrame = addMenuItem(menu, QStringLiteral("Usuń osobę i ramkę"), QStringLiteral("UsunOsobeIRamke") + suffix);
        deletePerson = addMenuItem(menu, QStringLiteral("Usuń osobę"), QStringLiteral("UsunOsobe") + suffix);
    };
    personItems(MenuOsoba, QStringLiteral("1"), Edytuj1, PrzesunWGore1, PrzesunWDol1, UsunOsobeIRamke1, UsunOsobe1);
    personItems(PopupMenuObiekt, QStringLiteral("2"), Edytuj2, PrzesunWGore2, PrzesunWDol2, UsunOsobeIRamke2,
                UsunOsobe2);
    MenuEdycja->addSeparator();
    // The items keep the names their captions were first keyed by.
    const char* settingsItems[][2] = {{"Tło", "To1"},
                                      {"Nagłówek i stopka", "Nagowekistopka1"},
                                      {"Motyw graficzny", "Motywgraficzny1"},
                                      {"Ramki i kolory", "Ramkiikolory1"},
                                      {"Opcje wyświetlania danych", "Opcjewywietlaniadanych1"}};
    // The position in the table is the mode passed to the settings window, so reordering the rows
    // would open the wrong settings: row 2, "Motyw graficzny", calls SettingsDialog(2).
    for (int tag = 0; tag < 5; ++tag) {
        QAction* item = addMenuItem(MenuEdycja, QString::fromUtf8(settingsItems[tag][0]),
                                    QString::fromLatin1(settingsItems[tag][1]));
        connect(item, &QAction::triggered, this, [this, tag] { SettingsDialog(tag); });
    }
    MenuEdycja->addSeparator();
    ZapiszDomyslne1 = addMenuItem(MenuEdycja, QStringLiteral("Zapisz ustawienia jako domyślne ustawienia [własne]"),
                                QStringLiteral("ZapiszDomyslne1"));
    WczytajDomyslneWlasne1 = addMenuItem(MenuEdycja, QStringLiteral("Wczytaj domyślne ustawienia [własne]"),
                                       QStringLiteral("WczytajDomyslneWlasne1"));
    WczytajDomyslneSystemowe1 = addMenuItem(MenuEdycja, QStringLiteral("Wczytaj domyślne ustawienia [systemowe]"),
                                          QStringLiteral("WczytajDomyslneSystemowe1"));
    UsunDomyslneWlasne1 = addMenuItem(MenuEdycja, QStringLiteral("Usuń domyślne ustawienia [własne]"),
                                    QStringLiteral("UsunDomyslneWlasne1"));
    MenuEdycja->addSeparator();
    UsunWszystkieDane1 = addMenuItem(MenuEdycja, QStringLiteral("Usuń wszystkie wprowadzone dane"),
                                   QStringLiteral("UsunWszystkieDane1"));
    QMenu* help = MainMenu->addMenu(QStringLiteral("Pomoc"));
    help->setObjectName(QStringLiteral("Pomoc1"));
    help->menuAction()->setObjectName(QStringLiteral("Pomoc1"));
    QAction* onlineHelp = addMenuItem(help, QStringLiteral("Pomoc do programu (online)"));

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds a toolbar action whose object name, caption and hint are set in one place.
    const auto tool = [this](const char* name, const QString& caption) {
        QAction* action = ToolBar->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(caption);
        // The button shows the action's caption, under the same key.
        ToolBar->widgetForAction(action)->setObjectName(action->objectName());
        return action;
    };
    AdvGlowButtonPomoc = tool("AdvGlowButtonPomoc", QStringLiteral("Pomoc do programu"));
    AdvGlowButtonDopasuj = tool("AdvGlowButtonDopasuj", QStringLiteral("Dostosuj do rozmiaru strony"));
    AdvGlowButtonPowieksz = tool("AdvGlowButtonPowieksz", QStringLiteral("Powiększ"));
    AdvGlowButtonPomniejsz = tool("AdvGlowButtonPomniejsz", QStringLiteral("Pomniejsz"));
    ToolBar->addSeparator();
    AdvGlowButtonZapisz = tool("AdvGlowButtonZapisz", QStringLiteral("Zapisz"));
    AdvGlowButtonPDF = tool("AdvGlowButtonPDF", QStringLiteral("Eksportuj jako PDF"));
    ToolBar->addSeparator();
    AdvGlowButtonUstawienia = tool("AdvGlowButtonUstawienia", QStringLiteral("Edycja ustawień"));
    AdvGlowButtonWczytajDane = tool("AdvGlowButtonWczytajDane", QStringLiteral("Wczytaj dane z VK lub GEDCOM"));
    ToolBar->addSeparator();
    // A tool button leaves the dots out of its caption; the hint keeps them.
    AdvGlowButtonZamow = tool("AdvGlowButtonZamow", QStringLiteral("Zamów"));
    AdvGlowButtonZamow->setToolTip(QStringLiteral("Zamów..."));
    AdvGlowButtonZamow->setData(1);
    layout->addWidget(ToolBar);

    PaintBoxDraw = new GFViewPaintBox(ScreenView(), this);
    PaintBoxDraw->setObjectName(QStringLiteral("PaintBoxDraw"));
    // Without tracking, Qt reports moves only while a button is held, and MouseMove could not
    // change the cursor over the page.
    PaintBoxDraw->setMouseTracking(true);
    // The drawing area's mouse, wheel and resize events come to this window through eventFilter.
    PaintBoxDraw->installEventFilter(this);
    PaintBoxDraw->setMinimumSize(200, 150);
    layout->addWidget(PaintBoxDraw, 1);

    // Commands.
    connect(AdvGlowButtonPomoc, &QAction::triggered, this, [] { OpenOnlineHelp(); });
    connect(onlineHelp, &QAction::triggered, this, [] { OpenOnlineHelp(); });
    connect(AdvGlowButtonDopasuj, &QAction::triggered, this, [this] {
        ScreenView().ZoomToFit();
        paint();
    });
    // Zoom commands that have no pointer position pass -2, -2, here and in keyPressEvent; the
    // wheel passes the point under the pointer instead.
    connect(AdvGlowButtonPowieksz, &QAction::triggered, this, [this] {
        ScreenView().ZoomStep(true, -2, -2);
        paint();
    });
    connect(AdvGlowButtonPomniejsz, &QAction::triggered, this, [this] {
        ScreenView().ZoomStep(false, -2, -2);
        paint();
    });
    for (QAction* save : {AdvGlowButtonZapisz, Zapisz1})
        connect(save, &QAction::triggered, this, [this] { ZXapiszProjekt(); });
    for (QAction* pdf : {AdvGlowButtonPDF, PokazjakoPDF1})
        connect(pdf, &QAction::triggered, this, [this] { GeneratePdf(false, QString(), true); });
    connect(AdvGlowButtonUstawienia, &QAction::triggered, this, [this] { SettingsDialog(-1); });
    for (QAction* load : {AdvGlowButtonWczytajDane, Wczytajdane1})
        connect(load, &QAction::triggered, this, &TFormDrzewo::LoadDataDialog);
    // Both order commands share one handler; the action is captured so that its own tag is read at
    // the click.
    for (QAction* order : {AdvGlowButtonZamow, Zamowwydruk1})
        connect(order, &QAction::triggered, this, [this, order] { PrintOrderClick(order->data().toInt()); });
    connect(Szablon1, &QAction::triggered, this, &TFormDrzewo::TemplateToFillClick);
    connect(Zamknij1, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
    for (QAction* edit : {Edytuj1, Edytuj2})
        connect(edit, &QAction::triggered, this, [this] { EditSelectedPerson(true); });
    for (QAction* up : {PrzesunWGore1, PrzesunWGore2})
        connect(up, &QAction::triggered, this, [this] { MoveSelectedPerson(-1); });
    for (QAction* down : {PrzesunWDol1, PrzesunWDol2})
        connect(down, &QAction::triggered, this, [this] { MoveSelectedPerson(1); });
    // Both delete captions run the same command, as the kind of the selected box decides the
    // question asked and what is removed. The menus show the caption that fits the box.
    for (QAction* remove : {UsunOsobe1, UsunOsobe2, UsunOsobeIRamke1, UsunOsobeIRamke2})
        connect(remove, &QAction::triggered, this, [this] { DeleteSelectedPerson(true); });
    connect(ZapiszDomyslne1, &QAction::triggered, this, &TFormDrzewo::SaveOwnDefaultsClick);
    connect(WczytajDomyslneWlasne1, &QAction::triggered, this, &TFormDrzewo::LoadOwnDefaultsClick);
    connect(WczytajDomyslneSystemowe1, &QAction::triggered, this, &TFormDrzewo::LoadSystemDefaultsClick);
    connect(UsunDomyslneWlasne1, &QAction::triggered, this, &TFormDrzewo::DeleteOwnDefaultsClick);
    connect(UsunWszystkieDane1, &QAction::triggered, this, &TFormDrzewo::DeleteAllClick);
    // The Edycja menu and the context menu hold twins of the same items, so either one refreshes
    // both sets just before it opens.
    connect(MenuEdycja, &QMenu::aboutToShow, this, &TFormDrzewo::PopupMenuEdycjaObiektuPopup);
    connect(PopupMenuObiekt, &QMenu::aboutToShow, this, &TFormDrzewo::PopupMenuEdycjaObiektuPopup);
    resize(1220, 860);
}

// --- Life ------------------------------------------------------------------------------------------

void TFormDrzewo::PrepareShow() {
    // Keeps the resize events that come while the window is being shown from building a chart
    // before FormActivate has a project ready.
    RebuildOnResize = false;
    FirstActivation = true;
    GFView& view = ScreenView();
    view.FreePicture();
    view.FreeBackground();
    view.CreateBuffers(false);
    WachlarzDraw().ClearFrames();
    // The selection is an index into the frames cleared just above, so it must not outlive them.
    view.SetSelectedFrame(-1);
}

void TFormDrzewo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the window is up, so that a message or the new-project window
    // comes over it and closing it ends the window's own loop.
    QTimer::singleShot(0, this, &TFormDrzewo::FormActivate);
}

void TFormDrzewo::FormActivate() {
    // A window can be shown again during one run, for instance after it was minimised; the flag
    // keeps that from loading the project a second time. PrepareShow arms it for the next opening.
    if (!FirstActivation)
        return;
    FirstActivation = false;
    SetModified(false);
    GF_WachlarzProjekt& project = Projekt();
    // Closes through QDialog::done, past this class's own done(), so there is no question about
    // saving a project that was never opened. The timer lets FormActivate return first.
    const auto closeCancelled = [this] { QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); }); };
    // With this flag set, the data file and the person are already in the project, so the chart is
    // generated without showing the settings window. Otherwise a project without a file name
    // starts with the new-project window, and a named one goes straight to the drawing.
    if (project.ZLiniiPolecen) {
        // Read as every window reads a data file, which tells why it
        // could not be.
        VK_Baza& model = GenealogyModel();
        if (!LoadGenealogyData(project.VKGEDCOMFileName, model)) {
            closeCancelled();
            return;
        }
        if (model.IsGedcomSource()) {
            // A GEDCOM file knows the person by its own identifier, whereas the project works with
            // the model's ID, so the first is translated into the second. For other sources
            // ProbantID is used as it stands.
            const VK_Osoba* probant = model.FindPerson(-1, project.GEDCOM_ID);
            if (!probant) {
                Msg::ShowMessage(GetText(QStringLiteral("BRAK_DANYCH_PROBANTA_W_PLIKU")));
                closeCancelled();
                return;
            }
            project.ProbantID = probant->ID;
        }
        if (FormUtawieniaSzablonYV) {
            // The settings window is never shown here; it is given the file and the person and its
            // generate command is called directly. Both fields must be set before the call.
            FormUtawieniaSzablonYV->DataFile = project.VKGEDCOMFileName;
            FormUtawieniaSzablonYV->ProbantId = project.ProbantID;
            FormUtawieniaSzablonYV->AdvGlowButtonGenerujClick(false);
        }
        // Cleared after use, so that the next opening does not load the same file again.
        project.ZLiniiPolecen = false;
        // The generated chart is in no project file yet; this overrides the SetModified(false) at
        // the top.
        SetModified(true);
    } else if (project.KsiegaFileName.isEmpty()) {
        if (!NewProjectDialog()) {
            closeCancelled();
            return;
        }
    }
    UpdateCaption();
    RebuildPreview(false);
    // Set after the first build; FormResize takes it back at the next resize.
    RebuildOnResize = true;
}

void TFormDrzewo::done(int result) {
    // Closing passes through here whether it comes from Zamknij or the title bar. Cancel, or a
    // question closed without an answer, keeps the window open. Yes closes it only if the save
    // succeeded and left nothing modified, so a cancelled name prompt also returns to the editor;
    // No closes without saving.
    if (Modified) {
        const int answer = Msg::AskYesNoCancel(GetText(QStringLiteral("MSG_PYTANIE_ZAPISZ_PROJEKT")));
        if (answer == Msg::Cancel || answer == Msg::None)
            return;
        if (answer == Msg::Yes && (!ZXapiszProjekt() || Modified))
            return;
    }
    // A project never saved under a name leaves no photos behind.
    DeleteUnsavedMediaFolder(Projekt());
    QDialog::done(result);
}

void TFormDrzewo::SetModified(bool modified) {
    // The flag, both save commands and the title change together here, so set the state through
    // this method and not through the field.
    Modified = modified;
    AdvGlowButtonZapisz->setEnabled(modified);
    Zapisz1->setEnabled(modified);
    UpdateCaption();
}

void TFormDrzewo::UpdateCaption() { setWindowTitle(ChartEditorCaption(Modified, Projekt().KsiegaFileName)); }

// --- The view -----------------------------------------------------------------------------------------

void TFormDrzewo::paint() { ScreenView().Paint(); }

void TFormDrzewo::rememberSelection() {
    // Notes the selected box by kind and number, because a rebuild makes new frames and the old
    // index may then point to another box. It must run while the old frames still exist.
    const FrameObject* f = WachlarzDraw().GetFrame(ScreenView().SelectedFrame());
    hasSelection_ = f != nullptr;
    if (f) {
        selectedKind_ = f->Kind;
        selectedNumber_ = f->Number;
    }
}

void TFormDrzewo::restoreSelection() {
    // Looks the remembered box up among the new frames; nothing is selected if nothing was before.
    ScreenView().SetSelectedFrame(hasSelection_ ? WachlarzDraw().FindFrameIndex(selectedKind_, selectedNumber_) : -1);
}

void TFormDrzewo::RebuildPreview(bool keepView, bool forceBackground) {
    // Redraws the chart from the project and shows it. The steps run in a fixed order: background,
    // selection noted, chart built, old view noted, new picture loaded, view and selection
    // restored, paint. keepView holds the zoom and position; without it the view is left as
    // SetCanvas sets it up.
    TWaitCursor wait;
    GF_WachlarzDraw& engine = WachlarzDraw();
    GFView& view = ScreenView();
    GF_WachlarzProjekt& project = Projekt();
    engine.Project = &project;
    engine.TemplateToFill = false;
    engine.BlankChildRows = 4;
    // The background is drawn again only when it is missing or when the caller says its settings
    // changed; otherwise edits of persons reuse the one already loaded.
    if (forceBackground || engine.BackgroundPicture.isNull() || view.Background().isNull()) {
        RenderBackgroundImage(engine, project);
        view.LoadImages(nullptr, &engine.BackgroundPicture);
    }
    // The export uses the same project and engine, so its flag and the font sizes are reset before
    // the screen build.
    project.EksportZlecenia = false;
    engine.StartFontSize = 0;
    engine.SmallestFontSize = 999999;
    rememberSelection();
    BuildAncestorsChart(engine, ChartScreenMode);

    double zoom = 0;
    QPointF centre, picturePoint;
    // Notes which picture point lies in the middle of the view, before the new picture replaces
    // the old. With a drawing of 1001 x 701, zoom 0.5 and pan (100, 40), the centre is (500, 350)
    // and the picture point is (500 / 0.5 + 100, 350 / 0.5 + 40) = (1100, 740).
    if (keepView && view.IsBound()) {
        zoom = view.Zoom();
        centre = QPointF(std::trunc(view.DrawingSize().width() / 2), std::trunc(view.DrawingSize().height() / 2));
        picturePoint = centre / zoom + view.Pan();
    }
    view.LoadImages(&engine.ChartPicture, nullptr);
    view.SetCanvas(true, PaintBoxDraw, PaintBoxDraw->width(), PaintBoxDraw->height());
    // Zoom stays 0 when no earlier view was kept. Otherwise the noted picture point is put back
    // under the centre, after SetCanvas, so that the user sees the same part of the chart.
    if (zoom > 0)
        view.SetViewState(zoom, centre.x(), centre.y(), picturePoint.x(), picturePoint.y());
    restoreSelection();
    paint();
}

void TFormDrzewo::FormResize() {
    // A resize can still arrive while the application shuts down, when there is nothing left to
    // draw for.
    if (QApplication::closingDown())
        return;
    ScreenView().SetCanvas(true, PaintBoxDraw, PaintBoxDraw->width(), PaintBoxDraw->height());
    // The first resize after activation builds the chart again for the new size; the flag is then
    // cleared, and later resizes just fit the existing picture to the canvas.
    if (RebuildOnResize)
        RebuildPreview(false);
    paint();
    RebuildOnResize = false;
}

bool TFormDrzewo::DrawingPoint(const QPoint& point, QPointF& drawing) const {
    const GFView& view = ScreenView();
    // Turns a point of the widget into one of the drawing by taking off the centring offset and
    // the margin: x = 150 with offset 20 and margin 10 gives 120. The result tells whether the
    // point is on the drawing, edges included. As trunc rounds towards zero, a point less than one
    // pixel before the left or top edge still counts as 0.
    const double x = std::trunc(point.x() - view.CentringOffset().x() - view.Margin());
    const double y = std::trunc(point.y() - view.CentringOffset().y() - view.Margin());
    drawing = QPointF(x, y);
    return x >= 0 && y >= 0 && x <= view.DrawingSize().width() && y <= view.DrawingSize().height();
}

void TFormDrzewo::MouseDown(Qt::MouseButton button, const QPoint& point, bool doubleClick) {
    GFView& view = ScreenView();
    // The right button opens the menu for the box already selected and does no hit test, so the
    // pointer's place decides only where the menu appears. With nothing selected the press goes on
    // as an ordinary one.
    if (button == Qt::RightButton && view.SelectedFrame() >= 0 && WachlarzDraw().GetFrame(view.SelectedFrame())) {
        PopupMenuObiekt->popup(PaintBoxDraw->mapToGlobal(point));
        return;
    }
    QPointF p;
    if (!DrawingPoint(point, p))
        return;
    PaintBoxDraw->setCursor(Qt::SizeAllCursor);
    // The hit test sets the view's selected frame, which is read back below. The press also starts
    // a drag, with the start and the current position equal, so nothing moves until MouseMove
    // changes the second.
    view.HitTest(p.x(), p.y());
    view.SetDragging(true);
    view.SetMouseDownPos(p.x(), p.y());
    view.SetMousePos(p.x(), p.y());
    const FrameObject* hit = WachlarzDraw().GetFrame(view.SelectedFrame());
    // The add box opens the editor on a single press. The drag is ended first, since the button's
    // release may go to the dialog and MouseUp would then not be called. Afterwards the selection
    // is dropped, even when the editor was cancelled.
    if (hit && hit->Kind == kRowKind && hit->Number == -1) {
        view.SetDragging(false);
        EditSelectedPerson(true);
        view.SetSelectedFrame(-1);
        paint();
        return;
    }
    paint();
    // Qt sends a press before the double click, so the box is selected already; here the editor
    // opens and the box stays selected. The drag is ended for the same reason as above.
    if (doubleClick) {
        view.SetDragging(false);
        EditSelectedPerson(false);
    }
}

void TFormDrzewo::MouseMove(const QPoint& point) {
    QPointF p;
    // Outside the drawing a drag pauses rather than ends: the position is not updated, and the
    // move goes on when the pointer returns with the button held.
    if (!DrawingPoint(point, p)) {
        PaintBoxDraw->unsetCursor();
        return;
    }
    GFView& view = ScreenView();
    if (!view.IsDragging()) {
        PaintBoxDraw->setCursor(Qt::PointingHandCursor);
        return;
    }
    PaintBoxDraw->setCursor(Qt::SizeAllCursor);
    view.SetMousePos(p.x(), p.y());
    view.UpdateDrag();
    paint();
}

void TFormDrzewo::MouseUp() {
    ScreenView().SetDragging(false);
    PaintBoxDraw->unsetCursor();
}

void TFormDrzewo::Wheel(const QPoint& point, int delta) {
    QPointF p;
    if (!DrawingPoint(point, p))
        return;
    // Zooms around the point under the pointer, in drawing coordinates; turning the wheel away
    // from the user zooms in.
    ScreenView().ZoomStep(delta > 0, p.x(), p.y());
    paint();
}

bool TFormDrzewo::eventFilter(QObject* watched, QEvent* event) {
    // Translates the drawing area's events into the methods above. Returning true keeps a mouse
    // event from the widget; the resize returns false because the widget must still handle it
    // itself.
    if (watched != PaintBoxDraw)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        MouseDown(e->button(), e->position().toPoint(), event->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    case QEvent::MouseMove:
        MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        MouseUp();
        return true;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        Wheel(e->position().toPoint(), e->angleDelta().y());
        return true;  // handled wherever the wheel turned
    }
    case QEvent::Resize:
        FormResize();
        return false;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TFormDrzewo::keyPressEvent(QKeyEvent* event) {
    GFView& view = ScreenView();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Handled here and not passed on, because QDialog would use Enter to press a default
        // button.
        EditSelectedPerson(false);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With Ctrl the up and down arrows zoom in and out; without it they pan, up by +90 and
        // down by -90. Left and right pan the same way and do nothing with Ctrl.
        if (ctrl) {
            view.ZoomStep(event->key() == Qt::Key_Up, -2, -2);
            paint();
        } else {
            view.KeyStep(0, event->key() == Qt::Key_Up ? kKeyStep : -kKeyStep);
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!ctrl)
            view.KeyStep(event->key() == Qt::Key_Left ? kKeyStep : -kKeyStep, 0);
        return;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Plus and minus zoom from the numeric keypad only; on the main keyboard they are taken
        // without effect.
        if (keypad) {
            view.ZoomStep(event->key() == Qt::Key_Plus, -2, -2);
            paint();
        }
        return;
    case Qt::Key_Escape:
        return;  // the editor closes by its own commands only
    default:
        QDialog::keyPressEvent(event);
    }
}

// --- Persons --------------------------------------------------------------------------------------------

void TFormDrzewo::EditSelectedPerson(bool deselectAfter) {
    GFView& view = ScreenView();
    const FrameObject* selected = WachlarzDraw().GetFrame(view.SelectedFrame());
    if (!selected || !FormDaneOsobyBasic)
        return;
    // Number and kind are handed over before the dialog runs, and the frame pointer is not used
    // after it, since a rebuild replaces the frames.
    FormDaneOsobyBasic->SetPerson(selected->Number, selected->Kind);
    // The dialog's result is 1 for a save and for a delete request alike; anything else leaves the
    // project and the picture untouched.
    if (FormDaneOsobyBasic->exec() != 1)
        return;
    bool deleted = false;
    if (FormDaneOsobyBasic->DeleteRequested) {
        // The editor merely asks for the delete; the question and the removal happen here. Passing
        // false leaves the rebuild to the code below, so the chart is drawn once. If the user
        // refuses, nothing has changed and nothing is redrawn.
        if (!DeleteSelectedPerson(false))
            return;
        deleted = true;
    }
    // Must come before RebuildPreview, which notes the selection and would bring it back.
    if (deselectAfter && !deleted)
        view.SetSelectedFrame(-1);
    RebuildPreview(true);
    SetModified(true);
}

bool TFormDrzewo::DeleteSelectedPerson(bool rebuild) {
    GFView& view = ScreenView();
    // Asks, then removes the person of the selected box. The result is true only when the person
    // was really removed; no selection, an empty box, any answer but Yes or a refused removal give
    // false with the project unchanged.
    const FrameObject* selected = WachlarzDraw().GetFrame(view.SelectedFrame());
    if (!selected)
        return false;
    GF_WachlarzProjekt& project = Projekt();
    const YV_Osoba* person = project.OsobyWykresu.FindPerson(selected->Number, selected->Kind);
    if (!person)
        return false;
    const QString key = selected->Kind == kRowKind ? QStringLiteral("MSG_DELETE_PERSON_AND_FRAME_FROM_PROJECT")
                                                   : QStringLiteral("MSG_DELETE_PERSON_FROM_PROJECT");
    // The name is taken for the question while the person still exists; the pointer is not used
    // after the removal.
    if (Msg::AskYesNoCancel(LangManager().FormatText(key, ChartPersonName(*person))) != Msg::Yes)
        return false;
    if (!DeleteChartPerson(project.OsobyWykresu, selected->Number, selected->Kind))
        return false;
    // A caller passing false must deal with the selection, the redraw and the modified mark
    // itself, as EditSelectedPerson does.
    if (rebuild) {
        view.SetSelectedFrame(-1);
        RebuildPreview(true);
        SetModified(true);
    }
    return true;
}

void TFormDrzewo::MoveSelectedPerson(int direction) {
    GFView& view = ScreenView();
    const FrameObject* selected = WachlarzDraw().GetFrame(view.SelectedFrame());
    // Only the children's row has an order the user can change; direction is -1 for up and 1 for
    // down.
    if (!selected || selected->Kind != kRowKind)
        return;
    const int number = selected->Number;
    if (!MoveChartChild(Projekt().OsobyWykresu, number, direction))
        return;
    // The selection follows the moved child. Moving child 2 down selects the frame numbered 3 in
    // the old picture, and RebuildPreview then finds kind and number 3 again in the new one. It
    // therefore has to be set before the rebuild.
    view.SetSelectedFrame(WachlarzDraw().FindFrameIndex(kRowKind, number + direction));
    SetModified(true);
    RebuildPreview(true);
}

void TFormDrzewo::PopupMenuEdycjaObiektuPopup() {
    // The rules for the commands live in ChartPersonCommandsFor; this method just applies them to
    // both menus. The selected frame may be null here, as the Edycja menu opens without a
    // selection too.
    const ChartPersonCommands c =
        ChartPersonCommandsFor(Projekt().OsobyWykresu, WachlarzDraw().GetFrame(ScreenView().SelectedFrame()));
    const struct {
        QAction *item, *twin;
        bool enabled, visible;
    } items[] = {
        {Edytuj1, Edytuj2, c.Edit, true},
        {PrzesunWGore1, PrzesunWGore2, c.Up, true},
        {PrzesunWDol1, PrzesunWDol2, c.Down, true},
        {UsunOsobeIRamke1, UsunOsobeIRamke2, c.DeleteEnabled, c.DeleteWithFrameVisible},
        {UsunOsobe1, UsunOsobe2, c.DeleteEnabled, c.DeleteVisible},
    };
    for (const auto& i : items)
        for (QAction* a : {i.item, i.twin}) {
            a->setEnabled(i.enabled);
            a->setVisible(i.visible);
        }
    // Loading and deleting own defaults make sense only while their file exists, and it can come
    // or go during the window's life, so this is checked at each opening.
    const bool ownDefaults = Platform::FileExists(UserDefaultsFilePath());
    WczytajDomyslneWlasne1->setEnabled(ownDefaults);
    UsunDomyslneWlasne1->setEnabled(ownDefaults);
}

void TFormDrzewo::DeleteAllClick() {
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("MSG_DELETE_ALL_FROM_PROJECT"))) != Msg::Yes)
        return;
    // Empties the persons alone; the project's settings and its name stay.
    Projekt().OsobyWykresu.Clear();
    RebuildPreview(true);
    SetModified(true);
}

// --- Settings -------------------------------------------------------------------------------------------

bool TFormDrzewo::NewProjectDialog() {
    // False means the window is missing or was left without OK, and FormActivate then closes the
    // editor. The drawing is left to the caller.
    TFormUtawieniaSzablonYV* settings = FormUtawieniaSzablonYV;
    if (!settings)
        return false;
    settings->SetMode(TFormUtawieniaSzablonYV::ModeNewProject);
    settings->exec();
    // The outcome is read from the settings window's OK flag, not from the result of exec.
    if (!settings->OK)
        return false;
    Projekt().SetChartSubHeaderDefault();
    UpdateCaption();
    return true;
}

void TFormDrzewo::LoadDataDialog() {
    TFormUtawieniaSzablonYV* settings = FormUtawieniaSzablonYV;
    if (!settings)
        return;
    settings->SetMode(TFormUtawieniaSzablonYV::ModeLoadData);
    settings->exec();
    if (!settings->OK)
        return;
    RebuildPreview(true);
    SetModified(true);
}

void TFormDrzewo::SettingsDialog(int tag) {
    TFormUtawieniaSzablonYV* settings = FormUtawieniaSzablonYV;
    if (!settings)
        return;
    // The tag chooses the mode: 0 to 4 from the Edycja menu, -1 from the toolbar button.
    settings->SetMode(tag);
    settings->exec();
    if (!settings->OK)
        return;
    // The background is drawn again only if the settings window reports a change to it.
    RebuildPreview(true, settings->BackgroundChanged);
    SetModified(true);
}

// --- Files ------------------------------------------------------------------------------------------------

bool TFormDrzewo::ZXapiszProjekt() {
    // True means the project is on disk and no longer marked as modified. A failed save or a
    // dismissed name prompt gives false and leaves the mark, which done() relies on to keep the
    // window open.
    GF_WachlarzProjekt& project = Projekt();
    if (!project.KsiegaFileName.isEmpty()) {
        if (!SaveChartProject(project))
            return false;
        SetModified(false);
        return true;
    }
    TAdvQueryDialog dialog(this);
    dialog.Caption = QStringLiteral("Nazwa projektu");
    dialog.Prompt = QStringLiteral("Wpisz nazwę projektu");
    dialog.Tag = 10;
    // Asks until a name is accepted, the prompt is dismissed or the save fails. A refused name is
    // explained and the box starts empty again.
    for (;;) {
        dialog.Text.clear();
        if (dialog.ShowModal() != 1)
            return false;
        const QString name = ChartProjectNameFromText(dialog.Text);
        // A name whose media folder is there already would take over
        // someone else's photos.
        const ProjectNameCheck check =
            name.isEmpty() ? ProjectNameCheck::Empty : CheckNewProjectName(QString(), name);
        if (check != ProjectNameCheck::Ok) {
            Msg::ShowMessage(ProjectNameMessage(check, name));
            continue;
        }
        if (!SaveChartProjectAs(project, name))
            return false;
        SetModified(false);
        return true;
    }
}

bool TFormDrzewo::GeneratePdf(bool printOrder, const QString& formatText, bool openAfterwards) {
    GF_WachlarzProjekt& project = Projekt();
    // The PDF's path is derived from the project, so the project needs a name first. The name is
    // tested again after the save instead of the save's result: any answer but Yes, or a prompt
    // dismissed, leaves it empty and ends the export.
    if (project.KsiegaFileName.isEmpty()) {
        if (Msg::AskYesNoCancel(GetText(QStringLiteral("KOM_SAVE_BEFORE_GENERATE_PDF"))) == Msg::Yes)
            ZXapiszProjekt();
        if (project.KsiegaFileName.isEmpty())
            return false;
    }
    const QString path = ChartPdfPath(project, printOrder, WachlarzDraw().TemplateToFill);
    // Kept for PrintOrderClick, which needs the path after this method has returned.
    LastPdfPath = path;
    Platform::ForceDirectories(Platform::ExtractFilePath(path));
    // The PDF made before stays until the new one replaces it whole.
    if (!PdfTargetReplaceable(path))
        return false;
    bool built = false;
    {
        // The inner block ends the wait cursor before the file is opened for the user.
        TWaitCursor wait;
        project.EksportZlecenia = printOrder;
        project.FormatZlecenia = formatText;
        WachlarzDraw().Project = &project;
        built = BuildAncestorsChart(WachlarzDraw(), ChartExportMode, path);
        // The print order mode must not stay on for later builds; the frames are stored just
        // below, before RebuildPreview fills the engine with those of the screen.
        project.EksportZlecenia = false;
        LastExportFrames = WachlarzDraw().Frames;
    }
    // Success needs both a build without failure and a file that is really there.
    const bool written = built && QFileInfo(path).isFile();
    if (openAfterwards && written)
        OpenForUser(path);
    // The export drew the page for the file: the screen's picture and frames
    // come back, with the view and the selection as they were.
    RebuildPreview(true);
    return written;
}

void TFormDrzewo::TemplateToFillClick() {
    GF_WachlarzDraw& engine = WachlarzDraw();
    // Must be set before GeneratePdf, which uses it for the path as well as for the drawing.
    engine.TemplateToFill = true;
    engine.BlankChildRows = 4;
    GeneratePdf(false, QString(), true);
    // RebuildPreview clears the flag too, but GeneratePdf can return before reaching it, for
    // example when the user will not name the project.
    engine.TemplateToFill = false;
}

void TFormDrzewo::PrintOrderClick(int tag) {
    const QString format = QStringLiteral("A") + QString::number(tag);
    // Without a written PDF there is nothing to order, so the order window stays closed; the file
    // is not opened in a viewer here.
    if (!GeneratePdf(true, format, false))
        return;
    TFormZlecenieWydruku::ShowForPdf(LastPdfPath, int(WachlarzDraw().PrintLength), PrintOrderSizeText(Projekt()), this);
}

void TFormDrzewo::SaveOwnDefaultsClick() {
    // On failure the user gets the file's path and the settings' own error, and the confirmation
    // is not shown.
    if (!SaveUserDefaults(Projekt())) {
        TellSaveFailed(UserDefaultsFilePath(), Projekt().Ustawienia.SaveError());
        return;
    }
    Msg::ShowMessage(GetText(QStringLiteral("MSG_USTAWIENIA_SAVE")));
}

void TFormDrzewo::LoadOwnDefaultsClick() {
    const QString file = UserDefaultsFilePath();
    // Tested before the question, so that the user is not asked to replace settings with a file
    // that is gone.
    if (!Platform::FileExists(file))
        return;
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("MSG_PROJECT_RESET_SETTINGS_USER"))) != Msg::Yes)
        return;
    ExchangeChartProjectFile(Projekt(), true, file, false);
    // The loaded settings can concern the background as well, so it is forced to be drawn again;
    // the zoom and position stay.
    RebuildPreview(true, true);
    SetModified(true);
}

void TFormDrzewo::LoadSystemDefaultsClick() {
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("MSG_PROJECT_RESET_SETTINGS"))) != Msg::Yes)
        return;
    Projekt().SetChartDefaults(false);
    RebuildPreview(true, true);
    SetModified(true);
}

void TFormDrzewo::DeleteOwnDefaultsClick() {
    if (Msg::AskYesNoCancel(GetText(QStringLiteral("QUESTION_USUNAC_USTAWIENIA_WLASNE"))) != Msg::Yes)
        return;
    const QString file = UserDefaultsFilePath();
    // The confirmation appears only if the file existed and was removed. The open project keeps
    // its present settings, so nothing is redrawn.
    if (Platform::FileExists(file) && QFile::remove(file))
        Msg::ShowMessage(GetText(QStringLiteral("MSG_AFTER_DELETE_USTAWIENIA_USER")));
}
