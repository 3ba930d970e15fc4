/*
 * Counts how often each value occurs and ranks the counts as chart bars, with two free functions
 * that convert Polish surname endings. AddValue adds to the total, folds the name when
 * FoldSurnames is on and raises the bar of that name, found through a map from name to position.
 * Sorting moves the bars, so it rebuilds the map. Reset sets the folding and empties the chart
 * together, so that folded and unfolded names do not mix.
 */
#include "projects/KRStatWykres.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

#include "core/UserCollator.h"

namespace {
// For the masculine form "to" replaces "from"; for the feminine one it is appended to the whole
// surname, hence its slash.
struct Ending {
    const char* from;
    const char* to;
};
}  // namespace

QString MasculineSurnameForm(const QString& surname) {
    // Every ending ends in "a": most names are passed over on their last letter.
    if (surname.size() <= 3 || (surname.back() != QLatin1Char('a') && surname.back() != QLatin1Char('A')))
        return surname;
    // Endings match in one letter case only, so the result keeps the surname's case: "GRUDZKA"
    // becomes "GRUDZKI", while "LipSka" stays as it is.
    static const Ending endings[] = {{"ska", "ski"}, {"SKA", "SKI"}, {"cka", "cki"},
                                     {"CKA", "CKI"}, {"dzka", "dzki"}, {"DZKA", "DZKI"}};
    for (const Ending& e : endings) {
        const QLatin1StringView from(e.from);
        if (surname.endsWith(from, Qt::CaseSensitive))
            return surname.left(surname.size() - from.size()) + QLatin1StringView(e.to);
    }
    return surname;
}

QString SurnameWithFeminineEnding(const QString& surname) {
    if (surname.size() <= 3 || (surname.back() != QLatin1Char('i') && surname.back() != QLatin1Char('I')))
        return surname;
    static const Ending endings[] = {{"ski", "/ska"}, {"SKI", "/SKA"}, {"cki", "/cka"},
                                     {"CKI", "/CKA"}, {"dzki", "/dzka"}, {"DZKI", "/DZKA"}};
    for (const Ending& e : endings)
        if (surname.endsWith(QLatin1StringView(e.from), Qt::CaseSensitive))
            return surname + QLatin1StringView(e.to);
    return surname;
}

void KR_StatWykres::Reset(const QString& title, bool fold) {
    Title = title;
    FoldSurnames = fold;
    MaxCount = 0;
    Total = 0;
    Items.clear();
    positions_.clear();
}

QString KR_StatWykres::MasculineSurname(const QString& surname) const {
    return FoldSurnames ? MasculineSurnameForm(surname) : surname;
}

QString KR_StatWykres::SurnameWithFeminineForm(const QString& surname) const {
    return FoldSurnames ? SurnameWithFeminineEnding(surname) : surname;
}

// On an empty chart with folding, "Lipska" and then "Lipski" give one bar "Lipski" with Count 2;
// Total and MaxCount are 2 as well.
void KR_StatWykres::AddValue(const QString& name, int count) {
    const QString key = MasculineSurname(name);
    Total += count;
    // The positions may be stale when Items was changed from outside.
    auto it = positions_.constFind(key);
    const bool stale = size_t(positions_.size()) != Items.size() ||
                       (it != positions_.cend() && (size_t(*it) >= Items.size() || Items[size_t(*it)].Name != key));
    if (stale) {
        positions_.clear();
        for (size_t i = 0; i < Items.size(); ++i)
            positions_.insert(Items[i].Name, int(i));
        // Clearing the map ended the earlier iterator, so the key is looked up again.
        it = positions_.constFind(key);
    }
    if (it != positions_.cend()) {
        KR_StatWykresItem& item = Items[size_t(*it)];
        item.Count += count;
        MaxCount = std::max(MaxCount, item.Count);
        return;
    }
    // Must come before push_back, while the size still equals the new bar's index.
    positions_.insert(key, int(Items.size()));
    Items.push_back({count, key});
    // A first bar counted more than once sets the scale too.
    MaxCount = std::max({MaxCount, count, 1});
}

// Sorts positions instead of bars, because keys[i] belongs to Items[i] only while the bars stay in
// place. Each name's collation key is made once and reused by the comparisons.
void KR_StatWykres::SortItems() {
    const QCollator collator = UserCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(Items.size());
    for (const KR_StatWykresItem& item : Items)
        keys.push_back(collator.sortKey(item.Name));
    std::vector<size_t> order(Items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (Items[a].Count != Items[b].Count)
            return Items[a].Count > Items[b].Count;
        return keys[a].compare(keys[b]) < 0;
    });
    std::vector<KR_StatWykresItem> sorted;
    sorted.reserve(Items.size());
    // The bars are moved out only now, as the comparison above still reads their counts.
    for (size_t i : order)
        sorted.push_back(std::move(Items[i]));
    Items = std::move(sorted);
    positions_.clear();
    for (size_t i = 0; i < Items.size(); ++i)
        positions_.insert(Items[i].Name, int(i));
}
