/*
 * Lets the user edit a title and a block of plain text, and hands both back as fields of the
 * window. A caller loads them with SetText, shows the window, then reads Applied, ResultText and
 * ResultTitle. Closing goes through done, which asks about unapplied changes and can refuse to
 * close. Text comes out with CR LF line ends, while the memo itself works with bare LF.
 */
#include "projects/windows/FormPoleTekstowe.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/windows/WindowCaptions.h"
#include "platform/MessageService.h"

TFormPoleTekstowe* FormPoleTekstowe = nullptr;

TFormPoleTekstowe::TFormPoleTekstowe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPoleTekstowe"));
    setWindowTitle(QStringLiteral("Dane tekstowe"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(QStringLiteral("Tytuł"), this);
    titleRow->addWidget(titleLabel);
    AdvEditTytul = new QLineEdit(this);
    AdvEditTytul->setObjectName(QStringLiteral("AdvEditTytul"));
    titleLabel->setBuddy(AdvEditTytul);
    titleRow->addWidget(AdvEditTytul, 1);
    layout->addLayout(titleRow);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(Memo1);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->addAction(QStringLiteral("Wytnij"), Memo1, &QPlainTextEdit::cut);
    menu->addAction(QStringLiteral("Kopiuj"), Memo1, &QPlainTextEdit::copy);
    menu->addAction(QStringLiteral("Wklej"), Memo1, &QPlainTextEdit::paste);
    // textCursor() returns a copy, but the copy edits the same document, so the selection really
    // goes. Unlike cut, this leaves the clipboard alone.
    menu->addAction(QStringLiteral("Usuń"), Memo1, [this] { Memo1->textCursor().removeSelectedText(); });
    menu->addSeparator();
    QAction* selectAll = menu->addAction(QStringLiteral("Zaznacz wszystko"), Memo1, &QPlainTextEdit::selectAll);
    selectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            item->setObjectName(MenuItemName(item->text()));
    // The signal gives the point in the memo's own coordinates, while popup() expects screen
    // coordinates.
    connect(Memo1, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(Memo1->mapToGlobal(at)); });
    layout->addWidget(Memo1, 1);

    // Never shown by this code: the hidden label only stores the question that done asks.
    LabelKomSaveZmiany = new QLabel(QStringLiteral("Wprowadzono zmiany. Czy chcesz je zapisać?"), this);
    LabelKomSaveZmiany->setObjectName(QStringLiteral("LabelKomSaveZmiany"));
    LabelKomSaveZmiany->setVisible(false);
    LabelKomUwaga = new QLabel(QStringLiteral("Uwaga!"), this);
    LabelKomUwaga->setObjectName(QStringLiteral("LabelKomUwaga"));
    LabelKomUwaga->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);  // Enter makes a new line in the memo
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormPoleTekstowe::Memo1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormPoleTekstowe::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });

    resize(640, 480);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The first window created becomes the shared one; the destructor resets the pointer only for
    // that window.
    if (!FormPoleTekstowe)
        FormPoleTekstowe = this;
}

TFormPoleTekstowe::~TFormPoleTekstowe() {
    if (FormPoleTekstowe == this)
        FormPoleTekstowe = nullptr;
}

void TFormPoleTekstowe::SetText(const QString& text, const QString& title) {
    Memo1->clear();
    SourceText = text;
    AdvEditTytul->setText(title);
    // Line ends are brought to one form before the memo gets them. "a\nb" goes to CR LF and back
    // to "a\nb"; a mixed text skips the first step, and its CR LF pairs become LF beside the lone
    // ones.
    QString shown = text;
    if (!shown.contains(QLatin1String("\r\n")))
        shown.replace('\n', QLatin1String("\r\n"));
    // The memo keeps lines; CR LF is how its text comes back out.
    Memo1->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Must follow setPlainText(), which emits textChanged and so runs Memo1Change; cleared
    // earlier, the flag could be set again by the loading itself.
    Modified = false;
    Applied = false;
}

QString TFormPoleTekstowe::MemoText() const {
    // toPlainText() separates lines with LF only, so each becomes exactly one CR LF: "a\nb" comes
    // out as "a\r\nb".
    return Memo1->toPlainText().replace('\n', QLatin1String("\r\n"));
}

void TFormPoleTekstowe::apply() {
    Applied = true;
    ResultText = MemoText();
    ResultTitle = AdvEditTytul->text();
    // Clearing the flag keeps done from asking about changes that have just been taken over.
    Modified = false;
}

void TFormPoleTekstowe::BitBtn1Click() {
    apply();
    done(1);
}

void TFormPoleTekstowe::done(int result) {
    // "Zastosuj" arrives here with the flag already cleared and closes at once. "Zamknij" and
    // Escape get the question if there are edits. Answering Yes applies the edits but keeps the
    // caller's result, so after "Zamknij" the code is still 2; Applied, not the result, tells
    // whether the text was taken.
    if (Modified) {
        switch (Msg::AskYesNoCancel(LabelKomSaveZmiany->text())) {
        case Msg::Yes:
            apply();
            break;
        case Msg::No:
            break;
        default:
            return;  // the window stays open with the edits
        }
    }
    QDialog::done(result);
}

void TFormPoleTekstowe::FormActivate() {
    // A hidden or disabled memo is skipped, as it could not take the focus now.
    if (Memo1->isEnabled() && Memo1->isVisible())
        Memo1->setFocus();
}

void TFormPoleTekstowe::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}
