// relavo-dev gen-gedcom pedigree|family|collapsed|line|line-sisters|unions|unions-shared|unions-one-wife N OUT
//                       royal N,W,G OUT:
// writes a generated GEDCOM file to OUT: a full pedigree of N generations
// (probant I1), one couple with N children (probant P), a collapsed
// pedigree of N generations (probant P), or a single line of N generations
// (probant P), with "line-sisters" the wife of every third generation her
// husband's sister; "unions" one man (probant P) in N unions with a child
// each, "unions-shared" the same with three children listed in every union,
// "unions-one-wife" that with one wife in all of them; "royal" a royal house's file of N persons whose probant
// I1 has G generations of ancestors, at most W in each.
#include <QFile>
#include <QTextStream>

#include "tools/CollapsedPedigree.h"
#include "tools/Commands.h"
#include "tools/DeepLinePedigree.h"
#include "tools/FullPedigree.h"
#include "tools/LargeFamily.h"
#include "tools/RoyalPedigree.h"

namespace {

const char* const kUsage =
    "pedigree|family|collapsed|line|line-sisters|unions|unions-shared|unions-one-wife N OUT | royal N,W,G OUT  (write a generated GEDCOM file)";

int runGenGedcom(const QStringList& args) {
    QTextStream err(stderr);
    bool ok = false;
    const int count = args.value(1).toInt(&ok);
    const QString kind = args.value(0);
    QByteArray bytes;
    const QStringList shape = args.value(1).split(QLatin1Char(','));
    if (args.size() == 3 && kind == QLatin1String("royal") && shape.size() == 3) {
        int numbers[3] = {};
        bool all = true;
        for (int i = 0; i < 3; ++i) {
            numbers[i] = shape[i].toInt(&ok);
            all = all && ok && numbers[i] >= 1;
        }
        if (all)
            bytes = RoyalPedigree::Generate(numbers[0], numbers[1], numbers[2]);
    } else if (args.size() == 3 && ok && count >= 1) {
        if (kind == QLatin1String("pedigree") && count <= 24)
            bytes = FullPedigree::Generate(count);
        else if (kind == QLatin1String("family"))
            bytes = LargeFamily::Generate(count);
        else if (kind == QLatin1String("collapsed"))
            bytes = CollapsedPedigree::Generate(count);
        else if (kind == QLatin1String("line"))
            bytes = DeepLinePedigree::Generate(count);
        else if (kind == QLatin1String("line-sisters"))
            bytes = DeepLinePedigree::Generate(count, 3);
        else if (kind == QLatin1String("unions") || kind == QLatin1String("unions-shared") ||
                 kind == QLatin1String("unions-one-wife"))
            bytes = LargeFamily::ManyUnions(count, kind != QLatin1String("unions"), kind == QLatin1String("unions-one-wife"));
    }
    if (bytes.isEmpty()) {
        err << "usage: relavo-dev gen-gedcom " << kUsage << "\n";
        return 2;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0) {
        err << "error: cannot write " << args[2] << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}

const DevCommandRegistration registration("gen-gedcom", kUsage, runGenGedcom);

}  // namespace
