// Reading and showing stored dates: done for every person of a database and
// every line of a book.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/DateSettings.h"
#include "core/VKData.h"

namespace {

// Times two directions of date handling: texts in storage form are read, turned into a sort value
// and shown twice, and texts as a user types them are parsed. Both benchmarks handle this many
// dates per pass and report that count as items, so their rates are per date. The stored texts are
// built before the clock runs.
constexpr int kDates = 100000;

// A realistic mix: mostly complete dates, some years and month-years,
// qualified dates, ranges and the odd N.N.
QStringList storedDates() {
    QStringList list;
    list.reserve(kDates);
    const char qualifiers[] = {'1', '1', '1', '2', '3', '7', 'A'};
    // The last digit of i picks the form, so six in ten are complete dates. For example, i = 14
    // gives qualifier 1, day 15, month 3, year 1664: "#115031664".
    for (int i = 0; i < kDates; ++i) {
        const int year = 1650 + i % 360;
        const int month = 1 + i % 12;
        // Stops at 28, so the day exists in every month.
        const int day = 1 + i % 28;
        const char q = qualifiers[i % 7];
        switch (i % 10) {
        case 0:
            list << QString::asprintf("#%c0000%04d", q, year);
            break;
        case 1:
            list << QString::asprintf("#%c00%02d%04d", q, month, year);
            break;
        case 2:
            list << QString::asprintf("#800%02d%04d#0000%04d", month, year, year + 5);
            break;
        case 3:
            // One in a hundred of the whole list is "#NN#"; the other nine of this case are empty
            // texts.
            list << (i % 100 == 3 ? QStringLiteral("#NN#") : QString());
            break;
        default:
            list << QString::asprintf("#%c%02d%02d%04d", q, day, month, year);
        }
    }
    return list;
}

void BM_ReadAndShowStoredDates(benchmark::State& state) {
    SetDateFormat("dd-MMM-yyyy", true);
    const QStringList dates = storedDates();
    for (auto _ : state) {
        qint64 length = 0;
        double sum = 0;
        for (const QString& text : dates) {
            __VKData d;
            d.FromStorageText(text);
            sum += d.SortValue();
            length += d.ToDisplayText(false, true).size() + d.ToDisplayText(true, true).size();
        }
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_ReadAndShowStoredDates)->Unit(benchmark::kMillisecond);

void BM_ParseTypedDates(benchmark::State& state) {
    const QStringList typed = {"5-5-1900", "około 1900", "od około 1900 do około 1910", "5 maja 1900",
                               "przed 12.1899", "1900-05-05", "N.N.", "12/25/1900", "? 1850", "od 1900 do 1910"};
    for (auto _ : state) {
        int ok = 0;
        for (int i = 0; i < kDates; ++i) {
            // A new object per text, so nothing carries over from the previous parse.
            __VKData d;
            ok += d.ParseText(typed[i % typed.size()]);
        }
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_ParseTypedDates)->Unit(benchmark::kMillisecond);

}  // namespace
