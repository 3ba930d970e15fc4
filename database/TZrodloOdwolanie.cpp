/*
 * Stores an attached file's path in one of two slots.
 */
#include "database/TZrodloOdwolanie.h"

void TZrodloOdwolanie::SetPlik(int fileNumber, const QString& path) {
    if (fileNumber == 1)
        Plik = path;
    else if (fileNumber == 2)
        Plik2 = path;
}
