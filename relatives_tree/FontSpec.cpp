/*
 * Reads a stored font text into its parts, turns the bold and italic switches into a style code,
 * and cuts a label into its first line and the rest. The parser sets each field to a default
 * before it looks at the text, so a spec that is empty or makes no sense still gives a complete
 * font.
 */
#include "relatives_tree/FontSpec.h"

#include <QStringList>

#include "core/BlankText.h"
#include "platform/InstalledFonts.h"
#include "projects/FieldLimits.h"

int FontInfo::GetStyle() const {
    if (Pogrubienie && Pochylenie)
        return 3;
    if (Pogrubienie)
        return 1;
    if (Pochylenie)
        return 2;
    return 0;
}

void ParseFontSpec(FontInfo& out, const QString& spec, int colour, const QString& fallbackName, int fallbackSize) {
    out.Nazwa.clear();
    out.Rozmiar = fallbackSize;
    out.Kolor = colour;
    out.Pogrubienie = false;
    out.Pochylenie = false;

    const QStringList pieces = spec.isEmpty() ? QStringList() : spec.split(QLatin1Char(','));
    if (!pieces.isEmpty())
        out.Nazwa = pieces.at(0).trimmed();
    if (pieces.size() >= 2) {
        const QString size = pieces.at(1).trimmed();
        if (size.contains(QLatin1String("pt"))) {
            qsizetype digits = 0;
            while (digits < size.size() && size.at(digits) >= QLatin1Char('0') && size.at(digits) <= QLatin1Char('9'))
                ++digits;
            // Beyond the font chooser's range (or any int) is its largest size.
            bool ok = false;
            // "36pt" gives 36 and "10.5pt" gives 10, as reading stops at the first character that
            // is not a digit. A number too long for an int fails the conversion and gets the
            // largest size.
            const int value = size.left(digits).toInt(&ok);
            out.Rozmiar = digits == 0 ? 0 : (!ok || value > FieldLimits::MostFontSize) ? FieldLimits::MostFontSize : value;
        }
        const QString lower = spec.toLower();
        out.Pogrubienie = lower.contains(QLatin1String("pogrubienie"));
        out.Pochylenie = lower.contains(QLatin1String("pochylenie"));
    }
    if (!Fonts::IsInstalled(out.Nazwa))
        out.Nazwa = fallbackName;
}

UTILfunStringParts SplitFirstLine(const QString& text, const QString& separator) {
    UTILfunStringParts parts;
    // Only the first separator cuts: "a\r\nb\r\nc" split at "\r\n" gives "a" and "b\r\nc".
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at > 0) {
        parts.Pierwsza = TrimBlanks(text.left(at));
        parts.Druga = TrimBlanks(text.mid(at + separator.size()));
    } else {
        parts.Pierwsza = text;
    }
    return parts;
}
