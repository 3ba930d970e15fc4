#pragma once
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class TAdvQueryDialog;
class TFormTranslatorEdytor;

// The main window: the project manager. Its constructor runs the start-up
// (edition, texts, settings, folders); its first activation finishes it.
class TFormManager : public QMainWindow {
    Q_OBJECT
public:
    // `commandLine` holds the program's arguments after the program name.
    explicit TFormManager(const QStringList& commandLine = {}, QWidget* parent = nullptr);
    ~TFormManager() override;

    void SetupFoldersAndSettings();
    bool SetDataFolders(const QString& root);
    void ExchangeProgramSettings(bool read);
    void SetLanguage(const QString& code);
    void RefreshTexts();
    void FormActivate();
    void LogLine(const QString& a, const QString& b);
    void Zakoncz();

    // --- Translator tools (menu "Tłumaczenia")
    // A language item: its caption, trimmed and upper-cased, is the code.
    void ZmienJezyk(const QString& caption);
    // Window captions keep their Polish texts; a new language reaches the
    // texts looked up at the moment of use and those RefreshTexts sets, and
    // Qt's own dialogs and buttons through Qt's translations.
    void ApplyInterfaceLanguage();
    void Button1Click();   // "Generuj"
    void Button2Click();   // "Make Auto - translate"
    void Edytor1Click();   // "Edytor"

    // --- Help menu
    // With a sender (the window's first activation) the periodic update
    // check; without one the update page opens at once.
    void Sprawdczyjestnowawersjaprogramu1Click(QObject* sender);
    void Sprawdz();                      // "Sprawdź, czy jest nowa wersja programu"
    void Wywietlpomoc1Click();           // "Pomoc do programu" (UQ, QJ)
    void Pomocdoprogramuonline1Click();  // "Pomoc do programu (online)" (ZT, YV)
    void Oprogramie1Click();             // "O programie"

    // --- Project and PDF lists, project commands
    // Refills both lists; the project file `chosenProject`, when listed, is
    // the project list's chosen row.
    void RefreshLists(const QString& chosenProject = QString());
    // Running numbers in "LP" and the sort mark of the sorted column.
    void UpdateSortMarks(QTreeWidget* list, int sortParameter);
    void ListViewProjektyColumnClick(int column);
    void ListViewPDFColumnClick(int column);
    // The buttons of a list are enabled exactly while it has a selection.
    // A button that goes off while it has the focus hands it to "Nowy": the
    // focus never falls to a list, which would choose its first row itself.
    void ListViewProjektySelectItem();
    void ListViewPDFSelectItem();
    void AdvGlowButtonNowyProjektClick();  // "Nowy"
    void AdvGlowButtonOtworzClick();       // "Otwórz", double click on a project
    void Otwrz1Click();                    // menu "Otwórz zapisany projekt..." (UQ, QJ)
    bool ChooseProjectFile();
    // The edition's project window, then the lists; the project just worked
    // on in the window (saved under its name, else the file it was opened
    // from) is the project list's chosen row, with the focus.
    void ShowEditionWizard();
    void AdvGlowButtonUsunClick();       // "Usuń" of the projects
    void ZmienNazweProjektu();           // "Zmień nazwę"
    void AdvGlowButtonPDFOtworzClick();  // "Pokaż", double click on a PDF
    void AdvGlowButtonPDFUsunClick();    // "Usuń" of the PDF files
    void TimerAutoCreateProjectTimer();  // the command line, 200 ms after start
    void Ustawienia();                   // menu "Ustawienia programu..."

    // The edition's own project windows, set by the program entry when they
    // exist: the relatives-tree settings window (ZT), the ancestors-chart
    // editor (YV) and the book settings wizard (UQ, QJ). Each works on the
    // global project, shown modally, and saves it itself.
    static std::function<void()> RelativesTreeWindow;
    static std::function<void()> AncestorsChartWindow;
    static std::function<void()> BookWizardWindow;

    // Shown when edition ZT finds no dot program at its first activation;
    // handed the package address and the target folder.
    static std::function<void(const QString& url, const QString& folder)> GraphvizDownloadDialog;

    bool PierwszaAktywacja = true;
    bool TranslatorMode = false;
    QStringList CommandLine;
    int SortProjekty = 11;  // 1/2 date/name ascending, 11/12 descending
    int SortPDF = 11;
    QStringList ParametryLinii{QString(), QString(), QString(), QString(), QString()};
    QString OpenedProjectFile;  // the file the project shown was opened from; "" for a new one

    // Window parts that later steps and tests reach.
    QLabel* LabelProjekty = nullptr;
    QLabel* LabelPDF = nullptr;
    QTreeWidget* ListViewProjekty = nullptr;
    QTreeWidget* ListViewPDF = nullptr;
    QPushButton* AdvGlowButtonNowyProjekt = nullptr;
    QPushButton* AdvGlowButtonOtworz = nullptr;
    QPushButton* AdvGlowButtonUsun = nullptr;
    QPushButton* AdvGlowButtonZmien = nullptr;
    QPushButton* AdvGlowButtonPDFOtworz = nullptr;
    QPushButton* AdvGlowButtonPDFUsun = nullptr;
    QTimer* TimerAutoCreateProject = nullptr;
    TAdvQueryDialog* AdvQueryDialog1 = nullptr;  // "Zmiana nazwy projektu"
    QPlainTextEdit* MemoLog = nullptr;
    QLabel* HTMLabelPoradnikFilmowy = nullptr;
    QMenu* LangMenu = nullptr;
    QAction* ActionOtworz = nullptr;
    QAction* ActionPomoc = nullptr;
    QAction* ActionPomocOnline = nullptr;
    QAction* Autotranslate1 = nullptr;
    QAction* Edytor1 = nullptr;
    QLabel* Label1 = nullptr;             // counter of "Make Auto - translate"
    QProgressBar* ProgressBar1 = nullptr;  // its progress
    TFormTranslatorEdytor* FormTranslatorEdytor = nullptr;  // made on first use

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    void buildProjectPanels(class QVBoxLayout* layout);
    void fillList(QTreeWidget* list, const QString& folder, const QString& extension, int sortParameter);
    void columnClick(QTreeWidget* list, int column, int& sortParameter);
    void enableListButtons(const QList<QPushButton*>& buttons, bool enabled);
    void buildTranslatorMenu();
    void checkGraphviz();
    // The data folders in the data root, or in a folder the user chooses
    // when they cannot be made there; false when he chose none (he is told
    // that the program ends).
    bool settleDataFolders();
};
