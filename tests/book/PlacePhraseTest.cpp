/*
 * Checks how a place name becomes a phrase such as "w Krakowie" and how the dictionary behind it
 * is kept. A lookup first searches the project's list; an unknown place goes to the prompt, and
 * the answer, or a default phrase, is stored and written to the places file. Writes can also be
 * held back as pending until a flush. The tests share the fixture's project with two known places,
 * a scripted prompt, scripted message box answers and a file path in a temporary folder.
 */
#include <QDir>
#include <QFile>

#include "ProseTestSupport.h"
#include "book/PlacePhrase.h"
#include "core/LangManager.h"

namespace {
// A file that cannot be opened and an empty one both give an empty array, so tests that need the
// file to be absent ask QFile::exists instead.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

using PlacePhrases = ProseTest;

TEST_F(PlacePhrases, KnownPlacesAreFoundInAnyLetterCaseWithoutQuestion) {
    EXPECT_EQ(PlacePhrase(project, "KRAKÓW"), "w Krakowie");
    EXPECT_EQ(PlacePhrase(project, "warszawa"), "w Warszawie");
    EXPECT_EQ(PlacePhrase(project, ""), "");
    EXPECT_EQ(PlacePhrase(project, "  "), "");
    EXPECT_TRUE(prompt.Asked.isEmpty());
    EXPECT_EQ(project.FrazyMiejsc.Count(), 2);
    EXPECT_FALSE(QFile::exists(PlacesFilePath));
}

TEST_F(PlacePhrases, AnsweredQuestionIsStoredAndWrittenAtOnce) {
    prompt.Answers.push_back("w Gdańsku");
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w Gdańsku");
    EXPECT_EQ(prompt.Asked, QStringList{"Gdańsk"});
    EXPECT_EQ(prompt.Proposed, QStringList{"w miejscowości Gdańsk"});
    // Sorted ignoring case, UTF-8 with a byte-order mark, CR LF after every line.
    EXPECT_EQ(fileBytes(PlacesFilePath), QByteArray("\xEF\xBB\xBFGda\xC5\x84sk=w Gda\xC5\x84sku\r\n"
                                                    "Krak\xC3\xB3w=w Krakowie\r\nWarszawa=w Warszawie\r\n"));
    // The stored answer is found in other letter case too, so the count of questions stays at one.
    EXPECT_EQ(PlacePhrase(project, "GDAŃSK"), "w Gdańsku");
    EXPECT_EQ(prompt.Asked.size(), 1);
}

TEST_F(PlacePhrases, CancelStoresTheDefaultPhraseAndWritesTheFile) {
    // No answer is queued, which the scripted prompt treats as a cancel.
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w miejscowości Gdańsk");
    EXPECT_TRUE(project.FrazyMiejsc.Lines().contains("Gdańsk=w miejscowości Gdańsk"));
    EXPECT_TRUE(fileBytes(PlacesFilePath).contains("Gda\xC5\x84sk=w miejscowo\xC5\x9B\x63i Gda\xC5\x84sk\r\n"));
    // The default was stored like an answer, so the same place is not asked about twice.
    PlacePhrase(project, "Gdańsk");
    EXPECT_EQ(prompt.Asked.size(), 1);
}

TEST_F(PlacePhrases, ApplyToAllAddsUnaskedAndWritesOnceWhenFlushed) {
    prompt.ToAll = true;
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w miejscowości Gdańsk");
    EXPECT_EQ(PlacePhrase(project, "Opole"), "w miejscowości Opole");
    EXPECT_TRUE(prompt.Asked.isEmpty());
    EXPECT_FALSE(QFile::exists(PlacesFilePath));
    // Pending marks entries that are in memory but not yet in the file; the flush writes them and
    // clears it.
    EXPECT_TRUE(PlaceDictionary().Pending);
    EXPECT_TRUE(FlushPlacePhrases(project));
    EXPECT_FALSE(PlaceDictionary().Pending);
    // Two known places and two added ones, one line feed each.
    EXPECT_EQ(fileBytes(PlacesFilePath).count('\n'), 4);
}

TEST_F(PlacePhrases, WithoutPromptUnknownPlacesGetTheDefaultAndNothingIsWrittenWhenWritingIsOff) {
    PlaceDictionary().Prompt = nullptr;
    PlaceDictionary().WriteFile = false;
    EXPECT_EQ(PlacePhrase(project, "Opole"), "w miejscowości Opole");
    // With writing off a flush has nothing to do and still counts as a success. The new entry
    // lives in memory only, as the third.
    EXPECT_TRUE(FlushPlacePhrases(project));
    EXPECT_FALSE(QFile::exists(PlacesFilePath));
    EXPECT_EQ(project.FrazyMiejsc.Count(), 3);
}

TEST_F(PlacePhrases, PlacesTheFileCannotHoldGetTheDefaultUnaskedAndAreNotStored) {
    // An entry is one line of the form name=phrase. Nowa=Wieś could not be told from a place Nowa
    // with the phrase Wieś, and a line break would cut the entry in two.
    for (const QString place : {"Nowa=Wieś", "Stara\nWieś", "Stara\rWieś"}) {
        SCOPED_TRACE(place.toStdString());
        EXPECT_EQ(PlacePhrase(project, place), "w miejscowości " + place);
    }
    EXPECT_TRUE(prompt.Asked.isEmpty());
    EXPECT_EQ(project.FrazyMiejsc.Count(), 2);
    EXPECT_FALSE(PlaceDictionary().Pending);
}

TEST_F(PlacePhrases, MarksAreStrippedFromPhrases) {
    prompt.Answers.push_back("w <b>Gdańsku</b>$%$<hr>");
    // Tags and the $%$ mark are taken out of the returned phrase only.
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w Gdańsku");
    // The dictionary keeps what the user typed.
    EXPECT_TRUE(project.FrazyMiejsc.Lines().contains("Gdańsk=w <b>Gdańsku</b>$%$<hr>"));
}

TEST_F(PlacePhrases, FailedWritesAreToldOncePerRunAndThePhraseStaysInMemory) {
    PlacesFilePath = dir.path() + "/missing/folder/miejsca.txt";
    QFile blocker(dir.path() + "/missing");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    prompt.Answers = {"w Gdańsku", "w Opolu"};
    EXPECT_EQ(PlacePhrase(project, "Gdańsk"), "w Gdańsku");
    EXPECT_EQ(PlacePhrase(project, "Opole"), "w Opolu");
    // The failed entries are still waiting, so the flush tries the write and fails as well. Two
    // lookups and a flush together leave a single warning.
    EXPECT_FALSE(FlushPlacePhrases(project));
    ASSERT_EQ(PlaceDictionary().RunWarnings.size(), 1);
    EXPECT_EQ(PlaceDictionary().RunWarnings.first(),
              LangManager().FormatText("ERROR_MSC_SAVE", PlacesFilePath) + "\r\n\r\n" +
                  LangManager().FormatText("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU", dir.path() + "/missing"));
    // Both scripted answers are used up: a repeated question would bring the default phrase, so
    // this result can only come from memory.
    EXPECT_EQ(PlacePhrase(project, "opole"), "w Opolu");
    EXPECT_TRUE(answers.Requests().empty());  // no box in the middle of a run

    // The next run tells again; a later good write keeps what is pending.
    BeginPlacePhraseRun();
    // A new run forgets the warnings but not the unsaved entries, which the flush below writes to
    // the new path.
    EXPECT_TRUE(PlaceDictionary().RunWarnings.isEmpty());
    PlacesFilePath = dir.path() + "/miejsca.txt";
    EXPECT_TRUE(FlushPlacePhrases(project));
    EXPECT_TRUE(fileBytes(PlacesFilePath).contains("Opole=w Opolu\r\n"));
}

TEST_F(PlacePhrases, DuplicatePlacesInTheFileKeepBothLinesAndTheFirstSortedWins) {
    QFile file(PlacesFilePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Lublin=w Lublinie\r\nlublin=pod Lublinem\r\n");
    file.close();
    // Drops the fixture's two places so that the count below comes from the file alone.
    project.FrazyMiejsc.Clear();
    ASSERT_TRUE(project.FrazyMiejsc.LoadFromFile(PlacesFilePath));
    EXPECT_EQ(project.FrazyMiejsc.Count(), 2);
    // The names are equal when case is ignored, so the phrases decide the order: "pod" sorts
    // before "w", and the second line of the file wins.
    EXPECT_EQ(PlacePhrase(project, "LUBLIN"), "pod Lublinem");
}

TEST_F(PlacePhrases, ClearAsksWithTheNumberOfEntriesAndEmptiesOnYesOnly) {
    answers.Push(Msg::No);
    EXPECT_FALSE(ClearPlaceDictionary(project));
    // Anything stored survives a No, so the second question finds the two entries still there.
    EXPECT_EQ(project.FrazyMiejsc.Count(), 2);
    answers.Push(Msg::Yes);
    EXPECT_TRUE(ClearPlaceDictionary(project));
    EXPECT_EQ(project.FrazyMiejsc.Count(), 0);
    ASSERT_EQ(answers.Requests().size(), 2u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::YesNoCancel);
    EXPECT_EQ(answers.Requests()[0].text, "Czy chcesz usunąć wszystkie odmiany [2] ze słownika odmian miejsc?");
    // The emptied dictionary is written at once; the file stays, holding only its byte-order mark.
    EXPECT_EQ(fileBytes(PlacesFilePath), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(PlacePhrases, SaveFailureFromTheMenuIsShownWithThePathAndWhy) {
    PlacesFilePath = dir.path() + "/miejsca.txt";
    ASSERT_TRUE(QDir().mkpath(PlacesFilePath + "/zajety"));  // a folder cannot be written as a file
    // Unlike a lookup in the middle of a run, this save reports its failure in a message box
    // straight away. The reason names the folder that holds the file.
    EXPECT_FALSE(SavePlaceDictionary(project));
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].kind, Msg::Kind::Error);
    EXPECT_EQ(answers.Requests()[0].text, LangManager().FormatText("ERROR_MSC_SAVE", PlacesFilePath) + "\r\n\r\n" +
                                              LangManager().FormatText("ZAPIS_POWOD_BRAK_UPRAWNIEN", dir.path()));
}
