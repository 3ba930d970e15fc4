// Opening a generated GEDCOM file of 50,000 individuals (with families,
// events, notes, sources, citations and media links) as the genealogy model.
// Goal: 50 MB/s or more on one core for reading, parsing and building the
// model; the counters give the rate and the process's peak memory. The same
// file with a picture linked by every person, opened by a name relative to
// the working folder as a user's shell opens it, shows what resolving the
// links costs. The file written in Windows-1250 and declared "ANSI" shows
// what choosing its code page by its letters adds to decoding it, at one and
// two times its size (the rate stays: the bytes are looked at once).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/ProcessMemory.h"
#include "platform/TextCodec.h"
#include "sources/GedcomReader.h"
#include "sources/GedcomText.h"
#include "sources/VK_Baza.h"

namespace {

constexpr int kIndividuals = 50000;

// Freed memory stays with the process, so that every iteration measures the
// work itself and not the system handing pages back and forth.
const bool kKeepHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
}();
constexpr int kSources = 2000;
constexpr int kNotes = 2000;

const char* const kGiven[] = {"Jan", "Józef", "Stanisław", "Anna", "Zofia", "Małgorzata", "Piotr", "Łucja"};
const char* const kSurnames[] = {"Kowalski", "Nowak", "Wiśniewski", "Wójcik", "Kamińska", "Żółkiewski", "Lewandowski"};
const char* const kPlaces[] = {"Łódź", "Kraków", "Gdańsk", "Poznań", "Zielona Góra", "Świętochłowice"};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

QByteArray generate(bool everyPersonAPicture) {
    QRandomGenerator random(1234);
    const auto pick = [&](const auto& list) { return list[random.bounded(int(std::size(list)))]; };
    const auto date = [&](int year) {
        const int kind = random.bounded(10);
        if (kind == 0)
            return QByteArray("ABT ") + QByteArray::number(year);
        if (kind == 1)
            return QByteArray(kMonths[random.bounded(12)]) + ' ' + QByteArray::number(year);
        return QByteArray::number(1 + random.bounded(28)) + ' ' + kMonths[random.bounded(12)] + ' ' +
               QByteArray::number(year);
    };
    QByteArray out;
    out.reserve(40 * 1024 * 1024);
    out += "0 HEAD\r\n1 SOUR Generator\r\n2 VERS 1.0\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n"
           "1 CHAR UTF-8\r\n";
    for (int i = 1; i <= kIndividuals; ++i) {
        const bool male = i % 2 == 1;
        const int year = 1700 + (i * 300) / kIndividuals;
        out += "0 @I" + QByteArray::number(i) + "@ INDI\r\n";
        const QByteArray given = pick(kGiven);
        const QByteArray surname = pick(kSurnames);
        out += "1 NAME " + given + " /" + surname + "/\r\n2 GIVN " + given + "\r\n2 SURN " + surname + "\r\n";
        out += male ? "1 SEX M\r\n" : "1 SEX F\r\n";
        out += "1 BIRT\r\n2 DATE " + date(year) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        out += "2 SOUR @S" + QByteArray::number(1 + random.bounded(kSources)) + "@\r\n3 PAGE s. " +
               QByteArray::number(random.bounded(500)) + "\r\n3 DATA\r\n4 TEXT Akt nr " +
               QByteArray::number(random.bounded(1000)) + "\r\n";
        out += "1 CHR\r\n2 DATE " + date(year) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        if (i % 3 != 0)
            out += "1 DEAT\r\n2 DATE " + date(year + 60) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n1 BURI\r\n2 PLAC Cmentarz\r\n";
        out += "1 OCCU Rolnik\r\n1 RESI\r\n2 DATE 1900\r\n";
        if (i % 4 == 0)
            out += "1 CENS\r\n2 DATE " + date(year + 20) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n";
        if (everyPersonAPicture || i % 5 == 0)
            out += "1 OBJE\r\n2 FILE zdjecia/osoba" + QByteArray::number(i) + ".jpg\r\n2 FORM jpg\r\n2 TITL Portret\r\n";
        if (i % 2 == 0)
            out += "1 NOTE Urodził się w rodzinie chłopskiej i przez całe życie uprawiał\r\n2 CONC  ziemię.\r\n"
                   "2 CONT Wspomniany w kronice parafii.\r\n";
        if (i % 7 == 0)
            out += "1 NOTE @N" + QByteArray::number(1 + random.bounded(kNotes)) + "@\r\n";
        out += "1 FAMS @F" + QByteArray::number((i + 1) / 2) + "@\r\n";
        out += "1 CHAN\r\n2 DATE 1 JAN 2024\r\n3 TIME 12:00:00\r\n";
    }
    // A family for every couple; children are individuals of later couples.
    for (int f = 1; f <= kIndividuals / 2; ++f) {
        out += "0 @F" + QByteArray::number(f) + "@ FAM\r\n1 HUSB @I" + QByteArray::number(2 * f - 1) + "@\r\n1 WIFE @I" +
               QByteArray::number(2 * f) + "@\r\n";
        for (int c = 0; c < 3; ++c) {
            const int child = 2 * f + 1 + random.bounded(kIndividuals - 2 * f + 1);
            if (child <= kIndividuals)
                out += "1 CHIL @I" + QByteArray::number(child) + "@\r\n";
        }
        out += "1 MARR\r\n2 DATE " + date(1720 + (f * 600) / kIndividuals) + "\r\n2 PLAC " + pick(kPlaces) + "\r\n";
    }
    for (int s = 1; s <= kSources; ++s)
        out += "0 @S" + QByteArray::number(s) + "@ SOUR\r\n1 TITL Księga metrykalna " + QByteArray::number(s) +
               "\r\n1 AUTH Parafia\r\n1 REPO @R1@\r\n2 CALN " + QByteArray::number(s) + "\r\n";
    for (int n = 1; n <= kNotes; ++n)
        out += "0 @N" + QByteArray::number(n) + "@ NOTE Notatka wspólna " + QByteArray::number(n) +
               "\r\n1 CONT druga linia\r\n";
    out += "0 TRLR\r\n";
    return out;
}

const QString& gedcomFile() {
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/relavo_bench_%1.ged").arg(kIndividuals);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(generate(false));
        return p;
    }();
    return path;
}

// The file of a person a picture each, in a folder of its own beside its
// picture folder (which holds some of the pictures).
const QString& picturesFolder() {
    static QTemporaryDir dir;
    static const QString path = [] {
        QDir(dir.path()).mkpath(QStringLiteral("zdjecia"));
        for (int i = 1; i <= kIndividuals; i += 100)
            QFile(dir.filePath(QStringLiteral("zdjecia/osoba%1.jpg").arg(i))).open(QIODevice::WriteOnly);
        QFile f(dir.filePath(QStringLiteral("zdjecia.ged")));
        if (f.open(QIODevice::WriteOnly))
            f.write(generate(true));
        return dir.path();
    }();
    return path;
}

void reportRate(benchmark::State& state, const QString& file = gedcomFile()) {
    const qint64 bytes = QFile(file).size();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["peak_RSS_MB"] = Platform::PeakMemoryMb();
}

// Reading and parsing only: the reader's records.
void BM_GedcomReaderParse(benchmark::State& state) {
    gedcomFile();
    for (auto _ : state) {
        GedcomReader reader;
        reader.PokazBledy = false;
        reader.LoadFile(gedcomFile());
        reader.Parse();
        benchmark::DoNotOptimize(reader.Osoby.data());
    }
    reportRate(state);
}
BENCHMARK(BM_GedcomReaderParse)->Unit(benchmark::kMillisecond);

// The whole open: reading, parsing and the model the person picker shows.
void BM_GedcomOpen(benchmark::State& state) {
    gedcomFile();
    int persons = 0;
    for (auto _ : state) {
        VK_Baza model;
        if (!model.Open(gedcomFile(), true, QString())) {
            state.SkipWithError("the file did not open");
            return;
        }
        persons = model.PersonCount();
    }
    state.counters["persons"] = persons;
    reportRate(state);
}
BENCHMARK(BM_GedcomOpen)->Unit(benchmark::kMillisecond);

// The whole open of the file whose every person links a picture, named
// relative to the working folder.
void BM_GedcomOpenLinkedPictures(benchmark::State& state) {
    const QString folder = picturesFolder();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    int links = 0;
    for (auto _ : state) {
        VK_Baza model;
        if (!model.Open(QStringLiteral("zdjecia.ged"), true, QString())) {
            state.SkipWithError("the file did not open");
            break;
        }
        links = int(model.Multimedia.size());
    }
    QDir::setCurrent(before);
    state.counters["links"] = links;
    reportRate(state, folder + QStringLiteral("/zdjecia.ged"));
}
BENCHMARK(BM_GedcomOpenLinkedPictures)->Unit(benchmark::kMillisecond);

// Decoding the file as Windows-1250 declared "ANSI", once or twice over:
// the code page is chosen from its letters before the text is decoded.
void BM_GedcomDecodeAnsi(benchmark::State& state) {
    static const QByteArray once =
        Platform::EncodeCp1250(
            QString::fromUtf8(generate(false)).replace(QStringLiteral("1 CHAR UTF-8"), QStringLiteral("1 CHAR ANSI")));
    const QByteArray bytes = once.repeated(int(state.range(0)));
    QString charset;
    for (auto _ : state) {
        const QString text = DecodeGedcomBytes(bytes, &charset);
        benchmark::DoNotOptimize(text.constData());
    }
    if (charset != QLatin1String("WINDOWS-1250"))
        state.SkipWithError("the file was not read as Windows-1250");
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_GedcomDecodeAnsi)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
