// relavo-dev captions [--missing] [--ini] [FORM...]: the captions of the
// program's windows (all, or the forms named), each window built hidden:
// per window a line "# FORM  n captions, m not matching the table", then
// one line per caption with its language-table key, its Polish text in the
// table's form and, when its section is absent or holds another Polish
// text, what is wrong. --missing keeps only those; --ini writes the listed
// captions as 'UI' sections (PL, Status, Type) to be completed with their
// translations. Captions that cannot be keyed, because a control has no
// name, are reported on stderr, and the exit code is then 1.
#include <QTextStream>
#include <algorithm>

#include "ancestors_chart/windows/CaptionWindows.h"
#include "book/windows/CaptionWindows.h"
#include "core/windows/CaptionWindows.h"
#include "core/LangManager.h"
#include "core/windows/WindowCaptions.h"
#include "relatives_tree/windows/CaptionWindows.h"
#include "tools/Commands.h"

namespace {

int runCaptions(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    InitializeDevStartup();
    RegisterRelativesTreeCaptionWindows();
    RegisterBookCaptionWindows();
    RegisterAncestorsChartCaptionWindows();
    QStringList forms = args;
    const bool onlyMissing = forms.removeAll(QStringLiteral("--missing")) > 0;
    const bool asIni = forms.removeAll(QStringLiteral("--ini")) > 0;
    for (const QString& form : forms) {
        const bool known = std::any_of(CaptionWindows().begin(), CaptionWindows().end(),
                                       [&](const CaptionWindow& w) { return w.FormName == form; });
        if (!known) {
            err << "error: no window " << form << "\n";
            return 2;
        }
    }

    XJ_LangManager table;
    table.Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    int unkeyed = 0;
    for (const CaptionWindow& window : CaptionWindows()) {
        if (!forms.isEmpty() && !forms.contains(window.FormName))
            continue;
        const std::unique_ptr<QWidget> widget = window.Build();
        const std::vector<WindowCaption> captions = ListWindowCaptions(*widget, window.FormName);
        for (const QString& what : UnkeyedWindowCaptions(*widget)) {
            err << "warning: " << window.FormName << ": " << what << " has no name to key it by\n";
            ++unkeyed;
        }
        QStringList lines;
        int missing = 0;
        for (const WindowCaption& caption : captions) {
            const QString problem = CaptionSectionProblem(table, caption);
            missing += problem.isEmpty() ? 0 : 1;
            if (onlyMissing && problem.isEmpty())
                continue;
            if (asIni)
                lines << "[" + caption.Key + "]"
                      << "PL=" + CaptionTableValue(caption.Text) << QStringLiteral("Status='same'")
                      << QStringLiteral("Type='UI'") << QString();
            else
                lines << caption.Key + "\t" + CaptionTableValue(caption.Text) +
                             (problem.isEmpty() ? QString() : "\t" + problem);
        }
        if (asIni) {
            for (const QString& line : lines)
                out << line << "\n";
            continue;
        }
        out << "# " << window.FormName << "  " << captions.size() << " captions, " << missing
            << " not matching the table\n";
        for (const QString& line : lines)
            out << line << "\n";
    }
    return unkeyed > 0 ? 1 : 0;
}

const DevCommandRegistration registration(
    "captions", "[--missing] [--ini] [FORM...]  (window captions and their language-table sections)", runCaptions);

}  // namespace
