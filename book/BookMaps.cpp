/*
 * Indexes one book's schema pages and person entries in a single pass, so that later lookups need
 * a hash probe or two instead of a scan. The maps hold 0-based positions into the tree's own
 * lists, and the tree is kept by reference, so it has to outlive them and keep its order. The page
 * lookups find a page by shifting an ancestor number down to the number of a page's root.
 * BookMapsOf hands out the set kept in the engine and makes a new one when IsFor rejects it.
 */
#include "book/BookMaps.h"

#include <algorithm>

#include "book/GFWachlarzDraw.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/OVTree.h"

namespace {
const std::vector<int> kNoEntries;

// Keeps the first value of a key.
template <class Key>
void insertFirst(QHash<Key, int>& hash, const Key& key, int value) {
    if (!hash.contains(key))
        hash.insert(key, value);
}
}  // namespace

BookMaps::BookMaps(const OV_Tree& tree) : tree_(tree), persons_(tree.Osoby.size()), pages_(tree.Strony.size()) {
    for (size_t i = 0; i < tree.Strony.size(); ++i) {
        const OV_Page& page = tree.Strony[i];
        pagesByRoot_[page.Korzen].push_back(int(i));
        // The depth is the number of generations from the page's root to its outermost row: root 2
        // has 2 bits and an Od of 16 has 5, so the depth is 3.
        const int depth = page.Od.BitLength() - page.Korzen.BitLength();
        if (depth >= 0 && std::find(depths_.begin(), depths_.end(), depth) == depths_.end())
            depths_.push_back(depth);
    }
    std::sort(depths_.begin(), depths_.end());
    for (size_t i = 0; i < tree.Osoby.size(); ++i) {
        const VK_Osoba& p = tree.Osoby[i];
        const int position = int(i);
        if (p.KopiaMalzonka)
            insertFirst(spouseEntries_, qMakePair(p.ID, p.IdRodzinyMalzonka), position);
        insertFirst(anyEntry_, p.ID, position);
        if (p.Pokolenie >= 0) {
            if (size_t(p.Pokolenie) >= generations_.size())
                generations_.resize(size_t(p.Pokolenie) + 1);
            // Generations are used as indexes; a number that no entry has keeps an empty list.
            generations_[size_t(p.Pokolenie)].push_back(position);
        }
    }
    // This reads generations_, so it has to come after the loop that fills it.
    for (int i : EntriesOfGeneration(1))
        if (tree.Osoby[size_t(i)].ID != -1)
            insertFirst(firstGeneration_, tree.Osoby[size_t(i)].ID, i);
}

bool BookMaps::IsFor(const OV_Tree& tree) const {
    return &tree == &tree_ && tree.Osoby.size() == persons_ && tree.Strony.size() == pages_;
}

bool BookMaps::PageContains(const OV_Page& page, const AncestorNumber& n) { return page.Contains(n); }

int BookMaps::FindPageByRoot(const AncestorNumber& n) const {
    const auto it = pagesByRoot_.find(n);
    // Positions were added in ascending order, so the front one is the first page.
    return it == pagesByRoot_.end() ? 0 : it->second.front() + 1;
}

int BookMaps::FindPageByOuterNumber(const AncestorNumber& n) const {
    int best = -1;
    // Each depth allows one possible root: 19 at depth 3 gives 19 >> 3 = 2, so just the pages
    // rooted at 2 are checked against Od and Do.
    for (int depth : depths_) {
        const auto it = pagesByRoot_.find(n.ShiftedRight(depth));
        if (it == pagesByRoot_.end())
            continue;
        for (int i : it->second) {
            const OV_Page& page = tree_.Strony[size_t(i)];
            if (page.Od <= n && n <= page.Do && (best < 0 || i < best)) {
                best = i;
                // The list is ascending, so the first hit is the lowest for this root; another
                // depth may still give a lower one.
                break;
            }
        }
    }
    return best + 1;
}

std::vector<int> BookMaps::PagesContaining(const AncestorNumber& n) const {
    std::vector<int> pages;
    if (!n || depths_.empty())
        return pages;
    const int bits = n.BitLength();
    // Stopping at the bit length keeps the shifted number from reaching zero. With a greatest
    // depth of 3, number 19 tries the roots 19, 9, 4 and 2.
    for (int k = 0; k <= depths_.back() && k < bits; ++k) {
        const auto it = pagesByRoot_.find(n.ShiftedRight(k));
        if (it == pagesByRoot_.end())
            continue;
        for (int i : it->second)
            if (PageContains(tree_.Strony[size_t(i)], n))
                pages.push_back(i + 1);
    }
    // Pages were gathered root by root, so page order has to be restored; NextPageContaining
    // relies on it.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

int BookMaps::NextPageContaining(int start, const AncestorNumber& n) const {
    for (int page : PagesContaining(n))
        if (page - 1 >= start)
            return page;
    return 0;
}

const VK_Osoba* BookMaps::FirstGenerationEntry(int personId) const {
    const int i = firstGeneration_.value(personId, -1);
    return i < 0 ? nullptr : &tree_.Osoby[size_t(i)];
}

const VK_Osoba* BookMaps::SpouseEntry(int personId, int familyId) const {
    int i = spouseEntries_.value(qMakePair(personId, familyId), -1);
    if (i < 0)
        i = anyEntry_.value(personId, -1);
    return i < 0 ? nullptr : &tree_.Osoby[size_t(i)];
}

const std::vector<int>& BookMaps::EntriesOfGeneration(int generation) const {
    return generation >= 0 && size_t(generation) < generations_.size() ? generations_[size_t(generation)]
                                                                        : kNoEntries;
}

BookMaps& BookMapsOf(GF_WachlarzDraw& engine) {
    const OV_Tree& tree = engine.Project->UkladStron;
    if (!engine.Maps || !engine.Maps->IsFor(tree))
        engine.Maps = std::make_shared<BookMaps>(tree);
    return *engine.Maps;
}
