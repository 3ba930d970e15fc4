#pragma once
#include <QDialog>
#include <vector>

#include "core/LangGroups.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class THTMLDialog;

// The translator's window: works through the language table group by group
// (all messages, then the captions of each window), shows the Polish text
// beside the translation, saves a translation as checked or unchecked and
// writes the table back to its file with a string-resource export of the
// Polish texts. Shown modally from the main window's translation menu;
// created once and kept for the run.
class TFormTranslatorEdytor : public QDialog {
    Q_OBJECT
public:
    // Works on `lang`, the program's language manager.
    explicit TFormTranslatorEdytor(XJ_LangManager& lang, QWidget* parent = nullptr);
    ~TFormTranslatorEdytor() override;

    // The state mark of a translated row of the item list.
    static constexpr int TranslatedMark = 10;

    void LoadGroups();
    void ShowGroup(int row);
    void ShowItem(int row, bool selecting);
    void SaveItem(bool translated);
    // Writes the table to its file and the export beside it. False when
    // either could not be written (the user has been told).
    bool SaveAll();
    void Preview(QPlainTextEdit* memo);

    // Where SaveAll writes the string-resource export: "text.xml" beside the
    // table file (the settings folder when the table has no file).
    QString ExportFile() const;

    const std::vector<XJ_LangObject>& Groups() const { return Groups_; }

    // Language shown and written ("EN", "DE" or "ES"), taken from the
    // language list when the groups were loaded.
    QString Jezyk = QStringLiteral("EN");
    int AktualnaGrupa = -1;
    int AktualnyWpis = -1;

    // Top bar
    QPushButton* ButtonZapiszZmiany = nullptr;
    QPushButton* ButtonWczytajGrupy = nullptr;
    QComboBox* ComboBoxJezyk = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    // Left: groups and overall progress
    QTreeWidget* ListViewGrupy = nullptr;
    QProgressBar* ProgressBarPostep = nullptr;
    // Right: group title, filter, edit panel and the group's texts
    QLabel* LabelGrupa = nullptr;
    QComboBox* ComboBoxFiltr = nullptr;
    QWidget* PanelEdycja = nullptr;
    QLabel* LabelKlucz = nullptr;
    QPlainTextEdit* MemoOryginal = nullptr;
    QPlainTextEdit* MemoTlumaczenie = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZapiszDalej = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonPrev = nullptr;
    QPushButton* ButtonZapiszNieprzetlumaczony = nullptr;
    QPushButton* ButtonPreviewOriginal = nullptr;
    QPushButton* ButtonPreviewTranslation = nullptr;
    QTabWidget* PageControlWpisy = nullptr;
    QTreeWidget* ListViewWpisy = nullptr;
    THTMLDialog* HTMLDialog = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    void zapiszClick();
    void zapiszNieprzetlumaczonyClick();
    void zapiszDalejClick();
    void nextClick();
    void prevClick();
    void itemSelected();
    void paintGroupRow(QTreeWidgetItem* row, const XJ_LangObject& group);
    void updateProgress();
    QString currentKey() const;

    XJ_LangManager& Lang_;
    std::vector<XJ_LangObject> Groups_;
    bool Selecting_ = false;
};
