// relavo-dev phrases DATAFILE --person ID|XREF [--book ancestors|descendants
// --probant ID|XREF] [--places FILE]: the book's phrases about one person as
// JSON: "birthLine", "deathLine" (life lines with "*" and "+"), "birthDate",
// "deathDate" (date phrases), "life" (life with the parents sentence),
// "unions" (the union sentences) and "chart" (the ancestors-chart box text).
// With --book the book's person set is built first and the person's entry
// is described. Places come from FILE and are written back as a book run
// does; unknown places get the default phrase unasked. Without --places the
// dictionary starts empty and nothing is written.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "book/BookSentences.h"
#include "book/ChartPersonTexts.h"
#include "book/DatePhrases.h"
#include "book/GFWachlarzDraw.h"
#include "book/PlacePhrase.h"
#include "core/Globals.h"
#include "projects/ChartPersons.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "projects/ProgramStartup.h"
#include "sources/GedcomReader.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

struct Options {
    QString dataFile, person, book, probant, places;
};

bool parse(const QStringList& args, Options& o, QString& error) {
    if (!DevOptions()
             .Text("--person", o.person)
             .Text("--book", o.book)
             .Text("--probant", o.probant)
             .Text("--places", o.places)
             .Plain(o.dataFile)
             .Parse(args, error))
        return false;
    if (o.dataFile.isEmpty() || o.person.isEmpty())
        error = "a data file and --person are needed";
    else if (!o.book.isEmpty() && o.book != "ancestors" && o.book != "descendants")
        error = "--book is ancestors or descendants";
    else if (!o.book.isEmpty() && o.probant.isEmpty())
        error = "--book needs --probant";
    return error.isEmpty();
}

// A number is a person ID, anything else a GEDCOM cross-reference.
const VK_Osoba* findPerson(const VK_Baza& model, const QString& key) {
    bool isNumber = false;
    const int id = key.toInt(&isNumber);
    return isNumber ? model.FindPerson(id) : model.FindPerson(-1, key);
}

// The person's box of an ancestors chart, with the first union's marriage.
YV_Osoba chartBox(const VK_Baza& model, const VK_Osoba& person) {
    return YV_Osoba::FromModel(person, person.GetUnionCount() > 0 ? model.FindFamily(person.GetUnionId(0)) : nullptr);
}

int runPhrases(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    QString error;
    if (!parse(args, o, error)) {
        err << "error: " << error << "\n"
            << "usage: relavo-dev phrases DATAFILE --person ID|XREF [--book ancestors|descendants --probant "
               "ID|XREF] [--places FILE]\n";
        return 2;
    }
    InitializeDevStartup();
    GF_WachlarzProjekt& project = Projekt();
    ProgramStartup::ApplyPersonNameTexts();  // as the main window does

    VK_Baza& model = GenealogyModel();
    model.DodajImieDrugie = true;
    model.WczytajMscZMiejsc = WczytajMscZMiejsc;
    GlobalGedcomReader().PokazBledy = false;
    if (!model.Open(o.dataFile, false, QString())) {
        err << "error: cannot read " << o.dataFile << "\n";
        return 1;
    }
    const VK_Osoba* person = findPerson(model, o.person);
    if (!person) {
        err << "error: no person " << o.person << " in " << o.dataFile << "\n";
        return 1;
    }

    const bool ancestors = o.book == "ancestors";
    const std::vector<VK_Osoba>* bookPersons = nullptr;
    const VK_Osoba* entry = person;
    if (!o.book.isEmpty()) {
        // The book's person set, as its edition builds it with the book defaults.
        ProductCode = ancestors ? QStringLiteral("UQ") : QStringLiteral("QJ");
        project.SetDefaults(false);
        PersonSetBuilder& builder = ProjectPersonSets();
        builder.OpenDataFile = [&model](const QString& file) { return model.Open(file, false, QString()); };
        const VK_Osoba* probant = findPerson(model, o.probant);
        if (!probant) {
            err << "error: no probant " << o.probant << " in " << o.dataFile << "\n";
            return 1;
        }
        const int personId = person->ID;
        if (builder.BuildProjectPersons(true, o.dataFile, probant->ID, QString(), true, 1) != 1) {
            err << "error: the book's person set cannot be built\n";
            return 1;
        }
        entry = project.UkladStron.FindPersonById(personId);
        if (!entry) {
            err << "error: person " << o.person << " is not in the book\n";
            return 1;
        }
        bookPersons = &project.UkladStron.Osoby;
    }

    project.FrazyMiejsc.Clear();
    PlaceDictionaryState& places = PlaceDictionary();
    places.Prompt = nullptr;
    places.WriteFile = !o.places.isEmpty();
    if (!o.places.isEmpty()) {
        PlacesFilePath = o.places;
        if (!project.FrazyMiejsc.LoadFromFile(o.places)) {
            err << "error: cannot read " << o.places << "\n";
            return 1;
        }
    }
    BeginPlacePhraseRun();

    GF_WachlarzDraw& engine = WachlarzDraw();
    engine.Project = &project;
    BookSentences sentences(engine, model, bookPersons, ancestors);
    project.SetChartDefaults(false);  // the chart edition's box options

    QJsonObject json;
    json["birthLine"] = AppendPersonBirthText(QString(), *entry, QString(), QStringLiteral("*"), true, false,
                                               LifeDateWords::Unbroken);
    json["deathLine"] = AppendCountedDeathText(QString(), *entry, QString(), QStringLiteral("+"), true, true,
                                                LifeDateWords::Unbroken);
    json["birthDate"] = DatePhrase(project, entry->DataUr);
    json["deathDate"] = DatePhrase(project, entry->DataZg);
    json["life"] = sentences.PersonLifeDescription(*entry, true, ancestors);
    json["unions"] = sentences.UnionsText(*entry, false, false);
    json["chart"] = ChartPersonLabel(project, chartBox(model, *entry));

    FlushPlacePhrases(project);
    for (const QString& warning : places.RunWarnings)
        err << "warning: " << warning << "\n";
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return 0;
}

const DevCommandRegistration registration(
    "phrases",
    "DATAFILE --person ID|XREF [--book ancestors|descendants --probant ID|XREF] [--places FILE]  (book phrases of a "
    "person as JSON)",
    runPhrases);

}  // namespace
