#include "platform/AnselCodec.h"

namespace Platform {

namespace {

// Spacing characters 0xA0-0xCF (0 = undefined), with the additions GEDCOM
// and MARC 21 make (0xBE, 0xBF, 0xC7, 0xC8, 0xCD-0xCF).
constexpr char16_t kSpacing[0x30] = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0-A7
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,       // A8-AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0-B7
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8-BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0-C7
    0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,  // C8-CF
};

// Combining diacritics 0xE0-0xFE (0 = undefined).
constexpr char16_t kCombining[0x1F] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8-FE
};

char16_t combiningMark(unsigned char b) { return b >= 0xE0 && b <= 0xFE ? kCombining[b - 0xE0] : 0; }

}  // namespace

QString DecodeAnsel(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    QString pending;  // diacritics waiting for their letter
    bool combined = false;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (const char16_t mark = combiningMark(b)) {
            pending += QChar(mark);
            continue;
        }
        QChar base;
        if (b < 0x80) {
            base = QLatin1Char(char(b));
        } else if (b == 0x88 || b == 0x89) {
            continue;  // non-sorting markers
        } else if (b == 0x8D) {
            base = QChar(0x200D);
        } else if (b == 0x8E) {
            base = QChar(0x200C);
        } else if (b >= 0xA0 && b <= 0xCF && kSpacing[b - 0xA0]) {
            base = QChar(kSpacing[b - 0xA0]);
        } else {
            base = QLatin1Char('?');
        }
        out += base;
        if (!pending.isEmpty()) {
            // Unicode writes the marks after their letter; a line end keeps
            // them from reaching the next line.
            if (base == QLatin1Char('\r') || base == QLatin1Char('\n'))
                out.insert(out.size() - 1, pending);
            else
                out += pending;
            pending.clear();
            combined = true;
        }
    }
    out += pending;
    if (combined || !pending.isEmpty())
        return out.normalized(QString::NormalizationForm_C);
    return out;
}

}  // namespace Platform
