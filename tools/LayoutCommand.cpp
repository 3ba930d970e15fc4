// relavo-dev layout DATAFILE --probant ID --type N [--siblings] [--ancestors N]
//                    [--descendants N] [--dot OUT.dot] [--project FILE.rlz]
//
// Loads the data file into the family database as the generation run does,
// builds the relatives tree with the settings of a new project (or of the
// saved project), lets Graphviz lay it out, routes the family lines and
// prints the result as JSON: the tree size, every box in inches, the
// relation count and the count of lines left out of the tracks. With --dot
// the graph file is kept at OUT.dot (its ".plain" result beside it).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "relatives_tree/TWidok.h"
#include "tools/Commands.h"
#include "tools/TreeLayoutProbe.h"

namespace {

QJsonObject boxJson(const VKDrzewoItem& box) {
    QJsonObject o;
    o["name"] = box.Nazwa;
    if (box.IsFamily())
        o["family"] = box.IdRodziny;
    else
        o["person"] = box.IdOsoby;
    o["label"] = box.Opis;
    o["x"] = box.X;
    o["y"] = box.Y;
    o["w"] = box.Szerokosc;
    o["h"] = box.Wysokosc;
    return o;
}

int runLayout(const QStringList& args) {
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: relavo-dev layout " << TreeLayoutProbe::kUsage << "\n";
        return 2;
    };
    TreeLayoutProbe probe;
    QStringList positional;
    if (!probe.Parse(args, positional) || positional.size() > 1)
        return usage();
    TWidok view;
    const int result = probe.Run(view, err);
    if (result == 2)
        return usage();
    if (result != 0)
        return result;
    const VKDrzewo& tree = view.Drzewo;
    const int probant = probe.Probant;

    QJsonArray boxes;
    for (int i = 0; i < tree.GetPersonCount(); ++i)
        boxes.append(boxJson(tree.GetPerson(i)));
    for (int i = 0; i < tree.GetFamilyCount(); ++i)
        boxes.append(boxJson(tree.GetFamily(i)));
    QJsonObject out;
    out["probant"] = probant;
    out["type"] = tree.Ustawienia.TypDrzewa;
    out["width"] = tree.Szerokosc;
    out["height"] = tree.Wysokosc;
    out["persons"] = tree.GetPersonCount();
    out["families"] = tree.GetFamilyCount();
    out["generations"] = tree.Ustawienia.PoziomyOsob.GetLevelCount();
    out["relations"] = tree.GetRelationCount();
    out["unrouted"] = tree.Ustawienia.LiczbaLiniiPozaTorami;
    out["boxes"] = boxes;
    QTextStream(stdout) << QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Indented));
    err << "load " << probe.LoadMs << " ms, layout " << probe.LayoutMs << " ms\n";
    return 0;
}

const DevCommandRegistration registration("layout", TreeLayoutProbe::kUsage, runLayout);

}  // namespace
