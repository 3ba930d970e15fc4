#include "core/TextHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "core/BlankText.h"
#include "core/DateTime.h"

QString ConvertSurnameGender(int sex, const QString& surname, const QString& other) {
    if (sex == 0 && !other.isEmpty() && !surname.isEmpty() && other.compare(surname, Qt::CaseInsensitive) == 0)
        return QString();
    if (surname.size() <= 3)
        return surname;
    struct Ending {
        const char* from;
        const char* to;
    };
    static const Ending feminineToMasculine[] = {{"ska", "ski"}, {"SKA", "SKI"}, {"cka", "cki"},
                                                 {"CKA", "CKI"}, {"DZKA", "DZKI"}, {"dzka", "dzki"}};
    static const Ending masculineToFeminine[] = {{"ski", "ska"}, {"SKI", "SKA"}, {"cki", "cka"},
                                                 {"CKI", "CKA"}, {"DZKI", "DZKA"}, {"dzki", "dzka"}};
    const Ending* table = sex == 0 ? feminineToMasculine : sex == 1 ? masculineToFeminine : nullptr;
    if (!table)
        return surname;
    for (int i = 0; i < 6; ++i) {
        const QString from = QString::fromLatin1(table[i].from);
        if (surname.endsWith(from, Qt::CaseSensitive))
            return surname.left(surname.size() - from.size()) + QString::fromLatin1(table[i].to);
    }
    return surname;
}

QString AppendWithSeparator(const QString& a, const QString& separator, const QString& b) {
    return AppendWithSeparatorPrefix(a, separator, QString(), b);
}

QString AppendWithSeparatorPrefix(const QString& a, const QString& separator, const QString& prefix,
                                  const QString& b) {
    if (IsBlankText(b))
        return a;
    if (a.isEmpty())
        return prefix + b;
    return a + separator + prefix + b;
}

double ParseTimeText(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return 0;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (h > 23 || min > 59 || s > 59)
        return 0;
    return (h * 3600 + min * 60 + s) / 86400.0;
}

QString FormatDateIfSet(double dateTime, const QString& pattern) {
    if (std::trunc(dateTime) <= 10)
        return QString();
    return FormatDatePattern(pattern, DateTimeToDate(dateTime));
}

bool CopyFileTo(const QString& source, const QString& target, bool failIfExists) {
    if (QFile::exists(target)) {
        if (failIfExists)
            return false;
        QFile::remove(target);
    }
    return QFile::copy(source, target);
}
