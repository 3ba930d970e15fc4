#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Tells the user that the relatives tree needs the Graphviz package and
// downloads and unpacks it into the data root on request.
class TFormAskForDownloadGraphiviz : public QDialog {
    Q_OBJECT
public:
    explicit TFormAskForDownloadGraphiviz(QWidget* parent = nullptr);

    // The main window's offer when `dot` is missing: the package address,
    // the target folder (the data root) and GraphvizDotPath, shown modally.
    static void ShowForMissingDot(const QString& packageUrl, const QString& targetFolder);

    // Where the package comes from and goes to, and where `dot` must be once
    // it is unpacked; the folder is put into the text.
    void SetPackage(const QString& packageUrl, const QString& targetFolder, const QString& dotPath);

    // "Pobierz": downloads and unpacks; closes with OK when `dot` is there,
    // otherwise reports the error and stays open for another try.
    void Button3Click();

    QString PackageUrl;
    QString TargetFolder;
    QString DotPath;

    QLabel* HTMLabel1 = nullptr;
    QPushButton* Button3 = nullptr;  // "Pobierz"
    QPushButton* Button2 = nullptr;  // "Anuluj"
    QLabel* LabelPakietZostalPobrany = nullptr;
    QLabel* LabelBladPodczasPobieraniaPakietu = nullptr;

    // The dialog's text with "#FOLDER#" in place of the target folder.
    static QString HtmlTemplate();

private:
    void fitHeight();
};
