#pragma once
#include <QString>
#include <QStringList>

class GF_WachlarzProjekt;

// Polish needs a place in the locative after "w" ("w Gdańsku"); the program
// cannot decline names, so it keeps a dictionary of place phrases (the
// project's place-phrase list, saved in the places file PlacesFilePath) and
// asks the user once for a place it lacks.

// Asks for the phrase of an unknown place. The program's answer is the
// place-declension window; tests and the probe answer themselves.
class PlacePhrasePrompt {
public:
    virtual ~PlacePhrasePrompt() = default;
    // Shows the question for `place`, `proposed` being the default phrase.
    // True with the chosen phrase on "Zapisz"; false when cancelled.
    virtual bool AskPhrase(const QString& place, const QString& proposed, QString& chosen) = 0;
    // True once the user took the default phrase for this and every later
    // place: no more questions in this program run.
    virtual bool ApplyDefaultToAll() const = 0;
};

// How the dictionary is kept while sentences are made: who asks, whether the
// places file is written, and what a failed write tells.
struct PlaceDictionaryState {
    // Null: every unknown place gets the default phrase unasked.
    PlacePhrasePrompt* Prompt = nullptr;
    // False: the dictionary grows in memory only (nothing is written).
    bool WriteFile = true;
    // Places added without a question wait here for FlushPlacePhrases.
    bool Pending = false;
    // A failed write is told once per run (see BeginPlacePhraseRun).
    bool FailureTold = false;
    // The run's failure messages, shown when it ends (EndPlacePhraseRun).
    QStringList RunWarnings;
};
PlaceDictionaryState& PlaceDictionary();

// The phrase of a place for the book's sentences: "" for an empty place;
// the dictionary's phrase when it has the place (letter case ignored);
// otherwise the user is asked (unless the prompt's apply-to-all is set or
// there is no prompt) and the answer, or on cancel the default phrase
// "w miejscowości <place>", is added. An answered question writes the
// places file at once; places added unasked are written by
// FlushPlacePhrases. A place the file cannot hold (with "=", CR or LF) gets
// the default phrase and is not stored. The result carries no prose marks.
QString PlacePhrase(GF_WachlarzProjekt& project, const QString& place);

// The default phrase: the text of LABEL_W_MSC, a blank and the place.
QString DefaultPlacePhrase(const QString& place);

// Starts a run of sentence making (a book, the probe): a write failure is
// told again, once, and the warnings of an earlier run are dropped.
void BeginPlacePhraseRun();
// Writes the places file when places were added unasked since the last
// write. False when the write failed (told as in PlacePhrase).
bool FlushPlacePhrases(GF_WachlarzProjekt& project);
// Ends a run of a window's command (a book, the introduction text): writes
// the places added unasked and shows the run's warnings (a failed write of
// the places file, once) through the message service. False when the
// places file could not be written in this run.
bool EndPlacePhraseRun(GF_WachlarzProjekt& project);

// Writes the project's list to the places file; on failure shows
// ERROR_MSC_SAVE with the path (the list keeps its content). For the
// dictionary's menu commands.
bool SavePlaceDictionary(GF_WachlarzProjekt& project);
// "Usuń całą zawartość słownika miejsc": asks QUESTION_USUNAC_ODMIANY_MIEJSC
// with the number of entries; on Yes empties the list and saves it. True
// when the dictionary was emptied.
bool ClearPlaceDictionary(GF_WachlarzProjekt& project);
