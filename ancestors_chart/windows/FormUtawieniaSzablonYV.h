#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "ancestors_chart/windows/WizardBindings.h"

class BackgroundEditor;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TColourPanel;
class ProbantSource;

// "Ustawienia": the settings window of the ancestors chart, shown modally
// by the chart editor in one of three modes (SetMode):
// - 10, a new project: the view ("Widok Małżeński", "Widok Probanta",
//   "Widok Probanta + rodzeństwo") and the name; "Utwórz" saves the project;
// - 20, loading data: the data file and the probant; "Wczytaj dane" fills
//   the chart's persons (ChartDataImport.h);
// - -1 and 0-4, editing: the five settings tabs ("Układ strony i tło",
//   "Nagłówek i stopka", "Motyw graficzny", "Ramki, kolory i czcionki",
//   "Opcje wyświetlania i wydruku danych"); "Zapisz" checks the frame sizes
//   and writes every setting into the project.
// The background preview writes the background into the project at once;
// "Anuluj" puts back the background of the activation. The caller reads
// OK after the modal loop and, for an editing mode, BackgroundChanged.
// Created once; the last data file, probant and tab are kept between
// showings.
class TFormUtawieniaSzablonYV : public QDialog {
    Q_OBJECT
public:
    explicit TFormUtawieniaSzablonYV(QWidget* parent = nullptr);
    ~TFormUtawieniaSzablonYV() override;

    // Tags of the tabs beyond the five settings tabs (0-4).
    static constexpr int ModeNewProject = 10;
    static constexpr int ModeLoadData = 20;

    void SetMode(int mode);
    void FormActivate();
    // The project into every control; "Zapisz" disabled.
    void ProjectToControls();
    void AdvGlowButtonZapiszClick();   // "Zapisz"
    void AdvGlowButtonAnulujClick();   // "Anuluj"
    void WybierzTypWidoku();           // "Utwórz"
    // "Wczytaj dane"; the editor calls it with clicked false for a project
    // asked for on the command line, with DataFile and ProbantId set.
    void AdvGlowButtonGenerujClick(bool clicked = true);
    void AdvGlowButtonPobierzZVKClick();        // "Plik z programu VK"
    void AdvGlowButton8Click();                 // "Zmień ..."
    void AdvGlowButtonWybierzProbantClick();    // "Wybierz / Zmień ..."
    // The background's controls into the project, the preview repainted.
    void UpdateBackgroundPreview();
    void PageSchematGraficznyFillStyleChange();
    void PageTitleIMGTypeChange();
    void PhotoOptionsChange();
    void UnionDataClick();
    void AdvComboBoxMaxFontSizeExit();
    void RadioButtonWidokClick(int view);  // 0 couple, 1 probant, 2 probant + siblings
    void FramePresetClick(QAction* item);
    void AnyChange();
    void done(int result) override;
    // Closing the window: "Anuluj", or no project in the new-project mode.
    void reject() override;

    int ActiveTabTag() const;

    // --- State kept between showings
    bool OK = false;
    bool ReloadOnActivation = false;
    int LastTab = 0;
    int ProbantId = -1;
    QString DataFile;
    bool BackgroundChanged = false;
    int Mode = 0;
    WizardBindings Bindings;

    // --- Controls
    QLabel* PanelCaption = nullptr;
    QTabWidget* AdvPageControl1 = nullptr;
    std::vector<QWidget*> Tabs;  // by position; their "Tag" property holds 0-4, 10, 20
    QPushButton* AdvGlowButtonAnuluj = nullptr;
    QPushButton* AdvGlowButtonZapisz = nullptr;
    QPushButton* AdvGlowButtonGeneruj = nullptr;
    QPushButton* AdvGlowButtonUtworz = nullptr;

    // Tab 0
    BackgroundEditor* PageBackground = nullptr;  // "Tło"
    QGroupBox* GroupBoxRamkaZewnetrzna = nullptr;
    QGroupBox* GroupBoxRamkaWewnetrzna = nullptr;
    QLineEdit* FrameOutW = nullptr;
    QLineEdit* FrameOutH = nullptr;
    QLineEdit* FrameInW = nullptr;
    QLineEdit* FrameInH = nullptr;
    QPushButton* ButtonFormatRamki = nullptr;  // "Wstaw predefiniowany format ramki"
    QMenu* PopupMenuFormaty = nullptr;
    QPushButton* ButtonPomocWymiary = nullptr;

    // Tab 1
    QLineEdit* HeaderText = nullptr;
    QLineEdit* HeaderFont = nullptr;
    QLineEdit* HeaderTop = nullptr;
    QLineEdit* Header2Text = nullptr;
    QLineEdit* Header2Font = nullptr;
    QLineEdit* Header2Top = nullptr;
    QLineEdit* Footer1Text = nullptr;
    QLineEdit* FooterFont = nullptr;
    QLineEdit* FooterTop = nullptr;

    // Tab 2
    QComboBox* PageTitleIMGType = nullptr;
    QLineEdit* PageTitleIMGFile = nullptr;
    QToolButton* ButtonPlikMotywu = nullptr;
    QLineEdit* PageTitleIMGHeight = nullptr;
    QLineEdit* PageTitleIMGSpaceY = nullptr;
    QLabel* LabelUwagaSzerokosc = nullptr;
    QLabel* ImageMotyw = nullptr;

    // Tab 3
    QComboBox* FillStyles[3] = {};          // women, men, union
    TColourPanel* SecondFillColours[3] = {};
    QComboBox* Transparencies[3] = {};
    QLineEdit* cPageSchematGraficznyFontName = nullptr;

    // Tab 4
    QRadioButton* RadioNazwisko[3] = {};
    QCheckBox* PokazDaneZw = nullptr;
    QCheckBox* PokazZwMiejsce = nullptr;
    QCheckBox* PokazZwTylkoRok = nullptr;
    QComboBox* PageSchematGraficznyZdjecia = nullptr;
    QComboBox* ZdjeciaOsobyStyle = nullptr;
    QComboBox* AdvComboBoxMaxFontSize = nullptr;

    // Tab 10
    QRadioButton* RadioButtonWidok[3] = {};
    QLabel* ImageWidok[3] = {};
    QLabel* LabelWidok[3] = {};
    QLineEdit* AdvEditNazwaProjektu = nullptr;

    // Tab 20
    QLineEdit* AdvEditPlikVK = nullptr;
    QLineEdit* AdvEditProbant = nullptr;
    QPushButton* AdvGlowButtonPobierzZVK = nullptr;
    QPushButton* AdvGlowButton8 = nullptr;
    QPushButton* AdvGlowButtonWybierzProbant = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Builder;
    friend class Builder;
    void buildWindow();
    QWidget* buildBackgroundTab();
    QWidget* buildHeaderTab();
    QWidget* buildThemeTab();
    QWidget* buildFramesTab();
    QWidget* buildOptionsTab();
    QWidget* buildProjectTab();
    QWidget* buildDataTab();
    void showTabs(bool settings, int onlyTag);
    void activateTag(int tag);
    void updateCaptionPanel();
    void controlsToProject();
    QString frameFieldName(int edit) const;
    // The data file and probant group's steps, with this window's probant.
    ProbantSource probantSource();

    struct Background {
        int ColorFrom = 0, ColorTo = 0, GradientType = 0, Type = 0, Texture = 0, Maska = 0, MaskaColor = 0,
            ColorTla = 0;
        QString TextureCustomFile;
    };
    Background activationBackground_;
    bool loading_ = false;
    std::vector<QLabel*> cmSuffixes_;
};

// The program's chart settings window (the first one created); null before.
extern TFormUtawieniaSzablonYV* FormUtawieniaSzablonYV;
