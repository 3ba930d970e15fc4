/*
 * Loads a filter profile, or a preset in its place, and turns the filter's choices into a
 * person-description setting.
 */
#include "database/DescriptionProfile.h"

#include "database/FiltrDanych.h"

namespace {
constexpr int kDefaultDescriptionKind = 9;
}  // namespace

bool LoadDescriptionFilter(FiltrDanych& filter, const QString& profileName) {
    if (filter.Load(profileName))
        return true;
    // The filter is filled in both cases; false only tells that the preset was used.
    filter.ApplyPreset(0);
    return false;
}

VK_OpisOsoby DescriptionFromFilter(const FiltrDanych& filter) {
    const bool known = filter.RodzajOpisu >= 0 && filter.RodzajOpisu < VK_ListaOpisowOsoby::Count;
    // A copy of the list entry, so the changes below leave the list alone.
    VK_OpisOsoby description = ListaOpisowOsoby().GetItem(known ? filter.RodzajOpisu : kDefaultDescriptionKind);
    description.DataUrZyjacych = filter.DataUrZyjacych;
    description.DataUrZmarlych = filter.DataUrZmarlych;
    description.DataZgonu = filter.DataZgonu;
    description.OgraniczPrywatne = filter.UsunDaneZastrzezone;
    description.PrywatneJakoZnak = filter.DlaZastrzezonychPokazImieiNazwisko;
    return description;
}
