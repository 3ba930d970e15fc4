#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The text editor "Dane tekstowe": a modal editor of a titled plain text
// (the extra text pages of a book). SetText hands a text in; after the
// window has closed the caller reads Applied, ResultText and ResultTitle.
// Closing with unapplied edits asks whether to keep them.
class TFormPoleTekstowe : public QDialog {
    Q_OBJECT
public:
    explicit TFormPoleTekstowe(QWidget* parent = nullptr);
    ~TFormPoleTekstowe() override;

    void SetText(const QString& text, const QString& title);
    void BitBtn1Click();  // "Zastosuj"
    void Memo1Change() { Modified = true; }
    void FormActivate();
    // Every way of closing ("Zamknij", Escape, the close box, "Zastosuj")
    // passes here: FormClose.
    void done(int result) override;

    // The memo's text with CR LF line ends.
    QString MemoText() const;

    QString SourceText;
    bool Modified = false;
    bool Applied = false;
    QString ResultText;
    QString ResultTitle;

    QLineEdit* AdvEditTytul = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Zastosuj"
    QPushButton* BitBtn2 = nullptr;  // "Zamknij"
    QLabel* LabelKomSaveZmiany = nullptr;
    QLabel* LabelKomUwaga = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void apply();
};

// The program's text editor (the first one created); null before.
extern TFormPoleTekstowe* FormPoleTekstowe;
