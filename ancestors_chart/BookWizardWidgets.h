#pragma once
#include <QComboBox>
#include <QLabel>
#include <QWidget>

class TFormSzablonWybor;

// Small controls of the book wizard.

// The background preview: paints the project's page background as the
// wizard's current choice makes it.
class TPaintBoxTlo : public QWidget {
    Q_OBJECT
public:
    TPaintBoxTlo(TFormSzablonWybor* wizard, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFormSzablonWybor* wizard_;
};

// A texture tile's picture: the texture's small preview; a click selects the tile.
class TTextureTilePicture : public QLabel {
    Q_OBJECT
public:
    TTextureTilePicture(int texture, QWidget* parent);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An attribute combo of the narrative: its list is filled from the
// genealogy model's attribute names the first time it opens.
class TAttributeCombo : public QComboBox {
    Q_OBJECT
public:
    TAttributeCombo(TFormSzablonWybor* wizard, QWidget* parent);
    // Fills the list when it is still empty.
    void FillOnce();
    void showPopup() override;
};

// The texts shown for the attribute names: "LABEL_ATR_" + the upper-cased
// name from the language table, or "[#POLE_n#]" for the user fields.
QString AttributeDisplayText(const QString& attributeName);

// A texture's picture file for small previews: IMG/Texture<n+1>.preview when
// it exists, else the .jpg.
QString TexturePreviewPath(int texture);

// The illustration of the generation options: 0 generations aligned and one
// empty generation added, 1 aligned only, 2 one added only, 3 neither.
class QPixmap;
QPixmap GenerationIllustration(int picture);
