#include "relatives_tree/VKDrzewoFamilyLines.h"

#include <algorithm>

void VKDrzewoFamilyLine::AddSegment(const QString& name, double x1, double x2) {
    for (VKDrzewoFamilyLineItem& item : Pozycje) {
        if (item.Nazwa == name) {
            item.Prawa = std::max({item.Prawa, x1, x2});
            item.Lewa = std::min({item.Lewa, x1, x2});
            ++item.Liczba;
            return;
        }
    }
    VKDrzewoFamilyLineItem item;
    item.Nazwa = name;
    item.Prawa = std::max(x1, x2);
    item.Lewa = std::min(x1, x2);
    item.Liczba = 1;
    Pozycje.push_back(item);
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
        level = Poziomy.end() - 1;
    }
    level->AddSegment(name, x1, x2);
}

void VKDrzewoFamilyLines::AssignTracks() {
    std::stable_sort(Poziomy.begin(), Poziomy.end(),
                     [](const VKDrzewoFamilyLine& a, const VKDrzewoFamilyLine& b) { return a.Klucz < b.Klucz; });
    for (VKDrzewoFamilyLine& level : Poziomy) {
        auto& items = level.Pozycje;
        std::stable_sort(items.begin(), items.end(), [](const VKDrzewoFamilyLineItem& a, const VKDrzewoFamilyLineItem& b) {
            return a.Prawa - a.Lewa < b.Prawa - b.Lewa;
        });
        level.NajwyzszyTor = 0;
        // The spans already placed on each track: an entry only needs to be
        // tested against the entries of the track it tries.
        std::vector<std::vector<const VKDrzewoFamilyLineItem*>> tracks;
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
