#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class XJ_LangManager;

// One group of the translation editor: all message texts form one group,
// window captions one group per window.
struct XJ_LangObject {
    QString Type;       // "Type" of the group's keys: "MSG" or "UI"
    QString GroupName;  // the window name, or "Komunikaty" for messages
    int Count = 0;
    int Translated = 0;
    bool IsUI = false;
};

// The groups of the whole table in name order ("Type" + window for
// captions, "Type" alone for the rest; letter case ignored), with counts
// of keys and of keys translated into `language`. `translatedTotal`
// receives the number of translated keys of the table.
std::vector<XJ_LangObject> BuildLangGroups(const XJ_LangManager& lang, const QString& language,
                                           int& translatedTotal);

// Captions belong to their window's group; every other key to the
// message group.
bool KeyBelongsToGroup(const XJ_LangManager& lang, const QString& key, const XJ_LangObject& group);

// Counts the group's keys and translated keys again over the whole table.
void RecountLangGroup(const XJ_LangManager& lang, XJ_LangObject& group, const QString& language);

// Number of keys of the table translated into `language`.
int CountTranslatedKeys(const XJ_LangManager& lang, const QString& language);

// The string-resource export of the Polish texts: one line per entry,
// between the XML declaration and "<resources>" ... "</resources>".
// Messages are named "MSG_" + key, captions keep their key; the text keeps
// "\n" for its line breaks and stands between double quotes.
QStringList BuildStringResourceExport(const XJ_LangManager& lang);
