#pragma once
#include <QPushButton>

// A push button that keeps a clear margin between its caption and its
// frame. The usual style sizes a button to leave only a few pixels on each
// side, so on an X display a caption such as "Zmień nazwę" touches the frame
// and reads as clipped. The margin follows the button's font and whatever
// caption it is given, so a caption of any language fits.
class PaddedButton : public QPushButton {
public:
    explicit PaddedButton(const QString& text, QWidget* parent = nullptr);

    // The room left between the caption and each side of the frame.
    int SideMargin() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
