#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "ancestors_chart/windows/WizardBindings.h"

class BackgroundEditor;
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class ProbantSource;
struct PickedProbant;
class TColourPanel;
class TFormGenerowanieKsiegi;

// The book wizard "Ustawienia księgi" of the book editions (UQ ancestors,
// QJ descendants): every setting of a book project over eleven sections,
// the data file and the probant (or the probant of an empty book to be
// filled in by hand), and the road from the settings to the book PDF. The
// project holds every setting; the controls show it (ProjectToControls) and
// are copied back before every save and build (ControlsToProject). Created
// once, shown modally for the global project; the first activation after a
// showing loads the controls.
class TFormSzablonWybor : public QDialog {
    Q_OBJECT
public:
    explicit TFormSzablonWybor(QWidget* parent = nullptr);
    ~TFormSzablonWybor() override;

    // The main window's hook: the wizard shown modally for the global project.
    static void ShowForProject();

    // --- Window road
    void FormActivate();
    // Every way of closing passes here: the save question (while the book's
    // settings are changed or were never saved), then Activated is cleared.
    void done(int result) override;
    void UpdateCaption();

    // --- Sections
    bool IsSectionEnabled(int section) const;
    void BuildSectionList();
    // The list's text as the wizard writes it (the label shows it as rich text).
    QString SectionListText() const { return SectionList; }
    bool CheckProbant();
    void GoToSection(int section);
    void HTMLabelSekcjeAnchorClick(const QString& link);
    void AdvGlowButtonNextClick();
    void AdvGlowButtonPrevClick();

    // --- Data file and probant
    void AdvGlowButton8Click();          // "Zmień ..."
    void AdvGlowButtonPobierzZVKClick();  // "z VK"
    void AdvGlowButtonWybierzProbantClick() { ChooseProbant(false); }
    void ChooseProbant(bool silent);
    void AdvGlowButtonUsunClick();  // "Usuń wybór"
    void EmptyBookNameEnter();
    void EmptyBookNameExit();
    void DanePrzodkowTypKsiegiChange();
    void DanePrzodkowMaxGenerationChange();
    void DanePrzodkowMaxGenerationExit();
    void AdvOfficeCheckBoxAddRodzenstwoClick();
    void AdvOfficeCheckBoxKsiegaMalzenskaClick();

    // --- The book: build, save, show
    // Tag 1 "Pokaż księgę", 2 "Zapisz księgę", 3 "Zapisz i pokaż księgę".
    // Nothing while a book is being made.
    void ButonZapiszPokazKsiegeClick(int tag);
    // Saves the project file (when the book has a name); true when written.
    bool SaveProject(bool copyControls);

    // --- Settings menu
    void PopupMenuUstawieniaPopup();
    void SaveOwnDefaultsClick();
    void LoadOwnDefaultsClick();
    void LoadSystemDefaultsClick();
    void DeleteOwnDefaultsClick();
    void EditPlacesClick();
    void ClearPlacesClick();
    void ReloadDataClick();

    // --- Mapping between the controls and the project
    void ProjectToControls(bool withDataSource);
    void ControlsToProject();
    QString GetComboValueText(QComboBox* combo, bool useList) const;
    int FindComboIndex(QComboBox* combo, const QString& value, bool useList, int def);

    // --- Page and background
    void PaperSizeClick(QAction* item);
    // The background's controls into the project, the preview repainted.
    void UpdateBackgroundPreview();

    // --- Shared handlers
    void AnyChange();
    void ColourPanelChosen(TColourPanel* panel);
    void SwitchBoxClick();
    void WydrukDwustronnyClick();
    void WydrukDwukartkowyClick();
    void NarrativePhotoControls();
    void PhotoTypeChange();
    void ShadowBoxClick();
    void HeaderLineStyleChange();
    void PageTitleIMGTypeChange();
    void StatShowClick();
    void PageCoverInfoAutoClick();
    void ButtonWstawTrascWprowadzeniaClick();

    // --- Extra pages
    void FillExtraPagesList();
    void AddTextPageClick();
    void AddPicturePageClick();
    void EditPageClick();
    void DeletePageClick();
    void RenamePageClick();
    void MovePageClick(bool up);
    void ListViewPlikiSelect();

    // --- Attribute lines
    void UpdateAttributeControls();
    void AttributeComboChange(int line);
    void AttributeClearClick(int line);
    void SpeedButton30Click();
    void UpdateNewLineToggles();

    // --- Window state
    QStringList SectionNames;
    int CurrentSection = -1;
    int ProbantId = -1;
    QString ProbantXref;
    bool ProbantChanged = false;
    bool Modified = false;
    bool Activated = false;
    QString EmptyBookNameOnEnter;
    bool Building = false;  // a book is being made: no other, and the window stays
    QString TextPagesFolder;
    int EmptyBookFirstGeneration = 5;
    QString SectionList;

    // --- Frame of the window
    QLabel* HTMLabelSekcje = nullptr;
    QLabel* PanelNazwaSekcji = nullptr;
    QTabWidget* AdvPageControlTabs = nullptr;
    QPushButton* AdvGlowButtonPrev = nullptr;
    QPushButton* AdvGlowButtonNext = nullptr;
    QPushButton* AdvGlowButtonUstawienia = nullptr;
    QMenu* PopupMenuUstawienia = nullptr;
    QAction* ActionZapiszDomyslne = nullptr;
    QAction* ActionWczytajWlasne = nullptr;
    QAction* ActionWczytajSystemowe = nullptr;
    QAction* ActionUsunWlasne = nullptr;
    QAction* ActionEdytujMiejsca = nullptr;
    QAction* ActionUsunMiejsca = nullptr;
    QAction* ActionPonownieWczytaj = nullptr;
    QToolButton* ButonZapiszPokazKsiege = nullptr;
    QAction* ActionPokazKsiege = nullptr;
    QAction* ActionZapiszKsiege = nullptr;
    QAction* ActionZapiszPokazKsiege = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;
    TFormGenerowanieKsiegi* FormGenerowanieKsiegi = nullptr;  // the progress of a book being made

    // --- Section 0: book type, data file, probant
    QComboBox* DanePrzodkowTypKsiegi = nullptr;
    QLabel* LabelTypKsiegi = nullptr;
    QGroupBox* AdvGroupBoxUstawieniaImportuDanych = nullptr;
    QLineEdit* AdvEditPlikVK = nullptr;
    QPushButton* AdvGlowButton8 = nullptr;
    QPushButton* AdvGlowButtonPobierzZVK = nullptr;
    QLineEdit* AdvEditProbant = nullptr;
    QPushButton* AdvGlowButtonWybierzProbant = nullptr;
    QPushButton* AdvGlowButtonUsun = nullptr;
    QLabel* LabelDaneOrg = nullptr;
    QGroupBox* AdvGroupBoxOpcjeKsiegi = nullptr;
    QCheckBox* AdvOfficeCheckBoxAddRodzenstwo = nullptr;
    QCheckBox* AdvOfficeCheckBoxKsiegaMalzenska = nullptr;
    QComboBox* DanePrzodkowMaxGeneration = nullptr;
    QCheckBox* DanePrzodkowAddOneGeneration = nullptr;
    QCheckBox* DanePrzodkowWyrownajPokolenia = nullptr;
    QLabel* ImageIlustracjaPokolen = nullptr;
    QCheckBox* CheckBoxPageDanePokazInfoORozwodach = nullptr;
    QGroupBox* AdvGroupBoxKsiegaPusta = nullptr;
    QLineEdit* DanePrzodkowPustaKsiegaProbant = nullptr;
    QComboBox* DanePrzodkowPustaKsiegaProbantPlec = nullptr;
    QComboBox* DanePrzodkowPustaKsiegaGenerationNum = nullptr;

    // --- Section 1: page and background
    QLineEdit* AdvEditProjektSzerokosc = nullptr;
    QLineEdit* AdvEditProjektWysokosc = nullptr;
    QPushButton* ButtonWybierzFormat = nullptr;
    QMenu* PopupMenuFormat = nullptr;
    QCheckBox* WydrukDwustronny = nullptr;
    QCheckBox* WydrukDwukartkowy = nullptr;
    BackgroundEditor* PageBackground = nullptr;  // "Tło strony"

    // --- Section 2: header and footer
    QComboBox* HeaderLineStyle = nullptr;
    TColourPanel* HeaderLineColor = nullptr;
    QLabel* ImageHeaderLine = nullptr;

    // --- Section 3: title page
    QComboBox* PageTitleIMGType = nullptr;
    QLineEdit* PageTitleIMGFile = nullptr;
    QLineEdit* AdvEditZdjecieWysokosc = nullptr;
    QLineEdit* AdvEditZdjecieOdstep = nullptr;
    QLabel* ImageOrnament = nullptr;

    // --- Section 4: introduction
    QCheckBox* PageCoverInfoAuto = nullptr;
    QCheckBox* PageCoverInfoAddProbantsFamilies = nullptr;
    QPushButton* ButtonWstawTrascWprowadzenia = nullptr;
    QPlainTextEdit* PageCoverInfo = nullptr;
    QLabel* LabelPageCoverInfo = nullptr;

    // --- Section 5: graphic schema
    QWidget* AdvPanelPanelSchematPrzodki = nullptr;
    QWidget* AdvPanelPanelSchematPotomki = nullptr;
    QComboBox* PageSchematGraficznyZdjecia = nullptr;
    QCheckBox* PageSchematGraficznyZdjeciaPokazAvatarPlci = nullptr;
    QCheckBox* PageSchematGraficznyKoloryShowShadowK = nullptr;
    QCheckBox* PageSchematGraficznyKoloryShowShadowM = nullptr;
    std::array<TColourPanel*, 10> SchemaColours{};  // K0-K4, M5-M9

    // --- Section 6: person list
    QComboBox* PageWykazOsobZdjeciaType = nullptr;
    QCheckBox* PageWykazOsobZdjeciaTypeShowAvatar = nullptr;
    QCheckBox* PageWykazOsobShowFamilyPicture = nullptr;
    QComboBox* PageWykazOsobZdjeciaPokolenia = nullptr;

    // --- Section 7: narrative and attribute lines
    QComboBox* CheckBoxPageSchematNarracyjnyPokazZdjecia = nullptr;
    QGroupBox* AdvGroupBoxDaneZdjecia = nullptr;
    QLineEdit* PageSchematNarracyjnyPokazZdjeciaW = nullptr;
    QLineEdit* PageSchematNarracyjnyPokazZdjeciaH = nullptr;
    QCheckBox* PageSchematNarracyjnyPokazZdjeciaShowAvatar = nullptr;
    QCheckBox* PageSchematNarracyjnyPokazZdjeciaAlways = nullptr;
    QCheckBox* PageSchematNarracyjnyPokazZdjeciaPokazRamke = nullptr;
    QCheckBox* PageSchematNarracyjnyZdjeciaPokoleniaOgranicz = nullptr;
    QComboBox* PageSchematNarracyjnyZdjeciaPokoleniaOgraniczLiczbaPok = nullptr;
    QLabel* LabelPokoleniaPierwsze = nullptr;
    QLabel* LabelPokoleniaOstatnie = nullptr;
    QCheckBox* CheckBoxPageSchematNarracyjnyPokazWspolmalzonkow = nullptr;
    QGroupBox* GroupBoxAtrybuty = nullptr;
    std::array<QComboBox*, 5> AtrCombo{};
    std::array<QLineEdit*, 5> AtrEtykieta{};
    std::array<QComboBox*, 5> AtrDotyczy{};
    std::array<QToolButton*, 5> AtrNewLine{};
    std::array<QToolButton*, 5> AtrClear{};
    QLabel* LabelAtrEtykieta = nullptr;
    QLabel* LabelAtrDotyczy = nullptr;
    QLabel* LabelAtrNewLine = nullptr;
    QToolButton* SpeedButton30 = nullptr;
    QComboBox* AdvComboBoxVKAtrSeperator = nullptr;
    QComboBox* AdvComboBoxVKAtrStartEnd = nullptr;
    QCheckBox* VKAtrNameBold = nullptr;

    // --- Section 8: statistics
    std::array<QLineEdit*, 5> StatTitle{};
    std::array<QCheckBox*, 5> StatShow{};

    // --- Section 9: index
    QCheckBox* PageIndeksShowNumeryStron = nullptr;
    QCheckBox* PageIndeksShowNumeryPrzodka = nullptr;

    // --- Section 10: extra pages
    QComboBox* PageDodatkoweStronyNum = nullptr;
    QTreeWidget* ListViewPliki = nullptr;
    QPushButton* ButtonDodajTekst = nullptr;
    QPushButton* ButtonDodajZdjecie = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QPushButton* ButtonZmienNazwe = nullptr;
    QPushButton* ButtonWGore = nullptr;
    QPushButton* ButtonWDol = nullptr;

    // --- Per section: the "Pokaż stronę" box, its panel and the label
    // shown instead for an empty book (null where a section has none).
    std::array<QCheckBox*, 11> SwitchBoxes{};
    std::array<QWidget*, 11> SwitchPanels{};
    std::array<QLabel*, 11> UnavailableLabels{};

    WizardBindings Bindings;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Builder;
    friend class Builder;
    void buildWindow();
    QWidget* buildDataPage();
    QWidget* buildPagePage();
    QWidget* buildHeaderPage();
    QWidget* buildTitlePage();
    QWidget* buildIntroductionPage();
    QWidget* buildSchemaPage();
    QWidget* buildPersonListPage();
    QWidget* buildNarrativePage();
    QWidget* buildStatisticsPage();
    QWidget* buildIndexPage();
    QWidget* buildExtraPagesPage();
    QWidget* sectionPage(int section, const char* pageName, QWidget* content, const char* switchName,
                         const char* panelName, bool GF_WachlarzProjekt::*switchField);
    void buildMenus();

    // The data file and probant group's steps, with this wizard's texts.
    ProbantSource probantSource();
    void forgetProbant();
    // The book has a name but no project file of that name yet.
    bool neverSaved() const;
    void takeProbant(const PickedProbant& picked, bool changed);
    void refreshProbantSuffixes();
    QString spouseWords() const;
    // The project's probant text as the edit shows it, and back.
    QString probantTextShown(const QString& stored);
    QString probantTextStored() const;
    // After a book: the spouse's name once the union is known.
    void refreshShownSpouse();
    void dataSourceToControls();
    void dataSourceFromControls();
    void attributesToControls();
    void attributesFromControls();
    void narrativeLimitToControls();
    void narrativeLimitFromControls();
    void extraPagesFromControls();
    void runVisibilityHandlers();
    bool makeBook(const QString& pdf, bool save);
    void afterBook(bool save);
    bool bookNameSet();
    void addExtraPageRow(int at, const QString& title, const QString& file);

    QString shownSpouse_;             // what the probant edit shows for the spouse; "" none
    int fontTags_ = 0;                // font buttons made so far
    std::vector<QLabel*> cmSuffixes_;  // the " cm" of the centimetre edits
    bool constructed_ = false;        // no handler runs while the controls are made
};

// The program's book wizard (the first one created); null before.
extern TFormSzablonWybor* FormSzablonWybor;

// The PDF of a book project: <PDF folder>/<name>.pdf.
QString BookPdfPath(const QString& projectName);
