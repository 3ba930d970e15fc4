/*
 * Saves one list's sort columns and flags as registry integers.
 */
#include "database/UstawieniaSortowania.h"

#include "platform/Registry.h"

bool WriteSortSetting(const UstawieniaSortowania& setting, Registry& registry, const QString& keyPath) {
    if (!registry.OpenKey(keyPath, true))
        return true;
    // The && chain stops at the first failed write; values written before it stay, and the key is
    // still closed below.
    const bool written = registry.WriteInteger("Kol1", setting.Kol1) && registry.WriteInteger("Kol2", setting.Kol2) &&
                         registry.WriteInteger("Kol3", setting.Kol3) &&
                         registry.WriteInteger("Kol1K", setting.Kol1K) &&
                         registry.WriteInteger("Kol2K", setting.Kol2K) && registry.WriteInteger("Kol3K", setting.Kol3K);
    registry.CloseKey();
    return written;
}
