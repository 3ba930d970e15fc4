#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QString>
#include <vector>

// A text in one of a table's fonts, kerned or not: the key of what is
// measured or shaped once and looked up again.
struct PdfFontText {
    int font;
    bool kerning;
    QString text;
    bool operator==(const PdfFontText&) const = default;
    friend size_t qHash(const PdfFontText& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.kerning, k.text); }
};

// The fonts of one PDF document: each id stands for a family (through the
// program's font mapping) and a style. Sizes are applied per use, so one id
// serves every size.
//
// Qt gives a font only whole pixel sizes: a text of 11.3 points would be
// measured and drawn at 11, one of 4.8 points at 5. So every text is laid
// out in its font at the reference size and scaled down to its own size
// when drawn, and its metrics are those of the reference font multiplied by
// size / kReferenceSize. The outlines are unhinted, so nothing but the scale
// differs between sizes.
class PdfFontTable {
public:
    struct Entry {
        QFont font;           // family and style, no size
        bool wingdings = false;  // text goes through the Wingdings mapping
        // Line metrics at the reference size, all positive.
        double ascent = 0;
        double descent = 0;
        double leading = 0;
    };

    // Adds a font for a key "Name", "Name [Bold]", "Name [Italic]" or
    // "Name [BoldItalic]". Returns its id (from 1).
    int Add(const QString& fontKey);

    bool Contains(int id) const { return id >= 1 && id <= int(entries_.size()); }
    const Entry& At(int id) const { return entries_[id - 1]; }
    Entry& At(int id) { return entries_[id - 1]; }

    // Large enough that advances in 1/64 of a pixel stay exact to a
    // thousandth of a point at any text size; larger sizes make the font
    // engine load every glyph anew (three times slower books and charts).
    static constexpr double kReferenceSize = 256.0;

    // The font of an id at the reference size (in units of the page).
    QFont ReferenceFont(int id, bool kerning) const;
    // Metrics of that font.
    QFontMetricsF ReferenceMetrics(int id, bool kerning) const;
    // The text as the font shows it (Wingdings codes become Unicode).
    QString Shown(int id, const QString& text) const;

    // Splits a font key into name, bold and italic.
    static void ParseKey(const QString& fontKey, QString& name, bool& bold, bool& italic);

    // Differs between tables and changes with every font added: what is
    // known of a table's ids holds while its version stays.
    quint64 Version() const { return version_; }

private:
    static quint64 NextVersion();

    std::vector<Entry> entries_;
    quint64 version_ = NextVersion();
};
