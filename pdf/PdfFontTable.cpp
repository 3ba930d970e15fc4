#include "pdf/PdfFontTable.h"

#include <QImage>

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
}  // namespace

void PdfFontTable::ParseKey(const QString& fontKey, QString& name, bool& bold, bool& italic) {
    name = fontKey.trimmed();
    bold = italic = false;
    // "Wingdings {0}": the part in braces is a character-set note, not a name.
    if (name.endsWith('}')) {
        const qsizetype open = name.lastIndexOf('{');
        if (open > 0)
            name = name.left(open).trimmed();
    }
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

int PdfFontTable::Add(const QString& fontKey, const QString& characters) {
    QString name;
    bool bold = false, italic = false;
    ParseKey(fontKey, name, bold, italic);
    Entry e;
    e.font = Fonts::MakeFont(name.isEmpty() ? QStringLiteral("Arial") : name, 0, bold, italic);
    // Unhinted outlines: the advances are the design ones, the same on the
    // PDF page and in a rendered picture at any resolution.
    e.font.setHintingPreference(QFont::PreferNoHinting);
    e.wingdings = Fonts::IsWingdings(name);
    e.characters = characters;
    entries_.push_back(std::move(e));
    return int(entries_.size());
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
