// relavo-dev book-sections DATAFILE --probant ID --edition UQ|QJ [--project FILE]
//   [--sections title,intro,schema,list,narrative,stats,index,extra] [--generations N] --out OUT.pdf
//
// Builds the book's person set as the book wizard does (probant -1: the
// empty book of N generations, DATAFILE unused) and the book with only the
// named sections switched on (the book builder, BuildBook), and prints JSON: per section its first page and page count
// (pages of the written PDF); per schema page its root, outermost numbers,
// the numbers its arrows and repeat boxes print and its banners; per
// person-list entry its numbers and slot; per descendants entry its label,
// page and y; per index group its key and count with its rows' number
// texts and page references; the introduction's text; the statistics
// table's cell texts row by row, each ranked chart's rows (name as shown,
// count) with its total, and the women's sector of the sex circle in
// degrees; the narrative's generation captions with their pages. Messages
// go to standard error; questions are answered No (nothing is downloaded).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "book/BookBuilder.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/StatisticsSection.h"
#include "core/Globals.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"
#include "projects/PersonSetBuilder.h"
#include "projects/ProgramStartup.h"
#include "projects/ProjectFiles.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"
#include "tools/DevOptions.h"

namespace {

struct Options {
    QString dataFile, probant, edition, project, out, generations;
    QStringList sections = {"schema", "list", "index"};
};

bool parse(const QStringList& args, Options& o, QString& error) {
    QString sections;
    if (!DevOptions()
             .Text("--probant", o.probant)
             .Text("--edition", o.edition)
             .Text("--project", o.project)
             .Text("--out", o.out)
             .Text("--sections", sections)
             .Text("--generations", o.generations)
             .Plain(o.dataFile)
             .Parse(args, error))
        return false;
    o.edition = o.edition.toUpper();
    if (!sections.isEmpty())
        o.sections = sections.split(',', Qt::SkipEmptyParts);
    if (o.dataFile.isEmpty() || o.probant.isEmpty() || o.out.isEmpty())
        error = "a data file, --probant and --out are needed";
    else if (o.edition != "UQ" && o.edition != "QJ")
        error = "--edition is UQ or QJ";
    static const QStringList known = {"title", "intro", "schema", "list", "narrative", "stats", "index", "extra"};
    for (const QString& s : o.sections)
        if (!known.contains(s))
            error = "unknown section: " + s;
    return error.isEmpty();
}

QJsonArray schemaJson(const BookTrace& trace) {
    QJsonArray pages;
    for (const BookTrace::SchemaPage& page : trace.SchemaPages) {
        QJsonArray markers, repeats, banners;
        for (const BookTrace::SchemaMarker& m : page.Markers)
            markers.append(QJsonObject{{"kind", m.Onward ? "onward" : "back"}, {"number", m.Number}, {"page", m.Page}});
        for (const BookTrace::SchemaBox& b : page.Boxes)
            if (b.Repeat)
                repeats.append(QJsonObject{{"number", b.Number}, {"text", b.Text}});
        for (const QString& banner : page.Banners)
            banners.append(banner);
        pages.append(QJsonObject{{"page", page.LibraryPage - 1},
                                 {"root", page.Root},
                                 {"from", page.From},
                                 {"to", page.To},
                                 {"generations", page.Generations},
                                 {"markers", markers},
                                 {"repeats", repeats},
                                 {"banners", banners}});
    }
    return pages;
}

int runBookSections(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    QString error;
    if (!parse(args, o, error)) {
        err << "error: " << error << "\n"
            << "usage: relavo-dev book-sections DATAFILE --probant ID --edition UQ|QJ [--project FILE] "
               "[--sections title,intro,schema,list,narrative,stats,index,extra] [--generations N] --out OUT.pdf\n";
        return 2;
    }
    InitializeDevStartup();
    ProductCode = o.edition;
    ProjectExtension = o.edition == "UQ" ? "ovb" : "nsb";
    Msg::SetAnswerer([&err](const Msg::Request& r) {
        if (Msg::IsMessage(r.kind))
            err << "message: " << Msg::FullText(r) << "\n";
        if (r.kind == Msg::Kind::RadioChoice || r.kind == Msg::Kind::TaskChoice)
            return Msg::Reply{0, QString()};
        return Msg::UnattendedReply(r);
    });
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    if (!o.project.isEmpty() && !ExchangeProjectFile(project, true, o.project, true)) {
        err << "error: cannot read " << o.project << "\n";
        return 1;
    }
    ProgramStartup::ApplyPersonNameTexts();
    GlobalGedcomReader().PokazBledy = false;

    bool isNumber = false;
    int probantId = o.probant.toInt(&isNumber);
    if (!isNumber) {
        // A GEDCOM cross-reference: the person's ID in the model.
        VK_Baza& model = GenealogyModel();
        const VK_Osoba* person = model.Open(o.dataFile, true, DownloadFolder) ? model.FindPerson(-1, o.probant) : nullptr;
        if (!person) {
            err << "error: no person " << o.probant << " in " << o.dataFile << "\n";
            return 1;
        }
        probantId = person->ID;
    }
    if (probantId == -1) {
        project.DanePrzodkowTypKsiegi = 1;
        if (!o.generations.isEmpty())
            project.DanePrzodkowPustaKsiegaGenerationNum = o.generations.toInt();
    } else {
        project.DanePrzodkowTypKsiegi = 0;
        project.VKGEDCOMFileName = o.dataFile;
        if (!o.generations.isEmpty())
            project.DanePrzodkowMaxGeneration = o.generations.toInt();
    }
    if (BuildProjectPersons(true, project.VKGEDCOMFileName, probantId, QString(), true, 1) != 1)
        return 1;
    // The wizard shows the chosen probant's name in the running header.
    if (project.ProbantText.isEmpty() && !project.UkladStron.Osoby.empty())
        project.ProbantText = project.UkladStron.Osoby.front().FormatName(VK_Osoba::NameGivenSurnameMaiden);

    // The book builder with only the named sections switched on.
    project.ShowPageStronaGlowna = o.sections.contains("title");
    project.ShowPageWprowadzenie = o.sections.contains("intro");
    project.ShowPageSchematNarracyjny = o.sections.contains("narrative");
    project.ShowPageStatystyka = o.sections.contains("stats");
    project.ShowPageDodatkoweStrony = o.sections.contains("extra");
    project.ShowPageSchematGraficzny = o.sections.contains("schema");
    project.ShowPageWykazOsob = o.sections.contains("list");
    project.ShowPageIndeks = o.sections.contains("index");
    project.WydrukDwustronny = project.WydrukDwukartkowy = false;
    ComputeBookStatistics(project);
    GF_WachlarzDraw& engine = WachlarzDraw();
    BookTrace trace;
    engine.Trace = &trace;
    BookBuildReport report;
    const bool saved = BuildBook(engine, project, o.out, &report);
    engine.Trace = nullptr;
    if (!saved) {
        err << "error: cannot write " << o.out << ": " << report.Error << "\n";
        return 1;
    }
    QJsonArray sections;
    for (const BookBuildReport::Section& section : report.Sections)
        sections.append(QJsonObject{{"name", section.Name},
                                    {"firstPage", section.FirstPage},
                                    {"pageCount", section.PageCount}});
    const int pages = report.PageCount;

    QJsonObject json;
    json["pageCount"] = pages;
    json["pageOffset"] = engine.PageNumberOffset;
    json["sections"] = sections;
    json["schemaPages"] = schemaJson(trace);
    QJsonArray list;
    for (const BookTrace::ListEntry& entry : trace.ListEntries)
        list.append(QJsonObject{{"page", entry.LibraryPage - 1},
                                {"kind", entry.Kind},
                                {"slot", entry.Slot},
                                {"generation", entry.Generation},
                                {"numbers", QJsonArray{entry.First, entry.Second}},
                                {"caption", entry.Caption}});
    json["personList"] = list;
    QJsonArray descendants;
    for (const BookTrace::DescendantEntry& entry : trace.DescendantEntries)
        descendants.append(QJsonObject{{"label", entry.Label}, {"page", entry.LibraryPage - 1}, {"y", entry.Y}});
    json["descendants"] = descendants;
    QJsonArray groups;
    size_t next = 0;  // rows come in the order of their groups
    for (const BookTrace::IndexGroup& group : trace.IndexGroups) {
        QJsonArray rows;
        for (; next < trace.IndexRows.size() && trace.IndexRows[next].Group == group.Key; ++next) {
            const BookTrace::IndexRow& row = trace.IndexRows[next];
            rows.append(QJsonObject{{"number", row.Number}, {"name", row.Name}, {"references", row.References}});
        }
        groups.append(QJsonObject{{"key", group.Key}, {"count", group.Count}, {"page", group.LibraryPage - 1},
                                  {"entries", rows}});
    }
    json["index"] = groups;
    if (o.sections.contains("intro"))
        json["introduction"] = trace.Introduction;
    if (o.sections.contains("stats")) {
        QJsonArray table;
        for (const QStringList& row : trace.StatisticsRows)
            table.append(QJsonArray::fromStringList(row));
        json["statisticsTable"] = table;
        QJsonArray charts;
        for (const BookTrace::Chart& chart : trace.Charts) {
            QJsonArray bars;
            for (const BookTrace::ChartRow& row : chart.Rows)
                bars.append(QJsonObject{{"name", row.Name}, {"count", row.Count}});
            charts.append(QJsonObject{{"title", chart.Title}, {"page", chart.LibraryPage - 1}, {"total", chart.Total},
                                      {"bars", bars}});
        }
        json["charts"] = charts;
        json["sexAngle"] = trace.SexAngle;
    }
    if (o.sections.contains("narrative")) {
        QJsonArray captions;
        for (const BookTrace::NarrativeCaption& caption : trace.NarrativeCaptions)
            captions.append(QJsonObject{{"page", caption.LibraryPage - 1}, {"caption", caption.Text}});
        json["narrativeCaptions"] = captions;
    }
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return 0;
}

const DevCommandRegistration registration(
    "book-sections",
    "DATAFILE --probant ID --edition UQ|QJ [--project FILE] [--sections title,intro,schema,list,narrative,stats,index,extra] "
    "[--generations N] --out "
    "OUT.pdf  (book sections as a PDF; what they drew as JSON)",
    runBookSections);

}  // namespace
