// relavo-dev person-picker FILE [--all] [SEARCH...]
//
// Lists the persons of a Kinmara or GEDCOM file as the person picker shows
// them for the search words (sorted by name, capped at 200 rows unless
// --all): the counter line, then one line per row with the columns LP,
// name, sex, ID, birth date, birth place, death date, death place, photo.

#include <QTextStream>

#include "core/LangManager.h"
#include "sources/PersonPickerFilter.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"

namespace {

int run(const QStringList& args) {
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: relavo-dev person-picker FILE [--all] [SEARCH...]\n";
        return 2;
    }
    InitializeDevStartup();
    VK_Baza& model = GenealogyModel();
    model.DodajImieDrugie = true;
    if (!model.Open(args[0], true, QString())) {
        err << LangManager().FormatText("LISTA_OSOB_ERROR_LOAD_DATA", args[0]) << "\n" << model.TekstBledu << "\n";
        return 1;
    }
    PersonPickerCriteria criteria;
    QStringList words = args.mid(1);
    criteria.Tylko200 = !words.removeAll(QStringLiteral("--all"));
    criteria.Szukaj = words.join(' ');
    model.SortPersons(2, true);

    const std::vector<int> rows = SelectPickerPersons(model, criteria);
    QTextStream out(stdout);
    out << FormatPrintf(GetText("LISTA_OSOB_LABEL_PODSUMOWANIE"),
                        {QString::number(rows.size()), QString::number(model.PersonCount())})
        << "\n";
    int n = 0;
    for (int index : rows) {
        QStringList texts = PersonPickerRowTexts(model.PersonAt(index), ++n, model);
        texts.removeAt(3);  // the hidden maiden-name column
        texts.removeFirst();
        out << texts.join(QStringLiteral(" | ")) << "\n";
    }
    return 0;
}

DevCommandRegistration registration("person-picker", "FILE [--all] [SEARCH...]", run);

}  // namespace
