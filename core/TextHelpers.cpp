#include "core/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <sys/stat.h>

#include "core/BlankText.h"
#include "core/DateTime.h"
#include "platform/AtomicFile.h"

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

QString NameWithSuffix(const QString& name, const QString& suffix) {
    return suffix.isEmpty() ? name : TrimBlanks(name + QLatin1Char(' ') + suffix);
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

namespace {

bool isAsciiText(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The time pattern below matched by hand on an ASCII text (its blanks are
// tab to carriage return and the space, its digits 0-9): record loaders
// meet a time text in every record, and a regular expression match costs
// more than the record. False when the text does not match.
bool matchAsciiTime(const QString& text, int (&parts)[3]) {
    const auto blank = [](char16_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && blank(text[i].unicode()))
        ++i;
    // One or two digits; false when there are none or more than two.
    const auto number = [&](int& value) {
        const qsizetype start = i;
        value = 0;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9' && i - start < 3)
            value = value * 10 + (text[i++].unicode() - '0');
        return i > start && i - start <= 2;
    };
    parts[2] = 0;
    if (!number(parts[0]) || i == n || text[i] != QLatin1Char(':'))
        return false;
    ++i;
    if (!number(parts[1]))
        return false;
    if (i < n && text[i] == QLatin1Char(':')) {
        ++i;
        if (!number(parts[2]))
            return false;
    }
    while (i < n && blank(text[i].unicode()))
        ++i;
    return i == n;
}

}  // namespace

double ParseTimeText(const QString& text) {
    int parts[3] = {0, 0, 0};
    if (isAsciiText(text)) {
        if (!matchAsciiTime(text, parts))
            return 0;
    } else {
        static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
        const auto m = re.match(text);
        if (!m.hasMatch())
            return 0;
        parts[0] = m.captured(1).toInt();
        parts[1] = m.captured(2).toInt();
        parts[2] = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    }
    const int h = parts[0], min = parts[1], s = parts[2];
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
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (source.isEmpty() || target.isEmpty() || !from.isFile() || to.isDir())
        return false;
    if (to.exists()) {
        // A file copied onto itself would be emptied by the write below.
        if (failIfExists || from.canonicalFilePath() == to.canonicalFilePath())
            return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The copy is written beside the target and takes its place only when
    // complete: a failed copy leaves an existing target as it was.
    // The copy has its original's rights.
    Platform::AtomicFile out(target);
    struct stat original;
    if (fstat(in.handle(), &original) == 0)
        out.SetRights(original.st_mode & 0777);
    if (!out.open())
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size())
            return false;
    return in.error() == QFileDevice::NoError && out.commit();
}
