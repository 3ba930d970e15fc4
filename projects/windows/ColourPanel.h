#pragma once
#include <QFrame>

// A colour panel of the settings windows: shows a colour (0x00BBGGRR) and
// opens the colour dialog when clicked; the colour stays when the dialog is
// cancelled.
class TColourPanel : public QFrame {
    Q_OBJECT
public:
    explicit TColourPanel(QWidget* parent = nullptr);

    int Colour() const { return colour_; }
    void SetColour(int colour);
    // The click: the colour dialog preset with the panel's colour.
    void ChooseColour();

signals:
    // The user chose a colour in the dialog (not sent by SetColour).
    void ColourChosen();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int colour_ = 0;
};
