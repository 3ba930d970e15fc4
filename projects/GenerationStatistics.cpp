/*
 * Counts a book's persons per generation and turns the counts into totals and table texts. Compute
 * goes through the person list once and fills vectors indexed by generation; ComputeTotals,
 * AncestorPlaces, PossibleCell and CellText read those vectors, so Compute has to run first.
 * Counts of places double with each generation and stick at kSaturated when they no longer fit.
 * The free functions at the end format such counts without needing the vectors.
 */
#include "projects/GenerationStatistics.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "core/AncestorNumber.h"
#include "core/VKData.h"
#include "sources/VKOsoba.h"

namespace {

// v[g] = value when v[g] is 0 or the test says value is better.
template <class Better>
void Keep(std::vector<int>& v, int g, int value, Better better) {
    // 0 marks an empty slot, so callers must not pass 0 as a value: the next one would replace it
    // whatever the test says.
    int& slot = v[size_t(g)];
    if (slot == 0 || better(value, slot))
        slot = value;
}

}  // namespace

qint64 SaturatingAdd(qint64 a, qint64 b) {
    // Subtracting from the limit tests for overflow without causing it; this holds only while b is
    // not negative.
    if (a >= GenerationStatistics::kSaturated - b)
        return GenerationStatistics::kSaturated;
    return a + b;
}

qint64 SaturatingDouble(qint64 a) { return SaturatingAdd(a, a); }

void GenerationStatistics::Compute(const std::vector<VK_Osoba>& persons, int generations, const QDate& today) {
    Generations = std::max(generations, 0);
    // One entry more than there are generations, so that a generation number is its own index.
    const size_t n = size_t(Generations) + 1;
    for (std::vector<int>* v : {&PersonsPerGeneration, &WomenPerGeneration, &MenPerGeneration, &MinBirthYear,
                                &MaxBirthYear, &MinDeathYear, &MaxDeathYear, &LifespanCount, &MinLifespan,
                                &MaxLifespan, &RepeatMarkers})
        v->assign(n, 0);
    LifespanSum.assign(n, 0);
    OldestPerson = YoungestPerson = -1;
    double oldest = 0, youngest = 0;
    std::unordered_set<int> counted;

    for (size_t i = 0; i < persons.size(); ++i) {
        const VK_Osoba& p = persons[i];
        const int g = p.Pokolenie;
        if (g < 1 || g > Generations)
            continue;
        // Markers are counted before the filter below, which could drop them; AncestorPlaces needs
        // them.
        if (p.PowtorzonyPrzodek != 0)
            ++RepeatMarkers[size_t(g)];
        // The insert stands last so that a spouse entry does not use up the ID: the same person
        // may still be counted at a later entry of their own.
        if (p.ID == -1 || p.KopiaMalzonka || !counted.insert(p.ID).second)
            continue;
        ++PersonsPerGeneration[size_t(g)];
        if (p.Plec == 0)
            ++WomenPerGeneration[size_t(g)];
        else if (p.Plec == 1)
            ++MenPerGeneration[size_t(g)];

        // A date marked unknown takes no part, a year before Christ does.
        // The probant (and the siblings) are neither the oldest ancestor
        // nor the youngest descendant.
        const double born = p.DataUr.SortValue();
        if (!p.DataUr.NNMark && !p.DataUr.First.IsEmpty() && g != 1) {
            // Strict comparisons keep the earlier entry in the list when two dates are equal.
            if (OldestPerson < 0 || born < oldest) {
                OldestPerson = int(i);
                oldest = born;
            }
            if (YoungestPerson < 0 || born > youngest) {
                YoungestPerson = int(i);
                youngest = born;
            }
        }
        // 0: no year (a negative one is before Christ).
        const int by = p.DataUr.First.Year;
        if (by != 0) {
            Keep(MinBirthYear, g, by, std::less<int>());
            Keep(MaxBirthYear, g, by, std::greater<int>());
        }
        const int dy = p.DataZg.First.Year;
        if (p.CountsAsDeceased(today)) {
            if (dy != 0) {
                Keep(MinDeathYear, g, dy, std::less<int>());
                Keep(MaxDeathYear, g, dy, std::greater<int>());
            }
        } else {
            // Overwrites any year found so far. Later deaths in the generation don't displace it,
            // since Keep replaces it only with a year above 9999.
            MaxDeathYear[size_t(g)] = kLiving;
        }
        // Whole years from the years alone; a known death year counts even
        // for a person not marked deceased.
        if (by != 0 && dy != 0 && YearsBetween(by, dy) >= 0) {
            const int d = YearsBetween(by, dy);
            LifespanSum[size_t(g)] += d;
            // The count, not a 0 in the slot, tells the first lifespan, because 0 is a real value
            // for someone who died in the year of birth.
            if (++LifespanCount[size_t(g)] == 1) {
                MinLifespan[size_t(g)] = MaxLifespan[size_t(g)] = d;
            } else {
                MinLifespan[size_t(g)] = std::min(MinLifespan[size_t(g)], d);
                MaxLifespan[size_t(g)] = std::max(MaxLifespan[size_t(g)], d);
            }
        }
    }
}

void GenerationStatistics::ComputeTotals() {
    PossibleAncestors = 0;
    FoundPersons = CountedPersons = CountedWomen = CountedMen = 0;
    LargestGeneration = -1;
    // Before Compute has run the vectors are empty, which makes G at most -1 and skips the loop.
    const int G = std::min(Generations, int(PersonsPerGeneration.size()) - 1);
    qint64 places = 1;
    for (int g = 1; g <= G; ++g) {
        if (g != 1) {
            // Doubled before it is added: for G = 4 the sum is 2 + 4 + 8 = 14, which is 2^4 - 2.
            places = SaturatingDouble(places);
            PossibleAncestors = SaturatingAdd(PossibleAncestors, places);
            FoundPersons += PersonsPerGeneration[size_t(g)];
            CountedWomen += WomenPerGeneration[size_t(g)];
            CountedMen += MenPerGeneration[size_t(g)];
        }
        // The strict test leaves the lowest generation in place on a tie. Generation 1 takes part
        // here, though not in the sums above.
        if (LargestGeneration == -1 ||
            PersonsPerGeneration[size_t(g)] > PersonsPerGeneration[size_t(LargestGeneration)])
            LargestGeneration = g;
    }
    CountedPersons = FoundPersons;
}

qint64 GenerationStatistics::AncestorPlaces(int g) const {
    if (g < 1 || g > Generations || size_t(g) >= RepeatMarkers.size())
        return 0;
    qint64 places = 1;
    for (int e = 2; e <= g; ++e) {
        // A marker also removes the places above it: with one in generation 3, that generation has
        // 2 * 2 - 1 = 3 places and generation 4 has 6 instead of 8.
        places = SaturatingDouble(places);
        // A saturated count is no longer exact, so nothing is taken off it and it stays at the
        // limit for all higher generations.
        if (places != kSaturated)
            places = std::max<qint64>(0, places - RepeatMarkers[size_t(e)]);
    }
    return places;
}

qint64 GenerationStatistics::PossibleCell(int g) const {
    const qint64 places = AncestorPlaces(g);
    // A negative g turns into a huge size_t and fails the size test, so the vector is not read.
    const qint64 persons = size_t(g) < PersonsPerGeneration.size() && g >= 0 ? PersonsPerGeneration[size_t(g)] : 0;
    return std::max(places, persons);
}

QString GenerationStatistics::CellText(int g, int type, int kind, int currentYear) const {
    if (g < 1 || size_t(g) >= PersonsPerGeneration.size())
        return QStringLiteral("-");
    const size_t i = size_t(g);
    const QString none = QStringLiteral("-");
    if (type == 1 && kind == 1)
        return MinBirthYear[i] == 0 ? none : YearText(MinBirthYear[i]);
    if (type == 2 && kind == 2) {
        // kLiving has to be tested before the year is formatted, or 9999 would be printed as a
        // year of death.
        if (MaxDeathYear[i] == kLiving)
            return '>' + QString::number(currentYear);
        return MaxDeathYear[i] == 0 ? none : YearText(MaxDeathYear[i]);
    }
    if (type == 3) {
        // Leaving here without lifespans also keeps the average below from dividing by zero.
        if (LifespanCount[i] <= 0)
            return none;
        if (kind == 1)
            return QString::number(MinLifespan[i]);
        if (kind == 2)
            return QString::number(MaxLifespan[i]);
        if (kind == 3)
            return QString::number(LifespanSum[i] / LifespanCount[i]) + QStringLiteral(" (") +
                   QString::number(LifespanCount[i]) + ')';
        return QString();
    }
    if (type == 10) {
        // From the years themselves: the shown ones carry the words of a
        // year before Christ.
        const int from = MinBirthYear[i], last = MaxDeathYear[i];
        if (from == 0 || last == 0)
            return none;
        // The span runs to the current year while someone is living, and the sign marks it as
        // still growing.
        if (last == kLiving)
            return QStringLiteral(">") + QString::number(YearsBetween(from, currentYear));
        return QString::number(YearsBetween(from, last));
    }
    return QString();
}

QString PlacesText(qint64 places) {
    if (places >= 1000000000)
        return QStringLiteral(">10^9");
    return QString::number(places);
}

QString PercentText(qint64 persons, qint64 places) {
    if (places <= 0)
        return QStringLiteral("-");
    // persons × 100 / places without overflow: persons never pass 2^31.
    const qint64 scaled = persons * 100;
    // 1 person in 128 places gives 100 < 128 and so "<1", where the division would show 0. With no
    // persons the result is a plain 0.
    if (persons > 0 && scaled < places)
        return QStringLiteral("<1");
    // Whole-number division drops the fraction: 3 of 8 is 300 / 8, shown as 37.
    return QString::number(scaled / places);
}

QString PossibleAncestorsText(int generations) {
    if (generations < 2)
        return QStringLiteral("0");
    // 2^G ends in 2, 4, 8 or 6: taking 2 off the last digit never borrows.
    QString text = AncestorNumber::PowerOfTwo(generations).ToString();
    // Works on the text because the power soon outgrows 64 bits; 10 generations turn "1024" into
    // "1022".
    text[text.size() - 1] = QChar(text.back().unicode() - 2);
    return text;
}
