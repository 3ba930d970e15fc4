// Books of real data: for each shared GEDCOM file the ancestors book of its
// deepest person and the descendants book of its most prolific one, made
// by the probe as the wizard makes them; and a generated pedigree of 160
// collapsed generations.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "BookWizardFixture.h"
#include "ancestors_chart/BookRoad.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "book/BookPdfTools.h"
#include "book/DeepestAncestry.h"
#include "sources/GedcomReader.h"
#include "sources/VKRodzina.h"
#include "tools/CollapsedPedigree.h"

namespace {

int descendantCount(const VK_Baza& model, const VK_Osoba& person) {
    std::unordered_set<int> seen{person.ID};
    std::vector<int> todo{person.ID};
    while (!todo.empty()) {
        const VK_Osoba* p = model.FindPerson(todo.back());
        todo.pop_back();
        for (int unionId : p ? p->IdRodzin.values() : std::vector<int>{})
            if (const VK_Rodzina* family = model.FindFamily(unionId))
                for (int child : family->Dzieci)
                    if (model.FindPerson(child) && seen.insert(child).second)
                        todo.push_back(child);
    }
    return int(seen.size()) - 1;
}

// The probe's book: status 0 and the sections' pages adding up to the book.
void checkProbeBook(const QString& file, const QString& xref, const QString& edition) {
    SCOPED_TRACE((file + " " + xref + " " + edition).toStdString());
    const ProbeRun run = RunProbe({"book", file, "--probant", xref, "--edition", edition});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_GT(json["persons"].toInt(), 1);
    int pages = 0;
    QStringList names;
    for (const QJsonValue& section : json["sections"].toArray()) {
        pages += section.toObject()["pages"].toInt();
        names << section.toObject()["section"].toString();
    }
    EXPECT_EQ(pages, json["pages"].toInt());
    EXPECT_GT(json["pages"].toInt(), 0);
    // The defaults have every section on.
    QStringList all{"title", "introduction", "schema", "narrative", "statistics", "index", "extra"};
    if (edition == "UQ")
        all.insert(3, "list");
    EXPECT_EQ(names, all);
}

}  // namespace

TEST(BookRealData, DeepestAncestryAndLargestDescendancyOfEverySharedFile) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "shared data not available";
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    TempHome home;
    GlobalGedcomReader().PokazBledy = false;
    for (const char* name : {"gedcom/EnglishTudorRoyalFamily.ged", "gedcom/kennedy/kennedy.ged",
                             "gedcom/royal-subset.ged", "gedcom/gramps-sample.ged"}) {
        const QString file = SharedDataPath(name);
        if (!QFileInfo::exists(file))
            continue;
        VK_Baza& model = GenealogyModel();
        model.OtwartyPlik.clear();
        ASSERT_TRUE(model.Open(file, false, home.Path() + "/")) << name;
        const VK_Osoba* deepest = DeepestAncestry(model);
        const VK_Osoba* prolific = nullptr;
        int bestCount = -1;
        for (const VK_Osoba& person : model.Osoby) {
            const int n = descendantCount(model, person);
            if (n > bestCount) {
                bestCount = n;
                prolific = &person;
            }
        }
        ASSERT_TRUE(deepest && prolific);
        const QString deepXref = deepest->GedcomId, prolificXref = prolific->GedcomId;
        model.OtwartyPlik.clear();
        checkProbeBook(file, deepXref, "UQ");
        checkProbeBook(file, prolificXref, "QJ");
    }
    GlobalGedcomReader().PokazBledy = true;
}

TEST_F(BookWindows, CollapsedPedigreeOf160GenerationsKeepsEveryGeneration) {
    Start("orvalis");
    QFile file(home.Path() + "/przodkowie.ged");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CollapsedPedigree::Generate(160));
    file.close();
    OpenNew();
    ChooseDataFile(file.fileName());
    Projekt().GEDCOM_ID = "P";
    Projekt().ProbantID = -1;
    wizard->ChooseProbant(true);
    ASSERT_NE(wizard->ProbantId, -1);
    wizard->ActionPokazKsiege->trigger();
    ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("\n").toStdString();
    const OV_Tree& tree = Projekt().UkladStron;
    int highest = 0;
    for (int i = 0; i < tree.GetPersonCount(); ++i)
        highest = std::max(highest, tree.GetPerson(i).Pokolenie);
    EXPECT_EQ(highest, 161);
    EXPECT_EQ(tree.MaxPokolenie, 161);
    EXPECT_GT(LastBookRoad().Book.PageCount, 100);
    QStringList names;
    int pages = 0;
    for (const BookBuildReport::Section& s : LastBookRoad().Book.Sections) {
        names << s.Name;
        pages += s.PageCount;
    }
    EXPECT_EQ(names, (QStringList{"title", "introduction", "schema", "list", "narrative", "statistics", "index",
                                  "extra"}));
    EXPECT_EQ(pages, LastBookRoad().Book.PageCount);

    // Numbers of up to 49 digits: on every page of the book every word lies
    // inside the page's side margins, and the narrative's paragraphs of
    // entries with short numbers start near the left margin.
    if (!PopplerAvailable())
        return;
    const std::vector<PdfPageWords> document = DocumentWords(BookPdfPath(Projekt().KsiegaFileName));
    ASSERT_EQ(int(document.size()), LastBookRoad().Book.PageCount);
    const double cm = 72 / 2.54;
    const double left = Projekt().PageMarginLeft * cm, rightMargin = Projekt().PageMarginRight * cm;
    ASSERT_FALSE(Projekt().WydrukDwustronny);
    for (size_t page = 0; page < document.size(); ++page)
        for (const PdfWord& w : document[page].words) {
            EXPECT_GE(w.xMin, left - 0.5) << "page " << page + 1 << ": " << w.text.toStdString();
            EXPECT_LE(w.xMax, document[page].width - rightMargin + 0.5)
                << "page " << page + 1 << ": " << w.text.toStdString();
        }
    // The person list's numbers, and the parents' numbers beside them, lie
    // clear of the generation captions and of each other.
    const auto list = std::find_if(LastBookRoad().Book.Sections.begin(), LastBookRoad().Book.Sections.end(),
                                   [](const BookBuildReport::Section& s) { return s.Name == "list"; });
    ASSERT_NE(list, LastBookRoad().Book.Sections.end());
    for (int page = list->FirstPage; page < list->FirstPage + list->PageCount; ++page) {
        const std::vector<PdfWord>& words = document[size_t(page - 1)].words;
        const QStringList found = OverlappingWords(words, left, document[size_t(page - 1)].width - rightMargin);
        EXPECT_TRUE(found.isEmpty()) << "list page " << page << ": " << found.join(" | ").toStdString();
    }
    const auto narrative = std::find_if(LastBookRoad().Book.Sections.begin(), LastBookRoad().Book.Sections.end(),
                                        [](const BookBuildReport::Section& s) { return s.Name == "narrative"; });
    ASSERT_NE(narrative, LastBookRoad().Book.Sections.end());
    // Generations I to IX have numbers of one to three digits, the entries
    // up to the first longer number at the margin; the entry's number
    // stands at the margin, its text on the same line after it.
    static const QRegularExpression shortNumber("^[0-9]{1,3}$"), longNumber("^[0-9]{4,}$");
    int entries = 0;
    bool longer = false;
    for (int page = narrative->FirstPage; page < narrative->FirstPage + narrative->PageCount && !longer; ++page) {
        const std::vector<PdfWord>& words = document[size_t(page - 1)].words;
        for (const PdfWord& number : words) {
            if (std::abs(number.xMin - left) > 0.5)
                continue;
            longer = longer || longNumber.match(number.text).hasMatch();
            if (longer || !shortNumber.match(number.text).hasMatch())
                continue;
            const PdfWord* text = nullptr;
            for (const PdfWord& w : words)
                if (std::abs(w.yMin - number.yMin) < 1 && w.xMin > number.xMax && (!text || w.xMin < text->xMin))
                    text = &w;
            ASSERT_TRUE(text) << number.text.toStdString();
            EXPECT_LE(text->xMin - left, 3 * cm) << number.text.toStdString() << " " << text->text.toStdString();
            ++entries;
        }
    }
    EXPECT_GE(entries, 15);
}
