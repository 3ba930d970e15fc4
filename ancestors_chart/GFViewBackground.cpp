// The background previews of the settings windows: one colour, two-colour
// gradients (linear, split and radial), textures and the translucent mask.
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ancestors_chart/GFView.h"
#include "core/Globals.h"
#include "core/ImageHelpers.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

constexpr int kOwnTexture = 23;

// The stored colour has no alpha of its own, so full opacity is passed in.
QColor opaque(int colour) { return QColor::fromRgba(MakeGdiplusColor(colour, 255)); }

}  // namespace

QString GFView::TexturePath(int textureIndex, const QString& ownFile) {
    if (textureIndex == kOwnTexture)
        return ownFile;
    // Indexes count from 0 and files from 1: index 0 is Texture1.jpg, or Texture1H.jpg in the YV
    // edition.
    return ProgramImgPath(QStringLiteral("Texture") + QString::number(textureIndex + 1) +
                          (IsEditionYV() ? QStringLiteral("H.jpg") : QStringLiteral(".jpg")));
}

void GFView::FillMaskRect(QPainter& painter, int x, int y, int width, int height, int opacityPercent, int colour) {
    // The fraction is cut, so 50 percent gives 127. The percent is not clamped here and has to
    // arrive within 0 to 100.
    const int alpha = int(opacityPercent * 0.01 * 255);
    painter.fillRect(QRect(x, y, width, height), QColor::fromRgba(MakeGdiplusColor(colour, alpha)));
}

void GFView::PaintBackgroundPreview(QPainter& painter, int x, int y, int width, int height, int kind,
                                    int gradientType, int colour1, int colour2, bool outlineOnly) {
    // Takes the texture stored in the project at the time of the call; a choice not stored there
    // yet needs the longer overload.
    const GF_Tlo& tlo = Projekt().Tlo;
    PaintBackgroundPreview(painter, x, y, width, height, kind, gradientType, colour1, colour2, outlineOnly, tlo.Texture,
                           tlo.TextureCustomFile);
}

void GFView::PaintBackgroundPreview(QPainter& painter, int x, int y, int width, int height, int kind,
                                    int gradientType, int colour1, int colour2, bool outlineOnly, int textureIndex,
                                    const QString& ownTextureFile) {
    // The outline ignores the kind, the texture and the second colour.
    if (outlineOnly)
        FillGradientRect(painter, x, y, width, height, gradientType, colour1, colour2, true);
    else
        PaintBackground(painter, QRectF(x, y, width, height), kind, gradientType, colour1, colour2, textureIndex,
                        ownTextureFile);
}

void GFView::PaintBackground(QPainter& painter, const QRectF& rect, int kind, int gradientType, int colour1,
                             int colour2) {
    const GF_Tlo& tlo = Projekt().Tlo;
    PaintBackground(painter, rect, kind, gradientType, colour1, colour2, tlo.Texture, tlo.TextureCustomFile);
}

void GFView::PaintBackground(QPainter& painter, const QRectF& rect, int kind, int gradientType, int colour1,
                             int colour2, int textureIndex, const QString& ownTextureFile) {
    // One colour is painted as a gradient with equal ends, so the gradient type still picks the
    // branch below and has to be within 0 to 9.
    if (kind == 0)
        colour2 = colour1;
    if (kind == 2) {
        DrawTexture(TexturePath(textureIndex, ownTextureFile), painter, rect.width(), rect.height(), rect.x(),
                    rect.y());
        return;
    }
    if (kind != 0 && kind != 1 && kind != -1)
        return;
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    if (gradientType == 9) {
        FillGradientRect(painter, int(x), int(y), int(w), int(h), 9, colour1, colour2, false);
    } else if (kind == -1 || (gradientType >= 0 && gradientType <= 2)) {
        FillGradientRect(painter, int(x), int(y), int(w), int(h), gradientType, colour1, colour2, false);
    } else if (gradientType >= 3 && gradientType <= 5) {
        // The share of the width at which colour 2 is reached: types 3, 4 and 5 give 0.25, 0.5 and
        // 0.75.
        const double f = (gradientType - 2) * 0.25;
        FillGradientRect(painter, int(x), int(y), int(w * f), int(h), 0, colour1, colour2, false);
        // The colours are swapped so both bands meet in colour 2. The band starts one pixel early
        // to leave no seam: with x = 0, width 400 and type 3 the first band covers 0 to 99 and
        // this one starts at 99.
        FillGradientRect(painter, int(x + w * f - 1), int(y), int(w * (1 - f)), int(h), 0, colour2, colour1, false);
    } else if (gradientType >= 6 && gradientType <= 8) {
        // The same split by height: types 6, 7 and 8 turn at 0.25, 0.5 and 0.75.
        const double f = (gradientType - 5) * 0.25;
        FillGradientRect(painter, int(x), int(y), int(w), int(h * f), 1, colour1, colour2, false);
        FillGradientRect(painter, int(x), int(y + h * f - 1), int(w), int(h * (1 - f)), 1, colour2, colour1, false);
    }
}

void GFView::FillGradientRect(QPainter& painter, int x, int y, int width, int height, int gradientType, int colourA,
                              int colourB, bool outlineOnly) {
    const QRect band(x, y, width, height);
    // The pen is centred on the rectangle's edge, so the 2-pixel line reaches one pixel outside
    // it. Save and restore keep the caller's pen and brush.
    if (outlineOnly) {
        painter.save();
        painter.setPen(QPen(opaque(colourA), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(band));
        painter.restore();
        return;
    }
    if (gradientType == 9) {
        // The ellipse centred on the band with semi-axes width and height:
        // a unit circle scaled to it, colour A at the band's centre.
        QRadialGradient radial(QPointF(0, 0), 1.0);
        radial.setColorAt(0, opaque(colourA));
        radial.setColorAt(1, opaque(colourB));
        QBrush brush(radial);
        // The scale applies before the move. A corner of the band lies at (0.5, 0.5) of the unit
        // circle, about 0.71 from its centre, so the band ends before pure colour B. The minimum
        // of 1 keeps the transform invertible for an empty band.
        brush.setTransform(QTransform::fromTranslate(int(x + width / 2.0), int(y + height / 2.0))
                               .scale(qMax(1, width), qMax(1, height)));
        painter.fillRect(band, brush);
        return;
    }
    QLinearGradient linear;
    switch (gradientType) {
    case 0:
        // One pixel longer at both ends, so the line still has a length when the width is 0.
        linear = QLinearGradient(x - 1, y, x + width + 1, y);
        break;
    case 1:
        linear = QLinearGradient(x, y - 1, x, y + height + 1);
        break;
    case 2:
        linear = QLinearGradient(x, y, x + width, y + height);
        break;
    default:
        return;
    }
    linear.setColorAt(0, opaque(colourA));
    linear.setColorAt(1, opaque(colourB));
    painter.fillRect(band, QBrush(linear));
}

void GFView::DrawTexture(const QString& path, QPainter& painter, double width, double height, double x, double y) {
    // One short side is enough: 300 x 299 asks for the preview, 300 x 300 for the full picture.
    LoadTexture(path, width < 300 || height < 300);
    // Refers to the slot just chosen, so it must be read before the next LoadTexture or
    // FreeTexture changes that slot.
    const QImage& texture = ActiveTexture();
    if (!texture.isNull())
        painter.drawImage(QRectF(x, y, width, height), texture, QRectF(texture.rect()));
}

// Keeps one full-size and one preview picture, so switching between small and large targets of one
// texture does not read the files again.
void GFView::LoadTexture(const QString& path, bool wantPreview) {
    QString chosen = path;
    if (wantPreview) {
        const QFileInfo info(path);
        // "Texture1.jpg" becomes "Texture1.preview", and a name without a suffix, such as "wood",
        // becomes "wood.preview".
        const QString preview = info.suffix().isEmpty()
                                    ? path + QStringLiteral(".preview")
                                    : path.left(path.size() - info.suffix().size()) + QStringLiteral("preview");
        if (!path.isEmpty() && QFileInfo::exists(preview))
            chosen = preview;
        else
            wantPreview = false;
    }
    // Set before the early return below, because the slot that already holds the file may not be
    // the one used last.
    activePreview_ = wantPreview;
    QImage& slot = wantPreview ? previewTexture_ : fullTexture_;
    QString& slotPath = wantPreview ? previewTexturePath_ : fullTexturePath_;
    // Only the path is compared, so a file changed under the same name is read again only after
    // FreeTexture.
    if (chosen == slotPath)
        return;
    // Empties just the slot about to be filled. If the file is missing, the slot stays empty and
    // the next call tries again.
    FreeTexture(wantPreview ? 2 : 1);
    if (!chosen.isEmpty() && QFileInfo::exists(chosen)) {
        slot = ReadPictureFile(chosen, false);
        slotPath = chosen;
    }
}

// Picture and path are cleared together; a path left behind would make LoadTexture take the empty
// slot for a loaded one.
void GFView::FreeTexture(int which) {
    if (which == 1 || which == -1) {
        fullTexture_ = QImage();
        fullTexturePath_.clear();
    }
    if (which == 2 || which == -1) {
        previewTexture_ = QImage();
        previewTexturePath_.clear();
    }
}
