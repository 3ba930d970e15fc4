#pragma once
#include <QCache>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <vector>

#include "pdf/PdfFontTable.h"
#include "pdf/PdfRecording.h"

class QPainter;

// Draws the texts of a recorded page. Qt's painter lays out and shapes every
// text it draws anew, and a book draws the same short texts (a connector's
// label, a running header, a date, a name) tens of thousands of times: the
// glyphs of the short texts drawn last are kept and drawn again as they
// are, in a font of the text's own size, so the PDF writer need not change
// its matrix (and write the whole graphics state again) for each of them.
// Long texts (the lines of prose) seldom come twice and are drawn as they
// come, in the reference font scaled to their size. The kept glyphs of the
// texts drawn one after another are held and go out as one run of glyphs
// (Flush): the writer writes a text object with its settings for every run.
// The texts are kept by their fonts' family and style, not by a document's
// font ids, so one keeper serves the pages of many documents (the screen
// draws each picture from a new one).
class PdfTextShapes {
public:
    // Texts longer than this are not kept.
    static constexpr qsizetype kLongestKept = 40;
    // How many texts are kept: the longest unused go first.
    static constexpr int kKept = 2048;
    // How many fonts at their sizes are kept at the most.
    static constexpr qsizetype kSizedFonts = 256;
    // How many fonts the texts kept are in at the most.
    static constexpr size_t kFonts = 64;

    // Draws the text with the painter's pen, or holds its glyphs for the
    // next Flush. The painter's font is the text's font (its id in `fonts`)
    // at the reference size.
    void Draw(QPainter& painter, const PdfRecording::TextOp& text, const PdfFontTable& fonts);
    // Draws the glyphs held, with the painter's pen and opacity; called
    // before anything else is drawn or set.
    void Flush(QPainter& painter);

private:
    struct SizedKey {
        QRawFont reference;
        float size;
        bool operator==(const SizedKey&) const = default;
        friend size_t qHash(const SizedKey& k, size_t seed = 0) { return qHashMulti(seed, k.reference, k.size); }
    };
    // The glyphs at the reference size, the baseline starting at (0, 0);
    // none for a text the painter draws itself, one that does not lay out
    // as one line.
    static QList<QGlyphRun> shape(const QPainter& painter, const QString& text);
    // The text's glyphs, shaped now or kept from before.
    const QList<QGlyphRun>& kept(const QPainter& painter, const PdfRecording::TextOp& text,
                                 const PdfFontTable& fonts);
    // The number of a table's font among the fonts of the texts kept.
    int fontOf(const PdfFontTable& fonts, int id);
    const QRawFont& sized(const QRawFont& reference, float size);

    // Keyed by the font's number in fonts_.
    QCache<PdfFontText, QList<QGlyphRun>> kept_{kKept};
    std::vector<QFont> fonts_;
    // The version of the table last drawn from, and its ids' numbers in
    // fonts_ (-1: not looked up yet).
    quint64 table_ = 0;
    std::vector<int> ids_;
    // The glyphs held, a run for each font in the order drawn; positions
    // on the page.
    struct Held {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<Held> held_;
    // A book uses a handful of sizes of a handful of fonts.
    QHash<SizedKey, QRawFont> sizedFonts_;
};
