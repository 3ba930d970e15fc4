#include "pdf/PdfFontTable.h"

#include <QImage>
#include <QRawFont>
#include <algorithm>
#include <atomic>

#include "platform/Fonts.h"

namespace {
// A paint device of 72 dots per inch, like the PDF writer and the rendered
// pages: font metrics taken on it are in the units the pages are drawn in.
const QImage& MetricsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);  // 72 dpi
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return device;
}
quint16 U16(const QByteArray& table, int at) { return quint16((uchar(table[at]) << 8) | uchar(table[at + 1])); }
qint16 S16(const QByteArray& table, int at) { return qint16(U16(table, at)); }

// Ascent, descent and line gap as Windows takes them from the font, which
// is what the layouts were made for: the 'win' ascent and descent of the
// OS/2 table (they enclose every glyph, accented capitals included) and the
// part of the hhea line gap beyond them. Qt uses the tighter 'typo' values
// of fonts that ask for them (Tahoma as installed here: 1.0 em instead of
// 1.21 em), with which accents reach into the line above. Fonts without
// these tables keep Qt's metrics.
void SetLineMetrics(PdfFontTable::Entry& e, const QFont& reference) {
    const QFontMetricsF fm(reference, &MetricsDevice());
    e.ascent = fm.ascent();
    e.descent = fm.descent();
    e.leading = std::max(0.0, fm.leading());
    const QRawFont raw = QRawFont::fromFont(reference);
    if (!raw.isValid() || raw.unitsPerEm() <= 0)
        return;
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    if (os2.size() < 78 || hhea.size() < 10)
        return;
    const double winAscent = U16(os2, 74), winDescent = U16(os2, 76);
    if (winAscent + winDescent <= 0)
        return;
    const double hheaHeight = double(S16(hhea, 4)) - double(S16(hhea, 6));
    const double gap = S16(hhea, 8) - ((winAscent + winDescent) - hheaHeight);
    const double scale = PdfFontTable::kReferenceSize / raw.unitsPerEm();
    e.ascent = winAscent * scale;
    e.descent = winDescent * scale;
    e.leading = std::max(0.0, gap) * scale;
}

}  // namespace

void PdfFontTable::ParseKey(const QString& fontKey, QString& name, bool& bold, bool& italic) {
    name = fontKey.trimmed();
    bold = italic = false;
    struct Suffix {
        const char* text;
        bool bold, italic;
    };
    for (const Suffix& s : {Suffix{"[BoldItalic]", true, true}, Suffix{"[Bold]", true, false},
                            Suffix{"[Italic]", false, true}}) {
        if (name.endsWith(QLatin1String(s.text), Qt::CaseInsensitive)) {
            name = name.left(name.size() - qsizetype(strlen(s.text))).trimmed();
            bold = s.bold;
            italic = s.italic;
            break;
        }
    }
}

int PdfFontTable::Add(const QString& fontKey) {
    QString name;
    bool bold = false, italic = false;
    ParseKey(fontKey, name, bold, italic);
    Entry e;
    e.font = Fonts::MakeFont(name.isEmpty() ? QStringLiteral("Arial") : name, 0, bold, italic);
    // Unhinted outlines: the advances are the design ones, the same on the
    // PDF page and in a rendered picture at any resolution.
    e.font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a joined "fi" or "fl" would be written as one ligature
    // character, and the page's text would no longer be found or copied as
    // typed ("Zofia"). A letter spacing of exactly 100 % changes no advance
    // but turns the font's ligatures off; kerning stays.
    e.font.setLetterSpacing(QFont::PercentageSpacing, 100.0);
    e.wingdings = Fonts::IsWingdings(name);
    QFont reference = e.font;
    reference.setPixelSize(int(kReferenceSize));
    SetLineMetrics(e, reference);
    entries_.push_back(std::move(e));
    version_ = NextVersion();
    return int(entries_.size());
}

quint64 PdfFontTable::NextVersion() {
    static std::atomic<quint64> last{0};
    return ++last;
}

QFont PdfFontTable::ReferenceFont(int id, bool kerning) const {
    QFont f = At(id).font;
    f.setPixelSize(int(kReferenceSize));
    f.setKerning(kerning);
    return f;
}

QFontMetricsF PdfFontTable::ReferenceMetrics(int id, bool kerning) const {
    return QFontMetricsF(ReferenceFont(id, kerning), &MetricsDevice());
}

QString PdfFontTable::Shown(int id, const QString& text) const {
    return At(id).wingdings ? Fonts::WingdingsToUnicode(text) : text;
}
