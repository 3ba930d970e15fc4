#pragma once
#include <QHash>
#include <QString>
#include <vector>

#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"

// A genealogy model made in memory, a project and a builder on both, in one
// edition. The builder "opens" the data file without reading anything.
class PersonSetsFixture {
public:
    explicit PersonSetsFixture(const QString& edition) : scope(edition), builder(model, project) {
        project.SetDefaults(true);
        builder.OpenDataFile = [](const QString&) { return true; };
        // The Polish names, whatever language an earlier test started in.
        VK_Osoba::MaidenPrefix = QStringLiteral("z d. ");
        VK_Osoba::LanguageCode = QStringLiteral("PL");
    }
    ~PersonSetsFixture() {
        VK_Osoba::MaidenPrefix = savedMaidenPrefix_;
        VK_Osoba::LanguageCode = savedLanguage_;
    }

    // A person with the ID given (or the next free one).
    int Person(const QString& name, int sex, int id = -1) {
        VK_Osoba p;
        p.ID = id != -1 ? id : nextPerson_++;
        p.Imie = name;
        p.Nazwisko = "Nowak";
        p.Plec = sex;
        positions_[p.ID] = model.PersonCount();
        model.AddPerson(p);
        return p.ID;
    }
    // A union of the two (either may be -1) with these children.
    int Family(int husband, int wife, std::vector<int> children) {
        VK_Rodzina f;
        f.ID = nextFamily_++;
        f.Maz = husband;
        f.Zona = wife;
        f.Dzieci = std::move(children);
        for (int partner : {husband, wife})
            if (positions_.contains(partner))
                model.PersonAt(positions_[partner]).AddFamilyId(f.ID);
        model.AddFamily(f);
        return f.ID;
    }
    // Persons 1 ... 2^generations - 1, each the child of 2n and 2n + 1.
    void FullPedigree(int generations) {
        const int last = (1 << generations) - 1;
        for (int n = 1; n <= last; ++n)
            Person("P" + QString::number(n), n == 1 ? 1 : n % 2 == 0 ? 1 : 0, n);
        for (int n = 1; 2 * n + 1 <= last; ++n)
            Family(2 * n, 2 * n + 1, {n});
    }

    int Build(int probant, bool buildPages = true, int side = 1, bool reset = true) {
        model.InvalidateIndexes();
        return builder.BuildProjectPersons(reset, "dane.ged", probant, QString(), buildPages, side);
    }
    const std::vector<VK_Osoba>& Entries() const { return project.UkladStron.Osoby; }
    // The entries' ancestor numbers (exact, in decimal), or labels.
    QStringList Numbers() const {
        QStringList out;
        for (const VK_Osoba& e : Entries())
            out << e.NumerDokladny.ToString();
        return out;
    }
    QStringList Labels() const {
        QStringList out;
        for (const VK_Osoba& e : Entries())
            out << e.Etykieta;
        return out;
    }

    EditionScope scope;
    VK_Baza model;
    GF_WachlarzProjekt project;
    PersonSetBuilder builder;

private:
    QString savedMaidenPrefix_ = VK_Osoba::MaidenPrefix;
    QString savedLanguage_ = VK_Osoba::LanguageCode;
    QHash<int, int> positions_;  // person ID -> position in the model
    int nextPerson_ = 1;
    int nextFamily_ = 5001;
};

// "1, 2, 3": the numbers a..b as texts.
inline QStringList Range(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}
