// Reading GEDCOM date phrases: the time a phrase takes grows with its
// length, never faster, however many alternatives or pairs of years it
// holds.
#include <benchmark/benchmark.h>

#include "sources/GedcomReader.h"

namespace {

// "1000 or 1001 or 1002 ...": a date of `joiners` alternatives.
QString alternatives(int joiners) {
    QString phrase = QStringLiteral("1000");
    for (int i = 1; i <= joiners; ++i)
        phrase += QStringLiteral(" or %1").arg(1000 + i);
    return phrase;
}

void BM_AlternativesByJoiners(benchmark::State& state) {
    const QString phrase = alternatives(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AlternativesByJoiners)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "100/5 100/5 ...": pairs of years that make no dual year.
void BM_YearPairsByCount(benchmark::State& state) {
    const QString phrase = QStringLiteral("100/5 ").repeated(int(state.range(0))).trimmed();
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_YearPairsByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "1000 (or 1001) (or 1002) ...": alternatives in parentheses.
void BM_AlternativesInParenthesesByCount(benchmark::State& state) {
    QString phrase = QStringLiteral("1000");
    for (int i = 1; i <= state.range(0); ++i)
        phrase += QStringLiteral(" (or %1)").arg(1000 + i);
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AlternativesInParenthesesByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "1000 (1001) (c. 1002) ...": alternatives in parentheses without "or",
// each read as a date alone first.
void BM_AlternativesInParenthesesWithoutOrByCount(benchmark::State& state) {
    QString phrase = QStringLiteral("1000");
    for (int i = 1; i <= state.range(0); ++i)
        phrase += (i % 2 ? QStringLiteral(" (%1)") : QStringLiteral(" (c. %1)")).arg(1000 + i);
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AlternativesInParenthesesWithoutOrByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "1000 (or by '01?) (or by '02?) ...": alternatives with marks of their
// own, each after a qualifier.
void BM_MarkedAlternativesByCount(benchmark::State& state) {
    QString phrase = QStringLiteral("1000");
    for (int i = 1; i <= state.range(0); ++i)
        phrase += QStringLiteral(" (or by '%1?)").arg(i % 100, 2, 10, QLatin1Char('0'));
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MarkedAlternativesByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "1850 (85) (JUN 1850) (85) ...": numbers in parentheses that are no
// year, left out, beside alternatives the first date holds.
void BM_NumbersAndHeldDatesInParenthesesByCount(benchmark::State& state) {
    QString phrase = QStringLiteral("1850");
    for (int i = 1; i <= state.range(0); ++i)
        phrase += i % 2 ? QStringLiteral(" (85)") : QStringLiteral(" (JUN 1850)");
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NumbersAndHeldDatesInParenthesesByCount)
    ->RangeMultiplier(2)
    ->Range(25, 1600)
    ->Complexity(benchmark::oN);

// "-5 18-26 -5 18-26 ...": signed years and years joined by a hyphen.
void BM_SignedAndHyphenedYearsByCount(benchmark::State& state) {
    const QString phrase = QStringLiteral("-5 18-26 ").repeated(int(state.range(0))).trimmed();
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SignedAndHyphenedYearsByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "1 JAN or 2 JAN ... or 5 JAN 1900 or 1 JAN or 2 JAN ...": days and
// months without a year before the date that gives them one, waiting for
// it, and after it.
void BM_DaysWithoutAYearByCount(benchmark::State& state) {
    QString before, after;
    for (int i = 0; i < state.range(0); ++i) {
        before += QStringLiteral("%1 JAN or ").arg(i % 28 + 1);
        after += QStringLiteral(" or %1 JAN").arg(i % 28 + 1);
    }
    const QString phrase = before + QStringLiteral("5 JAN 1900") + after;
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DaysWithoutAYearByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// "JAN or JAN ... or 1850 or 1850 ... or 31 FEB 1900": runs that read as no
// date (months no date gives a year, a day that does not exist), each read
// once.
void BM_UnreadRunsByCount(benchmark::State& state) {
    const QString phrase = QStringLiteral("JAN or ").repeated(int(state.range(0))) +
                           QStringLiteral("1850 or ").repeated(int(state.range(0))) + QStringLiteral("31 FEB 1900");
    for (auto _ : state)
        benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnreadRunsByCount)->RangeMultiplier(2)->Range(25, 1600)->Complexity(benchmark::oN);

// The phrases of real files, for the cost of the common case.
void BM_CommonPhrases(benchmark::State& state) {
    const QStringList phrases = {"12 DEC 1850",     "ABT 1850",           "BET 1900 AND 1910", "DEC 1850",
                                 "1850",            "BEF 3 MAR 1700",     "1076 or 1088",      "8 MAR 1137/1138",
                                 "abt. 1023 or ?",  "Saturday, 4th August 1900"};
    for (auto _ : state)
        for (const QString& phrase : phrases)
            benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetItemsProcessed(state.iterations() * phrases.size());
}
BENCHMARK(BM_CommonPhrases);

// Phrases with a short year, an era or a stretch in parentheses.
void BM_ShortYearsErasAndParentheses(benchmark::State& state) {
    const QStringList phrases = {"FROM 1850 TO 45",      "1850 or 45",  "FROM 753 BC TO 44 BC", "1850 (5 BC)",
                                 "1923 (85)",            "1850 (c.1851)", "12 MAR 1850 (15 MAR)", "12 MAR 1850 (1850?)",
                                 "BET 12 OCT 1950 AND 92 B.C.", "1850 (bapt.)"};
    for (auto _ : state)
        for (const QString& phrase : phrases)
            benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetItemsProcessed(state.iterations() * phrases.size());
}
BENCHMARK(BM_ShortYearsErasAndParentheses);

// Phrases with days and months without a year and placeholders of a day
// or a month.
void BM_YearsGivenAndPlaceholders(benchmark::State& state) {
    const QStringList phrases = {"30 DEC 1849 (2 JAN)", "NOV 1849 or JAN or FEB 1850", "BET JUN AND DEC 1900",
                                 "BET 01 JAN AND 31 AUG 1977", "20 DEC - 5 JAN 1850", "FROM 30 DEC 1849 TO 2 JAN",
                                 "__.__.1945", "__ MAY 1724", "__.<>.1980", "BET __ MAY AND __ JUN 1900"};
    for (auto _ : state)
        for (const QString& phrase : phrases)
            benchmark::DoNotOptimize(GedcomReader::ConvertDate(phrase));
    state.SetItemsProcessed(state.iterations() * phrases.size());
}
BENCHMARK(BM_YearsGivenAndPlaceholders);

}  // namespace
