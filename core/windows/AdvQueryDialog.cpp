/*
 * Asks for one line of text and reports the outcome as a number. ShowModal first looks for a
 * scripted answerer: with one set, the question goes through the message service, otherwise
 * CreateForm builds a window from the properties and exec runs it. Both ways end in the same
 * codes, 1 for confirmed and 2 for cancelled, and Text is replaced only on 1. The layout is worked
 * out in dialog units, so it grows with the window's font.
 */
#include "core/windows/AdvQueryDialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <memory>

#include "platform/MessageService.h"

namespace {
// The edit never takes more than this, whatever LengthLimit says.
constexpr int kMaxTextLength = 255;
constexpr int kConfirmTag = 10;

// MulDiv's rounding: to the nearest integer, halves away from zero.
int mulDiv(int number, int numerator, int denominator) {
    // The product is formed in 64 bits, because two large ints could overflow before the division
    // brings the value back down.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    // Integer division cuts towards zero, so half the denominator is added with the product's
    // sign: 7 units at a base of 6 give (42 + 2) / 4 = 11, and -7 units give (-42 - 2) / 4 = -11.
    // The denominator must be positive.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Closing the window or pressing Esc answers as the cancel button does.
class QueryForm : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // QDialog's own reject would end with 0, a code that callers of ShowModal do not expect.
    void reject() override { done(2); }
};

// True when a scripted answerer stands in for the real boxes (tests, tools);
// the message service offers no direct query, so the answerer is taken out
// and put straight back.
bool answererInstalled() {
    Msg::Answerer current = Msg::SetAnswerer({});
    // Read before the move below, which may leave `current` empty.
    const bool installed = static_cast<bool>(current);
    Msg::SetAnswerer(std::move(current));
    return installed;
}
}  // namespace

int DialogUnits::X(int units) const { return mulDiv(units, BaseX, 4); }
int DialogUnits::Y(int units) const { return mulDiv(units, BaseY, 8); }

DialogUnits DialogUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return DialogUnits{metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

TAdvQueryDialog::TAdvQueryDialog(QObject* parent) : QObject(parent) {}

QDialog* TAdvQueryDialog::CreateForm(QWidget* parent) const {
    auto* form = new QueryForm(parent);
    form->setObjectName(QStringLiteral("AdvQueryDialogForm"));
    form->setProperty("Tag", Tag);
    form->setWindowTitle(Caption);
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    if (DialogColor.isValid()) {
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, DialogColor);
        form->setPalette(palette);
        form->setAutoFillBackground(true);
    }

    const DialogUnits du = DialogUnitsOf(form->font());
    // The buttons end at 41 + 14 = 55 units, so a height of 63 leaves 8 below them, the same as
    // the left margin.
    form->setFixedSize(du.X(DialogUnitWidth), du.Y(63));

    auto* prompt = new QLabel(Prompt, form);
    prompt->setObjectName(QStringLiteral("LabelPrompt"));
    prompt->move(du.X(8), du.Y(8));
    prompt->adjustSize();

    auto* edit = new QLineEdit(form);
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setGeometry(prompt->x(), du.Y(19), du.X(DialogUnitWidth - 16), edit->sizeHint().height());
    // Zero and negative limits mean 255, a limit of 20 stays 20, and 300 is cut to 255. Set before
    // the text, so a longer Text is shortened when it is filled in.
    edit->setMaxLength(LengthLimit > 0 ? qMin(LengthLimit, kMaxTextLength) : kMaxTextLength);
    edit->setAlignment(EditAlign | Qt::AlignVCenter);
    if (!PasswordChar.isNull())
        edit->setEchoMode(QLineEdit::Password);
    if (ShowHint)
        edit->setToolTip(Hint);
    // The patterns built from this also match an empty text, and the Float one a lone comma or
    // point, so a confirmed answer need not be a number.
    const QString sign = Signed ? QStringLiteral("-?") : QString();
    if (EditType == TEditType::Numeric)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(sign + "\\d*"), edit));
    else if (EditType == TEditType::Float)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(sign + "\\d*[.,]?\\d*"), edit));
    edit->setText(Text);
    edit->selectAll();

    // With the usual width of 180 the half is 90: the confirm button covers units 35 to 85 and the
    // cancel button 95 to 145, evenly about the middle.
    const int half = DialogUnitWidth / 2;
    auto* confirm = new QPushButton(Tag == kConfirmTag ? QStringLiteral("Zapisz") : QStringLiteral("Zmień"), form);
    confirm->setObjectName(QStringLiteral("ButtonOK"));
    confirm->setGeometry(du.X(half - 55), du.Y(41), du.X(50), du.Y(14));
    confirm->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), form);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setGeometry(du.X(half + 5), du.Y(41), du.X(50), du.Y(14));
    cancel->setAutoDefault(false);
    QObject::connect(confirm, &QPushButton::clicked, form, [form] { form->done(1); });
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->done(2); });

    // Needs the fixed size set above, since the centre of the form's own rectangle is what gets
    // subtracted.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->move(screen->availableGeometry().center() - form->rect().center());
    edit->setFocus();
    return form;
}

int TAdvQueryDialog::ShowModal() {
    if (answererInstalled()) {
        bool accepted = false;
        const QString answer = Msg::AskText(Caption, Prompt, Text, &accepted);
        if (!accepted)
            return 2;
        Text = answer;
        return 1;
    }
    std::unique_ptr<QDialog> form(CreateForm());
    const int result = form->exec();
    // The edit is found by the object name CreateForm gave it, and its text is copied out before
    // the form is destroyed on return.
    if (result == 1)
        Text = form->findChild<QLineEdit*>(QStringLiteral("Edit"))->text();
    return result;
}
