#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// The print-order window: shows the price of printing a chart PDF on the
// maker's plotter, takes the user's two consents and sends the order. The
// work is in relatives_tree/PrintOrder.h; the window only shows it.
class TFormZlecenieWydruku : public QDialog {
    Q_OBJECT
public:
    explicit TFormZlecenieWydruku(QWidget* parent = nullptr);

    // Opens the window modally for one chart PDF. `lengthCm` is the print's
    // length (also the order's size); a non-empty `sizeText` describes the
    // print's width and height and is shown instead of the length.
    static void ShowForPdf(const QString& pdfPath, int lengthCm, const QString& sizeText = QString(),
                           QWidget* parent = nullptr);

    // Fills the window for one order; the next showing asks for the prices.
    void Prepare(const QString& path, int length, const QString& sizeText);

    void FormActivate();
    void Timer1Timer();
    void HTMLCheckBoxZgoda1Click();
    void ButtonZamowWydrukClick();
    void ButtonZamknijClick();
    void PokazPlikPDF();
    // Closing is refused while the prices are fetched or an order is sent.
    bool FormCloseQuery() const;

    // Rounded half away from zero, in the user's number format.
    static QString FormatAmount(double value, int decimals);

    // Window parts that tests reach.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QGroupBox* AdvGroupBox1 = nullptr;
    QLabel* LabelDlugosc = nullptr;
    QLabel* LabelRozmiar = nullptr;
    QLabel* LabelSzerokosc = nullptr;
    QLabel* LabelKosztWydruku = nullptr;
    QLabel* LabelTuba = nullptr;
    QLabel* LabelKosztWysylki = nullptr;
    QLabel* LabelKosztCalosc = nullptr;
    QCheckBox* HTMLCheckBoxZgoda1 = nullptr;
    QCheckBox* HTMLCheckBoxZgoda2 = nullptr;
    QLabel* HTMLabelInfo = nullptr;
    QLabel* HTMLabelLink = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButtonPokazPlikPDF = nullptr;
    QPushButton* ButtonZamowWydruk = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    QWidget* AdvCircularProgress1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    QCheckBox* addConsent(QWidget* parent, const QString& name, const QString& html);
    void showPrices();
    void openLink(const QString& link);

    bool activationPending_ = false;
    bool uploading_ = false;
    QString sizeText_;
    int printLength_ = 0;
    QString pdfPath_;
};
