#pragma once
#include <QDialog>

#include "relatives_tree/TreeGeneration.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// "Relavo - Podsumowanie": the generation window of a relatives tree. The
// settings window requests a run and shows it modally; its activation
// starts the run from a 300 ms timer, the status panel shows the steps and
// "Przerwij" stops the run at its next progress point. When the run ends
// the summary of the chart and the print shows, with "Pokaż wydruk (PDF)"
// and "Zamów wydruk..."; a failed or stopped run closes the window. The run
// itself is TreeGeneration.
class TFormGenerowaniePDF : public QDialog {
    Q_OBJECT
public:
    explicit TFormGenerowaniePDF(QWidget* parent = nullptr);
    ~TFormGenerowaniePDF() override;

    void RequestGeneration() { UruchomienieZlecone = true; }
    bool GenerateTree();
    void ShowStep(int step);

    void FormActivate();
    void TimerGenerowanieStartTimer();
    void TimerKoniecTimer();
    void ButtonPrzerwijClick();
    void AdvGlowButtonAnulujClick() { done(QDialog::Rejected); }
    void AdvGlowButtonPokazClick();
    void ZamowWydruk();

    // What a print order of the last PDF may not be: the message, or "" when
    // it may be ordered (fit mode 0 cannot, nor a print above 1800 cm).
    QString PrintOrderRefusal() const;

    // The print-order window, opened with the PDF, its print length and an
    // empty size text. Set by the program; without one nothing opens.
    static std::function<void(const QString& pdf, int lengthCm)> PrintOrderWindow;

    bool UruchomienieZlecone = false;
    TreeGeneration Przebieg;

    // --- Controls
    QWidget* PanelKlienta = nullptr;
    QLabel* WskaznikPostepu = nullptr;  // the circular indicator
    QGroupBox* AdvGroupBoxPodsumowanieDrzewo = nullptr;
    QGroupBox* AdvGroupBoxPodsumowanieWydruk = nullptr;
    QLabel* AdvEditProbant = nullptr;
    QLabel* LabelNajstarszaOsoba = nullptr;
    QLabel* LabelNajmlodszaOsoba = nullptr;
    QLabel* LabelSzerokosc = nullptr;
    QLabel* LabelWysokosc = nullptr;
    QLabel* LabelSkala = nullptr;
    QLabel* AdvEditLiczbaOsob = nullptr;
    QLabel* AdvEditLiczbaKobietMen = nullptr;
    QLabel* AdvEditLiczbaZyjacychZmarlych = nullptr;
    QLabel* AdvEditMinimalnyRokUrodzenia = nullptr;
    QLabel* LabelLiczbaPrzejscPomiedzyPokoleniami = nullptr;
    QLabel* AdvEditTypDrzewa = nullptr;
    QLabel* AdvEditLiczbaPokolen = nullptr;
    QLabel* LabelNazwaPlikuPDF = nullptr;
    QWidget* PanelKomunikaty = nullptr;
    QLabel* LabelKomunikatyTxt = nullptr;
    QProgressBar* ProgressBarKom = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;
    QWidget* PanelPrzyciski = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;
    QPushButton* AdvGlowButtonPokaz = nullptr;
    QPushButton* AdvGlowButtonZamowWydruk = nullptr;
    QLabel* LabelZmienUstawienieWysokosciWydruku = nullptr;
    QLabel* LabelwydrukMusibycMniejszyNiz18m = nullptr;
    QLabel* LabelBladZapisuPliku = nullptr;
    QTimer* TimerGenerowanieStart = nullptr;
    QTimer* TimerKoniec = nullptr;
    QTimer* TimerAnimacja = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    void showSummary();
    void growToShowValuesWhole();
    bool mayClose() const;
};

// The program's generation window (the first one created); null before.
extern TFormGenerowaniePDF* FormGenerowaniePDF;
