#pragma once
// Attribute reading of the family database loader: the loader's own
// attributes (IDs, counts, numbered list items, comment pairs) are compared
// exactly and must hold whole numbers; dictionary attributes are matched
// without regard to letter case and handed to the record's SetField.
#include <pugixml.hpp>

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/FieldNames.h"
#include "sources/KinmaraXmlText.h"

class VKCommentList;

namespace DatabaseLoading {

// A value that the file must hold in a fixed form and does not; it ends
// the load. `detail` names the element, the attribute and the value.
struct LoadError {
    QString detail;
};

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// "Osoba ID=12" (the ID text as written, when there is one).
QString DescribeElement(const pugi::xml_node& element);
[[noreturn]] void ThrowBadValue(const pugi::xml_node& element, const char* attribute, const char* value);
[[noreturn]] void ThrowMissing(const pugi::xml_node& element, const char* attribute);

// A whole number as the run-time reads it; LoadError otherwise.
int WholeNumber(const pugi::xml_node& element, const char* attribute, const char* value);
// The attribute's whole number; LoadError when absent or not a number.
int RequiredNumber(const pugi::xml_node& element, const char* attribute);
// The attribute's whole number when present; `absent` otherwise.
int NumberOr(const pugi::xml_node& element, const char* attribute, int absent);
// An ID list attribute ("12,15,40") into `ids` (emptied first) when it is
// present; LoadError when an item is not a whole number.
void ReadIdList(const pugi::xml_node& element, const char* attribute, std::vector<int>& ids, bool sorted);

// One record kind's dictionary with a lookup by the attribute's UTF-8 name:
// names already seen are answered from a cache, so the case-insensitive
// lookup runs once per distinct spelling.
class AttributeDictionary {
public:
    static constexpr int kNotFound = -2147483647 - 1;

    FieldNameList& Names() { return names_; }
    // Call after refilling Names().
    void Reset();
    int Find(const char* name) { return lookUp(Utf8Key::Of(name)); }
    // The same for the next attribute of an element; call NextElement first.
    int FindNext(const char* name) {
        return order_.Find(name, [this](const char* n) { return Find(n); });
    }
    void NextElement() { order_.NextElement(); }

private:
    int lookUp(const Utf8Key& name);

    FieldNameList names_;
    Utf8NameTable spellings_;  // every spelling met -> field ID or kNotFound
    AttributeOrder order_;
};

// The attributes of one element that the dictionary did not take, for the
// loader's exact lookups.
class OtherAttributes {
public:
    void Clear() { items_.clear(); index_.clear(); }
    void Add(const char* name, const char* value) { items_.push_back({name, value}); }
    // The value of the attribute spelled exactly `name`; null when absent.
    const char* Find(std::string_view name) const;
    const std::vector<std::pair<std::string_view, const char*>>& Items() const { return items_; }

private:
    std::vector<std::pair<std::string_view, const char*>> items_;
    mutable std::unordered_map<std::string_view, const char*> index_;  // built for long lists
};

// Applies every dictionary attribute of the element, in document order,
// through set(fieldId, text); the others go to `others`. The text passed
// is valid during the call only.
template <typename Setter>
void ApplyDictionary(const pugi::xml_node& element, AttributeDictionary& dictionary, XmlTextPool& texts,
                     OtherAttributes& others, Setter&& set) {
    others.Clear();
    dictionary.NextElement();
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const int id = dictionary.FindNext(attribute.name());
        if (id == AttributeDictionary::kNotFound)
            others.Add(attribute.name(), attribute.value());
        else
            set(id, texts.Text(attribute.value()));
    }
}

// Every attribute of the element into `others` (elements read without a
// dictionary, such as the root).
void CollectAll(const pugi::xml_node& element, OtherAttributes& others);

// The numbered list "X" = n with the items X_1 ... X_n, appended to `ids`
// when "X" is present; a missing or malformed item is a LoadError.
void AppendIndexedList(const pugi::xml_node& element, const OtherAttributes& others, const char* name,
                       std::vector<int>& ids);
// The same list with missing items skipped; the items present, in order of
// their number. Numbers above the count are not read.
std::vector<int> SparseIndexedList(const pugi::xml_node& element, const OtherAttributes& others, const char* name);
// The name "X_i" (or "X_i_suffix").
std::string ItemName(const char* name, long long index, const char* suffix = nullptr);

// The comment pairs "CM" = n, "CM_N_i" / "CM_V_i" into the list (emptied
// first); a missing pair member is a LoadError.
void ReadComments(const pugi::xml_node& element, const OtherAttributes& others, VKCommentList& list);

}  // namespace DatabaseLoading
