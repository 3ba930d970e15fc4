// relavo-dev lang-groups [LANG] [FILE]: the groups of the language table as
// the translation editor lists them (type, group, translated / count) and
// the overall progress for LANG (default EN). FILE is a translator's
// "lang.ini"; without it the table built into the program is read.
#include <QTextStream>

#include "core/LangGroups.h"
#include "core/LangManager.h"
#include "platform/TextCodec.h"
#include "tools/Commands.h"

namespace {

int runLangGroups(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    InitializeDevStartup();
    const QString language = args.value(0, QStringLiteral("EN")).toUpper();
    QStringList lines = BuiltInLanguageTable();
    if (args.size() > 1) {
        QString text;
        if (!Platform::ReadTextFile(args[1], text)) {
            err << "error: cannot read " << args[1] << "\n";
            return 1;
        }
        lines = text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
    }
    XJ_LangManager lang;
    lang.Load(lines, language);
    int translated = 0;
    for (const XJ_LangObject& group : BuildLangGroups(lang, language, translated))
        out << group.Type << "\t" << group.GroupName << "\t" << group.Translated << " / " << group.Count << "\n";
    out << translated << " z " << lang.SectionNames().size() << "\n";
    return 0;
}

const DevCommandRegistration registration(
    "lang-groups", "[LANG] [FILE]  (translation editor's groups and progress of the language table)", runLangGroups);

}  // namespace
