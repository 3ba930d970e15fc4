/*
 * Stores the attributes of a grave card by numeric field ID and keeps its list of persons.
 * FillKartaGrobuFieldNames pairs each attribute name with an ID, and SetField later takes that ID
 * to find the member, so the numbers in both places must agree.
 */
#include "database/TKartaGrobu.h"

#include <algorithm>

#include "core/TextConversion.h"

namespace {
// The pointer leads into `c` and is valid only as long as `c` is. ID 4 is absent because its field
// is a number, not a text.
QString* textField(TKartaGrobu& c, int fieldId) {
    switch (fieldId) {
    case 1: return &c.Nazwa;
    case 3: return &c.Rodzina;
    case 11: return &c.Chara1;
    case 12: return &c.Chara2;
    case 13: return &c.Chara3;
    case 20: return &c.CmNazwa;
    case 21: return &c.CmAdres;
    case 22: return &c.CmKwatera;
    case 23: return &c.CmKartaNr;
    case 31: return &c.CmTyp1;
    case 32: return &c.CmTyp2;
    case 33: return &c.CmTyp3;
    case 40: return &c.Inskrypcja;
    case 50: return &c.Opiekun;
    case 60: return &c.DataOplacenia;
    case 70: return &c.Uwagi;
    case 80: return &c.Fi;
    case 90: return &c.La;
    default: return nullptr;
    }
}
}  // namespace

void TKartaGrobu::SetField(int fieldId, const QString& text) {
    // Handled before the text lookup, which would return null for 4 and drop the value.
    if (fieldId == 4) {
        IdDomyslne = StrToIntInRange(text, -1, kNoBound, kNoBound);
        return;
    }
    if (QString* field = textField(*this, fieldId))
        *field = text;
}

bool TKartaGrobu::HasPerson(int personId) const {
    return std::find(Osoby.begin(), Osoby.end(), personId) != Osoby.end();
}

// Only the first match goes: removing 5 from 5, 8, 5 leaves 8, 5. An ID not in the list changes
// nothing.
void TKartaGrobu::RemovePerson(int personId) {
    const auto it = std::find(Osoby.begin(), Osoby.end(), personId);
    if (it != Osoby.end())
        Osoby.erase(it);
}

// A name added here also needs a case in textField or SetField; otherwise its text is dropped
// without a message.
void FillKartaGrobuFieldNames(FieldNameList& list) {
    list.Clear();
    list.Add("Nazwa", 1);
    list.Add("Rodzina", 3);
    list.Add("IdDomyslne", 4);
    list.Add("Chara1", 11);
    list.Add("Chara2", 12);
    list.Add("Chara3", 13);
    list.Add("CmNazwa", 20);
    list.Add("CmAdres", 21);
    list.Add("CmKwatera", 22);
    list.Add("CmKartaNr", 23);
    list.Add("CmTyp1", 31);
    list.Add("CmTyp2", 32);
    list.Add("CmTyp3", 33);
    list.Add("Inskrypcja", 40);
    list.Add("Opiekun", 50);
    list.Add("DataOplacenia", 60);
    list.Add("Uwagi", 70);
    list.Add("Fi", 80);
    list.Add("La", 90);
}
