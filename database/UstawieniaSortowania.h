#pragma once
#include <QString>

class Registry;

// How one record list was last sorted: up to three columns (-1 none), each
// with its flag.
struct UstawieniaSortowania {
    int Kol1 = -1;
    int Kol1K = 0;
    int Kol2 = -1;
    int Kol2K = 0;
    int Kol3 = -1;
    int Kol3K = 0;
};

// Writes the six values under `keyPath` (created when missing): "Kol1",
// "Kol2", "Kol3", "Kol1K", "Kol2K", "Kol3K". True when all were written;
// a key that cannot be opened writes nothing and counts as done.
bool WriteSortSetting(const UstawieniaSortowania& setting, Registry& registry, const QString& keyPath);
