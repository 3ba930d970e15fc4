#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "book/FrameObject.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class GFViewPaintBox;

// The chart editor of the ancestors-chart edition: the project window that
// "Nowy" and "Otwórz" of the main window open modally. It shows the chart
// page through the screen view (zoom, pan, selection), edits, deletes and
// moves the person of a box with the person box editor, opens the settings
// window for the layout and for loading data, saves the project, exports
// the chart to PDF (also as a template to fill by hand or as a print
// order), and keeps the user's own default settings.
//
// Every change rebuilds the page (BuildAncestorsChart on screen) keeping the
// view; the selected box is followed by its kind and number.
class TFormDrzewo : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrzewo(QWidget* parent = nullptr);
    ~TFormDrzewo() override;

    // The main window's hook: prepared and shown modally for the program's project.
    static void ShowForProject();

    void PrepareShow();
    void FormActivate();
    void RebuildPreview(bool keepView, bool forceBackground = false);
    void FormResize();
    void SetModified(bool modified);
    void UpdateCaption();

    // --- Persons
    void EditSelectedPerson(bool deselectAfter);
    bool DeleteSelectedPerson(bool rebuild);
    void MoveSelectedPerson(int direction);  // -1 up, +1 down
    void PopupMenuEdycjaObiektuPopup();
    void DeleteAllClick();

    // --- Settings
    bool NewProjectDialog();
    void LoadDataDialog();
    void SettingsDialog(int tag);

    // --- Files
    // False when the project was not saved (no name given, or the write failed).
    bool ZXapiszProjekt();
    bool GeneratePdf(bool printOrder, const QString& formatText, bool openAfterwards);
    void TemplateToFillClick();
    void PrintOrderClick(int tag);
    void SaveOwnDefaultsClick();
    void LoadOwnDefaultsClick();
    void LoadSystemDefaultsClick();
    void DeleteOwnDefaultsClick();

    // --- Mouse and keys, in the paint box's pixels
    void MouseDown(Qt::MouseButton button, const QPoint& point, bool doubleClick);
    void MouseMove(const QPoint& point);
    void MouseUp();
    void Wheel(const QPoint& point, int delta);
    // Drawing-area coordinates of a paint box point; false when outside.
    bool DrawingPoint(const QPoint& point, QPointF& drawing) const;

    void done(int result) override;

    bool FirstActivation = true;
    bool RebuildOnResize = false;
    bool Modified = false;
    QString LastPdfPath;
    // The frames of the last export as it drew them (the screen's frames
    // come back right after it).
    std::vector<FrameObject> LastExportFrames;

    QMenuBar* MainMenu = nullptr;
    QToolBar* ToolBar = nullptr;
    GFViewPaintBox* PaintBoxDraw = nullptr;
    QMenu* PopupMenuObiekt = nullptr;
    QMenu* MenuEdycja = nullptr;
    QMenu* MenuOsoba = nullptr;
    // Toolbar
    QAction* AdvGlowButtonPomoc = nullptr;
    QAction* AdvGlowButtonDopasuj = nullptr;
    QAction* AdvGlowButtonPowieksz = nullptr;
    QAction* AdvGlowButtonPDF = nullptr;
    QAction* AdvGlowButtonPomniejsz = nullptr;
    QAction* AdvGlowButtonZapisz = nullptr;
    QAction* AdvGlowButtonUstawienia = nullptr;
    QAction* AdvGlowButtonWczytajDane = nullptr;
    QAction* AdvGlowButtonZamow = nullptr;
    // Menu "Plik"
    QAction* Zapisz1 = nullptr;
    QAction* Zapiszjako1 = nullptr;
    QAction* PokazjakoPDF1 = nullptr;
    QAction* Wczytajdane1 = nullptr;
    QAction* Zamowwydruk1 = nullptr;
    QAction* Szablon1 = nullptr;
    QAction* Zamknij1 = nullptr;
    // Menu "Edycja": the person's commands and their twins of the object menu
    QAction* Edytuj1 = nullptr;
    QAction* PrzesunWGore1 = nullptr;
    QAction* PrzesunWDol1 = nullptr;
    QAction* UsunOsobeIRamke1 = nullptr;
    QAction* UsunOsobe1 = nullptr;
    QAction* Edytuj2 = nullptr;
    QAction* PrzesunWGore2 = nullptr;
    QAction* PrzesunWDol2 = nullptr;
    QAction* UsunOsobeIRamke2 = nullptr;
    QAction* UsunOsobe2 = nullptr;
    QAction* ZapiszDomyslne1 = nullptr;
    QAction* WczytajDomyslneWlasne1 = nullptr;
    QAction* WczytajDomyslneSystemowe1 = nullptr;
    QAction* UsunDomyslneWlasne1 = nullptr;
    QAction* UsunWszystkieDane1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void paint();
    // The selected frame's kind and number, to find it again after a rebuild.
    void rememberSelection();
    void restoreSelection();
    int selectedKind_ = 0, selectedNumber_ = 0;
    bool hasSelection_ = false;
};

// The program's chart editor (the first one created); null before.
extern TFormDrzewo* FormDrzewo;
