#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <limits>
#include <vector>

#include "core/DateTime.h"

class VK_Osoba;

// The statistics of a book person set, generation by generation (index =
// generation, entry 0 unused; a year 0 means none), with the totals the
// introductions read. Counted persons are the persons of the entries with a
// person ID that are not spouse entries, each once, in the generation of
// its first entry (a descendant of both of its parents' lines has two
// entries): repeat markers, empty slots, spouse entries and further entries
// of a person count nowhere. A woman has sex code 0, a man 1; a person of
// unknown sex counts among the persons but is neither.
//
// Counts of places (possible ancestors) are exact 64-bit integers that stop
// at the largest value instead of overflowing: a pedigree of 150
// generations has far more places than 64 bits hold.
struct GenerationStatistics {
    static constexpr qint64 kSaturated = std::numeric_limits<qint64>::max();
    // The latest death of a generation with a living person.
    static constexpr int kLiving = 9999;

    int Generations = 0;  // G: the deepest generation of the set
    std::vector<int> PersonsPerGeneration;
    std::vector<int> WomenPerGeneration;
    std::vector<int> MenPerGeneration;
    std::vector<int> MinBirthYear, MaxBirthYear;
    // MaxDeathYear is kLiving once a person of the generation is living
    // (VK_Osoba::CountsAsDeceased on the day of the computation).
    std::vector<int> MinDeathYear, MaxDeathYear;
    std::vector<qint64> LifespanSum;
    std::vector<int> LifespanCount;
    std::vector<int> MinLifespan, MaxLifespan;
    std::vector<int> RepeatMarkers;  // repeat entries standing in the generation
    // Positions in the person list of the counted persons born first and
    // last, the probant's generation left out (dates marked unknown take no
    // part); -1 none.
    int OldestPerson = -1;
    int YoungestPerson = -1;

    // Totals over generations 2 .. G (the probant's generation left out).
    qint64 PossibleAncestors = 0;  // 2^G - 2, saturated
    int FoundPersons = 0;
    int CountedPersons = 0;
    int CountedWomen = 0;
    int CountedMen = 0;
    // The generation 1 .. G with the most counted persons (the lowest on a
    // tie); -1 while not computed.
    int LargestGeneration = -1;

    // Refills the per-generation vectors, oldest and youngest from the list;
    // who is living is told as on `today`.
    void Compute(const std::vector<VK_Osoba>& persons, int generations, const QDate& today = Today());
    // Refills the totals from the vectors.
    void ComputeTotals();

    // The places of generation g of an ancestors book: 1 for the probant,
    // then twice the places below less the repeat markers of g (each
    // repeated ancestor takes its own place and its ancestors' places).
    // Saturated, never below 0; 0 outside 1 .. G.
    qint64 AncestorPlaces(int g) const;
    // What the table shows for generation g: the places, or more when more
    // persons were recorded (siblings of the probant).
    qint64 PossibleCell(int g) const;

    // One cell of the table (types and kinds as the statistics section
    // asks: 1/1 earliest birth, 2/2 latest death, 3/1..3 shortest, longest
    // and average lifespan, 10 the generation's span); `currentYear` stands
    // for a living person's death.
    QString CellText(int g, int type, int kind, int currentYear) const;
};

// Saturating sums and products of counts that are never negative.
qint64 SaturatingAdd(qint64 a, qint64 b);
qint64 SaturatingDouble(qint64 a);
// A count of places as the table shows it: ">10^9" from 1,000,000,000 on.
QString PlacesText(qint64 places);
// persons / places as a percentage: truncated, "<1" when above 0 and below
// 1, "-" when there are no places.
QString PercentText(qint64 persons, qint64 places);
// The exact decimal text of 2^G - 2, the possible ancestors of G
// generations, at any depth ("0" for G below 2).
QString PossibleAncestorsText(int generations);
