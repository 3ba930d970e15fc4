#include "book/PlacePhrase.h"

#include "book/ProseText.h"
#include "core/BlankText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/SaveFailure.h"
#include "platform/MessageService.h"
#include "projects/GFWachlarzProjekt.h"

namespace {

// The file holds one "place=phrase" line per place: a place with "=" or a
// line break in it cannot be read back as itself.
bool storablePlace(const QString& place) {
    return !place.contains(QLatin1Char('=')) && !place.contains(QLatin1Char('\r')) &&
           !place.contains(QLatin1Char('\n'));
}

// The heading of a failed save of the places file, which names the file.
const QString kSaveFailureHeading = QStringLiteral("ERROR_MSC_SAVE");

// Writes the list; a failure is told once per run and leaves the additions
// pending for the next write.
bool writeDuringRun(GF_WachlarzProjekt& project) {
    PlaceDictionaryState& state = PlaceDictionary();
    if (!state.WriteFile) {
        state.Pending = false;
        return true;
    }
    int error = 0;
    if (project.FrazyMiejsc.SaveToFile(PlacesFilePath, &error)) {
        state.Pending = false;
        return true;
    }
    state.Pending = true;
    if (!state.FailureTold) {
        state.FailureTold = true;
        state.RunWarnings << SaveFailureMessage(PlacesFilePath, error, kSaveFailureHeading);
    }
    return false;
}

}  // namespace

PlaceDictionaryState& PlaceDictionary() {
    static PlaceDictionaryState state;
    return state;
}

QString DefaultPlacePhrase(const QString& place) { return GetText(QStringLiteral("LABEL_W_MSC")) + ' ' + place; }

QString PlacePhrase(GF_WachlarzProjekt& project, const QString& place) {
    if (IsBlankText(place))
        return QString();
    PlacePhraseList& list = project.FrazyMiejsc;
    const int index = list.IndexOfName(place);
    if (index >= 0)
        return StripProseMarks(list.Phrase(index));
    QString phrase = DefaultPlacePhrase(place);
    if (!storablePlace(place))
        return StripProseMarks(phrase);
    PlaceDictionaryState& state = PlaceDictionary();
    const bool ask = state.Prompt && !state.Prompt->ApplyDefaultToAll();
    if (ask) {
        QString chosen;
        if (state.Prompt->AskPhrase(place, phrase, chosen))
            phrase = chosen;
    }
    list.Add(place + QLatin1Char('=') + phrase);
    // The user has just answered: keep the answer at once. Places added
    // unasked are written together when the run ends.
    if (ask)
        writeDuringRun(project);
    else
        state.Pending = true;
    return StripProseMarks(phrase);
}

void BeginPlacePhraseRun() {
    PlaceDictionaryState& state = PlaceDictionary();
    state.FailureTold = false;
    state.RunWarnings.clear();
}

bool FlushPlacePhrases(GF_WachlarzProjekt& project) {
    if (!PlaceDictionary().Pending)
        return true;
    return writeDuringRun(project);
}

bool EndPlacePhraseRun(GF_WachlarzProjekt& project) {
    FlushPlacePhrases(project);
    const QStringList& warnings = PlaceDictionary().RunWarnings;
    for (const QString& warning : warnings)
        Msg::ShowError(warning);
    return warnings.isEmpty();
}

bool SavePlaceDictionary(GF_WachlarzProjekt& project) {
    int error = 0;
    if (project.FrazyMiejsc.SaveToFile(PlacesFilePath, &error)) {
        PlaceDictionary().Pending = false;
        return true;
    }
    TellSaveFailed(PlacesFilePath, error, kSaveFailureHeading);
    return false;
}

bool ClearPlaceDictionary(GF_WachlarzProjekt& project) {
    const QString question =
        LangManager().FormatText(QStringLiteral("QUESTION_USUNAC_ODMIANY_MIEJSC"), project.FrazyMiejsc.Count());
    if (Msg::AskYesNoCancel(question) != Msg::Yes)
        return false;
    project.FrazyMiejsc.Clear();
    SavePlaceDictionary(project);
    return true;
}
