#pragma once
#include <QString>
#include <functional>
#include <memory>

class FieldNameList;

// A stored chart view of the family database. The database itself needs
// only its ID; the relatives tree derives its view from this class and
// installs Factory at start-up so that the loader makes full views.
class TWidokBase {
public:
    TWidokBase() = default;
    virtual ~TWidokBase() = default;
    TWidokBase(const TWidokBase&) = delete;
    TWidokBase& operator=(const TWidokBase&) = delete;

    int ID = -1;

    // Stores one view attribute by its field number; the base keeps nothing.
    virtual void SetField(int fieldId, const QString& text);
    // The stored view's attribute names with their field numbers
    // (FillWidokFieldNames; with clearFirst the list is emptied first).
    virtual void FillFieldDictionary(FieldNameList& list, bool clearFirst) const;

    // Makes the views that the loader fills; empty until the chart installs one.
    static std::function<std::unique_ptr<TWidokBase>()> Factory;
    // A view from Factory, or a plain TWidokBase when none is installed.
    static std::unique_ptr<TWidokBase> Create();
};
