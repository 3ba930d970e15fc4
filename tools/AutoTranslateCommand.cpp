// relavo-dev auto-translate OUTFILE: runs "Make Auto - translate" on the
// table built into the program against the translation service (set
// QUORVANE_SERVER_URL to try a local one) and writes the result to OUTFILE.
// Progress goes to stderr; failed requests are answered "stop".
#include <QTextStream>

#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "projects/TranslatorTools.h"
#include "tools/Commands.h"

namespace {

int runAutoTranslate(const QStringList& args) {
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "error: no output file given\n";
        return 1;
    }
    InitializeDevStartup();
    Msg::SetAnswerer([&err](const Msg::Request& r) {
        err << r.text << "\n";
        return Msg::Reply{r.kind == Msg::Kind::YesNo ? int(Msg::No) : int(Msg::Ok), QString()};
    });
    int lastReported = -1;
    const bool written = TranslatorTools::MakeAutoTranslation(
        BuiltInLanguageTable(), args[0], [&](int position, int maximum, const QString& counter) {
            // One line per tenth of a language keeps the output readable.
            const int tenth = maximum > 0 ? position * 10 / maximum : 10;
            if (!counter.isEmpty() && (tenth != lastReported || position == maximum)) {
                err << counter << "\n";
                err.flush();
                lastReported = tenth;
            }
        });
    return written ? 0 : 1;
}

const DevCommandRegistration registration(
    "auto-translate", "OUTFILE  (machine-translate the missing texts of the built-in language table)",
    runAutoTranslate);

}  // namespace
