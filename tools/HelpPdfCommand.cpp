// relavo-dev help-pdf SRC DST
//
// Sets the program's help: every "help_*.txt" in SRC (a guide in marked
// text, pdf/HelpDocument.h) becomes DST/help_*.pdf, the file that the help
// menu of the edition opens. The build runs it for the program folder.

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "pdf/HelpDocument.h"
#include "platform/TextCodec.h"
#include "tools/Commands.h"

namespace {

int run(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: relavo-dev help-pdf SRC DST\n";
        return 2;
    }
    const QFileInfoList guides = QDir(args[0]).entryInfoList({"help_*.txt"}, QDir::Files, QDir::Name);
    if (guides.isEmpty()) {
        err << "no help_*.txt in " << args[0] << "\n";
        return 1;
    }
    QDir().mkpath(args[1]);
    for (const QFileInfo& guide : guides) {
        QString text;
        if (!Platform::ReadTextFile(guide.filePath(), text)) {
            err << "cannot read " << guide.filePath() << "\n";
            return 1;
        }
        const QString target = args[1] + "/" + guide.completeBaseName() + ".pdf";
        QString error;
        HelpLayout layout;
        if (!WriteHelpDocument(text, target, error, &layout)) {
            err << target << ": " << error << "\n";
            return 1;
        }
        QTextStream(stdout) << guide.completeBaseName() << ".pdf: " << layout.pages << " pages\n";
    }
    return 0;
}

DevCommandRegistration registration("help-pdf", "SRC DST", run);

}  // namespace
