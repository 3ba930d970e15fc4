/*
 * Picks an interface language from marker files and fills the gaps of a language table by machine
 * translation. A full run builds a private table from the given lines, passes it through the
 * translating loop once per target language and then writes it to the file. Each answer goes into
 * the table as soon as it arrives, so a run stopped midway still saves what it has.
 */
#include "projects/TranslatorTools.h"

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "projects/MachineTranslation.h"

namespace TranslatorTools {

QString MarkerFileLanguage(const QString& folder) {
    const QString base = Platform::IncludeTrailingSeparator(folder);
    QString language;
    // The loop does not stop at a hit: with both "en.txt" and "pl.txt" present the result is PL.
    for (const char* code : {"EN", "DE", "ES", "PL"}) {
        const QString marker = QString::fromLatin1(code).toLower() + ".txt";
        if (Platform::FileExists(base + marker))
            language = QString::fromLatin1(code);
    }
    return language;
}

QString NewTextListFile() { return SettingsFolder + QStringLiteral("lang_new_text_list.txt"); }

bool TranslateMissingTexts(XJ_LangManager& table, const QString& source, const QString& target,
                           const ProgressFn& progress) {
    // Taken once before the loop writes to the table, so count and positions stay fixed for the
    // progress bar.
    const QStringList keys = table.SectionNames();
    const int count = static_cast<int>(keys.size());
    if (progress)
        progress(0, count, QString());
    for (int i = 0; i < count; ++i) {
        const QString& key = keys[i];
        if (table.ReadRawValue(key, target).isEmpty()) {
            const TranslationReply reply = MachineTranslate(source, target, table.ReadValue(key, source));
            if (!reply.Sent) {
                // Without a way out an unreachable service would raise one
                // box per text, about a thousand per language.
                const int answer = Msg::AskYesNo(reply.Error + QStringLiteral("\r\n\r\nCzy kontynuować tłumaczenie?"));
                if (answer != Msg::Yes)
                    return false;
            } else if (!reply.Text.isEmpty()) {
                // An empty answer to a request that was sent stores nothing, so the key is not
                // marked as translated.
                table.WriteValue(key, target, '$' + reply.Text);
            }
        }
        if (progress)
            progress(i + 1, count, target + ": " + QString::number(i + 1) + "/" + QString::number(count));
    }
    return true;
}

bool MakeAutoTranslation(const QStringList& lines, const QString& file, const ProgressFn& progress) {
    // The working copy lives in a manager of its own, so the table the
    // program shows (and the translator may still be editing) is left alone.
    XJ_LangManager working;
    working.BuildFromLines(file, &lines, false);
    // Stopping in one language ends the whole run; otherwise the next language would start asking
    // the service again.
    for (const char* target : {"EN", "DE", "ES"})
        if (!TranslateMissingTexts(working, QStringLiteral("PL"), QString::fromLatin1(target), progress))
            break;
    // The result depends on this save alone: a run the user stopped still returns true once the
    // file is written.
    if (!working.PurgeAndClose(false)) {
        TellSaveFailed(file, working.SaveError());
        return false;
    }
    return true;
}

}  // namespace TranslatorTools
