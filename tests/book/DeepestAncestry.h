#pragma once
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "sources/VKRodzina.h"
#include "sources/VK_Baza.h"

// Generations of known ancestors above each person (1: no parents known),
// cycles cut where a person is met again on its own line.
inline int AncestorDepth(const VK_Baza& model, int id, std::unordered_map<int, int>& depth,
                         std::unordered_set<int>& open) {
    if (auto it = depth.find(id); it != depth.end())
        return it->second;
    if (!open.insert(id).second)
        return 0;
    int best = 0;
    if (const VK_Rodzina* family = model.FindParentsFamily(id))
        for (int parent : {family->Maz, family->Zona})
            if (parent != -1 && model.FindPerson(parent))
                best = std::max(best, AncestorDepth(model, parent, depth, open));
    open.erase(id);
    return depth[id] = best + 1;
}

// The person of the model with the most generations of ancestors (the
// first of them), null for an empty model.
inline const VK_Osoba* DeepestAncestry(const VK_Baza& model) {
    std::unordered_map<int, int> depth;
    std::unordered_set<int> open;
    const VK_Osoba* deepest = nullptr;
    int best = 0;
    for (const VK_Osoba& person : model.Osoby)
        if (const int d = AncestorDepth(model, person.ID, depth, open); d > best) {
            best = d;
            deepest = &person;
        }
    return deepest;
}
