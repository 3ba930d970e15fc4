#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QDialog;

// Asks for one line of text in a small modal window: a prompt, an edit
// prefilled with `Text` and the buttons "Zmień" ("Zapisz" when `Tag` is 10)
// and "Anuluj". The window is built afresh on every ShowModal from the
// properties, so one object serves any number of questions. Sizes are in
// dialog units of the window's font.
class TAdvQueryDialog : public QObject {
    Q_OBJECT
public:
    enum class TEditType { String, Numeric, Float };

    explicit TAdvQueryDialog(QObject* parent = nullptr);

    // 1 when the user confirmed (Text then holds the entered text), 2 when
    // cancelled (Text unchanged). Under a scripted answerer the question
    // goes through the message service instead of a window.
    int ShowModal();

    // The window ShowModal shows, laid out and filled but not shown; the
    // caller owns it.
    QDialog* CreateForm(QWidget* parent = nullptr) const;

    QString Caption;
    QString Prompt;
    QString Text;
    int DialogUnitWidth = 180;
    QColor DialogColor;  // invalid: the window keeps its usual colour
    int Tag = 0;
    // Copied to the edit field.
    TEditType EditType = TEditType::String;
    bool Signed = false;  // numbers may take a minus sign
    Qt::Alignment EditAlign = Qt::AlignLeft;
    int LengthLimit = 0;  // 0: only the window's own limit of 255 characters
    QChar PasswordChar;   // null: the text is shown
    QString Hint;
    bool ShowHint = false;
    const QString Version = QStringLiteral("1.0.1.0");
};

// Dialog units in pixels: the horizontal base is the average width of the
// 52 letters A-Z and a-z (integer division), the vertical base the font's
// height; one horizontal unit is a quarter, one vertical unit an eighth of
// its base, rounded as MulDiv rounds.
struct DialogUnits {
    int BaseX = 0;
    int BaseY = 0;
    int X(int units) const;
    int Y(int units) const;
};
DialogUnits DialogUnitsOf(const QFont& font);
