#include "core/TextConversion.h"

#include <QLocale>
#include <cmath>

namespace {
bool parseInteger(const QString& text, qlonglong& value) {
    int i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // A view: the loaders read hundreds of thousands of numbers, and a copy
    // of each text would cost more than the reading.
    QStringView digits = QStringView(text).mid(i);
    int base = 10;
    if (digits.startsWith('$')) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        const bool ok = base == 10 ? c.isDigit() : (c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c));
        if (!ok || c.unicode() > 127)
            return false;
    }
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, base);
    // 32-bit integers; hexadecimal may use the full unsigned range.
    if (!ok || (base == 10 && v > 2147483648ULL) || (base == 16 && v > 0xFFFFFFFFULL))
        return false;
    qlonglong signedValue = base == 16 ? static_cast<qlonglong>(static_cast<qint32>(static_cast<quint32>(v)))
                                       : static_cast<qlonglong>(v);
    if (negative)
        signedValue = -signedValue;
    if (signedValue > 2147483647LL || signedValue < -2147483648LL)
        return false;
    value = signedValue;
    return true;
}

bool parseDouble(const QString& text, double& value) {
    const QString t = text.trimmed();
    bool ok = false;
    // The user's locale first, then the C form: the files carry either.
    // Thousands separators are never accepted ("1,5" is not fifteen).
    QLocale user;
    user.setNumberOptions(QLocale::RejectGroupSeparator);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    double v = user.toDouble(t, &ok);
    if (!ok)
        v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
}  // namespace

bool TryStrToInt(const QString& text, int& value) {
    qlonglong v = 0;
    if (!parseInteger(text, v))
        return false;
    value = static_cast<int>(v);
    return true;
}

int StrToIntInRange(const QString& text, int def, int minimum, int maximum) {
    if (QStringView(text).trimmed().isEmpty())
        return def;
    qlonglong value = 0;
    if (!parseInteger(text, value))
        return def;
    if (minimum != kNoBound && value < minimum)
        return def;
    if (maximum != kNoBound && value > maximum)
        return def;
    return static_cast<int>(value);
}

bool TextToBool(const QString& text) {
    static const QStringList truths = {"+", "t", "T", "tak", "Tak", "TAK", "yes", "Yes", "YES", "y", "Y"};
    return truths.contains(text, Qt::CaseSensitive);
}

double TextToFloat(const QString& text, double def) {
    if (text.trimmed().isEmpty())
        return def;
    double value = 0;
    if (parseDouble(text, value))
        return value;
    QString swapped = text;
    swapped.replace('.', ',');
    if (parseDouble(swapped, value))
        return value;
    return def;
}
