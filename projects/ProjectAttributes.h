#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// One setting of the relatives tree: a name and a value (the value may hold
// line breaks).
struct XJ_ATR {
    QString Nazwa;
    QString Wartosc;
};

// The project's attribute list, in insertion order; names are trimmed and
// unique (exact, case-sensitive comparison).
using XJ_AtrList = std::vector<XJ_ATR>;

// True when an entry's name equals the trimmed name exactly.
bool HasProjectAttribute(const XJ_AtrList& list, const QString& name);
// Appends (trimmed name, value) unless the name is there already; then tells
// the user "atrExists - " + name and adds nothing. True when added.
bool AddProjectAttribute(XJ_AtrList& list, const QString& name, const QString& value);
// The value of the named attribute, or `def` when absent.
QString ProjectAttributeValue(const XJ_AtrList& list, const QString& name, const QString& def = QString());
void ClearProjectSettings(XJ_AtrList& list);

// Moves the list from (load) or to (save) the store's lines: one line
// "Atr_" + name + "=" + value per attribute, line breaks written "#@#".
// A load empties the list first and reads only lines that begin "Atr_".
void ExchangeAttributeList(XJ_AtrList& list, bool load, QStringList& lines);

// Line breaks of a stored value: every CR LF, then every lone CR, then every
// lone LF becomes the marker; reading turns each marker into CR LF.
QString EscapeLineBreaks(const QString& text, const QString& marker);
QString UnescapeLineBreaks(const QString& text, const QString& marker);
