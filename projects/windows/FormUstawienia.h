#pragma once
#include <QDialog>

class GF_WachlarzProjekt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The program settings window "Ustawienia": edits the data folder, the
// default genealogy data file, the date settings and the other options that
// the main window keeps in the program-wide settings. The controls are the
// working copy: filled at the first activation of each showing, copied back
// by "OK" and "Zastosuj". Nothing is written to disk here; the main window
// writes the settings ini when it closes.

class TFormUstawienia : public QDialog {
    Q_OBJECT
public:
    explicit TFormUstawienia(QWidget* parent = nullptr);
    ~TFormUstawienia() override;

    // The menu item's tag and the open project, as the main window hands
    // them over before showing the window.
    void SetMode(int mode) { Mode = mode; }
    void SetProject(GF_WachlarzProjekt* project) { Projekt = project; }

    void FormActivate();
    void LoadControls();
    void SaveControls();
    void AdvGlowButtonOKClick();
    void AdvGlowButtonZastosujClick();
    void AdvGlowButtonAnulujClick();
    void AdvGlowButton3Click();    // "Zmień ..." of the data folder
    void DomyslnyPlikVKGlobal();   // "Zmień ..." of the data file
    void done(int result) override;  // every way of closing: FormClose

    // One step of an up/down control beside a numeric edit (see
    // SpinNumericText); the edit's "Tag" property 1 makes an unfocused edit
    // step by 1.
    static void SpinNumericEdit(QLineEdit* edit, bool up, double min, double max);

    bool Shown = false;
    int Mode = 0;
    GF_WachlarzProjekt* Projekt = nullptr;

    QTabWidget* PageControl = nullptr;
    QGroupBox* GroupFoldery = nullptr;
    QLineEdit* AdvEditProjektFolder = nullptr;
    QPushButton* AdvGlowButton3 = nullptr;
    QGroupBox* GroupPlikDanych = nullptr;
    QLineEdit* AdvEditPlikDaneVKGlobal = nullptr;
    QPushButton* AdvGlowButtonPlikVK = nullptr;
    QCheckBox* AdvOfficeCheckBoxWczytajMscZMiejsc = nullptr;
    QGroupBox* GroupDaty = nullptr;
    QComboBox* AdvComboBoxFormatDat = nullptr;
    QCheckBox* AdvOfficeCheckBoxRokDodajR = nullptr;
    QComboBox* AdvComboBoxPrefiksDataUr = nullptr;
    QComboBox* AdvComboBoxPrefiksDataZg = nullptr;
    QComboBox* AdvComboBoxPrefiksDataZw = nullptr;
    QLineEdit* AdvEditPrefixMiejscePochowku = nullptr;
    QGroupBox* GroupOgolne = nullptr;
    QCheckBox* AdvOfficeCheckBoxAutoNowaWersja = nullptr;
    QCheckBox* AdvOfficeCheckBoxSkalujZdjecia = nullptr;
    QLineEdit* AdvEditAutor = nullptr;
    QGroupBox* GroupZdjecia = nullptr;
    QLineEdit* AdvTextSzerokoscZdjeciOsob = nullptr;
    QPushButton* AdvGlowButtonOK = nullptr;
    QPushButton* AdvGlowButtonZastosuj = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void applyEditionVisibility();
    bool applyDataFolder(const QString& folder);
};

// The program's settings window (the first one created); null before.
extern TFormUstawienia* FormUstawienia;
