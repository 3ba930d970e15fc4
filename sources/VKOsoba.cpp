#include "sources/VKOsoba.h"

void VK_Osoba::AddAttribute(const QString& name, QString value) {
    if (value.isEmpty())
        return;
    // Kinmara writes "-" for a name day nobody entered.
    if (name == QLatin1String("Dataimienin") && value.trimmed() == QLatin1String("-"))
        return;
    Atrybuty.push_back(VK_PersonAtrValue{name, std::move(value)});
}

QString VK_Osoba::AttributeValue(const QString& name) const {
    for (const VK_PersonAtrValue& a : Atrybuty)
        if (a.Nazwa == name)
            return a.Wartosc;
    return QString();
}

void VK_Osoba::ClearWorkingFields() {
    Dodana = 0;
    Pokolenie = -1;
    Numer = -1;
    PowtorzonyPrzodek = 0;
    NumerPierwszegoWystapienia = -1;
    IdRodzinyPotomka = -1;
    IndeksNaLiscie = -1;
    Matka = -1;
    Ojciec = -1;
    IdRodzinyRodzicow = -1;
    NumerZwiazkuRodzica = 1;
    NrDziecka = 1;
    LiczbaDzieci = 0;
    RodzinyWsk.clear();
    KopiaMalzonka = false;
    IdRodzinyMalzonka = -1;
    Etykieta.clear();
    EtykietaRodzica.clear();
    NumerDokladny = AncestorNumber();
    NumerPierwszegoWystapieniaDokladny = AncestorNumber();
    SchemaName.clear();
    SchemaText.clear();
    StronaWpisu = -1;
    YWpisu = 0;
}
