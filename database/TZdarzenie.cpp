/*
 * Loads an event from attribute texts: FillZdarzenieFieldNames supplies the ID for each name, and
 * SetField converts and stores the text by that ID. IDs 4 and 6 are in the dictionary although
 * SetField ignores them, so those attributes are known names without a stored value.
 */
#include "database/TZdarzenie.h"

#include "core/TextConversion.h"

void TZdarzenie::SetField(int fieldId, const QString& text) {
    switch (fieldId) {
    case 1: Nazwa = text; break;
    case 2: Miejsce = text; break;
    case 3: Grupa = text; break;
    case 5: Data.FromStorageText(text); break;
    case 7: Opis = text; break;
    case 8: Prywatne = StrToIntInRange(text, 0, kNoBound, kNoBound); break;
    case 100: Dotyczy = StrToIntInRange(text, -1, kNoBound, kNoBound); break;
    case 101: IDDotyczy = StrToIntInRange(text, -1, kNoBound, kNoBound); break;
    case 110: Rodzina = text; break;
    // Unreadable text gives -1, which differs from kZdjDomNotGiven (-100).
    case 200: ZdjDom = StrToIntInRange(text, -1, kNoBound, kNoBound); break;
    default: break;
    }
}

void FillZdarzenieFieldNames(FieldNameList& list, bool clearFirst) {
    if (clearFirst)
        list.Clear();
    list.Add("Nazwa", 1);
    list.Add("Miejsce", 2);
    list.Add("Grupa", 3);
    list.Add("Kategoria", 4);
    list.Add("Data", 5);
    list.Add("Wynik", 6);
    list.Add("Opis", 7);
    list.Add("Prywatne", 8);
    list.Add("Dotyczy", 100);
    list.Add("IDDotyczy", 101);
    list.Add("Rodzina", 110);
    list.Add("ZdjDom", 200);
}
