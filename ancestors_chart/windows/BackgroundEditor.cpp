/*
 * Keeps three things in step: the controls of the background rows, the GF_Tlo of the program's
 * project and the preview beside the rows. A change by the user runs from a handler to
 * UpdateBackgroundPreview, which writes all the controls into the project and asks for a repaint,
 * and then to changed, which tells the owner. ToControls goes the other way and sets loading_
 * meanwhile, so that no handler writes a half-filled background back. The chosen texture lives in
 * the "Selected" property of the tiles, and the path of the user's own picture in OwnTextureFile.
 */
#include "ancestors_chart/windows/BackgroundEditor.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ancestors_chart/GFView.h"
#include "ancestors_chart/windows/SettingsGrid.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/windows/PaddedButton.h"
#include "platform/Paths.h"
#include "projects/windows/ColourPanel.h"
#include "projects/GFTlo.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// A tile's tag is its texture number plus 100: texture 2 has tag 102, and the user's own picture
// is texture 23 with tag 123. The project stores the number, the tiles carry the tag.
constexpr int kFirstTextureTag = 100;
constexpr int kOwnTextureTag = 123;
constexpr int kOwnTexture = kOwnTextureTag - kFirstTextureTag;
constexpr int kPreviewBase = 0xFFFFFF;
constexpr int kPreviewOutline = 0x808080;

// The preview box: the editor paints it.
class TPreviewBox : public QWidget {
public:
    // The callback runs at each repaint, so whatever it captures must live as long as the box can
    // still be painted.
    TPreviewBox(std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

// A texture's picture file for small previews: IMG/Texture<n+1>.preview when
// it exists, else the .jpg.
QString texturePreviewPath(int texture) {
    // Textures count from 0 but the files from 1, so texture 0 is looked for as Texture1. The .jpg
    // is returned without a test that it exists; the caller copes with a picture that does not
    // load.
    const QString base = ProgramImgPath(QStringLiteral("Texture") + QString::number(texture + 1));
    const QString preview = base + QStringLiteral(".preview");
    return Platform::FileExists(preview) ? preview : base + QStringLiteral(".jpg");
}

// The position in this list is the value stored as GF_Tlo::Type, and AdvComboTloTypeChange tests
// it by number (1 two colours, 2 texture). A new order would change what stored backgrounds mean.
QStringList backgroundKindItems() {
    return {QStringLiteral("kolor"), QStringLiteral("dwa kolory"), QStringLiteral("tekstura"), QStringLiteral("brak")};
}

// The position is stored as GF_Tlo::GradientType. ToControls accepts 0 to 9, the ten entries here,
// so a longer list needs that bound raised as well.
QStringList gradientKindItems() {
    return {QStringLiteral("w poziomie"),
            QStringLiteral("w pionie"),
            QStringLiteral("w skosie"),
            QStringLiteral("w poziomie odbicie koloru 1/4"),
            QStringLiteral("w poziomie odbicie koloru 1/2"),
            QStringLiteral("w poziomie odbicie koloru 3/4"),
            QStringLiteral("w pionie odbicie koloru 1/4"),
            QStringLiteral("w pionie odbicie koloru 1/2"),
            QStringLiteral("w pionie odbicie koloru 3/4"),
            QStringLiteral("promienisty")};
}

}  // namespace

TTextureTilePicture::TTextureTilePicture(int texture, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ImageTekstura") + QString::number(texture + kFirstTextureTag));
    // When the file is missing or unreadable the tile stays without a picture but can still be
    // clicked.
    QImage picture(texturePreviewPath(texture));
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(picture.scaled(46, 46, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setCursor(Qt::PointingHandCursor);
}

// A label has no click signal of its own, so the release of the left button serves as one; other
// buttons only reach the base class.
void TTextureTilePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

// Rows are appended at grid.row, so the order of the blocks here is the order on the screen. The
// handlers of the kind, the gradient and the colours are connected last, when the preview and the
// optional rows exist, because a single change makes ToProject read all the controls.
BackgroundEditor::BackgroundEditor(QGroupBox* group, SettingsGrid& grid, const Look& look, QObject* parent)
    : QObject(parent), chartRows_(look.ChartRows) {
    auto* row = new QHBoxLayout(group);
    grid.grid->setContentsMargins(0, 0, 0, 0);
    QWidget* page = grid.page;

    AdvComboTloType = grid.combo(look.Kind, "AdvComboTloType", backgroundKindItems(), nullptr);

    PanelKolor1 = grid.colourPanel("PanelKolor1", nullptr);
    PanelKolor2 = grid.colourPanel("PanelKolor2", nullptr);
    ButtonZamienKolory = grid.named(new PaddedButton(QStringLiteral("Zamień kolory"), page), "ButtonZamienKolory");
    ButtonZamienKolory->setAutoDefault(false);
    // Three widgets share this row, so it is laid out by hand and grid.row is advanced here. The
    // caption is tied to PanelKolor1 alone, which matters when rows are hidden later.
    QHBoxLayout* colours = grid.controlsRow();
    colours->addWidget(PanelKolor1);
    colours->addWidget(PanelKolor2);
    colours->addWidget(ButtonZamienKolory);
    colours->addStretch();
    grid.label(look.Colours, PanelKolor1);
    grid.grid->addLayout(colours, grid.row++, 1, 1, 3);

    AdvComboBoxTloGradientType =
        grid.combo(look.Gradient, "AdvComboBoxTloGradientType", gradientKindItems(), nullptr);

    PanelTextury = grid.named(new QWidget(page), "PanelTextury");
    auto* tiles = new QHBoxLayout(PanelTextury);
    tiles->setContentsMargins(0, 0, 0, 0);
    // Tags 100 to 103 are textures 0 to 3. The own picture gets a button instead of a thumbnail,
    // so TTextureTilePicture is never built for it.
    for (int tag : {100, 101, 102, 103, kOwnTextureTag}) {
        auto* tile = new QFrame(PanelTextury);
        tile->setObjectName(QStringLiteral("PanelTekstura") + QString::number(tag));
        // selectTextureTile and SelectedTextureTag find a tile by this property, not by its place
        // in TextureTiles.
        tile->setProperty("Tag", tag);
        tile->setFixedSize(58, 58);
        auto* tileLayout = new QVBoxLayout(tile);
        tileLayout->setContentsMargins(4, 4, 4, 4);
        if (tag == kOwnTextureTag) {
            ButtonWlasnaTekstura = grid.named(new QToolButton(tile), "ButtonWlasnaTekstura");
            ButtonWlasnaTekstura->setText(QStringLiteral("..."));
            tileLayout->addWidget(ButtonWlasnaTekstura);
            connect(ButtonWlasnaTekstura, &QToolButton::clicked, this, &BackgroundEditor::OwnTextureClick);
        } else {
            auto* picture = new TTextureTilePicture(tag - kFirstTextureTag, tile);
            tileLayout->addWidget(picture);
            connect(picture, &TTextureTilePicture::Clicked, this, [this, tag] { TextureTileClick(tag); });
        }
        tiles->addWidget(tile);
        TextureTiles.push_back(tile);
    }
    tiles->addStretch();
    grid.label(look.Texture, PanelTextury);
    grid.grid->addWidget(PanelTextury, grid.row++, 1, 1, 3);
    // No tile has the tag -1, so this marks all of them as not selected and gives them their
    // transparent frames from the start.
    selectTextureTile(-1);

    // Without the chart rows these three pointers stay null; code that uses them must test
    // chartRows_ or the pointer first.
    if (chartRows_) {
        PanelKolorTla = grid.colour(QStringLiteral("Kolor tła (dla plików PNG)"), "PanelKolorTla", nullptr);
        AdvComboBoxMaska = grid.combo(QStringLiteral("Widoczność tła"), "AdvComboBoxMaska", PercentItems(), nullptr);
        PanelMaskaKolor = grid.colour(QStringLiteral("Kolor maski"), "PanelMaskaKolor", nullptr);
        connect(AdvComboBoxMaska, &QComboBox::currentIndexChanged, this, [this] {
            if (loading_)
                return;
            UpdateBackgroundPreview();
            changed();
        });
    }
    grid.end();
    row->addWidget(page, 1);

    PaintBoxTlo = new TPreviewBox([this](QPainter& painter, const QRect& box) { Paint(painter, box); }, group);
    PaintBoxTlo->setObjectName(QStringLiteral("PaintBoxTlo"));
    PaintBoxTlo->setFixedSize(look.PreviewWidth, look.PreviewHeight);
    row->addWidget(PaintBoxTlo, 0, Qt::AlignTop);

    connect(AdvComboTloType, &QComboBox::currentIndexChanged, this, &BackgroundEditor::AdvComboTloTypeChange);
    connect(AdvComboBoxTloGradientType, &QComboBox::currentIndexChanged, this, &BackgroundEditor::AdvComboTloTypeChange);
    connect(ButtonZamienKolory, &QPushButton::clicked, this, &BackgroundEditor::SwapColoursClick);
    // In a book's editor the last two entries are null, hence the test before connecting.
    for (TColourPanel* panel : {PanelKolor1, PanelKolor2, PanelKolorTla, PanelMaskaKolor})
        if (panel)
            connect(panel, &TColourPanel::ColourChosen, this, [this] {
                // The project is written before the signal goes out, so that a listener that reads
                // Projekt().Tlo finds the new colour there.
                UpdateBackgroundPreview();
                changed();
            });
}

// All reports of a change pass through here, which keeps loading silent.
void BackgroundEditor::changed() {
    if (!loading_)
        emit Changed();
}

// A kind or gradient outside its list leaves the combo without a choice: kind 7 gives index -1.
// The visibility of the rows is not touched here; AdvComboTloTypeChange sets it, and that one does
// nothing until loading_ is false again.
void BackgroundEditor::ToControls(const GF_Tlo& tlo) {
    loading_ = true;
    // The combos' handlers write the background back: not before all is set.
    const QSignalBlocker quietType(AdvComboTloType);
    const QSignalBlocker quietGradient(AdvComboBoxTloGradientType);
    PanelKolor1->SetColour(tlo.ColorFrom);
    PanelKolor2->SetColour(tlo.ColorTo);
    AdvComboBoxTloGradientType->setCurrentIndex(tlo.GradientType >= 0 && tlo.GradientType <= 9 ? tlo.GradientType : -1);
    AdvComboTloType->setCurrentIndex(tlo.Type >= 0 && tlo.Type <= 3 ? tlo.Type : -1);
    OwnTextureFile = tlo.TextureCustomFile;
    // Texture 23 selects tag 123. Texture 7 gives 107, which no tile has, so no tile is selected.
    selectTextureTile(tlo.Texture + kFirstTextureTag);
    if (chartRows_) {
        const QSignalBlocker quietMask(AdvComboBoxMaska);
        // The mask is edited in steps of ten with the fraction cut off: 45 gives index 4, which
        // ToProject writes as 40. Values below 0 or above 100 end at the first or last entry.
        AdvComboBoxMaska->setCurrentIndex(std::clamp(tlo.Maska / 10, 0, 10));
        PanelMaskaKolor->SetColour(tlo.MaskaColor);
        PanelKolorTla->SetColour(tlo.ColorTla);
    }
    loading_ = false;
}

void BackgroundEditor::ToProject(GF_Tlo& tlo) const {
    tlo.ColorFrom = PanelKolor1->Colour();
    tlo.ColorTo = PanelKolor2->Colour();
    tlo.GradientType = AdvComboBoxTloGradientType->currentIndex();
    tlo.Type = AdvComboTloType->currentIndex();
    const int tag = SelectedTextureTag();
    // Without a selected tile the texture in the project stays as it is, so a texture number that
    // has no tile, such as 7, survives an edit of the colours.
    if (tag != -1) {
        tlo.Texture = tag - kFirstTextureTag;
        tlo.TextureCustomFile = tlo.Texture == kOwnTexture ? OwnTextureFile : QString();
    }
    if (chartRows_) {
        tlo.Maska = AdvComboBoxMaska->currentIndex() * 10;
        tlo.MaskaColor = PanelMaskaKolor->Colour();
        tlo.ColorTla = PanelKolorTla->Colour();
    }
}

// Serves both the kind and the gradient combo. Kind 0 shows the first colour, 1 both colours with
// the swap and the gradient, 2 the tiles and the PNG colour; 3 or no choice hides all of these.
// The two mask rows stay visible for every kind.
void BackgroundEditor::AdvComboTloTypeChange() {
    if (loading_)
        return;
    const int type = AdvComboTloType->currentIndex();
    const bool two = type == 1, texture = type == 2;
    SetVisibleWithLabel(PanelKolor1, type == 0 || two);
    // The caption of the colours row goes with PanelKolor1, so the other two widgets of the row
    // are switched without one.
    PanelKolor2->setVisible(two);
    ButtonZamienKolory->setVisible(two);
    SetVisibleWithLabel(AdvComboBoxTloGradientType, two);
    SetVisibleWithLabel(PanelTextury, texture);
    if (PanelKolorTla)
        SetVisibleWithLabel(PanelKolorTla, texture);
    UpdateBackgroundPreview();
    changed();
}

// Writes the whole background and not just the control that changed, which is why it must wait
// until loading is over.
void BackgroundEditor::UpdateBackgroundPreview() {
    if (loading_)
        return;
    ToProject(Projekt().Tlo);
    PaintBoxTlo->update();
}

// At most one tile can be selected, because selectTextureTile sets the property on each tile anew.
int BackgroundEditor::SelectedTextureTag() const {
    for (const QFrame* tile : TextureTiles)
        if (tile->property("Selected").toBool())
            return tile->property("Tag").toInt();
    return -1;
}

void BackgroundEditor::selectTextureTile(int tag) {
    for (QFrame* tile : TextureTiles) {
        const bool selected = tile->property("Tag").toInt() == tag;
        tile->setProperty("Selected", selected);
        // The selected tile's frame shows in black; the others keep the room
        // of the frame, so that no picture moves.
        tile->setStyleSheet(QStringLiteral("#%1 { border: 3px solid %2; }")
                                .arg(tile->objectName(), selected ? QStringLiteral("black") : QStringLiteral("transparent")));
    }
}

void BackgroundEditor::TextureTileClick(int tag) {
    OwnTextureFile.clear();
    // The selection comes before the preview update, since ToProject takes the texture from the
    // selected tile.
    selectTextureTile(tag);
    UpdateBackgroundPreview();
    changed();
}

void BackgroundEditor::OwnTextureClick() {
    const QString file = Msg::AskOpenFile(QString(), GetText(QStringLiteral("PLIKI_GRAFICZNE_FILTR")),
                                          ProgramImgPath(QStringLiteral("Backgrounds/")));
    // Cancelling the file dialog keeps the earlier file and tile.
    if (file.isEmpty())
        return;
    OwnTextureFile = file;
    selectTextureTile(kOwnTextureTag);
    UpdateBackgroundPreview();
    changed();
}

// Both panels are set first, so the swap reaches the project and the listener as one change, never
// with the same colour twice in between.
void BackgroundEditor::SwapColoursClick() {
    const int first = PanelKolor1->Colour();
    PanelKolor1->SetColour(PanelKolor2->Colour());
    PanelKolor2->SetColour(first);
    UpdateBackgroundPreview();
    changed();
}

// Paints in layers from the bottom up, so the order of the calls matters. The kind, gradient and
// colours come from the controls, while the texture is not among the arguments: it is read from
// the project, which therefore has to be written before a repaint.
void BackgroundEditor::Paint(QPainter& painter, const QRect& box) const {
    GFView& view = ScreenView();
    const int x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const int type = AdvComboTloType->currentIndex();
    const int gradient = AdvComboBoxTloGradientType->currentIndex();
    // What shows through a PNG texture, the background, its outline and the
    // mask over it.
    const int base = chartRows_ ? PanelKolorTla->Colour() : kPreviewBase;
    // Kind -1 with the same colour given twice lays the plain base, which shows wherever the next
    // layer is transparent or absent.
    view.PaintBackgroundPreview(painter, x, y, w, h, -1, 0, base, base, false);
    view.PaintBackgroundPreview(painter, x, y, w, h, type, gradient, PanelKolor1->Colour(), PanelKolor2->Colour(),
                                false);
    view.PaintBackgroundPreview(painter, x, y, w, h, type, gradient, kPreviewOutline, PanelKolor2->Colour(), true);
    // The combo says how much of the background stays visible and the mask covers the rest: index
    // 7 means 70 percent visible, so the mask is laid on with 30.
    if (chartRows_)
        view.FillMaskRect(painter, x, y, w, h, 100 - AdvComboBoxMaska->currentIndex() * 10, PanelMaskaKolor->Colour());
}
