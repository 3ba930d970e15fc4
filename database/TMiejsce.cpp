/*
 * Turns the attributes of a place element into TMiejsce members in two steps:
 * FillMiejsceFieldNames pairs attribute names with field IDs, and SetField stores a text under
 * such an ID. The numbers are the only link between the two functions, so an ID must be changed in
 * both.
 */
#include "database/TMiejsce.h"

#include "core/TextConversion.h"

namespace {
QString* textField(TMiejsce& p, int fieldId) {
    switch (fieldId) {
    case 5: return &p.Nazwa;
    case 10: return &p.Kategoria;
    case 15: return &p.Opis;
    case 20: return &p.Ulica;
    case 21: return &p.Numer;
    case 25: return &p.Miejscowosc;
    case 30: return &p.KodPocztowy;
    case 32: return &p.Poczta;
    case 35: return &p.Wojewodztwo;
    case 40: return &p.Panstwo;
    case 42: return &p.Parafia;
    case 45: return &p.Szerokosc;
    case 50: return &p.Dlugosc;
    default: return nullptr;
    }
}
}  // namespace

void TMiejsce::SetField(int fieldId, const QString& text) {
    // Handled before textField because this member is an int; text that gives no number leaves -1.
    if (fieldId == 60) {
        IdZdjecieDom = StrToIntInRange(text, -1, kNoBound, kNoBound);
        return;
    }
    if (QString* field = textField(*this, fieldId))
        *field = text;
}

void FillMiejsceFieldNames(FieldNameList& list, bool clearFirst) {
    if (clearFirst)
        list.Clear();
    list.Add("NAZ", 5);
    list.Add("KAT", 10);
    list.Add("OPIS", 15);
    list.Add("UL", 20);
    list.Add("NR", 21);
    list.Add("MSC", 25);
    list.Add("KOD", 30);
    list.Add("POCZ", 32);
    list.Add("WOJ", 35);
    list.Add("PN", 40);
    list.Add("PARAFIA", 42);
    list.Add("SZ", 45);
    list.Add("DL", 50);
    list.Add("ZDJ_DOM", 60);
}
