// The narrative's sentences: the life description (with parents) and the
// union sentences of every person of a book, every place in the place
// dictionary. Goal: a 10,000-person database under 0.5 s, 20,000 persons at
// most 2.2 times that.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "book/PlacePhrase.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"

namespace {

// Builds a family tree in memory, turns it into book entries and times only the making of their
// sentences. buildBook fills the model, lets PersonSetBuilder lay out the shared Projekt() and
// copies the entries into a Book kept per size. BM_LifeAndUnionSentences then sets up language,
// date format and place phrases, which must follow buildBook because that resets the same project.
constexpr int kPlaces = 2000;

QString placeName(int i) { return QStringLiteral("Miejscowość %1").arg(i); }

// Repeatable test dates: every fifth has zeros for day and month, and days stop at 28 to exist in
// every month. date(8, 1725) gives "#109091725", date(10, 1700) gives "#200001700".
__VKData date(int i, int year) {
    __VKData d;
    const char qualifiers[] = {'1', '1', '1', '2', '3', '7', 'A'};
    d.FromStorageText(i % 5 == 0 ? QString::asprintf("#%c0000%04d", qualifiers[i % 7], year)
                                 : QString::asprintf("#%c%02d%02d%04d", qualifiers[i % 7], 1 + i % 28,
                                                     1 + i % 12, year));
    return d;
}

// Families of a man and a woman with three children each, generation after
// generation, until the model holds `count` persons; the descendants book
// of the first man lists them all, as the person-set builder makes it.
struct Book {
    VK_Baza model;
    std::vector<VK_Osoba> entries;
};

// Grows the tree one generation at a time. IDs are handed out in the order persons are added, so
// person ID n sits at Osoby[n - 1]; the family links below rely on that.
void buildBook(Book& book, int count) {
    int nextId = 1;
    auto add = [&](int sex, int year) {
        VK_Osoba p;
        p.ID = nextId++;
        p.Imie = sex ? QStringLiteral("Jan") : QStringLiteral("Anna");
        p.Nazwisko = QStringLiteral("Nowak%1").arg(p.ID % 300);
        if (!sex && p.ID % 2)
            p.Rodowe = QStringLiteral("Kowalska");
        p.Plec = sex;
        p.DataUr = date(p.ID, year);
        p.MiejsceUr = placeName(p.ID % kPlaces);
        // Generations are 28 years apart, so with 10,000 persons the last births fall in 1924 and
        // everyone has death data. With 20,000 a further generation is born in 1950 to 1952 and
        // has none.
        p.Zmarla = year < 1950 ? 1 : 0;
        if (p.Zmarla) {
            p.DataZg = date(p.ID + 3, year + 60);
            p.MiejsceZg = placeName((p.ID * 7) % kPlaces);
        }
        book.model.AddPerson(p);
        return p.ID;
    };
    std::vector<int> parents = {add(1, 1700)};
    int familyId = 1;
    int year = 1725;
    while (book.model.PersonCount() < count) {
        std::vector<int> next;
        for (int parent : parents) {
            // Stops in mid-generation, so the count is met exactly. A family adds four persons:
            // for 10,000, 2,499 full families make 9,997, and the last one gets a wife and two
            // children.
            if (book.model.PersonCount() >= count)
                break;
            const int spouse = add(0, year - 25);
            VK_Rodzina family;
            family.ID = familyId++;
            family.Maz = parent;
            family.Zona = spouse;
            family.Typ = 1;
            family.DataSlubu = date(family.ID, year);
            family.MiejsceSlubu = placeName((family.ID * 13) % kPlaces);
            for (int c = 0; c < 3 && book.model.PersonCount() < count; ++c) {
                const int child = add(c % 2, year + 1 + c);
                family.Dzieci.push_back(child);
                next.push_back(child);
            }
            book.model.Osoby[size_t(parent - 1)].AddFamilyId(family.ID);  // IDs run from 1 in list order
            book.model.Osoby[size_t(spouse - 1)].AddFamilyId(family.ID);
            book.model.AddFamily(family);
        }
        parents = std::move(next);
        year += 28;
    }
    book.model.InvalidateIndexes();
    ProductCode = QStringLiteral("QJ");
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(false);
    project.DanePrzodkowMaxGeneration = 0;  // every generation
    PersonSetBuilder builder(book.model, project);
    // The model is already in memory, so the builder's request to open a data file is simply
    // answered with success.
    builder.OpenDataFile = [](const QString&) { return true; };
    builder.BuildProjectPersons(true, QString(), 1, QString(), false, 1);
    // A copy, because building the book of another size resets and refills the shared project.
    book.entries = project.UkladStron.Osoby;
}

void BM_LifeAndUnionSentences(benchmark::State& state) {
    const int count = int(state.range(0));
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    SetDateFormat(QStringLiteral("dd-MMM-yyyy"), true);
    // The library may call this function several times per size while it settles the number of
    // iterations; the static map keeps the books between calls.
    static std::map<int, std::unique_ptr<Book>> books;
    std::unique_ptr<Book>& made = books[count];
    if (!made) {  // made once per size: the measurement is the sentences only
        made = std::make_unique<Book>();
        buildBook(*made, count);
    }
    const Book& book = *made;
    GF_WachlarzProjekt& project = Projekt();
    // The project outlives each call, so phrases from an earlier one are dropped first. The keys
    // come from placeName, as do the places in the model, so they match letter for letter.
    project.FrazyMiejsc.Clear();
    for (int i = 0; i < kPlaces; ++i)
        project.FrazyMiejsc.Add(placeName(i) + QStringLiteral("=w ") + placeName(i) + QStringLiteral("u"));
    project.PageSchematNarracyjnyPokazDzieciJakoLista = true;
    PlaceDictionary().Prompt = nullptr;
    PlaceDictionary().WriteFile = false;
    GF_WachlarzDraw engine;
    engine.Project = &project;
    for (auto _ : state) {
        // Created anew in every pass, so its construction is timed and no pass profits from what
        // an earlier object held.
        BookSentences prose(engine, book.model, &book.entries, false);
        qint64 length = 0;
        for (const VK_Osoba& entry : book.entries)
            if (entry.ID >= 0)
                length += prose.PersonLifeDescription(entry, true, false).size() +
                      prose.UnionsText(entry, false, false).size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["entries"] = double(book.entries.size());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LifeAndUnionSentences)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
