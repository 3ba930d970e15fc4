// Tracks for the family lines: where the horizontal parts of several
// families' lines would overlap in the channel between two generations,
// they go on separate tracks one below the other, and everything below the
// channel moves down to make room.
#include <algorithm>
#include <cmath>

#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// A union that has a box in the tree, with the box's left edge to sort by.
struct VKFamilyItems {
    int IdRodziny = -1;
    double X = 0;
};

// Levels are tenths of an inch, cut towards zero: 3.27 gives 32, so heights from 3.2 up to just
// below 3.3 share a level.
int levelKey(double y) { return static_cast<int>(std::trunc(y * 10)); }
}  // namespace

// Gives the point just outside a box where a family line starts or ends, a short stub below the
// bottom edge or above the top one. Index counts from 1, and the points are spread evenly about
// the middle: with count 3 they lie at minus one spread, 0 and plus one spread.
VKDrzewoPoint VKDrzewo::GetConnectionPoint(const VKDrzewoItem& box, bool bottom, int index, int count) const {
    const double stub = MillimetresToInches(VKDrzewoSettings::OdsuniecieLinii);
    const double spread = MillimetresToInches(VKDrzewoSettings::RozstawRodzin);
    VKDrzewoPoint p;
    p.X = box.X + box.Szerokosc * 0.5;
    p.Y = bottom ? box.Y + box.Wysokosc + stub : box.Y - stub;
    if (count > 1)
        p.X = p.X - (count - 1) * spread * 0.5 + (index - 1) * spread;
    return p;
}

// Numbers the person's unions from left to right as their boxes stand in the tree. Unions without
// a box are not counted, and without an open database the result is empty.
VKFamilyPlaces VKDrzewo::GetFamilyPlaces(const TDaneOsoby& person) const {
    if (!gAktualnaBaza)
        return {};
    const std::vector<int> unions = gAktualnaBaza->UnionsOf(person);
    std::vector<VKFamilyItems> families;
    families.reserve(unions.size());
    for (const int id : unions)
        if (const VKDrzewoItem* box = FindFamilyItem(id))
            families.push_back({id, box->X});
    // Following the order of the boxes keeps a person's lines from crossing at the start. Unions
    // at the same X stay in the order UnionsOf gave them.
    std::stable_sort(families.begin(), families.end(),
                     [](const VKFamilyItems& a, const VKFamilyItems& b) { return a.X < b.X; });
    VKFamilyPlaces places;
    places.count = static_cast<int>(families.size());
    places.place.reserve(families.size());
    // A union listed twice takes its first place.
    for (size_t i = 0; i < families.size(); ++i)
        places.place.try_emplace(families[i].IdRodziny, static_cast<int>(i) + 1);
    return places;
}

namespace {
// Index keeps the caller's value when the family has no place, while count is always overwritten,
// so callers set a usable index beforehand.
void applyPlaces(const VKFamilyPlaces& places, int familyId, int& index, int& count) {
    count = places.count;
    const auto found = places.place.find(familyId);
    if (found != places.place.end())
        index = found->second;
}
}  // namespace

void VKDrzewo::GetFamilyIndex(const TDaneOsoby& person, int familyId, int& index, int& count) const {
    if (person.Rodziny.size() <= 1)
        return;
    applyPlaces(GetFamilyPlaces(person), familyId, index, count);
}

// Works out a person's places on the first request and reuses them for the person's other
// relations. They depend on the X of the family boxes, so a cache must not outlive a change of
// those; BuildFamilyLines makes its own and moves boxes only in Y.
void VKFamilyPlaceCache::GetFamilyIndex(const TDaneOsoby& person, int familyId, int& index, int& count) {
    if (person.Rodziny.size() <= 1)
        return;
    auto found = byPerson_.find(person.ID);
    if (found == byPerson_.end())
        found = byPerson_.emplace(person.ID, tree_.GetFamilyPlaces(person)).first;
    applyPlaces(found->second, familyId, index, count);
}

// Collects the horizontal span of each family line by level, has tracks assigned, then moves the
// boxes down and returns the largest shift in inches. Person levels are taken first, from the
// heights before the move.
double VKDrzewo::BuildFamilyLines() {
    VKDrzewoSettings& s = Ustawienia;
    const double generationSpacing = MillimetresToInches(s.GetNumber(QStringLiteral("OdstepPokolenia"), 5, 10));

    if (!s.PoziomyOsob.Wypelniona) {
        for (const VKDrzewoItem& box : osoby_)
            s.PoziomyOsob.AddToLevel(levelKey(box.Y), box.Nazwa, 0, 0);
        s.PoziomyOsob.AssignTracks();
    }
    // Lines already routed mean that the boxes have been moved, and a second pass would shift them
    // again.
    if (s.LinieRodzin.Wypelniona)
        return 0;

    VKFamilyPlaceCache places(*this);
    for (const VKDrzewoRelation& relation : relacje_) {
        const VKDrzewoItem* start = FindItem(relation.NazwaPoczatku);
        const VKDrzewoItem* end = FindItem(relation.NazwaKonca);
        if (!start || !end)
            continue;
        // A relation running upwards is routed like the others; the summary
        // of the run counts it, with no box for each one.
        if (end->Y < start->Y)
            ++s.LiczbaRelacjiWGore;
        // The level lies halfway between the tops of the two boxes: tops at 2.0 and 4.0 inches
        // give 3.0, key 30.
        const int key = levelKey(start->Y + (end->Y - start->Y) * 0.5);
        if (start->IsFamily()) {
            const VKDrzewoPoint a = GetConnectionPoint(*start, true, 1, 1);
            const VKDrzewoPoint b = GetConnectionPoint(*end, false, 1, 1);
            s.LinieRodzin.AddToLevel(key, start->Nazwa, a.X, b.X);
        } else if (end->IsFamily()) {
            // These values, the middle of the box, stand for a person who is not found or has at
            // most one union.
            int index = 1;
            int count = 1;
            const TDaneOsoby* person = gAktualnaBaza ? gAktualnaBaza->FindPersonById(start->IdOsoby) : nullptr;
            if (person)
                places.GetFamilyIndex(*person, end->IdRodziny, index, count);
            const VKDrzewoPoint a = GetConnectionPoint(*start, true, index, count);
            const VKDrzewoPoint b = GetConnectionPoint(*end, false, 1, 1);
            // Measured from the bottom of the upper box to the top of the lower one. With a
            // spacing of 0.5 inch, a gap of 0.9 goes on the tracks and one of 1.3 does not.
            const double gap = end->Y - (start->Y + start->Wysokosc);
            // A line across more than one generation is drawn straight,
            // outside the tracks.
            if (2 * generationSpacing >= gap)
                s.LinieRodzin.AddToLevel(key, end->Nazwa, a.X, b.X);
            else
                ++s.LiczbaLiniiPozaTorami;
        }
    }
    s.LinieRodzin.AssignTracks();
    // A tree without relations still counts as routed.
    s.LinieRodzin.Wypelniona = true;

    const double spacing = MillimetresToInches(VKDrzewoSettings::OdstepTorow);
    double extra = 0;
    for (std::vector<VKDrzewoItem>* boxes : {&osoby_, &rodziny_})
        for (VKDrzewoItem& box : *boxes) {
            // The factor 10 brings Y to the scale of levelKey. The offset is taken from the box's
            // old height, before the box is moved.
            const double offset = s.LinieRodzin.GetOffsetAbove(spacing, box.Y * 10);
            box.Y += offset;
            extra = std::max(extra, offset);
        }
    return extra;
}
