/*
 * Fills the fixed list of height choices and matches page names against the supported rolls; the
 * widths stand in both kRolls and FillOptions, so a new roll has to be entered in both.
 */
#include "relatives_tree/PlotterRolls.h"

#include <algorithm>
#include <iterator>

namespace {
const int kRolls[] = {420, 610, 841, 914};
}

UTILfunRolkiPloter::UTILfunRolkiPloter() { FillOptions(); }

void UTILfunRolkiPloter::FillOptions() {
    opcje_.clear();
    AddRoll(0, QStringLiteral("Faktyczny rozmiar"));
    AddRoll(1, QStringLiteral("Dopasuj do najbliższej obsługiwanej rolki plotera"));
    AddRoll(420, QStringLiteral("Skaluj do rolki 420 mm - 16 cali"));
    AddRoll(610, QStringLiteral("Skaluj do rolki 610 mm - 24 cali"));
    AddRoll(841, QStringLiteral("Skaluj do rolki 841 mm - 33 cali"));
    AddRoll(914, QStringLiteral("Skaluj do rolki 914 mm - 36 cali"));
}

void UTILfunRolkiPloter::AddRoll(int value, const QString& caption) { opcje_.push_back({value, caption}); }

int UTILfunRolkiPloter::RollFromPageName(const QString& pageName) {
    // The digits may stand anywhere in the name, and the narrowest roll is tried first:
    // "Ploter_610" gives 610.
    for (const int roll : kRolls)
        if (pageName.contains(QString::number(roll)))
            return roll;
    return 0;
}

int UTILfunRolkiPloter::WidestRoll() { return *std::max_element(std::begin(kRolls), std::end(kRolls)); }
