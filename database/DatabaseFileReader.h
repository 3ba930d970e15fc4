#pragma once
// The reading of a version-2 family database file (root "BazaVK8" or
// "BazaVKGeno" with "Wersja" 2) into a database: the root's header, the
// thirteen sections in the file's fixed order and the fix-ups that follow.
#include <pugixml.hpp>

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sources/SideBySideXmlDocument.h"

class VKBaza;
class LoadProgress;
class ZG_Zdjecie;

namespace DatabaseLoading {

// Records that were given a new ID because the file's ID was above the
// root's ID counter: old ID -> the first new ID given for it.
struct Renumbering {
    std::map<int, int> Views;
    std::map<int, int> Sources;
    std::map<int, int> ViewFileIds;  // new view ID -> the ID its monograph file is named by
};

struct ReadOutcome {
    bool Completed = false;  // false: aborted; the records read so far stay
    // The captions of the four user fields, when the root carries "UserAtr";
    // program-wide, so they are applied only when the load is kept.
    std::optional<std::array<QString, 4>> UserFieldCaptions;
};

class RecordsReadAhead;

// The sections of a database file worth parsing side by side, in the
// file's order: persons, unions and photos.
const std::vector<SideBySideXmlDocument::Section>& LargeSections();
constexpr size_t kPersonSection = 0, kFamilySection = 1, kPhotoSection = 2;

// The number of record elements in the sections (for progress).
int CountRecordElements(const SideBySideXmlDocument& document, const pugi::xml_node& root);

// Reads the whole root into `db`, which the caller has emptied and whose ID
// counter it has set; `fileName` is the database file (media paths and
// monograph files are found beside it). Throws LoadError on a malformed
// value.
// The sections' records are taken from `document`, which holds `root`,
// and, when given, the persons and unions from what was read of them while
// the document was parsed.
ReadOutcome ReadVersion2(const SideBySideXmlDocument& document, RecordsReadAhead* readAhead, const pugi::xml_node& root,
                         VKBaza& db, const QString& fileName, LoadProgress& progress);

// One "ZdjecieGrupowe" element with its markers; the picture file, when a
// first-version marker needs its resolution, is found through `db`.
std::unique_ptr<ZG_Zdjecie> ReadGroupPhoto(const pugi::xml_node& element, const VKBaza& db);

}  // namespace DatabaseLoading
