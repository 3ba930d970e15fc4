// relavo-dev gen-kinmara [family] N OUT: writes a generated Kinmara database
// file of N persons (with their unions, photos and places) to OUT, or with
// "family" one couple with N children.
#include <QFile>
#include <QTextStream>

#include "tools/Commands.h"
#include "tools/KinmaraGenerator.h"

namespace {

int runGenKinmara(const QStringList& args) {
    QTextStream err(stderr);
    const bool family = args.value(0) == QLatin1String("family");
    const QStringList rest = family ? args.mid(1) : args;
    bool ok = false;
    const int count = rest.value(0).toInt(&ok);
    if (rest.size() != 2 || !ok || count < 1) {
        err << "usage: relavo-dev gen-kinmara [family] N OUT\n";
        return 2;
    }
    QFile out(rest[1]);
    const QByteArray bytes = family ? KinmaraGenerator::LargeFamily(count) : KinmaraGenerator::Generate(count);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0) {
        err << "error: cannot write " << rest[1] << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}

const DevCommandRegistration registration("gen-kinmara", "[family] N OUT  (write a generated Kinmara database of N persons, or of a couple with N children)",
                                          runGenKinmara);

}  // namespace
