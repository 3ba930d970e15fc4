/*
 * Keeps settings as an ordered list of "section_key=value" lines, with Exchange calls that serve
 * loading and saving alike. For a load, LoadFromFile fills the list and the calls look values up;
 * for a save, the calls append lines in the order they are made and SaveToFile writes them.
 * Lookups go through an index from name to line position, built at the first search, so every
 * change to the list must either extend that index or mark it stale. A key that is missing leaves
 * the caller's default in force.
 */
#include "projects/XJSettings.h"

#include <QLocale>
#include <cmath>

#include "core/FileBytes.h"
#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "platform/MessageService.h"
#include "platform/TextCodec.h"

// The list is replaced only after a successful read: a missing file, which counts as success, and
// a refused one both leave the earlier lines in place.
bool XJ_Settings::LoadFromFile(const QString& fileName) {
    QByteArray bytes;
    QString error;
    // Told every time: a project is opened because the user asked for it.
    switch (ReadNamedFile(fileName, kLargestProjectFile, bytes, SkipNotice::EveryTime, &error)) {
    case Platform::FileRefusal::None:
        break;
    case Platform::FileRefusal::Missing:
        return true;
    case Platform::FileRefusal::Unreadable:
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU_BLAD"), fileName, error));
        return false;
    default:  // skipped, and told
        return false;
    }
    // UTF-16LE whether or not the mark is there; a NUL character ends the
    // text. The lines are taken from the file's bytes as they stand.
    const qsizetype mark = bytes.startsWith("\xFF\xFE") ? 2 : 0;
    // Halving drops an odd last byte: 11 bytes with a mark give (11 - 2) / 2 = 4 characters.
    QStringView text(reinterpret_cast<const char16_t*>(bytes.constData() + mark), (bytes.size() - mark) / 2);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    QStringList lines = Platform::SplitTextLines(text);
    // The line end after the last line does not start one more line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines_ = std::move(lines);
    names_.clear();
    // The old positions belong to the replaced lines; the next search builds the index anew.
    namesCurrent_ = false;
    return true;
}

bool XJ_Settings::SaveToFile(const QString& fileName) const {
    QString text;
    // Every line gets its line end, the last one too; loading drops the empty piece this leaves
    // after the split.
    for (const QString& line : lines_)
        text += line + QLatin1String("\r\n");
    return Platform::WriteTextFile(fileName, text, Platform::TextEncoding::Utf16LE, &saveError_);
}

void XJ_Settings::Clear() {
    lines_.clear();
    names_.clear();
    namesCurrent_ = false;
}

// Hands out the list itself for direct changes, which the index cannot notice, so it is marked
// stale in advance. After a lookup has rebuilt the index, call this again before changing the list
// further.
QStringList& XJ_Settings::ActiveList() {
    namesCurrent_ = false;
    return lines_;
}

// Computes the hash of a name once, when it is made. Names that differ only in case must get the
// same hash, or the index would miss a line that the comparison takes as equal.
XJ_Settings::LineName::LineName(QStringView name) : text(name), folded(0) {
    // Over the case-folded characters, as the comparison takes them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined and folded as one character; the ++i below steps over its
        // second half.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        folded = folded * 31 + QChar::toCaseFolded(c);
    }
}

void XJ_Settings::indexLine(qsizetype index) const {
    const QString& line = lines_.at(index);
    // The first "=" ends the name, so a value may hold more of them: "A_b=c=d" is "A_b" with
    // "c=d". A line without "=" is never found by name but stays in the list and is saved.
    const qsizetype eq = line.indexOf(u'=');
    if (eq >= 0)
        names_.insert(LineName(QStringView(line).left(eq)), index);
}

bool XJ_Settings::find(const QString& section, const QString& key, QString& value) const {
    if (!namesCurrent_) {
        names_.clear();
        names_.reserve(lines_.size());
        for (qsizetype i = lines_.size() - 1; i >= 0; --i)
            indexLine(i);
        namesCurrent_ = true;
    }
    // Section and key are joined exactly as append writes them; the two places must change
    // together. Only the key is trimmed, so section "Project" with key " ID " looks for
    // "Project_ID".
    const QString name = section + u'_' + TrimBlanks(key);
    const auto it = names_.constFind(LineName(name));
    if (it == names_.constEnd())
        return false;
    const QString& line = lines_.at(*it);
    value = line.mid(line.indexOf(u'=') + 1);
    return true;
}

// Adds a line and never replaces one. Since the first line of a name wins, a save has to begin
// with an empty list, or the older value would be the one found again.
void XJ_Settings::append(const QString& section, const QString& key, const QString& value) {
    lines_.append(section + u'_' + TrimBlanks(key) + u'=' + value);
    // Indexed only when its name is new: the first line of a name wins.
    if (namesCurrent_) {
        // Adding at the end moves no other line, so a current index can be extended and need not
        // be rebuilt.
        const QString& line = lines_.last();
        if (!names_.contains(LineName(QStringView(line).left(line.indexOf(u'=')))))
            indexLine(lines_.size() - 1);
    }
}

bool XJ_Settings::KeyExists(const QString& section, const QString& key) const {
    QString value;
    return find(section, key, value);
}

QString XJ_Settings::ReadText(const QString& section, const QString& key, const QString& def) const {
    QString value;
    return find(section, key, value) ? value : def;
}

int XJ_Settings::ReadInt(const QString& section, const QString& key, int def) const {
    QString text;
    int value = def;
    // A text that is no number is treated like a missing key: both give def.
    if (find(section, key, text) && TryStrToInt(text, value))
        return value;
    return def;
}

qint64 XJ_Settings::ReadInt64(const QString& section, const QString& key, qint64 def) const {
    QString text;
    qint64 value = def;
    if (find(section, key, text) && TryStrToInt64(text, value))
        return value;
    return def;
}

// def serves only a missing key. A key that is there gives true for exactly "1" and false for any
// other text, even an empty one.
bool XJ_Settings::ReadBool(const QString& section, const QString& key, bool def) const {
    QString text;
    if (!find(section, key, text))
        return def;
    return text == QLatin1String("1");
}

double XJ_Settings::ReadDouble(const QString& section, const QString& key, double def) const {
    QString text;
    double value = def;
    if (find(section, key, text) && TextToDouble(text, value))
        return value;
    return def;
}

// Writes "#" for the decimal point, so the file does not depend on the user's locale; TextToDouble
// turns it back. 1.5 gives "1#5", 1.5e20 gives "1#5E20" and 1e-7 gives "1E-7". Infinity and NaN
// are written as 0, since reading accepts finite numbers only.
QString XJ_Settings::DoubleToText(double value) {
    if (!std::isfinite(value))
        value = 0;
    // Fixed notation where the run-time's general format uses it, otherwise
    // mantissa, "E" and a plain exponent.
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf('e');
    if (e >= 0) {
        QString exponent = text.mid(e + 1);
        QString sign;
        if (exponent.startsWith('-') || exponent.startsWith('+')) {
            if (exponent.startsWith('-'))
                sign = QStringLiteral("-");
            exponent = exponent.mid(1);
        }
        // Leading zeros go, but one digit always stays.
        while (exponent.size() > 1 && exponent.startsWith('0'))
            exponent = exponent.mid(1);
        text = text.left(e) + 'E' + sign + exponent;
    }
    text.replace('.', '#');
    return text;
}

// Puts the locale's own decimal point in place of "#" before parsing: "1#5" becomes "1,5" where a
// comma is used. On failure value is left untouched.
bool XJ_Settings::TextToDouble(const QString& text, double& value) {
    const QLocale locale;
    QString t = text;
    t.replace('#', locale.decimalPoint());
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// The current value doubles as the default, so loading a file without the key leaves the field as
// it is.
void XJ_Settings::ExchangeText(bool load, const QString& section, const QString& key, QString& value) {
    ExchangeTextDefault(load, section, key, value, value);
}

// def may be the same object as value, as in the call above: the result is complete before it is
// assigned. When saving, def is ignored and the line is written even if the value equals it.
void XJ_Settings::ExchangeTextDefault(bool load, const QString& section, const QString& key, const QString& def,
                                      QString& value) {
    if (load)
        value = ReadText(section, key, def);
    else
        append(section, key, value);
}

void XJ_Settings::ExchangeInt(bool load, const QString& section, const QString& key, int& value) {
    ExchangeIntDefault(load, section, key, value, value);
}

void XJ_Settings::ExchangeIntDefault(bool load, const QString& section, const QString& key, int def, int& value) {
    if (load)
        value = ReadInt(section, key, def);
    else
        append(section, key, QString::number(value));
}

// Colours are stored as plain decimal integers: 0xFFFFFF is written as 16777215.
void XJ_Settings::ExchangeColor(bool load, const QString& section, const QString& key, int& value) {
    ExchangeIntDefault(load, section, key, value, value);
}

void XJ_Settings::ExchangeColorDefault(bool load, const QString& section, const QString& key, int def,
                                       int& value) {
    ExchangeIntDefault(load, section, key, def, value);
}

void XJ_Settings::ExchangeInt64(bool load, const QString& section, const QString& key, qint64& value) {
    if (load)
        value = ReadInt64(section, key, value);
    else
        append(section, key, QString::number(value));
}

void XJ_Settings::ExchangeBool(bool load, const QString& section, const QString& key, bool& value) {
    // Writes "1" and "0" because ReadBool takes nothing but "1" as true.
    if (load)
        value = ReadBool(section, key, value);
    else
        append(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Goes through DoubleToText and so keeps 15 significant digits; digits beyond those are lost in a
// save and load.
void XJ_Settings::ExchangeDouble(bool load, const QString& section, const QString& key, double& value) {
    if (load)
        value = ReadDouble(section, key, value);
    else
        append(section, key, DoubleToText(value));
}
