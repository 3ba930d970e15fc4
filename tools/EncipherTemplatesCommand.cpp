// relavo-dev encipher-templates SRC DST
//
// Enciphers the template pictures for the program's IMG folder, the way the
// template store reads them: every "*.png" under SRC/Lines and SRC/Ornaments
// becomes the same path under DST with the extension ".shp", RC4 under the
// MD5 digest of the program's pass phrase.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include "core/TemplateCipher.h"
#include "projects/FileTemplates.h"
#include "tools/Commands.h"

namespace {

bool encipherFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    Rc4Cipher cipher(TemplateKey(TemplatePassPhrase()));
    const QByteArray enciphered = cipher.Apply(in.readAll());
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(enciphered) == enciphered.size();
}

int run(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: relavo-dev encipher-templates SRC DST\n";
        return 2;
    }
    const QDir source(args[0]);
    int count = 0;
    for (const QString& folder : {QStringLiteral("Lines"), QStringLiteral("Ornaments")}) {
        QDirIterator it(source.filePath(folder), {"*.png"}, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            QString relative = source.relativeFilePath(file);
            relative = relative.left(relative.size() - 4) + ".shp";
            const QString target = args[1] + "/" + relative;
            if (!encipherFile(file, target)) {
                err << "cannot encipher " << file << "\n";
                return 1;
            }
            QTextStream(stdout) << relative << "\n";
            ++count;
        }
    }
    if (count == 0) {
        err << "no pictures under " << args[0] << "/Lines or /Ornaments\n";
        return 1;
    }
    return 0;
}

DevCommandRegistration registration("encipher-templates", "SRC DST", run);

}  // namespace
