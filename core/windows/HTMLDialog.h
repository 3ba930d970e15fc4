#pragma once
#include <QDialog>

class QTextBrowser;

// A modal preview of a text as HTML, with "Ok" (result 1) and "Cancel"
// (result 2).
class THTMLDialog : public QDialog {
    Q_OBJECT
public:
    explicit THTMLDialog(QWidget* parent = nullptr);

    void SetHTML(const QString& html);
    QString HTML() const;

    QTextBrowser* Browser = nullptr;

protected:
    // Esc and the window's close button answer as "Cancel".
    void reject() override { done(2); }
};
