#pragma once
#include <QString>
#include <limits>
#include <vector>

#include "BookTestSupport.h"
#include "book/BookMaps.h"
#include "book/BookTexts.h"
#include "book/BookTrace.h"
#include "book/DescendantsList.h"
#include "book/PersonList.h"
#include "book/SchemaPages.h"
#include "book/SurnameIndex.h"
#include "projects/KRIndeks.h"
#include "projects/PersonSetBuilder.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"

// A book of one edition on the engine of an EngineRun: the person set built
// by the person-set builder on the program's genealogy model (from a data
// file, or from persons made here), the book's texts prepared, and the
// sections drawn on pages opened as a book opens them, with what they drew
// recorded in `trace`. The model is emptied before and after.
class BookSectionsRun {
public:
    explicit BookSectionsRun(const QString& edition = QStringLiteral("UQ"))
        : run(edition), builder(GenealogyModel(), run.project), birthPrefix_(FormatPrefiksDataUrGlobal),
          deathPrefix_(FormatPrefiksDataZgGlobal) {
        emptyModel();
        // The program's default date prefixes.
        FormatPrefiksDataUrGlobal = QStringLiteral("*");
        FormatPrefiksDataZgGlobal = QStringLiteral("+");
        GlobalGedcomReader().PokazBledy = false;
        run.project.Tlo.Type = 3;  // no page background: quicker pictures
        run.engine.Trace = &trace;
    }
    ~BookSectionsRun() {
        emptyModel();
        FormatPrefiksDataUrGlobal = birthPrefix_;
        FormatPrefiksDataZgGlobal = deathPrefix_;
    }

    static QString Sample() { return SourcePath("resources/samples/rodzina_nowakow.ged"); }

    // --- Persons made here (the builder then reads no file).
    int Person(const QString& given, const QString& surname, int sex, int id = -1) {
        VK_Osoba p;
        p.ID = id != -1 ? id : nextPerson_++;
        p.Imie = given;
        p.Nazwisko = surname;
        p.Plec = sex;
        GenealogyModel().AddPerson(p);
        GenealogyModel().InvalidateIndexes();
        return p.ID;
    }
    VK_Osoba& Model(int id) { return *GenealogyModel().FindPerson(id); }
    int Family(int husband, int wife, std::vector<int> children) {
        VK_Rodzina f;
        f.ID = nextFamily_++;
        f.Maz = husband;
        f.Zona = wife;
        f.Typ = 1;
        f.Dzieci = std::move(children);
        for (int partner : {husband, wife})
            if (VK_Osoba* p = GenealogyModel().FindPerson(partner))
                p->AddFamilyId(f.ID);
        GenealogyModel().AddFamily(f);
        GenealogyModel().InvalidateIndexes();
        return f.ID;
    }
    VK_Rodzina& FamilyRecord(int id) { return *GenealogyModel().FindFamily(id); }
    // Persons 1 ... 2^generations - 1, each the child of 2n and 2n + 1.
    void FullPedigree(int generations) {
        const int last = (1 << generations) - 1;
        for (int n = 1; n <= last; ++n)
            Person("P" + QString::number(n), "Nowak", n == 1 || n % 2 == 0 ? 1 : 0, n);
        for (int n = 1; 2 * n + 1 <= last; ++n)
            Family(2 * n, 2 * n + 1, {n});
    }

    // Builds the person set of the probant (from `file`, or from the persons
    // made here when it is empty) and prepares the book's texts.
    int Build(int probant, const QString& file = QString()) {
        if (file.isEmpty())
            builder.OpenDataFile = [](const QString&) { return true; };
        const int result = builder.BuildProjectPersons(true, file.isEmpty() ? QStringLiteral("dane.ged") : file,
                                                       probant, QString(), true, 1);
        Prepare();
        return result;
    }
    // The empty book of the generations.
    void BuildEmpty(int generations, const QString& probantName) {
        run.project.DanePrzodkowTypKsiegi = 1;
        run.project.DanePrzodkowPustaKsiegaGenerationNum = generations;
        run.project.DanePrzodkowPustaKsiegaProbant = probantName;
        run.project.DanePrzodkowPustaKsiegaProbantPlec = 1;
        builder.BuildProjectPersons(true, QString(), -1, QString(), true, 1);
        Prepare();
    }
    void Prepare() {
        PrepareBookTexts(run.engine);
        run.engine.PageNumberOffset = run.pdf().PageCount() - run.engine.FrontPageCount - 1;
    }

    // --- Sections, each from a new page.
    void NewPage() { run.engine.NewPageIfNoRoom(std::numeric_limits<double>::max(), 0, true, true, true, true); }
    void SchemaPages() {
        run.engine.SetSection(5);
        for (int i = 0; i < tree().PageCount(); ++i) {
            NewPage();
            DrawSchemaPage(run.engine, i);
        }
        run.engine.SetSection(-1);
    }
    void DescendantsList() {
        run.engine.SetSection(5);
        NewPage();
        DrawDescendantSchema(run.engine);
        run.engine.SetSection(-1);
    }
    void PersonList() {
        run.engine.SetSection(6);
        DrawPersonList(run.engine);
        run.engine.SetSection(-1);
    }
    void Index() {
        run.engine.SetSection(9);
        NewPage();
        DrawIndex(run.engine, Indeks());
        run.engine.SetSection(-1);
    }
    // Pages written so far (without the library's blank first page).
    int Pages() { return run.pdf().PageCount() - 1; }

    OV_Tree& tree() { return run.project.UkladStron; }
    const VK_Osoba* Entry(qint64 number) { return tree().FindPersonByNumber(number); }
    double Cm(double cm) const { return run.engine.CmToPoints(cm); }

    EngineRun run;
    PersonSetBuilder builder;
    BookTrace trace;

private:
    static void emptyModel() {
        GenealogyModel().Clear();
        GenealogyModel().OtwartyPlik.clear();
    }
    QString birthPrefix_, deathPrefix_;
    int nextPerson_ = 1;
    int nextFamily_ = 5001;
};
