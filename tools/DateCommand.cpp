// relavo-dev date TEXT: reads TEXT as a user types it into a date field and
// prints the stored form, the sort value and the displayed text (full form
// with the year suffix) as a ZT start with default settings shows them.
#include <QTextStream>

#include "core/VKData.h"
#include "tools/Commands.h"

namespace {

int runDate(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "error: no date given\n";
        return 1;
    }
    InitializeDevStartup();
    // Several arguments are one text, so "od 1900 do 1910" needs no quotes.
    const QString text = args.join(' ');
    __VKData date;
    if (date.ParseText(text) != 1) {
        err << "error: not a date: " << text << "\n";
        return 1;
    }
    out << date.ToStorageText() << "\n";
    out << QString::number(date.SortValue(), 'f', 0) << "\n";
    out << date.ToDisplayText(false, true) << "\n";
    return 0;
}

const DevCommandRegistration registration("date", "TEXT  (stored form, sort value and display of a typed date)",
                                          runDate);

}  // namespace
