/*
 * Defines the program-wide display options once, each with its starting value.
 */
#include "database/DisplayOptions.h"

bool gDuzeLitery = false;
bool gPokazIDOsoby = false;
int gOpisZwiazku = 2;
bool gPokazDateChrztu = false;
bool gShowUserIDZamiastSystemID = false;
int gDomyslnaPlec = 0;
bool gZdjeciaPrywatne = false;
