/*
 * Groups the language table's keys for the translation editor, counts the translated ones and
 * writes the string-resource export. Nothing is kept between calls: each function walks
 * SectionNames and asks the XJ_LangManager about every key, so the counts match the table at that
 * moment and must be taken again after an edit.
 */
#include "core/LangGroups.h"

#include <map>

#include "core/LangManager.h"

namespace {
const QString kMessagesGroup = QStringLiteral("Komunikaty");

struct CaseInsensitiveLess {
    bool operator()(const QString& a, const QString& b) const {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
};

// XML content must not carry a bare "&" or "<", or the file no longer parses.
QString escapeXmlText(QString text) {
    // "&" goes first; later it would also change the "&" of the entities made below, turning "<"
    // into "&amp;lt;".
    text.replace('&', QStringLiteral("&amp;"));
    text.replace('<', QStringLiteral("&lt;"));
    text.replace('>', QStringLiteral("&gt;"));
    return text;
}
}  // namespace

std::vector<XJ_LangObject> BuildLangGroups(const XJ_LangManager& lang, const QString& language,
                                           int& translatedTotal) {
    std::map<QString, XJ_LangObject, CaseInsensitiveLess> groups;
    translatedTotal = 0;
    for (const QString& key : lang.SectionNames()) {
        const QString type = lang.GetType(key);
        const bool isUI = lang.IsUIText(key);
        const QString window = XJ_LangManager::GroupOf(key);
        // The first key of a group creates it with zero counts. The type in front keeps a window's
        // captions apart from a message type of the same name.
        XJ_LangObject& group = groups[isUI ? type + window : type];
        group.Type = type;
        group.IsUI = isUI;
        group.GroupName = isUI ? window : kMessagesGroup;
        ++group.Count;
        if (lang.IsTranslated(key, language)) {
            ++group.Translated;
            ++translatedTotal;
        }
    }
    std::vector<XJ_LangObject> out;
    out.reserve(groups.size());
    // The map is already in name order, so its groups can be moved out one after another.
    for (auto& [name, group] : groups)
        out.push_back(std::move(group));
    return out;
}

bool KeyBelongsToGroup(const XJ_LangManager& lang, const QString& key, const XJ_LangObject& group) {
    if (lang.IsUIText(key))
        return group.IsUI && XJ_LangManager::GroupOf(key) == group.GroupName;
    return !group.IsUI;
}

void RecountLangGroup(const XJ_LangManager& lang, XJ_LangObject& group, const QString& language) {
    // Only the counts start again; type and name stay, as KeyBelongsToGroup needs them to match
    // keys.
    group.Count = 0;
    group.Translated = 0;
    for (const QString& key : lang.SectionNames()) {
        if (!KeyBelongsToGroup(lang, key, group))
            continue;
        ++group.Count;
        if (lang.IsTranslated(key, language))
            ++group.Translated;
    }
}

int CountTranslatedKeys(const XJ_LangManager& lang, const QString& language) {
    int translated = 0;
    for (const QString& key : lang.SectionNames())
        translated += lang.IsTranslated(key, language) ? 1 : 0;
    return translated;
}

QStringList BuildStringResourceExport(const XJ_LangManager& lang) {
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<resources>")};
    for (const QString& key : lang.SectionNames()) {
        const QString name = lang.IsUIText(key) ? key : "MSG_" + key;
        QString text = lang.ReadValue(key, QStringLiteral("PL"));
        // ReadValue has turned stored breaks into real ones; here they become a backslash and "n"
        // again, which keeps every entry on one line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        lines << "<string name=\"" + name + "\">\"" + escapeXmlText(text) + "\"</string>";
    }
    lines << QStringLiteral("</resources>");
    return lines;
}
