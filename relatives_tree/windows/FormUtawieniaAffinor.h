#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "relatives_tree/windows/TreeKeyControls.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TColourPanel;
class TFormGenerowaniePDF;
class ProbantSource;
struct PickedProbant;

// "Relavo - Ustawienia projektu": the relatives-tree project window. The
// user picks the data file and the probant, names the project, chooses the
// tree type and limits and every layout setting over six tabs; "Zapisz i
// utwórz" checks the input, writes the project's fields and settings keys,
// saves the project file and runs the generation window. Works on the
// global project; created once, prepared with PrepareShow and shown
// modally, the first activation after it loading the controls.
class TFormUtawieniaAffinor : public QDialog {
    Q_OBJECT
public:
    explicit TFormUtawieniaAffinor(QWidget* parent = nullptr);
    ~TFormUtawieniaAffinor() override;

    // The main window's road: PrepareShow, then the modal window.
    void PrepareShow() { WczytajPrzyAktywacji = true; }
    // What the main window's hook runs: prepare, show, and come back when
    // the window closes.
    static void ShowForProject();

    void FormActivate();
    void SettingsToForm(bool withProjectFields);

    // --- Commands
    void WybierzTypWidoku();  // "Zapisz i utwórz"
    void AdvGlowButtonAnulujClick() { reject(); }
    void AdvGlowButtonUstawieniaClick();
    void PopupMenuUstawieniaPopup();
    void Zapiszustawieniajakodomylnedlanowychksig1Click();
    void MenuprzywrocdomyslneustawieniaClick();
    void Wczytajustawieniasystemowedomylne1Click();
    void Usuwasneustawienia1Click();
    void Ponowniewczytajdanezplikudanych1Click();
    void ZmianaNazwyPlikuProjektu() { NazwaZmieniona = true; }

    // --- Dependent controls
    void AdvOfficeCheckBoxPokazStroneTytulowaClick();
    void ZdjecieTopClick();
    void AdvComboBoxPageDopasujWysokoscChange();
    void OgraniczPokoleniaPrzodkowCheckBoxClick();
    // A spin arrow beside a number edit: one step up or down within 0..9999.
    void UpDownAdvEditHeaderTopChangingEx(QLineEdit* edit, bool up);

    // --- Data source and probant
    void AdvGlowButtonPobierzZVKClick();  // "Plik z VK"
    void AdvGlowButton8Click();           // "Zmień ..."
    void AdvGlowButtonWybierzProbantClick() { ChooseProbant(false); }
    void ChooseProbant(bool automatic);

    // --- Title texts, fonts, colours, frames and the person-box preview
    void SpeedButton4Click(int tag);        // the placeholder menu for 1 title, 2 subtitle, 3 print record
    void Autor1Click(int itemTag);          // a placeholder item or "Usuń aktualną wartość"
    void Wstawwartodomyln1Click();          // "Wstaw wartość domyślną"
    void ZmianaFontuClick(int tag);         // a "..." font button
    void RamkiFontNameChange();
    void RamkaKFillStyleChange();
    void PokazDaneOsobyImieNazwwiskoLiniaClick();
    void FillDefaultPrintRecord();

    // --- Window state
    int ProbantId = -1;
    QString ProbantXref;  // without "@"; empty for a database file
    bool WczytajPrzyAktywacji = false;
    bool NazwaZmieniona = false;
    bool ProbantZmieniony = false;
    QString ZapamietanaNazwa;
    QString NazwaZaproponowana;  // the name this window proposed for the probant chosen
    int ZakladkaMenu = 0;  // the field the placeholder menu was opened for

    // --- Controls
    QGroupBox* GroupBoxDaneProbanta = nullptr;
    QLineEdit* AdvEditPlikVK = nullptr;
    QPushButton* AdvGlowButton8 = nullptr;
    QPushButton* AdvGlowButtonPobierzZVK = nullptr;
    QLineEdit* AdvEditProbant = nullptr;
    QPushButton* AdvGlowButtonWybierzProbant = nullptr;
    QLineEdit* AdvEditNazwaProjektu = nullptr;
    QLabel* LabelDaneOrg = nullptr;
    std::array<QRadioButton*, 7> RadioTypDrzewa{};
    QCheckBox* OgraniczPokoleniaPrzodkowCheckBox = nullptr;
    QLineEdit* OgraniczPokoleniaPrzodkowEdit = nullptr;
    QCheckBox* OgraniczPokoleniaPotomkowCheckBox = nullptr;
    QLineEdit* OgraniczPokoleniaPotomkowEdit = nullptr;
    QTabWidget* PageControlParametry = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;
    QPushButton* AdvGlowButtonZapisz = nullptr;
    QPushButton* AdvGlowButtonUstawienia = nullptr;
    QMenu* PopupMenuUstawienia = nullptr;
    QAction* ActionZapiszDomyslne = nullptr;
    QAction* ActionWczytajWlasne = nullptr;
    QAction* ActionWczytajSystemowe = nullptr;
    QAction* ActionUsunWlasne = nullptr;
    QAction* ActionPonownieWczytaj = nullptr;
    QMenu* PopupMenuStronaGlowna = nullptr;
    QAction* ActionWszystkiePola = nullptr;

    // Title page
    QCheckBox* AdvOfficeCheckBoxPokazStroneTytulowa = nullptr;  // StartPageShow
    QLineEdit* EditTytul = nullptr;                             // StartPageHeaderText
    QLineEdit* EditPodtytul = nullptr;                          // StartPageHeader2Text
    QLineEdit* EditLogo = nullptr;                              // StartPageLogo
    QPlainTextEdit* Memowprowadzenie = nullptr;                 // StartPageOpis
    QPlainTextEdit* MemoOpis = nullptr;                         // StartPageSentencja
    QLabel* LabelMetryka = nullptr;
    QLineEdit* RamkiFontName = nullptr;
    QCheckBox* RamkiFontNameBoldOnlyFirstLinex = nullptr;
    QComboBox* AdvComboBoxPageDopasujWysokosc = nullptr;
    QLabel* LabelBrakZlecenia = nullptr;  // "Przy tej opcji brak możliwości zlecenia wydruku na ploterze"
    QRadioButton* ZdjecieZLewej = nullptr;
    QRadioButton* ZdjecieTop = nullptr;
    QLabel* HTMLStaticTextPodglad = nullptr;

    // The settings keys and their controls.
    TreeKeyControls Klucze;

    // The generation window this window runs; the program's one unless a
    // caller sets another.
    TFormGenerowaniePDF* Generowanie = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildProbantGroup();
    QWidget* buildTreeTypeGroup();
    QWidget* buildTitleTab();
    QWidget* buildTitleLayoutTab();
    QWidget* buildHeightTab();
    QWidget* buildDataTab();
    QWidget* buildFramesTab();
    QWidget* buildPhotosTab();
    void buildPlaceholderMenu();

    // Widgets of a key: a labelled row of a grid.
    QLineEdit* numberEdit(QGridLayout* grid, int row, const QString& caption, const char* key, bool millimetres);
    QLineEdit* fontEdit(QGridLayout* grid, int row, const QString& caption, const char* key, int tag,
                        const char* colourKey);
    TColourPanel* colourPanel(const char* key);
    QCheckBox* keyCheckBox(const QString& caption, const char* key);
    QComboBox* keyCombo(const QStringList& items, const char* key);

    // The data file and probant group's steps, with this window's texts.
    ProbantSource probantSource();
    void resetProbant();
    void takeProbant(const PickedProbant& picked, bool changed);
    void limitsToForm();
    void limitsFromForm();
    void treeTypeToForm();
    void treeTypeFromForm();
    void fillDisplayStyle();
    void refreshPersonDataEnabling();
    QWidget* placeholderTarget() const;
};

// The program's relatives-tree settings window (the first one created);
// null before.
extern TFormUtawieniaAffinor* FormUtawieniaAffinor;
