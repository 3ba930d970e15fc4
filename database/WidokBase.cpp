/*
 * Supplies the plain stored view, which drops field values, passes on the field names and creates
 * views through the replaceable Factory.
 */
#include "database/WidokBase.h"

#include "database/FieldNames.h"
#include "database/WidokFieldNames.h"

std::function<std::unique_ptr<TWidokBase>()> TWidokBase::Factory;

void TWidokBase::SetField(int, const QString&) {}

void TWidokBase::FillFieldDictionary(FieldNameList& list, bool clearFirst) const {
    FillWidokFieldNames(list, clearFirst);
}

std::unique_ptr<TWidokBase> TWidokBase::Create() {
    if (Factory) {
        // A factory that returns null also falls through to the plain view, so the result is not
        // null.
        if (auto view = Factory())
            return view;
    }
    return std::make_unique<TWidokBase>();
}
