/*
 * Turns attribute texts into numbers, ID lists and comments, and ends the load with a LoadError
 * when a value is malformed or a required one is absent. ApplyDictionary or CollectAll first fills
 * an OtherAttributes; the indexed lists and the comments then take their count and items from it
 * by exact name. That object holds pointers into the parsed XML document, not copies, so the
 * document must stay alive and unchanged while it is in use.
 */
#include "database/LoaderAttributes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/TextConversion.h"
#include "database/IdList.h"
#include "database/VKComment.h"

namespace DatabaseLoading {

namespace {

// The plain decimal form that nearly every value has, without building a
// QString; anything else goes to the run-time's reading.
bool fastDecimal(const char* s, int& value) {
    // Accepts an optional minus and one to ten digits that fill the whole text. On false, value is
    // untouched and the caller tries the slower reading, so a refusal here is not yet an error.
    const char* p = s;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    long long v = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // Stopping at the eleventh digit keeps v far inside the range of long long, so the sum
        // cannot overflow before the range test below.
        if (++digits > 10)
            return false;
    }
    if (*p != '\0')
        return false;
    if (negative)
        v = -v;
    // Tested after the sign is applied, because the negative side reaches one further:
    // "-2147483648" passes, "2147483648" does not.
    if (v < -2147483648LL || v > 2147483647LL)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Where the list index takes a hash instead of a walk.
constexpr size_t kIndexFrom = 32;

}  // namespace

QString DescribeElement(const pugi::xml_node& element) {
    QString text = Text(element.name());
    if (const pugi::xml_attribute id = element.attribute("ID"))
        text += QStringLiteral(" ID=") + Text(id.value());
    return text;
}

void ThrowBadValue(const pugi::xml_node& element, const char* attribute, const char* value) {
    // The three texts go into one arg call, which fills all places in a single pass; with chained
    // calls a "%2" inside an ID or value would be replaced too.
    throw LoadError{QStringLiteral("%1: %2=\"%3\"").arg(DescribeElement(element), Text(attribute), Text(value))};
}

void ThrowMissing(const pugi::xml_node& element, const char* attribute) {
    throw LoadError{QStringLiteral("%1: %2=?").arg(DescribeElement(element), Text(attribute))};
}

int WholeNumber(const pugi::xml_node& element, const char* attribute, const char* value) {
    int result = 0;
    if (fastDecimal(value, result) || TryStrToInt(Text(value), result))
        return result;
    ThrowBadValue(element, attribute, value);
}

int RequiredNumber(const pugi::xml_node& element, const char* attribute) {
    const pugi::xml_attribute a = element.attribute(attribute);
    if (!a)
        ThrowMissing(element, attribute);
    return WholeNumber(element, attribute, a.value());
}

int NumberOr(const pugi::xml_node& element, const char* attribute, int absent) {
    const pugi::xml_attribute a = element.attribute(attribute);
    // An attribute that is present but empty does not count as absent: it goes to WholeNumber and
    // throws.
    return a ? WholeNumber(element, attribute, a.value()) : absent;
}

void ReadIdList(const pugi::xml_node& element, const char* attribute, std::vector<int>& ids, bool sorted) {
    const pugi::xml_attribute a = element.attribute(attribute);
    // An absent attribute leaves ids as they were, while a present but empty one clears them.
    if (!a)
        return;
    if (!ParseIdList(Text(a.value()), ids, sorted))
        ThrowBadValue(element, attribute, a.value());
}

void AttributeDictionary::Reset() {
    // Both caches hold answers drawn from the old names. Kept after a refill, they could return
    // outdated field IDs or a kNotFound for a name that now exists.
    spellings_.Clear();
    order_.Forget();
}

int AttributeDictionary::lookUp(const Utf8Key& name) {
    if (const int* id = spellings_.Find(name))
        return *id;
    const QString text = QString::fromUtf8(name.data, qsizetype(name.size));
    // Misses are stored as well, so an unknown attribute costs one case-insensitive search and not
    // one for each element.
    return spellings_.Insert(name, names_.FindId(text, kNotFound));
}

const char* OtherAttributes::Find(std::string_view name) const {
    if (items_.size() < kIndexFrom) {
        for (const auto& [n, v] : items_)
            if (n == name)
                return v;
        return nullptr;
    }
    // Built at the first lookup and not extended by Add, so all attributes must be added before
    // Find is called; Clear drops it. try_emplace keeps the first of equal names, as the walk
    // above does.
    if (index_.empty())
        for (const auto& [n, v] : items_)
            index_.try_emplace(n, v);
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

void CollectAll(const pugi::xml_node& element, OtherAttributes& others) {
    others.Clear();
    for (const pugi::xml_attribute& attribute : element.attributes())
        others.Add(attribute.name(), attribute.value());
}

std::string ItemName(const char* name, long long index, const char* suffix) {
    std::string result(name);
    result += '_';
    result += std::to_string(index);
    // The suffix is added as it stands, so it must bring its own underscore: "X", 3 and "_a" give
    // "X_3_a".
    if (suffix)
        result += suffix;
    return result;
}

void AppendIndexedList(const pugi::xml_node& element, const OtherAttributes& others, const char* name,
                       std::vector<int>& ids) {
    const char* countText = others.Find(name);
    if (!countText)
        return;
    const int count = WholeNumber(element, name, countText);
    // A count of 0 or less reads nothing. Items ahead of a failing one are already in ids when the
    // LoadError is thrown.
    for (int i = 1; i <= count; ++i) {
        const std::string item = ItemName(name, i);
        const char* value = others.Find(item);
        if (!value)
            ThrowMissing(element, item.c_str());
        ids.push_back(WholeNumber(element, item.c_str(), value));
    }
}

std::vector<int> SparseIndexedList(const pugi::xml_node& element, const OtherAttributes& others, const char* name) {
    std::vector<int> ids;
    const char* countText = others.Find(name);
    if (!countText)
        return ids;
    const long long count = WholeNumber(element, name, countText);
    // Walking the attributes rather than 1..count: a count far above the
    // items present must not cost a loop over every number.
    const size_t prefix = std::strlen(name);
    std::vector<std::pair<long long, std::pair<std::string_view, const char*>>> items;
    for (const auto& [attribute, value] : others.Items()) {
        // For the name "Z", "Z_12" passes and "Zx_1" does not. "Z_" is too short, which also
        // guarantees that digits[0] below exists.
        if (attribute.size() <= prefix + 1 || attribute.compare(0, prefix, name) != 0 || attribute[prefix] != '_')
            continue;
        const std::string_view digits = attribute.substr(prefix + 1);
        // Takes only numbers spelled as ItemName writes them from 1 up, so "Z_0" and "Z_07" are
        // skipped. Ten digits can exceed an int, hence the long long for index and count.
        if (digits.size() > 10 || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const long long index = std::stoll(std::string(digits));
        if (index <= count)
            items.push_back({index, {attribute, value}});
    }
    // Attributes may stand in any order in the file: "Z_10" before "Z_2" still gives the value of
    // item 2 first.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Values are converted only after the filter, so a malformed value numbered above the count
    // does not end the load.
    for (const auto& [index, item] : items)
        ids.push_back(WholeNumber(element, std::string(item.first).c_str(), item.second));
    return ids;
}

void ReadComments(const pugi::xml_node& element, const OtherAttributes& others, VKCommentList& list) {
    // Cleared before the count is looked up, so an element without "CM" ends up with an empty list
    // and not with earlier comments.
    list.Clear();
    const char* countText = others.Find("CM");
    if (!countText)
        return;
    const int count = WholeNumber(element, "CM", countText);
    for (int i = 1; i <= count; ++i) {
        const std::string nameKey = ItemName("CM_N", i);
        const std::string valueKey = ItemName("CM_V", i);
        const char* name = others.Find(nameKey);
        if (!name)
            ThrowMissing(element, nameKey.c_str());
        const char* value = others.Find(valueKey);
        if (!value)
            ThrowMissing(element, valueKey.c_str());
        // Reached only when both halves were found, so no half pair enters the list; pairs before
        // a failing one stay in it.
        list.Add(Text(name), Text(value));
    }
}

}  // namespace DatabaseLoading
