#pragma once
#include <QString>

#include "database/VK_OpisOsoby.h"

class FiltrDanych;

// The data-section profile that the person-description options read.
inline const QString kDescriptionProfileName = QStringLiteral("profil_20");

// Loads the stored profile into the filter; when it is missing or cannot be
// read whole, the filter takes the built-in "everything" preset. True when
// the stored profile was used.
bool LoadDescriptionFilter(FiltrDanych& filter, const QString& profileName);

// The person-description setting the filter chooses: the entry of the
// description list named by its description kind, with the three date
// forms and the two restricted-data flags taken from the filter. A kind
// outside the list (a damaged or newer profile) uses the default kind 9.
VK_OpisOsoby DescriptionFromFilter(const FiltrDanych& filter);
