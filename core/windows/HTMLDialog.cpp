/*
 * Builds a small dialog around a rich-text browser: the constructor creates the view and its two
 * buttons, after which SetHTML fills the view and HTML reads it back.
 */
#include "core/windows/HTMLDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

THTMLDialog::THTMLDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HTMLDialog"));
    setWindowTitle(QStringLiteral("HTML Preview"));
    auto* layout = new QVBoxLayout(this);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HTMLView"));
    // Links in a preview are only shown, never followed.
    Browser->setOpenLinks(false);
    layout->addWidget(Browser);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The results are 1 and 2, so "Cancel" is not QDialog::Rejected (0); a caller has to compare
    // with 1, since both values test as true.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    resize(640, 420);
}

void THTMLDialog::SetHTML(const QString& html) { Browser->setHtml(html); }

// Qt writes the document out anew, so this is a full HTML page and not the string given to
// SetHTML.
QString THTMLDialog::HTML() const { return Browser->toHtml(); }
