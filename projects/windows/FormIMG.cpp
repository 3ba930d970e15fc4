/*
 * Makes the preview pictures once, when the window is constructed, and keeps each as the pixmap of
 * a child label. The label's object name is the key: Picture finds the label by it, and the two
 * static functions turn a setting's number into such a name.
 */
#include "projects/windows/FormIMG.h"

#include <QLabel>
#include <QPainter>

#include "projects/FileTemplates.h"

TFormIMG* FormIMG = nullptr;

namespace {

struct PreviewPicture {
    const char* name;
    const char* templateFile;
    int width;
    int height;
};

// The names must stay as LinePictureName and OrnamentPictureName build them, or Picture finds no
// label for a valid number.
const PreviewPicture kPictures[] = {
    {"ImageLine1", "Lines\\line_1.shp", 150, 44},
    {"ImageLine2", "Lines\\line_2.shp", 150, 40},
    {"ImageLine3", "Lines\\line_3.shp", 150, 43},
    {"ImageOrnament1", "Ornaments\\ornament_1.shp", 200, 95},
    {"ImageOrnament2", "Ornaments\\ornament_2.shp", 200, 69},
    {"ImageOrnament3", "Ornaments\\ornament_3.shp", 200, 60},
    {"ImageOrnament4", "Ornaments\\ornament_4.shp", 200, 46},
    {"ImageOrnament5", "Ornaments\\ornament_5.shp", 200, 31},
    {"ImageOrnament6", "Ornaments\\ornament_6.shp", 200, 40},
    {"ImageOrnament7", "Ornaments\\ornament_7.shp", 200, 28},
};

// The template picture fitted and centred into a transparent picture of
// the preview size.
QImage previewOf(const PreviewPicture& picture) {
    QImage preview(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    const GF_FileTemplate* entry = FileTemplates().Get(QString::fromLatin1(picture.templateFile), true);
    QImage source;
    // No entry, an empty one, or data that does not decode leaves the source null, and the preview
    // stays transparent.
    if (entry && entry->Rozmiar > 0)
        source.loadFromData(entry->Dane);
    if (source.isNull())
        return preview;
    // A 400 x 100 source in a 200 x 95 preview becomes 200 x 50 and is drawn at x 0, y 22, with
    // clear bands above and below.
    const QImage fitted = source.scaled(preview.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&preview);
    painter.drawImage((preview.width() - fitted.width()) / 2, (preview.height() - fitted.height()) / 2, fitted);
    return preview;
}

}  // namespace

TFormIMG::TFormIMG(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormIMG"));
    // A window of its own that stays hidden, also inside a shown parent.
    setWindowFlags(Qt::Window);
    hide();
    for (const PreviewPicture& picture : kPictures) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(picture.name));
        label->setPixmap(QPixmap::fromImage(previewOf(picture)));
        label->setFixedSize(picture.width, picture.height);
    }
    if (!FormIMG)
        FormIMG = this;
}

TFormIMG::~TFormIMG() {
    if (FormIMG == this)
        FormIMG = nullptr;
}

QImage TFormIMG::Picture(const QString& name) const {
    const auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    return label ? label->pixmap().toImage() : QImage();
}

QString TFormIMG::LinePictureName(int lineStyle) {
    // Styles count one ahead of the pictures: style 2 is "ImageLine1", style 4 is "ImageLine3".
    return lineStyle >= 2 && lineStyle <= 4 ? QStringLiteral("ImageLine%1").arg(lineStyle - 1) : QString();
}

QString TFormIMG::OrnamentPictureName(int ornament) {
    return ornament >= 1 && ornament <= 7 ? QStringLiteral("ImageOrnament%1").arg(ornament) : QString();
}
