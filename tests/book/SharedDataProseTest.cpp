/*
 * Runs the sentence builder over the persons of every shared GEDCOM file that opens and checks
 * only what must hold for any text: punctuation, paired tags and year suffixes. The first test
 * reads each model's persons without a book; the second builds the largest book of each edition
 * and reads its entries. Both set up the prompt, the place dictionary and the reader before
 * opening a file, and check at the end that nothing was asked.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "ProseTestSupport.h"
#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "projects/PersonSetBuilder.h"
#include "sources/GedcomReader.h"
#include "sources/VK_Baza.h"

namespace {

// What must hold for every text the prose makes.
QString proseProblem(const QString& text) {
    static const QRegularExpression blankBeforeStop(QStringLiteral(" [,.]"));
    // The lookbehind rejects a match right after a digit: 1900, a no-break space and "r." pass,
    // while the same suffix after a letter or at the start of the text is reported.
    static const QRegularExpression suffixWithoutYear(QStringLiteral("(?<![0-9])\u00A0r\\."));
    if (text.contains(blankBeforeStop))
        return "a blank before a comma or full stop";
    if (text.count("<b>") != text.count("</b>"))
        return "unbalanced <b>";
    if (text.count("<sup>") != text.count("</sup>"))
        return "unbalanced <sup>";
    if (text.contains(suffixWithoutYear))
        return "a year suffix without a year";
    // A null string means that no rule was broken; the callers test it with isEmpty. Otherwise the
    // first broken rule is the one named.
    return QString();
}

}  // namespace

// Adds nothing to ProseTest; the derived name gives these tests a suite of their own.
class SharedDataProse : public ProseTest {};

// Every person of every shared GEDCOM file, as a descendants book without
// entries tells them, with every unknown place taken unasked.
TEST_F(SharedDataProse, SentencesOfEveryPersonReadCleanly) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared data";
    prompt.ToAll = true;
    PlaceDictionary().WriteFile = false;
    GlobalGedcomReader().PokazBledy = false;
    GF_WachlarzDraw engine;
    // The engine holds a pointer, so the project settings changed inside the loops reach it
    // without a new engine.
    engine.Project = &project;
    int files = 0, texts = 0;
    // Files are found at run time, so a GEDCOM file added anywhere below the directory is tested
    // without a change here.
    QDirIterator it(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        SCOPED_TRACE(file.toStdString());
        VK_Baza model;
        model.DodajImieDrugie = true;
        if (!model.Open(file, false, QString()))
            continue;  // a test file of a broken kind
        ++files;
        // Both settings switch together: one pass has both off, the other both on.
        for (bool list : {false, true}) {
            project.PageSchematNarracyjnyPokazDzieciJakoLista = list;
            project.PageDanePokazInfoORozwodach = list;
            BookSentences prose(engine, model, nullptr, false);
            for (const VK_Osoba& person : model.Osoby) {
                for (const QString& text : {prose.PersonLifeDescription(person, true, false),
                                            prose.UnionsText(person, false, false)}) {
                    ++texts;
                    const QString problem = proseProblem(text);
                    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString() << ": " << ::testing::PrintToString(text);
                }
            }
        }
    }
    // The lower bounds keep the test from passing on nothing. Each person adds four texts, two in
    // each of two passes, so more than 1000 takes at least 251 persons.
    EXPECT_GE(files, 4);
    EXPECT_GT(texts, 1000);
    EXPECT_TRUE(prompt.Asked.isEmpty());
}

// The largest ancestors book and the largest descendants book of every
// shared GEDCOM file, built as their editions build them: every entry's
// life with parents and unions.
TEST_F(SharedDataProse, SentencesOfTheLargestBooksReadCleanly) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "no shared data";
    prompt.ToAll = true;
    PlaceDictionary().WriteFile = false;
    GlobalGedcomReader().PokazBledy = false;
    GF_WachlarzDraw engine;
    engine.Project = &project;
    int entries = 0;
    QDirIterator it(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        VK_Baza model;
        model.DodajImieDrugie = true;
        // A model of nobody is skipped because largest would stay -1 and the final build would
        // have no person to start from.
        if (!model.Open(file, false, QString()) || model.PersonCount() == 0)
            continue;
        for (const char* edition : {"UQ", "QJ"}) {
            SCOPED_TRACE(file.toStdString() + " " + edition);
            // The edition is global state, switched before the defaults are set and the builder is
            // made; IsEditionUQ below follows it.
            ProductCode = edition;
            project.SetDefaults(false);
            PersonSetBuilder builder(model, project);
            // Answers yes without opening anything: the model is already loaded, and the loop
            // below walks its persons while the builder runs.
            builder.OpenDataFile = [](const QString&) { return true; };
            int largest = -1;
            size_t largestSize = 0;
            for (const VK_Osoba& person : model.Osoby) {
                ASSERT_EQ(builder.BuildProjectPersons(true, file, person.ID, QString(), false, 1), 1);
                // Every person is tried as the starting one. The strict comparison keeps the first
                // of equally large books, and the size counts empty slots and repeats too.
                if (project.UkladStron.Osoby.size() > largestSize) {
                    largestSize = project.UkladStron.Osoby.size();
                    largest = person.ID;
                }
            }
            // After the trials the project holds the last person's book, so the largest one is
            // built again, now with the flag that the trials leave off.
            ASSERT_EQ(builder.BuildProjectPersons(true, file, largest, QString(), true, 1), 1);
            const bool ancestors = IsEditionUQ();
            // Takes the address of the project's entry list, so it is made after the last build
            // has filled that list.
            BookSentences prose(engine, model, &project.UkladStron.Osoby, ancestors);
            for (const VK_Osoba& entry : project.UkladStron.Osoby) {
                if (entry.ID < 0)
                    continue;  // an empty slot or a repeat
                ++entries;
                for (const QString& text : {prose.PersonLifeDescription(entry, true, ancestors),
                                            prose.UnionsText(entry, ancestors, ancestors)}) {
                    const QString problem = proseProblem(text);
                    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString() << ": " << ::testing::PrintToString(text);
                }
            }
        }
    }
    EXPECT_GT(entries, 200);
    EXPECT_TRUE(prompt.Asked.isEmpty());
}
