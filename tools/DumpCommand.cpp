// relavo-dev dump FILE: opens a genealogy source through the read-only model
// as the program does and prints its persons and families as JSON, in ID
// order, dates in their stored form.
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <algorithm>

#include "core/Globals.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"
#include "tools/Commands.h"

namespace {

// JSON written by hand so that the keys keep the documented order.
QString jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString idArray(const std::vector<int>& ids) {
    QStringList items;
    for (int id : ids)
        items << QString::number(id);
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// One object on one line: {"key":value,...} from key / raw-value pairs.
QString object(const std::vector<std::pair<const char*, QString>>& members) {
    QStringList items;
    for (const auto& [key, value] : members)
        items << QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + value;
    return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
}

template <typename Record>
std::vector<const Record*> inIdOrder(const std::vector<Record>& records) {
    std::vector<const Record*> out;
    for (const Record& r : records)
        out.push_back(&r);
    std::stable_sort(out.begin(), out.end(), [](const Record* a, const Record* b) { return a->ID < b->ID; });
    return out;
}

int runDump(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: relavo-dev dump FILE\n";
        return 2;
    }
    InitializeDevStartup();
    VK_Baza& model = GenealogyModel();
    // What the program's settings reading sets at every start.
    model.DodajImieDrugie = true;
    model.WczytajMscZMiejsc = WczytajMscZMiejsc;
    // A probe shows no message box: problems of a GEDCOM file go to stderr.
    GlobalGedcomReader().PokazBledy = false;
    if (!model.Open(args[0], true, QString())) {
        err << "error: cannot read " << args[0];
        if (!model.TekstBledu.isEmpty())
            err << ": " << model.TekstBledu;
        err << "\n";
        return 1;
    }
    if (model.IsGedcomSource())
        for (const QString& problem : GlobalGedcomReader().Bledy)
            err << "warning: " << problem << "\n";

    QStringList persons;
    for (const VK_Osoba* p : inIdOrder(model.Osoby)) {
        std::vector<std::pair<const char*, QString>> members = {{"id", QString::number(p->ID)},
                                                                {"xref", jsonString(p->GedcomId)},
                                                                {"given", jsonString(p->Imie)},
                                                                {"surname", jsonString(p->Nazwisko)}};
        // Only a person with a name suffix has the key.
        if (!p->Sufiks.isEmpty())
            members.emplace_back("suffix", jsonString(p->Sufiks));
        members.insert(members.end(), {{"maiden", jsonString(p->Rodowe)},
                                       {"sex", QString::number(p->Plec)},
                                       {"birth", jsonString(p->DataUr.ToStorageText())},
                                       {"death", jsonString(p->DataZg.ToStorageText())},
                                       {"birthPlace", jsonString(p->MiejsceUr)},
                                       {"deathPlace", jsonString(p->MiejsceZg)},
                                       {"families", idArray(p->IdRodzin.values())}});
        persons << object(members);
    }
    QStringList families;
    for (const VK_Rodzina* f : inIdOrder(model.Rodziny))
        families << object({{"id", QString::number(f->ID)},
                            {"husband", QString::number(f->Maz)},
                            {"wife", QString::number(f->Zona)},
                            {"children", idArray(f->Dzieci)},
                            {"marriage", jsonString(f->DataSlubu.ToStorageText())}});
    QTextStream out(stdout);
    out << "{\n\"persons\": [\n  " << persons.join(",\n  ") << "\n],\n\"families\": [\n  "
        << families.join(",\n  ") << "\n]\n}\n";
    return 0;
}

const DevCommandRegistration registration("dump", "FILE  (persons and families of a genealogy source as JSON)",
                                          runDump);

}  // namespace
