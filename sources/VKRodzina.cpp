#include "sources/VKRodzina.h"

int VK_Rodzina::GetPartnerId(int personId) const {
    if (personId == -1)
        return -1;
    if (personId == Maz)
        return Zona;
    if (personId == Zona)
        return Maz;
    return -1;
}
