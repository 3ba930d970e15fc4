/*
 * Fills the wizard's attribute lists when they are first needed and draws the picture for the
 * generation options. Opening a combo runs FillOnce, which turns each name of the genealogy model
 * into its shown text.
 */
#include "ancestors_chart/windows/BookWizardWidgets.h"

#include <QPainter>

#include "core/LangManager.h"
#include "sources/VK_Baza.h"

QString AttributeDisplayText(const QString& attributeName) {
    QString name = attributeName.toUpper();
    if (!name.contains(QLatin1String("POLE")))
        return GetText(QStringLiteral("LABEL_ATR_") + name);
    // The underscore goes in after the fourth letter: "pole3" becomes "POLE3", then "[#POLE_3#]".
    name.insert(4, QLatin1Char('_'));
    return QStringLiteral("[#") + name + QStringLiteral("#]");
}

TAttributeCombo::TAttributeCombo(TFormSzablonWybor* wizard, QWidget* parent) : QComboBox(parent) {
    Q_UNUSED(wizard);
}

void TAttributeCombo::FillOnce() {
    if (count() > 0)
        return;
    const QSignalBlocker quiet(this);
    for (const QString& name : GenealogyModel().NazwyAtrybutow)
        addItem(AttributeDisplayText(name));
    // The first added item becomes current by itself; this leaves the choice empty, unseen by
    // listeners because of the blocker.
    setCurrentIndex(-1);
}

void TAttributeCombo::showPopup() {
    FillOnce();
    QComboBox::showPopup();
}

QPixmap GenerationIllustration(int picture) {
    const bool aligned = picture == 0 || picture == 1;
    const bool added = picture == 0 || picture == 2;
    QPixmap pixmap(260, 70);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Generations left to right: 1, 2, 4 and 8 boxes; without alignment the
    // family's known ancestors stop early on some lines.
    const int columns = added ? 5 : 4;
    const double w = 40, gap = 14;
    for (int g = 0; g < columns; ++g) {
        const int boxes = 1 << g;
        // One box gets the full 12, sixteen boxes get 64 / 16 - 2 = 2.
        const double h = std::min(12.0, 64.0 / boxes - 2);
        for (int i = 0; i < boxes; ++i) {
            // From the third column on every third box is an unknown ancestor, such as box 2 of 4:
            // dashed when aligned, else left out.
            const bool known = g < 2 || aligned || (i % 3 != 2);
            const bool empty = g == 4 || (aligned && !(g < 2 || i % 3 != 2));
            if (!known && !empty)
                continue;
            const double y = (i + 0.5) * 68.0 / boxes - h / 2 + 1;
            const QRectF box(g * (w + gap) + 2, y, w, std::max(h, 2.0));
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, empty ? Qt::DashLine : Qt::SolidLine));
            p.setBrush(empty ? QColor(Qt::white) : QColor(0xD8, 0xE4, 0xF4));
            p.drawRect(box);
        }
    }
    return pixmap;
}
