#pragma once
#include <QDialog>
#include <QElapsedTimer>

#include "book/BookBuilder.h"

class QLabel;
class QProgressBar;

// "Generowanie księgi": how far the book being made is, over the book
// wizard. The book is made on the program's one thread; each report of its
// progress lets waiting events through, so that the windows stay painted.
// Once the work has taken longer than ShowAfterMs the window shows the step
// (the section being drawn, the file being written) and the pages so far;
// while it shows, no other window of the program takes clicks or keys, and
// it cannot be closed until the work ends.
class TFormGenerowanieKsiegi : public QDialog {
    Q_OBJECT
public:
    explicit TFormGenerowanieKsiegi(QWidget* parent = nullptr);

    // One book: Start before the work, Report as it goes, Finish after it.
    void Start();
    void Report(const BookProgress& progress);
    void Finish();
    bool Working() const { return working_; }
    // Escape and the close box wait for the book.
    void reject() override;

    // How long a book works before the window shows (tests show it at once).
    static int ShowAfterMs;

    QLabel* LabelInfo = nullptr;
    QLabel* LabelEtap = nullptr;    // the step
    QLabel* LabelStrony = nullptr;  // the pages so far
    QProgressBar* ProgressBarZapis = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showProgress(const BookProgress& progress);

    QElapsedTimer clock_;  // since Start
    QElapsedTimer pumped_;  // since events were last let through
    QString step_;          // the step last let through
    bool working_ = false;
};

// The words of a step of a book's progress ("schema", "save", ...).
QString BookProgressStepText(const QString& step);
