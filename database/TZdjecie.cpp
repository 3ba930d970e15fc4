/*
 * Loads a photo's attributes, changes its path and caption, and turns the stored path into a
 * usable one. SetField writes the members directly, while SetPlik and SetNazwa also raise
 * ZmienioneZdjecia in the current database, so loading does not count as a change.
 */
#include "database/TZdjecie.h"

#include "core/TextConversion.h"
#include "database/DatabaseGlobals.h"
#include "database/DisplayOptions.h"
#include "database/VKBaza.h"

namespace {
void markPhotosChanged() {
    if (gAktualnaBaza)
        gAktualnaBaza->ZmienioneZdjecia = true;
}
}  // namespace

// The global option overrides the header's 0 for new photos; a loaded attribute 5 replaces it
// later.
TZdjecie::TZdjecie() : Prywatne(gZdjeciaPrywatne ? 10 : 0) {}

void TZdjecie::SetField(int fieldId, const QString& text) {
    switch (fieldId) {
    case 1: Nazwa = text; break;
    case 2: Data.FromStorageText(text); break;
    case 3: Opis = text; break;
    case 4: Plik = text; break;
    // Unreadable text gives 10 whatever gZdjeciaPrywatne says.
    case 5: Prywatne = StrToIntInRange(text, 10, kNoBound, kNoBound); break;
    case 10: Typ = StrToIntInRange(text, 1, kNoBound, kNoBound); break;
    case 20: Kategoria = text; break;
    case 25: Hash = text; break;
    default: break;
    }
}

void TZdjecie::SetPlik(const QString& path) {
    Plik = path;
    markPhotosChanged();
}

void TZdjecie::SetNazwa(const QString& name) {
    Nazwa = name;
    markPhotosChanged();
}

QString TZdjecie::GetPlikPath(bool raw) const {
    if (raw)
        return Plik;
    // Without an open database only this first step applies.
    const QString path = ResolveStoredMediaPath(Plik, QString());
    return gAktualnaBaza ? gAktualnaBaza->ResolveMultimediaPath(path) : path;
}

void FillZdjecieFieldNames(FieldNameList& list, bool clearFirst) {
    if (clearFirst)
        list.Clear();
    list.Add("Nazwa", 1);
    list.Add("Data", 2);
    list.Add("Opis", 3);
    list.Add("Plik", 4);
    list.Add("Prywatne", 5);
    list.Add("Typ", 10);
    list.Add("Domyslne", 11);
    list.Add("Kategoria", 20);
    list.Add("Hash", 25);
}
