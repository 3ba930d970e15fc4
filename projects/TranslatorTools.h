#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class XJ_LangManager;

// The translator's tools: the marker files of translator mode and the
// machine translation of missing texts behind the hidden menu
// "Tłumaczenia".
namespace TranslatorTools {

// The interface language the marker files of the translator's folder ask
// for: "en.txt" EN, "de.txt" DE, "es.txt" ES, "pl.txt" PL, checked in this
// order, the last one present winning; "" when there is none. Only their
// presence counts.
QString MarkerFileLanguage(const QString& folder);

// Where "Make Auto - translate" writes its result: "lang_new_text_list.txt"
// in the settings folder.
QString NewTextListFile();

// Progress of a run: the bar's position and maximum and the counter text
// ("EN: 12/1066"); called after every key.
using ProgressFn = std::function<void(int position, int maximum, const QString& counter)>;

// Every key of `table` without an entry for `target` (an empty entry counts
// as present) gets the machine translation of its `source` text, stored
// with a leading "$" as unchecked; keys of every type take part. After a
// failed request the user is shown the error and chooses whether to go on;
// false when they stopped.
bool TranslateMissingTexts(XJ_LangManager& table, const QString& source, const QString& target,
                           const ProgressFn& progress);

// "Make Auto - translate": a working copy of the built-in table `lines`
// gets its missing English, German and Spanish texts from the service and
// is written to `file` (UTF-8). The program's own table, its file and
// language stay as they were. False when the file could not be written
// (the user has been told).
bool MakeAutoTranslation(const QStringList& lines, const QString& file, const ProgressFn& progress);

}  // namespace TranslatorTools
