#pragma once
// What the loader derives after every record of a database file is read:
// references to renumbered records, the general history, the default photos
// of events and the register of monograph files found on disk.
#include <QString>
#include <map>

class VKBaza;

namespace DatabaseLoading {

struct Renumbering;

// Points the references to renumbered views and sources at their new IDs:
// citations naming a source, monograph entries of views and the list of
// private monographs.
void ApplyRenumbering(VKBaza& db, const Renumbering& renumbering);

// An empty history list becomes every event that concerns no record
// (Dotyczy -1), in event-list order.
void FillHistoryFromEvents(VKBaza& db);

// An event whose file gave no default photo gets the first of its photos
// that exists and has type 1; -1 when there is none.
void ChooseEventDefaultPhotos(VKBaza& db);

// Registers, for every person, union, view (ID not -100), history event that
// exists and place, the monograph file "<ID>.rvf" found in the folder named
// after the database file without its extension plus "_monografie".
// viewFileIds names the file of a renumbered view by its ID in the file.
void RegisterMonographFiles(VKBaza& db, const QString& fileName, const std::map<int, int>& viewFileIds);

}  // namespace DatabaseLoading
