/*
 * Turns the "Osoba", "Rodzina" and "Zdjecie" elements of a version-2 file into records. Prepare
 * has to run first: it decides from the root whether anything is read, and makes one result slot
 * per piece and one reading state per thread. Read then picks the record type by section number
 * and fills the slot of its piece. Within an element, ApplyDictionary hands known attributes to
 * SetField, and lists, old-style marks and comments are then taken from `others`. There are no
 * locks, so calls running at once must differ in thread number, and within a section in piece
 * number.
 */
#include "database/RecordsReadAhead.h"

#include <algorithm>
#include <cstring>

#include "core/DeceasedRule.h"
#include "core/Globals.h"
#include "core/RepeatedItems.h"
#include "database/IdList.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/TZdjecie.h"

namespace DatabaseLoading {

namespace {

// Texts of the program's string table for ceremonies that old files only
// mark as having taken place.
constexpr int kCivilWeddingText = 5020;
constexpr int kChurchWeddingText = 5050;

// The photo list "ZDJ" of a person or union; the default photo counts only
// when the list names it.
void readPhotoList(const pugi::xml_node& element, const OtherAttributes& others, std::vector<int>& photos,
                   int& defaultPhoto) {
    // The list may already hold photos, so only the entries appended here are searched. With a
    // default of 7, an appended 3, 9 resets it to -1, while 3, 7 keeps it; an element without a
    // list resets it too.
    const size_t before = photos.size();
    AppendIndexedList(element, others, "ZDJ", photos);
    if (std::find(photos.begin() + static_cast<std::ptrdiff_t>(before), photos.end(), defaultPhoto) == photos.end())
        defaultPhoto = -1;
}

// Files without "UserAtr" mark a ceremony only by "SK" / "SC"; it then
// gets its usual name unless the file names it.
void nameOldCeremonies(const pugi::xml_node& node, const OtherAttributes& others, TRodzina& family) {
    // "SK_N" is looked up on the node itself, so it is found even if the dictionary pass has
    // already consumed it. Its presence is enough: an empty "SK_N" still prevents the usual name.
    if (const char* sk = others.Find("SK"); sk && WholeNumber(node, "SK", sk) != 0 && !node.attribute("SK_N"))
        family.Ceremonia1.Nazwa = GetResourceText(kCivilWeddingText);
    if (const char* sc = others.Find("SC"); sc && WholeNumber(node, "SC", sc) != 0 && !node.attribute("SC_N"))
        family.Ceremonia2.Nazwa = GetResourceText(kChurchWeddingText);
}

// Before "TYPE_F" existed the union type and first ceremony were written
// as "MARRY", "MARRY_D" and "MARRY_P".
void readOldMarriage(const pugi::xml_node& node, const OtherAttributes& others, TRodzina& family) {
    // Runs after the dictionary pass, so a value found here replaces what that pass stored; an
    // absent attribute leaves the field alone.
    if (const char* type = others.Find("MARRY"))
        family.TypZwiazku = WholeNumber(node, "MARRY", type);
    if (const char* date = others.Find("MARRY_D"))
        family.Ceremonia1.Data.FromStorageText(Text(date));
    if (const char* place = others.Find("MARRY_P"))
        family.Ceremonia1.Miejsce = Text(place);
}

// Straight into the list: the loader sets the change mark on its own thread.
void readChildren(const pugi::xml_node& node, const OtherAttributes& others, TRodzina& family) {
    const char* countText = others.Find("DZI");
    if (!countText)
        return;
    // The count rules: without "DZI" no child is read, and zero or a negative count gives an empty
    // list. With a count of 3, items 1 to 3 must all exist, and a gap is a fault of the whole
    // element.
    const int count = WholeNumber(node, "DZI", countText);
    for (int i = 1; i <= count; ++i) {
        const std::string item = ItemName("DZI", i);
        const char* value = others.Find(item);
        if (!value)
            ThrowMissing(node, item.c_str());
        TDziecko child;
        child.IdDziecka = WholeNumber(node, item.c_str(), value);
        // The order is the place in the file and is not renumbered when repeats are dropped:
        // children 5, 8, 5, 9 end up with orders 1, 2, 4.
        child.Kolejnosc = i;
        // Only the presence of the marks counts, not their value.
        child.Adopcja = others.Find(ItemName("DZI", i, "_ADOP")) ? 1 : 0;
        child.Watpliwe = others.Find(ItemName("DZI", i, "_WATP")) ? 1 : 0;
        family.Dzieci.push_back(child);
    }
    // A child listed twice is one child: the first listing stays.
    DropRepeated(family.Dzieci, [](const TDziecko& child) { return child.IdDziecka; });
}

// The names are filled in before Reset, so that Reset works on the complete list.
std::unique_ptr<RecordReading> readingWith(void (*fill)(FieldNameList&, bool)) {
    auto reading = std::make_unique<RecordReading>();
    fill(reading->dictionary.Names(), true);
    reading->dictionary.Reset();
    return reading;
}

// Reads the record elements of one piece, stopping at the first fault,
// with the thread's reading state (made on its first piece).
template <typename Record, typename Read>
void readPiece(const std::vector<pugi::xml_node>& nodes, const char* name, PieceRecords<Record>& out,
               std::unique_ptr<RecordReading>& reading, std::unique_ptr<RecordReading> (*makeReading)(),
               Read&& read) {
    // Made on demand, so a thread that never meets this kind of record builds no dictionary for
    // it; later pieces on the same thread reuse the state.
    if (!reading)
        reading = makeReading();
    // One slot per node, not per record, keeps slot i and `failedAt` on the same numbering as
    // `nodes`. Elements of another name or without "ID" leave a null slot.
    out.records.resize(nodes.size());
    // Declared outside the try block because the handlers need it. A fault at node 4 leaves the
    // records of nodes 0 to 3 in place, sets `failedAt` to 4 and leaves slot 4 and the later ones
    // null.
    size_t i = 0;
    try {
        for (; i < nodes.size(); ++i)
            if (std::strcmp(nodes[i].name(), name) == 0 && nodes[i].attribute("ID")) {
                out.records[i] = read(nodes[i], *reading);
                out.anyLinks = out.anyLinks || HasLinks(*out.records[i]);
            }
    } catch (const LoadError& error) {
        out.failedAt = i;
        out.failure = error.detail;
    } catch (const std::exception& error) {
        // Standard exceptions such as bad_alloc are kept as a failure of the piece too, instead of
        // leaving the reading thread.
        out.failedAt = i;
        out.failure = QString::fromLocal8Bit(error.what());
    }
}

}  // namespace

void ReadIdListAttribute(const pugi::xml_node& element, const OtherAttributes& others, const char* name,
                         std::vector<int>& ids) {
    // A missing attribute is no fault and leaves `ids` as it was.
    const char* value = others.Find(name);
    if (value && !ParseIdList(Text(value), ids, false))
        ThrowBadValue(element, name, value);
}

bool HasLinks(const TDaneOsoby& person) { return !person.Rodziny.empty(); }
bool HasLinks(const TRodzina& family) { return !family.Dzieci.empty(); }

std::unique_ptr<RecordReading> PersonReading() { return readingWith(&FillOsobaFieldNames); }
std::unique_ptr<RecordReading> FamilyReading() { return readingWith(&FillRodzinaFieldNames); }
std::unique_ptr<RecordReading> PhotoReading() { return readingWith(&FillZdjecieFieldNames); }

std::unique_ptr<TDaneOsoby> ReadPersonElement(const pugi::xml_node& node, RecordReading& r) {
    // The constructor reads gDomyslnaPlec, so that global must not be written while reading
    // threads run.
    auto person = std::make_unique<TDaneOsoby>();
    person->ID = WholeNumber(node, "ID", node.attribute("ID").value());
    // Has to come before the list readers below: they work on the `others` of this element, and
    // the photo check needs the default photo already stored.
    ApplyDictionary(node, r.dictionary, r.texts, r.others,
                    [&](int field, const QString& text) { person->SetField(field, text); });
    ReadIdListAttribute(node, r.others, "Odwolania", person->Odwolania);
    AppendIndexedList(node, r.others, "ZDA", person->Zdarzenia);
    readPhotoList(node, r.others, person->Zdjecia, person->IdZdjecieDomyslne);
    // Straight into the list: the loader sets the change mark on its own thread.
    for (int family : SparseIndexedList(node, r.others, "ROD"))
        person->Rodziny.push_back(family);
    ReadComments(node, r.others, person->Komentarze);
    // The dates can only add the deceased mark. A person whom the file marks as deceased without
    // giving dates stays deceased.
    if (DatesTellDeath(person->DataZg, person->DataPog, person->DataPoc))
        person->Zmarla = true;
    return person;
}

std::unique_ptr<TRodzina> ReadFamilyElement(const pugi::xml_node& node, RecordReading& r, bool newStyle) {
    auto family = std::make_unique<TRodzina>();
    family->ID = WholeNumber(node, "ID", node.attribute("ID").value());
    ApplyDictionary(node, r.dictionary, r.texts, r.others,
                    [&](int field, const QString& text) { family->SetField(field, text); });
    if (!newStyle)
        nameOldCeremonies(node, r.others, *family);
    // Tested on each element, independently of `newStyle`, so a file without "UserAtr" may still
    // have unions that skip this step.
    if (!node.attribute("TYPE_F"))
        readOldMarriage(node, r.others, *family);
    ReadIdListAttribute(node, r.others, "Odwolania", family->Odwolania);
    AppendIndexedList(node, r.others, "ZDA", family->Zdarzenia);
    readPhotoList(node, r.others, family->Zdjecia, family->IdZdjecieDom);
    readChildren(node, r.others, *family);
    ReadComments(node, r.others, family->Komentarze);
    return family;
}

std::unique_ptr<TZdjecie> ReadPhotoElement(const pugi::xml_node& node, RecordReading& r) {
    auto photo = std::make_unique<TZdjecie>();
    photo->ID = WholeNumber(node, "ID", node.attribute("ID").value());
    ApplyDictionary(node, r.dictionary, r.texts, r.others, [&](int field, const QString& text) { photo->SetField(field, text); });
    // Kind 3 is folded into kind 2, so a photo leaves this function with any Typ but 3.
    if (photo->Typ == 3)
        photo->Typ = 2;
    return photo;
}

// Only a reference to the document is kept, so the document must outlive this object. Until
// Prepare has run, Read does nothing.
RecordsReadAhead::RecordsReadAhead(const SideBySideXmlDocument& document, size_t persons, size_t families,
                                   size_t photos)
    : document_(document), personSection_(persons), familySection_(families), photoSection_(photos) {}

// Defined here because the header only forward-declares the record types, and unique_ptr needs
// them complete to delete them.
RecordsReadAhead::~RecordsReadAhead() = default;

void RecordsReadAhead::Prepare(size_t pieces, size_t threads) {
    pugi::xml_node root = document_.Document().child("BazaVK8");
    if (!root)
        root = document_.Document().child("BazaVKGeno");
    // Other file versions hold no records read this way.
    try {
        // A root without "Wersja" counts as version 1 and so turns the reading off.
        active_ = root && NumberOr(root, "Wersja", 1) == 2;
    } catch (const LoadError&) {
        active_ = false;  // the loader tells the fault
    }
    // Set once here and only read by the threads afterwards.
    newStyle_ = root && root.attribute("UserAtr");
    // Cleared before resizing: resize alone would keep the records and `failedAt` of an earlier
    // run. The vectors keep their size during Read, so references into them stay valid on all
    // threads.
    persons_.clear();
    persons_.resize(pieces);
    families_.clear();
    families_.resize(pieces);
    personReadings_.clear();
    personReadings_.resize(threads);
    familyReadings_.clear();
    familyReadings_.resize(threads);
    photos_.clear();
    photos_.resize(pieces);
    photoReadings_.clear();
    photoReadings_.resize(threads);
}

void RecordsReadAhead::Read(size_t section, size_t piece, size_t thread, const std::vector<pugi::xml_node>& nodes) {
    if (!active_)
        return;
    // Each record type has its own states because the dictionaries differ; one thread can hold up
    // to three. A section number matching none of the three is ignored.
    if (section == personSection_)
        readPiece(nodes, "Osoba", persons_[piece], personReadings_[thread], &PersonReading, &ReadPersonElement);
    else if (section == familySection_)
        readPiece(nodes, "Rodzina", families_[piece], familyReadings_[thread], &FamilyReading,
                  [this](const pugi::xml_node& node, RecordReading& r) { return ReadFamilyElement(node, r, newStyle_); });
    else if (section == photoSection_)
        readPiece(nodes, "Zdjecie", photos_[piece], photoReadings_[thread], &PhotoReading, &ReadPhotoElement);
}

}  // namespace DatabaseLoading
