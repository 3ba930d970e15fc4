#include "sources/VKBaza.h"

// GEDCOM files reach the model through the GEDCOM reader; until it is
// connected here, a GEDCOM file cannot be opened.
bool VK_Baza::LoadGedcom(const QString& fileName, bool readPhotos) {
    Q_UNUSED(fileName);
    Q_UNUSED(readPhotos);
    return false;
}

int VK_Baza::GedcomPersonId(const QString& xref, int& sex) const {
    Q_UNUSED(xref);
    Q_UNUSED(sex);
    return -1;
}
