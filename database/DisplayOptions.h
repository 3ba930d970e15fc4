#pragma once

// Program-wide display options of persons, unions and photos. The window
// that would edit them is never shown, so they keep these values for the
// whole run; one definition serves every reader. (The year suffix " r." is
// DateSuffixR of core/DateSettings.h, set by the main window.)
extern bool gDuzeLitery;                 // surnames and maiden names in capitals
extern bool gPokazIDOsoby;               // descriptions taken from the list show the person's ID
extern int gOpisZwiazku;                 // ceremony of a union text: 0 #1, 1 #2, 2 #1 then #2, 3 #2 then #1, 4 earlier date
extern bool gPokazDateChrztu;            // the baptism date stands in for a missing birth date
extern bool gShowUserIDZamiastSystemID;  // the user identifier instead of the database ID
extern int gDomyslnaPlec;                // sex code of a newly made person
extern bool gZdjeciaPrywatne;            // new photos and group photos start private (level 10)
