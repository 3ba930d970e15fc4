#pragma once
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QPainter;
class QPushButton;
class QRect;
class QToolButton;
class QWidget;
class SettingsGrid;
class TColourPanel;
struct GF_Tlo;

// The page background of a settings window (the book wizard, the chart
// settings): the kind ("kolor", "dwa kolory", "tekstura", "brak"), the two
// colours and their swap, the gradient, the texture tiles with the user's own
// picture ("..."), and beside them the preview, which the screen view paints.
// The chart's one also has the colour under a PNG texture and the mask over
// the background ("Widoczność tła" and its colour), which the books do not
// use. Each change writes the background into the program's project at once
// (the preview and the chart read it there) and is reported by Changed.
class BackgroundEditor : public QObject {
    Q_OBJECT
public:
    struct Look {
        // The captions of the rows: kind, colours, gradient, texture.
        QString Kind, Colours, Gradient, Texture;
        bool ChartRows = false;  // the PNG colour and the mask rows
        int PreviewWidth = 0, PreviewHeight = 0;
    };

    // The rows go into `grid`, whose page stands in `group` on the left of
    // the preview.
    BackgroundEditor(QGroupBox* group, SettingsGrid& grid, const Look& look, QObject* parent);

    // The background into the controls, without a change reported.
    void ToControls(const GF_Tlo& tlo);
    // The controls into the background. The texture is written only while a
    // tile is selected, its own file only with the own tile.
    void ToProject(GF_Tlo& tlo) const;

    // The kind or the gradient changed: the rows the kind uses show, the
    // background goes to the project and the preview repaints.
    void AdvComboTloTypeChange();
    // The background into the program's project, the preview repainted.
    void UpdateBackgroundPreview();
    // A picture tile (tags 100-103): selects it and forgets the own file.
    void TextureTileClick(int tag);
    // "...": the user's own picture, looked for first among the program's
    // backgrounds (IMG/Backgrounds); the own tile (123) then is selected.
    void OwnTextureClick();
    void SwapColoursClick();  // "Zamień kolory"
    // The tag of the selected tile (100-103, 123); -1 when none is.
    int SelectedTextureTag() const;
    // The preview's picture over the box: the base (white, or the chart's
    // PNG colour), the background, its grey outline and the chart's mask.
    void Paint(QPainter& painter, const QRect& box) const;

    QString OwnTextureFile;

    QComboBox* AdvComboTloType = nullptr;
    TColourPanel* PanelKolor1 = nullptr;
    TColourPanel* PanelKolor2 = nullptr;
    QPushButton* ButtonZamienKolory = nullptr;
    QComboBox* AdvComboBoxTloGradientType = nullptr;
    QWidget* PanelTextury = nullptr;
    std::vector<QFrame*> TextureTiles;  // tags 100-103 and 123
    QToolButton* ButtonWlasnaTekstura = nullptr;
    TColourPanel* PanelKolorTla = nullptr;     // chart only
    QComboBox* AdvComboBoxMaska = nullptr;     // chart only
    TColourPanel* PanelMaskaKolor = nullptr;   // chart only
    QWidget* PaintBoxTlo = nullptr;

signals:
    // The user changed the background.
    void Changed();

private:
    void selectTextureTile(int tag);
    void changed();

    bool chartRows_ = false;
    bool loading_ = false;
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
