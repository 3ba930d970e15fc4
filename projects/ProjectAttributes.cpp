/*
 * Keeps named text values in a list and turns them into "Atr_name=value" lines and back. Names are
 * trimmed before they are stored or looked up, and compared with regard to letter case. Line
 * breaks in a value become a marker on saving, so that each attribute stays on one line.
 */
#include "projects/ProjectAttributes.h"

#include <QSet>

#include "platform/MessageService.h"
#include "projects/XJSettings.h"

namespace {
const QString kAtrPrefix = QStringLiteral("Atr_");
const QString kAtrLineBreak = QStringLiteral("#@#");

void reportExisting(const QString& name) { Msg::ShowMessage(QStringLiteral("atrExists - ") + name); }
}  // namespace

bool HasProjectAttribute(const XJ_AtrList& list, const QString& name) {
    const QString trimmed = TrimBlanks(name);
    for (const XJ_ATR& atr : list)
        if (atr.Nazwa == trimmed)
            return true;
    return false;
}

bool AddProjectAttribute(XJ_AtrList& list, const QString& name, const QString& value) {
    if (HasProjectAttribute(list, name)) {
        reportExisting(name);
        return false;
    }
    list.push_back({TrimBlanks(name), value});
    return true;
}

// `def` is returned only when the name is absent; a stored empty value comes back empty.
QString ProjectAttributeValue(const XJ_AtrList& list, const QString& name, const QString& def) {
    const QString trimmed = TrimBlanks(name);
    for (const XJ_ATR& atr : list)
        if (atr.Nazwa == trimmed)
            return atr.Wartosc;
    return def;
}

void ClearProjectSettings(XJ_AtrList& list) { list.clear(); }

QString EscapeLineBreaks(const QString& text, const QString& marker) {
    QString out = text;
    // The pair goes first: otherwise one CR LF would turn into two markers.
    out.replace(QLatin1String("\r\n"), marker);
    out.replace(QLatin1String("\r"), marker);
    out.replace(QLatin1String("\n"), marker);
    return out;
}

QString UnescapeLineBreaks(const QString& text, const QString& marker) {
    QString out = text;
    // Every marker becomes CR LF, so "a\nb", saved as "a#@#b", is read back as "a\r\nb".
    out.replace(marker, QLatin1String("\r\n"));
    return out;
}

void ExchangeAttributeList(XJ_AtrList& list, bool load, QStringList& lines) {
    if (!load) {
        // Appends, leaving the lines already there in place.
        for (const XJ_ATR& atr : list)
            lines.append(kAtrPrefix + atr.Nazwa + '=' + EscapeLineBreaks(atr.Wartosc, kAtrLineBreak));
        return;
    }
    list.clear();
    // The names read so far: a file may hold very many lines, and each is
    // checked against the others.
    QSet<QString> names;
    names.reserve(lines.size());
    list.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        // Lines without the prefix are passed over, so `lines` may hold other settings too.
        if (!line.startsWith(kAtrPrefix))
            continue;
        const QString rest = line.mid(kAtrPrefix.size());
        const qsizetype eq = rest.indexOf('=');
        if (eq < 0)
            continue;
        const QString name = TrimBlanks(rest.left(eq));
        // The first of several equal names keeps its value; later ones are reported and dropped.
        if (names.contains(name)) {
            reportExisting(rest.left(eq));
            continue;
        }
        names.insert(name);
        list.push_back({name, UnescapeLineBreaks(rest.mid(eq + 1), kAtrLineBreak)});
    }
}
