/*
 * Reads numbers leniently, falling back to a default and clamping to optional bounds, and compares
 * file sizes. The float reader tries several spellings through one strict locale reading.
 */
#include "core/Utils.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "core/Globals.h"
#include "core/TextConversion.h"

int StrToIntBounded(const QString& text, int def, bool hasMinimum, bool hasMaximum, int minimum, int maximum) {
    if (text.trimmed().isEmpty())
        return def;
    int value = def;
    // An unreadable text still gets clamped: "abc" with default 5 and minimum 10 gives 10, while a
    // blank text gives 5.
    if (!TryStrToInt(text, value))
        value = def;
    if (hasMinimum && value < minimum)
        value = minimum;
    if (hasMaximum && value > maximum)
        value = maximum;
    return value;
}

double OptionalAbs(double value, bool absolute) { return absolute ? std::fabs(value) : value; }

namespace {
bool tryLocaleFloat(const QString& text, double& value) {
    QLocale locale;
    // Otherwise a locale that groups with commas could read "1,500" as 1500.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
}  // namespace

double StrToFloatBounded(const QString& text, double def, bool absolute, bool hasMinimum, bool hasMaximum,
                         double minimum, double maximum) {
    QString s = text.trimmed();
    if (s.isEmpty())
        return def;
    double v = def;
    double parsed = 0;
    if (tryLocaleFloat(s, parsed))
        v = OptionalAbs(parsed, absolute);
    // A failed try leaves v alone. With a decimal point locale "1,5" fails, "1.5" gives 1.5, and
    // the swap back to "1,5" fails without losing it.
    if (s.contains(',')) {
        s.replace(',', '.');
        if (tryLocaleFloat(s, parsed))
            v = OptionalAbs(parsed, absolute);
    }
    if (s.contains('.')) {
        s.replace('.', ',');
        if (tryLocaleFloat(s, parsed))
            v = OptionalAbs(parsed, absolute);
    }
    // Written as a negation so that a NaN default also becomes the minimum.
    if (hasMinimum && !(v >= minimum))
        v = minimum;
    if (hasMaximum && v > maximum)
        v = maximum;
    return v;
}

QString FormatRoundedFloat(double value, int decimals) { return FormatNumber(value, decimals); }

bool SameFileSize(const QString& pathA, const QString& pathB) {
    const QFileInfo a(pathA);
    const QFileInfo b(pathB);
    // QFileInfo reports size 0 for a missing file, so two missing files would otherwise match.
    if (pathA.isEmpty() || pathB.isEmpty() || !a.isFile() || !b.isFile())
        return false;
    return a.size() == b.size();
}
