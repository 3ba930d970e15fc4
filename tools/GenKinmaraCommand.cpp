// relavo-dev gen-kinmara N OUT: writes a generated Kinmara database file of
// N persons (with their unions, photos and places) to OUT.
#include <QFile>
#include <QTextStream>

#include "tools/Commands.h"
#include "tools/KinmaraGenerator.h"

namespace {

int runGenKinmara(const QStringList& args) {
    QTextStream err(stderr);
    bool ok = false;
    const int count = args.value(0).toInt(&ok);
    if (args.size() != 2 || !ok || count < 1) {
        err << "usage: relavo-dev gen-kinmara N OUT\n";
        return 2;
    }
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(KinmaraGenerator::Generate(count)) < 0) {
        err << "error: cannot write " << args[1] << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}

const DevCommandRegistration registration("gen-kinmara", "N OUT  (write a generated Kinmara database of N persons)",
                                          runGenKinmara);

}  // namespace
