/*
 * Fills the genealogy model from one opened file and answers lookups in it by ID, cross-reference,
 * child and place name. Open chooses the loader by the file's extension, and the loaded records
 * lie in plain vectors. Lookups go through indexes that are built at the first need, hold
 * positions in those vectors, and are built again when marked invalid or when the vector's size
 * has changed. Person lists name families and families name persons by ID, so walking from one to
 * the other passes through these indexes each time. The last step over a loaded file,
 * FillLineDays, follows those links to give each person his DzienLinii.
 */
#include "sources/VK_Baza.h"

#include "core/DeceasedRule.h"
#include "core/LineDates.h"
#include "platform/Paths.h"

#include <optional>

namespace {

// Literals: every person's attribute names share these strings without
// counting references.
const QStringList kAttributeNames = {
    QStringLiteral("Email"),           QStringLiteral("RelC"),          QStringLiteral("Dataimienin"),
    QStringLiteral("GrupaKrwi"),       QStringLiteral("ID"),            QStringLiteral("Identyfikator"),
    QStringLiteral("Miejscowosc"),     QStringLiteral("Nar"),           QStringLiteral("Notatki"),
    QStringLiteral("OpisWidok"),       QStringLiteral("Pole1"),         QStringLiteral("Pole2"),
    QStringLiteral("Pole3"),           QStringLiteral("Pole4"),         QStringLiteral("Nick"),
    QStringLiteral("Przyczynazgonu"),  QStringLiteral("Sufiks"),        QStringLiteral("Obecnystatus"),
    QStringLiteral("WWW"),             QStringLiteral("Telefon"),       QStringLiteral("Tytul"),
    QStringLiteral("Wyksztalcenie"),   QStringLiteral("Rel"),           QStringLiteral("Zainteresowania"),
    QStringLiteral("Zawodwykonywany"), QStringLiteral("Zawodwyuczony")};

// Fills the map with the first position of each key: walking backwards,
// earlier records overwrite later ones.
template <typename Records, typename KeyOf, typename Key>
void indexFirst(const Records& records, QHash<Key, int>& map, KeyOf keyOf) {
    map.clear();
    map.reserve(qsizetype(records.size()));
    // For the keys A, B, A at positions 0, 1, 2 the walk stores A as 2, B as 1, then A as 0 over
    // the 2. Records whose key comes back without a value are not indexed.
    for (int i = int(records.size()) - 1; i >= 0; --i)
        if (const auto key = keyOf(records[size_t(i)]); key)
            map.insert(*key, i);
}

}  // namespace

VK_Baza::VK_Baza() : NazwyAtrybutow(kAttributeNames) {}

VK_Baza& GenealogyModel() {
    static VK_Baza model;
    return model;
}

bool VK_Baza::Open(const QString& fileName, bool readPhotos, const QString& photoFolder) {
    // Set ahead of the early return, so opening the same file again still takes a new folder.
    FolderZdjec = photoFolder;
    // The name is compared as text, so another spelling of the same path is read again. An empty
    // OtwartyPlik means no file is held and matches nothing.
    if (!OtwartyPlik.isEmpty() && fileName == OtwartyPlik)
        return true;  // the model already holds this file
    Clear();
    TekstBledu.clear();
    OtwartyPlik = fileName;
    bool ok;
    if (Platform::ExtractFileExt(fileName).toUpper() == QLatin1String(".GED")) {
        RodzajZrodla = SourceGedcom;
        ok = LoadGedcom(fileName, readPhotos);
    } else {
        RodzajZrodla = SourceKinmara;
        // Clear has emptied the vectors but kept PlikBazy. After opening a database, then a GEDCOM
        // file, then the first again, a read without force would answer true and leave the model
        // empty.
        ok = LoadXmlDatabase(fileName, readPhotos, true);
    }
    if (!ok) {
        // No half-read model, and the next Open of this name reads it again.
        Clear();
        // Were the name kept, the next Open of it would take the early return and report success
        // for an empty model.
        OtwartyPlik.clear();
        RodzajZrodla = SourceNone;
    }
    return ok;
}

void VK_Baza::Clear() {
    Rodziny.clear();
    Osoby.clear();
    Multimedia.clear();
    Miejsca.clear();
    // The size check alone would not do: a new file with as many persons as the old one would be
    // searched through the old positions.
    InvalidateIndexes();
}

void VK_Baza::InvalidateIndexes() { persons_.valid = families_.valid = media_.valid = places_.valid = false; }

// Added records are noticed by the size, but an ID edited in place or a new order is not; that is
// what InvalidateIndexes is for. Mixing additions with lookups rebuilds the whole index each time,
// so add the persons first and look them up afterwards, as the GEDCOM conversion does.
void VK_Baza::ensurePersonIndex() const {
    if (persons_.valid && persons_.indexed == Osoby.size())
        return;
    persons_.byId.Build(Osoby, [](const VK_Osoba& p, auto add) { add(p.ID); });
    indexFirst(Osoby, personsByXref_, [](const VK_Osoba& p) {
        return p.GedcomId.isEmpty() ? std::nullopt : std::optional<QString>(p.GedcomId);
    });
    persons_.indexed = Osoby.size();
    persons_.valid = true;
}

void VK_Baza::ensureFamilyIndex() const {
    // Only the number of families is checked, though the choice of a child's family also reads the
    // partners' person records. After a change to those, InvalidateIndexes is needed for the
    // families to be ranked anew.
    if (families_.valid && families_.indexed == Rodziny.size())
        return;
    families_.byId.Build(Rodziny, [](const VK_Rodzina& f, auto add) { add(f.ID); });
    // A child of several families is indexed with his parents'.
    const auto byChild = [this](IdPositions& index, std::vector<int> VK_Rodzina::*children) {
        index.Build(
            Rodziny,
            [children](const VK_Rodzina& f, auto add) {
                for (int child : f.*children)
                    add(child);
            },
            [this](size_t i, size_t j, int child) {
                // Compares two families, at positions i and j, that list the same child.
                // parentsKeyOf may look up persons but not families: valid is not set yet, so a
                // family lookup here would enter this function again without end.
                return IsTakenBefore(parentsKeyOf(Rodziny[i], child), parentsKeyOf(Rodziny[j], child));
            });
    };
    // Kept as two indexes so that FindParentsFamily answers from Dzieci alone and raisedIn can
    // turn to the adoptions afterwards.
    byChild(parentsFamily_, &VK_Rodzina::Dzieci);
    byChild(adoptiveFamily_, &VK_Rodzina::DzieciAdoptowane);
    families_.indexed = Rodziny.size();
    families_.valid = true;
}

void VK_Baza::ensureMediaIndex() const {
    if (media_.valid && media_.indexed == Multimedia.size())
        return;
    media_.byId.Build(Multimedia, [](const VK_Miltimedia& m, auto add) { add(m.ID); });
    media_.indexed = Multimedia.size();
    media_.valid = true;
}

int VK_Baza::personIndex(int id, const QString& xref) const {
    ensurePersonIndex();
    // Records start with the ID -1, so searching for it could return one that was never given an
    // ID.
    if (xref.isEmpty())
        return id == -1 ? -1 : persons_.byId.Find(id);
    const int wrapped = personsByXref_.value(QLatin1Char('@') + xref + QLatin1Char('@'), -1);
    const int plain = personsByXref_.value(xref, -1);
    if (wrapped < 0)
        return plain;
    // Both spellings may occur, and the earlier person wins: with "@I5@" at position 7 and "I5" at
    // 3, the text I5 gives 3. The tests for -1 come first because std::min would prefer it to a
    // real position.
    return plain < 0 ? wrapped : std::min(wrapped, plain);
}

int VK_Baza::familyIndex(int id) const {
    if (id == -1)
        return -1;
    ensureFamilyIndex();
    return families_.byId.Find(id);
}

int VK_Baza::mediaIndex(int id) const {
    if (id == -1)
        return -1;
    ensureMediaIndex();
    return media_.byId.Find(id);
}

// The pointer leads into Osoby and may dangle once a person is added or the model is cleared, so
// keep the ID across such calls, not the pointer.
VK_Osoba* VK_Baza::FindPerson(int id, const QString& xref) {
    const int i = personIndex(id, xref);
    return i < 0 ? nullptr : &Osoby[size_t(i)];
}

const VK_Osoba* VK_Baza::FindPerson(int id, const QString& xref) const {
    const int i = personIndex(id, xref);
    return i < 0 ? nullptr : &Osoby[size_t(i)];
}

VK_Rodzina* VK_Baza::FindFamily(int id) {
    const int i = familyIndex(id);
    return i < 0 ? nullptr : &Rodziny[size_t(i)];
}

const VK_Rodzina* VK_Baza::FindFamily(int id) const {
    const int i = familyIndex(id);
    return i < 0 ? nullptr : &Rodziny[size_t(i)];
}

// A partner who is -1 or not among the persons adds nothing to the key; the family is then ranked
// by its pedigree and the other partner.
ParentsFamilyKey VK_Baza::parentsKeyOf(const VK_Rodzina& family, int childId) const {
    ParentsFamilyKey key;
    key.pedigree = family.PedigreeOf(childId);
    if (const VK_Osoba* husband = FindPerson(family.Maz))
        AddPartner(key, true, husband->GedcomId, husband->ID);
    if (const VK_Osoba* wife = FindPerson(family.Zona))
        AddPartner(key, false, wife->GedcomId, wife->ID);
    return key;
}

const VK_Rodzina* VK_Baza::FindParentsFamily(int personId) const {
    // parentsFamily_ has no validity flag of its own; it is renewed together with the family
    // index.
    ensureFamilyIndex();
    const int i = parentsFamily_.Find(personId);
    return i < 0 ? nullptr : &Rodziny[size_t(i)];
}

VK_Miltimedia* VK_Baza::FindMedia(int id) {
    const int i = mediaIndex(id);
    return i < 0 ? nullptr : &Multimedia[size_t(i)];
}

const VK_Miltimedia* VK_Baza::FindMedia(int id) const {
    const int i = mediaIndex(id);
    return i < 0 ? nullptr : &Multimedia[size_t(i)];
}

// Raised before it is returned: from a counter at 0 the first ID is 1.
int VK_Baza::NewId(const QString&) { return ++LicznikId; }

void VK_Baza::RegisterMedia(int id) {
    if (id != -1)
        Multimedia.push_back(VK_Miltimedia{id, QString()});
}

void VK_Baza::AddPerson(VK_Osoba person) { Osoby.push_back(std::move(person)); }

void VK_Baza::AddFamily(VK_Rodzina family) { Rodziny.push_back(std::move(family)); }

DatedRecords VK_Baza::DatedRecordsOf(int personId) const {
    DatedRecords records;
    FillDatedRecords(personId, records);
    return records;
}

const VK_Rodzina* VK_Baza::raisedIn(int personId) const {
    if (const VK_Rodzina* family = FindParentsFamily(personId))
        return family;
    // FindParentsFamily has just brought the family indexes up to date, adoptiveFamily_ included,
    // so it can be searched directly.
    const int i = adoptiveFamily_.Find(personId);
    return i < 0 ? nullptr : &Rodziny[size_t(i)];
}

template <typename Visit>
void VK_Baza::forEachUnionOf(const VK_Osoba& person, Visit visit) const {
    // Visits follow the order of the person's list. IDs without a family are passed over.
    for (int familyId : person.IdRodzin)
        if (const VK_Rodzina* family = FindFamily(familyId))
            visit(*family);
}

void VK_Baza::leaveOutFamiliesChildrenAreOf() {
    for (size_t i = 0; i < Rodziny.size(); ++i) {
        const VK_Rodzina& family = Rodziny[i];
        // If positions 2 and 5 both hold the ID 7, a 7 in a person's list means the family at 2,
        // so the children of the one at 5 must not lose it. A family with the ID -1 is skipped
        // here too.
        if (familyIndex(family.ID) != int(i))
            continue;  // a person's list names the first family of the ID
        for (const std::vector<int>* children : {&family.Dzieci, &family.DzieciAdoptowane})
            for (int child : *children)
                if (child != family.Maz && child != family.Zona)
                    if (VK_Osoba* person = FindPerson(child))
                        person->IdRodzin.RemoveAll(family.ID);
    }
}

void VK_Baza::FillDatedRecords(int personId, DatedRecords& records) const {
    const VK_Osoba* person = FindPerson(personId);
    if (!person) {
        // Callers reuse one buffer, which would otherwise still show the previous person's
        // records.
        records.Clear();
        return;
    }
    records = person->Daty;
    forEachUnionOf(*person, [&records](const VK_Rodzina& family) { records.AddUnion(family.Daty, family.ID); });
}

// Hands LineDates the family links as four callbacks by ID: dated records, children, parents and
// spouses. Children and spouses come from the person's IdRodzin, parents from the families' child
// lists, so both must be complete before this runs.
void VK_Baza::FillLineDays() {
    LineDates lines([this](int id, DatedRecords& records) { FillDatedRecords(id, records); },
                    [this](int id, std::vector<int>& children) {
                        if (const VK_Osoba* person = FindPerson(id))
                            forEachUnionOf(*person, [&children](const VK_Rodzina& family) {
                                // Added at the end, so the children of several unions gather in
                                // one list: unions with two and three children give five entries.
                                children.insert(children.end(), family.Dzieci.begin(), family.Dzieci.end());
                                children.insert(children.end(), family.DzieciAdoptowane.begin(),
                                                family.DzieciAdoptowane.end());
                            });
                    },
                    [this](int id) {
                        // His parents, else those who adopted him.
                        const VK_Rodzina* family = raisedIn(id);
                        // A family with one known parent is still passed on, with -1 for the
                        // other.
                        return family ? LineDates::Parents{family->Maz, family->Zona, family->ID}
                                      : LineDates::Parents{};
                    },
                    [this](int id, std::vector<int>& spouses) {
                        if (const VK_Osoba* person = FindPerson(id))
                            forEachUnionOf(*person, [id, &spouses](const VK_Rodzina& family) {
                                // For the husband 4 and the wife 9, asking for 4 gives 9 and
                                // asking for 9 gives 4.
                                for (const int partner : {family.Maz, family.Zona})
                                    if (partner != -1 && partner != id)
                                        spouses.push_back(partner);
                            });
                    });
    lines.Reserve(Osoby.size());
    // The callbacks read Osoby during this loop, so no person may be added or removed in it.
    // DzienLinii can be written meanwhile because none of them reads it.
    for (VK_Osoba& person : Osoby)
        person.DzienLinii = lines.BornBy(person.ID);
}

void VK_Baza::AddMedia(int id, const QString& path) { Multimedia.push_back(VK_Miltimedia{id, path}); }

void VK_Baza::AddPlace(const QString& locality, const QString& name) {
    Miejsca.push_back(VK_Miejsce{locality, name});
}

QString VK_Baza::LocalityOfPlace(const QString& place) const {
    if (!WczytajMscZMiejsc)
        return place;
    if (!places_.valid || places_.indexed != Miejsca.size()) {
        // The key has a value even for an empty name, so such an entry is indexed like the others.
        indexFirst(Miejsca, places_.byName, [](const VK_Miejsce& m) { return std::optional<QString>(m.Nazwa); });
        places_.indexed = Miejsca.size();
        places_.valid = true;
    }
    const int i = places_.byName.value(place, -1);
    return i < 0 ? place : Miejsca[size_t(i)].Miejscowosc;
}
