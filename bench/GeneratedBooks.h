#pragma once
// Generated genealogy data and program state shared by the book benchmarks.
#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <vector>

#include "book/GFWachlarzDraw.h"

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"

namespace {

constexpr int kGenerations = 40;

inline void EnsureApplication() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_book_sections";
        static char* argv[] = {name, nullptr};
        auto* a = new QGuiApplication(argc, argv);
        Fonts::RegisterApplicationFonts();
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        SetDateFormat(QStringLiteral("dd-MMM-yyyy"), true);
        FormatPrefiksDataUrGlobal = QStringLiteral("*");
        FormatPrefiksDataZgGlobal = QStringLiteral("+");
        return a;
    }();
    (void)app;
}

inline __VKData date(int i, int year) {
    __VKData d;
    d.FromStorageText(QString::asprintf("#1%02d%02d%04d", 1 + i % 28, 1 + i % 12, year));
    return d;
}

// The model's persons and families, IDs from 1 in list order.
class Generator {
public:
    explicit Generator(VK_Baza& model) : model_(model) { model_.Clear(); }
    int Person(int sex, int year) {
        VK_Osoba p;
        p.ID = int(model_.Osoby.size()) + 1;
        p.Imie = sex ? QStringLiteral("Jan Kazimierz") : QStringLiteral("Anna Maria");
        p.Nazwisko = QStringLiteral("Nowak%1").arg(p.ID % 400);
        if (!sex)
            p.Rodowe = QStringLiteral("Kowalska%1").arg(p.ID % 300);
        p.Plec = sex;
        p.DataUr = date(p.ID, year);
        p.MiejsceUr = QStringLiteral("Miejscowość %1").arg(p.ID % 900);
        p.Zmarla = year < 1950;
        if (p.Zmarla) {
            p.DataZg = date(p.ID + 3, year + 60);
            p.MiejsceZg = QStringLiteral("Miejscowość %1").arg((p.ID * 7) % 900);
        }
        model_.Osoby.push_back(p);
        return p.ID;
    }
    int Family(int husband, int wife, int year) {
        VK_Rodzina f;
        f.ID = int(model_.Rodziny.size()) + 1;
        f.Maz = husband;
        f.Zona = wife;
        f.Typ = 1;
        f.DataSlubu = date(f.ID, year);
        f.MiejsceSlubu = QStringLiteral("Parafia %1").arg(f.ID % 500);
        model_.Osoby[size_t(husband - 1)].AddFamilyId(f.ID);
        model_.Osoby[size_t(wife - 1)].AddFamilyId(f.ID);
        model_.Rodziny.push_back(f);
        return f.ID;
    }
    void Child(int family, int child) { model_.Rodziny[size_t(family - 1)].Dzieci.push_back(child); }
    void Done() { model_.InvalidateIndexes(); }

private:
    VK_Baza& model_;
};

// 40 generations of `persons` in all: the couples of generation g are the
// parents of the persons of generation g - 1, two children each once the
// generations are full.
inline void makeAncestors(VK_Baza& model, int persons) {
    Generator gen(model);
    const int couples = std::max(1, persons / (2 * (kGenerations - 1)));
    std::vector<int> below = {gen.Person(1, 2000)};
    for (int g = 2; g <= kGenerations; ++g) {
        const int year = 2000 - 28 * (g - 1);
        const int count = std::min<int>(couples, int(below.size()));
        std::vector<int> people, families;
        for (int c = 0; c < count; ++c) {
            const int husband = gen.Person(1, year), wife = gen.Person(0, year + 2);
            people.push_back(husband);
            people.push_back(wife);
            families.push_back(gen.Family(husband, wife, year + 25));
        }
        for (size_t i = 0; i < below.size(); ++i)
            gen.Child(families[i % families.size()], below[i]);
        below = std::move(people);
    }
    gen.Done();
}

// Descendants of one couple, three children each, every child married,
// until the model holds `persons` descendants.
inline void makeDescendants(VK_Baza& model, int persons) {
    Generator gen(model);
    int descendants = 1;
    std::vector<int> parents = {gen.Person(1, 1700)};
    int year = 1725;
    while (descendants < persons) {
        std::vector<int> next;
        for (int parent : parents) {
            if (descendants >= persons)
                break;
            const bool man = model.Osoby[size_t(parent - 1)].Plec == 1;
            const int spouse = gen.Person(man ? 0 : 1, year - 2);
            const int family = man ? gen.Family(parent, spouse, year) : gen.Family(spouse, parent, year);
            for (int c = 0; c < 3 && descendants < persons; ++c, ++descendants) {
                const int child = gen.Person(c % 2, year + 1 + c);
                gen.Child(family, child);
                next.push_back(child);
            }
        }
        parents = std::move(next);
        year += 28;
    }
    gen.Done();
}

// A line of `generations` descendants of one man: in every generation the
// line's couple has `persons` - 2 children, of whom the first carries the
// line on. The line's children stand before their siblings in book order,
// so the connector of every generation runs down over the pages of all the
// generations below it.
inline void makeDescendantLine(VK_Baza& model, int generations, int persons) {
    Generator gen(model);
    int parent = gen.Person(1, 1000);
    for (int g = 2; g <= generations; ++g) {
        const int year = 1000 + 2 * g;
        const int family = gen.Family(parent, gen.Person(0, year - 25), year);
        int next = -1;
        for (int c = 0; c < persons - 2; ++c) {
            const int child = gen.Person(c == 0 ? 1 : c % 2, year);
            gen.Child(family, child);
            if (c == 0)
                next = child;
        }
        parent = next;
    }
    gen.Done();
}

// The program's project with the person set of the model `make` fills in
// the edition (UQ ancestors, QJ descendants), every generation taken.
template <class Make>
inline void BuildBookSet(const QString& edition, Make make) {
    EnsureApplication();
    ProductCode = edition;
    VK_Baza& model = GenealogyModel();
    make(model);
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    project.DanePrzodkowMaxGeneration = 0;
    PersonSetBuilder builder(model, project);
    builder.OpenDataFile = [](const QString&) { return true; };
    builder.BuildProjectPersons(true, QString(), 1, QString(), true, 1);
}

// The same with `persons` generated persons (makeAncestors, makeDescendants).
inline void BuildGeneratedBookSet(const QString& edition, int persons) {
    BuildBookSet(edition, [&](VK_Baza& model) {
        if (edition == "UQ")
            makeAncestors(model, persons);
        else
            makeDescendants(model, persons);
    });
}

// A new page whatever room is left on the current one.
inline void newPage(GF_WachlarzDraw& e) {
    e.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true);
}

}  // namespace
