/*
 * Works on the record lists already held by the database object, after reading, and repairs or
 * derives the links between them by ID. Order matters: RegisterMonographFiles walks the history
 * list, so FillHistoryFromEvents has to run before it or the files of those events are not
 * registered. It also registers views under their current IDs, so the view references belong to
 * ApplyRenumbering before that.
 */
#include "database/LoadFixups.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <unordered_map>

#include "database/DatabaseFileReader.h"
#include "database/TDaneOsoby.h"
#include "database/TMiejsce.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodloOdwolanie.h"
#include "database/VKBaza.h"
#include "database/WidokBase.h"

namespace DatabaseLoading {

namespace {

// One lookup, no chain: with 5 to 9 and 9 to 12 in the map, an ID of 5 becomes 9. A second pass
// over the same field would make it 12, so the renumbering must be applied once only.
void renumber(int& id, const std::map<int, int>& map) {
    if (const auto it = map.find(id); it != map.end())
        id = it->second;
}

// Kind of a monograph entry that describes a stored view.
constexpr int kMonographOfView = 3;

}  // namespace

void ApplyRenumbering(VKBaza& db, const Renumbering& renumbering) {
    if (!renumbering.Sources.empty())
        for (const auto& citation : db.Odwolania)
            renumber(citation->IdZrodla, renumbering.Sources);
    if (renumbering.Views.empty())
        return;
    for (TMonografia& entry : db.Monografie)
        if (entry.Rodzaj == kMonographOfView)
            renumber(entry.ID, renumbering.Views);
    // Private marks name records by ID alone; IDs are unique across kinds in
    // a database file, so an old view ID names that view.
    for (int& id : db.MonografiePrywatne)
        renumber(id, renumbering.Views);
}

void FillHistoryFromEvents(VKBaza& db) {
    // A single entry is enough to keep the list as it is; events are not merged into it.
    if (!db.Historia.empty())
        return;
    for (const auto& event : db.Zdarzenia)
        if (event->Dotyczy == -1)
            db.Historia.push_back(event->ID);
}

void ChooseEventDefaultPhotos(VKBaza& db) {
    // The first photo listed with each ID, as a walk over the list finds it.
    std::unordered_map<int, const TZdjecie*> photos;
    photos.reserve(db.Zdjecia.size());
    // try_emplace keeps the first photo of a repeated ID, where an assignment would keep the last.
    // The pointers are borrowed from the database and used only within this function.
    for (const auto& photo : db.Zdjecia)
        photos.try_emplace(photo->ID, photo.get());
    for (const auto& event : db.Zdarzenia) {
        if (event->ZdjDom != TZdarzenie::kZdjDomNotGiven)
            continue;
        // Set before the search so that it stays when no photo fits. IDs without a loaded photo
        // are passed over.
        event->ZdjDom = -1;
        for (int id : event->Zdjecia) {
            const auto it = photos.find(id);
            if (it != photos.end() && it->second->Typ == 1) {
                event->ZdjDom = id;
                break;
            }
        }
    }
}

void RegisterMonographFiles(VKBaza& db, const QString& fileName, const std::map<int, int>& viewFileIds) {
    const QFileInfo file(fileName);
    // completeBaseName cuts only the last extension: "rodzina.2.xml" leads to the folder
    // "rodzina.2_monografie".
    const QDir folder(file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_monografie"));
    if (!folder.exists())
        return;
    // One listing instead of a file test per record.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QSet<QString> present(names.begin(), names.end());
    // The name must match exactly, letter case included: ID 12 needs "12.rvf".
    auto exists = [&present](int id) { return present.contains(QString::number(id) + QStringLiteral(".rvf")); };
    // fileId only picks the file, while id is what gets registered. The two can differ only for
    // views.
    auto registerIf = [&](int id, int fileId, int kind) {
        if (exists(fileId))
            db.AddMonografia(id, kind, -1);
    };

    for (const auto& person : db.Osoby)
        registerIf(person->ID, person->ID, 1);
    for (const auto& family : db.Rodziny)
        registerIf(family->ID, family->ID, 2);
    for (const auto& view : db.Widoki) {
        if (view->ID == -100)
            continue;
        // The file on disk still carries the view's old number. With 70 mapped to 12, "12.rvf" is
        // looked for and view 70 is registered.
        const auto it = viewFileIds.find(view->ID);
        registerIf(view->ID, it == viewFileIds.end() ? view->ID : it->second, 3);
    }
    // The history can name events that are not in the list; the set filters them out without a
    // walk over the events for each ID.
    QSet<int> events;
    for (const auto& event : db.Zdarzenia)
        events.insert(event->ID);
    for (int id : db.Historia)
        if (events.contains(id))
            registerIf(id, id, 4);
    for (const auto& place : db.Miejsca)
        registerIf(place->ID, place->ID, 5);
}

}  // namespace DatabaseLoading
