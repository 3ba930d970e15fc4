/*
 * Turns stored text into numbers and title-block styles, and supplies the preset styles for the
 * five title-block entries. TMetrykaItem::Parse reads its two lengths through
 * StrToFloatAnySeparator with the field's present value as the default, so an unreadable length
 * leaves the preset in place.
 */
#include "relatives_tree/TUstawiniaWidoku.h"

#include <QStringList>
#include <cmath>
#include <limits>

#include "core/TextConversion.h"
#include "platform/Fonts.h"

double StrToFloatAnySeparator(const QString& text, double def) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return def;
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // As typed (the user's format, then with "." made ","), then with "," made ".".
    double value = TextToFloat(t, kNone);
    // NaN marks a failed reading, so a typed number that happens to equal def still counts as
    // read.
    if (std::isnan(value)) {
        QString dotted = t;
        value = TextToFloat(dotted.replace(QLatin1Char(','), QLatin1Char('.')), kNone);
    }
    return std::isnan(value) ? def : value;
}

bool TMetrykaItem::Parse(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('#'));
    if (parts.size() != 5)
        return false;
    // The fields are overwritten before both integer checks are known, so this copy is what undoes
    // a half-applied record.
    const TMetrykaItem saved = *this;
    Czcionka = parts.at(0);
    const bool colourOk = TryStrToInt(parts.at(1), Kolor);
    OdstepPrzed = StrToFloatAnySeparator(parts.at(2), OdstepPrzed);
    const bool alignmentOk = TryStrToInt(parts.at(3), Wyrownanie);
    Wysokosc = StrToFloatAnySeparator(parts.at(4), Wysokosc);
    if (!colourOk || !alignmentOk)
        *this = saved;
    return true;
}

TMetrykaSettings::TMetrykaSettings() {
    // The order must match the accessors Tytul() to Zdjecie(), which index this array by position.
    Pozycje[0] = {Fonts::TextFace() + QStringLiteral(", 36pt"), 0, 0.0, 1, 0.0};
    Pozycje[1] = {Fonts::TextFace() + QStringLiteral(", 26pt"), 0, 1.0, 1, 0.0};
    Pozycje[2] = {Fonts::TextFace() + QStringLiteral(", 18pt"), 0, 1.0, 1, 0.0};
    Pozycje[3] = {Fonts::TextFace() + QStringLiteral(", 18pt"), 0, 1.0, 0, 0.0};
    Pozycje[4] = {QString(), 0, 1.0, 1, 6.0};
}
