#pragma once
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;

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

    // Shown when edition ZT finds no dot program at its first activation;
    // handed the package address and the target folder.
    static std::function<void(const QString& url, const QString& folder)> GraphvizDownloadDialog;

    bool PierwszaAktywacja = true;
    bool TranslatorMode = false;
    QStringList CommandLine;

    // Window parts that later steps and tests reach.
    QLabel* LabelProjekty = nullptr;
    QLabel* LabelPDF = nullptr;
    QTreeWidget* ListViewProjekty = nullptr;
    QTreeWidget* ListViewPDF = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    QLabel* HTMLabelPoradnikFilmowy = nullptr;
    QMenu* LangMenu = nullptr;
    QAction* ActionOtworz = nullptr;
    QAction* ActionPomoc = nullptr;
    QAction* ActionPomocOnline = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    void checkGraphviz();
};
