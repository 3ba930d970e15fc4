#include "core/TextConversion.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// An integer as the run-time writes it: leading blanks and a sign, then
// decimal digits, or hexadecimal after "$" or "0x"; nothing may follow.
// The readings of 32 and 64 bits share this grammar and differ only in
// their range.
struct IntegerText {
    bool negative = false;
    bool hexadecimal = false;
    quint64 magnitude = 0;
};

std::optional<IntegerText> readIntegerText(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    IntegerText read;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        read.negative = text[i] == '-';
        ++i;
    }
    // A view: the loaders read hundreds of thousands of numbers, and a copy
    // of each text would cost more than the reading.
    QStringView digits = text.mid(i);
    if (digits.startsWith('$')) {
        read.hexadecimal = true;
        digits = digits.mid(1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        read.hexadecimal = true;
        digits = digits.mid(2);
    }
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool decimal = u >= '0' && u <= '9';
        const bool hex = (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!(decimal || (read.hexadecimal && hex)))
            return std::nullopt;
    }
    bool ok = false;
    read.magnitude = digits.toULongLong(&ok, read.hexadecimal ? 16 : 10);
    if (!ok)
        return std::nullopt;
    return read;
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
    const std::optional<IntegerText> read = readIntegerText(text);
    if (!read)
        return false;
    // Hexadecimal may use the full unsigned range: "$FFFFFFFF" is -1.
    qint64 signedValue = 0;
    if (read->hexadecimal) {
        if (read->magnitude > 0xFFFFFFFFULL)
            return false;
        signedValue = static_cast<qint32>(static_cast<quint32>(read->magnitude));
    } else {
        if (read->magnitude > 2147483648ULL)
            return false;
        signedValue = static_cast<qint64>(read->magnitude);
    }
    if (read->negative)
        signedValue = -signedValue;
    if (signedValue > std::numeric_limits<qint32>::max() || signedValue < std::numeric_limits<qint32>::min())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

bool TryStrToInt64(const QString& text, qint64& value) {
    const std::optional<IntegerText> read = readIntegerText(text);
    if (!read)
        return false;
    constexpr quint64 kLowestMagnitude = quint64(1) << 63;
    if (read->negative) {
        if (read->magnitude > kLowestMagnitude)
            return false;
        value = read->magnitude == kLowestMagnitude ? std::numeric_limits<qint64>::min() : -qint64(read->magnitude);
    } else {
        if (read->magnitude > quint64(std::numeric_limits<qint64>::max()))
            return false;
        value = qint64(read->magnitude);
    }
    return true;
}

int StrToIntInRange(const QString& text, int def, int minimum, int maximum) {
    if (QStringView(text).trimmed().isEmpty())
        return def;
    int value = 0;
    if (!TryStrToInt(text, value))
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
