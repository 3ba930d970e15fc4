#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <vector>

// The fonts of one PDF document: each id stands for a family (through the
// program's font mapping) and a style. Sizes are applied per use, so one id
// serves every size. Metrics are taken on a 72-dpi device, where a point is
// one unit, the unit the PDF is written in.
class PdfFontTable {
public:
    struct Entry {
        QFont font;           // family and style, no size
        bool wingdings = false;  // text goes through the Wingdings mapping
        QString characters;   // characters registered for the subset
    };

    // Adds a font for a key "Name", "Name [Bold]", "Name [Italic]" or
    // "Name [BoldItalic]" (a trailing part in braces, as in "Wingdings {0}",
    // is ignored). Returns its id (from 1).
    int Add(const QString& fontKey, const QString& characters);

    bool Contains(int id) const { return id >= 1 && id <= int(entries_.size()); }
    const Entry& At(int id) const { return entries_[id - 1]; }
    Entry& At(int id) { return entries_[id - 1]; }

    // The font of an id at a size in points (1 point = 1 unit on the 72-dpi
    // devices the layer draws on).
    QFont FontAt(int id, double size, bool kerning) const;
    // Metrics of that font in points.
    QFontMetricsF MetricsAt(int id, double size, bool kerning) const;
    // The text as the font shows it (Wingdings codes become Unicode).
    QString Shown(int id, const QString& text) const;

    // Splits a font key into name, bold and italic.
    static void ParseKey(const QString& fontKey, QString& name, bool& bold, bool& italic);

private:
    std::vector<Entry> entries_;
};
