#pragma once
// The persons and unions of a family database file read on the threads
// that parse the file, each piece right after it is parsed, while it is
// still in the processor's caches. The loader hands the records over in
// file order afterwards, ticking the progress and telling the first fault.
#include <pugixml.hpp>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/LoaderAttributes.h"
#include "sources/KinmaraXmlText.h"
#include "sources/SideBySideXmlDocument.h"

class TDaneOsoby;
class TRodzina;
class TZdjecie;

namespace DatabaseLoading {

// What reading one record element needs for itself: records of a large
// section are read on several threads, each with its own.
struct RecordReading {
    AttributeDictionary dictionary;
    XmlTextPool texts;  // the document outlives the reading
    OtherAttributes others;
};
// An ID list attribute ("12,15,40") that the dictionary pass left among
// the other attributes; LoadError when malformed.
void ReadIdListAttribute(const pugi::xml_node& element, const OtherAttributes& others, const char* name,
                         std::vector<int>& ids);

std::unique_ptr<RecordReading> PersonReading();
std::unique_ptr<RecordReading> FamilyReading();
std::unique_ptr<RecordReading> PhotoReading();

// One "Osoba" / "Rodzina" element with an "ID"; LoadError on a malformed
// value. `newStyle`: the root carries "UserAtr".
std::unique_ptr<TDaneOsoby> ReadPersonElement(const pugi::xml_node& node, RecordReading& reading);
std::unique_ptr<TRodzina> ReadFamilyElement(const pugi::xml_node& node, RecordReading& reading, bool newStyle);
// One "Zdjecie" element with an "ID".
std::unique_ptr<TZdjecie> ReadPhotoElement(const pugi::xml_node& node, RecordReading& reading);

// Whether a person lists unions / a union lists children: loading such
// records marks the current database changed.
bool HasLinks(const TDaneOsoby& person);
bool HasLinks(const TRodzina& family);
inline bool HasLinks(const TZdjecie&) { return false; }

// The records of one piece, a slot per node (empty for other nodes), read
// up to the first fault.
template <typename Record>
struct PieceRecords {
    std::vector<std::unique_ptr<Record>> records;
    bool anyLinks = false;  // HasLinks of a record
    size_t failedAt = SIZE_MAX;  // the node whose reading failed
    QString failure;
};

class RecordsReadAhead : public SideBySideXmlDocument::PieceReader {
public:
    // `persons`, `families` and `photos` index the sections given to the
    // document.
    RecordsReadAhead(const SideBySideXmlDocument& document, size_t persons, size_t families, size_t photos);
    ~RecordsReadAhead() override;

    void Prepare(size_t pieces, size_t threads) override;
    void Read(size_t section, size_t piece, size_t thread, const std::vector<pugi::xml_node>& nodes) override;

    // Whether the pieces were read (a version-2 file parsed in pieces).
    bool Active() const { return active_; }
    PieceRecords<TDaneOsoby>& Persons(size_t piece) { return persons_[piece]; }
    PieceRecords<TRodzina>& Families(size_t piece) { return families_[piece]; }
    PieceRecords<TZdjecie>& Photos(size_t piece) { return photos_[piece]; }

private:
    const SideBySideXmlDocument& document_;
    size_t personSection_, familySection_, photoSection_;
    bool active_ = false;
    bool newStyle_ = false;
    std::vector<PieceRecords<TDaneOsoby>> persons_;
    std::vector<PieceRecords<TRodzina>> families_;
    std::vector<PieceRecords<TZdjecie>> photos_;
    std::vector<std::unique_ptr<RecordReading>> personReadings_, familyReadings_, photoReadings_;  // by thread
};

}  // namespace DatabaseLoading
