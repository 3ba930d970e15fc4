#pragma once
#include <QImage>
#include <QWidget>

class QLabel;

// The picture holder: never shown; carries the preview pictures of the
// header lines ("linia graficzna #1" to "#3": ImageLine1-3) and of the
// title ornaments ("Motyw #1" to "#7": ImageOrnament1-7) that the settings
// windows copy into their own preview images. Made from the program's
// template pictures at their preview sizes; a picture that cannot be read
// is transparent.
class TFormIMG : public QWidget {
    Q_OBJECT
public:
    explicit TFormIMG(QWidget* parent = nullptr);
    ~TFormIMG() override;

    // The picture of that name ("ImageLine2", "ImageOrnament5"); a null
    // image for any other name.
    QImage Picture(const QString& name) const;
    // The header line style (2 to 4: "linia graficzna #1" to "#3") and the
    // ornament number (1 to 7) to their picture names; "" otherwise.
    static QString LinePictureName(int lineStyle);
    static QString OrnamentPictureName(int ornament);
};

// The program's picture holder (the first one created); null before.
extern TFormIMG* FormIMG;
