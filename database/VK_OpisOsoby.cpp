/*
 * Builds the captions, presets and predefined combinations of the person-description settings. The
 * constructor with flags builds the caption itself, while SetPreset and later flag changes do not,
 * so code that shows Nazwa after them has to call BuildCaption. ListaOpisowOsoby hands out one
 * shared list, from which GetItem returns copies.
 */
#include "database/VK_OpisOsoby.h"

#include <algorithm>

#include "core/Globals.h"
#include "database/DisplayOptions.h"

VK_OpisOsoby::VK_OpisOsoby(bool surnameFirst, bool maidenName, bool birthDate, bool birthPlace, bool deathDate,
                           bool deathPlace, bool burialPlace, bool showId)
    : NazwiskoPierwsze(surnameFirst),
      Rodowe(maidenName),
      DataUr(birthDate),
      DataZg(deathDate),
      MiejsceUr(birthPlace),
      MiejsceZg(deathPlace),
      MiejscePoch(burialPlace),
      PokazId(showId) {
    BuildCaption();
}

void VK_OpisOsoby::BuildCaption() {
    QString base = GetResourceText(NazwiskoPierwsze ? 1190 : 1200);
    if (Rodowe)
        base += QStringLiteral(" [z d. rod.]");
    QString birth = DataUr ? QStringLiteral(" d. ur.") : QString();
    if (MiejsceUr)
        birth += QStringLiteral(" m. ur.");
    QString death = DataZg ? QStringLiteral(" d. zg.") : QString();
    if (MiejsceZg)
        death += QStringLiteral(" m. zg.");
    if (MiejscePoch)
        death += QStringLiteral(" /m. poch./");
    // One active part brings in both marks: with only MiejsceZg on, the tail is " (*, +m. zg.)".
    // The trim removes the blank that each piece starts with.
    if (DataUr || MiejsceUr || DataZg || MiejsceZg || MiejscePoch)
        Nazwa = base + " (*" + birth.trimmed() + ", +" + death.trimmed() + ")";
    else
        Nazwa = base;
}

void VK_OpisOsoby::SetPreset(int type) {
    IdPrzedNazwa = false;
    Rodzaj = 0;
    // Both dates come before both places here, unlike the constructor, which takes birth date,
    // birth place, death date, death place.
    auto setFlags = [this](bool birthDate, bool deathDate, bool birthPlace, bool deathPlace, bool burialPlace,
                           bool showId) {
        DataUr = birthDate;
        DataZg = deathDate;
        MiejsceUr = birthPlace;
        MiejsceZg = deathPlace;
        MiejscePoch = burialPlace;
        PokazId = showId;
    };
    auto setDateModes = [this](int mode) { DataUrZyjacych = DataUrZmarlych = DataZgonu = mode; };
    switch (type) {
    // Leaves the name order and the maiden name flag as they were.
    case 0:
        setFlags(false, false, false, false, false, false);
        break;
    case 1:
    case 2:
    case 3:
        // Type 1 puts the given names first with the maiden name, type 2 the surname first with
        // it, type 3 the surname first without it.
        NazwiskoPierwsze = type != 1;
        Rodowe = type != 3;
        setFlags(false, false, false, false, false, false);
        break;
    case 4:
        NazwiskoPierwsze = false;
        Rodowe = true;
        setFlags(true, true, false, false, false, false);
        setDateModes(2);
        break;
    case 10:
    case 100:
        NazwiskoPierwsze = false;
        Rodowe = true;
        setFlags(true, true, true, true, true, true);
        setDateModes(1);
        if (type == 100) {
            PrefiksId = false;
            Znacznik = QStringLiteral("#");
            Rodzaj = 1;
        }
        break;
    default:
        break;
    }
}

VK_ListaOpisowOsoby::VK_ListaOpisowOsoby() {
    // surname first, maiden name, birth date, birth place, death date,
    // death place, burial place, show ID
    for (int surnameFirst = 0; surnameFirst < 2; ++surnameFirst)
        for (int maiden = 0; maiden < 2; ++maiden) {
            // The position is surnameFirst * 6 + maiden * 3 + variant, so index 7 is surname
            // first, no maiden name, dates with places. Reordering these lines would change what a
            // stored index means.
            items_.emplace_back(surnameFirst, maiden, true, false, true, false, false, false);
            items_.emplace_back(surnameFirst, maiden, true, true, true, true, false, false);
            items_.emplace_back(surnameFirst, maiden, true, true, true, true, true, false);
        }
}

VK_OpisOsoby VK_ListaOpisowOsoby::GetItem(int index) const {
    VK_OpisOsoby item = items_[static_cast<size_t>(std::clamp(index, 0, Count - 1))];
    // Set on the copy, so the shared list stays unchanged; the caption does not mention the ID and
    // needs no rebuilding.
    item.PokazId = gPokazIDOsoby;
    return item;
}

const VK_ListaOpisowOsoby& ListaOpisowOsoby() {
    static const VK_ListaOpisowOsoby list;
    return list;
}
