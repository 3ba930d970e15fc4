// relavo-dev chart-label ARG...: builds one person and one union from
// database-file attributes and prints the texts of their relatives-tree
// boxes, as a ZT start with default settings makes them.
//   osoba:NAME=VALUE    a person attribute ("osoba:Nazwisko=Nowak", "osoba:Dataur=#112041996")
//   rodzina:NAME=VALUE  a union attribute ("rodzina:SK_D=#112051950", "rodzina:END=2")
//   FLAG                a display-style switch by its name ("PokazID", "PokazZwMiejsce")
#include <QTextStream>
#include <map>

#include "core/Globals.h"
#include "database/ChartLabels.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "tools/Commands.h"

namespace {

// Ties a switch's name to a pointer to the bool member it sets, so that the argument loop can pick
// the member at run time. The lookup is exact, case included, and a new switch works on the
// command line only once it has a row here.
std::map<QString, bool DaneOsobyDisplayStyle::*> styleFlags() {
    using S = DaneOsobyDisplayStyle;
    return {{"PokazDaneOsobyUkryjDane", &S::PokazDaneOsobyUkryjDane},
            {"PokazDaneOsobyImieNazwwiskoLinia", &S::PokazDaneOsobyImieNazwwiskoLinia},
            {"PokazDaneOsobyImieFirst", &S::PokazDaneOsobyImieFirst},
            {"PokazDaneOsobyImieNazwwiskoTylkoRodowe", &S::PokazDaneOsobyImieNazwwiskoTylkoRodowe},
            {"PokazDaneOsobyTytul", &S::PokazDaneOsobyTytul},
            {"PokazDaneOsobySuffix", &S::PokazDaneOsobySuffix},
            {"PokazUrMiejsce", &S::PokazUrMiejsce},
            {"PokazUrTylkoRokZma", &S::PokazUrTylkoRokZma},
            {"PokazUrTylkoRokZyj", &S::PokazUrTylkoRokZyj},
            {"PokazZgMiejsce", &S::PokazZgMiejsce},
            {"PokazPochowekMiejsce", &S::PokazPochowekMiejsce},
            {"PokazZgTylkoRok", &S::PokazZgTylkoRok},
            {"PokazZwMiejsce", &S::PokazZwMiejsce},
            {"PokazZwTylkoRok", &S::PokazZwTylkoRok},
            {"PokazZwZakonczenie", &S::PokazZwZakonczenie},
            {"PokazID", &S::PokazID},
            {"PokazIDUser", &S::PokazIDUser}};
}

int runChartLabel(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Has to run before the style is filled, because the style takes its date formats and prefixes
    // from globals.
    InitializeDevStartup();

    DaneOsobyDisplayStyle style;
    style.FormatPrefiksDataUr = FormatPrefiksDataUrGlobal;
    style.FormatPrefiksDataZg = FormatPrefiksDataZgGlobal;
    style.FormatDaty = FormatDatyGlobal;
    style.PrefiksMiejscePochowku = PrefiksMiejscePochowku;

    FieldNameList personNames;
    FillOsobaFieldNames(personNames, true);
    FieldNameList familyNames;
    FillRodzinaFieldNames(familyNames, true);
    TDaneOsoby person;
    person.ID = 1;
    TRodzina family;
    family.ID = 2;
    const auto flags = styleFlags();

    // Arguments are applied from left to right and the labels are printed after the loop, so a bad
    // argument ends the command with status 1 and no label text.
    for (const QString& arg : args) {
        const int colon = arg.indexOf(':');
        const int equals = arg.indexOf('=');
        // Only the first colon and the first equals sign split the argument, so the value may hold
        // more of either. "osoba:Dataur=#112041996" has them at 5 and 12: the name is the 6
        // characters from 6, the value all from 13. Without this shape the argument is looked up
        // as a style switch.
        if (colon > 0 && equals > colon) {
            const QString kind = arg.left(colon);
            const QString name = arg.mid(colon + 1, equals - colon - 1);
            const QString value = arg.mid(equals + 1);
            // Any kind but "osoba" gets the union's names here; the check below still refuses a
            // kind that is neither of the two, even when the name is found.
            const FieldNameList& names = kind == "osoba" ? personNames : familyNames;
            const int id = names.FindId(name);
            if ((kind != "osoba" && kind != "rodzina") || id == -1) {
                err << "error: unknown attribute: " << arg << "\n";
                return 1;
            }
            if (kind == "osoba")
                person.SetField(id, value);
            else
                family.SetField(id, value);
            continue;
        }
        const auto flag = flags.find(arg);
        if (flag == flags.end()) {
            err << "error: unknown style switch: " << arg << "\n";
            return 1;
        }
        // A switch can only be turned on; naming it twice changes nothing.
        style.*(flag->second) = true;
    }

    out << "[osoba]\n" << person.GetChartLabel(style, false, false).replace("\r\n", "\n") << "\n";
    out << "[rodzina]\n" << family.GetChartLabel(style) << "\n";
    return 0;
}

// Constructed before main runs, which puts the command in the list without a call from elsewhere.
const DevCommandRegistration registration(
    "chart-label", "[osoba:NAME=VALUE] [rodzina:NAME=VALUE] [STYLE SWITCH]...  (relatives-tree box texts)",
    runChartLabel);

}  // namespace
