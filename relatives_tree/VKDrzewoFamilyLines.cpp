/*
 * Collects horizontal spans into levels by key and packs the spans of each level onto tracks.
 * AddToLevel finds or creates the level and passes the pair to AddSegment, which widens the named
 * entry. AssignTracks runs once the spans are complete, because it reads their final extents;
 * GetOffsetAbove then turns the highest tracks into room. Lookups by name go through a hash that
 * findPlace repairs when it no longer fits the entries.
 */
#include "relatives_tree/VKDrzewoFamilyLines.h"

#include <algorithm>

// Tries the hash as it stands and checks that a hit still carries the name. After a reordering the
// hit may name another entry, and the second round rebuilds the hash. A reordering leaves the set
// of names unchanged, so a miss with equal sizes needs no rebuild.
int VKDrzewoFamilyLine::findPlace(const QString& name) const {
    for (bool rebuilt = false;; rebuilt = true) {
        if (miejsca_.size() != qsizetype(Pozycje.size()) || rebuilt) {
            miejsca_.clear();
            // The first entry of a name is the one found.
            for (int i = int(Pozycje.size()) - 1; i >= 0; --i)
                miejsca_.insert(Pozycje[size_t(i)].Nazwa, i);
            // With entries A, B, A the hash has two keys for three entries, so the sizes can't
            // match and the linear search takes over.
            if (miejsca_.size() != qsizetype(Pozycje.size()))
                break;  // repeated names (placed by hand): searched below
        }
        const auto found = miejsca_.constFind(name);
        if (found == miejsca_.cend())
            return -1;
        if (*found < int(Pozycje.size()) && Pozycje[size_t(*found)].Nazwa == name)
            return *found;
        if (rebuilt)
            break;
    }
    for (size_t i = 0; i < Pozycje.size(); ++i)
        if (Pozycje[i].Nazwa == name)
            return int(i);
    return -1;
}

const VKDrzewoFamilyLineItem* VKDrzewoFamilyLine::Find(const QString& name) const {
    const int place = findPlace(name);
    return place < 0 ? nullptr : &Pozycje[size_t(place)];
}

void VKDrzewoFamilyLine::AddSegment(const QString& name, double x1, double x2) {
    const int place = findPlace(name);
    if (place >= 0) {
        VKDrzewoFamilyLineItem& item = Pozycje[size_t(place)];
        // The order of x1 and x2 doesn't matter: a span 2 to 5 given (7, 4) becomes 2 to 7.
        item.Prawa = std::max({item.Prawa, x1, x2});
        item.Lewa = std::min({item.Lewa, x1, x2});
        ++item.Liczba;
        return;
    }
    VKDrzewoFamilyLineItem item;
    item.Nazwa = name;
    item.Prawa = std::max(x1, x2);
    item.Lewa = std::min(x1, x2);
    item.Liczba = 1;
    Pozycje.push_back(item);
    // Extends the hash only if it covered every earlier entry; otherwise the sizes stay different
    // and the next lookup rebuilds it.
    if (miejsca_.size() == qsizetype(Pozycje.size()) - 1)
        miejsca_.insert(name, int(Pozycje.size()) - 1);
}

void VKDrzewoFamilyLines::Clear() {
    Poziomy.clear();
    Wypelniona = false;
}

void VKDrzewoFamilyLines::AddToLevel(int key, const QString& name, double x1, double x2) {
    Wypelniona = true;
    auto level = std::find_if(Poziomy.begin(), Poziomy.end(), [key](const VKDrzewoFamilyLine& l) { return l.Klucz == key; });
    if (level == Poziomy.end()) {
        VKDrzewoFamilyLine fresh;
        fresh.Klucz = key;
        Poziomy.push_back(fresh);
        // Taken anew because push_back may have moved the levels and invalidated the iterator.
        level = Poziomy.end() - 1;
    }
    level->AddSegment(name, x1, x2);
}

void VKDrzewoFamilyLines::AssignTracks() {
    std::stable_sort(Poziomy.begin(), Poziomy.end(),
                     [](const VKDrzewoFamilyLine& a, const VKDrzewoFamilyLine& b) { return a.Klucz < b.Klucz; });
    for (VKDrzewoFamilyLine& level : Poziomy) {
        auto& items = level.Pozycje;
        // Equal lengths keep their order of addition, so the same input gives the same tracks.
        std::stable_sort(items.begin(), items.end(), [](const VKDrzewoFamilyLineItem& a, const VKDrzewoFamilyLineItem& b) {
            return a.Prawa - a.Lewa < b.Prawa - b.Lewa;
        });
        level.NajwyzszyTor = 0;
        // The spans already placed on each track: an entry only needs to be
        // tested against the entries of the track it tries.
        std::vector<std::vector<const VKDrzewoFamilyLineItem*>> tracks;
        // Spans 0–2, 1–4 and 2–7 are placed in that order: the first takes track 0, the second
        // overlaps it and opens track 1, and the third only touches the first at 2, so it returns
        // to track 0. The highest track is 1.
        for (VKDrzewoFamilyLineItem& item : items) {
            size_t track = 0;
            for (; track < tracks.size(); ++track) {
                const bool overlaps = std::any_of(tracks[track].begin(), tracks[track].end(), [&item](const auto* other) {
                    return item.Lewa < other->Prawa && other->Lewa < item.Prawa;
                });
                if (!overlaps)
                    break;
            }
            if (track == tracks.size())
                tracks.emplace_back();
            tracks[track].push_back(&item);
            item.Tor = static_cast<int>(track);
            level.NajwyzszyTor = std::max(level.NajwyzszyTor, item.Tor);
        }
    }
}

double VKDrzewoFamilyLines::GetOffsetAbove(double spacing, double value) const {
    double offset = 0;
    // `value` is in key units, ten times the inches. A level whose entries all fit on track 0 adds
    // nothing, and a level exactly at `value` isn't counted.
    for (const VKDrzewoFamilyLine& level : Poziomy)
        if (level.Klucz < value)
            offset += level.NajwyzszyTor * spacing;
    return offset;
}

const VKDrzewoFamilyLine* VKDrzewoFamilyLines::FindLevel(int key) const {
    for (const VKDrzewoFamilyLine& level : Poziomy)
        if (level.Klucz == key)
            return &level;
    return nullptr;
}
