// relavo-dev gedcom-date [PHRASE]: reads GEDCOM date phrases as the GEDCOM
// reader and the conversions read them, and prints for each, tab-separated:
// the phrase, the program's date text, the stored form and the displayed
// text (full form with the year suffix). Without an argument the phrases
// are read from stdin, one a line ("2 DATE " and the like before a phrase
// are dropped, so a file's DATE lines can be piped in as they stand).
#include <QRegularExpression>
#include <QTextStream>

#include "core/VKData.h"
#include "sources/GedcomReader.h"
#include "tools/Commands.h"

namespace {

void printPhrase(QTextStream& out, const QString& phrase) {
    const QString text = GedcomReader::ConvertDate(phrase);
    __VKData date;
    date.ParseLegacyText(text);
    out << phrase << '\t' << text << '\t' << date.ToStorageText() << '\t' << date.ToDisplayText(false, true) << '\n';
}

int runGedcomDate(const QStringList& args) {
    InitializeDevStartup();
    QTextStream out(stdout);
    if (!args.isEmpty()) {
        printPhrase(out, args.join(' '));
        return 0;
    }
    static const QRegularExpression dateLine(QStringLiteral("^\\s*\\d+\\s+DATE\\s?"));
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line))
        printPhrase(out, line.remove(dateLine));
    return 0;
}

const DevCommandRegistration registration(
    "gedcom-date", "[PHRASE]  (GEDCOM date phrases as read: date text, stored form, display; stdin without PHRASE)",
    runGedcomDate);

}  // namespace
