/*
 * Owns the records of the family database and keeps lists, ID maps and change marks in step. The
 * Add methods take ownership and return a raw pointer that stays valid until the record is
 * removed. Persons and unions are also indexed by ID, while other records are found by scanning
 * their list. Removing a record first deletes or unhooks what hangs on it, then drops its map
 * entry, and destroys it last, because the earlier steps still read it. Clear empties everything
 * at once without that unhooking.
 */
#include "database/VKBaza.h"

#include <algorithm>

#include "database/MultimediaPath.h"
#include "database/ParentsFamilyChoice.h"
#include "database/TDaneOsoby.h"
#include "database/TKartaGrobu.h"
#include "database/TMiejsce.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"
#include "database/WidokBase.h"
#include "database/ZG_Zdjecie.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"

namespace {

template <typename T>
T* itemAt(const std::vector<std::unique_ptr<T>>& list, int index) {
    // The sign is tested first because a negative index cast to size_t would become a huge
    // position.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(index)].get();
}

template <typename T>
T* append(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> record) {
    // The pointer is taken before the move empties `record`. It stays good when the vector grows,
    // since only the unique_ptr moves and not the record. A null record is not added, so the lists
    // hold no null entries and the scans below can dereference each one.
    T* raw = record.get();
    if (raw)
        list.push_back(std::move(record));
    return raw;
}

template <typename T>
T* findById(const std::vector<std::unique_ptr<T>>& list, int id) {
    // A scan from the front, so the earliest record added wins when an ID is repeated.
    for (const auto& record : list)
        if (record->ID == id)
            return record.get();
    return nullptr;
}

// Takes the record out of its list and returns ownership; null when the
// record is not in the list.
template <typename T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& list, const T* record) {
    // From the back: a record just added is found at once.
    auto pos = std::find_if(list.rbegin(), list.rend(), [record](const auto& r) { return r.get() == record; });
    if (pos == list.rend())
        return nullptr;
    std::unique_ptr<T> owned = std::move(*pos);
    // A reverse iterator's base() lies one past its element, so the next one's base() is the
    // element itself. In a list of five, a match on the last has base() at 5 and
    // std::next(pos).base() at 4. Moving the record out first keeps it alive through the erase.
    list.erase(std::next(pos).base());
    return owned;
}


// Deletes the records last first, keeping the list's capacity.
template <typename T>
void releaseFromTheEnd(std::vector<std::unique_ptr<T>>& list) {
    while (!list.empty())
        list.pop_back();
}

template <typename T>
bool isListed(const std::vector<std::unique_ptr<T>>& list, const T* record) {
    // Compares addresses only and never reads the record. The Remove methods ask this before
    // touching the record's own lists, so null or a pointer that is not listed ends the call
    // there.
    return record && std::any_of(list.rbegin(), list.rend(), [record](const auto& r) { return r.get() == record; });
}

template <typename Map, typename T>
void unmap(Map& map, int id, const T* record) {
    // A later record with an already used ID was never mapped; removing it
    // must not take the first record's entry away.
    auto pos = map.find(id);
    if (pos != map.end() && pos->second == record)
        map.erase(pos);
}

}  // namespace

// Reserved room only saves reallocations while a file loads; it is no limit, and the lists grow
// past it.
VKBaza::VKBaza() {
    Osoby.reserve(10000);
    Rodziny.reserve(10000);
    Zdjecia.reserve(10000);
    Miejsca.reserve(10000);
    Zdarzenia.reserve(1000);
    ZdjeciaGrupowe.reserve(1000);
    Zrodla.reserve(1000);
    Odwolania.reserve(1000);
    KartyGrobow.reserve(1000);
    Widoki.reserve(1000);
}

// Defined here, where the includes make the record types complete, because unique_ptr needs the
// complete type to delete it.
VKBaza::~VKBaza() = default;

void VKBaza::SetModified() {
    Zmodyfikowana = true;
    ZmienioneDane = true;
}

// Called when records are added or removed. Persons and unions call SetModified as well, since
// this leaves Zmodyfikowana alone.
void VKBaza::SetListsChanged() {
    ZmienioneListy = true;
    ZmienioneDane = true;
}

void VKBaza::SaveSortSettings() const {
    const QString root = QStringLiteral("\\Software\\Quorvane\\Drzewo\\");
    const std::pair<const UstawieniaSortowania*, const char*> settings[] = {
        {&SortOsoby, "SortOsoby"},   {&SortZdjecia, "SortZdjecia"}, {&SortWidoki, "SortWidoki"},
        {&SortZwiazki, "SortZwiazki"}, {&SortKG, "SortKG"},           {&SortZG, "SortZG"},
        {&SortZrodla, "SortZrodla"}, {&SortMiejsca, "SortMiejsca"},
    };
    Registry registry;
    // Stops at the first setting that cannot be written. A key that cannot be opened counts as
    // done in WriteSortSetting, so the loop goes on after it.
    for (const auto& [setting, key] : settings)
        if (!WriteSortSetting(*setting, registry, root + QLatin1String(key)))
            return;
}

// --- Access by position

TDaneOsoby* VKBaza::GetOsobaItem(int index) const {
    // An empty list answers null without a message, even for a bad index. With five persons, index
    // 5 or -1 shows one.
    if (Osoby.empty())
        return nullptr;
    if (index < 0) {
        Msg::ShowMessage(QStringLiteral("GetOsobaItem: Index below zero!"));
        return nullptr;
    }
    if (index >= GetOsobaCount()) {
        Msg::ShowMessage(QStringLiteral("GetOsobaItem: Index above list size!"));
        return nullptr;
    }
    return Osoby[static_cast<size_t>(index)].get();
}

// Unlike GetOsobaItem, these return null for a bad index without a message.
TRodzina* VKBaza::GetRodzinaItem(int index) const { return itemAt(Rodziny, index); }
TZdjecie* VKBaza::GetZdjecieItem(int index) const { return itemAt(Zdjecia, index); }
TWidokBase* VKBaza::GetWidokItem(int index) const { return itemAt(Widoki, index); }
ZG_Zdjecie* VKBaza::GetZdjecieGrupoweItem(int index) const { return itemAt(ZdjeciaGrupowe, index); }
TZrodlo* VKBaza::GetZrodloItem(int index) const { return itemAt(Zrodla, index); }
TKartaGrobu* VKBaza::GetKartaGrobuItem(int index) const { return itemAt(KartyGrobow, index); }
TMiejsce* VKBaza::GetMiejsceItem(int index) const { return itemAt(Miejsca, index); }
TZdarzenie* VKBaza::GetZdarzenieItem(int index) const { return itemAt(Zdarzenia, index); }
TZrodloOdwolanie* VKBaza::GetOdwolanieItem(int index) const { return itemAt(Odwolania, index); }

// --- Adding

TDaneOsoby* VKBaza::AddOsoba(std::unique_ptr<TDaneOsoby> person) {
    TDaneOsoby* raw = append(Osoby, std::move(person));
    if (!raw)
        return nullptr;
    // try_emplace leaves an existing entry alone: of two persons with ID 7, both are in Osoby but
    // lookups give the first. The ID is read only at this point, so it must be set before adding.
    if (raw->ID != -1)
        MapaOsob.try_emplace(MapaOsob.end(), raw->ID, raw);  // files list persons by rising ID
    SetModified();
    SetListsChanged();
    return raw;
}

TRodzina* VKBaza::AddRodzina(std::unique_ptr<TRodzina> family) {
    TRodzina* raw = append(Rodziny, std::move(family));
    if (!raw)
        return nullptr;
    if (raw->ID != -1)
        MapaRodzin.try_emplace(MapaRodzin.end(), raw->ID, raw);
    SetModified();
    SetListsChanged();
    return raw;
}

// For record types without an ID map. They raise the list marks but not Zmodyfikowana, and null
// adds nothing.
#define VKBAZA_SIMPLE_ADD(Name, Type, List)                       \
    Type* VKBaza::Name(std::unique_ptr<Type> record) {            \
        Type* raw = append(List, std::move(record));              \
        if (raw)                                                  \
            SetListsChanged();                                    \
        return raw;                                               \
    }

VKBAZA_SIMPLE_ADD(AddZdarzenie, TZdarzenie, Zdarzenia)
VKBAZA_SIMPLE_ADD(AddZdjecie, TZdjecie, Zdjecia)
VKBAZA_SIMPLE_ADD(AddZrodlo, TZrodlo, Zrodla)
VKBAZA_SIMPLE_ADD(AddOdwolanie, TZrodloOdwolanie, Odwolania)
VKBAZA_SIMPLE_ADD(AddKartaGrobu, TKartaGrobu, KartyGrobow)
VKBAZA_SIMPLE_ADD(AddZdjecieGrupowe, ZG_Zdjecie, ZdjeciaGrupowe)
VKBAZA_SIMPLE_ADD(AddMiejsce, TMiejsce, Miejsca)
VKBAZA_SIMPLE_ADD(AddWidok, TWidokBase, Widoki)
#undef VKBAZA_SIMPLE_ADD

void VKBaza::AddListaRodzin(const QString& name) {
    // Ordered as the user's language sorts names, letter case ignored.
    auto order = [](const QString& a, const QString& b) { return a.toLower().localeAwareCompare(b.toLower()); };
    // The binary search works only while ListaRodzin stays sorted by this same order, so new names
    // should go through here.
    auto pos = std::lower_bound(ListaRodzin.begin(), ListaRodzin.end(), name,
                                [&](const QString& a, const QString& b) { return order(a, b) < 0; });
    // Names that differ only in letter case count as one, and the first spelling stays: with
    // "Linia A" listed, "LINIA A" is dropped.
    if (pos != ListaRodzin.end() && order(*pos, name) == 0)
        return;
    ListaRodzin.insert(pos, name);
}

// --- Lookups

TDaneOsoby* VKBaza::FindPersonById(int id) const {
    if (id == -1)
        return nullptr;
    // For a repeated ID this is the first record added with it.
    auto pos = MapaOsob.find(id);
    return pos == MapaOsob.end() ? nullptr : pos->second;
}

TRodzina* VKBaza::FindFamilyById(int id) const {
    if (id == -1)
        return nullptr;
    auto pos = MapaRodzin.find(id);
    return pos == MapaRodzin.end() ? nullptr : pos->second;
}

TZdjecie* VKBaza::FindPhotoById(int id) const { return findById(Zdjecia, id); }
TZrodlo* VKBaza::FindSourceById(int id) const { return findById(Zrodla, id); }
TZdarzenie* VKBaza::FindEventById(int id) const { return findById(Zdarzenia, id); }
TZrodloOdwolanie* VKBaza::FindCitationById(int id) const { return findById(Odwolania, id); }

TRodzina* VKBaza::FindParentFamily(int personId, bool includeAdopted) const {
    if (personId == -1)
        return nullptr;
    TRodzina* chosen = nullptr;
    for (const auto& family : Rodziny)
        if (family->HasChild(personId, includeAdopted)) {
            // KeepParentsFamily works on a pointer to const, so its choice is passed through
            // `kept`. When it settles on the current family, `chosen` takes the modifiable
            // pointer, which avoids a const_cast.
            const TRodzina* kept = chosen;
            KeepParentsFamily(*this, personId, kept, family.get());
            if (kept == family.get())
                chosen = family.get();
        }
    return chosen;
}

std::vector<int> VKBaza::UnionsOf(const TDaneOsoby& person) const {
    std::vector<int> unions;
    unions.reserve(person.Rodziny.size());
    for (int familyId : person.Rodziny) {
        const TRodzina* family = FindFamilyById(familyId);
        // An ID without a record stays in the result; only a family that lists the person as a
        // child, and not as husband or wife, is left out. Order and repeats follow the person's
        // own list.
        if (!family || family->MayBeUnionOf(person.ID))
            unions.push_back(familyId);
    }
    return unions;
}

TMiejsce* VKBaza::FindPlaceByName(const QString& name) const {
    // The match is exact, letter case included, and the first such place wins.
    for (const auto& place : Miejsca)
        if (place->Nazwa == name)
            return place.get();
    return nullptr;
}

TKartaGrobu* VKBaza::FindKartaGrobuByPerson(int personId) const {
    for (const auto& card : KartyGrobow)
        if (card->HasPerson(personId))
            return card.get();
    return nullptr;
}

// NastepneId holds the last number given out, so 41 makes this return 42.
int VKBaza::NextId() { return ++NastepneId; }

// --- Removing

void VKBaza::removePhotos(const std::vector<int>& photoIds) {
    // Loops over a copy, so the loop stays valid should the caller's list change meanwhile. An ID
    // that names no photo gives null, which RemoveZdjecie ignores.
    for (int id : std::vector<int>(photoIds))
        RemoveZdjecie(FindPhotoById(id));
}

void VKBaza::removeEvents(const std::vector<int>& eventIds) {
    for (int id : std::vector<int>(eventIds))
        RemoveZdarzenie(FindEventById(id));
}

void VKBaza::removeCitations(const std::vector<int>& citationIds) {
    for (int id : std::vector<int>(citationIds)) {
        TZrodloOdwolanie* citation = FindCitationById(id);
        if (!citation)
            continue;
        // Must come before RemoveOdwolanie, which destroys the citation whose IDs are read here
        // and does not touch the source's list itself.
        DetachOdwolanieFromZrodlo(citation->ID, citation->IdZrodla);
        RemoveOdwolanie(citation);
    }
}

void VKBaza::DetachOdwolanieFromZrodlo(int citationId, int sourceId) {
    TZrodlo* source = FindSourceById(sourceId);
    // The source may already be gone; then there is no list to correct.
    if (!source)
        return;
    auto pos = std::find(source->Odwolania.begin(), source->Odwolania.end(), citationId);
    if (pos != source->Odwolania.end())
        source->Odwolania.erase(pos);
}

void VKBaza::RemoveZdjecie(TZdjecie* photo) {
    // The unique_ptr returned by takeOut is a temporary, so the photo is destroyed within this
    // condition and `photo` must not be used below.
    if (!takeOut(Zdjecia, photo))
        return;
    SetListsChanged();
    ZmienioneZdjecia = true;
}

void VKBaza::RemoveZdarzenie(TZdarzenie* event) {
    if (!isListed(Zdarzenia, event))
        return;
    // The photo IDs live in the event, so they are handled before it is destroyed.
    removePhotos(event->Zdjecia);
    takeOut(Zdarzenia, event);
    SetListsChanged();
}

void VKBaza::RemoveRodzina(TRodzina* family) {
    if (!isListed(Rodziny, family))
        return;
    // Each step reads the union, so all of them precede takeOut. The events delete their own
    // photos in turn.
    removePhotos(family->Zdjecia);
    removeEvents(family->Zdarzenia);
    removeCitations(family->Odwolania);
    // The map holds raw pointers: an entry left behind would point to a destroyed union. A union
    // that was never mapped because its ID was taken leaves the first one's entry in place.
    unmap(MapaRodzin, family->ID, family);
    takeOut(Rodziny, family);
    SetModified();
    SetListsChanged();
}

void VKBaza::RemoveOsoba(TDaneOsoby* person) { removeOsoba(person, true); }

void VKBaza::removeOsoba(TDaneOsoby* person, bool releaseGodchildren) {
    if (!isListed(Osoby, person))
        return;
    const int id = person->ID;
    removePhotos(person->Zdjecia);
    removeEvents(person->Zdarzenia);
    if (TKartaGrobu* card = FindKartaGrobuByPerson(id))
        card->RemovePerson(id);
    removeCitations(person->Odwolania);
    // Costs a pass over all persons, which a caller can skip with false. Links naming the removed
    // person fall back to -1, "none".
    if (releaseGodchildren) {
        for (const auto& other : Osoby) {
            if (other->IdMatkaCh == id)
                other->IdMatkaCh = -1;
            if (other->IdOjciecCh == id)
                other->IdOjciecCh = -1;
        }
    }
    unmap(MapaOsob, id, person);
    takeOut(Osoby, person);
    SetModified();
    SetListsChanged();
}

void VKBaza::RemoveWidok(TWidokBase* view) {
    if (takeOut(Widoki, view))
        SetListsChanged();
}

void VKBaza::RemoveZdjecieGrupowe(ZG_Zdjecie* groupPhoto) {
    if (!isListed(ZdjeciaGrupowe, groupPhoto))
        return;
    // Releases the marked persons while the markers still exist. Markers whose ID names no person
    // are skipped.
    for (const ZG_Element& marker : groupPhoto->Elements())
        if (TDaneOsoby* person = FindPersonById(marker.IdOsoby))
            person->IdPowiazania = -1;
    takeOut(ZdjeciaGrupowe, groupPhoto);
    SetListsChanged();
}

void VKBaza::RemoveKartaGrobu(TKartaGrobu* card) {
    if (!isListed(KartyGrobow, card))
        return;
    removePhotos(card->Zdjecia);
    // A person repeated on the card is simply set to -1 again.
    for (int personId : card->Osoby)
        if (TDaneOsoby* person = FindPersonById(personId))
            person->IdPowiazania = -1;
    takeOut(KartyGrobow, card);
    SetListsChanged();
}

void VKBaza::RemoveZrodlo(TZrodlo* source) {
    if (!isListed(Zrodla, source))
        return;
    // Only the photos go with the source; its citations are not deleted here.
    removePhotos(source->Zdjecia);
    takeOut(Zrodla, source);
    SetListsChanged();
}

void VKBaza::RemoveMiejsce(TMiejsce* place) {
    if (!isListed(Miejsca, place))
        return;
    removePhotos(place->Zdjecia);
    takeOut(Miejsca, place);
    SetListsChanged();
}

void VKBaza::RemoveOdwolanie(TZrodloOdwolanie* citation) {
    if (takeOut(Odwolania, citation))
        SetListsChanged();
}

void VKBaza::Clear() {
    // Everything goes, so nothing that hangs on one record (its photos,
    // events and citations, godparent and grave-card links) needs unhooking
    // first, which cost a search per link: the lists are emptied whole, each
    // from its end, with the change marks that removing the records sets.
    const bool anyPartner = !Osoby.empty() || !Rodziny.empty();
    // These flags must be taken before the lists are emptied, because afterwards nothing shows
    // what was there.
    const bool anyPhoto = !Zdjecia.empty();
    const bool anyRecord = anyPartner || anyPhoto || !Zdarzenia.empty() || !Widoki.empty() ||
                           !ZdjeciaGrupowe.empty() || !Zrodla.empty() || !Odwolania.empty() ||
                           !KartyGrobow.empty() || !Miejsca.empty();
    // Cleared before the records, so that no map entry outlives the person or union it points to.
    MapaOsob.clear();
    MapaRodzin.clear();
    releaseFromTheEnd(Rodziny);
    releaseFromTheEnd(Osoby);
    releaseFromTheEnd(Zdarzenia);
    releaseFromTheEnd(Zdjecia);
    releaseFromTheEnd(Widoki);
    releaseFromTheEnd(ZdjeciaGrupowe);
    releaseFromTheEnd(Zrodla);
    releaseFromTheEnd(Odwolania);
    releaseFromTheEnd(KartyGrobow);
    releaseFromTheEnd(Miejsca);
    if (anyPartner)
        SetModified();
    // A database holding one photo and nothing else gets ZmienioneListy, ZmienioneDane and
    // ZmienioneZdjecia but not Zmodyfikowana; one without records gets no marks.
    if (anyRecord)
        SetListsChanged();
    if (anyPhoto)
        ZmienioneZdjecia = true;
    // These are emptied without raising any mark. NastepneId is not reset, so NextId goes on from
    // the last number.
    Historia.clear();
    ListaRodzin.clear();
    MonografiePrywatne.clear();
    Monografie.clear();
    Komentarze.Clear();
    ListaToDo.clear();
}

// --- Monographs and media

void VKBaza::AddMonografia(int id, int rodzaj, int prywatna) {
    TMonografia entry;
    entry.ID = id;
    entry.Rodzaj = rodzaj;
    // -1 means "not given" and takes the answer from MonografiePrywatne; other values are stored
    // as they come, so 0 overrides that list.
    entry.Prywatna = prywatna == -1 ? (IsPrivateMonograph(id) ? 1 : 0) : prywatna;
    Monografie.push_back(entry);
}

bool VKBaza::IsPrivateMonograph(int id) const {
    if (id == -1)
        return false;
    return std::find(MonografiePrywatne.begin(), MonografiePrywatne.end(), id) != MonografiePrywatne.end();
}

QString VKBaza::ResolveMultimediaPath(const QString& storedPath) const {
    // The leading :: selects the free function; without it the name would find this one-argument
    // member and the call would not compile.
    return ::ResolveMultimediaPath(NazwaPliku, storedPath);
}
