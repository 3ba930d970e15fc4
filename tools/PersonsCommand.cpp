// relavo-dev persons DATAFILE --probant ID|XREF --kind ancestors|descendants
//     [--generations N] [--siblings] [--fill empty|one-more|align]
//     [--no-spouses] [--marital UNION] [--split K]
//
// Builds the person set of a new ancestors (Orvalis) or descendants
// (Nestoria) book with the edition's defaults and the options, as the book
// wizard does, and prints it tab-separated:
// - one line per entry in list order: position (from 1), ancestor number or
//   descendant label, generation, kind ("person", "repeat of N", "empty",
//   "sibling", "spouse"), person ID, name (given names and surname);
// - one line per schema page: "page", its position, root, top row first–last;
// - one line of totals.
// --probant -1 builds the empty book (--generations is its depth); --fill
// may be given more than once. A failure prints the program's message and
// ends with status 1.

#include <QTextStream>

#include "core/Globals.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/PersonSetBuilder.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"

namespace {

// The numbers start at -1, which means that the option was not given. For split the same -1 is
// also a value the user may ask for, so run has to look at the arguments as well.
struct Options {
    QString dataFile;
    QString probant;
    QString kind;
    int generations = -1;
    bool siblings = false;
    QStringList fill;
    bool noSpouses = false;
    int marital = -1;
    int split = -1;
};

// Reads the arguments; an error text when they are not usable.
QString parse(const QStringList& args, Options& o) {
    // The file has to come first; a leading option is not skipped to look for the file further on.
    if (args.isEmpty() || args[0].startsWith(QLatin1String("--")))
        return QStringLiteral("no data file given");
    o.dataFile = args[0];
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it as
        // an option in its turn. The text is taken as it stands, which lets "--probant -1"
        // through. When the option is the last argument, it returns false and leaves i alone.
        auto value = [&](QString& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        // Reads a whole number of at least min. A missing value, text that is no number and a
        // number too big for an int all leave ok false. out may already be overwritten when the
        // result is false, so the caller must stop there, as parse does by returning an error.
        auto number = [&](int& out, int min) {
            QString text;
            bool ok = false;
            if (value(text))
                out = text.toInt(&ok);
            return ok && out >= min;
        };
        QString text;
        if (a == "--probant") {
            if (!value(o.probant))
                return "--probant needs a person ID or cross-reference";
        } else if (a == "--kind") {
            if (!value(o.kind) || (o.kind != "ancestors" && o.kind != "descendants"))
                return "--kind is ancestors or descendants";
        } else if (a == "--generations") {
            if (!number(o.generations, 0))
                return "--generations needs a number of 0 or more";
        } else if (a == "--siblings") {
            o.siblings = true;
        } else if (a == "--fill") {
            // Each --fill adds to the list, so "--fill empty --fill align" asks for both.
            if (!value(text) || !QStringList({"empty", "one-more", "align"}).contains(text))
                return "--fill is empty, one-more or align";
            o.fill << text;
        } else if (a == "--no-spouses") {
            o.noSpouses = true;
        } else if (a == "--marital") {
            if (!number(o.marital, 0))
                return "--marital needs a union ID";
        } else if (a == "--split") {
            // -1 is accepted here, while the other two numbers start at 0.
            if (!number(o.split, -1))
                return "--split needs a number";
        } else {
            return "unknown option " + a;
        }
    }
    // Checked after the loop, because the options may come in any order.
    if (o.probant.isEmpty())
        return QStringLiteral("--probant is required");
    if (o.kind.isEmpty())
        return QStringLiteral("--kind is required");
    // The empty text means success; run tests for it with isEmpty.
    return QString();
}

// The order of the tests decides when several would fit. position counts from 0 here, and entry 0
// is kept out of the "empty" and "sibling" tests, so the head of the list is a "person" even with
// ID -1. In an ancestors book entry 0 with number 1 is the "person", and a later entry with number
// 1 is a "sibling".
QString kindOf(const VK_Osoba& e, int position, bool ancestors) {
    if (e.KopiaMalzonka)
        return QStringLiteral("spouse");
    // Tested before the ID and the number, so a repeat is told as one whatever else holds for it.
    // The text differs from entry to entry, which is why run counts repeats in its last else.
    if (e.PowtorzonyPrzodek != 0)
        return "repeat of " + e.NumerPierwszegoWystapieniaDokladny.ToString();
    if (e.ID == -1 && position > 0)
        return QStringLiteral("empty");
    if (ancestors && position > 0 && e.NumerDokladny == AncestorNumber(1))
        return QStringLiteral("sibling");
    return QStringLiteral("person");
}

int run(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options o;
    const QString problem = parse(args, o);
    if (!problem.isEmpty()) {
        err << "error: " << problem << "\n"
            << "usage: relavo-dev persons DATAFILE --probant ID|XREF --kind ancestors|descendants [--generations N] "
               "[--siblings] [--fill empty|one-more|align] [--no-spouses] [--marital UNION] [--split K]\n";
        return 1;
    }
    InitializeDevStartup();
    // The program's messages are the failure's text.
    Msg::SetAnswerer([&err](const Msg::Request& request) {
        // A message without a text is told by its caption.
        err << (request.text.isEmpty() ? request.caption : Msg::FullText(request)) << "\n";
        return Msg::UnattendedReply(request);
    });

    const bool ancestors = o.kind == "ancestors";
    // Both globals are set before SetDefaults, because the defaults are those of the edition. The
    // options come after it, since it would overwrite them.
    ProductCode = ancestors ? QStringLiteral("UQ") : QStringLiteral("QJ");
    ProjectExtension = ancestors ? QStringLiteral("ovb") : QStringLiteral("nsb");
    GF_WachlarzProjekt& project = Projekt();
    project.SetDefaults(true);
    VK_Baza& model = GenealogyModel();
    model.DodajImieDrugie = true;

    // The probant is an ID when the whole text reads as a number, and a cross-reference otherwise:
    // "12" is an ID, "@I12@" is not.
    bool isId = false;
    const int probantId = o.probant.toInt(&isId);
    const bool emptyBook = isId && probantId == -1;
    project.VKGEDCOMFileName = o.dataFile;
    // 0 is a depth the user may ask for; only -1 leaves the defaults. Both fields get the number,
    // so the one option serves the filled and the empty book.
    if (o.generations >= 0) {
        project.DanePrzodkowMaxGeneration = o.generations;
        project.DanePrzodkowPustaKsiegaGenerationNum = o.generations;
    }
    if (emptyBook)
        project.DanePrzodkowTypKsiegi = 1;
    // Set in either case: without --siblings it becomes false whatever the defaults say. The
    // fields below change only when their option is given.
    project.ProbantAddRodzenstwo = o.siblings;
    // These are separate tests and not a chain, so the fill choices can be combined.
    if (o.fill.contains("empty"))
        project.DanePrzodkowTypKsiegi = 1;
    if (o.fill.contains("one-more"))
        project.DanePrzodkowAddOneGeneration = 1;
    if (o.fill.contains("align"))
        project.DanePrzodkowWyrownajPokolenia = true;
    if (o.noSpouses)
        project.PageSchematNarracyjnyPokazWspolmalzonkow = false;
    // A split of -1 does not tell "--split -1" from no --split at all, so the arguments are
    // searched too.
    if (o.split != -1 || args.contains("--split")) {
        project.ShowPageSchematGraficzny = true;
        project.PageSchematGraficznyLiczbaPokolen = o.split;
    }
    PersonSetBuilder& builder = ProjectPersonSets();
    if (o.marital >= 0) {
        project.ProbanKsiegaMalzenska = true;
        project.WybranyZwiazekID = o.marital;
        // Answers with the position in r.Values and not with the union ID: for the values 7 and 9
        // and "--marital 9" it returns 1. A union that is not on offer gives -1.
        builder.AskUnion = [&o](const UnionChoiceRequest& r) {
            for (size_t i = 0; i < r.Values.size(); ++i)
                if (r.Values[i] == o.marital)
                    return int(i);
            return -1;
        };
    }

    // The builder gets the file by name; this command does not open it itself. An ID goes with an
    // empty cross-reference, and a cross-reference goes with the ID -2, which keeps it apart from
    // the -1 of the empty book.
    const int result = builder.BuildProjectPersons(true, o.dataFile, isId ? probantId : -2,
                                                   isId ? QString() : o.probant, true, 1);
    if (result != 1) {
        if (o.marital >= 0)
            err << "union " << o.marital << " is not a union of the probant with a partner in the data\n";
        return 1;
    }
    // A result of 1 is not enough: the selected union is compared once more, so that a set built
    // for another union is not printed as the requested one.
    if (o.marital >= 0 && project.WybranyZwiazekID != o.marital) {
        err << "union " << o.marital << " is not a union of the probant with a partner in the data\n";
        return 1;
    }

    const OV_Tree& tree = project.UkladStron;
    // Each entry is counted in exactly one of these five, so together they give the number of
    // entries.
    int persons = 0, repeats = 0, empty = 0, siblings = 0, spouses = 0;
    AncestorNumber highest;
    for (int i = 0; i < tree.GetPersonCount(); ++i) {
        const VK_Osoba& e = tree.GetPerson(i);
        const QString kind = kindOf(e, i, ancestors);
        if (kind == "person")
            ++persons;
        else if (kind == "empty")
            ++empty;
        else if (kind == "sibling")
            ++siblings;
        else if (kind == "spouse")
            ++spouses;
        else
            ++repeats;
        // Taken over all entries, siblings and repeats included, but printed for the ancestors
        // book only.
        highest = std::max(highest, e.NumerDokladny);
        out << (i + 1) << '\t' << (ancestors ? e.NumerDokladny.ToString() : e.Etykieta) << '\t' << e.Pokolenie
            << '\t' << kind << '\t' << e.ID << '\t' << e.FormatName(VK_Osoba::NameGivenSurnameMaiden) << '\n';
    }
    for (int i = 0; i < tree.PageCount(); ++i) {
        const OV_Page& page = tree.Page(i);
        out << "page\t" << (i + 1) << '\t' << page.Korzen.ToString() << '\t' << page.Od.ToString()
            << QChar(0x2013) << page.Do.ToString() << '\n';
    }
    out << "totals\tentries " << tree.GetPersonCount() << "\tpersons " << persons << "\trepeats " << repeats
        << "\tempty " << empty << "\tsiblings " << siblings << "\tspouses " << spouses << "\tpages "
        << tree.PageCount() << "\tgenerations " << tree.MaxPokolenie;
    if (ancestors)
        out << "\thighest " << highest.ToString();
    out << '\n';
    return 0;
}

// The usage text stands here and in run, so a new option has to be added to both.
DevCommandRegistration registration(
    "persons",
    "DATAFILE --probant ID|XREF --kind ancestors|descendants [--generations N] [--siblings] "
    "[--fill empty|one-more|align] [--no-spouses] [--marital UNION] [--split K]",
    run);

}  // namespace
