/*
 * Keeps a person's extra attributes as a plain list, appended to without a duplicate check and
 * searched linearly by exact name.
 */
#include "sources/VKOsoba.h"

void VK_Osoba::AddAttribute(const QString& name, QString value) {
    if (value.isEmpty())
        return;
    // Kinmara writes "-" for a name day nobody entered.
    if (name == QLatin1String("Dataimienin") && value.trimmed() == QLatin1String("-"))
        return;
    Atrybuty.push_back(VK_PersonAtrValue{name, std::move(value)});
}

// With a name added twice, the earlier value is returned.
QString VK_Osoba::AttributeValue(const QString& name) const {
    for (const VK_PersonAtrValue& a : Atrybuty)
        if (a.Nazwa == name)
            return a.Wartosc;
    return QString();
}

