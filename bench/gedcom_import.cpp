// Importing a generated GEDCOM file of 10,000 individuals and 5,000
// families (with events, sources, citations, notes and media links) into
// the family database, as the relatives-tree run does before a layout.
// Goal: well under a second, so that the run's start is not held up; the
// married-surname pass after every union must not grow with the square of
// the file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "database/DatabaseGlobals.h"
#include "database/GedcomImport.h"
#include "database/VKBaza.h"
#include "sources/GedcomReader.h"

namespace {

constexpr int kIndividuals = 10000;
constexpr int kSources = 500;

const char* const kGiven[] = {"Jan", "Józef", "Stanisław", "Anna", "Zofia", "Małgorzata", "Piotr", "Łucja"};
const char* const kSurnames[] = {"Kowalski", "Nowak", "Wiśniewski", "Wójcik", "Zawadzki", "Lipski", "Wrona"};
const char* const kPlaces[] = {"Łódź", "Kraków", "Gdańsk", "Poznań", "Zielona Góra"};

QByteArray generate() {
    QRandomGenerator random(42);
    const auto pick = [&](const auto& list) { return QByteArray(list[random.bounded(int(std::size(list)))]); };
    QByteArray out = "0 HEAD\r\n1 SOUR Generator\r\n1 CHAR UTF-8\r\n";
    for (int i = 1; i <= kIndividuals; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "0 @I" + n + "@ INDI\r\n1 NAME " + pick(kGiven) + " /" + pick(kSurnames) + "/\r\n";
        out += i % 2 ? "1 SEX M\r\n" : "1 SEX F\r\n";
        out += "1 BIRT\r\n2 DATE " + QByteArray::number(1 + random.bounded(28)) + " MAY " +
               QByteArray::number(1700 + i / 40) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        out += "2 SOUR @S" + QByteArray::number(1 + random.bounded(kSources)) + "@\r\n3 PAGE s. 7\r\n";
        if (i % 3 == 0)
            out += "1 DEAT\r\n2 DATE 1800\r\n2 NOTE zmarł\r\n";
        if (i % 4 == 0)
            out += "1 CENS\r\n2 DATE 1850\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        if (i % 5 == 0)
            out += "1 OBJE\r\n2 FILE zdjecia/osoba" + n + ".jpg\r\n2 TITL Portret\r\n";
        out += "1 NOTE Wspomniany w kronice parafii.\r\n";
    }
    // Couples of neighbouring individuals; children from the next generation.
    for (int f = 1; f <= kIndividuals / 2; ++f) {
        out += "0 @F" + QByteArray::number(f) + "@ FAM\r\n1 HUSB @I" + QByteArray::number(2 * f - 1) + "@\r\n1 WIFE @I" +
               QByteArray::number(2 * f) + "@\r\n1 MARR\r\n2 DATE 1820\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        for (int c = 0; c < 3; ++c) {
            const int child = 2 * f + 100 + c * 2 + random.bounded(2);
            if (child <= kIndividuals)
                out += "1 CHIL @I" + QByteArray::number(child) + "@\r\n";
        }
    }
    for (int s = 1; s <= kSources; ++s)
        out += "0 @S" + QByteArray::number(s) + "@ SOUR\r\n1 TITL Księga " + QByteArray::number(s) + "\r\n";
    out += "0 TRLR\r\n";
    return out;
}

void BM_ImportGedcomIntoFamilyDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("duza.ged");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(generate());
    }
    GedcomReader reader;
    VKBaza database;
    for (auto _ : state) {
        GedcomImport import(database, reader);
        if (!import.ImportGedcomFile(true, true, path))
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(database.GetOsobaCount());
    }
    state.counters["persons"] = database.GetOsobaCount();
    state.counters["unions"] = database.GetRodzinaCount();
}
BENCHMARK(BM_ImportGedcomIntoFamilyDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
