#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <ostream>

#include "TestSupport.h"
#include "book/PlacePhrase.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/VKData.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKOsoba.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    QString shown = text;
    shown.replace("\r", "\\r").replace("\n", "\\n").replace(QChar(0x00A0), QStringLiteral("␣"));
    *out << '"' << shown.toStdString() << '"';
}

// U+00A0, as the prose puts it before "r." and inside "z d.".
inline const QString NB = QString(QChar(0x00A0));
// A text written with "␣" for each no-break space, as failures show it:
// Nb("5␣stycznia␣1900␣r.").
inline QString Nb(const char* text) { return QString::fromUtf8(text).replace(QStringLiteral("␣"), NB); }

inline __VKData Date(const QString& stored) {
    __VKData date;
    date.FromStorageText(stored);
    return date;
}

// Answers the place question from a queue; an empty queue cancels.
class ScriptedPrompt : public PlacePhrasePrompt {
public:
    bool AskPhrase(const QString& place, const QString& proposed, QString& chosen) override {
        Asked << place;
        Proposed << proposed;
        if (Answers.empty())
            return false;
        chosen = Answers.front();
        Answers.pop_front();
        return true;
    }
    bool ApplyDefaultToAll() const override { return ToAll; }

    std::deque<QString> Answers;
    QStringList Asked;
    QStringList Proposed;
    bool ToAll = false;
};

// The program's state for the book's sentences: Polish texts, the year
// suffix on, the maiden-name connector with no-break spaces, a places file
// in a fresh folder holding "Kraków=w Krakowie" and "Warszawa=w Warszawie",
// and the scripted prompt. Everything is put back afterwards.
class ProseTest : public ::testing::Test {
protected:
    void SetUp() override {
        LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
        savedSuffix_ = DateSuffixR;
        savedFormat_ = DateFormat;
        savedPlaces_ = PlacesFilePath;
        savedMaiden_ = VK_Osoba::MaidenPrefix;
        savedBirth_ = FormatPrefiksDataUrGlobal;
        savedDeath_ = FormatPrefiksDataZgGlobal;
        savedMarriage_ = FormatPrefiksDataZwGlobal;
        savedProduct_ = ProductCode;
        SetDateFormat(QStringLiteral("d-MM-yyyy"), true);
        AboutWord = QStringLiteral("około");
        BeforeWord = QStringLiteral("przed");
        AfterWord = QStringLiteral("po");
        LikelyWord = QStringLiteral("prawdopodobnie");
        BeforeChristWord = QStringLiteral("p.n.e.");
        VK_Osoba::MaidenPrefix = QStringLiteral("z") + NB + QStringLiteral("d.") + NB;
        FormatPrefiksDataUrGlobal = QStringLiteral("*");
        FormatPrefiksDataZgGlobal = QStringLiteral("+");
        FormatPrefiksDataZwGlobal = QStringLiteral("oo ");
        PlacesFilePath = dir.path() + QStringLiteral("/miejsca.txt");
        project.FrazyMiejsc.Clear();
        project.FrazyMiejsc.Add(QStringLiteral("Kraków=w Krakowie"));
        project.FrazyMiejsc.Add(QStringLiteral("Warszawa=w Warszawie"));
        PlaceDictionary() = PlaceDictionaryState();
        PlaceDictionary().Prompt = &prompt;
        BeginPlacePhraseRun();
    }
    void TearDown() override {
        PlaceDictionary() = PlaceDictionaryState();
        SetDateFormat(savedFormat_, savedSuffix_);
        PlacesFilePath = savedPlaces_;
        VK_Osoba::MaidenPrefix = savedMaiden_;
        FormatPrefiksDataUrGlobal = savedBirth_;
        FormatPrefiksDataZgGlobal = savedDeath_;
        FormatPrefiksDataZwGlobal = savedMarriage_;
        ProductCode = savedProduct_;
    }

    QTemporaryDir dir;
    GF_WachlarzProjekt project;
    ScriptedPrompt prompt;
    ScriptedAnswers answers;

private:
    bool savedSuffix_ = true;
    QString savedFormat_, savedPlaces_, savedMaiden_, savedBirth_, savedDeath_, savedMarriage_, savedProduct_;
};
