#include "pdf/PdfTextShapes.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "pdf/PdfFontTable.h"

namespace {

// Draws at the reference size with the painter's matrix scaled to the
// text's size about its baseline start.
template <typename Draw>
void atTextScale(QPainter& painter, const PdfRecording::TextOp& text, Draw draw) {
    const double k = text.size / PdfFontTable::kReferenceSize;
    const QTransform base = painter.worldTransform();
    painter.setWorldTransform(QTransform(k, 0, 0, k, text.baseline.x(), text.baseline.y()) * base);
    draw();
    painter.setWorldTransform(base);
}

}  // namespace

QList<QGlyphRun> PdfTextShapes::shape(const QPainter& painter, const QString& text) {
    // Laid out as the painter lays out a text drawn at a point: one line in
    // the painter's direction, spaces and all.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A line separator ends the line; the painter draws the rest of the
    // text on the same line.
    if (!line.isValid() || line.textLength() < text.size())
        return {};
    const double ascent = line.ascent();
    // The line's runs in the order drawn, one for each stretch of a font:
    // the layout's own runs join all the glyphs of a font, so a mark or a
    // letter from another font would be written after the text around it
    // and read apart from its letter.
    QList<QGlyphRun> runs = line.glyphRuns();
    // The line's top stands at y 0, its baseline at the ascent.
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at.ry() -= ascent;
        run.setPositions(positions);
    }
    return runs;
}

const QRawFont& PdfTextShapes::sized(const QRawFont& reference, float size) {
    SizedKey key{reference, size};
    auto it = sizedFonts_.constFind(key);
    if (it == sizedFonts_.constEnd()) {
        // A drawing zoomed to many sizes starts the fonts afresh.
        if (sizedFonts_.size() >= kSizedFonts)
            sizedFonts_.clear();
        QRawFont font = reference;
        font.setPixelSize(size);
        it = sizedFonts_.insert(std::move(key), std::move(font));
    }
    return it.value();
}

int PdfTextShapes::fontOf(const PdfFontTable& fonts, int id) {
    if (fonts.Version() != table_) {
        table_ = fonts.Version();
        ids_.clear();
    }
    if (size_t(id) >= ids_.size())
        ids_.resize(size_t(id) + 1, -1);
    if (ids_[size_t(id)] >= 0)
        return ids_[size_t(id)];
    const QFont& font = fonts.At(id).font;
    auto known = std::find(fonts_.begin(), fonts_.end(), font);
    if (known == fonts_.end()) {
        // A session that goes through many fonts starts afresh.
        if (fonts_.size() >= kFonts) {
            fonts_.clear();
            kept_.clear();
            std::fill(ids_.begin(), ids_.end(), -1);
        }
        known = fonts_.insert(fonts_.end(), font);
    }
    ids_[size_t(id)] = int(known - fonts_.begin());
    return ids_[size_t(id)];
}

const QList<QGlyphRun>& PdfTextShapes::kept(const QPainter& painter, const PdfRecording::TextOp& text,
                                            const PdfFontTable& fonts) {
    PdfFontText key{fontOf(fonts, text.font), text.kerning, text.text};
    if (const QList<QGlyphRun>* runs = kept_.object(key))
        return *runs;
    auto shaped = new QList<QGlyphRun>(shape(painter, text.text));
    // Held by the cache from here; it has room for any one text.
    kept_.insert(std::move(key), shaped);
    return *shaped;
}

void PdfTextShapes::Draw(QPainter& painter, const PdfRecording::TextOp& text, const PdfFontTable& fonts) {
    const double k = text.size / PdfFontTable::kReferenceSize;
    // Long texts, and short ones without kept glyphs, the painter draws.
    const QList<QGlyphRun>* runs = text.text.size() <= kLongestKept ? &kept(painter, text, fonts) : nullptr;
    if (!runs || runs->isEmpty()) {
        Flush(painter);
        atTextScale(painter, text, [&] { painter.drawText(QPointF(0, 0), text.text); });
        return;
    }
    for (const QGlyphRun& run : *runs) {
        const QRawFont& font = sized(run.rawFont(), text.size);
        if (!font.isValid()) {
            // A font that comes in no other size: the run scaled as it is.
            Flush(painter);
            atTextScale(painter, text, [&] { painter.drawGlyphRun(QPointF(0, 0), run); });
            continue;
        }
        if (held_.empty() || held_.back().font != font)
            held_.push_back({font, {}, {}});
        Held& held = held_.back();
        held.glyphs.append(run.glyphIndexes());
        for (const QPointF& at : run.positions())
            held.positions.append(text.baseline + at * k);
    }
}

void PdfTextShapes::Flush(QPainter& painter) {
    for (const Held& held : held_) {
        QGlyphRun run;
        run.setRawFont(held.font);
        run.setGlyphIndexes(held.glyphs);
        run.setPositions(held.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    held_.clear();
}
