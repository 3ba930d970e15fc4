// relavo-dev person-description ARG...: builds one person from database-file
// attributes and prints its one-line description under each of the twelve
// description settings (caption, then text), as a ZT start with default
// settings makes them.
//   NAME=VALUE   a person attribute ("Nazwisko=Lis", "Dataur=#100001900", "Zmarla=1")
//   --kind=N     only the setting N of the list (0..11)
//   --preset=N   apply a preset (0-4, 10, 100) to the chosen setting
//   --suffix     dates with the year suffix " r."
#include <QTextStream>

#include "core/DateSettings.h"
#include "core/Globals.h"
#include "database/TDaneOsoby.h"
#include "database/VK_OpisOsoby.h"
#include "tools/Commands.h"

namespace {

int runPersonDescription(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    InitializeDevStartup();

    FieldNameList names;
    FillOsobaFieldNames(names, true);
    TDaneOsoby person;
    person.ID = 1;
    int onlyKind = -1;
    int preset = -1;
    bool suffix = false;

    for (const QString& arg : args) {
        if (arg == "--suffix") {
            suffix = true;
        } else if (arg.startsWith("--kind=")) {
            onlyKind = arg.mid(7).toInt();
        } else if (arg.startsWith("--preset=")) {
            preset = arg.mid(9).toInt();
        } else if (const int equals = arg.indexOf('='); equals > 0) {
            const int id = names.FindId(arg.left(equals));
            if (id == -1) {
                err << "error: unknown person attribute: " << arg << "\n";
                return 1;
            }
            person.SetField(id, arg.mid(equals + 1));
        } else {
            err << "error: expected NAME=VALUE, --kind=N, --preset=N or --suffix: " << arg << "\n";
            return 1;
        }
    }
    SetDateFormat(DateFormat, suffix);

    const int first = onlyKind < 0 ? 0 : onlyKind;
    const int last = onlyKind < 0 ? VK_ListaOpisowOsoby::Count - 1 : onlyKind;
    for (int kind = first; kind <= last; ++kind) {
        VK_OpisOsoby setting = ListaOpisowOsoby().GetItem(kind);
        if (preset >= 0)
            setting.SetPreset(preset);
        out << kind << "\t" << setting.Nazwa << "\n\t" << person.GetDescription(setting, false) << "\n";
    }
    return 0;
}

const DevCommandRegistration registration(
    "person-description", "[NAME=VALUE]... [--kind=N] [--preset=N] [--suffix]  (person descriptions)",
    runPersonDescription);

}  // namespace
