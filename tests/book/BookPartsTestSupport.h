#pragma once
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QString>
#include <limits>

#include "BookTestSupport.h"
#include "ProseTestSupport.h"
#include "book/PlacePhrase.h"
#include "book/StatisticsSection.h"
#include "core/DateSettings.h"
#include "projects/PersonSetBuilder.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"

// A book of one edition on an engine run: the person set of a probant of
// the sample family (or of persons put straight into the page tree), with
// the generation statistics computed as the book wizard computes them. The
// program's genealogy model is emptied before and after; unknown places get
// their default phrase without a question and nothing is written.
class BookParts {
public:
    explicit BookParts(const QString& edition = QStringLiteral("UQ"))
        : run(edition), builder(GenealogyModel(), run.project) {
        emptyModel();
        GlobalGedcomReader().PokazBledy = false;
        run.project.Tlo.Type = 3;  // no page background: quicker pictures
        savedMaiden_ = VK_Osoba::MaidenPrefix;
        savedProjects_ = ProjectsFolder;
        savedTemp_ = TempFolder;
        VK_Osoba::MaidenPrefix = QStringLiteral("z") + NB + QStringLiteral("d.") + NB;
        ProjectsFolder = run.home.Path() + QStringLiteral("/Projekty");
        TempFolder = run.home.Path() + QStringLiteral("/Temp/");
        QDir().mkpath(ProjectsFolder + QStringLiteral("/txt"));
        QDir().mkpath(TempFolder);
        PlaceDictionary() = PlaceDictionaryState();
        PlaceDictionary().WriteFile = false;
    }
    ~BookParts() {
        emptyModel();
        PlaceDictionary() = PlaceDictionaryState();
        VK_Osoba::MaidenPrefix = savedMaiden_;
        ProjectsFolder = savedProjects_;
        TempFolder = savedTemp_;
    }

    static QString Sample() { return SourcePath("resources/samples/rodzina_nowakow.ged"); }

    // The person set of the sample's person, statistics computed.
    int Build(int probant, const QString& file = Sample()) {
        const int result = builder.BuildProjectPersons(true, file, probant, QString(), true, 1);
        ComputeBookStatistics(project());
        return result;
    }

    // --- Persons put straight into the page tree.
    VK_Osoba& Add(int generation, int id, int sex = 1, const QString& given = QStringLiteral("Jan"),
                  const QString& surname = QStringLiteral("Nowak")) {
        VK_Osoba p;
        p.ID = id;
        p.Pokolenie = generation;
        p.Plec = sex;
        p.Imie = given;
        p.Nazwisko = surname;
        p.Zmarla = 1;
        tree().AddPerson(p);
        return tree().Osoby.back();
    }
    VK_Osoba& AddRepeat(int generation) {
        VK_Osoba& p = Add(generation, -1);
        p.PowtorzonyPrzodek = 1;
        return p;
    }
    // The statistics of the book as it stands (after persons or switches changed).
    void Compute() { ComputeBookStatistics(project()); }

    void NewPage() { run.engine.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true); }
    OV_Tree& tree() { return run.project.UkladStron; }
    GF_WachlarzProjekt& project() { return run.project; }
    // Pages written so far (without the library's blank first page).
    int Pages() { return run.pdf().PageCount() - 1; }
    // The written document as a file in the home folder.
    QString Save(const QString& name = QStringLiteral("book.pdf")) { return run.Save(name); }
    static int ThisYear() { return QDate::currentDate().year(); }

    EngineRun run;
    PersonSetBuilder builder;

private:
    static void emptyModel() {
        GenealogyModel().Clear();
        GenealogyModel().OtwartyPlik.clear();
    }
    QString savedMaiden_, savedProjects_, savedTemp_;
};

// Polish letter order for the test's lifetime.
class PolishLocale {
public:
    PolishLocale() : previous_(QLocale()) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~PolishLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

inline __VKData YearDate(int year) {
    __VKData d;
    d.First.Set(0, 0, year);
    return d;
}
