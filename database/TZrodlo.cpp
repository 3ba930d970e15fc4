/*
 * Loads a source from attribute texts: FillZrodloFieldNames maps names to IDs, and SetField stores
 * by ID. Apart from the default photo's ID, the values are kept as plain text.
 */
#include "database/TZrodlo.h"

#include "core/TextConversion.h"

void TZrodlo::SetField(int fieldId, const QString& text) {
    switch (fieldId) {
    case 1: Nazwa = text; break;
    case 2: Tytul = text; break;
    case 3: Typ = text; break;
    case 4: Publikacja = text; break;
    case 5: Numer = text; break;
    case 6: Tekst = text; break;
    case 7: Uwagi = text; break;
    case 8: Autor = text; break;
    // Converted to a number; unreadable text gives -1, meaning no default photo.
    case 20: IdDomyslne = StrToIntInRange(text, -1, kNoBound, kNoBound); break;
    case 40: ZespolKod = text; break;
    case 42: ZespolNazwa = text; break;
    case 44: Miejsce = text; break;
    case 46: MiejsceAdres = text; break;
    default: break;
    }
}

void FillZrodloFieldNames(FieldNameList& list) {
    list.Clear();
    list.Add("Nazwa", 1);
    list.Add("Tytul", 2);
    // IDs need not rise here; SetField depends on the number alone.
    list.Add("Autor", 8);
    list.Add("Typ", 3);
    list.Add("Publikacja", 4);
    list.Add("Numer", 5);
    list.Add("Tekst", 6);
    list.Add("Uwagi", 7);
    list.Add("IdDomyslne", 20);
    list.Add("ZespolKod", 40);
    list.Add("ZespolNazwa", 42);
    list.Add("Miejsce", 44);
    list.Add("MiejsceAdres", 46);
}
